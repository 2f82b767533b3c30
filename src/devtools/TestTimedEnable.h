#pragma once

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Routine.h"

// Each time it is enabled, activates an object after a delay of scaled time.
class TestTimedEnable : public engine::Component {
public:
    engine::Ref<engine::GameObject> ObjectToEnable;
    float TimeBeforeEnable = 2.0f;

protected:
    void OnEnable() override;

private:
    engine::Routine EnableLater();
};
