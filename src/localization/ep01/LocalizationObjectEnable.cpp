/*
 * Switches a list of objects so that only the one at the locale's current language index is
 * active. It applies the choice when enabled and again on each language event. The listener is
 * removed on destruction, not on disabling, so a disabled component still follows the language.
 */
#include "localization/ep01/LocalizationObjectEnable.h"

#include "localization/ep01/Locale.h"

namespace VTL_Episode01 {

namespace {

using Listener = Brindlemark::SafeEventListener<LanguageData>;

}  // namespace

void LocalizationObjectEnable::OnEnable() {
    // A second enabling is refused by the event itself, with its duplicate report.
    Locale::Instance().OnLanguageChanged.AddListener(
        Listener::Bind<&LocalizationObjectEnable::OnLanguageChanged>(this));
    Apply();
}

void LocalizationObjectEnable::OnDestroy() {
    if (Locale* locale = Locale::RawInstance()) {
        locale->OnLanguageChanged.RemoveListener(
            Listener::Bind<&LocalizationObjectEnable::OnLanguageChanged>(this));
    }
}

void LocalizationObjectEnable::OnLanguageChanged(LanguageData) {
    Apply();
}

void LocalizationObjectEnable::Apply() {
    const int current = Locale::Instance().CurrentLanguageIndex;
    // With index 3, Objects[3] is switched on and the others off; if the list has no entry 3, all
    // are switched off. Empty references are skipped.
    for (std::size_t i = 0; i < Objects.size(); ++i) {
        if (engine::GameObject* object = Objects[i].Get()) {
            object->SetActive(static_cast<int>(i) == current);
        }
    }
}

}  // namespace VTL_Episode01
