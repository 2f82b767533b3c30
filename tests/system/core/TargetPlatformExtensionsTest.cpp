#include "core/TargetPlatformExtensions.h"

#include <gtest/gtest.h>

using engine::RuntimePlatform;

namespace {

TEST(TargetPlatformExtensions, MapsEnginePlatforms) {
    const std::pair<RuntimePlatform, TargetPlatform> cases[] = {
        {RuntimePlatform::WindowsPlayer, TargetPlatform::Windows},
        {RuntimePlatform::WindowsEditor, TargetPlatform::Windows},
        {RuntimePlatform::OSXPlayer, TargetPlatform::OSX},
        {RuntimePlatform::OSXEditor, TargetPlatform::OSX},
        {RuntimePlatform::LinuxPlayer, TargetPlatform::Linux},
        {RuntimePlatform::LinuxEditor, TargetPlatform::Linux},
        {RuntimePlatform::IPhonePlayer, TargetPlatform::iOS},
        {RuntimePlatform::Android, TargetPlatform::Android},
        {RuntimePlatform::PS4, TargetPlatform::PS4},
        {RuntimePlatform::XboxOne, TargetPlatform::Xbox},
        {RuntimePlatform::Switch, TargetPlatform::Switch},
        {RuntimePlatform::WebGLPlayer, TargetPlatform::Unknown},
    };
    for (const auto& [engine, expected] : cases) {
        EXPECT_EQ(TargetPlatformExtensions::ToTargetPlatform(engine), expected) << static_cast<int>(engine);
    }
    EXPECT_EQ(TargetPlatformExtensions::IfDefBuildPlatform(), TargetPlatform::Android);
}

TEST(TargetPlatformExtensions, PlatformClasses) {
    struct Case {
        TargetPlatform platform;
        bool standalone, mobile, console;
    };
    const Case cases[] = {
        {TargetPlatform::Windows, true, false, false},  {TargetPlatform::OSX, true, false, false},
        {TargetPlatform::Linux, true, false, false},    {TargetPlatform::Android, false, true, false},
        {TargetPlatform::iOS, false, true, false},      {TargetPlatform::Xbox, false, false, true},
        {TargetPlatform::PS4, false, false, true},      {TargetPlatform::Switch, false, false, true},
        {TargetPlatform::Unknown, false, false, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(TargetPlatformExtensions::IsStandalonePlatform(c.platform), c.standalone);
        EXPECT_EQ(TargetPlatformExtensions::IsMobilePlatform(c.platform), c.mobile);
        EXPECT_EQ(TargetPlatformExtensions::IsConsolePlatform(c.platform), c.console);
    }
}

TEST(TargetPlatformExtensions, ExpectedControllerGuidOnlyForConsoles) {
    EXPECT_EQ(TargetPlatformExtensions::GetExpectedControllerGUID(TargetPlatform::Xbox),
              "19002688-7406-4f4a-8340-8d25335406c8");
    EXPECT_EQ(TargetPlatformExtensions::GetExpectedControllerGUID(TargetPlatform::PS4),
              "cd9718bf-a87a-44bc-8716-60a0def28a9f");
    EXPECT_EQ(TargetPlatformExtensions::GetExpectedControllerGUID(TargetPlatform::Switch),
              "521b808c-0248-4526-bc10-f1d16ee76bf1");
    EXPECT_FALSE(TargetPlatformExtensions::GetExpectedControllerGUID(TargetPlatform::Android).has_value());
    EXPECT_FALSE(TargetPlatformExtensions::GetExpectedControllerGUID(TargetPlatform::Unknown).has_value());
}

}  // namespace
