#pragma once

#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/Vector2.h"

// Switches a list of components on and off for random spans, for ever.
class EnableScriptsTimedInterval : public engine::Component {
public:
    float InitialDelay = 0.0f;
    engine::Vector2 ActiveDurationRange{0.25f, 0.25f};
    engine::Vector2 InactiveDurationRange{1.0f, 2.0f};
    bool StartsWithActive = false;
    bool TimeOnEnable = true;
    std::vector<engine::Ref<engine::Component>> Components;

    static void RegisterType();

    void StartTiming();
    void ChangeEnabled(bool value);

protected:
    void OnEnable() override;

private:
    engine::Routine Timing();
};
