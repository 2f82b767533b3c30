/*
 * Drives all per-episode declarations from one macro list of class templates, so that the aliases,
 * the extern declarations and the instantiations cannot name different sets of classes.
 * ADVENTURE_FRAMEWORK_COPY walks the list twice, first at global scope for the extern declarations
 * and then inside the episode's namespace for the aliases, and it declares RegisterTypes there.
 * ADVENTURE_FRAMEWORK_COPY_INSTANCES walks it once more for the definitions. Where one source
 * expands both macros, the copy must come first, because C++ wants the extern declaration of a
 * template instance ahead of its definition. Both macros belong at global scope.
 */
#pragma once

// Every framework class of one episode's copy, named in that copy's namespace. The copies are the same
// templates instantiated with their episode's traits, so each namespace has types and class-level state
// of its own. Each copy's classes are instantiated once, in that episode's source (Episode01.cpp, ...);
// the header of a copy declares them extern, so a file that uses a copy compiles only what it calls.
// RegisterTypes() makes the copy's classes known to the engine's reflection; it is defined beside the
// instantiation, in Episode01Types.cpp, ...

#include "adventure/EngineVersionHandler.h"
#include "adventure/Ep.h"
#include "adventure/FrameworkAction.h"
#include "adventure/FrameworkActionEnd.h"
#include "adventure/FrameworkActionList.h"
#include "adventure/FrameworkActionListAsset.h"
#include "adventure/FrameworkActionListAssetManager.h"
#include "adventure/FrameworkActionListManager.h"
#include "adventure/FrameworkActionParameter.h"
#include "adventure/FrameworkAnimEngine.h"
#include "adventure/FrameworkCharFollowAction.h"
#include "adventure/FrameworkCharPathFindAction.h"
#include "adventure/FrameworkCharacter.h"
#include "adventure/FrameworkCheckAction.h"
#include "adventure/FrameworkConstantID.h"
#include "adventure/FrameworkConversation.h"
#include "adventure/FrameworkConversationAction.h"
#include "adventure/FrameworkCursorManager.h"
#include "adventure/FrameworkCutscene.h"
#include "adventure/FrameworkDialog.h"
#include "adventure/FrameworkEventAction.h"
#include "adventure/FrameworkEventManager.h"
#include "adventure/FrameworkGlobalVariables.h"
#include "adventure/FrameworkHelpers.h"
#include "adventure/FrameworkHotspot.h"
#include "adventure/FrameworkInputCheckAction.h"
#include "adventure/FrameworkInteraction.h"
#include "adventure/FrameworkInventoryAction.h"
#include "adventure/FrameworkInventoryCheckAction.h"
#include "adventure/FrameworkInventoryManager.h"
#include "adventure/FrameworkLevelData.h"
#include "adventure/FrameworkLevelStorage.h"
#include "adventure/FrameworkLocalVariables.h"
#include "adventure/FrameworkMainCamera.h"
#include "adventure/FrameworkMainData.h"
#include "adventure/FrameworkMarker.h"
#include "adventure/FrameworkMenu.h"
#include "adventure/FrameworkMenuButton.h"
#include "adventure/FrameworkMenuElement.h"
#include "adventure/FrameworkMenuGraphic.h"
#include "adventure/FrameworkMenuInteraction.h"
#include "adventure/FrameworkMenuInventoryBox.h"
#include "adventure/FrameworkMenuLabel.h"
#include "adventure/FrameworkMenuLink.h"
#include "adventure/FrameworkMenuManager.h"
#include "adventure/FrameworkMenuSavesList.h"
#include "adventure/FrameworkMenuStateAction.h"
#include "adventure/FrameworkNPC.h"
#include "adventure/FrameworkOptions.h"
#include "adventure/FrameworkPersistentEngine.h"
#include "adventure/FrameworkPlayer.h"
#include "adventure/FrameworkPlayerCursor.h"
#include "adventure/FrameworkPlayerData.h"
#include "adventure/FrameworkPlayerInput.h"
#include "adventure/FrameworkPlayerInteraction.h"
#include "adventure/FrameworkPlayerMenus.h"
#include "adventure/FrameworkPlayerPrefab.h"
#include "adventure/FrameworkReferences.h"
#include "adventure/FrameworkRunActionListAction.h"
#include "adventure/FrameworkRuntimeActionList.h"
#include "adventure/FrameworkRuntimeInventory.h"
#include "adventure/FrameworkRuntimeVariables.h"
#include "adventure/FrameworkSaveAction.h"
#include "adventure/FrameworkSaveData.h"
#include "adventure/FrameworkSaveFile.h"
#include "adventure/FrameworkSaveSystem.h"
#include "adventure/FrameworkSaveText.h"
#include "adventure/FrameworkSceneAddAction.h"
#include "adventure/FrameworkSceneChanger.h"
#include "adventure/FrameworkSceneInfo.h"
#include "adventure/FrameworkSceneSettings.h"
#include "adventure/FrameworkSceneSwitchAction.h"
#include "adventure/FrameworkScriptData.h"
#include "adventure/FrameworkSeams.h"
#include "adventure/FrameworkServiceLocator.h"
#include "adventure/FrameworkSettingsManager.h"
#include "adventure/FrameworkSortingMap.h"
#include "adventure/FrameworkSortingMapFollower.h"
#include "adventure/FrameworkSound.h"
#include "adventure/FrameworkSoundAction.h"
#include "adventure/FrameworkSpeech.h"
#include "adventure/FrameworkSpeechAction.h"
#include "adventure/FrameworkSpeechManager.h"
#include "adventure/FrameworkStateHandler.h"
#include "adventure/FrameworkVarCheckAction.h"
#include "adventure/FrameworkVarSetAction.h"
#include "adventure/FrameworkVariablesManager.h"
#include "adventure/SubScene.h"

