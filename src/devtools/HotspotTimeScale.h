#pragma once

#include "adventure/FrameworkEventManager.h"
#include "adventure/FrameworkHotspot.h"
#include "adventure/FrameworkPlayerInput.h"
#include "adventure/FrameworkServiceLocator.h"
#include "devtools/PauseActionOnHotspot.h"

// The time scales that the hotspot pause components give an episode's framework player input: nearly
// stopped while a hotspot is selected, half speed once it is let go. The copy applies them itself.
template <class E>
struct HotspotTimeScale {
    static constexpr float kSelected = 0.001f;
    static constexpr float kDeselected = 0.5f;

    static void Set(float timeScale) {
        if (auto* input = adventure::FrameworkServiceLocator<E>::PlayerInput()) {
            input->SetTimeScale(timeScale);
        }
    }

    // The listeners hold nothing of the component, so they may outlive it, as they do.
    static void Listen() {
        adventure::FrameworkEventManager<E>::OnHotspotSelect().AddListener(
            [](adventure::FrameworkHotspot<E>&) { Set(kSelected); });
        adventure::FrameworkEventManager<E>::OnHotspotDeselect().AddListener(
            [](adventure::FrameworkHotspot<E>&) { Set(kDeselected); });
    }
};

template <class E>
void PauseActionOnHotspotFor<E>::Start() {
    HotspotTimeScale<E>::Listen();
}

template <class E>
void PauseActionOnHotspotFor<E>::OnHotspotInteractSelected(adventure::FrameworkHotspot<E>&,
                                                           const adventure::FrameworkButton&) {
    HotspotTimeScale<E>::Set(HotspotTimeScale<E>::kSelected);
}

template <class E>
void PauseActionOnHotspotFor<E>::OnHotspotInteractDeselected(adventure::FrameworkHotspot<E>&,
                                                             const adventure::FrameworkButton&) {
    HotspotTimeScale<E>::Set(HotspotTimeScale<E>::kDeselected);
}
