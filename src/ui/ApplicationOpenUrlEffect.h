#pragma once

#include <string>

#include "engine/Component.h"

// A button action that opens a web address set in the scene.
class ApplicationOpenUrlEffect : public engine::Component {
public:
    std::string Url;

    void GoToPresetURL();
    void GoToCustomURL(std::string url);
};
