#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/Result.h"
#include "engine/Status.h"

namespace engine {

// Whole-file helpers for the game's own files (preferences, saves, logs). Every write but an append is
// atomic: the text goes to a temporary file in the same folder, every write is checked, the file is
// synced, renamed over the target and the folder is synced; on any failure the old file stays whole, the
// temporary file is removed and the error names the path.
class FileSystem {
public:
    static bool Exists(const std::string& path);
    static bool IsFile(const std::string& path);
    static bool IsFolder(const std::string& path);
    // The whole file, or an error that names it (a folder, or a file that fails midway, is an error,
    // never an empty or a cut text).
    static base::Result<std::string> ReadText(const std::string& path);
    // The same, refused with an error naming the file when it holds more than maxBytes (a file whose size
    // is not known beforehand, such as a device, is read only that far).
    static base::Result<std::string> ReadText(const std::string& path, std::uintmax_t maxBytes);
    // Bytes in the file; nothing when it is not a readable file.
    static std::optional<std::uintmax_t> Size(const std::string& path);
    static Status WriteText(const std::string& path, std::string_view text);
    // Adds text at the end of the file, made when missing, at the cost of text alone: for logs, whose lines
    // are not synced one by one (a crash may lose the last ones, never what stood before them). A write that
    // fails midway is taken back, so the file holds whole appends only.
    static Status AppendText(const std::string& path, std::string_view text);
    // The target is written atomically; the bytes pass in pieces, so a file of any size can be copied.
    static Status Copy(const std::string& from, const std::string& to);
    static Status Move(const std::string& from, const std::string& to);
    // A file that is not there counts as deleted.
    static Status Delete(const std::string& path);
    // Full paths of the files directly in folder whose names match pattern ('*' and '?'), sorted.
    static std::vector<std::string> List(const std::string& folder, std::string_view pattern = "*");
    // Creates the folder and its missing parents.
    static Status CreateFolder(const std::string& path);
    static std::optional<std::chrono::system_clock::time_point> LastWriteTime(const std::string& path);
    static std::string Join(std::string_view folder, std::string_view name);
    static bool MatchesPattern(std::string_view name, std::string_view pattern);
    // Removes the temporary files that atomic writes of processes no longer running left behind (a write
    // killed midway), of the targets only: each target is a path below the folder whose parts are
    // patterns ("*.save", "Logs/*/*.txt"), and only folders matching a target's parts are looked into,
    // never following a link. Returns the paths removed.
    static std::vector<std::string> RemoveLeftoverTemporaryFiles(const std::string& folder,
                                                                 const std::vector<std::string>& targets);

    // Test seam: the next atomic writes stop after this many bytes of the temporary file, either
    // failing the write or ending the process at once (a crash mid-write).
    struct WriteFault {
        enum class Mode { Fail, Exit };
        std::size_t afterBytes = 0;
        Mode mode = Mode::Fail;
    };
    static void SetWriteFaultForTesting(std::optional<WriteFault> fault);
};

}  // namespace engine
