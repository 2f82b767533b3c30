#pragma once

#include <string>

#include "adventure/FrameworkAction.h"
#include "adventure/FrameworkMenu.h"
#include "adventure/FrameworkPlayerMenus.h"
#include "adventure/FrameworkServiceLocator.h"
#include "engine/EnumRange.h"

namespace adventure {

// The step that turns one of the copy's menus, named by its title, on or off; it ends at once. A menu the
// copy does not have changes nothing.
template <class E>
class FrameworkMenuStateAction : public FrameworkAction<E> {
public:
    enum class ChangeType { TurnOnMenu = 0, TurnOffMenu = 1 };
    friend constexpr engine::EnumRange<ChangeType> EnumRangeOf(ChangeType) {
        return {ChangeType::TurnOnMenu, ChangeType::TurnOffMenu};
    }

    ChangeType changeType = ChangeType::TurnOnMenu;
    std::string menuToChange;
    bool doFade = false;

    float Run() override {
        auto* menus = FrameworkServiceLocator<E>::PlayerMenus();
        FrameworkMenu<E>* menu = menus != nullptr ? menus->GetMenuWithName(menuToChange) : nullptr;
        if (menu != nullptr) {
            changeType == ChangeType::TurnOnMenu ? menu->TurnOn(doFade) : menu->TurnOff(doFade);
        }
        return 0.0f;
    }
};

}  // namespace adventure
