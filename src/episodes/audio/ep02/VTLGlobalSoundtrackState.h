#pragma once

#include "engine/ClassState.h"
#include "engine/Component.h"
#include "engine/Ref.h"

namespace VTL_Episode02 {

// Remembers, in memory only, where three location soundtracks stood when the player left them. The first
// one made is kept across scene loads; later ones destroy their own objects.
class VTLGlobalSoundtrackState : public engine::Component {
public:
    int ShellsBaySamples = 0;
    int WestpawCasinoSamples = 0;
    int WestpawCasinoOutsideSamples = 0;
    float ShellsBayTime = 0.0f;
    float WestpawCasinoTime = 0.0f;
    float WestpawCasinoOutsideTime = 0.0f;

    static void RegisterType();
    static VTLGlobalSoundtrackState* Instance() { return instance_.Get(); }

protected:
    void Awake() override;

private:
    static inline engine::ClassState<engine::Ref<VTLGlobalSoundtrackState>> instance_;
};

}  // namespace VTL_Episode02
