/*
 * Keeps a copy of a file or text under the first name in the row base, base.1, base.2 that is free
 * or already holds the same bytes. OfFile and OfText each give Keep two callables, one that
 * compares a candidate with the source and one that writes it; Holds does the comparing for both,
 * drawing the source's bytes through a callback.
 */
#include "engine/AsideCopy.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <functional>

#include "engine/FileSystem.h"
#include "engine/NumberFormat.h"

namespace engine {

namespace {

// Something stands at the path, a broken or looping link included.
bool Taken(const std::string& path) {
    std::error_code ec;
    // symlink_status looks at the link itself; following it would report a dangling link's name as
    // free.
    return std::filesystem::symlink_status(path, ec).type() != std::filesystem::file_type::not_found;
}

// Fills size bytes from fd, fewer only at its end; -1 on an error.
ssize_t ReadFull(int fd, char* into, std::size_t size) {
    std::size_t got = 0;
    while (got < size) {
        const ssize_t n = ::read(fd, into + got, size - got);
        // A signal can interrupt a read before it moves any bytes; that is retried, not reported
        // as an error.
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n < 0) {
            return -1;
        }
        if (n == 0) {
            break;
        }
        got += static_cast<std::size_t>(n);
    }
    return static_cast<ssize_t>(got);
}

// The regular file at path holds exactly `size` bytes, those that `next(into, n)` hands out n at a time.
bool Holds(const std::string& path, std::uintmax_t size,
           const std::function<bool(char*, std::size_t)>& next) {
    std::error_code ec;
    // A link is refused even if its target has the same bytes, and a file of another length is
    // ruled out without reading it.
    if (!std::filesystem::is_regular_file(std::filesystem::symlink_status(path, ec)) ||
        std::filesystem::file_size(path, ec) != size || ec) {
        return false;
    }
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        return false;
    }
    static constexpr std::size_t kPiece = 65536;
    std::string mine(kPiece, '\0');
    std::string theirs(kPiece, '\0');
    bool same = true;
    for (std::uintmax_t left = size; same && left > 0;) {
        // For 70000 bytes the pieces are 65536 and 4464. Size 0 skips the loop, so two empty files
        // count as the same. A file that ends early gives a short read and so a mismatch.
        const std::size_t n = left < kPiece ? static_cast<std::size_t>(left) : kPiece;
        same = ReadFull(fd, mine.data(), n) == static_cast<ssize_t>(n) && next(theirs.data(), n) &&
               std::memcmp(mine.data(), theirs.data(), n) == 0;
        left -= n;
    }
    ::close(fd);
    return same;
}

template <class Equal, class Write>
base::Result<AsideCopy::Kept> Keep(const std::string& base, Equal equal, Write write) {
    std::string aside = base;
    // If base holds other bytes and base.1 the same ones, base.1 is returned as an earlier copy;
    // if base.1 is free, the loop stops there and it is written. Names beyond the first free one
    // are not looked at.
    for (int n = 1; Taken(aside); ++n) {
        if (equal(aside)) {
            return AsideCopy::Kept{aside, true};
        }
        aside = base + "." + FormatInt(n);
    }
    if (const Status status = write(aside); !status) {
        return base::Error(status.Message());
    }
    return AsideCopy::Kept{aside, false};
}

}  // namespace

base::Result<AsideCopy::Kept> AsideCopy::OfFile(const std::string& file, const std::string& base) {
    std::error_code ec;
    const std::uintmax_t size = std::filesystem::file_size(file, ec);
    const auto equal = [&](const std::string& candidate) {
        // Opened anew for each candidate, so that every comparison reads the source from its first
        // byte. When its size could not be read, no candidate matches and the result rests on the
        // copy.
        const int fd = ec ? -1 : ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
        if (fd < 0) {
            return false;
        }
        const bool same = Holds(candidate, size, [fd](char* into, std::size_t n) {
            return ReadFull(fd, into, n) == static_cast<ssize_t>(n);
        });
        ::close(fd);
        return same;
    };
    return Keep(base, equal, [&](const std::string& aside) { return FileSystem::Copy(file, aside); });
}

base::Result<AsideCopy::Kept> AsideCopy::OfText(std::string_view text, const std::string& base) {
    const auto equal = [text](const std::string& candidate) {
        // Starts at 0 again for each candidate; Holds asks for text.size() bytes in total at most,
        // so the copy stays inside the text.
        std::size_t at = 0;
        return Holds(candidate, text.size(), [&](char* into, std::size_t n) {
            std::memcpy(into, text.data() + at, n);
            at += n;
            return true;
        });
    };
    return Keep(base, equal, [text](const std::string& aside) { return FileSystem::WriteText(aside, text); });
}

}  // namespace engine
