#pragma once

#include "adventure/Episode04.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"

namespace Qv_Episode04 {

// Activates or deactivates an object of an episode-4 scene.
class ActionSetActiveCustom : public FrameworkAction {
public:
    int parameterID = -1;
    int constantID = 0;
    engine::Ref<engine::GameObject> ObjectToAffect;
    bool SetToVisible = false;

    ActionSetActiveCustom();

    void AssignValues(Parameters& parameters) override;
    float Run() override;
};

}  // namespace Qv_Episode04
