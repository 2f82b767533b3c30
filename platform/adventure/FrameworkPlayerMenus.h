#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "adventure/FrameworkHelpers.h"
#include "adventure/FrameworkHotspot.h"
#include "adventure/FrameworkMenu.h"
#include "adventure/FrameworkMenuManager.h"
#include "adventure/FrameworkPlayerInteraction.h"
#include "adventure/FrameworkServiceLocator.h"
#include "adventure/FrameworkStateHandler.h"
#include "engine/Component.h"

namespace adventure {

// The copy's menus at run time: finding them, the interaction menus of a hotspot, pause menus,
// and the pause menu's save button, which follows the save lock.
template <class E>
class FrameworkPlayerMenus : public engine::Component {
public:
    using Menu = FrameworkMenu<E>;
    using Menus = std::vector<std::unique_ptr<Menu>>;

    static constexpr std::string_view kPauseMenu = "Pause";
    static constexpr std::string_view kSaveButton = "SaveButton";

    // Used when the references hold no menu manager.
    Menus menus;
    bool lockSave = false;

    Menus& GetMenus() {
        auto* references = FrameworkHelpers<E>::GetReferences();
        return references != nullptr && references->menuManager ? references->menuManager->menus : menus;
    }

    Menu* GetMenuWithName(std::string_view name) {
        for (const auto& menu : GetMenus()) {
            if (menu->title == name) {
                return menu.get();
            }
        }
        return nullptr;
    }
    FrameworkMenuElement<E>* GetElementWithName(std::string_view menuName, std::string_view elementName) {
        Menu* menu = GetMenuWithName(menuName);
        return menu != nullptr ? menu->GetElementWithName(elementName) : nullptr;
    }

    bool ArePauseMenusOn(const Menu* excludingMenu = nullptr) {
        for (const auto& menu : GetMenus()) {
            if (menu.get() != excludingMenu && menu->IsPauseMenu() && menu->IsEnabled()) {
                return true;
            }
        }
        return false;
    }

    bool IsInteractionMenuOn() {
        for (const auto& menu : GetMenus()) {
            if (menu->appearType == Menu::AppearType::OnInteraction && menu->IsEnabled()) {
                return true;
            }
        }
        return false;
    }
    void SetInteractionMenus(bool turnOn) {
        for (const auto& menu : GetMenus()) {
            if (menu->appearType == Menu::AppearType::OnInteraction) {
                turnOn ? menu->TurnOn() : menu->TurnOff();
            }
        }
    }
    void CloseInteractionMenus() { SetInteractionMenus(false); }
    void EnableInteractionMenus(FrameworkHotspot<E>* hotspot) {
        if (auto* interaction = FrameworkServiceLocator<E>::PlayerInteraction()) {
            interaction->SetActiveHotspot(hotspot);
        }
        SetInteractionMenus(true);
    }

    bool IsSavingLocked() {
        const auto* state = FrameworkServiceLocator<E>::StateHandler();
        return lockSave ||
               (state != nullptr && state->gameState == FrameworkStateHandler<E>::GameState::Cutscene);
    }

    // Episode 4: the pause menu's save button hidden while saving was locked.
    FrameworkMenuElement<E>* _invisibleSaveButton = nullptr;
    Menu* _pauseMenu = nullptr;

protected:
    void Awake() override {
        Menu::OnMenuTurned = [](Menu& menu, bool on) {
            if (auto* menus = FrameworkServiceLocator<E>::PlayerMenus()) {
                on ? menus->MenuTurnedOn(menu) : menus->MenuTurnedOff(menu);
            }
        };
    }

    void Update() override {
        if constexpr (E::reshowsLockedSaveButton) {
            if (_invisibleSaveButton != nullptr && !IsSavingLocked()) {
                _invisibleSaveButton->isVisible = true;
                _invisibleSaveButton->RecalculateSize();
                if (_pauseMenu != nullptr) {
                    _pauseMenu->Recalculate();
                }
                _invisibleSaveButton = nullptr;
                _pauseMenu = nullptr;
            }
        }
    }

private:
    void MenuTurnedOn(Menu& menu) {
        if (menu.title == kPauseMenu) {
            if (auto* saveButton = menu.GetElementWithName(kSaveButton)) {
                const bool locked = IsSavingLocked();
                saveButton->isVisible = !locked;
                menu.Recalculate();
                if constexpr (E::reshowsLockedSaveButton) {
                    if (locked) {
                        _invisibleSaveButton = saveButton;
                        _pauseMenu = &menu;
                    }
                }
            }
        }
        if (menu.IsPauseMenu()) {
            if (auto* state = FrameworkServiceLocator<E>::StateHandler()) {
                state->Pause();
            }
        }
    }

    void MenuTurnedOff(Menu& menu) {
        if (!menu.IsPauseMenu() || ArePauseMenusOn(&menu)) {
            return;
        }
        if (auto* state = FrameworkServiceLocator<E>::StateHandler()) {
            state->Unpause();
        }
    }
};

}  // namespace adventure
