#pragma once

#include "engine/Component.h"

// Sits in the episodes' in-game save menus: a save into an occupied slot asks first.
class SaveGameConfirmationManager : public engine::Component {
public:
    static constexpr const char* EP01_SAVE_MENU_NAME = "Save_inGame";
    static constexpr const char* SAVE_MENU_NAME = "Save";

    void ShowConfirmationMenu(int saveID);
    // The first framework copy (episodes 1 to 4) that has a save system answers.
    static bool DoesFrameworkSaveExist(int saveID);
    static void FrameworkSaveGame(int saveID);

private:
    int _saveID = 0;
};
