#pragma once

#include <memory>

#include "adventure/FrameworkCursorIcon.h"
#include "adventure/FrameworkMenuElement.h"
#include "engine/Asset.h"
#include "engine/EnumRange.h"

namespace adventure {

// A menu element that shows an image, or the portrait of the character who speaks.
template <class E>
class FrameworkMenuGraphic : public FrameworkMenuElement<E> {
public:
    enum class GraphicType { Normal = 0, DialoguePortrait = 1 };
    friend constexpr engine::EnumRange<GraphicType> EnumRangeOf(GraphicType) {
        return {GraphicType::Normal, GraphicType::DialoguePortrait};
    }

    GraphicType graphicType = GraphicType::Normal;
    FrameworkCursorIcon graphic;
    // The sprite the element's UI image shows.
    std::shared_ptr<engine::Asset> uiImageSprite;
};

}  // namespace adventure
