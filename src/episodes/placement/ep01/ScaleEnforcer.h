#pragma once

#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/Vector3.h"

namespace VTL_Episode01 {

// Gives its object NewScale in the listed scenes and OriginalScale elsewhere, each time it is enabled.
class ScaleEnforcer : public engine::Component {
public:
    engine::Vector3 OriginalScale;
    engine::Vector3 NewScale;
    std::vector<std::string> SceneNames;
    engine::Ref<engine::GameObject> _transform;

    static void RegisterType();

protected:
    void OnEnable() override;
};

}  // namespace VTL_Episode01
