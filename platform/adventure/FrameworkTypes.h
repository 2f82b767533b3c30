/*
 * Tells the engine's reflection about the classes of one episode's copy E, pairing each class with
 * a text name and each listed member with a field name. Register is the entry point and runs six
 * steps, from shared structs to menus, once per E. Most names go through Name, which puts the
 * copy's prefix in front, so the names of two episodes differ as long as their prefixes do. Plain
 * types go straight to TypeRegistry, while concrete actions and menu elements go through the
 * ClassTable of their base class. Bases are registered before the classes that name them.
 */
#pragma once

#include <string>
#include <string_view>

#include "adventure/EngineVersionHandler.h"
#include "adventure/FrameworkAction.h"
#include "adventure/FrameworkActionList.h"
#include "adventure/FrameworkActionListAsset.h"
#include "adventure/FrameworkButton.h"
#include "adventure/FrameworkCharFollowAction.h"
#include "adventure/FrameworkCharPathFindAction.h"
#include "adventure/FrameworkCheckAction.h"
#include "adventure/FrameworkConstantID.h"
#include "adventure/FrameworkConversation.h"
#include "adventure/FrameworkConversationAction.h"
#include "adventure/FrameworkCursorManager.h"
#include "adventure/FrameworkCutscene.h"
#include "adventure/FrameworkEventAction.h"
#include "adventure/FrameworkHotspot.h"
#include "adventure/FrameworkInputCheckAction.h"
#include "adventure/FrameworkInteraction.h"
#include "adventure/FrameworkInventoryAction.h"
#include "adventure/FrameworkInventoryCheckAction.h"
#include "adventure/FrameworkInventoryManager.h"
#include "adventure/FrameworkLocalVariables.h"
#include "adventure/FrameworkMainCamera.h"
#include "adventure/FrameworkMarker.h"
#include "adventure/FrameworkMenuButton.h"
#include "adventure/FrameworkMenuGraphic.h"
#include "adventure/FrameworkMenuInteraction.h"
#include "adventure/FrameworkMenuInventoryBox.h"
#include "adventure/FrameworkMenuLabel.h"
#include "adventure/FrameworkMenuLink.h"
#include "adventure/FrameworkMenuManager.h"
#include "adventure/FrameworkMenuSavesList.h"
#include "adventure/FrameworkMenuStateAction.h"
#include "adventure/FrameworkNPC.h"
#include "adventure/FrameworkPersistentEngine.h"
#include "adventure/FrameworkPlayer.h"
#include "adventure/FrameworkReferences.h"
#include "adventure/FrameworkRunActionListAction.h"
#include "adventure/FrameworkRuntimeActionList.h"
#include "adventure/FrameworkSaveAction.h"
#include "adventure/FrameworkSceneAddAction.h"
#include "adventure/FrameworkSceneSettings.h"
#include "adventure/FrameworkSceneSwitchAction.h"
#include "adventure/FrameworkServiceLocator.h"
#include "adventure/FrameworkSettingsManager.h"
#include "adventure/FrameworkSortingMap.h"
#include "adventure/FrameworkSortingMapFollower.h"
#include "adventure/FrameworkSound.h"
#include "adventure/FrameworkSoundAction.h"
#include "adventure/FrameworkSpeechAction.h"
#include "adventure/FrameworkSpeechManager.h"
#include "adventure/FrameworkVarCheckAction.h"
#include "adventure/FrameworkVarSetAction.h"
#include "adventure/FrameworkVariablesManager.h"
#include "adventure/SubScene.h"
#include "engine/Animator.h"
#include "engine/TypeBuilder.h"
#include "engine/TypeRegistry.h"

namespace adventure {

// Registers the copy's components, assets and data classes with the engine's reflection,
// under names that carry the copy's namespace ("Qv_Episode02.FrameworkHotspot"), so that
// scenes, templates and assets can hold them. The system's own actions and components of a
// copy register the same way, after this (they name these classes as their bases).
template <class E>
class FrameworkTypes {
public:
    // The static flag belongs to one instantiation of the template, so each E has its own:
    // registering one episode does not stop another from registering. A second call for the same E
    // returns at once.
    static void Register() {
        static bool registered = false;
        if (registered) {
            return;
        }
        // Set before the steps run, so a call to Register for the same E from inside one of them
        // returns instead of starting over.
        registered = true;
        // A class added later goes into the step for its kind: Struct for plain data, Component
        // for classes that derive from engine::Component, Asset for those that derive from
        // engine::DataAsset, and a ClassTable for concrete actions and menu elements.
        RegisterShared();
        RegisterData();
        RegisterComponents();
        RegisterAssets();
        RegisterActions();
        RegisterMenus();
    }

