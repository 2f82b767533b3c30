/*
 * Supplies the option keys that the frame-rate rows of one namespace copy share. The list is
 * filled on the first request, and callers get a reference to the shared list itself, not a copy.
 */
#include "display/VTLFPSLimitManager.h"

#include "engine/GameObject.h"

namespace display {

template <Copy C>
std::vector<std::string>& VTLFPSLimitManager<C>::GetFPSLimitOptions() {
    if (_FPSLimitOptions.Held().empty()) {
        LoadHardcodedFPSLimits();
    }
    return _FPSLimitOptions.Held();
}

template <Copy C>
void VTLFPSLimitManager<C>::LoadHardcodedFPSLimits() {
    // The position of a key is its option index, so reordering the keys changes what a stored
    // index shows.
    _FPSLimitOptions = std::vector<std::string>{"vsync0", "vsync1", "vsync2", "vsync3", "vsync4"};
}

template <Copy C>
void VTLFPSLimitManager<C>::SetAndSaveFPSLimitForCycleIndex(int) {}

template <Copy C>
void VTLFPSLimitManager<C>::Awake() {
    // A later component does not displace a claim that still holds.
    if (_instance.Get() == nullptr) {
        _instance = this;
    }
    engine::Object::Destroy(GetGameObject());
}

template class VTLFPSLimitManager<Copy::Episode01>;
template class VTLFPSLimitManager<Copy::Episode02>;
template class VTLFPSLimitManager<Copy::Framework03>;
template class VTLFPSLimitManager<Copy::Episode04>;

}  // namespace display
