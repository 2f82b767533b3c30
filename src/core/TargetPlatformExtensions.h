#pragma once

#include <optional>
#include <string>

#include "core/TargetPlatform.h"
#include "engine/Application.h"

// Maps the engine's platform to the system's and answers the platform-class questions.
class TargetPlatformExtensions {
public:
    // The platform the build is made for.
    static TargetPlatform IfDefBuildPlatform();
    static TargetPlatform ToTargetPlatform(engine::RuntimePlatform rp);
    static bool IsStandalonePlatform(TargetPlatform platform);
    static bool IsMobilePlatform(TargetPlatform platform);
    static bool IsConsolePlatform(TargetPlatform platform);
    // The input-mapping layer's identifier of the console's own gamepad; nothing elsewhere.
    static std::optional<std::string> GetExpectedControllerGUID(TargetPlatform platform);
};
