#pragma once

#include "adventure/Ep.h"
#include "adventure/FrameworkButton.h"
#include "engine/Component.h"
#include "engine/EventList.h"
#include "engine/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace adventure {
template <class E>
class FrameworkHotspot;
}

// The label shown at a clicked exit of a room (a hotspot that can be used but not looked at): its name and
// the icon of its first use interaction, until the next press of the primary button or the next scene load.
// The label stands at the hotspot's world position. One label serves all four episodes and is kept across
// scene loads.
class ExitHotspotUIDisplay : public engine::Component {
public:
    template <int N>
    using Hotspot = adventure::FrameworkHotspot<adventure::Ep<N>>;

    engine::Ref<engine::Text> ExitLabelText;
    engine::Ref<engine::Image> ExitIconImage;

    static ExitHotspotUIDisplay* Instance() { return instance_.Get(); }

    // A hotspot click in an episode; episode 1's copy calls its overload, the other three listen to their
    // copies' hotspot-interact events. The arguments are not used: the copy's active hotspot counts.
    void OnHotspotInteractDelegate(Hotspot<1>& hotspot, const adventure::FrameworkButton& button);
    void OnHotspotInteractDelegate(Hotspot<2>& hotspot, const adventure::FrameworkButton& button);
    void OnHotspotInteractDelegate(Hotspot<3>& hotspot, const adventure::FrameworkButton& button);
    void OnHotspotInteractDelegate(Hotspot<4>& hotspot, const adventure::FrameworkButton& button);

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    template <int N>
    engine::Ref<Hotspot<N>>& Remembered();
    template <int N>
    void Remember();
    template <int N>
    bool ShowFrom();
    void ShowExitHotspotUI();
    void PlaceAt(engine::Vector3 world);
    void HideExitHotpotUI();
    void OnSceneLoaded();

    static inline engine::Ref<ExitHotspotUIDisplay> instance_;

    // The label's own UI rectangle (one is added when its object has none).
    engine::Ref<engine::RectTransform> _transform;
    engine::Ref<Hotspot<1>> _activeHotspotEp01;
    engine::Ref<Hotspot<2>> _activeHotspotEp02;
    engine::Ref<Hotspot<3>> _activeHotspotEp03;
    engine::Ref<Hotspot<4>> _activeHotspotEp04;
    engine::ListenerId sceneLoaded_ = 0;
    engine::ListenerId hotspotInteract_[3] = {0, 0, 0};
};