    // Joins prefix and class name with nothing between them, so the dot has to be part of
    // E::namespacePrefix: "Qv_Episode02." and "FrameworkHotspot" give
    // "Qv_Episode02.FrameworkHotspot". FrameworkTypeBinder::StoredNamesOf builds its first name in
    // the same way, so a change to the rule has to be made in both places.
    static std::string Name(std::string_view className) {
        return std::string(E::namespacePrefix) + std::string(className);
    }

private:
    // The data classes that all copies share, registered once.
    static void RegisterShared() {
        static bool registered = false;
        if (registered) {
            return;
        }
        registered = true;
        using engine::TypeRegistry;
        // The names in this method are given without Name. None of these types is a template on E,
        // so the prefix of one copy would not describe them.
        TypeRegistry::Component<engine::Animator>("Animator");
        // A variable has separate members for its kinds of value, val, floatVal and textVal, next
        // to its type, rather than one shared slot. A new kind of value therefore needs both a
        // member and a Field line here.
        TypeRegistry::Struct<FrameworkGVar>("FrameworkGVar")
            .Field("id", &FrameworkGVar::id)
            .Field("label", &FrameworkGVar::label)
            .Field("type", &FrameworkGVar::type)
            .Field("val", &FrameworkGVar::val)
            .Field("floatVal", &FrameworkGVar::floatVal)
            .Field("textVal", &FrameworkGVar::textVal)
            .Field("popUps", &FrameworkGVar::popUps);
        // The text passed to Field is the name that reflection knows, and the member pointer says
        // where the value lives. The two match here, but nothing ties them together: renaming the
        // member in C++ leaves the field name as it was until the text is changed too.
        TypeRegistry::Struct<FrameworkButton>("FrameworkButton")
            .Field("iconID", &FrameworkButton::iconID)
            .Field("isDisabled", &FrameworkButton::isDisabled)
            .Field("invID", &FrameworkButton::invID)
            .Field("interaction", &FrameworkButton::interaction);
        TypeRegistry::Struct<FrameworkInvItem>("FrameworkInvItem")
            .Field("id", &FrameworkInvItem::id)
            .Field("label", &FrameworkInvItem::label)
            .Field("count", &FrameworkInvItem::count)
            .Field("carryOnStart", &FrameworkInvItem::carryOnStart);
        TypeRegistry::Struct<FrameworkCursorIcon>("FrameworkCursorIcon")
            .Field("id", &FrameworkCursorIcon::id)
            .Field("label", &FrameworkCursorIcon::label)
            .Field("texture", &FrameworkCursorIcon::texture);
        TypeRegistry::Struct<FrameworkSortingArea>("FrameworkSortingArea")
            .Field("z", &FrameworkSortingArea::z)
            .Field("order", &FrameworkSortingArea::order)
            .Field("layer", &FrameworkSortingArea::layer);
        TypeRegistry::Struct<FrameworkDialogueOption>("FrameworkDialogueOption")
            .Field("label", &FrameworkDialogueOption::label)
            .Field("isOn", &FrameworkDialogueOption::isOn)
            .Field("dialogueOption", &FrameworkDialogueOption::dialogueOption);
    }

    static void RegisterData() {
        using engine::TypeRegistry;
        using Parameter = FrameworkActionParameter<E>;
        // The types from here on are templates on E, so each copy registers classes of its own and
        // needs its own names for them. The registered name need not repeat the C++ one:
        // FrameworkActionParameter is known as ActionParameter, with the prefix in front.
        TypeRegistry::Struct<Parameter>(Name("ActionParameter"))
            .Field("label", &Parameter::label)
            .Field("ID", &Parameter::ID)
            .Field("parameterType", &Parameter::parameterType)
            .Field("intValue", &Parameter::intValue)
            .Field("floatValue", &Parameter::floatValue)
            .Field("stringValue", &Parameter::stringValue)
            .Field("gameObject", &Parameter::gameObject)
            .Field("objectValue", &Parameter::objectValue);
        using End = FrameworkActionEnd<E>;
        // Holds one pair of resultAction and skipAction. FrameworkCheckAction has the same shape
        // twice, once for true and once for fail, as separate members instead of ActionEnd values.
        TypeRegistry::Struct<End>(Name("ActionEnd"))
            .Field("resultAction", &End::resultAction)
            .Field("skipAction", &End::skipAction);
        using Prefab = FrameworkPlayerPrefab<E>;
        TypeRegistry::Struct<Prefab>(Name("PlayerPrefab"))
            .Field("ID", &Prefab::ID)
            .Field("playerOb", &Prefab::playerOb)
            .Field("isDefault", &Prefab::isDefault);
    }

