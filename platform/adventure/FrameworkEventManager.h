#pragma once

#include <functional>

#include "adventure/FrameworkButton.h"
#include "engine/ClassState.h"
#include "engine/EventList.h"

namespace adventure {

template <class E>
class FrameworkHotspot;

// The copy's event hub: what others can listen to without knowing the components that raise it.
template <class E>
class FrameworkEventManager {
public:
    static engine::EventList<FrameworkHotspot<E>&, const FrameworkButton&>& OnHotspotInteract() {
        static engine::ClassState<engine::EventList<FrameworkHotspot<E>&, const FrameworkButton&>> event;
        return event;
    }

    // Raised when the player selects a hotspot, and when the selected hotspot is let go.
    static engine::EventList<FrameworkHotspot<E>&>& OnHotspotSelect() {
        static engine::ClassState<engine::EventList<FrameworkHotspot<E>&>> event;
        return event;
    }
    static engine::EventList<FrameworkHotspot<E>&>& OnHotspotDeselect() {
        static engine::ClassState<engine::EventList<FrameworkHotspot<E>&>> event;
        return event;
    }

    // Raised with the copy's new language number whenever the player changes the language.
    static engine::EventList<int>& OnChangeLanguage() {
        static engine::ClassState<engine::EventList<int>> event;
        return event;
    }

    // One handler at a time; setting it replaces the one before.
    static inline engine::ClassState<std::function<void(FrameworkHotspot<E>&)>> OnDoubleClickHotspot;
};

}  // namespace adventure
