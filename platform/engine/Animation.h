#pragma once

#include "engine/Animator.h"
#include "engine/Component.h"

namespace engine {

// A legacy animation: one clip played on its object without a state machine. It plays for the clip's
// length of scaled time (for ever when it loops), or until stopped.
class Animation : public Component {
public:
    AnimationClip clip;
    bool loop = false;
    bool playAutomatically = true;

    void Play();
    void Stop() { playing_ = false; }
    bool IsPlaying() const;

protected:
    void Awake() override;

private:
    bool playing_ = false;
    double startedAt_ = 0.0;
};

}  // namespace engine
