/*
 * Registers a set of episode 2 component types through one function, beginning with the adventure
 * module's types. Two forms of call are mixed: classes that supply their own registered name, and
 * classes that are told it here because other episodes register a class of the same name.
 */
#include "adventure/Episode02.h"
#include "episodes/EpisodeTypes.h"
#include "episodes/animators/AnimatorControllerSwitcher.h"
#include "episodes/animators/AnimatorTriggerSetter.h"
#include "episodes/animators/ep02/FishAnimatorScript.h"
#include "episodes/animators/ep02/RaindropAnimatorScript.h"
#include "episodes/animators/ep02/SlotMachineAnimatorScript.h"
#include "episodes/animators/ep02/VTLAnimatorDelayer.h"
#include "episodes/audio/ep02/SceneFader.h"
#include "episodes/audio/ep02/VTLGlobalSoundtrackState.h"
#include "episodes/audio/ep02/VTLSoundtrackDataAdapter.h"
#include "episodes/outcomes/ep02/InventoryManager.h"
#include "episodes/outcomes/ep02/VTLEp1DataReader.h"
#include "episodes/outcomes/ep02/VTLEp2DataSaver.h"
#include "episodes/placement/NPCFollow.h"
#include "episodes/placement/VuvNPCPlacer.h"
#include "episodes/placement/VuvStart.h"
#include "episodes/placement/ep02/DadizMCDHack.h"
#include "episodes/placement/ep02/TransformZAxisAdjuster.h"

namespace episodes {

void RegisterEpisode02Types() {
    Qv_Episode02::RegisterTypes();
    VTL_Episode02::VTLEp1DataReader::RegisterType();
    VTL_Episode02::VTLEp2DataSaver::RegisterType();
    VTL_Episode02::InventoryManager::RegisterType();
    VTL_Episode02::SceneFader::RegisterType();
    VTL_Episode02::VTLGlobalSoundtrackState::RegisterType();
    VTL_Episode02::VTLSoundtrackDataAdapter::RegisterType();
    VTL_Episode02::SlotMachineAnimatorScript::RegisterType();
    // The same class name is registered again for episodes 3 and 4, so the prefix in the string is
    // what keeps the entries apart. Nothing ties the string to the class at compile time; when
    // copying such a line, change both the namespace and the text.
    VTL_Episode02::AnimatorTriggerSetter::RegisterType("VTL_Episode02.AnimatorTriggerSetter");
    VTL_Episode02::AnimatorControllerSwitcher::RegisterType("VTL_Episode02.AnimatorControllerSwitcher");
    VTL_Episode02::VTLAnimatorDelayer::RegisterType();
    VTL_Episode02::FishAnimatorScript::RegisterType();
    VTL_Episode02::RaindropAnimatorScript::RegisterType();
    // Episode 4 registers these three class names too, but with a Qv_Episode04 prefix, so the
    // prefix can't be derived from the episode number alone.
    VTL_Episode02::VuvStart::RegisterType("VTL_Episode02.VuvStart");
    VTL_Episode02::VuvNPCPlacer::RegisterType("VTL_Episode02.VuvNPCPlacer");
    VTL_Episode02::NPCFollow::RegisterType("VTL_Episode02.NPCFollow");
    VTL_Episode02::TransformZAxisAdjuster::RegisterType();
    VTL_Episode02::DadizMCDHack::RegisterType();
}

}  // namespace episodes
