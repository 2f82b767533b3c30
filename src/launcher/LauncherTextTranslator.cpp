/*
 * Keeps a label in the current language by listening for language changes from Awake until
 * OnDestroy. Both the first text and later ones go through OnLanguageChanged.
 */
#include "launcher/LauncherTextTranslator.h"

#include "core/SafeEventListener.h"
#include "engine/Log.h"
#include "engine/NumberFormat.h"
#include "localization/LocalizationRuntimeManager.h"

namespace {

using LanguageListener = Brindlemark::SafeEventListener<int, int>;

}  // namespace

void LauncherTextTranslator::Awake() {
    _text = GetComponent<engine::Text>();
    LocalizationRuntimeManager& localization = LocalizationRuntimeManager::Instance();
    localization.OnLanguageChanged.AddListener(
        LanguageListener::Bind<&LauncherTextTranslator::OnLanguageChanged>(this));
    // The event reports only later changes, so the first text is set by a direct call. The old
    // index is ignored, and 0 merely fills its place.
    OnLanguageChanged(0, localization.CurrentLanugageIndex);
}

void LauncherTextTranslator::OnDestroy() {
    if (LocalizationRuntimeManager::HasRawInstance()) {
        LocalizationRuntimeManager::Instance().OnLanguageChanged.RemoveListener(
            LanguageListener::Bind<&LauncherTextTranslator::OnLanguageChanged>(this));
    }
}

void LauncherTextTranslator::OnLanguageChanged(int, int newIndex) {
    engine::Text* text = _text.Get();
    if (text == nullptr || Translations.empty()) {
        return;
    }
    // With six translations, 0 to 5 are used directly; 6 or -1 is logged and shows the first text,
    // which exists because an empty list has returned above.
    if (newIndex >= 0 && newIndex < static_cast<int>(Translations.size())) {
        text->SetText(Translations[static_cast<std::size_t>(newIndex)]);
        return;
    }
    engine::Log::Error("Tarnwick Exception - new language id invalid " + engine::FormatInt(newIndex) +
                       " - will set to 0");
    text->SetText(Translations[0]);
}
