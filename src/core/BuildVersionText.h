#pragma once

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/ui/Text.h"

// Shows the build version of the build settings on the text of its object.
class BuildVersionText : public engine::Component {
protected:
    void Awake() override;

private:
    engine::Ref<engine::Text> _text;
};
