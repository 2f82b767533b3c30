/*
 * Declares a step whose target comes from a parameter, a constant ID or a direct reference, and
 * whose state is chosen by an enum.
 */
#pragma once

#include "adventure/Episode01.h"
#include "engine/EnumRange.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"

namespace Qv_Episode01 {

// Activates or deactivates an object.
class ActionObjectSetActive : public FrameworkAction {
public:
    enum class VisState { Visible = 0, Invisible = 1 };
    // Gives the first and last enumerator, so a value added after Invisible needs this range
    // extended.
    friend constexpr engine::EnumRange<VisState> EnumRangeOf(VisState) {
        return {VisState::Visible, VisState::Invisible};
    }

    int parameterID = -1;
    int constantID = 0;
    engine::Ref<engine::GameObject> obToAffect;
    VisState visState = VisState::Visible;

    ActionObjectSetActive();

    void AssignValues(Parameters& parameters) override;
    float Run() override;
};

}  // namespace Qv_Episode01
