#pragma once

#include <ctime>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/Result.h"
#include "engine/ClassState.h"
#include "engine/Status.h"

namespace VTL_123 {

// The written trail of every transfer of old save files and of every load of a transferred
// save, kept under "LegacyDebug" in the persistent-data folder so that a failed transfer or
// a wrong conversion can be examined on the player's device: "Transfers"/"Transfer_" + stamp
// holds a transfer's "Log.txt" and copies of the files it replaced or converted,
// "Loads"/"LoadLog_" + stamp + ".txt" one log per load. Every file is written atomically.
// Stamps have one-second resolution, so two transfers or loads can meet in one folder or log:
// a log already there is appended to, and a copy whose name is taken gets the first free name
// + "." + 1, 2, ... instead, so that nothing of an earlier transfer is lost.
// File-system errors are logged and returned to the caller; a missing log is recreated.
class VTLLegacyLoadDiagnostics {
public:
    static engine::Status WriteTransferLog(const std::string& debugString, bool isError);
    static engine::Status WriteLoadingLog(const std::string& debugString, bool isError);
    // Copies each named file of the persistent-data folder into the current transfer folder
    // (never over an existing copy) and remembers the list and the copies for RestoreBackupFiles.
    static engine::Status WriteBackupFiles(const std::vector<std::string>& fileList);
    // Copies each named file of `episodeSavepath` into the current transfer folder under
    // "Standalone_Unchanged_" + its name.
    static engine::Status WritStandaloneSaveFilesForDebuggingPurposes(
        const std::string& episodeSavepath, const std::vector<std::string>& fileList);
    // Copies the remembered backups back into the persistent-data folder.
    static engine::Status RestoreBackupFiles();
    // Closes the current transfer: the next line opens a new transfer folder.
    static engine::Status MarkTransferFinished();
    // Closes the current load log: the next line opens a new one.
    static engine::Status MarkLoadProcessFinished();

    // The folder of the transfer under way, made when there is none; nothing when it cannot be made.
    static std::optional<std::string> CurrentTransferFolder();
    // A file name that stays inside the folder it is joined to: not empty, no folder separator, no "..".
    static bool IsPlainFileName(std::string_view name);

    // Day, month, four-digit year, hour on the 12-hour clock (01 to 12, no marker), minute,
    // second: 14 digits.
    static std::string TimeStamp(const std::tm& localTime);
    // The local time the stamps are taken from; tests set a fixed one. Empty: the real clock.
    static void SetClockForTesting(std::function<std::tm()> clock);

    static constexpr const char* kLegacyDebugFolder = "LegacyDebug";
    static constexpr const char* kTransfersFolder = "Transfers";
    static constexpr const char* kLoadsFolder = "Loads";
    static constexpr const char* kLineBreak = "\n";

private:
    static engine::Status MakeFolderStructure();
    static engine::Status MakeNewTransferFolder();
    static engine::Status EnsureTransferFolder();
    static engine::Status MakeNewTransferLog();
    static engine::Status MakeNewLoadLog();
    static engine::Status Append(const std::string& path, const std::string& debugString, bool isError);
    static engine::Status CopyWithoutOverwriting(const std::string& from, const std::string& to);
    // Copies to `to`, or to the first free `to` + "." + n when it is taken; the path written.
    static base::Result<std::string> CopyUnderFreeName(const std::string& from, const std::string& to);
    static engine::Status CheckNames(const std::vector<std::string>& fileList);
    static engine::Status Report(engine::Status status);
    static std::string Now();

    static inline engine::ClassState<std::string> _transferFolderPath;
    static inline engine::ClassState<std::string> _loadsFolderPath;
    static inline engine::ClassState<std::string> _currentTransferFolderPath;
    static inline engine::ClassState<std::string> _currentTransferLogFilePath;
    static inline engine::ClassState<std::string> _currentLoadLogFilePath;
    static inline engine::ClassState<std::optional<std::vector<std::string>>> _backupFilesListCached;
    // Where each remembered backup went, in the list's order.
    static inline engine::ClassState<std::vector<std::string>> _backupCopyPaths;
    static inline engine::ClassState<std::function<std::tm()>> clock_;
};

}  // namespace VTL_123
