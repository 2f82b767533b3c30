/*
 * Describes the studio's episode 1 actions and components to the type registries by name and
 * field, and instantiates the two positioner templates. Actions go into the framework's class
 * table, while components and the plain speech-line struct go into the engine's registry.
 * Registration takes the framework copy's own types first, then the actions, then the components.
 * Registered names are string literals apart from the C++ identifiers, so renaming a member leaves
 * its registered name as it was.
 */
#include "framework_integration/ep01/StudioTypes.h"

#include "framework_integration/StudioTypeRegistration.h"
#include "framework_integration/ep01/ActionChangeLayer.h"
#include "framework_integration/ep01/ActionCustomSave.h"
#include "framework_integration/ep01/ActionDoubleClickCheck.h"
#include "framework_integration/ep01/ActionHasSavesCheck.h"
#include "framework_integration/ep01/ActionIncreaseStat.h"
#include "framework_integration/ep01/ActionObjectSetActive.h"
#include "framework_integration/ep01/ActionSaveVisibility.h"
#include "framework_integration/ep01/ActionSetCharAnimationName.h"
#include "framework_integration/ep01/ActionSoundRandom.h"
#include "framework_integration/ep01/ActionSpeechRandom.h"
#include "framework_integration/ep01/ActionUpdateLabel.h"
#include "framework_integration/ep01/DadizCharacter.h"
#include "framework_integration/ep01/HotspotLabelPositioner.h"
#include "framework_integration/ep01/InteractionPositioner.h"
#include "framework_integration/ep01/OnInputMenuStateChanger.h"
#include "framework_integration/ep01/TriggerEnterActionListInteract.h"
#include "framework_integration/ep01/VuvCharacter.h"

// The positioner headers declare these two instantiations extern, which stops including files from
// generating the members; these definitions supply them for the linker. They stand outside the
// namespaces because the templates themselves are global.
template class HotspotUIPositioner<adventure::Ep<1>>;
template class InteractionUIPositioner<adventure::Ep<1>>;

