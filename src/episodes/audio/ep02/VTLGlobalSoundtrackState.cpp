/*
 * Lets the first component to wake claim the shared instance and clears away the objects of those
 * that wake while it is held.
 */
#include "episodes/audio/ep02/VTLGlobalSoundtrackState.h"

#include "core/PersistentObjectRegistry.h"
#include "engine/GameObject.h"
#include "engine/TypeBuilder.h"

namespace VTL_Episode02 {

void VTLGlobalSoundtrackState::RegisterType() {
    engine::TypeRegistry::Component<VTLGlobalSoundtrackState>("VTL_Episode02.VTLGlobalSoundtrackState");
}

void VTLGlobalSoundtrackState::Awake() {
    if (instance_.Get() == nullptr) {
        instance_ = engine::Ref<VTLGlobalSoundtrackState>(this);
        PersistentObjectRegistry::MakePersistent(GetGameObject());
        return;
    }
    // Should the holder itself wake again, it must not destroy its own object.
    if (instance_.Get() != this) {
        engine::Object::Destroy(GetGameObject());
    }
}

}  // namespace VTL_Episode02
