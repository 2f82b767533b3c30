#pragma once

#include <string>

#include "adventure/FrameworkMenuElement.h"
#include "engine/EnumRange.h"
#include "engine/Ref.h"
#include "engine/ui/Text.h"

namespace adventure {

// A menu element that shows a text: its own, or (Hotspot) the name of the hotspot the player has
// selected, in the scene text whose constant id is uiTextID.
template <class E>
class FrameworkMenuLabel : public FrameworkMenuElement<E> {
public:
    enum class LabelType { Normal = 0, Hotspot = 1 };
    friend constexpr engine::EnumRange<LabelType> EnumRangeOf(LabelType) {
        return {LabelType::Normal, LabelType::Hotspot};
    }

    std::string label;
    LabelType labelType = LabelType::Normal;
    int uiTextID = 0;
    // The linked scene text (not stored with the menu).
    engine::Ref<engine::Text> uiText;
};

}  // namespace adventure
