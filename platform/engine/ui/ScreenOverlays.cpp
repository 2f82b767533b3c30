/*
 * Keeps a list of named line writers on the current runtime, so each call here reaches whichever
 * runtime is current at that moment.
 */
#include "engine/ui/ScreenOverlays.h"

#include "engine/Runtime.h"

namespace engine {

ScreenOverlays& ScreenOverlays::Instance() {
    return Runtime::Current().GetScreenOverlays();
}

void ScreenOverlays::Set(const std::string& name, Describer describe) {
    for (auto& [existing, describer] : Instance().overlays_) {
        if (existing == name) {
            // The entry keeps its slot, so a replaced overlay still draws in its old place.
            describer = std::move(describe);
            return;
        }
    }
    Instance().overlays_.emplace_back(name, std::move(describe));
}

void ScreenOverlays::Describe(std::vector<std::string>& lines) {
    for (const auto& [name, describe] : Instance().overlays_) {
        if (describe) {
            describe(lines);
        }
    }
}

}  // namespace engine
