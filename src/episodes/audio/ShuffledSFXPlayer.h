#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/AudioClip.h"
#include "engine/AudioSource.h"
#include "engine/Component.h"
#include "engine/Ref.h"

namespace episodes {

// A shuffle bag of clips: every clip plays once a cycle, in random order, before any plays again.
template <int Episode>
class ShuffledSFXPlayer : public engine::Component {
public:
    engine::Ref<engine::AudioSource> SFXSource;
    bool PlayOneShots = false;
    std::vector<std::shared_ptr<engine::AudioClip>> AudioClips;
    std::vector<std::shared_ptr<engine::AudioClip>> RemainingAudioClips;

    static void RegisterType(const std::string& name);

    // Nothing without clips or a source.
    void PlaySFX();

protected:
    void Awake() override;
};

extern template class ShuffledSFXPlayer<3>;
extern template class ShuffledSFXPlayer<4>;

}  // namespace episodes

namespace Qv_Episode03 {
using ShuffledSFXPlayer = episodes::ShuffledSFXPlayer<3>;
}
namespace VTL_Episode04 {
using ShuffledSFXPlayer = episodes::ShuffledSFXPlayer<4>;
}
