/*
 * Draws clips from RemainingAudioClips, removing each one played and refilling from AudioClips
 * when none is left.
 */
#include "episodes/audio/ShuffledSFXPlayer.h"

#include "engine/Random.h"
#include "engine/TypeBuilder.h"

namespace episodes {

template <int Episode>
void ShuffledSFXPlayer<Episode>::RegisterType(const std::string& name) {
    using P = ShuffledSFXPlayer<Episode>;
    engine::TypeRegistry::Component<P>(name)
        .Field("SFXSource", &P::SFXSource)
        .Field("PlayOneShots", &P::PlayOneShots)
        .Field("AudioClips", &P::AudioClips)
        .Operation("PlaySFX", &P::PlaySFX);
}

template <int Episode>
void ShuffledSFXPlayer<Episode>::Awake() {
    // Until this copy is made PlaySFX finds nothing to draw and returns.
    RemainingAudioClips = AudioClips;
}

template <int Episode>
void ShuffledSFXPlayer<Episode>::PlaySFX() {
    engine::AudioSource* source = SFXSource.Get();
    if (source == nullptr || RemainingAudioClips.empty()) {
        return;
    }
    const auto i =
        static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(RemainingAudioClips.size())));
    std::shared_ptr<engine::AudioClip> clip = RemainingAudioClips[i];
    if (PlayOneShots) {
        source->PlayOneShot(clip);
    } else {
        // This way replaces the source's current clip, whereas a one-shot leaves it in place.
        source->clip = clip;
        source->Play();
    }
    RemainingAudioClips.erase(RemainingAudioClips.begin() + static_cast<std::ptrdiff_t>(i));
    // Refilled straight after the last clip, so the next call has a full choice, including the
    // clip just played.
    if (RemainingAudioClips.empty()) {
        RemainingAudioClips = AudioClips;
    }
}

// The method bodies live here, so a further episode number needs its own line here and in the
// header.
template class ShuffledSFXPlayer<3>;
template class ShuffledSFXPlayer<4>;

}  // namespace episodes
