#pragma once

#include "engine/Component.h"
#include "engine/Ref.h"

namespace adventure {
template <int N>
struct Ep;
template <class E>
class FrameworkHotspot;
struct FrameworkButton;
}  // namespace adventure

// Slows an episode's framework almost to a stop while a hotspot is selected and lets it run at half speed
// once the hotspot is let go, through the framework player input's time scale. Episodes 3 and 4 have it,
// each instantiated in its own episode's source.
template <class E>
class PauseActionOnHotspotFor : public engine::Component {
public:
    // Scene data of the test scene; not read.
    engine::Ref<engine::GameObject> hotspot;
    engine::Ref<engine::GameObject> btn;

    // Handlers of a hotspot and a button, bound to nothing.
    void OnHotspotInteractSelected(adventure::FrameworkHotspot<E>& selected,
                                   const adventure::FrameworkButton& button);
    void OnHotspotInteractDeselected(adventure::FrameworkHotspot<E>& selected,
                                     const adventure::FrameworkButton& button);

protected:
    void Start() override;
};
