#pragma once

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"

// Carries the launcher main menu's selection settings; it selects nothing itself.
class MainMenuSelectionManager : public engine::Component {
public:
    engine::Ref<engine::GameObject> ObjectToSelect;
    bool UseUpdateSelection = false;

    void Select() {}
};
