/*
 * Blinks an image while the save manager reports writes and signals the end a set time after an
 * end report. Initialize subscribes to the manager's two reports: a start raises OnStartSave and
 * starts the fading routine, an end only arms a countdown. Update runs the countdown in unscaled
 * time, then raises OnEndSave and stops the fading.
 */
#include "save/SaveLoadUIDisplay.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/Waits.h"
#include "engine/ui/Image.h"
#include "save/SaveLoadDataManager.h"
#include "save/SaveLoadManager.h"

namespace {

constexpr float HiddenAlpha = 0.25f;
constexpr float BlinkSeconds = 1.0f;

using KeyArg = Brindlemark::SafeEventListener<std::string>;
using NoArgs = Brindlemark::SafeEventListener<>;

}  // namespace

void SaveLoadUIDisplay::Awake() {
    _spriteRenderer = GetComponent<engine::Image>();
}

void SaveLoadUIDisplay::Initialize() {
    // A repeated call must stop here, or the manager would call each listener more than once per
    // report.
    if (_isInitialized) {
        return;
    }
    _isInitialized = true;
    if (GetGameObject()->Parent() == nullptr) {
        engine::Object::KeepAcrossLoads(GetGameObject());
    }
    if (const SaveLoadDataManager* settings = SaveLoadDataManager::Instance()) {
        _showingTimeTotal = settings->SaveLoadUIDisplayTime;
    }
    SaveLoadManager& manager = SaveLoadManager::Instance();
    manager.OnSaveStartedReport.AddListener(
        KeyArg::Bind<&SaveLoadUIDisplay::OnSaveStartedReportListener>(this));
    manager.OnSaveEndedReport.AddListener(NoArgs::Bind<&SaveLoadUIDisplay::OnSaveEndedReportListener>(this));
}

void SaveLoadUIDisplay::OnSaveStartedReportListener(std::string) {
    OnStartSave.Invoke();
    StartRoutine(Blink(true));
}

void SaveLoadUIDisplay::OnSaveEndedReportListener() {
    // A further end report during the countdown puts it back to the full time.
    _showingTimeRemaining = _showingTimeTotal;
}

void SaveLoadUIDisplay::Update() {
    if (_showingTimeRemaining <= 0.0f) {
        return;
    }
    _showingTimeRemaining -= static_cast<float>(engine::Time::UnscaledDeltaTime());
    if (_showingTimeRemaining <= 0.0f) {
        OnEndSave.Invoke();
        _showingTimeRemaining = 0.0f;
        StopAllRoutines();
    }
}

engine::Routine SaveLoadUIDisplay::Blink(bool fadeOut) {
    const float from = fadeOut ? 1.0f : HiddenAlpha;
    const float to = fadeOut ? HiddenAlpha : 1.0f;
    float timer = BlinkSeconds;
    while (timer > 0.0f) {
        timer -= static_cast<float>(engine::Time::UnscaledDeltaTime());
        // The timer runs down, so t goes from 1 to 0 and alpha from its start to its target:
        // halfway through a fade-out it is 0.25 + 0.75 * 0.5 = 0.625. The clamp keeps a long last
        // frame from overshooting.
        const float t = std::clamp(timer / BlinkSeconds, 0.0f, 1.0f);
        if (_spriteRenderer != nullptr) {
            _spriteRenderer->color.a = to + (from - to) * t;
        }
        co_await engine::NextFrame{};
    }
    if (_spriteRenderer != nullptr) {
        _spriteRenderer->color.a = to;
    }
    // Each fade starts the opposite one, so blinking goes on until StopAllRoutines.
    StartRoutine(Blink(!fadeOut));
}
