#pragma once

#include "engine/Component.h"

namespace VTL_Episode02 {

// Measures how long its scene ran (scaled time) and reports it to the statistics panel when the scene
// goes.
class SceneDurationTracker : public engine::Component {
public:
    float SceneDuration() const { return _sceneDuration; }

protected:
    void Update() override;
    void OnDestroy() override;

private:
    float _sceneDuration = 0.0f;
};

}  // namespace VTL_Episode02
