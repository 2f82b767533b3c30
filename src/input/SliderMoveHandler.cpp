/*
 * Moves a slider by its own step, measured from a remembered value that Awake, OnMove and
 * OnEndDrag refresh from the slider.
 */
#include "input/SliderMoveHandler.h"

#include "engine/GameObject.h"
#include "engine/ui/Slider.h"
#include "inputmap/InputManager.h"

void SliderMoveHandler::Awake() {
    _slider = GetComponent<engine::Slider>();
    if (const engine::Slider* slider = _slider.Get()) {
        _previousSliderValue = slider->value;
    }
}

void SliderMoveHandler::OnMove(engine::MoveDirection direction) {
    engine::Slider* slider = _slider.Get();
    if (slider == nullptr) {
        return;
    }
    inputmap::InputManager* layer = inputmap::InputManager::Current();
    const inputmap::Player* player = layer != nullptr ? layer->GetPlayer(0) : nullptr;
    bool fast = false;
    for (const std::string& action : FastStepButtonAction) {
        if (player != nullptr && player->GetButton(action)) {
            fast = true;
            break;
        }
    }
    // From 5, a right move goes to 5.5 with the default Step, or to 7 with a fast action held.
    const float step = fast ? FastStep : Step;
    if (direction == engine::MoveDirection::Left) {
        slider->SetValue(_previousSliderValue - step);
    } else if (direction == engine::MoveDirection::Right) {
        slider->SetValue(_previousSliderValue + step);
    }
    // Read back instead of computed, since the slider may limit what it was given.
    _previousSliderValue = slider->value;
}

// Without this, the first move after a drag would start from the value before it.
void SliderMoveHandler::OnEndDrag() {
    if (const engine::Slider* slider = _slider.Get()) {
        _previousSliderValue = slider->value;
    }
}
