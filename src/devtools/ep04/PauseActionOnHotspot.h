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

namespace VTL_Episode04 {

// Slows episode 4's framework almost to a stop while a hotspot is selected and lets it run at half
// speed once the hotspot is let go, through the framework player input's time scale.
class PauseActionOnHotspot : public engine::Component {
public:
    // Scene data of the test scene; not read.
    engine::Ref<engine::GameObject> hotspot;
    engine::Ref<engine::GameObject> btn;

    // Handlers of a hotspot and a button, bound to nothing.
    void OnHotspotInteractSelected(adventure::FrameworkHotspot<adventure::Ep<4>>& selected,
                                   const adventure::FrameworkButton& button);
    void OnHotspotInteractDeselected(adventure::FrameworkHotspot<adventure::Ep<4>>& selected,
                                     const adventure::FrameworkButton& button);

protected:
    void Start() override;
};

}  // namespace VTL_Episode04
