#pragma once

#include "adventure/Episode04.h"
#include "engine/Component.h"
#include "engine/Ref.h"

// Lets a scene event run the action list that hides the projection room's window.
class VTLProjectionRoomWindowManipulator : public engine::Component {
public:
    engine::Ref<Qv_Episode04::FrameworkActionList> HideWindowAL;

    static void RegisterType();

    void HideWindow();
};
