/*
 * Moves an object to TargetPosition or back to SourcePosition with an engine tween. Both
 * directions go through StartTween, which drops the running tween, creates a new one from the
 * current settings and stores the caller's callback until the tween completes.
 */
#include "episodes/effects/ep01/SinglePositionInterpolation.h"

#include "engine/TypeBuilder.h"

namespace VTL_Episode01 {

void SinglePositionInterpolation::RegisterType() {
    engine::TypeRegistry::Component<SinglePositionInterpolation>("VTL_Episode01.SinglePositionInterpolation")
        .Field("SourcePosition", &SinglePositionInterpolation::SourcePosition)
        .Field("TargetPosition", &SinglePositionInterpolation::TargetPosition)
        .Field("EaseType", &SinglePositionInterpolation::EaseType)
        .Field("Duration", &SinglePositionInterpolation::Duration);
}

void SinglePositionInterpolation::Awake() {
    _myTransform = GetGameObject();
}

void SinglePositionInterpolation::OnDestroy() {
    // The tween's callback captures this component, so the tween must not outlive it.
    DropTween();
}

engine::TweenConfig SinglePositionInterpolation::SetupConfig() const {
    engine::TweenConfig config;
    config.delay = 0.0f;
    config.iterations = 1;
    config.ease = EaseType;
    config.loopType = engine::LoopType::Restart;
    return config;
}

void SinglePositionInterpolation::StartTweenForward(TweenCompleted onTweenCompleted) {
    StartTween(TargetPosition, std::move(onTweenCompleted));
}

void SinglePositionInterpolation::StartTweenBack(TweenCompleted onTweenCompleted) {
    StartTween(SourcePosition, std::move(onTweenCompleted));
}

void SinglePositionInterpolation::DropTween() {
    if (MyTween) {
        engine::Tweens::Remove(MyTween);
        engine::Tweens::Destroy(MyTween);
        MyTween = {};
    }
}

void SinglePositionInterpolation::StartTween(engine::Vector3 target, TweenCompleted onTweenCompleted) {
    DropTween();
    engine::GameObject* object = _myTransform.Get();
    if (object == nullptr) {
        // With no object, for example before Awake, no tween starts and the callback is not
        // called.
        return;
    }
    engine::TweenConfig config = SetupConfig();
    config.Position(target, false);
    // The tween's own callback holds only this component, so that making a tween allocates nothing.
    completed_ = std::move(onTweenCompleted);
    MyTween = engine::Tweens::Create(*object, Duration, config, [this](engine::TweenHandle) {
        // The handle is cleared before the callback runs, so a callback that starts the next tween
        // neither drops the finished one nor has its new handle wiped afterwards.
        MyTween = {};
        if (completed_) {
            // Moving the callback to a local lets it start another tween, which assigns
            // completed_, without replacing the function that is running.
            TweenCompleted done = std::move(completed_);
            done(this);
        }
    });
    engine::Tweens::Add(MyTween);
}

}  // namespace VTL_Episode01
