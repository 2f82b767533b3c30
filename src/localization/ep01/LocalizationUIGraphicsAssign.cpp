/*
 * Gives a button and its images the sprites of the current language and handles the button's
 * click. Awake wires the click, Start assigns the first graphics, and the language event assigns
 * them anew while the component is enabled.
 */
#include "localization/ep01/LocalizationUIGraphicsAssign.h"

#include "localization/ep01/Locale.h"

namespace VTL_Episode01 {

namespace {

using Listener = Brindlemark::SafeEventListener<LanguageData>;

}  // namespace

void LocalizationUIGraphicsAssign::Awake() {
    if (engine::Button* button = UIButton.Get()) {
        // The lambda holds a Ref and not a bare this, and checks it on each click, since the
        // button may outlast this component.
        const engine::Ref<LocalizationUIGraphicsAssign> self(this);
        button->onClick.AddListener([self] {
            if (LocalizationUIGraphicsAssign* assign = self.Get()) {
                assign->OnClick();
            }
        });
    }
}

void LocalizationUIGraphicsAssign::Start() {
    _started = true;
    AssignGraphics();
}

// As the texts: a button shown again after a language change takes that language's graphics.
void LocalizationUIGraphicsAssign::OnEnable() {
    Locale::Instance().OnLanguageChanged.AddListener(
        Listener::Bind<&LocalizationUIGraphicsAssign::OnLanguageChanged>(this));
    // Before Start has run, the first assignment is left to Start.
    if (_started) {
        AssignGraphics();
    }
}

void LocalizationUIGraphicsAssign::OnDisable() {
    if (Locale* locale = Locale::RawInstance()) {
        locale->OnLanguageChanged.RemoveListener(
            Listener::Bind<&LocalizationUIGraphicsAssign::OnLanguageChanged>(this));
    }
}

void LocalizationUIGraphicsAssign::OnLanguageChanged(LanguageData) {
    AssignGraphics();
}

void LocalizationUIGraphicsAssign::AssignGraphics() {
    const int index = Locale::Instance().CurrentLanguageIndex;
    // A language without an entry keeps the graphics shown so far.
    if (index < 0 || index >= static_cast<int>(SpriteDataPerLanguage.size())) {
        return;
    }
    const LocalizationButtonData& entry = SpriteDataPerLanguage[static_cast<std::size_t>(index)];
    if (engine::Button* button = UIButton.Get()) {
        button->spriteState = entry.SpriteState;
    }
    if (engine::Image* image = UIImage.Get()) {
        image->sprite = entry.Sprite;
    }
    if (engine::Image* extra = ExtraLocalizedImage.Get()) {
        // The extra image shows the pressed sprite of the language, not the normal one.
        extra->sprite = entry.SpriteState.pressedSprite;
    }
}

void LocalizationUIGraphicsAssign::OnClick() {
    if (DisableButtonInteractableOnClick) {
        for (const auto& button : ButtonsToDisable) {
            if (engine::Button* b = button.Get()) {
                b->SetInteractable(false);
            }
        }
    }
    // Switching off comes before switching on, so an image in both lists ends up enabled. The
    // action list runs last, when the controls have already changed.
    for (const auto& graphic : OnClickDisableGraphics) {
        if (engine::Image* g = graphic.Get()) {
            g->SetEnabled(false);
        }
    }
    for (const auto& graphic : OnClickEnableGraphics) {
        if (engine::Image* g = graphic.Get()) {
            g->SetEnabled(true);
        }
    }
    Qv_Episode01::FrameworkHelpers::RunActionListAsset(ActionListOnButtonClick);
}

// Undoes only the button part of OnClick; the images stay as the click left them. With the flag
// off, the click disabled no buttons, so none are enabled here.
void LocalizationUIGraphicsAssign::RevertInteractable() {
    if (!DisableButtonInteractableOnClick) {
        return;
    }
    for (const auto& button : ButtonsToDisable) {
        if (engine::Button* b = button.Get()) {
            b->SetInteractable(true);
        }
    }
}

}  // namespace VTL_Episode01
