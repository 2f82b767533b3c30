/*
 * Reads, writes, lists and cleans up files with POSIX calls and std::filesystem. WriteText and
 * Copy both pass a fill step to WriteAtomically, which owns the temporary file from creation to
 * rename; Move falls back on Copy when a rename is not possible. Each temporary name carries the
 * writer's process id, which lets RemoveLeftoverTemporaryFiles tell an abandoned file from one
 * still being written. Data reaches files through WriteAll, the one place where the test fault
 * acts. Errors are built from errno, so the message is made before any clean-up call.
 */
#include "engine/FileSystem.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <charconv>
#include <cstring>
#include <filesystem>
#include <limits>

#include "engine/ClassState.h"
#include "engine/NumberFormat.h"

namespace fs = std::filesystem;

namespace engine {

namespace {

ClassState<std::optional<FileSystem::WriteFault>> g_fault;
// Keeps the names apart within one process; the process id in the name does so between processes.
std::atomic<std::uint64_t> g_tempCounter{0};

// Atomic writes go through "<target><kTempMark><pid>-<count>" in the target's folder.
constexpr std::string_view kTempMark = ".tmp-";

// The first write of "a.save" in process 812 goes to "a.save.tmp-812-1". Staying in the target's
// folder matters, since rename cannot cross file systems.
std::string TemporaryPath(const std::string& target) {
    return target + std::string(kTempMark) + FormatInt(::getpid()) + "-" +
           FormatInt(static_cast<std::int64_t>(++g_tempCounter));
}

// What a temporary file of that name stands in for, and the process that wrote it; nothing for any
// other name.
struct TemporaryFile {
    // Points into the name that was parsed, so it is valid only as long as that name is.
    std::string_view target;
    pid_t writer = 0;
};

// The last mark counts, so a target that contains the mark itself is kept whole.
// "a.save.tmp-812-3" gives "a.save" and 812; "a.save.tmp-812" (no count), ".tmp-812-3" (no target)
// and "a.save.tmp-812-3x" (trailing text) give nothing.
std::optional<TemporaryFile> TemporaryFileOf(std::string_view name) {
    const std::size_t mark = name.rfind(kTempMark);
    if (mark == std::string_view::npos || mark == 0) {
        return std::nullopt;
    }
    const char* p = name.data() + mark + kTempMark.size();
    const char* end = name.data() + name.size();
    pid_t pid = 0;
    auto [afterPid, pidError] = std::from_chars(p, end, pid);
    // Zero and negative ids are refused because kill, used by IsRunning, takes them as process
    // groups.
    if (pidError != std::errc{} || pid <= 0 || afterPid == end || *afterPid != '-') {
        return std::nullopt;
    }
    std::uint64_t count = 0;
    auto [afterCount, countError] = std::from_chars(afterPid + 1, end, count);
    if (countError != std::errc{} || afterCount != end) {
        return std::nullopt;
    }
    return TemporaryFile{name.substr(0, mark), pid};
}

bool IsRunning(pid_t pid) {
    // Signal 0 delivers nothing and only checks the process. EPERM means that it exists but
    // belongs to someone else. An id since reused by another process counts as running, so the
    // file is kept.
    return ::kill(pid, 0) == 0 || errno == EPERM;
}

// Call it before anything else that may change errno, close included.
std::string Errno(const std::string& what, const std::string& path) {
    return what + " '" + path + "': " + std::strerror(errno);
}

// Writes all of text to fd after the `written` bytes it already holds, honouring the test fault.
bool WriteAll(int fd, std::string_view text, std::size_t& written) {
    std::size_t limit = text.size();
    // The fault counts bytes over the whole file, not per call: with afterBytes 10, 8 bytes
    // written and 5 more to write, the limit is 2.
    if (g_fault && g_fault->afterBytes < written + limit) {
        limit = g_fault->afterBytes > written ? g_fault->afterBytes - written : 0;
    }
    std::size_t done = 0;
    // write may take fewer bytes than asked for, so the rest is offered again.
    while (done < limit) {
        const ssize_t n = ::write(fd, text.data() + done, limit - done);
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            return false;
        }
        done += static_cast<std::size_t>(n);
    }
    written += done;
    if (limit < text.size()) {
        if (g_fault->mode == FileSystem::WriteFault::Mode::Exit) {
            ::_exit(3);
        }
        // Callers build their message from errno, so the staged failure has to set one.
        errno = EIO;
        return false;
    }
    return true;
}

// Reads up to size bytes, retrying an interrupted read; -1 on an error.
ssize_t ReadSome(int fd, char* into, std::size_t size) {
    for (;;) {
        const ssize_t n = ::read(fd, into, size);
        if (n >= 0 || errno != EINTR) {
            return n;
        }
    }
}

// A rename is sure to survive a crash only once the folder holding the name is synced. A bare file
// name has an empty parent path, which stands for the current folder.
Status SyncFolder(const fs::path& folder) {
    const std::string name = folder.empty() ? std::string(".") : folder.string();
    const int fd = ::open(name.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        return Status::Error(Errno("cannot open folder", name));
    }
    const bool ok = ::fsync(fd) == 0;
    const std::string error = ok ? std::string() : Errno("cannot sync folder", name);
    ::close(fd);
    return ok ? Status::Ok() : Status::Error(error);
}

// The atomic write: fill(fd, temp, written) puts the text into the temporary file and returns what went
// wrong, if anything; then sync, rename over the target and sync the folder.
template <class Fill>
Status WriteAtomically(const std::string& path, Fill fill) {
    const std::string temp = TemporaryPath(path);
    // O_EXCL makes an existing file of that name an error instead of writing into it.
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0) {
        return Status::Error(Errno("cannot create", temp));
    }
    std::size_t written = 0;
    std::string error = fill(fd, temp, written);
    // Synced before the rename; otherwise a crash could leave the target's name on data that never
    // reached the disk.
    if (error.empty() && ::fsync(fd) != 0) {
        error = Errno("cannot sync", temp);
    }
    // The descriptor is closed whatever happened before, but an earlier error is the one reported.
    if (::close(fd) != 0 && error.empty()) {
        error = Errno("cannot close", temp);
    }
    if (error.empty() && ::rename(temp.c_str(), path.c_str()) != 0) {
        error = Errno("cannot replace", path);
    }
    if (!error.empty()) {
        ::unlink(temp.c_str());
        return Status::Error(error);
    }
    return SyncFolder(fs::path(path).parent_path());
}

