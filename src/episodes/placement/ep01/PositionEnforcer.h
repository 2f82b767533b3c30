#pragma once

#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/Vector3.h"

namespace VTL_Episode01 {

// Puts its object at NewPosition in the listed scenes and at OriginalPosition elsewhere, each time it is
// enabled.
class PositionEnforcer : public engine::Component {
public:
    engine::Vector3 OriginalPosition;
    engine::Vector3 NewPosition;
    std::vector<std::string> SceneNames;
    engine::Ref<engine::GameObject> _transform;

    static void RegisterType();

protected:
    void OnEnable() override;
};

}  // namespace VTL_Episode01
