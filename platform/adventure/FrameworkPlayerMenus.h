#pragma once

#include <algorithm>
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
// the pause menu's save button, which follows the save lock, the menus that a key turns on and off
// and those shown during gameplay.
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
        return AnyPauseMenuOn(GetMenus(), excludingMenu);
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
        // A copy whose references are not loaded is not asked to load them every frame.
        auto* references = FrameworkHelpers<E>::CachedReferences();
        Menus& atHand =
            references != nullptr && references->menuManager ? references->menuManager->menus : menus;
        ToggleOnInputKey(atHand);
        ShowGameplayMenus(atHand);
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
    static bool AnyPauseMenuOn(const Menus& all, const Menu* excludingMenu) {
        return std::any_of(all.begin(), all.end(), [excludingMenu](const std::unique_ptr<Menu>& menu) {
            return menu.get() != excludingMenu && menu->IsPauseMenu() && menu->IsEnabled();
        });
    }

    // A key menu turns off at its key, and on unless a pause menu was already on this frame.
    static void ToggleOnInputKey(const Menus& all) {
        auto* input = FrameworkServiceLocator<E>::PlayerInput();
        if (input == nullptr) {
            return;
        }
        const bool paused = AnyPauseMenuOn(all, nullptr);
        for (const auto& menu : all) {
            if (menu->appearType != Menu::AppearType::OnInputKey || menu->toggleKey.empty() ||
                !input->InputGetButtonDown(menu->toggleKey, false)) {
                continue;
            }
            if (menu->IsEnabled()) {
                menu->TurnOff();
            } else if (!paused) {
                menu->TurnOn();
            }
        }
    }

    // Gameplay menus are on exactly while the game is in its normal state.
    static void ShowGameplayMenus(const Menus& all) {
        const auto* state = FrameworkServiceLocator<E>::StateHandler();
        const bool inPlay =
            state != nullptr && state->gameState == FrameworkStateHandler<E>::GameState::Normal;
        for (const auto& menu : all) {
            if (menu->appearType == Menu::AppearType::DuringGameplay) {
                inPlay ? menu->TurnOn() : menu->TurnOff();
            }
        }
    }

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
        // One pause for all pause menus that are on, as one unpause when the last goes off: episode 4
        // counts its pauses in the application.
        if (menu.IsPauseMenu() && !ArePauseMenusOn(&menu)) {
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
