#pragma once

#include <algorithm>
#include <memory>
#include <string_view>
#include <vector>

#include "adventure/FrameworkConstantID.h"
#include "adventure/FrameworkHelpers.h"
#include "adventure/FrameworkHotspot.h"
#include "adventure/FrameworkMenu.h"
#include "adventure/FrameworkMenuInteraction.h"
#include "adventure/FrameworkMenuInventoryBox.h"
#include "adventure/FrameworkMenuLabel.h"
#include "adventure/FrameworkMenuManager.h"
#include "adventure/FrameworkOptions.h"
#include "adventure/FrameworkPlayerInput.h"
#include "adventure/FrameworkPlayerInteraction.h"
#include "adventure/FrameworkServiceLocator.h"
#include "adventure/FrameworkStateHandler.h"
#include "engine/Component.h"
#include "engine/EventList.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace adventure {

// The copy's menus at run time: finding them, the interaction menus of a hotspot, pause menus,
// the pause menu's save button, which follows the save lock, the menus that a key turns on and off and
// those shown during gameplay. Menus and elements are linked to the scene objects that show them (by
// constant id) whenever a scene loads: a linked menu's object is shown exactly while the menu is on, an
// open interaction menu shows the buttons of the icons its hotspot offers, a label shows its text, a
// hotspot label the selected hotspot's name, and an inventory box's slot buttons show the carried items
// and select the one clicked.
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
        if constexpr (E::episode == 1) {
            if (auto* input = FrameworkServiceLocator<E>::PlayerInput()) {
                input->interactionMenuIsOn = IsInteractionMenuOn();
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

    // Links every menu and element to the objects of the loaded scenes that show them.
    void LinkUI() {
        anyLinked_ = false;
        for (const auto& menu : GetMenus()) {
            engine::GameObject* object = FrameworkConstantID<E>::FindObject(menu->linkedUiID);
            menu->linkedObject = object;
            anyLinked_ = anyLinked_ || object != nullptr;
            menu->rectTransform = object != nullptr ? object->GetComponent<engine::RectTransform>() : nullptr;
            for (const auto& element : menu->elements) {
                if (auto* interaction = dynamic_cast<FrameworkMenuInteraction<E>*>(element.get())) {
                    LinkButton(*interaction);
                    anyLinked_ = anyLinked_ || interaction->uiButton.Get() != nullptr;
                } else if (auto* label = dynamic_cast<FrameworkMenuLabel<E>*>(element.get())) {
                    engine::GameObject* text = FrameworkConstantID<E>::FindObject(label->uiTextID);
                    label->uiText = text != nullptr ? text->GetComponent<engine::Text>() : nullptr;
                    anyLinked_ = anyLinked_ || label->uiText.Get() != nullptr;
                } else if (auto* box = dynamic_cast<FrameworkMenuInventoryBox<E>*>(element.get())) {
                    anyLinked_ = LinkSlots(*menu, *box) || anyLinked_;
                }
            }
            ShowLinked(*menu);
        }
    }

    // A linked interaction button was clicked: the interaction with its icon on the selected hotspot.
    void ClickInteraction(int iconId) {
        auto* interaction = FrameworkServiceLocator<E>::PlayerInteraction();
        FrameworkHotspot<E>* hotspot = interaction != nullptr ? interaction->GetActiveHotspot() : nullptr;
        const FrameworkButton* button = hotspot != nullptr ? hotspot->GetButtonWithIcon(iconId) : nullptr;
        if (button == nullptr) {
            return;
        }
        using Type = typename FrameworkPlayerInteraction<E>::InteractionType;
        interaction->ClickButton(button == &hotspot->lookButton ? Type::Examine : Type::Use, iconId, -1);
    }

    // A linked slot button was clicked: the runtime inventory handles the click on that slot.
    void ClickInventorySlot(std::string_view menuName, std::string_view elementName, int slot) {
        Menu* menu = GetMenuWithName(menuName);
        auto* box = menu != nullptr
                        ? dynamic_cast<FrameworkMenuInventoryBox<E>*>(menu->GetElementWithName(elementName))
                        : nullptr;
        auto* inventory = FrameworkServiceLocator<E>::RuntimeInventory();
        if (box != nullptr && inventory != nullptr) {
            inventory->ProcessInventoryBoxClick(*menu, *box, slot,
                                                FrameworkRuntimeInventory<E>::MouseState::Normal);
        }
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

    void Start() override {
        sceneLoaded_ = engine::SceneManager::SceneLoaded().AddListener(
            [this](engine::Scene&, engine::LoadSceneMode) { LinkUI(); });
        LinkUI();
    }
    void OnDestroy() override { engine::SceneManager::SceneLoaded().RemoveListener(sceneLoaded_); }

    void Update() override {
        // A copy whose references are not loaded is not asked to load them every frame.
        auto* references = FrameworkHelpers<E>::CachedReferences();
        Menus& atHand =
            references != nullptr && references->menuManager ? references->menuManager->menus : menus;
        ToggleOnInputKey(atHand);
        ShowGameplayMenus(atHand);
        UpdateLinked();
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
    // A key menu turns off at its key, and on at it unless another menu the player works was already up
    // this frame: a pause menu, or one shown by hand (a journal).
    static void ToggleOnInputKey(const Menus& all) {
        auto* input = FrameworkServiceLocator<E>::PlayerInput();
        if (input == nullptr) {
            return;
        }
        const bool busy = std::any_of(all.begin(), all.end(), [](const std::unique_ptr<Menu>& menu) {
            return menu->IsEnabled() && (menu->IsPauseMenu() || menu->IsManualControlled());
        });
        for (const auto& menu : all) {
            if (menu->appearType != Menu::AppearType::OnInputKey || menu->toggleKey.empty() ||
                !input->InputGetButtonDown(menu->toggleKey, false)) {
                continue;
            }
            if (menu->IsEnabled()) {
                menu->TurnOff();
            } else if (!busy) {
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

    void LinkButton(FrameworkMenuInteraction<E>& element) {
        engine::GameObject* object = FrameworkConstantID<E>::FindObject(element.uiButtonID);
        engine::Button* button = object != nullptr ? object->GetComponent<engine::Button>() : nullptr;
        if (button == element.uiButton.Get()) {
            return;
        }
        element.uiButton = button;
        if (button != nullptr) {
            // Through the locator, so that a button that outlives these menus clicks nothing.
            button->onClick.AddListener([icon = element.iconID] {
                if (auto* menus = FrameworkServiceLocator<E>::PlayerMenus()) {
                    menus->ClickInteraction(icon);
                }
            });
        }
    }

    // Whether any slot is linked. A click on a slot's button is looked up by the menu's and the element's
    // names, so that a button that outlives these menus clicks nothing.
    bool LinkSlots(const Menu& menu, FrameworkMenuInventoryBox<E>& box) {
        box.uiSlotButtons.resize(box.uiSlots.size());
        box.uiSlotTexts.resize(box.uiSlots.size());
        bool linked = false;
        for (std::size_t slot = 0; slot < box.uiSlots.size(); ++slot) {
            engine::GameObject* object = FrameworkConstantID<E>::FindObject(box.uiSlots[slot]);
            engine::Button* button = object != nullptr ? object->GetComponent<engine::Button>() : nullptr;
            box.uiSlotTexts[slot] =
                object != nullptr ? object->template GetComponentInChildren<engine::Text>(true) : nullptr;
            linked = linked || button != nullptr;
            if (button == box.uiSlotButtons[slot].Get()) {
                continue;
            }
            box.uiSlotButtons[slot] = button;
            if (button != nullptr) {
                button->onClick.AddListener(
                    [menuName = menu.title, elementName = box.title, index = static_cast<int>(slot)] {
                        if (auto* menus = FrameworkServiceLocator<E>::PlayerMenus()) {
                            menus->ClickInventorySlot(menuName, elementName, index);
                        }
                    });
            }
        }
        return linked;
    }

    static void ShowSlots(const FrameworkMenuInventoryBox<E>& box) {
        for (std::size_t slot = 0; slot < box.uiSlotTexts.size(); ++slot) {
            if (engine::Text* text = box.uiSlotTexts[slot].Get()) {
                const FrameworkInvItem* item = box.GetItem(static_cast<int>(slot));
                if (const std::string& label = item != nullptr ? item->label : kNoLabel;
                    label != text->text) {
                    text->SetText(label);
                }
            }
        }
    }

    // The menu's object shown while the menu is on; an open menu's interaction buttons follow its hotspot.
    void ShowLinked(Menu& menu) {
        if (engine::GameObject* object = menu.linkedObject.Get();
            object != nullptr && object->ActiveSelf() != menu.IsEnabled()) {
            object->SetActive(menu.IsEnabled());
        }
        if (!menu.IsEnabled()) {
            return;
        }
        auto* interaction = FrameworkServiceLocator<E>::PlayerInteraction();
        FrameworkHotspot<E>* hotspot = interaction != nullptr ? interaction->GetActiveHotspot() : nullptr;
        buttonsShownFor_ = hotspot;
        for (const auto& element : menu.elements) {
            if (auto* offered = dynamic_cast<FrameworkMenuInteraction<E>*>(element.get())) {
                if (engine::Button* button = offered->uiButton.Get()) {
                    button->GetGameObject()->SetActive(
                        hotspot != nullptr && hotspot->GetButtonWithIcon(offered->iconID) != nullptr);
                }
            }
        }
    }

    // Nothing to follow (and no menus looked up) while no scene shows a menu.
    void UpdateLinked() {
        if (!anyLinked_) {
            return;
        }
        auto* interaction = FrameworkServiceLocator<E>::PlayerInteraction();
        const FrameworkHotspot<E>* hotspot =
            interaction != nullptr ? interaction->GetActiveHotspot() : nullptr;
        const bool hotspotChanged = hotspot != buttonsShownFor_.Get();
        for (const auto& menu : GetMenus()) {
            if (const engine::GameObject* object = menu->linkedObject.Get();
                object != nullptr &&
                (object->ActiveSelf() != menu->IsEnabled() || (hotspotChanged && menu->IsEnabled()))) {
                ShowLinked(*menu);
            }
            for (const auto& element : menu->elements) {
                if (auto* box = dynamic_cast<FrameworkMenuInventoryBox<E>*>(element.get())) {
                    ShowSlots(*box);
                    continue;
                }
                auto* label = dynamic_cast<FrameworkMenuLabel<E>*>(element.get());
                engine::Text* text = label != nullptr ? label->uiText.Get() : nullptr;
                if (text == nullptr) {
                    continue;
                }
                if (label->labelType == FrameworkMenuLabel<E>::LabelType::Hotspot) {
                    ShowHotspotName(*text, hotspot);
                } else if (text->text != label->label) {
                    text->SetText(label->label);
                }
            }
        }
    }

    static void ShowHotspotName(engine::Text& text, const FrameworkHotspot<E>* hotspot) {
        if (hotspot == nullptr) {
            if (!text.text.empty()) {
                text.SetText(std::string());
            }
            return;
        }
        std::string name = hotspot->GetName(FrameworkOptions<E>::GetLanguage());
        if (name != text.text) {
            text.SetText(std::move(name));
        }
    }

    void MenuTurnedOn(Menu& menu) {
        ShowLinked(menu);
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
        ShowLinked(menu);
        if (!menu.IsPauseMenu() || ArePauseMenusOn(&menu)) {
            return;
        }
        if (auto* state = FrameworkServiceLocator<E>::StateHandler()) {
            state->Unpause();
        }
    }

    static inline const std::string kNoLabel;

    engine::ListenerId sceneLoaded_ = 0;
    bool anyLinked_ = false;
    // The hotspot whose icons the open interaction menu's buttons show.
    engine::Ref<FrameworkHotspot<E>> buttonsShownFor_;
};

}  // namespace adventure
