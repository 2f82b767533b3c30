#pragma once

#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/ui/EventHandlers.h"

namespace engine {
class Slider;
}

// Steps a slider by fixed amounts on left and right moves, by the fast step while one of the named
// actions is held. The step starts from the value this component saw last, whatever the slider's own
// move did.
class SliderMoveHandler : public engine::Component,
                          public engine::IMoveHandler,
                          public engine::IEndDragHandler {
public:
    float Step = 0.5f;
    std::vector<std::string> FastStepButtonAction{"Accept"};
    float FastStep = 2.0f;

    void OnMove(engine::MoveDirection direction) override;
    void OnEndDrag() override;

protected:
    void Awake() override;

private:
    engine::Ref<engine::Slider> _slider;
    float _previousSliderValue = 0.0f;
};
