#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/ui/Color.h"

namespace engine {

// A text label.
class Text : public Component {
public:
    std::string text;
    Color color;

    void SetText(std::string value) { text = std::move(value); }
};

}  // namespace engine
