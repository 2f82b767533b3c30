#pragma once

#include <string>

#include "adventure/FrameworkAction.h"
#include "adventure/FrameworkSceneChanger.h"
#include "adventure/FrameworkServiceLocator.h"
#include "engine/EnumRange.h"

namespace adventure {

// The step that opens a scene beside the main one, where it becomes a sub-scene, or closes such a
// scene again, storing its state (copies with sub-scenes only).
template <class E>
class FrameworkSceneAddAction : public FrameworkAction<E> {
public:
    enum class SceneAddRemove { Add = 0, Remove = 1 };
    friend constexpr engine::EnumRange<SceneAddRemove> EnumRangeOf(SceneAddRemove) {
        return {SceneAddRemove::Add, SceneAddRemove::Remove};
    }

    SceneAddRemove sceneAddRemove = SceneAddRemove::Add;
    std::string sceneName;

    float Run() override {
        if (auto* changer = FrameworkServiceLocator<E>::SceneChanger()) {
            if (sceneAddRemove == SceneAddRemove::Add) {
                changer->AddSubScene(sceneName);
            } else {
                changer->RemoveSubScene(sceneName);
            }
        }
        return 0.0f;
    }
};

}  // namespace adventure