// Below `at`, the temporary files of the targets whose folder parts from `depth` on are `parts`.
void RemoveLeftovers(const fs::path& at, const std::vector<std::string_view>& parts, std::size_t depth,
                     std::vector<std::string>& removed) {
    // For the parts "Logs", "*" and "*.txt", depths 0 and 1 choose folders to enter and depth 2
    // chooses files.
    const bool inTargetFolder = depth + 1 == parts.size();
    std::error_code ec;
    for (fs::directory_iterator it(at, ec); !ec && it != fs::directory_iterator(); it.increment(ec)) {
        const std::string name = it->path().filename().string();
        std::error_code statusError;
        // The status of the entry itself: a link to a folder is not a directory here, so it is not
        // entered.
        const fs::file_status status = it->symlink_status(statusError);
        if (statusError) {
            continue;
        }
        if (!inTargetFolder) {
            if (fs::is_directory(status) && FileSystem::MatchesPattern(name, parts[depth])) {
                RemoveLeftovers(it->path(), parts, depth + 1, removed);
            }
            continue;
        }
        const std::optional<TemporaryFile> temp = TemporaryFileOf(name);
        // Deletion comes last in the chain, reached only when the name fits and its writer is
        // gone, so a write in progress in a live process keeps its file.
        if (fs::is_regular_file(status) && temp && FileSystem::MatchesPattern(temp->target, parts[depth]) &&
            !IsRunning(temp->writer) && ::unlink(it->path().c_str()) == 0) {
            removed.push_back(it->path().string());
        }
    }
}

}  // namespace

bool FileSystem::Exists(const std::string& path) {
    // A file system error counts as false instead of throwing, here and in the two tests below.
    std::error_code ec;
    return fs::exists(path, ec);
}

