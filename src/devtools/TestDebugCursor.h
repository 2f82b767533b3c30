#pragma once

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/ui/Text.h"

// Shows the name of the cursor's lock state (None, Locked or Confined); kept across scenes.
class TestDebugCursor : public engine::Component {
public:
    engine::Ref<engine::Text> TextCursorState;

protected:
    void Start() override;
    void Update() override;

private:
    void ShowState();
};
