/*
 * Writes one error-level log line when asked for the next scene; nothing else happens here.
 */
#include "ui/ep02/MainMenuCanvasManager.h"

#include "engine/Log.h"

namespace VTL_Episode02 {

void MainMenuCanvasManager::LoadNextScene() {
    engine::Log::Error("Calling MainMenuCanvasManager LoadNextScene - loading the next scene");
}

}  // namespace VTL_Episode02
