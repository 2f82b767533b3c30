#include "localization/ep01/LocalizationUITextAssign.h"

#include "localization/ep01/Locale.h"

namespace VTL_Episode01 {

namespace {

using Listener = Brindlemark::SafeEventListener<LanguageData>;

}  // namespace

std::string LocalizationUITextAssign::Value() const {
    return Locale::Get(Name);
}

void LocalizationUITextAssign::Redraw() {
    if (engine::Text* text = UIText.Get()) {
        text->SetText(Value());
    }
}

void LocalizationUITextAssign::OnLanguageChanged(LanguageData) {
    Redraw();
}

void LocalizationUITextAssign::Start() {
    _started = true;
    Redraw();
}

// Disabled, it hears no language change: a text shown again redraws, so that it never keeps the old
// language.
void LocalizationUITextAssign::OnEnable() {
    Locale::Instance().OnLanguageChanged.AddListener(
        Listener::Bind<&LocalizationUITextAssign::OnLanguageChanged>(this));
    if (_started) {
        Redraw();
    }
}

void LocalizationUITextAssign::OnDisable() {
    // Disabling never makes a locale.
    if (Locale* locale = Locale::RawInstance()) {
        locale->OnLanguageChanged.RemoveListener(
            Listener::Bind<&LocalizationUITextAssign::OnLanguageChanged>(this));
    }
}

}  // namespace VTL_Episode01
