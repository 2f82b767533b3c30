/*
 * Gives a button the images of the current language, at Awake and again when the universal options
 * are saved.
 */
#include "launcher/Ep01LauncherButtonTranslator.h"

#include "engine/Log.h"
#include "engine/ui/Image.h"
#include "localization/UniversalOptions.h"

void Ep01LauncherButtonTranslator::Awake() {
    _button = GetComponent<engine::Button>();
    TranslateButton();
    // The event does not belong to this component and can outlive it, hence the checked reference
    // here and the removal in OnDestroy.
    const engine::Ref<Ep01LauncherButtonTranslator> self(this);
    _savedListener = UniversalOptions::OnUniversalOptionsSaved.AddListener([self] {
        if (Ep01LauncherButtonTranslator* translator = self.Get()) {
            translator->TranslateButton();
        }
    });
}

void Ep01LauncherButtonTranslator::OnDestroy() {
    UniversalOptions::OnUniversalOptionsSaved.RemoveListener(_savedListener);
}

void Ep01LauncherButtonTranslator::TranslateButton() {
    const int language = UniversalOptions::CurrentUniversalOptions()->Language;
    // The language number is the index into ButtonTranslations: with 3 entries, 0 to 2 are used,
    // while 3 or -1 leaves the button as it was.
    if (language < 0 || language >= static_cast<int>(ButtonTranslations.size())) {
        engine::Log::Info("Translation doesn't exist.");
        return;
    }
    engine::Button* button = _button.Get();
    if (button == nullptr) {
        return;
    }
    const ButtonTranslation& translation = ButtonTranslations[static_cast<std::size_t>(language)];
    if (engine::Image* image = button->targetGraphic.Get()) {
        image->sprite = translation.SourceImage;
    }
    button->spriteState = translation.TranslationSpriteState;
}
