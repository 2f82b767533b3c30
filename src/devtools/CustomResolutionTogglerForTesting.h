#pragma once

#include <cstdint>
#include <vector>

#include "engine/Component.h"
#include "engine/Vector2.h"

// Steps the screen through a list of test resolutions with G and tells the camera fitting; D logs every
// active camera's size and viewport. Kept across scenes from its creation.
class CustomResolutionTogglerForTesting : public engine::Component {
public:
    // Width and height in pixels.
    std::vector<engine::Vector2> TestResolutionList;

    void NextTestResolution();
    std::int32_t CurrentResolutionIndex() const { return _currentResolutionIndex; }

protected:
    void Awake() override;
    void Update() override;

private:
    static void LogCameras();

    std::int32_t _currentResolutionIndex = 0;
};
