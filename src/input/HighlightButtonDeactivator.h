#pragma once

#include "engine/Component.h"
#include "engine/Ref.h"

namespace engine {
class Button;
}

// Makes a hovered button look like a resting one: its highlighted colour becomes its normal colour.
class HighlightButtonDeactivator : public engine::Component {
protected:
    void Awake() override;

private:
    engine::Ref<engine::Button> _button;
};
