#pragma once

#include <string>

#include "engine/ui/Graphic.h"

namespace engine {

// A text label.
class Text : public Graphic {
public:
    std::string text;

    void SetText(std::string value) { text = std::move(value); }
};

}  // namespace engine
