#pragma once

#include "engine/Component.h"

namespace VTL_Episode01 {

// Marks a button of episode 1's menus, for the back button to make interactable again.
class MenuButton : public engine::Component {};

}  // namespace VTL_Episode01
