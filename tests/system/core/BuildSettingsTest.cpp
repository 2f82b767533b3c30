#include "core/BuildSettings.h"

#include <gtest/gtest.h>

#include "engine/LogCapture.h"
#include "engine/testing/TestWorld.h"

using engine::LogLevel;
using Tarnwick::Data::BuildSettings;

namespace {

engine::testing::TestWorld::Options DemoContent() {
    engine::testing::TestWorld::Options options;
    options.contentFolder = VANTRELL_SOURCE_DIR "/content";
    return options;
}

TEST(BuildSettings, ShippedAssetHoldsTheDefaults) {
    engine::testing::TestWorld world(DemoContent());
    engine::LogCapture log;
    BuildSettings* settings = BuildSettings::Instance();
    ASSERT_NE(settings, nullptr);
    EXPECT_EQ(settings->BuildVersion, "0.xy_dd_mm_yyyy");
    EXPECT_FALSE(settings->IsSteamBuild);
    EXPECT_FALSE(settings->UseSteamCloudSave);
    EXPECT_FALSE(settings->OverridePassedEpisode1);
    EXPECT_FALSE(settings->OverridePassedEpisode2);
    EXPECT_FALSE(settings->OverridePassedEpisode3);
    EXPECT_FALSE(settings->DoLog);
    EXPECT_TRUE(settings->DoLogException);
    EXPECT_FALSE(settings->DoDraw);
    EXPECT_FALSE(settings->DoAssert);
    EXPECT_FALSE(settings->DoBreak);
    EXPECT_FALSE(settings->ShouldPreventLoading_AsyncLoadScene);
    EXPECT_EQ(settings->CompressorPlatforms,
              std::vector<engine::RuntimePlatform>{engine::RuntimePlatform::PS4});
    EXPECT_EQ(settings->CompressorTreshold, -24.0f);
    EXPECT_TRUE(settings->ConfineCursor);
    EXPECT_FALSE(settings->CallGameServiceSignInAfterSplashVideos);
    EXPECT_EQ(settings->LauncherSceneSignInRefreshPeriod, 1.0f);
    EXPECT_TRUE(settings->UseAsyncPlayerTemplates);
    EXPECT_EQ(BuildSettings::Instance(), settings) << "loaded once and kept";
    EXPECT_EQ(log.Entries().size(), 0u);
}

TEST(BuildSettings, MissingAssetWarnsOnEveryAccessAndIsLookedForAgain) {
    engine::testing::TestWorld world;
    engine::LogCapture log;
    EXPECT_EQ(BuildSettings::Instance(), nullptr);
    EXPECT_EQ(BuildSettings::Instance(), nullptr);
    EXPECT_EQ(log.Count(LogLevel::Warning, "Instance is null"), 2u);
    world.WriteContent("Resources/BuildSettings.json",
                       R"({"type": "BuildSettings", "fields": {"DoLog": true}})");
    ASSERT_NE(BuildSettings::Instance(), nullptr);
    EXPECT_TRUE(BuildSettings::Instance()->DoLog);
    EXPECT_TRUE(BuildSettings::Instance()->DoLogException)
        << "fields absent from the file keep their defaults";
}

}  // namespace