// X is the macro to apply to each class and E the traits type handed on to it. An entry must be a
// template in namespace adventure that takes the traits as its one argument, so a plain struct
// such as FrameworkButton cannot stand here. A new class needs its header included above and one
// line here; the order of the lines carries no meaning, but a repeated line would define the same
// instance twice. Each line but the last ends in a backslash, and a line comment between them
// would swallow the entries after it.
#define ADVENTURE_FRAMEWORK_CLASSES(X, E) \
    X(EngineVersionHandler, E)            \
    X(FrameworkAction, E)                 \
    X(FrameworkActionEnd, E)              \
    X(FrameworkActionList, E)             \
    X(FrameworkActionListAsset, E)        \
    X(FrameworkActionListAssetManager, E) \
    X(FrameworkActionListManager, E)      \
    X(FrameworkActionParameter, E)        \
    X(FrameworkAnimEngine, E)             \
    X(FrameworkCharFollowAction, E)       \
    X(FrameworkCharPathFindAction, E)     \
    X(FrameworkCharacter, E)              \
    X(FrameworkCheckAction, E)            \
    X(FrameworkConstantID, E)             \
    X(FrameworkConversation, E)           \
    X(FrameworkConversationAction, E)     \
    X(FrameworkCursorManager, E)          \
    X(FrameworkCutscene, E)               \
    X(FrameworkDialog, E)                 \
    X(FrameworkEventAction, E)            \
    X(FrameworkEventManager, E)           \
    X(FrameworkGlobalVariables, E)        \
    X(FrameworkHelpers, E)                \
    X(FrameworkHotspot, E)                \
    X(FrameworkInputCheckAction, E)       \
    X(FrameworkInteraction, E)            \
    X(FrameworkInventoryAction, E)        \
    X(FrameworkInventoryCheckAction, E)   \
    X(FrameworkInventoryManager, E)       \
    X(FrameworkLevelData, E)              \
    X(FrameworkLevelStorage, E)           \
    X(FrameworkLocalVariables, E)         \
    X(FrameworkMainCamera, E)             \
    X(FrameworkMainData, E)               \
    X(FrameworkMarker, E)                 \
    X(FrameworkMenu, E)                   \
    X(FrameworkMenuButton, E)             \
    X(FrameworkMenuElement, E)            \
    X(FrameworkMenuGraphic, E)            \
    X(FrameworkMenuInteraction, E)        \
    X(FrameworkMenuInventoryBox, E)       \
    X(FrameworkMenuLabel, E)              \
    X(FrameworkMenuLink, E)               \
    X(FrameworkMenuManager, E)            \
    X(FrameworkMenuSavesList, E)          \
    X(FrameworkMenuStateAction, E)        \
    X(FrameworkNPC, E)                    \
    X(FrameworkOptions, E)                \
    X(FrameworkPersistentEngine, E)       \
    X(FrameworkPlayer, E)                 \
    X(FrameworkPlayerCursor, E)           \
    X(FrameworkPlayerData, E)             \
    X(FrameworkPlayerInput, E)            \
    X(FrameworkPlayerInteraction, E)      \
    X(FrameworkPlayerMenus, E)            \
    X(FrameworkPlayerPrefab, E)           \
    X(FrameworkReferences, E)             \
    X(FrameworkRunActionListAction, E)    \
    X(FrameworkRuntimeActionList, E)      \
    X(FrameworkRuntimeInventory, E)       \
    X(FrameworkRuntimeVariables, E)       \
    X(FrameworkSaveData, E)               \
    X(FrameworkSaveAction, E)             \
    X(FrameworkSaveFile, E)               \
    X(FrameworkSaveSystem, E)             \
    X(FrameworkSaveText, E)               \
    X(FrameworkSceneAddAction, E)         \
    X(FrameworkSceneChanger, E)           \
    X(FrameworkSceneInfo, E)              \
    X(FrameworkSceneSettings, E)          \
    X(FrameworkSceneSwitchAction, E)      \
    X(FrameworkScriptData, E)             \
    X(FrameworkSeams, E)                  \
    X(FrameworkServiceLocator, E)         \
    X(FrameworkSettingsManager, E)        \
    X(FrameworkSortingMap, E)             \
    X(FrameworkSortingMapFollower, E)     \
    X(FrameworkSound, E)                  \
    X(FrameworkSoundAction, E)            \
    X(FrameworkSpeech, E)                 \
    X(FrameworkSpeechAction, E)           \
    X(FrameworkSpeechManager, E)          \
    X(FrameworkStateHandler, E)           \
    X(FrameworkVarCheckAction, E)         \
    X(FrameworkVarSetAction, E)           \
    X(FrameworkVariablesManager, E)       \
    X(MultiSceneChecker, E)               \
    X(SubScene, E)

