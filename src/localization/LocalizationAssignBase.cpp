/*
 * Draws localized content when the language index changes and keeps one listener on the runtime's
 * event until destruction. FollowLanguage feeds the current index through the same handler the
 * event uses, then subscribes, so both paths share one check.
 */
#include "localization/LocalizationAssignBase.h"

#include "localization/LocalizationRuntimeManager.h"

namespace {

using LanguageListener = Brindlemark::SafeEventListener<int, int>;

}  // namespace

void LocalizationAssignBase::OnLanguageChanged(int, int newIndex) {
    // A disabled component leaves the last index untouched, so a later FollowLanguage still sees a
    // difference and draws.
    if (!IsEnabled() || newIndex == LastLanguageIndexAssigned) {
        return;
    }
    LastLanguageIndexAssigned = newIndex;
    UpdateContent();
}

void LocalizationAssignBase::Subscribe() {
    if (_didFirstEnable) {
        return;
    }
    _didFirstEnable = true;
    LocalizationRuntimeManager::Instance().OnLanguageChanged.AddListener(
        LanguageListener::Bind<&LocalizationAssignBase::OnLanguageChanged>(this));
}

void LocalizationAssignBase::FollowLanguage() {
    OnLanguageChanged(0, CurrentLanguageIndex());
    Subscribe();
}

int LocalizationAssignBase::CurrentLanguageIndex() {
    return LocalizationRuntimeManager::Instance().CurrentLanugageIndex;
}

void LocalizationAssignBase::OnDestroy() {
    // Shutting down must not make a runtime just to leave its event.
    if (_didFirstEnable && LocalizationRuntimeManager::HasRawInstance()) {
        // Bind must name the same method and object as in Subscribe for the listener to match.
        LocalizationRuntimeManager::Instance().OnLanguageChanged.RemoveListener(
            LanguageListener::Bind<&LocalizationAssignBase::OnLanguageChanged>(this));
    }
}
