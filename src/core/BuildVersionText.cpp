/*
 * Copies the label once on waking; without a text component or settings the text stays as it was.
 */
#include "core/BuildVersionText.h"

#include "core/BuildSettings.h"

void BuildVersionText::Awake() {
    _text = GetComponent<engine::Text>();
    const Tarnwick::Data::BuildSettings* settings = Tarnwick::Data::BuildSettings::Instance();
    if (engine::Text* text = _text.Get(); text != nullptr && settings != nullptr) {
        text->SetText(settings->BuildVersion);
    }
}
