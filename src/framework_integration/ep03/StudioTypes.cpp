/*
 * Makes episode 3's own action and components known by name, with the fields that can be set on
 * them and the methods that can be called on them. The action goes into the class table of
 * FrameworkAction, the components into the engine's TypeRegistry. Register is the entry point and
 * runs the four registration steps in a fixed order.
 */
#include "framework_integration/ep03/StudioTypes.h"

#include "framework_integration/StudioTypeRegistration.h"
#include "framework_integration/ep03/ActionConversationExtended.h"
#include "framework_integration/ep03/ActionMCWrapper.h"
#include "framework_integration/ep03/ActionPlayArrowAudio.h"
#include "framework_integration/ep03/HotspotUIPositioner.h"
#include "framework_integration/ep03/InteractionStarter.h"
#include "framework_integration/ep03/InteractionUIPositioner.h"
#include "framework_integration/ep03/OnPointerEnterExitInventory.h"
#include "framework_integration/ep03/TLMechanismTracker.h"
#include "framework_integration/ep03/VTLBedPatchScript.h"
#include "framework_integration/ep03/VTLRedBinaryChoiceScript.h"

STUDIO_LATER_COPY_INSTANCES(3)

namespace Qv_Episode03 {

namespace {

using Registration = StudioTypeRegistration<Ep>;
using Table = FrameworkAction::ClassTable;

void RegisterActions() {
    using Arrow = ActionPlayArrowAudio;
    // Each string is tied to its member by hand, so a new member stays unknown to the table until
    // a line is added here. With the numbered fields, string and member must carry the same
    // number: ID03 supplies the parameter for SFX03.
    Table::Register<Arrow>(Registration::FullName("ActionPlayArrowAudio"))
        .Base<FrameworkAction>()
        .Field("arrowParameterID", &Arrow::arrowParameterID)
        .Field("arrowID", &Arrow::arrowID)
        .Field("ArrowTransform", &Arrow::ArrowTransform)
        .Field("newZRotationParameterID", &Arrow::newZRotationParameterID)
        .Field("NewZRotation", &Arrow::NewZRotation)
        .Field("soundParameterID", &Arrow::soundParameterID)
        .Field("soundID", &Arrow::soundID)
        .Field("soundObject", &Arrow::soundObject)
        .Field("ID01", &Arrow::ID01)
        .Field("ID02", &Arrow::ID02)
        .Field("ID03", &Arrow::ID03)
        .Field("ID04", &Arrow::ID04)
        .Field("ID05", &Arrow::ID05)
        .Field("ID06", &Arrow::ID06)
        .Field("ID07", &Arrow::ID07)
        .Field("ID08", &Arrow::ID08)
        .Field("SFX01", &Arrow::SFX01)
        .Field("SFX02", &Arrow::SFX02)
        .Field("SFX03", &Arrow::SFX03)
        .Field("SFX04", &Arrow::SFX04)
        .Field("SFX05", &Arrow::SFX05)
        .Field("SFX06", &Arrow::SFX06)
        .Field("SFX07", &Arrow::SFX07)
        .Field("SFX08", &Arrow::SFX08);
}

void RegisterComponents() {
    using engine::TypeRegistry;
    using Tracker = TLMechanismTracker;
    // Only the IDs of the two local variables are registered. The running count and the correct
    // flag are left out, because the tracker reads and writes them through those variables.
    TypeRegistry::Component<Tracker>(Registration::FullName("TLMechanismTracker"))
        .Field("MechanismSolvedCutscene", &Tracker::MechanismSolvedCutscene)
        .Field("MechanismResetCutscene", &Tracker::MechanismResetCutscene)
        .Field("SolutionFormula", &Tracker::SolutionFormula)
        .Field("_solutionIndexID", &Tracker::_solutionIndexID)
        .Field("_isSolutionCorrectID", &Tracker::_isSolutionCorrectID)
        .Operation("SubmitDirection", &Tracker::SubmitDirection)
        .Operation("SetVariableDirection", &Tracker::SetVariableDirection);
    // Operations register methods under a name, next to the data fields.
    TypeRegistry::Component<VTLBedPatchScript>(Registration::FullName("VTLBedPatchScript"))
        .Field("overlayImg", &VTLBedPatchScript::overlayImg)
        .Operation("TurnOn", &VTLBedPatchScript::TurnOn)
        .Operation("TurnOff", &VTLBedPatchScript::TurnOff);
    using Choice = VTLRedBinaryChoiceScript;
    // The walking flag is not among the fields, so it begins as true on a new object.
    TypeRegistry::Component<Choice>(Registration::FullName("VTLRedBinaryChoiceScript"))
        .Field("StopWalkingAL", &Choice::StopWalkingAL)
        .Field("ResumeWalkingAL", &Choice::ResumeWalkingAL)
        .Operation("ToggleWalk", &Choice::ToggleWalk)
        .Operation("StopWalking", &Choice::StopWalking);
}

}  // namespace

void StudioTypes::Register() {
    // The framework copy's types come first, then the shared template classes, then the classes
    // special to this episode.
    Registration::Once([] {
        RegisterTypes();
        // The prefix matches the namespace that holds this episode's aliases, which here is the
        // framework copy's own.
        Registration::LaterCopyClasses("Qv_Episode03.");
        RegisterActions();
        RegisterComponents();
    });
}

}  // namespace Qv_Episode03