namespace Qv_Episode01 {

namespace {

using Registration = StudioTypeRegistration<Ep>;
using Table = FrameworkAction::ClassTable;

std::string FullName(const char* className) {
    return Registration::FullName(className);
}

void RegisterActions() {
    using engine::TypeRegistry;
    Table::Register<ActionSoundRandom>(FullName("ActionSoundRandom"))
        .Base<FrameworkSoundAction>()
        .Field("AudioClips", &ActionSoundRandom::AudioClips);
    using Line = ActionSpeechRandom::SpeechLine;
    // The struct is nested in ActionSpeechRandom, but the name passed here leaves the outer class
    // out. It is described before the action whose SpeechLines vector holds it.
    TypeRegistry::Struct<Line>(FullName("SpeechLine"))
        .Field("MessageText", &Line::MessageText)
        .Field("SoundObject", &Line::SoundObject);
    Table::Register<ActionSpeechRandom>(FullName("ActionSpeechRandom"))
        .Base<FrameworkSpeechAction>()
        .Field("SpeechLines", &ActionSpeechRandom::SpeechLines);
    Table::Register<ActionChangeLayer>(FullName("ActionChangeLayer"))
        .Base<FrameworkAction>()
        .Field("parameterID", &ActionChangeLayer::parameterID)
        .Field("constantID", &ActionChangeLayer::constantID)
        .Field("obToAffect", &ActionChangeLayer::obToAffect)
        .Field("visState", &ActionChangeLayer::visState);
    Table::Register<ActionCustomSave>(FullName("ActionCustomSave")).Base<FrameworkAction>();
    // This action and the next name FrameworkCheckAction as their base, and neither lists fields
    // here.
    Table::Register<ActionDoubleClickCheck>(FullName("ActionDoubleClickCheck")).Base<FrameworkCheckAction>();
    Table::Register<ActionHasSavesCheck>(FullName("ActionHasSavesCheck")).Base<FrameworkCheckAction>();
    Table::Register<ActionIncreaseStat>(FullName("ActionIncreaseStat"))
        .Base<FrameworkAction>()
        .Field("Type", &ActionIncreaseStat::Type)
        .Field("AchievementInProgress", &ActionIncreaseStat::AchievementInProgress)
        .Field("ObjectID", &ActionIncreaseStat::ObjectID);
    Table::Register<ActionObjectSetActive>(FullName("ActionObjectSetActive"))
        .Base<FrameworkAction>()
        .Field("parameterID", &ActionObjectSetActive::parameterID)
        .Field("constantID", &ActionObjectSetActive::constantID)
        .Field("obToAffect", &ActionObjectSetActive::obToAffect)
        .Field("visState", &ActionObjectSetActive::visState);
    Table::Register<ActionSaveVisibility>(FullName("ActionSaveVisibility")).Base<FrameworkAction>();
    Table::Register<ActionSetCharAnimationName>(FullName("ActionSetCharAnimationName"))
        .Base<FrameworkAction>()
        .Field("Character", &ActionSetCharAnimationName::Character)
        .Field("ClipName", &ActionSetCharAnimationName::ClipName)
        .Field("AnimationType", &ActionSetCharAnimationName::AnimationType);
    // Run reads all three strings: with RoomName and Name in the first two, NewLabel holds a
    // locale key, otherwise the text itself.
    Table::Register<ActionUpdateLabel>(FullName("ActionUpdateLabel"))
        .Base<FrameworkAction>()
        .Field("MenuToChange", &ActionUpdateLabel::MenuToChange)
        .Field("LabelToChange", &ActionUpdateLabel::LabelToChange)
        .Field("NewLabel", &ActionUpdateLabel::NewLabel);
}

void RegisterComponents() {
    using engine::TypeRegistry;
    TypeRegistry::Component<AbstractCharacter>(FullName("AbstractCharacter"));
    // RootOffset is inherited, so the member pointer has the type of the AnchoredCharacter base;
    // giving Vector2 explicitly leaves that pointer free to convert to the derived class.
    // VuvCharacter is handled alike.
    TypeRegistry::Component<DadizCharacter>(FullName("DadizCharacter"))
        .Field<engine::Vector2>("RootOffset", &DadizCharacter::RootOffset);
    TypeRegistry::Component<VuvCharacter>(FullName("VuvCharacter"))
        .Field<engine::Vector2>("RootOffset", &VuvCharacter::RootOffset);
    // Classes from VTL_Episode01 are registered with their namespace spelled out, while those of
    // Qv_Episode01 go through FullName.
    Registration::LabelPositioner("VTL_Episode01.HotspotLabelPositioner");
    Registration::InteractionPanel("VTL_Episode01.InteractionPositioner");
    using MenuSwitch = VTL_Episode01::OnInputMenuStateChanger;
    // NewMenuState is an enum bounded by EnumRangeOf in its header, On (0) to Off (1); a further
    // state has to widen that range too.
    TypeRegistry::Component<MenuSwitch>("VTL_Episode01.OnInputMenuStateChanger")
        .Field("InputAxis", &MenuSwitch::InputAxis)
        .Field("MenuName", &MenuSwitch::MenuName)
        .Field("NewMenuState", &MenuSwitch::NewMenuState)
        .Field("DoFade", &MenuSwitch::DoFade);
    using Trigger = VTL_Episode01::TriggerEnterActionListInteract;
    TypeRegistry::Component<Trigger>("VTL_Episode01.TriggerEnterActionListInteract")
        .Field("ActionList", &Trigger::ActionList)
        .Field("IsUsingTags", &Trigger::IsUsingTags)
        .Field("AllowedTags", &Trigger::AllowedTags);
}

}  // namespace

void StudioTypes::Register() {
    Registration::Once([] {
        // The framework copy's types come first because the studio classes name some of them, such
        // as FrameworkSoundAction, as bases.
        RegisterTypes();
        RegisterActions();
        RegisterComponents();
    });
}

}  // namespace Qv_Episode01
