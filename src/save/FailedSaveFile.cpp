/*
 * Logs a failed write and shows the save-error message, whose retry writes the text again. A retry
 * that fails calls Report anew, so the message comes back for as long as retries fail.
 */
#include "save/FailedSaveFile.h"

#include "engine/FileSystem.h"
#include "engine/Log.h"
#include "save/SaveLoadDataManager.h"
#include "ui/MessageSystem.h"

void FailedSaveFile::Report(const std::string& path, const std::string& text) {
    engine::Log::Error("The save file " + path + " was not written, the player is told");
    // The retry holds its own copies of path and text, since it can run after Report has returned.
    MessageSystem::ShowMessage(
        SaveLoadDataManager::SaveLoadResultToMessageType(SaveLoadResultType::UnknownError), nullptr,
        [path, text] {
            if (const engine::Status status = engine::FileSystem::WriteText(path, text); !status) {
                engine::Log::Error("The save file " + path +
                                   " could not be written again: " + status.Message());
                Report(path, text);
                return;
            }
            engine::Log::Info("The save file " + path + " is written");
        });
}