    static void RegisterComponents() {
        using engine::TypeRegistry;
        // A Component call without any Field still makes the class known by name, but lists none
        // of its members. Several components below are registered this way, so a member added to
        // one of them stays unknown to reflection until a Field line is added here.
        TypeRegistry::Component<FrameworkServiceLocator<E>>(Name("FrameworkServiceLocator"));
        // Some classes used below, such as FrameworkStateHandler and FrameworkOptions, have no
        // include under their own name in this header. Their declarations arrive through the other
        // includes, so an include that looks unused may still be needed.
        TypeRegistry::Component<FrameworkPersistentEngine<E>>(Name("FrameworkPersistentEngine"));
        using State = FrameworkStateHandler<E>;
        // lastNonPausedState is not listed, so it does not travel with the other two. If gameState
        // is filled in as Paused (3) on a fresh handler, lastNonPausedState is still its default
        // Normal (0), and ending the pause leads to Normal once the handler's service checks pass.
        TypeRegistry::Component<State>(Name("FrameworkStateHandler"))
            .Field("gameState", &State::gameState)
            .Field("cursorIsOff", &State::cursorIsOff);
        // Operation does for a method what Field does for a member: it lists it under a text name.
        // The two language steps can then be reached by the names "NextLanguage" and
        // "PreviousLanguage", so these texts are as binding as the field names.
        TypeRegistry::Component<FrameworkOptions<E>>(Name("FrameworkOptions"))
            .Field("ppKey", &FrameworkOptions<E>::ppKey)
            .Operation("NextLanguage", &FrameworkOptions<E>::NextLanguage)
            .Operation("PreviousLanguage", &FrameworkOptions<E>::PreviousLanguage);
        TypeRegistry::Component<FrameworkSaveSystem<E>>(Name("FrameworkSaveSystem"));
        TypeRegistry::Component<FrameworkSceneChanger<E>>(Name("FrameworkSceneChanger"));
        TypeRegistry::Component<FrameworkLevelStorage<E>>(Name("FrameworkLevelStorage"));
        TypeRegistry::Component<FrameworkRuntimeInventory<E>>(Name("FrameworkRuntimeInventory"))
            .Field("localItems", &FrameworkRuntimeInventory<E>::localItems);
        // The value type is given to Field explicitly here instead of being left to deduction from
        // the member pointer. The word template before Field is required because the builder's
        // type depends on E; without it the compiler would read the following angle bracket as a
        // less-than sign.
        TypeRegistry::Component<FrameworkRuntimeVariables<E>>(Name("FrameworkRuntimeVariables"))
            .template Field<std::vector<FrameworkGVar>>("vars", &FrameworkRuntimeVariables<E>::vars);
        // The field is called localVars although the member is vars, so this is a place where text
        // and member differ on purpose of the registration. Making them match by changing the text
        // would rename the field for anything that looks it up by name.
        TypeRegistry::Component<FrameworkLocalVariables<E>>(Name("FrameworkLocalVariables"))
            .template Field<std::vector<FrameworkGVar>>("localVars", &FrameworkLocalVariables<E>::vars);
        using Menus = FrameworkPlayerMenus<E>;
        TypeRegistry::Component<Menus>(Name("FrameworkPlayerMenus"))
            .Field("menus", &Menus::menus)
            .Field("lockSave", &Menus::lockSave);
        using Link = FrameworkMenuLink<E>;
        using ElementLink = typename Link::ElementLink;
        // ElementLink is nested in FrameworkMenuLink<E>, so it is a separate type for each copy
        // and takes the prefix as well. Its registered name, MenuLinkElement, does not show the
        // nesting. It comes ahead of the component that has the elements field.
        TypeRegistry::Struct<ElementLink>(Name("MenuLinkElement"))
            .Field("element", &ElementLink::element)
            .Field("uiObject", &ElementLink::uiObject)
            .Field("uiSlots", &ElementLink::uiSlots);
        TypeRegistry::Component<Link>(Name("FrameworkMenuLink"))
            .Field("menuName", &Link::menuName)
            .Field("elements", &Link::elements)
            .Operation("TurnOn", &Link::TurnOn)
            .Operation("TurnOff", &Link::TurnOff);
        using Input = FrameworkPlayerInput<E>;
        TypeRegistry::Component<Input>(Name("FrameworkPlayerInput"))
            .Field("timeScale", &Input::timeScale)
            .Field("doubleClickDelay", &Input::doubleClickDelay)
            .Field("clickDurationHint", &Input::clickDurationHint);
        TypeRegistry::Component<FrameworkPlayerInteraction<E>>(Name("FrameworkPlayerInteraction"));
        TypeRegistry::Component<FrameworkPlayerCursor<E>>(Name("FrameworkPlayerCursor"));
        TypeRegistry::Component<FrameworkActionListManager<E>>(Name("FrameworkActionListManager"));
        TypeRegistry::Component<FrameworkActionListAssetManager<E>>(Name("FrameworkActionListAssetManager"));
        TypeRegistry::Component<FrameworkDialog<E>>(Name("FrameworkDialog"));
        TypeRegistry::Component<FrameworkSceneSettings<E>>(Name("FrameworkSceneSettings"))
            .Field("cutsceneOnStart", &FrameworkSceneSettings<E>::cutsceneOnStart);
        TypeRegistry::Component<FrameworkMainCamera<E>>(Name("FrameworkMainCamera"));
        TypeRegistry::Component<FrameworkMarker<E>>(Name("FrameworkMarker"));
        TypeRegistry::Component<FrameworkConstantID<E>>(Name("FrameworkConstantID"))
            .Field("constantID", &FrameworkConstantID<E>::constantID);
        // MultiSceneChecker and SubScene are registered for each copy, whatever E::hasSubScenes
        // says. In this class that flag decides only whether the ActionSceneAdd action is
        // registered.
        TypeRegistry::Component<MultiSceneChecker<E>>(Name("MultiSceneChecker"));
        TypeRegistry::Component<SubScene<E>>(Name("SubScene"));
        using Character = FrameworkCharacter<E>;
        // Registered both as a component in its own right and as the base that the player and the
        // NPC name below. The speech, animation and speed fields are therefore listed once, here,
        // and the two derived classes list only what they add: ID for the player and
        // followDistance for the NPC.
        TypeRegistry::Component<Character>(Name("FrameworkCharacter"))
            .Field("speechLabel", &Character::speechLabel)
            .Field("portraitIcon", &Character::portraitIcon)
            .Field("idleAnimSprite", &Character::idleAnimSprite)
            .Field("walkAnimSprite", &Character::walkAnimSprite)
            .Field("runAnimSprite", &Character::runAnimSprite)
            .Field("talkAnimSprite", &Character::talkAnimSprite)
            .Field("walkSpeed", &Character::walkSpeed);
        TypeRegistry::Component<FrameworkPlayer<E>>(Name("FrameworkPlayer"))
            .template Base<Character>()
            .Field("ID", &FrameworkPlayer<E>::ID);
        TypeRegistry::Component<FrameworkNPC<E>>(Name("FrameworkNPC"))
            .template Base<Character>()
            .Field("followDistance", &FrameworkNPC<E>::followDistance);
        using Hotspot = FrameworkHotspot<E>;
        // The use and look interactions each have a provide flag beside their buttons, while
        // invButtons has no such flag among the fields. Use and inventory buttons are listed under
        // plural names and the look button under a single one.
        TypeRegistry::Component<Hotspot>(Name("FrameworkHotspot"))
            .Field("hotspotName", &Hotspot::hotspotName)
            .Field("translations", &Hotspot::translations)
            .Field("provideUseInteraction", &Hotspot::provideUseInteraction)
            .Field("useButtons", &Hotspot::useButtons)
            .Field("provideLookInteraction", &Hotspot::provideLookInteraction)
            .Field("lookButton", &Hotspot::lookButton)
            .Field("invButtons", &Hotspot::invButtons)
            .Field("walkToMarker", &Hotspot::walkToMarker)
            .Field("doubleClickingHotspot", &Hotspot::doubleClickingHotspot)
            .Field("UsesStudioLocalization", &Hotspot::UsesStudioLocalization)
            .Field("LocalizationKey", &Hotspot::LocalizationKey)
            .Field("playHint", &Hotspot::playHint)
            .Field("HotspotHintAnimator", &Hotspot::HotspotHintAnimator);
        using Sound = FrameworkSound<E>;
        TypeRegistry::Component<Sound>(Name("FrameworkSound"))
            .Field("soundType", &Sound::soundType)
            .Field("surviveSceneChange", &Sound::surviveSceneChange)
            .Field("clip", &Sound::clip);
        using List = FrameworkActionList<E>;
        // The casts name the form of Interact and Skip that takes no arguments, so exactly that
        // one is registered even if the class has other overloads of the same name. A bare
        // &List::Interact would leave the choice to overload resolution inside Operation.
        TypeRegistry::Component<List>(Name("FrameworkActionList"))
            .Field("actions", &List::actions)
            .Field("source", &List::source)
            .Field("assetFile", &List::assetFile)
            .Field("useParameters", &List::useParameters)
            .Field("syncParamValues", &List::syncParamValues)
            .Field("parameters", &List::parameters)
            .Operation("Interact", static_cast<void (List::*)()>(&List::Interact))
            .Operation("Skip", static_cast<void (List::*)()>(&List::Skip));
        // This class and the cutscene and interaction after it state only their base and no Field
        // of their own. It is also registered as RuntimeActionList, without the word Framework
        // that the other two keep, so its text name cannot be worked out from the class name.
        TypeRegistry::Component<FrameworkRuntimeActionList<E>>(Name("RuntimeActionList"))
            .template Base<List>();
        TypeRegistry::Component<FrameworkCutscene<E>>(Name("FrameworkCutscene")).template Base<List>();
        TypeRegistry::Component<FrameworkInteraction<E>>(Name("FrameworkInteraction")).template Base<List>();
        TypeRegistry::Component<FrameworkSortingMap<E>>(Name("FrameworkSortingMap"))
            .Field("sortingAreas", &FrameworkSortingMap<E>::sortingAreas);
        using Follower = FrameworkSortingMapFollower<E>;
        TypeRegistry::Component<Follower>(Name("FrameworkSortingMapFollower"))
            .Field("followSortingMap", &Follower::followSortingMap)
            .Field("lockSorting", &Follower::lockSorting)
            .Field("affectChildren", &Follower::affectChildren)
            .Field("sortingMap", &Follower::sortingMap);
        using Conversation = FrameworkConversation<E>;
        // RunOption is passed without a cast, unlike Interact and Skip above. If it gains an
        // overload, the call here may need the same kind of cast to say which form is meant.
        TypeRegistry::Component<Conversation>(Name("FrameworkConversation"))
            .Field("options", &Conversation::options)
            .Operation("RunOption", &Conversation::RunOption);
    }

