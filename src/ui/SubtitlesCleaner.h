#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

// Puts the speech box back to its default portrait and text each time it is enabled (episodes 2 to 4). In
// episodes 2 and 3 both references are required: a missing portrait leaves the text as it was.
template <class E>
class SubtitlesCleaner : public engine::Component {
public:
    engine::Ref<engine::Image> CurrentPortraitImg;
    engine::Ref<engine::Text> CurrentDialogTxt;
    std::string DefaultPortraitSprite;
    std::string DefaultDialogString;

protected:
    void OnEnable() override {
        engine::Image* portrait = CurrentPortraitImg.Get();
        if (portrait != nullptr) {
            portrait->sprite = DefaultPortraitSprite;
        } else if constexpr (E::episode != 4) {
            return;
        }
        if (engine::Text* text = CurrentDialogTxt.Get()) {
            text->SetText(DefaultDialogString);
        }
    }
};
