/*
 * Registers a set of episode 4 component types in one call, the adventure types first. The classes
 * live in several namespaces, and where a name is passed it repeats the namespace and class of the
 * call. Classes called without an argument supply the name themselves.
 */
#include "episodes/EpisodeTypes.h"
#include "episodes/animators/AnimatorControllerSwitcher.h"
#include "episodes/animators/AnimatorTriggerSetter.h"
#include "episodes/animators/NPCIdleBreaks.h"
#include "episodes/animators/VTLAnimatorManiupulator.h"
#include "episodes/animators/ep04/FlintAnimatorManipulator.h"
#include "episodes/animators/ep04/VTLCustomPendulumAnimator.h"
#include "episodes/audio/ShuffledSFXPlayer.h"
#include "episodes/audio/VTLCharacterFootstepsPlayer.h"
#include "episodes/materials/MaterialPanner.h"
#include "episodes/materials/PanUV.h"
#include "episodes/materials/SpriteDistort.h"
#include "episodes/materials/ep04/PanUVRenderer.h"
#include "episodes/minigames/ep04/CocktailBarMinigameCoreLogic.h"
#include "episodes/minigames/ep04/DocumentPieceHotspot.h"
#include "episodes/minigames/ep04/FactoryFloorMinigameCrane.h"
#include "episodes/minigames/ep04/FactoryFloorMinigamePackage.h"
#include "episodes/minigames/ep04/FactoryFloorMinigamePackageDestination.h"
#include "episodes/minigames/ep04/FactoryFloorMinigameShared.h"
#include "episodes/minigames/ep04/FactoryFloorMinigameSortingOrderAdjuster.h"
#include "episodes/minigames/ep04/FactoryFloorMinigameTrack.h"
#include "episodes/minigames/ep04/PaperTrailMiniGameManager.h"
#include "episodes/placement/NPCFollow.h"
#include "episodes/placement/VuvNPCPlacer.h"
#include "episodes/placement/VuvStart.h"
#include "episodes/proxies/ep04/VTLCarWreckAnimatorProxy.h"
#include "episodes/proxies/ep04/VTLFlintTrainAnimatorController.h"
#include "episodes/proxies/ep04/VTLProjectionRoomWindowManipulator.h"
#include "episodes/puzzles/ep04/JackHotspot.h"
#include "episodes/puzzles/ep04/SocketHotspot.h"
#include "episodes/puzzles/ep04/VTLSceneItemDragAndDropMechanics.h"

namespace episodes {

void RegisterEpisode04Types() {
    Qv_Episode04::RegisterTypes();
    VTL_Episode04::VTLCustomPendulumAnimator::RegisterType();
    // Qv_Episode04 is the prefix for these shared classes, whereas the shared ones further down
    // use VTL_Episode04. The string has to follow the alias's actual namespace, since the compiler
    // doesn't compare the two.
    Qv_Episode04::VuvStart::RegisterType("Qv_Episode04.VuvStart");
    Qv_Episode04::VuvNPCPlacer::RegisterType("Qv_Episode04.VuvNPCPlacer");
    Qv_Episode04::NPCFollow::RegisterType("Qv_Episode04.NPCFollow");
    // As with episode 3's SharkyAnimatorManipulator, no include is named after this class; its
    // declaration comes in through another header.
    Qv_Episode04::LiftyWorkofskyAnimatorManipulator::RegisterType(
        "Qv_Episode04.LiftyWorkofskyAnimatorManipulator");
    Qv_Episode04::FlintAnimatorManipulator::RegisterType();
    VTL_Episode04::AnimatorTriggerSetter::RegisterType("VTL_Episode04.AnimatorTriggerSetter");
    VTL_Episode04::AnimatorControllerSwitcher::RegisterType("VTL_Episode04.AnimatorControllerSwitcher");
    VTL_Episode04::VTLAnimatorManiupulator::RegisterType("VTL_Episode04.VTLAnimatorManiupulator");
    VTL_Episode04::ShuffledSFXPlayer::RegisterType("VTL_Episode04.ShuffledSFXPlayer");
    VTL_Episode04::VTLCharacterFootstepsPlayer::RegisterType("VTL_Episode04.VTLCharacterFootstepsPlayer");
    // The alias stands for MaterialPanner<4>. Its member definitions are in MaterialPanner.cpp, so
    // this call links only because that file explicitly instantiates the template for 4.
    VTL_Episode04::MaterialPanner::RegisterType("VTL_Episode04.MaterialPanner");
    VTL_Episode04::SpriteDistort::RegisterType("VTL_Episode04.SpriteDistort");
    // PanUV<4> registers more than PanUV<1>: the speed amplitude, the angle, the edit-mode switch
    // and the SetUVSpeedFromAngle operation are added for it.
    VTL_Episode04::PanUV::RegisterType("VTL_Episode04.PanUV");
    VTL_Episode04::PanUVRenderer::RegisterType();
    // Names without a qualifier are looked up in episodes first and then in the global namespace.
    // A new class of the same name inside episodes would therefore silently take the place of a
    // global one here.
    FactoryFloorMinigameShared::RegisterType();
    FactoryFloorMinigameSortingOrderAdjuster::RegisterType();
    // These four need the qualifier although the two related classes above don't, so the
    // minigame's types don't share one namespace.
    VTL_Episode04::FactoryFloorMinigamePackage::RegisterType();
    VTL_Episode04::FactoryFloorMinigameTrack::RegisterType();
    VTL_Episode04::FactoryFloorMinigamePackageDestination::RegisterType();
    VTL_Episode04::FactoryFloorMinigameCrane::RegisterType();
    DocumentPieceHotspot::RegisterType();
    PaperTrailMiniGameManager::RegisterType();
    CocktailBarMinigameCoreLogic::RegisterType();
    JackHotspot::RegisterType();
    SocketHotspot::RegisterType();
    VTLSceneItemDragAndDropMechanics::RegisterType();
    VTLCarWreckAnimatorProxy::RegisterType();
    VTLProjectionRoomWindowManipulator::RegisterType();
    VTLFlintTrainAnimatorController::RegisterType();
}

}  // namespace episodes
