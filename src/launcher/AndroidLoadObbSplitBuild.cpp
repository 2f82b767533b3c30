/*
 * Polls the data path in Update, then loads the next scene in the background and lets it activate
 * once it is ready. Start sets the deadline that Update compares against, and ObbIsOK ends the
 * polling so that Update starts LoadAsync once.
 */
#include "launcher/AndroidLoadObbSplitBuild.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/Application.h"
#include "engine/AsyncOperation.h"
#include "engine/Log.h"
#include "engine/NumberFormat.h"
#include "engine/SceneManager.h"
#include "engine/Time.h"
#include "engine/Waits.h"

void AndroidLoadObbSplitBuild::Start() {
    if (engine::Text* text = ProgressText.Get()) {
        text->SetText("Waiting for binary");
    }
    if (engine::Slider* slider = SliderProgress.Get()) {
        slider->SetValue(0.0f);
    }
    // Real time, so a changed time scale does not move the deadline.
    _giveUpAt = engine::Time::RealtimeSinceStartup() + ObbWaitTimeout;
}

void AndroidLoadObbSplitBuild::Update() {
    if (ObbIsOK) {
        return;
    }
    if (engine::Application::DataPath().find(".obb") == std::string::npos) {
        if (engine::Time::RealtimeSinceStartup() < _giveUpAt) {
            return;
        }
        engine::Log::Error("AndroidLoadObbSplitBuild :- the data path is not the expansion file after " +
                           engine::FormatFixed(ObbWaitTimeout, 0) + " seconds, loading the next scene");
    }
    // Also set after the timeout, so it means that the waiting is over, not that the file was
    // found.
    ObbIsOK = true;
    StartRoutine(LoadAsync());
}

engine::Routine AndroidLoadObbSplitBuild::LoadAsync() {
    const std::shared_ptr<engine::AsyncOperation> load =
        engine::SceneManager::LoadSceneAsync(1, engine::LoadSceneMode::Single);
    if (load == nullptr) {
        co_return;
    }
    // With activation held back, the engine's progress stops at 0.9. That is why the loop ends
    // there and 0.9 counts as a full bar: a progress of 0.45 shows as 50%.
    load->SetAllowActivation(false);
    while (load->Progress() < 0.9f) {
        const float p = std::clamp(load->Progress() / 0.9f, 0.0f, 1.0f);
        if (engine::Slider* slider = SliderProgress.Get()) {
            slider->SetValue(p);
        }
        if (engine::Text* text = ProgressText.Get()) {
            // Halves go to the even neighbour.
            text->SetText(engine::FormatInt(std::lrint(static_cast<double>(p) * 100.0)) + "%");
        }
        co_await engine::NextFrame{};
    }
    if (DebugTimeDelayBeforeActivation > 0.0f) {
        co_await engine::WaitForSeconds{DebugTimeDelayBeforeActivation};
    }
    load->SetAllowActivation(true);
}
