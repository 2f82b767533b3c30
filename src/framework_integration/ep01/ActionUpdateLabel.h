#pragma once

#include <string>

#include "adventure/Episode01.h"

namespace Qv_Episode01 {

// Sets the text of a menu label; the room name label takes its text from episode 1's locale.
class ActionUpdateLabel : public FrameworkAction {
public:
    static constexpr const char* kRoomNameMenu = "RoomName";
    static constexpr const char* kRoomNameLabel = "Name";

    std::string MenuToChange;
    std::string LabelToChange;
    std::string NewLabel;

    ActionUpdateLabel();

    float Run() override;
};

}  // namespace Qv_Episode01
