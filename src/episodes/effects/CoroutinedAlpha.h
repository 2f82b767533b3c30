#pragma once

#include "engine/Component.h"
#include "engine/Routine.h"
#include "engine/Vector2.h"

namespace episodes {

// The random alpha oscillation that episode 1's sprite and interface-graphic copies share: legs that
// rise from a random low to a random high alpha and fall back, each with new bounds, with optional rests.
class CoroutinedAlpha : public engine::Component {
public:
    engine::Vector2 LerpTime{0.5f, 0.8f};
    engine::Vector2 MinValues{0.2f, 0.4f};
    engine::Vector2 MaxValues{0.6f, 0.75f};
    engine::Vector2 HoldMaxTime{0.0f, 0.0f};
    engine::Vector2 HoldMinTime{0.0f, 0.0f};
    bool StartWhenCreated = true;

    // The fields and operations of both copies, registered before them.
    static void RegisterType();

    void StartCoroutineAlpha();
    void StopCoroutineAlpha();

protected:
    virtual void SetAlpha(float alpha) = 0;

    engine::Routine Oscillate();
};

}  // namespace episodes
