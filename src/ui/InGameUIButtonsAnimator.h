#pragma once

#include <string>

#include "adventure/FrameworkGlobalVariables.h"
#include "engine/Animator.h"
#include "engine/Component.h"
#include "engine/Ref.h"

// Makes the in-game menu's inventory and paper-city buttons glow while their framework global booleans
// are set (episodes 3 and 4), each time it is enabled.
template <class E>
class InGameUIButtonsAnimator : public engine::Component {
public:
    int InventoryButtonVariableID = 8;
    int PaperCityButtonVariableID = 5;
    std::string IdleStateName = "idle";
    std::string GlowStateName = "glow";
    engine::Ref<engine::Animator> InventoryButtonFramework;
    engine::Ref<engine::Animator> PaperCityButtonFramework;

protected:
    void OnEnable() override {
        Show(InventoryButtonVariableID, InventoryButtonFramework);
        Show(PaperCityButtonVariableID, PaperCityButtonFramework);
    }

private:
    void Show(int variableId, const engine::Ref<engine::Animator>& button) const {
        const bool glow = adventure::FrameworkGlobalVariables<E>::GetBooleanValue(variableId);
        if (engine::Animator* animator = button.Get()) {
            animator->Play(glow ? GlowStateName : IdleStateName);
        }
    }
};