    static void RegisterAssets() {
        using engine::TypeRegistry;
        using References = FrameworkReferences<E>;
        // This asset brings the managers together: each of its six fields is named after a manager
        // class that is registered as an asset later in this method. A new manager needs a field
        // here as well as an Asset call of its own.
        TypeRegistry::Asset<References>(Name("FrameworkReferences"))
            .Field("settingsManager", &References::settingsManager)
            .Field("inventoryManager", &References::inventoryManager)
            .Field("menuManager", &References::menuManager)
            .Field("speechManager", &References::speechManager)
            .Field("cursorManager", &References::cursorManager)
            .Field("variablesManager", &References::variablesManager);
        using Settings = FrameworkSettingsManager<E>;
        TypeRegistry::Asset<Settings>(Name("FrameworkSettingsManager"))
            .Field("player", &Settings::player)
            .Field("players", &Settings::players)
            .Field("seeInteractions", &Settings::seeInteractions)
            .Field("cancelInteractions", &Settings::cancelInteractions)
            .Field("inventoryDragDrop", &Settings::inventoryDragDrop)
            .Field("hotspotLayer", &Settings::hotspotLayer)
            .Field("deactivatedLayer", &Settings::deactivatedLayer)
            .Field("reloadSceneWhenLoading", &Settings::reloadSceneWhenLoading)
            .Field("loadingSceneName", &Settings::loadingSceneName)
            .Field("loadingDelay", &Settings::loadingDelay)
            .Field("assumeInputsDefined", &Settings::assumeInputsDefined)
            .Field("useProfiles", &Settings::useProfiles)
            .Field("saveFileName", &Settings::saveFileName)
            .Field("saveMethod", &Settings::saveMethod)
            .Field("useJsonSerialization", &Settings::useJsonSerialization)
            .Field("maxSaves", &Settings::maxSaves)
            .Field("hotspotIconDisplay", &Settings::hotspotIconDisplay)
            .Field("hintAnimationTemplate", &Settings::hintAnimationTemplate)
            .Field("defaultLanguage", &Settings::defaultLanguage)
            .Field("defaultShowSubtitles", &Settings::defaultShowSubtitles)
            .Field("defaultSfxVolume", &Settings::defaultSfxVolume)
            .Field("defaultMusicVolume", &Settings::defaultMusicVolume)
            .Field("defaultSpeechVolume", &Settings::defaultSpeechVolume);
        TypeRegistry::Asset<FrameworkInventoryManager<E>>(Name("FrameworkInventoryManager"))
            .Field("items", &FrameworkInventoryManager<E>::items);
        TypeRegistry::Asset<FrameworkMenuManager<E>>(Name("FrameworkMenuManager"))
            .Field("menus", &FrameworkMenuManager<E>::menus);
        using Speech = FrameworkSpeechManager<E>;
        // screenTimeFactor and minimumDisplayTime feed DisplayDuration, so changing them in the
        // asset changes how long lines show. With the class defaults of 0.1 and 1.0, a text of 25
        // bytes gives 2.5, while one of 6 bytes gives 0.6 and is raised to the minimum of 1.0.
        TypeRegistry::Asset<Speech>(Name("FrameworkSpeechManager"))
            .Field("displayForever", &Speech::displayForever)
            .Field("separateLines", &Speech::separateLines)
            .Field("separateLinePause", &Speech::separateLinePause)
            .Field("screenTimeFactor", &Speech::screenTimeFactor)
            .Field("minimumDisplayTime", &Speech::minimumDisplayTime)
            .Field("languages", &Speech::languages);
        using Cursor = FrameworkCursorManager<E>;
        TypeRegistry::Asset<Cursor>(Name("FrameworkCursorManager"))
            .Field("cursorDisplay", &Cursor::cursorDisplay)
            .Field("cursorIcons", &Cursor::cursorIcons);
        // The field name vars also appears on FrameworkRuntimeVariables. That is no clash, because
        // a field name belongs to the class it is registered on, just as label and id recur on
        // many of the classes here.
        TypeRegistry::Asset<FrameworkVariablesManager<E>>(Name("FrameworkVariablesManager"))
            .Field("vars", &FrameworkVariablesManager<E>::vars);
        using ListAsset = FrameworkActionListAsset<E>;
        // Shares actions, useParameters and parameters with the FrameworkActionList component. The
        // component has source, assetFile and syncParamValues in addition, as well as the Interact
        // and Skip operations, none of which are registered for the asset.
        TypeRegistry::Asset<ListAsset>(Name("FrameworkActionListAsset"))
            .Field("actions", &ListAsset::actions)
            .Field("useParameters", &ListAsset::useParameters)
            .Field("parameters", &ListAsset::parameters);
    }

