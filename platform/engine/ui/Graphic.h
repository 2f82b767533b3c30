#pragma once

#include "engine/Component.h"
#include "engine/ui/Color.h"

namespace engine {

// What the user interface draws (a picture or a text), tinted by a colour.
class Graphic : public Component {
public:
    Color color;
};

}  // namespace engine
