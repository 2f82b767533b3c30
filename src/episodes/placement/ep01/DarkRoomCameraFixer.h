#pragma once

#include "engine/Component.h"

namespace VTL_Episode01 {

// Puts the dark room's camera back where the scene needs it.
class DarkRoomCameraFixer : public engine::Component {
public:
    static void RegisterType();

    void SetCameraPosition();
};

}  // namespace VTL_Episode01
