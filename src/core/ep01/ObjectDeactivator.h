#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"

namespace VTL_Episode01 {

// Each time its object becomes active: the target is active exactly in the named scene.
class ObjectDeactivator : public engine::Component {
public:
    std::string ActiveSceneName;
    engine::Ref<engine::GameObject> ObjectToDeactivate;

protected:
    void OnEnable() override;
};

}  // namespace VTL_Episode01
