#pragma once

#include <string>
#include <string_view>

#include "engine/ClassState.h"
#include "engine/Component.h"
#include "engine/Ref.h"

// One start, continue or load at a time across the whole launcher. The request that goes ahead holds the
// gate until it comes back to the launcher or the launcher scene is left (the holder goes with it); every
// other request meanwhile is ignored with a warning, whichever button it comes from.
class LauncherStartGate {
public:
    // Holds the gate for `what` ("new game ep=1"); false, with the ignored request logged, while
    // another start is under way.
    static bool TryBegin(engine::Component& holder, std::string what);
    // False, with the ignored request logged, while a start is under way.
    static bool Allows(std::string_view request);
    // Lets the gate go, when the holder holds it.
    static void End(const engine::Component& holder);
    static bool IsHeldBy(const engine::Component& holder);
    static bool IsBusy() { return static_cast<bool>(_start.holder); }

private:
    struct Start {
        engine::Ref<engine::Component> holder;
        std::string what;
    };
    static inline engine::ClassState<Start> _start;
};
