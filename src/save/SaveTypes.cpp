/*
 * Makes the save system known to the engine in two stages with different lifetimes. The flush hook
 * and the four option stores are guarded by a flag that is cleared at the end of a run, while the
 * type descriptions are guarded by a plain static that lasts as long as the process. In a second
 * run within one process the hooks are therefore installed again, and the function returns before
 * it describes a type twice.
 */
#include "save/SaveTypes.h"

#include "engine/ClassState.h"
#include "engine/TypeBuilder.h"
#include "engine/TypeRegistry.h"
#include "framework_integration/FrameworkOptionsStore.h"
#include "save/AutoSaveIcon.h"
#include "save/EpisodeCompletedSetter.h"
#include "save/OnClickForceSave.h"
#include "save/SaveGameConfirmationManager.h"
#include "save/SaveLoadDataManager.h"
#include "save/SaveLoadManager.h"
#include "save/SaveLoadUIDisplay.h"
#include "save/UIProfileDisplayPanel.h"

void SaveTypes::Register() {
    // The hooks belong to the run and go with the reset list at its end; the types are described once.
    static engine::ClassState<bool> hooksInstalled;
    // Must stay ahead of the check of done, whose early return would otherwise skip the hooks from
    // the second run on.
    if (!hooksInstalled) {
        hooksInstalled = true;
        SaveLoadManager::InstallFlushHook();
        FrameworkOptionsStore<1>::Install();
        FrameworkOptionsStore<2>::Install();
        FrameworkOptionsStore<3>::Install();
        FrameworkOptionsStore<4>::Install();
    }
    static bool done = false;
    if (done) {
        return;
    }
    done = true;
    // KeyTypeMap is no field: no authored value replaces it.
    engine::TypeRegistry::Asset<SaveLoadDataManager>("SaveLoadDataManager")
        .Field("UseUIWhileSaving", &SaveLoadDataManager::UseUIWhileSaving)
        .Field("SaveLoadUIDisplayTime", &SaveLoadDataManager::SaveLoadUIDisplayTime)
        .Field("SaveLoadUIDisplayTemplate", &SaveLoadDataManager::SaveLoadUIDisplayTemplate)
        .Field("PreQuitExtraTimeDelay", &SaveLoadDataManager::PreQuitExtraTimeDelay);
    // The string is the name content uses and the member pointer is where its value goes, so
    // renaming a member leaves content intact while changing the string does not.
    engine::TypeRegistry::Component<SaveLoadUIDisplay>("SaveLoadUIDisplay")
        .Field("OnStartSave", &SaveLoadUIDisplay::OnStartSave)
        .Field("OnEndSave", &SaveLoadUIDisplay::OnEndSave);
    engine::TypeRegistry::Component<AutoSaveIcon>("AutoSaveIcon")
        .Field("FadeTime", &AutoSaveIcon::FadeTime)
        .Field("DisplayTime", &AutoSaveIcon::DisplayTime)
        .Operation("DisplayIcon", &AutoSaveIcon::DisplayIcon)
        .Operation("HideIcon", &AutoSaveIcon::HideIcon);
    engine::TypeRegistry::Component<SaveGameConfirmationManager>("SaveGameConfirmationManager")
        .Operation("ShowConfirmationMenu", &SaveGameConfirmationManager::ShowConfirmationMenu);
    // No fields or operations are registered here, so content can place this component but sets
    // nothing on it.
    engine::TypeRegistry::Component<OnClickForceSave>("OnClickForceSave");
    engine::TypeRegistry::Component<EpisodeCompletedSetter>("EpisodeCompletedSetter")
        .Field("Episode", &EpisodeCompletedSetter::Episode);
    engine::TypeRegistry::Component<UIProfileDisplayPanel>("UIProfileDisplayPanel")
        .Field("_profilePickerActionName", &UIProfileDisplayPanel::_profilePickerActionName)
        .Field("_buttonIconImage", &UIProfileDisplayPanel::_buttonIconImage)
        .Field("_currentProfileNameText", &UIProfileDisplayPanel::_currentProfileNameText);
}