bool FileSystem::IsFile(const std::string& path) {
    std::error_code ec;
    return fs::is_regular_file(path, ec);
}

bool FileSystem::IsFolder(const std::string& path) {
    std::error_code ec;
    return fs::is_directory(path, ec);
}

base::Result<std::string> FileSystem::ReadText(const std::string& path) {
    return ReadText(path, std::numeric_limits<std::uintmax_t>::max());
}

base::Result<std::string> FileSystem::ReadText(const std::string& path, std::uintmax_t maxBytes) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        return base::Error(Errno("cannot open", path));
    }
    const auto tooLarge = [&] {
        ::close(fd);
        return base::Error("'" + path + "' is larger than " + FormatInt(static_cast<std::int64_t>(maxBytes)) +
                           " bytes");
    };
    struct stat info {};
    // Spares reading a regular file already known to be too large. Other kinds, and files that
    // grow meanwhile, are caught by the count in the loop.
    if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) &&
        static_cast<std::uintmax_t>(info.st_size) > maxBytes) {
        return tooLarge();
    }
    // Every read is checked: a folder, or a file that fails midway, is an error rather than an
    // empty or a cut text.
    std::string text;
    char chunk[65536];
    for (;;) {
        const ssize_t n = ReadSome(fd, chunk, sizeof chunk);
        if (n < 0) {
            base::Error error(Errno("cannot read", path));
            ::close(fd);
            return error;
        }
        if (n == 0) {
            ::close(fd);
            return text;
        }
        // text never exceeds maxBytes, so the subtraction cannot wrap: with a limit of 10 and 8
        // bytes held, a read of 3 is refused as 3 > 2.
        if (static_cast<std::uintmax_t>(n) > maxBytes - text.size()) {
            return tooLarge();
        }
        text.append(chunk, static_cast<std::size_t>(n));
    }
}

std::optional<std::uintmax_t> FileSystem::Size(const std::string& path) {
    std::error_code ec;
    const std::uintmax_t size = fs::file_size(path, ec);
    if (ec) {
        return std::nullopt;
    }
    return size;
}

Status FileSystem::WriteText(const std::string& path, std::string_view text) {
    // An empty string tells WriteAtomically that the fill succeeded.
    return WriteAtomically(path, [text](int fd, const std::string& temp, std::size_t& written) {
        return WriteAll(fd, text, written) ? std::string() : Errno("cannot write", temp);
    });
}

Status FileSystem::AppendText(const std::string& path, std::string_view text) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) {
        return Status::Error(Errno("cannot open", path));
    }
    // The size to return to: if a 50-byte append to a 1000-byte file fails after 20 bytes, the
    // file is cut back to 1000.
    struct stat before {};
    const bool sized = ::fstat(fd, &before) == 0;
    std::string error;
    std::size_t written = 0;
    if (!WriteAll(fd, text, written)) {
        error = Errno("cannot write", path);
        if (sized) {
            (void)::ftruncate(fd, before.st_size);
        }
    }
    if (::close(fd) != 0 && error.empty()) {
        error = Errno("cannot close", path);
    }
    return error.empty() ? Status::Ok() : Status::Error(error);
}

Status FileSystem::Copy(const std::string& from, const std::string& to) {
    const int source = ::open(from.c_str(), O_RDONLY | O_CLOEXEC);
    if (source < 0) {
        return Status::Error(Errno("cannot open", from));
    }
    // The source is opened first, so a missing one fails before any temporary file is made.
    // written runs on across the chunks.
    const Status status = WriteAtomically(to, [&](int fd, const std::string& temp, std::size_t& written) {
        char chunk[65536];
        for (;;) {
            const ssize_t n = ReadSome(source, chunk, sizeof chunk);
            if (n < 0) {
                return Errno("cannot read", from);
            }
            if (n == 0) {
                return std::string();
            }
            if (!WriteAll(fd, std::string_view(chunk, static_cast<std::size_t>(n)), written)) {
                return Errno("cannot write", temp);
            }
        }
    });
    ::close(source);
    return status;
}

