/*
 * Exposes one operation that runs the action list in HideWindowAL. The hiding itself is left to
 * that list; no window object is touched here.
 */
#include "episodes/proxies/ep04/VTLProjectionRoomWindowManipulator.h"

#include "engine/TypeBuilder.h"
#include "episodes/RunActionList.h"

void VTLProjectionRoomWindowManipulator::RegisterType() {
    using P = VTLProjectionRoomWindowManipulator;
    engine::TypeRegistry::Component<P>("VTLProjectionRoomWindowManipulator")
        .Field("HideWindowAL", &P::HideWindowAL)
        .Operation("HideWindow", &P::HideWindow);
}

void VTLProjectionRoomWindowManipulator::HideWindow() {
    episodes::RunActionList(HideWindowAL);
}