// With FrameworkNPC and Ep this gives using FrameworkNPC = ::adventure::FrameworkNPC<Ep>; and the
// semicolon is part of the macro because the list puts nothing between its entries. The leading
// colons make the right side name the template and not the alias of the same name. Ep is the
// namespace's own alias, so it has to be declared before the list is expanded. An alias makes no
// new type: copies differ because their Ep<N> differ, and two namespaces given the same N would
// share types and static state. A forward declaration such as class FrameworkNPC; in that
// namespace would clash with the alias.
#define ADVENTURE_FRAMEWORK_ALIAS(Class, E) using Class = ::adventure::Class<E>;
// Tells the compiler that the instance is defined elsewhere, so members that are not inline are
// not instantiated again in each file that uses the copy. A program that calls such a member must
// therefore link the source that expands ADVENTURE_FRAMEWORK_COPY_INSTANCES for the same N, or the
// symbol stays unresolved. C++ allows an explicit instantiation only in a namespace that encloses
// the template, which is why the copy macro expands this before it opens NS and passes the full
// ::adventure::Ep<N>, as the short Ep does not exist there yet.
#define ADVENTURE_FRAMEWORK_EXTERN_INSTANCE(Class, E) extern template class ::adventure::Class<E>;
// Defines the instance with its static data and all its ordinary members, even those nobody calls,
// so each member body must compile for every episode's traits. Member templates are left out and
// are still instantiated where they are used. A member that its class only declares, such as
// FrameworkActionListAsset::Interact, is emitted only if its definition is visible in the source
// that expands this. For N = 1 the list yields lines like template class
// ::adventure::FrameworkNPC<::adventure::Ep<1>>; and each may occur once in the whole program, so
// two sources must not expand it for the same N.
#define ADVENTURE_FRAMEWORK_INSTANCE(Class, E) template class ::adventure::Class<E>;

// The copy of episode N in namespace NS, for every file that uses it.
#define ADVENTURE_FRAMEWORK_COPY(NS, N)                                                  \
    ADVENTURE_FRAMEWORK_CLASSES(ADVENTURE_FRAMEWORK_EXTERN_INSTANCE, ::adventure::Ep<N>) \
    namespace NS {                                                                       \
    using Ep = ::adventure::Ep<N>;                                                       \
    ADVENTURE_FRAMEWORK_CLASSES(ADVENTURE_FRAMEWORK_ALIAS, Ep)                           \
    void RegisterTypes();                                                                \
    }

// The one instantiation of the copy of episode N, in that episode's source.
#define ADVENTURE_FRAMEWORK_COPY_INSTANCES(N) \
    ADVENTURE_FRAMEWORK_CLASSES(ADVENTURE_FRAMEWORK_INSTANCE, ::adventure::Ep<N>)