Status FileSystem::Move(const std::string& from, const std::string& to) {
    if (::rename(from.c_str(), to.c_str()) == 0) {
        return SyncFolder(fs::path(to).parent_path());
    }
    // EXDEV means that the paths lie on different file systems. The file is then copied, and the
    // original is deleted only after the copy has succeeded.
    if (errno != EXDEV) {
        return Status::Error(Errno("cannot move", from));
    }
    if (Status s = Copy(from, to); !s) {
        return s;
    }
    return Delete(from);
}

Status FileSystem::Delete(const std::string& path) {
    if (::unlink(path.c_str()) != 0 && errno != ENOENT) {
        return Status::Error(Errno("cannot delete", path));
    }
    return Status::Ok();
}

bool FileSystem::MatchesPattern(std::string_view name, std::string_view pattern) {
    // star is the place of the last '*' taken in the pattern, mark the place in the name where
    // what it covers ends. On a mismatch that '*' covers one character more and matching resumes
    // behind it. For "aab" against "*ab", the second 'a' fails against 'b', mark goes from 0 to 1,
    // and "ab" then matches.
    std::size_t n = 0, p = 0, star = std::string_view::npos, mark = 0;
    while (n < name.size()) {
        if (p < pattern.size() && (pattern[p] == '?' || pattern[p] == name[n])) {
            ++n;
            ++p;
        } else if (p < pattern.size() && pattern[p] == '*') {
            star = p++;
            mark = n;
        } else if (star != std::string_view::npos) {
            p = star + 1;
            n = ++mark;
        } else {
            return false;
        }
    }
    // Stars left over may cover nothing, so "save*" matches "save".
    while (p < pattern.size() && pattern[p] == '*') {
        ++p;
    }
    return p == pattern.size();
}

std::vector<std::string> FileSystem::List(const std::string& folder, std::string_view pattern) {
    std::vector<std::string> files;
    std::error_code ec;
    // A folder that cannot be opened gives an empty list, not an error.
    for (const auto& entry : fs::directory_iterator(folder, ec)) {
        if (entry.is_regular_file(ec) && MatchesPattern(entry.path().filename().string(), pattern)) {
            files.push_back(entry.path().string());
        }
    }
    std::sort(files.begin(), files.end());
    return files;
}

Status FileSystem::CreateFolder(const std::string& path) {
    std::error_code ec;
    // The return value is false for a folder that already exists, so ec and IsFolder decide
    // instead.
    fs::create_directories(path, ec);
    if (ec || !IsFolder(path)) {
        return Status::Error("cannot create folder '" + path + "': " + ec.message());
    }
    return Status::Ok();
}

std::vector<std::string> FileSystem::RemoveLeftoverTemporaryFiles(const std::string& folder,
                                                                  const std::vector<std::string>& targets) {
    std::vector<std::string> removed;
    for (const std::string& target : targets) {
        std::vector<std::string_view> parts;
        for (std::string_view rest = target; !rest.empty();) {
            const std::size_t slash = rest.find('/');
            parts.push_back(rest.substr(0, slash));
            rest = slash == std::string_view::npos ? std::string_view() : rest.substr(slash + 1);
        }
        // An empty target has no parts, and RemoveLeftovers needs at least one to index.
        if (!parts.empty()) {
            RemoveLeftovers(fs::path(folder), parts, 0, removed);
        }
    }
    return removed;
}

std::optional<std::chrono::system_clock::time_point> FileSystem::LastWriteTime(const std::string& path) {
    std::error_code ec;
    const auto time = fs::last_write_time(path, ec);
    if (ec) {
        return std::nullopt;
    }
    // The file clock may count from another epoch, so the time is converted to the system clock.
    return std::chrono::file_clock::to_sys(time);
}

std::string FileSystem::Join(std::string_view folder, std::string_view name) {
    // "saves" and "a.save" give "saves/a.save"; an absolute name replaces the folder altogether.
    return (fs::path(std::string(folder)) / std::string(name)).string();
}

void FileSystem::SetWriteFaultForTesting(std::optional<WriteFault> fault) {
    // No write clears the fault; pass nullopt to end it.
    g_fault = fault;
}

}  // namespace engine
