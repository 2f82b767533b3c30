/*
 * Translates engine platform identifiers into TargetPlatform values and sorts those values into
 * standalone, mobile and console groups. The build platform is a separate class-wide value that is
 * set and read here, and ToTargetPlatform does not consult it.
 */
#include "core/TargetPlatformExtensions.h"

// Reads a stored value at run time, so the result changes after SetBuildPlatform.
TargetPlatform TargetPlatformExtensions::IfDefBuildPlatform() {
    return _buildPlatform;
}

void TargetPlatformExtensions::SetBuildPlatform(TargetPlatform platform) {
    _buildPlatform = platform;
}

TargetPlatform TargetPlatformExtensions::ToTargetPlatform(engine::RuntimePlatform rp) {
    using engine::RuntimePlatform;
    // Editor and player of one desktop system share a result: OSXEditor and OSXPlayer both give
    // OSX.
    switch (rp) {
        case RuntimePlatform::OSXEditor:
        case RuntimePlatform::OSXPlayer:
            return TargetPlatform::OSX;
        case RuntimePlatform::WindowsPlayer:
        case RuntimePlatform::WindowsEditor:
            return TargetPlatform::Windows;
        case RuntimePlatform::LinuxPlayer:
        case RuntimePlatform::LinuxEditor:
            return TargetPlatform::Linux;
        case RuntimePlatform::IPhonePlayer:
            return TargetPlatform::iOS;
        case RuntimePlatform::Android:
            return TargetPlatform::Android;
        case RuntimePlatform::PS4:
            return TargetPlatform::PS4;
        case RuntimePlatform::XboxOne:
            return TargetPlatform::Xbox;
        case RuntimePlatform::Switch:
            return TargetPlatform::Switch;
        // Unknown belongs to none of the three groups below, so each of those tests returns false
        // for it.
        default:
            return TargetPlatform::Unknown;
    }
}

bool TargetPlatformExtensions::IsStandalonePlatform(TargetPlatform platform) {
    return platform == TargetPlatform::Windows || platform == TargetPlatform::OSX ||
           platform == TargetPlatform::Linux;
}

bool TargetPlatformExtensions::IsMobilePlatform(TargetPlatform platform) {
    return platform == TargetPlatform::Android || platform == TargetPlatform::iOS;
}

// This list is fixed in code and independent of the ConsolePlatforms list that each
// PlatformDependedBehaviour carries.
bool TargetPlatformExtensions::IsConsolePlatform(TargetPlatform platform) {
    return platform == TargetPlatform::Xbox || platform == TargetPlatform::PS4 ||
           platform == TargetPlatform::Switch;
}

// Has a case for exactly the platforms that IsConsolePlatform accepts, so a new console has to be
// added in both places.
std::optional<std::string> TargetPlatformExtensions::GetExpectedControllerGUID(TargetPlatform platform) {
    switch (platform) {
        case TargetPlatform::Xbox:
            return "19002688-7406-4f4a-8340-8d25335406c8";
        case TargetPlatform::PS4:
            return "cd9718bf-a87a-44bc-8716-60a0def28a9f";
        case TargetPlatform::Switch:
            return "521b808c-0248-4526-bc10-f1d16ee76bf1";
        default:
            return std::nullopt;
    }
}
