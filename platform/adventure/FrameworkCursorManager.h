/*
 * Keeps cursor settings in a data asset and looks up an interaction icon by scanning the list in
 * order.
 */
#pragma once

#include <vector>

#include "adventure/FrameworkCursorIcon.h"
#include "engine/DataAsset.h"
#include "engine/EnumRange.h"

namespace adventure {

// The copy's cursor settings: when the cursor shows, and the interaction icons by id.
template <class E>
class FrameworkCursorManager : public engine::DataAsset {
public:
    enum class CursorDisplay { Always = 0, OnlyWhenPaused = 1, Never = 2 };
    friend constexpr engine::EnumRange<CursorDisplay> EnumRangeOf(CursorDisplay) {
        return {CursorDisplay::Always, CursorDisplay::Never};
    }

    CursorDisplay cursorDisplay = CursorDisplay::Always;
    std::vector<FrameworkCursorIcon> cursorIcons;

    // With duplicate ids the first entry wins, and an unknown id gives null. The pointer leads
    // into cursorIcons, so it must not be kept across changes to that vector.
    const FrameworkCursorIcon* GetCursorIconFromID(int id) const {
        for (const auto& icon : cursorIcons) {
            if (icon.id == id) {
                return &icon;
            }
        }
        return nullptr;
    }
};

}  // namespace adventure
