/*
 * Lets a tester cycle the screen through configured sizes and inspect the cameras from the
 * keyboard. Each step applies one list entry, moves a wrapping index on and then notifies the
 * resolution dispatcher, if there is one. Ordinary messages go through the error log too, just
 * like the real error about an empty list.
 */
#include "devtools/CustomResolutionTogglerForTesting.h"

#include <string>

#include "display/VTLResolutionChangeDispatcher.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/NumberFormat.h"
#include "engine/Screen.h"

namespace {

// Formats with two decimals, so a full viewport reads "(x:0.00, y:0.00, width:1.00, height:1.00)".
std::string RectText(const engine::Rect& rect) {
    return "(x:" + engine::FormatFixed(rect.x, 2) + ", y:" + engine::FormatFixed(rect.y, 2) +
           ", width:" + engine::FormatFixed(rect.width, 2) +
           ", height:" + engine::FormatFixed(rect.height, 2) + ")";
}

}  // namespace

void CustomResolutionTogglerForTesting::Awake() {
    engine::Object::KeepAcrossLoads(GetGameObject());
}

void CustomResolutionTogglerForTesting::Update() {
    if (engine::Input::GetKeyDown(engine::KeyCode::G)) {
        NextTestResolution();
    }
    if (engine::Input::GetKeyDown(engine::KeyCode::D)) {
        LogCameras();
    }
}

void CustomResolutionTogglerForTesting::NextTestResolution() {
    // An empty list has to leave here, because the modulo below would otherwise divide by zero.
    if (TestResolutionList.empty()) {
        engine::Log::Error("TEST RESOLUTION LIST IS EMPTY");
        return;
    }
    // An index left past a list that shrank starts it over.
    if (_currentResolutionIndex < 0 ||
        static_cast<std::size_t>(_currentResolutionIndex) >= TestResolutionList.size()) {
        _currentResolutionIndex = 0;
    }
    const engine::Vector2 entry = TestResolutionList[static_cast<std::size_t>(_currentResolutionIndex)];
    // The casts drop any fraction, so 1280.7 becomes 1280.
    const int width = static_cast<int>(entry.x);
    const int height = static_cast<int>(entry.y);
    // The current full-screen state is passed back in, so a step changes the size alone.
    engine::Screen::SetResolution(width, height, engine::Screen::FullScreen());
    // With three entries the index runs 0, 1, 2 and back to 0. After a step it names the entry to
    // apply next, and that is what CurrentResolutionIndex() reports.
    _currentResolutionIndex =
        (_currentResolutionIndex + 1) % static_cast<std::int32_t>(TestResolutionList.size());
    engine::Log::Error("Settings resolution to: " + engine::FormatInt(width) + " x " +
                       engine::FormatInt(height));
    if (VTLResolutionChangeDispatcher* dispatcher = VTLResolutionChangeDispatcher::Instance()) {
        dispatcher->OnResolutionChange();
    }
}

void CustomResolutionTogglerForTesting::LogCameras() {
    for (engine::Camera* camera : engine::Object::FindObjectsOfType<engine::Camera>()) {
        if (!camera->IsActiveAndEnabled()) {
            continue;
        }
        engine::Log::Error("Camera name: " + camera->GetGameObject()->GetName() +
                           " orto size: " + engine::FormatShortest(camera->orthographicSize) +
                           " rect: " + RectText(camera->rect));
    }
}
