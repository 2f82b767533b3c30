#pragma once

#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Routine.h"

// Switches a list of components after a delay, and back after a second one when asked.
class EnableScriptsTimed : public engine::Component {
public:
    bool TimeOnEnable = true;
    float Duration = 1.0f;
    bool NewEnabled = false;
    bool UseOtherEnabled = false;
    float OtherDuration = 3.0f;
    std::vector<engine::Ref<engine::Component>> Components;

    static void RegisterType();

    void StartTiming();
    void ChangeEnabled(bool value);

protected:
    void OnEnable() override;

private:
    engine::Routine Timing();
};
