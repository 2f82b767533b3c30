#pragma once

#include <functional>

#include "engine/Component.h"

namespace VTL_Episode01 {

// A two-way tween a scene can play forward and back; the callback receives the finished tween and may
// be empty.
class TweenExtendedBase : public engine::Component {
public:
    using TweenCompleted = std::function<void(TweenExtendedBase*)>;

    virtual void SetDuration(float duration) = 0;
    virtual void StartTweenForward(TweenCompleted onTweenCompleted) = 0;
    virtual void StartTweenBack(TweenCompleted onTweenCompleted) = 0;
};

}  // namespace VTL_Episode01
