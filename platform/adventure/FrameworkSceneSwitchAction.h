#pragma once

#include <string>

#include "adventure/FrameworkAction.h"
#include "adventure/FrameworkSceneChanger.h"
#include "adventure/FrameworkServiceLocator.h"

namespace adventure {

// The step that changes to another scene, by name, through the copy's scene changer; with
// useLoadingScreen the copy's loading scene shows while the next scene loads.
template <class E>
class FrameworkSceneSwitchAction : public FrameworkAction<E> {
public:
    std::string sceneName;
    bool saveRoomData = true;
    bool useLoadingScreen = false;

    float Run() override {
        if (auto* changer = FrameworkServiceLocator<E>::SceneChanger()) {
            changer->ChangeScene(FrameworkSceneInfo<E>{sceneName, -1}, saveRoomData, false, useLoadingScreen);
        }
        return 0.0f;
    }
};

}  // namespace adventure
