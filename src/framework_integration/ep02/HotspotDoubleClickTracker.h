#pragma once

#include "adventure/Episode02.h"
#include "engine/ClassState.h"
#include "engine/Component.h"
#include "engine/Ref.h"

namespace VTL_Episode02 {

// Records that a hotspot of a chosen double-click kind was double-clicked in the scene, for episode 2's
// condition step.
class HotspotDoubleClickTracker : public engine::Component {
public:
    using DoubleClickKind = Qv_Episode02::FrameworkHotspot::DoubleClickingHotspot;

    static constexpr const char* kFullName = "VTL_Episode02.HotspotDoubleClickTracker";

    DoubleClickKind DoubleClickingType = DoubleClickKind::TriggersInteractionInstantly;

    // The tracker remembered, else the first one among the active objects of the loaded scenes; nothing,
    // with an error, when the scene has none.
    static HotspotDoubleClickTracker* Instance();

    bool WasHotspotDoubleClicked() const { return _wasHotspotDoubleClicked; }
    void OnDoubleClickHotspot(Qv_Episode02::FrameworkHotspot& hotspot);

protected:
    // Sets itself as the event hub's double-click handler, replacing any handler set before.
    void Awake() override;
    // The handler it set goes with it, so the hub never calls a tracker that is gone.
    void OnDestroy() override;

private:
    static inline engine::ClassState<engine::Ref<HotspotDoubleClickTracker>> _Instance;
    static inline engine::ClassState<engine::Ref<HotspotDoubleClickTracker>> handlerOwner_;

    bool _wasHotspotDoubleClicked = false;
};

}  // namespace VTL_Episode02
