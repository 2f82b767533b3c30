#pragma once

#include <functional>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"

// The hold-to-skip ring of a cinematic: it fills while "Submit" or mouse button 0 is held and drains when
// released, in unscaled time, and runs its call-back when full. Driven by the movie manager only.
class CinematicSkipManager : public engine::Component {
public:
    bool IsTracking = false;
    engine::Ref<engine::Canvas> RootCanvas;
    engine::Ref<engine::Image> RadialFillImage;
    std::function<void()> _callback;
    float TimeToWait = 3.0f;
    // Factor on the drain rate.
    float DecaySpeed = 1.0f;
    float CurrentTime = 0.0f;

    void StartTracking(std::function<void()> callback);
    void StopTracking();
    // One frame of the ring.
    void CustomUpdate();

private:
    void SetRootCanvasEnabled(bool enabled);
    void ShowFill();
};
