/*
 * Keeps time-stamped logs and copies of save files on disk for transfers and loads. Static paths
 * say which folder and log are current; an empty or vanished one is made anew by the next write,
 * working down from the folder structure to the transfer folder to the log. WriteBackupFiles
 * leaves the names and the paths of its copies in shared state, which RestoreBackupFiles reads by
 * index, so a restore has to come before MarkTransferFinished, which clears both.
 */
#include "legacy_transfer/VTLLegacyLoadDiagnostics.h"

#include <charconv>

#include "engine/Application.h"
#include "engine/FileSystem.h"
#include "engine/Log.h"
#include "engine/NumberFormat.h"

namespace VTL_123 {

using engine::FileSystem;
using engine::Status;

namespace {

// Pads with leading zeros up to the width and never cuts: 7 at width 2 gives "07", 123 at width 2
// stays "123". Twelve characters hold the longest int, sign included.
void AppendDigits(std::string& out, int value, int width) {
    char buffer[12];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
    const std::string digits(buffer, end);
    out.append(digits.size() < static_cast<std::size_t>(width) ? width - digits.size() : 0, '0');
    out += digits;
}

}  // namespace

std::string VTLLegacyLoadDiagnostics::TimeStamp(const std::tm& localTime) {
    // Hours 0 and 12 both become 12, and 15 becomes 3. Times twelve hours apart on one day
    // therefore share a stamp, another way for two transfers to meet in one folder.
    const int hour12 = localTime.tm_hour % 12 == 0 ? 12 : localTime.tm_hour % 12;
    std::string stamp;
    AppendDigits(stamp, localTime.tm_mday, 2);
    // std::tm counts months from 0 and years from 1900, hence the offsets here and in the next
    // line.
    AppendDigits(stamp, localTime.tm_mon + 1, 2);
    AppendDigits(stamp, localTime.tm_year + 1900, 4);
    AppendDigits(stamp, hour12, 2);
    AppendDigits(stamp, localTime.tm_min, 2);
    AppendDigits(stamp, localTime.tm_sec, 2);
    return stamp;
}

void VTLLegacyLoadDiagnostics::SetClockForTesting(std::function<std::tm()> clock) {
    clock_ = std::move(clock);
}

std::string VTLLegacyLoadDiagnostics::Now() {
    if (clock_) {
        return TimeStamp(clock_());
    }
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return TimeStamp(local);
}

// Logs a failure to the engine log and passes the status through, so it can wrap a return.
// WriteTransferLog, WriteLoadingLog and CheckNames report their own failures, so their callers
// return those statuses unwrapped; wrapping them again would log the same error twice.
Status VTLLegacyLoadDiagnostics::Report(Status status) {
    if (!status) {
        engine::Log::Error("VTLLegacyLoadDiagnostics :- " + status.Message());
    }
    return status;
}

Status VTLLegacyLoadDiagnostics::MakeFolderStructure() {
    const std::string root = FileSystem::Join(engine::Application::PersistentDataPath(), kLegacyDebugFolder);
    const std::string transfers = FileSystem::Join(root, kTransfersFolder);
    const std::string loads = FileSystem::Join(root, kLoadsFolder);
    // The root gets no call of its own, so on a first run CreateFolder has to make the missing
    // parent too.
    for (const auto& folder : {transfers, loads}) {
        if (!FileSystem::IsFolder(folder)) {
            if (Status status = FileSystem::CreateFolder(folder); !status) {
                return status;
            }
        }
    }
    // The paths are stored once both folders exist, so a failure above leaves the earlier values
    // in place.
    _transferFolderPath = transfers;
    _loadsFolderPath = loads;
    return Status::Ok();
}

Status VTLLegacyLoadDiagnostics::MakeNewTransferFolder() {
    if (_transferFolderPath.empty() || !FileSystem::IsFolder(_transferFolderPath)) {
        if (Status status = MakeFolderStructure(); !status) {
            return status;
        }
    }
    const std::string folder = FileSystem::Join(_transferFolderPath, "Transfer_" + Now());
    // A folder with this stamp may be there already from a transfer in the same second; it is then
    // shared.
    if (!FileSystem::IsFolder(folder)) {
        if (Status status = FileSystem::CreateFolder(folder); !status) {
            return status;
        }
    }
    _currentTransferFolderPath = folder;
    return Status::Ok();
}

Status VTLLegacyLoadDiagnostics::EnsureTransferFolder() {
    // The disk is checked as well as the path, so a folder deleted during a transfer is replaced
    // by a new one with a new stamp.
    if (_currentTransferFolderPath.empty() || !FileSystem::IsFolder(_currentTransferFolderPath)) {
        return MakeNewTransferFolder();
    }
    return Status::Ok();
}

Status VTLLegacyLoadDiagnostics::MakeNewTransferLog() {
    if (Status status = EnsureTransferFolder(); !status) {
        return status;
    }
    const std::string log = FileSystem::Join(_currentTransferFolderPath, "Log.txt");
    if (Status status = FileSystem::AppendText(log, "transfer log file created"); !status) {
        return status;
    }
    // Set after the first write succeeded, so a failed attempt leaves no new path behind and the
    // next log line tries again.
    _currentTransferLogFilePath = log;
    return Status::Ok();
}

Status VTLLegacyLoadDiagnostics::MakeNewLoadLog() {
    if (_loadsFolderPath.empty() || !FileSystem::IsFolder(_loadsFolderPath)) {
        if (Status status = MakeFolderStructure(); !status) {
            return status;
        }
    }
    const std::string log = FileSystem::Join(_loadsFolderPath, "LoadLog_" + Now() + ".txt");
    if (Status status = FileSystem::AppendText(log, "load log file created"); !status) {
        return status;
    }
    _currentLoadLogFilePath = log;
    return Status::Ok();
}

Status VTLLegacyLoadDiagnostics::Append(const std::string& path, const std::string& debugString,
                                        bool isError) {
    // An error line is set off by a line break before it and an empty line after it; an ordinary
    // one just ends with a line break.
    const std::string line =
        isError ? std::string(kLineBreak) + "[!!!! ERROR !!!!] " + debugString + kLineBreak + kLineBreak
                : debugString + kLineBreak;
    return FileSystem::AppendText(path, line);
}

Status VTLLegacyLoadDiagnostics::WriteTransferLog(const std::string& debugString, bool isError) {
    if (_currentTransferLogFilePath.empty() || !FileSystem::IsFile(_currentTransferLogFilePath)) {
        if (Status status = MakeNewTransferLog(); !status) {
            return Report(status);
        }
    }
    return Report(Append(_currentTransferLogFilePath, debugString, isError));
}

Status VTLLegacyLoadDiagnostics::WriteLoadingLog(const std::string& debugString, bool isError) {
    if (_currentLoadLogFilePath.empty() || !FileSystem::IsFile(_currentLoadLogFilePath)) {
        if (Status status = MakeNewLoadLog(); !status) {
            return Report(status);
        }
    }
    return Report(Append(_currentLoadLogFilePath, debugString, isError));
}

Status VTLLegacyLoadDiagnostics::CopyWithoutOverwriting(const std::string& from, const std::string& to) {
    if (FileSystem::Exists(to)) {
        return Status::Error("cannot copy '" + from + "': '" + to + "' already exists");
    }
    return FileSystem::Copy(from, to);
}

base::Result<std::string> VTLLegacyLoadDiagnostics::CopyUnderFreeName(const std::string& from,
                                                                      const std::string& to) {
    std::string free = to;
    // The number goes after the whole name, extension included: with "a.sav" and "a.sav.1" taken,
    // the copy becomes "a.sav.2".
    for (int n = 1; FileSystem::Exists(free); ++n) {
        free = to + "." + engine::FormatInt(n);
    }
    if (Status status = FileSystem::Copy(from, free); !status) {
        return base::Error(status.Message());
    }
    return free;
}

// Two dots are refused anywhere in the name, so "a..sav" fails although it holds no separator.
// Both kinds of slash are refused on every platform.
bool VTLLegacyLoadDiagnostics::IsPlainFileName(std::string_view name) {
    return !name.empty() && name.find_first_of("/\\") == std::string_view::npos &&
           name.find("..") == std::string_view::npos;
}

// Goes through the whole list before the caller copies anything, so one refused name means that no
// file of the list is touched.
Status VTLLegacyLoadDiagnostics::CheckNames(const std::vector<std::string>& fileList) {
    for (const auto& name : fileList) {
        if (!IsPlainFileName(name)) {
            return Report(Status::Error("refused file name '" + name + "'"));
        }
    }
    return Status::Ok();
}

std::optional<std::string> VTLLegacyLoadDiagnostics::CurrentTransferFolder() {
    if (!Report(EnsureTransferFolder())) {
        return std::nullopt;
    }
    return _currentTransferFolderPath;
}

Status VTLLegacyLoadDiagnostics::WriteBackupFiles(const std::vector<std::string>& fileList) {
    if (Status status = WriteTransferLog("WriteBackupFiles STARTED", false); !status) {
        return status;
    }
    if (Status status = CheckNames(fileList); !status) {
        return status;
    }
    // The list is remembered before the copying and each path as its copy is made. If the second
    // of three copies fails, three names and one path remain, and RestoreBackupFiles can tell
    // which files have a backup. A list refused above leaves the earlier one remembered.
    _backupFilesListCached = fileList;
    _backupCopyPaths.clear();
    if (Status status = EnsureTransferFolder(); !status) {
        return Report(status);
    }
    for (const auto& name : fileList) {
        base::Result<std::string> copy =
            CopyUnderFreeName(FileSystem::Join(engine::Application::PersistentDataPath(), name),
                              FileSystem::Join(_currentTransferFolderPath, name));
        if (!copy) {
            return Report(Status::Error(copy.Message()));
        }
        // Recorded before the log line is written, so a failing log does not lose track of a copy
        // that exists.
        _backupCopyPaths.push_back(*copy);
        if (Status status = WriteTransferLog("Written backup file: " + *copy, false); !status) {
            return status;
        }
    }
    return WriteTransferLog("WriteBackupFiles FINISHED", false);
}

Status VTLLegacyLoadDiagnostics::WritStandaloneSaveFilesForDebuggingPurposes(
    const std::string& episodeSavepath, const std::vector<std::string>& fileList) {
    if (Status status = WriteTransferLog("WriteOriginalFilesForDebuggingPurposes START", false); !status) {
        return status;
    }
    if (Status status = CheckNames(fileList); !status) {
        return status;
    }
    if (Status status = EnsureTransferFolder(); !status) {
        return Report(status);
    }
    // These copies are for examination: their paths are not remembered, and RestoreBackupFiles
    // does not use them.
    for (const auto& name : fileList) {
        const base::Result<std::string> copy =
            CopyUnderFreeName(FileSystem::Join(episodeSavepath, name),
                              FileSystem::Join(_currentTransferFolderPath, "Standalone_Unchanged_" + name));
        if (!copy) {
            return Report(Status::Error(copy.Message()));
        }
    }
    return WriteTransferLog("WriteOriginalFilesForDebuggingPurposes FINISHED", false);
}

Status VTLLegacyLoadDiagnostics::RestoreBackupFiles() {
    if (Status status = WriteTransferLog("RestoreBackupFiles STARTED", false); !status) {
        return status;
    }
    // No list at all means that no backup was started since the last MarkTransferFinished. An
    // empty list is different: the loop below does nothing and the restore finishes normally.
    if (!_backupFilesListCached) {
        return WriteTransferLog("_backupFilesListCached is null!!! RestoreBackupFiles FAILED", true);
    }
    if (Status status = CheckNames(*_backupFilesListCached); !status) {
        return status;
    }
    if (Status status = EnsureTransferFolder(); !status) {
        return Report(status);
    }
    for (std::size_t i = 0; i < _backupFilesListCached->size(); ++i) {
        const std::string& name = (*_backupFilesListCached)[i];
        // A backup that failed midway made no copy of the rest; a file of that name in the folder is
        // another transfer's.
        if (i >= _backupCopyPaths.size()) {
            return Report(Status::Error("no backup copy of '" + name + "' was made"));
        }
        const std::string& backup = _backupCopyPaths[i];
        // A file still standing under that name in the persistent-data folder stops the restore
        // here, so the caller has to move it away first. Files restored before that point stay
        // restored.
        if (Status status = CopyWithoutOverwriting(
                backup, FileSystem::Join(engine::Application::PersistentDataPath(), name));
            !status) {
            return Report(status);
        }
        if (Status status = WriteTransferLog("Restored backup file: " + backup, false); !status) {
            return status;
        }
    }
    return WriteTransferLog("RestoreBackupFiles FINISHED", false);
}

Status VTLLegacyLoadDiagnostics::MarkTransferFinished() {
    // Written before the paths are cleared; afterwards the same line would open a new transfer
    // folder. The state is cleared even when the write fails, so the next transfer starts afresh
    // either way.
    Status status = WriteTransferLog("Marked file transfer finished", false);
    _currentTransferFolderPath.clear();
    _currentTransferLogFilePath.clear();
    _backupFilesListCached.reset();
    _backupCopyPaths.clear();
    return status;
}

Status VTLLegacyLoadDiagnostics::MarkLoadProcessFinished() {
    // The same order as in MarkTransferFinished: clearing first would send this line to a new log.
    // The loads folder stays known for the next load.
    Status status = WriteLoadingLog("Marked load proces finished", false);
    _currentLoadLogFilePath.clear();
    return status;
}

}  // namespace VTL_123
