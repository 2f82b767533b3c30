#include <gtest/gtest.h>

#include "achievements/CrossplatformAchievementManager.h"
#include "achievements/TarnwickGameServicesManager.h"
#include "engine/GameObject.h"
#include "engine/LogCapture.h"
#include "engine/testing/TestWorld.h"
#include "services/MobileGameServices.h"

using engine::LogLevel;

namespace {

struct Outcome {
    int succeeded = 0;
    int failed = 0;
    void OnSucceeded() { ++succeeded; }
    void OnFailed() { ++failed; }
};

void Attach(TarnwickGameServicesManager& manager, Outcome& outcome) {
    manager.OnUserLoginSucceededEvent.AddListener(
        Brindlemark::SafeEventListener<>::Bind<&Outcome::OnSucceeded>(&outcome));
    manager.OnUserLoginFailedEvent.AddListener(
        Brindlemark::SafeEventListener<>::Bind<&Outcome::OnFailed>(&outcome));
}

TEST(TarnwickGameServicesManager, SignInInitialisesFirstThenReportsAtOnce) {
    engine::testing::TestWorld world;
    engine::LogCapture log;
    TarnwickGameServicesManager& manager = TarnwickGameServicesManager::Instance();
    EXPECT_EQ(&TarnwickGameServicesManager::Instance(), &manager);
    EXPECT_EQ(manager.GetGameObject()->GetName(), "TarnwickGameServicesManager_FORCED");
    Outcome outcome;
    Attach(manager, outcome);
    manager.SignIn();
    EXPECT_TRUE(log.Has(LogLevel::Error, "TNW GS SignIn"));
    EXPECT_FALSE(log.Contains("IsInitialized"));
    EXPECT_EQ(outcome.succeeded, 1) << "the services' own login notification";
    manager.SignIn();
    EXPECT_TRUE(log.Has(LogLevel::Error, "TNW GS SignIn - IsInitialized"));
    EXPECT_EQ(outcome.succeeded, 2);
}

TEST(TarnwickGameServicesManager, RefusedLoginIsReported) {
    engine::testing::TestWorld world;
    services::MobileGameServices::SetRefusesLogin(true);
    Outcome outcome;
    Attach(TarnwickGameServicesManager::Instance(), outcome);
    TarnwickGameServicesManager::Instance().SignIn();
    EXPECT_EQ(outcome.failed, 1);
    EXPECT_EQ(outcome.succeeded, 0);
}

TEST(CrossplatformAchievementManager, NeverCreatedByCodeAndLogsEachUnlock) {
    engine::testing::TestWorld world;
    engine::LogCapture log;
    EXPECT_EQ(CrossplatformAchievementManager::Instance(), nullptr);
    EXPECT_EQ(CrossplatformAchievementManager::Instance(), nullptr);
    EXPECT_EQ(
        log.Count(
            LogLevel::Error,
            "An instance of CrossplatformAchievementManager is needed in the scene, but there is none!"),
        2u);
    auto* manager = world.CreateWith<CrossplatformAchievementManager>("Achievements");
    ASSERT_EQ(CrossplatformAchievementManager::Instance(), manager);
    manager->UnlockAchievement(VTL_Episode02::AchievementAPIName::Bear);
    manager->UnlockAchievement(VTL_Episode04::AchievementAPIName::DontMakeMitsakes);
    manager->UnlockAchievement(VTL_Episode01::AchievementType::DejaVu);
    manager->UnlockAchievement(Qv_Episode03::AchievementAPIName::Chestburster);
    EXPECT_TRUE(log.Has(LogLevel::Error, "Unlocking Achievement \"Bear\""));
    EXPECT_TRUE(log.Has(LogLevel::Error, "Unlocking Achievement \"DontMakeMitsakes\""));
    EXPECT_TRUE(log.Has(LogLevel::Error, "Unlocking Achievement \"DejaVu\""));
    EXPECT_TRUE(log.Has(LogLevel::Error, "Unlocking Achievement \"Chestburster\""));
}

}  // namespace
