#pragma once

#include <memory>

#include "engine/Application.h"
#include "engine/Template.h"

// The bundle loader to use on one running platform.
struct ABLoaderPerPlatformData {
    engine::RuntimePlatform Platform = engine::RuntimePlatform::Android;
    std::shared_ptr<engine::Template> ABLoaderTemplate;
};
