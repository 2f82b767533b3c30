#pragma once

#include <string>

#include "engine/Component.h"

namespace vantrell {

// Loads a scene after a delay of scaled time; lets the demo content move on from its first scene
// until the game's own splash sequence takes that over.
class SceneTimer : public engine::Component {
public:
    std::string sceneName;
    double delay = 1.0;

    static void Register();

protected:
    void Start() override;

private:
    engine::Routine LoadLater();
};

}  // namespace vantrell
