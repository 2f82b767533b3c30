#pragma once

#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/EventList.h"
#include "engine/SceneManager.h"

namespace VTL_Episode01 {

// Destroys its own object after a scene load whose active scene is none of the listed scenes.
class AllowObjectInScenes : public engine::Component {
public:
    std::vector<std::string> Levels;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnSceneLoaded();

    engine::ListenerId _loadedListener = 0;
};

}  // namespace VTL_Episode01
