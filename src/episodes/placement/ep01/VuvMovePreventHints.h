#pragma once

#include <string>
#include <vector>

#include "engine/Animator.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"

namespace VTL_Episode01 {

// Hides the "use" hint while the companion walks (its animator in one of the move states).
class VuvMovePreventHints : public engine::Component {
public:
    engine::Ref<engine::Animator> Animator;
    engine::Ref<engine::GameObject> ObjectToDisable;
    std::vector<std::string> Names{"move_L",  "move_R",  "move_D",  "move_U",
                                   "move_UR", "move_UL", "move_DR", "move_DL"};

    static void RegisterType();

protected:
    void Start() override;
    void Update() override;

private:
    bool found_ = false;
};

}  // namespace VTL_Episode01
