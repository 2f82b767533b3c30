#pragma once

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"

namespace adventure {

// Gives a scene object an id that saves, action lists and parameters refer to it by.
template <class E>
class FrameworkConstantID : public engine::Component {
public:
    int constantID = 0;

    // The object with that id among the loaded scenes; nothing for id 0.
    static engine::GameObject* FindObject(int id) {
        if (id == 0) {
            return nullptr;
        }
        for (auto* candidate : engine::Object::FindObjectsOfType<FrameworkConstantID>(true)) {
            if (candidate->constantID == id) {
                return candidate->GetGameObject();
            }
        }
        return nullptr;
    }
};

}  // namespace adventure
