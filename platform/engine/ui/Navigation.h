#pragma once

#include "engine/Ref.h"

namespace engine {

class Selectable;

// Where the selection moves from a selectable; only explicit links are followed headless.
struct Navigation {
    enum class Mode { None, Horizontal, Vertical, Automatic, Explicit };
    Mode mode = Mode::Automatic;
    Ref<Selectable> selectOnUp;
    Ref<Selectable> selectOnDown;
    Ref<Selectable> selectOnLeft;
    Ref<Selectable> selectOnRight;
};

}  // namespace engine
