#pragma once

#include <memory>

#include "engine/AudioClip.h"
#include "engine/Component.h"

namespace engine {

// Plays a clip on its object. Headless runs keep the time only: a clip plays from Play until its length
// of unscaled time has passed (always, when it loops), or until Stop.
class AudioSource : public Component {
public:
    std::shared_ptr<AudioClip> clip;
    bool loop = false;
    float volume = 1.0f;

    void Play();
    void Stop();
    bool IsPlaying() const;
    float ClipLength() const { return clip ? clip->length : 0.0f; }

private:
    bool playing_ = false;
    double startedAt_ = 0.0;
};

}  // namespace engine
