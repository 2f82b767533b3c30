#pragma once

#include <string>

#include "adventure/Episode01.h"
#include "engine/Component.h"
#include "engine/EnumRange.h"

namespace VTL_Episode01 {

// A framework input button of episode 1 turns a named menu on or off.
class OnInputMenuStateChanger : public engine::Component {
public:
    enum class MenuState { On = 0, Off = 1 };
    friend constexpr engine::EnumRange<MenuState> EnumRangeOf(MenuState) {
        return {MenuState::On, MenuState::Off};
    }

    std::string InputAxis;
    std::string MenuName;
    MenuState NewMenuState = MenuState::On;
    bool DoFade = false;

protected:
    void Start() override;
    void Update() override;

private:
    // Menus belong to the copy's menu asset, which the player references can swap: looked up by name.
    Qv_Episode01::FrameworkMenu* Menu();

    Qv_Episode01::FrameworkMenu* _menu = nullptr;
};

}  // namespace VTL_Episode01
