#pragma once

#include <string>

#include "adventure/FrameworkCheckAction.h"
#include "adventure/FrameworkPlayerInput.h"
#include "adventure/FrameworkSeams.h"
#include "adventure/FrameworkServiceLocator.h"
#include "engine/EnumRange.h"

namespace adventure {

// A check of the player's input: a button, an axis, or a single or double tap or click. In
// episodes 2 to 4 a single tap also counts while the system's own input reports a click of
// less than 0.1 seconds ago.
template <class E>
class FrameworkInputCheckAction : public FrameworkCheckAction<E> {
public:
    enum class InputCheckType { Button = 0, Axis = 1, SingleTapOrClick = 2, DoubleTapOrClick = 3 };
    friend constexpr engine::EnumRange<InputCheckType> EnumRangeOf(InputCheckType) {
        return {InputCheckType::Button, InputCheckType::DoubleTapOrClick};
    }

    static constexpr float kSystemClickWindow = 0.1f;

    InputCheckType checkType = InputCheckType::Button;
    std::string inputName;
    float axisThreshold = 0.2f;

    bool CheckCondition() override {
        auto* input = FrameworkServiceLocator<E>::PlayerInput();
        switch (checkType) {
            case InputCheckType::Button:
                return input != nullptr && input->InputGetButton(inputName);
            case InputCheckType::Axis:
                return input != nullptr && input->InputGetAxis(inputName) > axisThreshold;
            case InputCheckType::SingleTapOrClick:
                if constexpr (E::hasInputCheckClickSeam) {
                    if (FrameworkSeams<E>::Get().timeSinceLastAction() < kSystemClickWindow) {
                        return true;
                    }
                }
                return input != nullptr && input->InputGetMouseButtonDown(0);
            case InputCheckType::DoubleTapOrClick:
                return input != nullptr && input->InputGetMouseButtonDown(0) && input->CanDoubleClick();
        }
        return false;
    }
};

}  // namespace adventure
