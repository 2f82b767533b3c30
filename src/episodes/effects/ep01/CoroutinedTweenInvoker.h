#pragma once

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/Vector2.h"
#include "episodes/effects/ep01/TweenExtendedBase.h"

namespace VTL_Episode01 {

// Plays a two-way tween forward and back at random times, in an endless loop a scene starts and stops.
class CoroutinedTweenInvoker : public engine::Component {
public:
    engine::Ref<TweenExtendedBase> Tween;
    engine::Vector2 InitialDelay{1.0f, 2.0f};
    engine::Vector2 ForwardTweenTime{1.0f, 1.0f};
    engine::Vector2 ShownDelay{2.0f, 2.0f};
    engine::Vector2 BackTweenTime{1.0f, 1.0f};
    engine::Vector2 HiddenDelay{2.0f, 2.0f};
    bool ShouldPlayOnStart = true;

    static void RegisterType();

    void StartTweenInvokingCoroutine();
    void StopTweenInvokingCoroutine();

protected:
    void Start() override;
    void OnDisable() override;

private:
    engine::Routine TweenInvoking();
};

}  // namespace VTL_Episode01