    static void RegisterActions() {
        using engine::TypeRegistry;
        using Action = FrameworkAction<E>;
        // FrameworkAction and FrameworkCheckAction are registered as plain structs, while the
        // concrete actions below go into the class table. These two supply the common fields,
        // which is why they come first and why no action below repeats title or willWait.
        TypeRegistry::Struct<Action>(Name("FrameworkAction"))
            .Field("title", &Action::title)
            .Field("numSockets", &Action::numSockets)
            .Field("endAction", &Action::endAction)
            .Field("skipAction", &Action::skipAction)
            .Field("willWait", &Action::willWait)
            .Field("defaultPauseTime", &Action::defaultPauseTime)
            .Field("isAssetFile", &Action::isAssetFile);
        using Check = FrameworkCheckAction<E>;
        // A check names Action as its base, so it has endAction and skipAction from there, plus
        // one pair for true and one for fail. The variable, inventory and input checks build on
        // this class and leave those pairs out of their own lists.
        TypeRegistry::Struct<Check>(Name("FrameworkCheckAction"))
            .template Base<Action>()
            .Field("resultActionTrue", &Check::resultActionTrue)
            .Field("skipActionTrue", &Check::skipActionTrue)
            .Field("resultActionFail", &Check::resultActionFail)
            .Field("skipActionFail", &Check::skipActionFail);
        using Table = typename Action::ClassTable;
        // Copies whose legacyActionPrefix is empty skip this step and leave the table as it is.
        // The others hand over the old prefix first and their own second; swapping the two
        // arguments would still compile, since both are strings. The call is made before the first
        // action is registered.
        if constexpr (!E::legacyActionPrefix.empty()) {
            Table::AcceptPrefix(std::string(E::legacyActionPrefix), std::string(E::namespacePrefix));
        }
        using ConversationAction = FrameworkConversationAction<E>;
        // Register on the class table returns a builder that chains Base and Field just as the
        // TypeRegistry calls do. Table depends on E, hence the word template after the scope
        // operator. Each concrete action has to name its base here, or the fields listed for
        // FrameworkAction would not be tied to it.
        Table::template Register<ConversationAction>(Name("ActionConversation"))
            .template Base<Action>()
            .Field("parameterID", &ConversationAction::parameterID)
            .Field("constantID", &ConversationAction::constantID)
            .Field("conversation", &ConversationAction::conversation)
            .Field("overrideOptions", &ConversationAction::overrideOptions)
            .Field("endings", &ConversationAction::endings);
        using SoundAction = FrameworkSoundAction<E>;
        Table::template Register<SoundAction>(Name("ActionSound"))
            .template Base<Action>()
            .Field("constantID", &SoundAction::constantID)
            .Field("parameterID", &SoundAction::parameterID)
            .Field("soundObject", &SoundAction::soundObject)
            .Field("audioClip", &SoundAction::audioClip)
            .Field("fadeTime", &SoundAction::fadeTime)
            .Field("loop", &SoundAction::loop)
            .Field("ignoreIfPlaying", &SoundAction::ignoreIfPlaying)
            .Field("soundAction", &SoundAction::soundAction)
            .Field("affectChildren", &SoundAction::affectChildren);
        using SpeechAction = FrameworkSpeechAction<E>;
        // constantID and parameterID recur in the conversation, sound and speech actions. Each
        // action lists them itself because the registration of FrameworkAction does not, so an
        // action that lacks these lines does not get them from its base.
        Table::template Register<SpeechAction>(Name("ActionSpeech"))
            .template Base<Action>()
            .Field("constantID", &SpeechAction::constantID)
            .Field("parameterID", &SpeechAction::parameterID)
            .Field("messageParameterID", &SpeechAction::messageParameterID)
            .Field("isPlayer", &SpeechAction::isPlayer)
            .Field("isHint", &SpeechAction::isHint)
            .Field("isStudioLocalization", &SpeechAction::isStudioLocalization)
            .Field("speaker", &SpeechAction::speaker)
            .Field("messageText", &SpeechAction::messageText)
            .Field("lineID", &SpeechAction::lineID)
            .Field("isBackground", &SpeechAction::isBackground)
            .Field("noAnimation", &SpeechAction::noAnimation)
            .Field("waitTimeOffset", &SpeechAction::waitTimeOffset)
            .Field("soundObject", &SpeechAction::soundObject)
            .Field("fadeTime", &SpeechAction::fadeTime);
        Table::template Register<FrameworkEventAction<E>>(Name("ActionEvent"))
            .template Base<Action>()
            .Field("unityEvent", &FrameworkEventAction<E>::unityEvent);
        using VarCheck = FrameworkVarCheckAction<E>;
        // The check and the setter after it list the same five fields but differ in their base.
        // The check sits on FrameworkCheckAction and so has the true and fail pairs, while the
        // setter sits directly on FrameworkAction and has only the single ending.
        Table::template Register<VarCheck>(Name("ActionVarCheck"))
            .template Base<Check>()
            .Field("location", &VarCheck::location)
            .Field("variableID", &VarCheck::variableID)
            .Field("intValue", &VarCheck::intValue)
            .Field("floatValue", &VarCheck::floatValue)
            .Field("stringValue", &VarCheck::stringValue);
        using VarSet = FrameworkVarSetAction<E>;
        Table::template Register<VarSet>(Name("ActionVarSet"))
            .template Base<Action>()
            .Field("location", &VarSet::location)
            .Field("variableID", &VarSet::variableID)
            .Field("intValue", &VarSet::intValue)
            .Field("floatValue", &VarSet::floatValue)
            .Field("stringValue", &VarSet::stringValue);
        using RunList = FrameworkRunActionListAction<E>;
        // Both actionList and invActionList are listed next to listSource, without regard to its
        // value, because registration describes the class and not one particular action.
        Table::template Register<RunList>(Name("ActionRunActionList"))
            .template Base<Action>()
            .Field("listSource", &RunList::listSource)
            .Field("actionList", &RunList::actionList)
            .Field("invActionList", &RunList::invActionList);
        using SaveAction = FrameworkSaveAction<E>;
        // Here too the text differs from the class: FrameworkSaveAction is ActionSaveHandle, and
        // FrameworkInventoryAction further down is ActionInventorySet. In copies with
        // rewritesLegacyTypeNames, FrameworkTypeBinder::BindNamespace turns a stored
        // "Qv.ActionSaveHandle" into the copy's prefix followed by ActionSaveHandle, which is the
        // name registered here.
        Table::template Register<SaveAction>(Name("ActionSaveHandle"))
            .template Base<Action>()
            .Field("saveHandling", &SaveAction::saveHandling)
            .Field("saveID", &SaveAction::saveID);
        using SceneSwitch = FrameworkSceneSwitchAction<E>;
        Table::template Register<SceneSwitch>(Name("ActionSceneSwitch"))
            .template Base<Action>()
            .Field("sceneName", &SceneSwitch::sceneName)
            .Field("saveRoomData", &SceneSwitch::saveRoomData)
            .Field("useLoadingScreen", &SceneSwitch::useLoadingScreen);
        // The test is made at compile time. For a copy without sub-scenes the branch is dropped,
        // so FrameworkSceneAddAction<E> is not instantiated by it and the name ActionSceneAdd is
        // not registered for that copy.
        if constexpr (E::hasSubScenes) {
            using SceneAdd = FrameworkSceneAddAction<E>;
            Table::template Register<SceneAdd>(Name("ActionSceneAdd"))
                .template Base<Action>()
                .Field("sceneAddRemove", &SceneAdd::sceneAddRemove)
                .Field("sceneName", &SceneAdd::sceneName);
        }
        using CharFollow = FrameworkCharFollowAction<E>;
        Table::template Register<CharFollow>(Name("ActionCharFollow"))
            .template Base<Action>()
            .Field("npcToMove", &CharFollow::npcToMove)
            .Field("facePlayer", &CharFollow::facePlayer)
            .Field("followPlayer", &CharFollow::followPlayer)
            .Field("charToFollow", &CharFollow::charToFollow);
        using PathFind = FrameworkCharPathFindAction<E>;
        // The character and the marker each have a reference and an ID beside it, and both halves
        // are listed. FrameworkCharFollowAction above lists references without such IDs, so the
        // two actions do not describe their characters in the same way.
        Table::template Register<PathFind>(Name("ActionCharPathFind"))
            .template Base<Action>()
            .Field("isPlayer", &PathFind::isPlayer)
            .Field("charToMoveID", &PathFind::charToMoveID)
            .Field("charToMove", &PathFind::charToMove)
            .Field("markerID", &PathFind::markerID)
            .Field("marker", &PathFind::marker);
        using MenuState = FrameworkMenuStateAction<E>;
        Table::template Register<MenuState>(Name("ActionMenuState"))
            .template Base<Action>()
            .Field("changeType", &MenuState::changeType)
            .Field("menuToChange", &MenuState::menuToChange)
            .Field("doFade", &MenuState::doFade);
        using InventoryAction = FrameworkInventoryAction<E>;
        Table::template Register<InventoryAction>(Name("ActionInventorySet"))
            .template Base<Action>()
            .Field("invAction", &InventoryAction::invAction)
            .Field("invID", &InventoryAction::invID)
            .Field("amount", &InventoryAction::amount);
        using InventoryCheck = FrameworkInventoryCheckAction<E>;
        // Only the item ID is its own. What happens on true or fail comes from
        // FrameworkCheckAction, so naming FrameworkAction as the base here would lose both pairs.
        Table::template Register<InventoryCheck>(Name("ActionInventoryCheck"))
            .template Base<Check>()
            .Field("invID", &InventoryCheck::invID);
        using InputCheck = FrameworkInputCheckAction<E>;
        Table::template Register<InputCheck>(Name("ActionInputCheck"))
            .template Base<Check>()
            .Field("checkType", &InputCheck::checkType)
            .Field("inputName", &InputCheck::inputName)
            .Field("axisThreshold", &InputCheck::axisThreshold);
    }

