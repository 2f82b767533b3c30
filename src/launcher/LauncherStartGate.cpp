/*
 * Lets one launcher start run at a time by remembering its holder and description in _start.
 * TryBegin records them once Allows agrees, and End clears them.
 */
#include "launcher/LauncherStartGate.h"

#include "engine/Log.h"

bool LauncherStartGate::TryBegin(engine::Component& holder, std::string what) {
    if (!Allows(what)) {
        return false;
    }
    _start.holder = &holder;
    _start.what = std::move(what);
    return true;
}

bool LauncherStartGate::Allows(std::string_view request) {
    if (!IsBusy()) {
        return true;
    }
    engine::Log::Warning("Launcher :- " + std::string(request) + " ignored, " + _start.what +
                         " is under way");
    return false;
}

void LauncherStartGate::End(const engine::Component& holder) {
    // A call from a component that isn't the holder changes nothing, so it can't free another's
    // start.
    if (IsHeldBy(holder)) {
        _start = Start{};
    }
}

bool LauncherStartGate::IsHeldBy(const engine::Component& holder) {
    return _start.holder.Get() == &holder;
}
