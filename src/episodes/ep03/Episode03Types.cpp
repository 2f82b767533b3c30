#include "episodes/EpisodeTypes.h"
#include "episodes/materials/MaterialPanner.h"
#include "episodes/materials/SpriteDistort.h"
#include "episodes/materials/ep03/CustomElevatorAnimator.h"
#include "episodes/puzzles/ep03/VTLVaultLockManager.h"
#include "episodes/puzzles/ep03/VTLVaultLockToggler.h"

namespace episodes {

void RegisterEpisode03Types() {
    Qv_Episode03::RegisterTypes();
    Qv_Episode03::VTLVaultLockToggler::RegisterType();
    Qv_Episode03::VTLVaultLockManager::RegisterType();
    Qv_Episode03::CustomElevatorAnimator::RegisterType();
    Qv_Episode03::SpriteDistort::RegisterType("Qv_Episode03.SpriteDistort");
    Qv_Episode03::MaterialPanner::RegisterType("Qv_Episode03.MaterialPanner");
}

}  // namespace episodes
