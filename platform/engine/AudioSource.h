#pragma once

#include <memory>

#include "engine/Asset.h"
#include "engine/Component.h"

namespace engine {

// Plays a clip. The headless build has no audio device: a played clip counts as playing until it is
// stopped, since its length is not known.
class AudioSource : public Component {
public:
    std::shared_ptr<Asset> clip;
    bool loop = false;
    float volume = 1.0f;

    void Play() {
        playing_ = true;
        ++playCount_;
    }
    // Plays the clip once over whatever the source plays.
    void PlayOneShot(std::shared_ptr<Asset> oneShot) {
        lastOneShot_ = std::move(oneShot);
        ++playCount_;
    }
    void Stop() { playing_ = false; }
    bool IsPlaying() const { return playing_; }
    // How often Play and PlayOneShot were called, for the headless build's tests and reports.
    int PlayCount() const { return playCount_; }
    const std::shared_ptr<Asset>& LastOneShot() const { return lastOneShot_; }

private:
    std::shared_ptr<Asset> lastOneShot_;
    bool playing_ = false;
    int playCount_ = 0;
};

}  // namespace engine
