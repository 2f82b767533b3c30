/*
 * Collects scene durations and shows their statistics in four text labels. A tracker obtains the
 * manager through Instance and passes a duration to AddTime, which updates the running values and
 * then redraws through UpdateGUI.
 */
#include "devtools/ep02/LoadingTimeDisplayManager.h"

#include "core/PersistentObjectRegistry.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/NumberFormat.h"

namespace VTL_Episode02 {

namespace {

// An empty or destroyed label is skipped, so a panel may leave some of the four unset.
void Show(const engine::Ref<engine::Text>& text, const char* label, float value) {
    if (engine::Text* live = text.Get()) {
        live->SetText(label + engine::FormatFixed(value, 2));
    }
}

}  // namespace

LoadingTimeDisplayManager* LoadingTimeDisplayManager::Instance() {
    if (LoadingTimeDisplayManager* known = _Instance.Get()) {
        return known;
    }
    // Covers a call made before Awake has set the reference; the find is stored, so the search is
    // not repeated while that object lives.
    if (auto* found = engine::Object::FindObjectOfType<LoadingTimeDisplayManager>()) {
        _Instance = found;
        return found;
    }
    engine::Log::Error("An instance of LoadingTimeDisplayManager is needed in the scene, but there is none!");
    return nullptr;
}

void LoadingTimeDisplayManager::Awake() {
    _Instance = this;
    PersistentObjectRegistry::MakePersistent(GetGameObject());
}

void LoadingTimeDisplayManager::OnDestroy() {
    // A manager that has been replaced by a later one must not clear the newer reference.
    if (_Instance.Get() == this) {
        _Instance = nullptr;
    }
}

void LoadingTimeDisplayManager::AddTime(float newTime) {
    _currentTime = newTime;
    if (newTime > _maxTime) {
        _maxTime = newTime;
    }
    if (newTime < _minTime) {
        _minTime = newTime;
    }
    _totalTime += newTime;
    ++_loadCounter;
    // The counter is raised first, so the divisor is at least 1. Reports of 10 and then 20 give 30
    // / 2 = 15.
    _avgTime = _totalTime / static_cast<float>(_loadCounter);
    UpdateGUI();
}

void LoadingTimeDisplayManager::UpdateGUI() {
    Show(CurrentTime, "Current: ", _currentTime);
    Show(MaxTime, "Max: ", _maxTime);
    Show(AvgTime, "Avg: ", _avgTime);
    Show(MinTime, "Min: ", _minTime);
}

}  // namespace VTL_Episode02
