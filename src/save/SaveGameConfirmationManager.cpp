/*
 * Saves the game in the chosen slot for each episode that has a save system, and asks the player
 * first when the slot is taken. The templates hide the differences between the episode types, and
 * an episode without a save system is skipped.
 */
#include "save/SaveGameConfirmationManager.h"

#include <optional>

#include "adventure/Episodes.h"
#include "engine/FileSystem.h"
#include "ui/MessageSystem.h"

namespace {

// Whether that copy has a save system, and if so whether the slot holds a save file.
template <class E>
std::optional<bool> SaveExists(int saveID) {
    if (adventure::FrameworkServiceLocator<E>::SaveSystem() == nullptr) {
        return std::nullopt;
    }
    // One file with any of the extensions makes the slot count as taken. False means a save system
    // with an empty slot, while nullopt means no save system.
    for (std::string_view extension : adventure::FrameworkSaveSystem<E>::kExtensions) {
        if (engine::FileSystem::IsFile(adventure::FrameworkSaveSystem<E>::GetSavePath(saveID, extension))) {
            return true;
        }
    }
    return false;
}

template <class E>
void SaveInto(int saveID, const char* menuName, bool fade) {
    auto* saveSystem = adventure::FrameworkServiceLocator<E>::SaveSystem();
    if (saveSystem == nullptr) {
        return;
    }
    if (auto* menus = adventure::FrameworkServiceLocator<E>::PlayerMenus()) {
        if (auto* menu = menus->GetMenuWithName(menuName)) {
            menu->TurnOff(fade);
        }
    }
    // The choice is made at compile time, because the two kinds of SaveGame take different
    // arguments and the branch not taken is never instantiated.
    if constexpr (E::episode == 1) {
        saveSystem->SaveGame(saveID);
    } else {
        saveSystem->SaveGame(saveID, true, "");
    }
}

}  // namespace

void SaveGameConfirmationManager::ShowConfirmationMenu(int saveID) {
    _saveID = saveID;
    if (!DoesFrameworkSaveExist(saveID)) {
        FrameworkSaveGame(saveID);
        return;
    }
    // The first callback does nothing, the second saves. The slot is captured by value, so a later
    // call that changes _saveID cannot redirect this save.
    MessageSystem::ShowMessage(
        MessageSystemMessageType::SaveConfirmationNotification, [] {},
        [saveID] { FrameworkSaveGame(saveID); });
}

bool SaveGameConfirmationManager::DoesFrameworkSaveExist(int saveID) {
    for (std::optional<bool> answer :
         {SaveExists<Qv_Episode01::Ep>(saveID), SaveExists<Qv_Episode02::Ep>(saveID),
          SaveExists<Qv_Episode03::Ep>(saveID), SaveExists<Qv_Episode04::Ep>(saveID)}) {
        // Tests whether there is an answer, not whether it is true. With nullopt from episode 1
        // and false from episode 2, the result is false and episodes 3 and 4 are not considered.
        if (answer) {
            return *answer;
        }
    }
    return false;
}

void SaveGameConfirmationManager::FrameworkSaveGame(int saveID) {
    SaveInto<Qv_Episode01::Ep>(saveID, EP01_SAVE_MENU_NAME, false);
    SaveInto<Qv_Episode02::Ep>(saveID, SAVE_MENU_NAME, true);
    SaveInto<Qv_Episode03::Ep>(saveID, SAVE_MENU_NAME, true);
    SaveInto<Qv_Episode04::Ep>(saveID, SAVE_MENU_NAME, true);
}