    static void RegisterMenus() {
        using engine::TypeRegistry;
        using Element = FrameworkMenuElement<E>;
        // The base of the menu elements is registered as a plain struct, like FrameworkAction, and
        // the concrete elements go into Element::ClassTable. That is a different table from the
        // one the actions use. title and isVisible are listed here once for the elements below.
        TypeRegistry::Struct<Element>(Name("MenuElement"))
            .Field("title", &Element::title)
            .Field("isVisible", &Element::isVisible);
        using Table = typename Element::ClassTable;
        using Label = FrameworkMenuLabel<E>;
        Table::template Register<Label>(Name("MenuLabel"))
            .template Base<Element>()
            .Field("label", &Label::label)
            .Field("labelType", &Label::labelType)
            .Field("uiTextID", &Label::uiTextID);
        using Interaction = FrameworkMenuInteraction<E>;
        // The label above lists a uiTextID and this element a uiButtonID. They are separate
        // members of separate classes, not one shared field of MenuElement, so an element without
        // its own line has neither.
        Table::template Register<Interaction>(Name("MenuInteraction"))
            .template Base<Element>()
            .Field("iconID", &Interaction::iconID)
            .Field("uiButtonID", &Interaction::uiButtonID);
        Table::template Register<FrameworkMenuButton<E>>(Name("MenuButton"))
            .template Base<Element>()
            .Field("label", &FrameworkMenuButton<E>::label);
        using Graphic = FrameworkMenuGraphic<E>;
        Table::template Register<Graphic>(Name("MenuGraphic"))
            .template Base<Element>()
            .Field("graphicType", &Graphic::graphicType)
            .Field("graphic", &Graphic::graphic);
        Table::template Register<FrameworkMenuSavesList<E>>(Name("MenuSavesList"))
            .template Base<Element>()
            .Field("newSaveText", &FrameworkMenuSavesList<E>::newSaveText);
        // uiSlots is also a field of MenuLinkElement, registered with the components. The two
        // belong to different classes, so a change to one does not carry over to the other.
        Table::template Register<FrameworkMenuInventoryBox<E>>(Name("MenuInventoryBox"))
            .template Base<Element>()
            .Field("offset", &FrameworkMenuInventoryBox<E>::offset)
            .Field("uiSlots", &FrameworkMenuInventoryBox<E>::uiSlots);
        using Menu = FrameworkMenu<E>;
        // The menu itself is registered in its own ClassTable and names no base, so its title is a
        // separate field from the title of MenuElement. It comes last, after the element classes
        // registered above.
        Menu::ClassTable::template Register<Menu>(Name("Menu"))
            .Field("title", &Menu::title)
            .Field("elements", &Menu::elements)
            .Field("appearType", &Menu::appearType)
            .Field("pauseWhenEnabled", &Menu::pauseWhenEnabled)
            .Field("isLocked", &Menu::isLocked)
            .Field("toggleKey", &Menu::toggleKey)
            .Field("linkedUiID", &Menu::linkedUiID);
    }
};

}  // namespace adventure
