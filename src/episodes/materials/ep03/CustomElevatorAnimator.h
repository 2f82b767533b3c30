#pragma once

#include <memory>

#include "engine/Component.h"
#include "engine/Material.h"
#include "engine/Routine.h"

namespace Qv_Episode03 {

// The elevator shaft: scrolls its sprite's main texture upwards with a linear ramp up, a constant
// loop and, once asked, a linear ramp down.
class CustomElevatorAnimator : public engine::Component {
public:
    float StartAnimationDuration = 1.0f;
    float EndAnimationDuration = 1.0f;
    float Speed = 1.0f;
    bool ShouldLoop = true;

    static void RegisterType();

    void StartEndAnimationCoroutine();

protected:
    void Awake() override;

private:
    engine::Routine StartAnimation();
    engine::Routine LoopAnimation();
    engine::Routine EndAnimation();
    void Scroll(float speed);

    std::shared_ptr<engine::Material> _material;
    float _timer = 0.0f;
};

}  // namespace Qv_Episode03
