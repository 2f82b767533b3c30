#pragma once

#include <string>

namespace inputmap {

// One control of a controller map bound to an action.
struct ActionElementMap {
    std::string actionName;
    // The control by name (see ElementIds); when empty, elementIdentifierId as given.
    std::string element;
    int elementIdentifierId = -1;
    // +1 or -1: the sign the control gives an axis action; an axis drives a button action while it
    // is pushed past half-way that way.
    int axisContribution = 1;
    // Worked out when the manager starts: the action's id, -1 for an unknown action.
    int actionId = -1;
};

}  // namespace inputmap
