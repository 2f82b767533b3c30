#pragma once

#include <optional>
#include <string>

#include "core/TargetPlatform.h"
#include "engine/Application.h"
#include "engine/ClassState.h"

// Maps the engine's platform to the system's and answers the platform-class questions.
class TargetPlatformExtensions {
public:
    // The platform the build is made for: Android unless the runner was started for another one.
    static TargetPlatform IfDefBuildPlatform();
    // The runner fixes the build's platform once at start, before the application manager's set-up reads it.
    static void SetBuildPlatform(TargetPlatform platform);
    static TargetPlatform ToTargetPlatform(engine::RuntimePlatform rp);
    static bool IsStandalonePlatform(TargetPlatform platform);
    static bool IsMobilePlatform(TargetPlatform platform);
    static bool IsConsolePlatform(TargetPlatform platform);
    // The input-mapping layer's identifier of the console's own gamepad; nothing elsewhere.
    static std::optional<std::string> GetExpectedControllerGUID(TargetPlatform platform);

private:
    static inline engine::ClassState<TargetPlatform> _buildPlatform{TargetPlatform::Android};
};
