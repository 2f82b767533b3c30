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

#include "engine/ClassState.h"
#include "engine/NumberFormat.h"

namespace fs = std::filesystem;

namespace engine {

namespace {

ClassState<std::optional<FileSystem::WriteFault>> g_fault;
std::atomic<std::uint64_t> g_tempCounter{0};

// Atomic writes go through "<target><kTempMark><pid>-<count>" in the target's folder.
constexpr std::string_view kTempMark = ".tmp-";

std::string TemporaryPath(const std::string& target) {
    return target + std::string(kTempMark) + FormatInt(::getpid()) + "-" +
           FormatInt(static_cast<std::int64_t>(++g_tempCounter));
}

// The process that wrote a temporary file of that name; nothing for any other name.
std::optional<pid_t> TemporaryFileWriter(std::string_view name) {
    const std::size_t mark = name.rfind(kTempMark);
    if (mark == std::string_view::npos || mark == 0) {
        return std::nullopt;
    }
    const char* p = name.data() + mark + kTempMark.size();
    const char* end = name.data() + name.size();
    pid_t pid = 0;
    auto [afterPid, pidError] = std::from_chars(p, end, pid);
    if (pidError != std::errc{} || pid <= 0 || afterPid == end || *afterPid != '-') {
        return std::nullopt;
    }
    std::uint64_t count = 0;
    auto [afterCount, countError] = std::from_chars(afterPid + 1, end, count);
    if (countError != std::errc{} || afterCount != end) {
        return std::nullopt;
    }
    return pid;
}

bool IsRunning(pid_t pid) {
    return ::kill(pid, 0) == 0 || errno == EPERM;
}

std::string Errno(const std::string& what, const std::string& path) {
    return what + " '" + path + "': " + std::strerror(errno);
}

// Writes all of text to fd, honouring the test fault.
bool WriteAll(int fd, std::string_view text) {
    std::size_t limit = text.size();
    if (g_fault && g_fault->afterBytes < limit) {
        limit = g_fault->afterBytes;
    }
    std::size_t done = 0;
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
    if (limit < text.size()) {
        if (g_fault->mode == FileSystem::WriteFault::Mode::Exit) {
            ::_exit(3);
        }
        errno = EIO;
        return false;
    }
    return true;
}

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

}  // namespace

bool FileSystem::Exists(const std::string& path) {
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
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        return base::Error(Errno("cannot open", path));
    }
    // Every read is checked: a folder, or a file that fails midway, is an error rather than an
    // empty or a cut text.
    std::string text;
    char chunk[65536];
    for (;;) {
        const ssize_t n = ::read(fd, chunk, sizeof chunk);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n < 0) {
            base::Error error(Errno("cannot read", path));
            ::close(fd);
            return error;
        }
        if (n == 0) {
            ::close(fd);
            return text;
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
    const fs::path target(path);
    const fs::path folder = target.parent_path();
    const std::string temp = TemporaryPath(path);
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0) {
        return Status::Error(Errno("cannot create", temp));
    }
    std::string error;
    if (!WriteAll(fd, text)) {
        error = Errno("cannot write", temp);
    } else if (::fsync(fd) != 0) {
        error = Errno("cannot sync", temp);
    }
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
    return SyncFolder(folder);
}

Status FileSystem::AppendText(const std::string& path, std::string_view text) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) {
        return Status::Error(Errno("cannot open", path));
    }
    struct stat before {};
    const bool sized = ::fstat(fd, &before) == 0;
    std::string error;
    if (!WriteAll(fd, text)) {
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
    base::Result<std::string> text = ReadText(from);
    if (!text) {
        return Status::Error(text.Message());
    }
    return WriteText(to, *text);
}

Status FileSystem::Move(const std::string& from, const std::string& to) {
    if (::rename(from.c_str(), to.c_str()) == 0) {
        return SyncFolder(fs::path(to).parent_path());
    }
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
    while (p < pattern.size() && pattern[p] == '*') {
        ++p;
    }
    return p == pattern.size();
}

std::vector<std::string> FileSystem::List(const std::string& folder, std::string_view pattern) {
    std::vector<std::string> files;
    std::error_code ec;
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
    fs::create_directories(path, ec);
    if (ec || !IsFolder(path)) {
        return Status::Error("cannot create folder '" + path + "': " + ec.message());
    }
    return Status::Ok();
}

std::vector<std::string> FileSystem::RemoveLeftoverTemporaryFiles(const std::string& folder) {
    std::vector<std::string> removed;
    std::error_code ec;
    fs::recursive_directory_iterator it(folder, fs::directory_options::skip_permission_denied, ec);
    for (; !ec && it != fs::recursive_directory_iterator(); it.increment(ec)) {
        std::error_code typeError;
        if (!it->is_regular_file(typeError)) {
            continue;
        }
        const std::optional<pid_t> writer = TemporaryFileWriter(it->path().filename().string());
        if (writer && !IsRunning(*writer) && ::unlink(it->path().c_str()) == 0) {
            removed.push_back(it->path().string());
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
    return std::chrono::file_clock::to_sys(time);
}

std::string FileSystem::Join(std::string_view folder, std::string_view name) {
    return (fs::path(std::string(folder)) / std::string(name)).string();
}

void FileSystem::SetWriteFaultForTesting(std::optional<WriteFault> fault) {
    g_fault = fault;
}

}  // namespace engine
