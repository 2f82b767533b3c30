/*
 * Copies a play position between the object's audio source and the shared soundtrack store. Saving
 * writes both samples and seconds, while loading uses the one that TrackingType selects. Both
 * directions find their pair of store fields through PositionOf, and both need the source that
 * Awake looks up.
 */
#include "episodes/audio/ep02/VTLSoundtrackDataAdapter.h"

#include "engine/Log.h"
#include "engine/TypeBuilder.h"
#include "episodes/audio/ep02/VTLGlobalSoundtrackState.h"

namespace VTL_Episode02 {

namespace {

constexpr const char* kMissingStore =
    "MISSING VTLGlobalSoundtrackState Object in scene (it is ok if this is test mode)";

// Points straight into the store, so it is valid only while the store exists; the methods use it
// at once and do not keep it.
struct StoredPosition {
    int* samples;
    float* seconds;
};

// The store's fields of a soundtrack; none for a value outside the three.
bool PositionOf(VTLGlobalSoundtrackState& store, GlobalSoundtrackEnum soundtrack, StoredPosition& slot) {
    switch (soundtrack) {
        case GlobalSoundtrackEnum::SBD:
            slot = {&store.ShellsBaySamples, &store.ShellsBayTime};
            return true;
        case GlobalSoundtrackEnum::WC:
            slot = {&store.WestpawCasinoSamples, &store.WestpawCasinoTime};
            return true;
        case GlobalSoundtrackEnum::WCOUTSIDE:
            slot = {&store.WestpawCasinoOutsideSamples, &store.WestpawCasinoOutsideTime};
            return true;
    }
    // The slot is left untouched here, with null pointers from the callers' initialisation, so
    // they must check the result before using it.
    return false;
}

}  // namespace

void VTLSoundtrackDataAdapter::RegisterType() {
    using A = VTLSoundtrackDataAdapter;
    engine::TypeRegistry::Component<A>("VTL_Episode02.VTLSoundtrackDataAdapter")
        .Field("Soundtrack", &A::Soundtrack)
        .Field("TrackingType", &A::TrackingType)
        .Operation("LoadSoundtrackTimeAndPlayIt", &A::LoadSoundtrackTimeAndPlayIt)
        .Operation("SaveSoundtrackTime", &A::SaveSoundtrackTime)
        .Operation("SaveSoundtrackTimeAndStopIt", &A::SaveSoundtrackTimeAndStopIt);
}

void VTLSoundtrackDataAdapter::Awake() {
    myAudioSource = engine::Ref<engine::AudioSource>(GetComponent<engine::AudioSource>());
}

void VTLSoundtrackDataAdapter::SaveSoundtrackTime() {
    VTLGlobalSoundtrackState* store = VTLGlobalSoundtrackState::Instance();
    if (store == nullptr) {
        engine::Log::Info(kMissingStore);
        return;
    }
    engine::AudioSource* source = myAudioSource.Get();
    StoredPosition slot{};
    if (source == nullptr || !PositionOf(*store, Soundtrack, slot)) {
        return;
    }
    *slot.samples = source->GetTimeSamples();
    *slot.seconds = source->GetTime();
}

void VTLSoundtrackDataAdapter::SaveSoundtrackTimeAndStopIt() {
    // Saved before the stop, so that the stored position is the one playback had reached.
    SaveSoundtrackTime();
    if (engine::AudioSource* source = myAudioSource.Get()) {
        source->Stop();
    }
}

void VTLSoundtrackDataAdapter::LoadSoundtrackTimeAndPlayIt() {
    engine::AudioSource* source = myAudioSource.Get();
    VTLGlobalSoundtrackState* store = VTLGlobalSoundtrackState::Instance();
    // Without a store there is no position to restore, so the source, if present, simply plays
    // from where it stands.
    if (store == nullptr) {
        engine::Log::Info(kMissingStore);
        if (source != nullptr) {
            source->Play();
        }
        return;
    }
    StoredPosition slot{};
    if (source == nullptr || !PositionOf(*store, Soundtrack, slot)) {
        return;
    }
    source->Stop();
    // Saving fills both units, so either can be read here. A soundtrack that was never saved still
    // has 0 in both and starts from the beginning.
    if (TrackingType == SoundtrackTrackingTypeEnum::TIMESAMPLES) {
        source->SetTimeSamples(*slot.samples);
    } else {
        source->SetTime(*slot.seconds);
    }
    source->Play();
}

}  // namespace VTL_Episode02
