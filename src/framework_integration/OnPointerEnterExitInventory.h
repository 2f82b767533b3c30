#pragma once

#include <string>

#include "adventure/FrameworkMenu.h"
#include "adventure/FrameworkPlayerMenus.h"
#include "adventure/FrameworkRuntimeInventory.h"
#include "adventure/FrameworkServiceLocator.h"
#include "engine/Component.h"
#include "engine/Log.h"
#include "engine/Routine.h"
#include "engine/Waits.h"
#include "engine/ui/EventHandlers.h"

// An area of an episode's interface: a pointer that stays over it for 0.1 s of real time closes the
// inventory menu while an inventory item is selected (episodes 2 to 4).
template <class E>
class OnPointerEnterExitInventory : public engine::Component,
                                    public engine::IPointerEnterHandler,
                                    public engine::IPointerExitHandler {
public:
    static constexpr double MIN_DELAY_BEFORE_EXIT_INVENTORY = 0.1;

    std::string InventoryMenuName = "Inventory";
    bool ShouldFade = true;

    void OnPointerEnter() override {
        _isPointEntered = true;
        StartRoutine(CheckAndManageMenu());
    }
    void OnPointerExit() override { _isPointEntered = false; }

    // Each entry runs its own check; the game's time scale does not delay it.
    engine::Routine CheckAndManageMenu() {
        engine::Log::Error(std::string("OnPointerEnterExitInventory: (1) IsPointEntered=") + Flag());
        co_await engine::WaitForSecondsRealtime{MIN_DELAY_BEFORE_EXIT_INVENTORY};
        engine::Log::Error(std::string("OnPointerEnterExitInventory: (2) IsPointEntered=") + Flag());
        if (!_isPointEntered) {
            co_return;
        }
        auto* menus = adventure::FrameworkServiceLocator<E>::PlayerMenus();
        _menu = menus != nullptr ? menus->GetMenuWithName(InventoryMenuName) : nullptr;
        const auto* inventory = adventure::FrameworkServiceLocator<E>::RuntimeInventory();
        if (_menu == nullptr || inventory == nullptr || !inventory->selectedItem) {
            co_return;
        }
        if (_menu->IsManualControlled() || _menu->appearType == Menu::AppearType::OnInteraction) {
            _menu->TurnOff(ShouldFade);
        }
    }

private:
    using Menu = adventure::FrameworkMenu<E>;

    const char* Flag() const { return _isPointEntered ? "True" : "False"; }

    Menu* _menu = nullptr;
    bool _isPointEntered = false;
};
