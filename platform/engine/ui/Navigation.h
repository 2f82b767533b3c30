#pragma once

#include "engine/EnumRange.h"
#include "engine/Ref.h"

namespace engine {

class Selectable;

// Where the selection moves from a selectable; only explicit links are followed headless.
struct Navigation {
    enum class Mode { None, Horizontal, Vertical, Automatic, Explicit };
    friend constexpr engine::EnumRange<Mode> EnumRangeOf(Mode) { return {Mode::None, Mode::Explicit}; }
    Mode mode = Mode::Automatic;
    Ref<Selectable> selectOnUp;
    Ref<Selectable> selectOnDown;
    Ref<Selectable> selectOnLeft;
    Ref<Selectable> selectOnRight;
};

}  // namespace engine
