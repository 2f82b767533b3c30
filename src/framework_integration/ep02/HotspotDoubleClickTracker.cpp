/*
 * Listens for hotspot double clicks through the event hub's single handler and latches a flag on a
 * matching kind. The flag is never reset, so it lasts as long as the tracker.
 */
#include "framework_integration/ep02/HotspotDoubleClickTracker.h"

#include <string>

#include "engine/Log.h"
#include "engine/Object.h"

namespace VTL_Episode02 {

using Events = Qv_Episode02::FrameworkEventManager;

HotspotDoubleClickTracker* HotspotDoubleClickTracker::Instance() {
    if (HotspotDoubleClickTracker* remembered = _Instance.Get()) {
        return remembered;
    }
    _Instance = engine::Object::FindObjectOfType<HotspotDoubleClickTracker>();
    if (HotspotDoubleClickTracker* found = _Instance.Get()) {
        return found;
    }
    engine::Log::Error(std::string("An instance of ") + kFullName +
                       " is needed in the scene, but there is none!");
    return nullptr;
}

void HotspotDoubleClickTracker::OnDoubleClickHotspot(Qv_Episode02::FrameworkHotspot& hotspot) {
    if (hotspot.doubleClickingHotspot == DoubleClickingType) {
        _wasHotspotDoubleClicked = true;
    }
}

void HotspotDoubleClickTracker::Awake() {
    handlerOwner_ = this;
    // The lambda holds a Ref, not a raw pointer, and resolves it at each event, so a destroyed
    // tracker is skipped.
    Events::OnDoubleClickHotspot =
        [tracker = engine::Ref<HotspotDoubleClickTracker>(this)](Qv_Episode02::FrameworkHotspot& hotspot) {
            if (HotspotDoubleClickTracker* live = tracker.Get()) {
                live->OnDoubleClickHotspot(hotspot);
            }
        };
}

void HotspotDoubleClickTracker::OnDestroy() {
    // Example: if A wakes, then B, the handler is B's; destroying A must leave it alone, and
    // destroying B clears it.
    if (handlerOwner_.Get() == this) {
        Events::OnDoubleClickHotspot = nullptr;
        handlerOwner_.Reset();
    }
}

}  // namespace VTL_Episode02
