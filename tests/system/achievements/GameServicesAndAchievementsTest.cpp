/*
 * Follows achievement unlocks from the manager through the platform's handler to the ids that
 * MobileGameServices records, and sign-in from the request to its events. The fixture builds a
 * world on a chosen platform with the game's content; tests sign in, unlock and compare
 * UnlockedIds, whose order matters. Sign-in is answered only as world time advances, so tests have
 * to run the world before they look. Much is checked through captured log text, and ordinary
 * progress is logged at Error level too, so an Error entry alone doesn't mean failure. The last
 * tests use handlers and managers without the fixture.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "GameTypes.h"
#include "achievements/ActionUnlockAchievement.h"
#include "achievements/CrossplatformAchievementDataManager.h"
#include "achievements/CrossplatformAchievementManager.h"
#include "achievements/DummyAchievementHandler.h"
#include "achievements/PS4AchievementHandler.h"
#include "achievements/SteamAchievementHandler.h"
#include "achievements/TarnwickGameServicesManager.h"
#include "achievements/ep02/SlumbearMillionaireAchievementTracker.h"
#include "achievements/ep02/SocialButterflyAchievementTracker.h"
#include "adventure/Ep.h"
#include "adventure/Episode02.h"
#include "engine/GameObject.h"
#include "engine/LogCapture.h"
#include "engine/ResetList.h"
#include "engine/testing/TestWorld.h"
#include "services/MobileGameServices.h"

using engine::LogLevel;
using services::MobileGameServices;

namespace {

// Counts the answers to sign-in, so a test can tell no answer, one answer and a repeated one
// apart.
struct Outcome {
    int succeeded = 0;
    int failed = 0;
    void OnSucceeded() { ++succeeded; }
    void OnFailed() { ++failed; }
};

// Binds to the address of the caller's outcome, so the events change the very counters the test
// reads. Only answers raised after this call are counted.
void Attach(TarnwickGameServicesManager& manager, Outcome& outcome) {
    manager.OnUserLoginSucceededEvent.AddListener(
        Brindlemark::SafeEventListener<>::Bind<&Outcome::OnSucceeded>(&outcome));
    manager.OnUserLoginFailedEvent.AddListener(
        Brindlemark::SafeEventListener<>::Bind<&Outcome::OnFailed>(&outcome));
}

// The game's own achievement asset on a chosen platform.
class AchievementsTest : public ::testing::Test {
protected:
    // The platform has to be known before world_ is built, so it comes in as a constructor
    // argument and not through SetUp, which runs later.
    explicit AchievementsTest(engine::RuntimePlatform platform = engine::RuntimePlatform::Android)
        : world_(Options(platform)) {}

    // Static, because it is called while world_ is still being initialized and so must not touch
    // members.
    static engine::testing::TestWorld::Options Options(engine::RuntimePlatform platform) {
        engine::testing::TestWorld::Options options;
        options.contentFolder = std::string(VANTRELL_SOURCE_DIR) + "/content";
        options.platform = platform;
        return options;
    }

    void SetUp() override { RegisterGameTypes(); }

    // Signs in and waits for the services' answer.
    bool SignIn() {
        // The request alone doesn't complete the sign-in; the world is run until the services
        // report it, up to the limit of 2.0. Callers wrap the result in ASSERT_TRUE, since what
        // follows depends on being signed in.
        TarnwickGameServicesManager::Instance().SignIn();
        return world_.RunUntil([] { return MobileGameServices::IsInitialized(); }, 2.0);
    }

    // Every member of the four episodes' enumerations, in member order, through the manager.
    static void UnlockEveryMember(CrossplatformAchievementManager& manager) {
        // The casts need enumerators that run from 0 to the count less one without gaps. The
        // enumeration's type selects the overload and with it the episode, so equal numbers in
        // different episodes stay distinct.
        for (int i = 0; i < VTL_Episode01::AchievementTypeCount; ++i) {
            manager.UnlockAchievement(static_cast<VTL_Episode01::AchievementType>(i));
        }
        for (int i = 0; i < VTL_Episode02::AchievementAPINameCount; ++i) {
            manager.UnlockAchievement(static_cast<VTL_Episode02::AchievementAPIName>(i));
        }
        for (int i = 0; i < Qv_Episode03::AchievementAPINameCount; ++i) {
            manager.UnlockAchievement(static_cast<Qv_Episode03::AchievementAPIName>(i));
        }
        for (int i = 0; i < VTL_Episode04::AchievementAPINameCount; ++i) {
            manager.UnlockAchievement(static_cast<VTL_Episode04::AchievementAPIName>(i));
        }
    }

    // Ids in the order of GetAllAchievements, which is the order UnlockEveryMember is expected to
    // produce.
    static std::vector<std::string> AndroidNames() {
        std::vector<std::string> names;
        for (const CrossplatformAchievementData& entry :
             CrossplatformAchievementDataManager::Instance()->GetAllAchievements()) {
            names.push_back(entry.AndroidApiName);
        }
        return names;
    }

    // Declared before log_, so the capture begins after the world is built and ends before it is
    // torn down. Messages from building the world are therefore not in the log.
    engine::testing::TestWorld world_;
    engine::LogCapture log_;
};

// Same content and helpers on a platform that the asset's entries don't support.
class DesktopAchievementsTest : public AchievementsTest {
protected:
    DesktopAchievementsTest() : AchievementsTest(engine::RuntimePlatform::WindowsPlayer) {}
};

TEST_F(AchievementsTest, TheAssetMapsEveryMemberOfTheFourEnumerationsInOrder) {
    CrossplatformAchievementDataManager* data = CrossplatformAchievementDataManager::Instance();
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(data->Episode1Achievements.size(), 27u);
    EXPECT_EQ(data->Episode2Achievements.size(), 26u);
    EXPECT_EQ(data->Episode3Achievements.size(), 22u);
    EXPECT_EQ(data->Episode4Achievements.size(), 19u);
    const std::vector<CrossplatformAchievementData> all = data->GetAllAchievements();
    // 27 + 26 + 22 + 19 = 94: the combined list neither drops nor repeats an entry.
    ASSERT_EQ(all.size(), 94u);
    // The first and last entries show that the list runs from episode 1 to episode 4. The full id
    // is the episode and the NameId joined by a dot.
    EXPECT_EQ(all.front().AchievementType.GetAchievementNameId(), "Episode1.GetALife");
    EXPECT_EQ(data->Episode2Achievements[20].AchievementType.GetAchievementNameId(), "Episode2.Bear");
    EXPECT_EQ(data->Episode4Achievements[12].AchievementType.NameId, "DontMakeMitsakes");
    EXPECT_EQ(all.back().AchievementType.GetAchievementNameId(), "Episode4.Tinwalkers");
    std::vector<std::string> android = AndroidNames();
    // adjacent_find sees only equal neighbours, so the ids must be sorted first.
    std::sort(android.begin(), android.end());
    EXPECT_EQ(std::adjacent_find(android.begin(), android.end()), android.end()) << "service ids are unique";
    EXPECT_EQ(data->GetAllAchievementsForPlatform(AchievementPlatform::Android).size(), 94u);
    EXPECT_TRUE(data->GetAllAchievementsForPlatform(AchievementPlatform::Unknown).empty());
}

TEST_F(AchievementsTest, EveryAchievementReachesTheGameServicesOfTheRunningPlatform) {
    ASSERT_TRUE(SignIn());
    auto* manager = world_.CreateWith<CrossplatformAchievementManager>("Achievements");
    UnlockEveryMember(*manager);
    // Comparing the whole vectors shows that each id arrived once and in order; a missing, doubled
    // or swapped unlock fails here.
    EXPECT_EQ(MobileGameServices::UnlockedIds(), AndroidNames());
    EXPECT_FALSE(log_.Contains("does not exist"));
    EXPECT_FALSE(log_.Contains("does not support this platform"));
    EXPECT_TRUE(log_.Has(LogLevel::Error, "MobileAchievementHandler: Unlocking vtl_ep2_bear"));
    EXPECT_TRUE(log_.Has(LogLevel::Error, "Unlocking Achievement \"DontMakeMitsakes\""));
}

TEST_F(AchievementsTest, UnlocksAskedBeforeSignInAreSentOnceItSucceeds) {
    auto* manager = world_.CreateWith<CrossplatformAchievementManager>("Achievements");
    // Bear is asked for twice around DejaVu to show both how repeats are treated and which order
    // is kept.
    manager->UnlockAchievement(VTL_Episode02::AchievementAPIName::Bear);
    manager->UnlockAchievement(VTL_Episode01::AchievementType::DejaVu);
    manager->UnlockAchievement(VTL_Episode02::AchievementAPIName::Bear);
    // Each of the three requests is reported, the repeated one included, although only two ids are
    // sent later.
    EXPECT_EQ(log_.Count(LogLevel::Error, "MobileAchievementHandler: Module isn't initialized"), 3u);
    EXPECT_TRUE(MobileGameServices::UnlockedIds().empty());

    // Signing in sends the waiting unlocks without another call to the manager: Bear once, in the
    // place of its first request, then DejaVu.
    ASSERT_TRUE(SignIn());
    EXPECT_EQ(MobileGameServices::UnlockedIds(),
              (std::vector<std::string>{"vtl_ep2_bear", "vtl_ep1_deja_vu"}));
    manager->UnlockAchievement(Qv_Episode03::AchievementAPIName::Chestburster);
    // Once signed in, an unlock reaches the services within the call, so the world isn't run in
    // between.
    EXPECT_EQ(MobileGameServices::UnlockedIds().back(), "vtl_ep3_chestburster");
}

TEST_F(AchievementsTest, ARefusedSignInKeepsTheUnlocksWaiting) {
    // The refusal stays in force until it is switched off below, so the first sign-in fails and
    // the second succeeds.
    MobileGameServices::SetRefusesLogin(true);
    auto* manager = world_.CreateWith<CrossplatformAchievementManager>("Achievements");
    manager->UnlockAchievement(VTL_Episode04::AchievementAPIName::Cheese);
    // Doesn't use the fixture's SignIn, which waits for a success that can't come here.
    TarnwickGameServicesManager::Instance().SignIn();
    world_.RunFor(1.0);
    EXPECT_TRUE(MobileGameServices::UnlockedIds().empty());
    MobileGameServices::SetRefusesLogin(false);
    // The unlock was requested once, before the refusal, so its id can only come from what the
    // handler kept waiting.
    ASSERT_TRUE(SignIn());
    EXPECT_EQ(MobileGameServices::UnlockedIds(), (std::vector<std::string>{"vtl_ep4_cheese"}));
}

TEST_F(AchievementsTest, LookupErrorsReachNoBackEnd) {
    // Signed in first, so an id that slipped past the lookup would show in UnlockedIds instead of
    // waiting unseen.
    ASSERT_TRUE(SignIn());
    auto* manager = world_.CreateWith<CrossplatformAchievementManager>("Achievements");
    // Bear exists, but in episode 2, so this lookup fails on the episode; Nobody fails on the
    // name.
    manager->UnlockAchievement("Bear", VTLEpisodeType::Episode1);
    manager->UnlockAchievement("Nobody", VTLEpisodeType::Episode3);
    EXPECT_TRUE(log_.Has(LogLevel::Error,
                         "CrossplatformAchievementManager:: Achievement Bear for Episode1 does not exist"));
    EXPECT_TRUE(log_.Has(LogLevel::Error,
                         "CrossplatformAchievementManager:: Achievement Nobody for Episode3 does not exist"));
    EXPECT_TRUE(MobileGameServices::UnlockedIds().empty());
}

TEST_F(AchievementsTest, TheFirstEntryOfARepeatedIdWins) {
    CrossplatformAchievementDataManager* data = CrossplatformAchievementDataManager::Instance();
    ASSERT_NE(data, nullptr);
    // The copy still says Episode2 in its type. It goes behind the original in episode 2's list
    // and to the front of episode 4's, so a search that took the last match, or trusted the list
    // over the type, could return later_bear.
    CrossplatformAchievementData copy = data->Episode2Achievements[20];
    copy.AndroidApiName = "later_bear";
    data->Episode2Achievements.push_back(copy);
    data->Episode4Achievements.insert(data->Episode4Achievements.begin(), copy);
    CrossplatformAchievementData found;
    ASSERT_TRUE(data->TryGetAchievmentData("Bear", VTLEpisodeType::Episode2, found));
    EXPECT_EQ(found.AndroidApiName, "vtl_ep2_bear");
}

TEST_F(AchievementsTest, TheStepsOfTheFrameworkCopiesUnlockTheirEpisodesAchievement) {
    ASSERT_TRUE(SignIn());
    // No manager exists yet. The step still has to log and finish, and its unlock is dropped, not
    // stored: HomeAtLast is missing from the ids compared at the end.
    ActionUnlockAchievementStep<adventure::Ep<3>, Qv_Episode03::AchievementAPIName> withoutManager;
    withoutManager.AchievementToUnlock = Qv_Episode03::AchievementAPIName::HomeAtLast;
    EXPECT_EQ(withoutManager.Run(), 0.0f);
    EXPECT_TRUE(log_.Has(LogLevel::Info, "Achievement unlocked: HomeAtLast")) << "logged, manager or not";

    // Created only now, so the two steps below are the first whose unlocks can reach the services.
    world_.CreateWith<CrossplatformAchievementManager>("Achievements");
    ActionUnlockAchievementStep<adventure::Ep<1>, VTL_Episode01::AchievementType> first;
    first.AchievementToUnlock = VTL_Episode01::AchievementType::Globe;
    EXPECT_EQ(first.title, "Unlock Achievement");
    EXPECT_EQ(first.Run(), 0.0f) << "finishes at once, also in episode 1";
    ActionUnlockAchievementStep<adventure::Ep<4>, VTL_Episode04::AchievementAPIName> fourth;
    fourth.AchievementToUnlock = VTL_Episode04::AchievementAPIName::AFriend;
    EXPECT_EQ(fourth.title, "Unlock Steam Achievement");
    fourth.Run();
    EXPECT_EQ(MobileGameServices::UnlockedIds(),
              (std::vector<std::string>{"vtl_ep1_globe", "vtl_ep4_afriend"}));
    EXPECT_FALSE(log_.Contains("Achievement unlocked: Globe")) << "episodes 1 and 2 log nothing of their own";
}

TEST_F(AchievementsTest, TheQuizUnlocksOnceAllSevenAnswersCame) {
    ASSERT_TRUE(SignIn());
    world_.CreateWith<CrossplatformAchievementManager>("Achievements");
    auto* quiz = world_.CreateWith<VTL_Episode02::SlumbearMillionaireAchievementTracker>("Quiz");
    // Questions are numbered 1 to 7; 0 and 8 lie just outside and must leave the mask at 0.
    quiz->AddCorrectAnswer(0);
    quiz->AddCorrectAnswer(8);
    EXPECT_EQ(quiz->Answers(), 0);
    // Question n sets bit n - 1. Here 64 + 4 + 1 + 16 + 2 + 32 = 119, and the second 3 changes
    // nothing; adding instead of setting bits would give 123.
    for (int question : {7, 3, 1, 3, 5, 2, 6}) {
        quiz->AddCorrectAnswer(question);
    }
    EXPECT_EQ(quiz->Answers(), 119) << "question 4 is still missing";
    EXPECT_FALSE(log_.Contains("Unlocking Achievement \"SlumbearMillionaire\""));
    // Question 4 brings the missing 8, and 119 + 8 = 127 has the seven bits set, which triggers
    // the unlock.
    quiz->AddCorrectAnswer(4);
    EXPECT_EQ(quiz->Answers(), 127);
    EXPECT_EQ(MobileGameServices::UnlockedIds(), (std::vector<std::string>{"vtl_ep2_slumbear_millionaire"}));
}

TEST_F(AchievementsTest, TheSocialProgressLivesInTheScenesVariables) {
    ASSERT_TRUE(SignIn());
    world_.CreateWith<CrossplatformAchievementManager>("Achievements");
    engine::GameObject* engineObject = world_.CreateObject("GameEngine");
    engineObject->AddComponent<Qv_Episode02::FrameworkServiceLocator>();
    auto* variables = engineObject->AddComponent<Qv_Episode02::FrameworkLocalVariables>();
    // Set before the tracker is created, as progress from earlier would be: 127 is the lower seven
    // bits, with only one interaction left to record.
    variables->SetIntegerValue(0, 127);
    using Tracker = VTL_Episode02::SocialButterflyAchievementTracker;
    auto* tracker = world_.CreateWith<Tracker>("Social");
    tracker->AddSocialInteraction(static_cast<Tracker::SocialNPCs>(3));
    EXPECT_EQ(variables->GetIntegerValue(0), 127) << "rewritten unchanged";
    // Overwrites the variable behind the tracker's back. The next call writes 127 again, so after
    // its first use the tracker goes by its own mask and doesn't reread the variable.
    variables->SetIntegerValue(0, 5);
    tracker->AddSocialInteraction(static_cast<Tracker::SocialNPCs>(3));
    EXPECT_EQ(variables->GetIntegerValue(0), 127) << "the tracker's own mask goes back";
    EXPECT_TRUE(MobileGameServices::UnlockedIds().empty());
    // Turtle adds the missing bit, 127 + 128 = 255, and only the full mask unlocks.
    tracker->AddSocialInteraction(Tracker::SocialNPCs::Turtle);
    EXPECT_EQ(variables->GetIntegerValue(0), 255);
    EXPECT_EQ(MobileGameServices::UnlockedIds(), (std::vector<std::string>{"vtl_ep2_social_butterfly"}));
}

TEST_F(DesktopAchievementsTest, NoEntrySupportsADesktopPlayer) {
    auto* manager = world_.CreateWith<CrossplatformAchievementManager>("Achievements");
    // The handler follows from the world's platform; on WindowsPlayer it is the dummy.
    EXPECT_NE(dynamic_cast<DummyAchievementHandler*>(manager->Handler()), nullptr);
    manager->UnlockAchievement(VTL_Episode02::AchievementAPIName::Bear);
    EXPECT_TRUE(log_.Has(LogLevel::Error, "Unlocking Achievement \"Bear\""));
    EXPECT_TRUE(log_.Has(
        LogLevel::Error,
        "CrossplatformAchievementManager:: Achievement Bear for Episode2 does not support this platform"));
    // The request is logged and then turned down for the platform before the handler is asked, so
    // the dummy's own message must be absent.
    EXPECT_FALSE(log_.Contains("DummyAchievementHandler::UnlockAchievement"));
}

TEST_F(DesktopAchievementsTest, TheSelfTestUnlocksTheFirstMembersOfEveryEpisode) {
    auto* manager = world_.CreateObject("Achievements")->AddComponent<CrossplatformAchievementManager>();
    // More than the largest episode's 27 members, so the routine has to stop at the end of each
    // enumeration and not cast numbers beyond it.
    manager->TestAchievementsCountPerEpisode = 30;
    manager->DelayBetweenAchievementUnlocks = 0.1f;
    manager->StartRoutine(manager->AchievementTest());
    // Checked before the world runs: StartRoutine carries the routine up to its first wait at
    // once.
    EXPECT_TRUE(log_.Has(LogLevel::Error, "CrossplatformAchievementManager:: Starting Achievement Test"));
    // 94 unlocks at 0.1 apart take 9.4; the extra 2.0 leaves room for frame steps that overshoot
    // the delay.
    world_.RunFor(94 * 0.1 + 2.0);
    std::size_t unsupported = 0;
    for (const engine::LogEntry& entry : log_.Entries()) {
        // No entry supports this platform, so each unlock ends in this message and counting the
        // messages counts the unlocks.
        unsupported += entry.message.ends_with(" does not support this platform") ? 1 : 0;
    }
    EXPECT_EQ(unsupported, 94u) << "27, 26, 22 and 19 members";
    EXPECT_TRUE(log_.Has(LogLevel::Error, "Unlocking Achievement \"Tinwalkers\""));
}

TEST(AchievementHandlers, TheDummyRemembersEachIdOnce) {
    engine::LogCapture log;
    DummyAchievementHandler handler;
    handler.Initialize();
    CrossplatformAchievementData bear;
    bear.AchievementType = {"Bear", 20, VTLEpisodeType::Episode2};
    EXPECT_FALSE(handler.IsAchievementUnlocked(bear));
    handler.UnlockAchievement(bear);
    handler.UnlockAchievement(bear);
    // Two unlocks of the same id give one message, so the dummy logs only when the id is new to
    // it.
    EXPECT_EQ(log.Count(LogLevel::Error, "DummyAchievementHandler::UnlockAchievement - Episode2.Bear"), 1u);
    EXPECT_TRUE(handler.IsAchievementUnlocked(bear));
    // Resetting has to forget the remembered ids, or the query below would still say yes.
    handler.ResetAllAchievements();
    EXPECT_FALSE(handler.IsAchievementUnlocked(bear));
}

TEST(AchievementHandlers, BackEndsWithoutAServiceLogInsteadOfThrowing) {
    engine::LogCapture log;
    CrossplatformAchievementData bear;
    bear.AchievementType = {"Bear", 20, VTLEpisodeType::Episode2};
    PS4AchievementHandler ps4;
    SteamAchievementHandler steam;
    EXPECT_NO_THROW(ps4.UnlockAchievement(bear));
    // The inner check covers the returned false and the outer one that nothing is thrown: a query
    // without a service behind it answers "not unlocked" and logs an error with the full id.
    EXPECT_NO_THROW(EXPECT_FALSE(ps4.IsAchievementUnlocked(bear)));
    EXPECT_NO_THROW(ps4.ResetAllAchievements());
    EXPECT_NO_THROW(EXPECT_FALSE(steam.IsAchievementUnlocked(bear)));
    EXPECT_TRUE(log.Has(LogLevel::Error,
                        "PS4AchievementHandler::IsAchievementUnlocked is not implemented - Episode2.Bear"));
    EXPECT_TRUE(log.Has(LogLevel::Error,
                        "SteamAchievementHandler::IsAchievementUnlocked is not implemented - Episode2.Bear"));
}

TEST(CrossplatformAchievementManager, NeverCreatedByCode) {
    engine::testing::TestWorld world;
    engine::LogCapture log;
    EXPECT_EQ(CrossplatformAchievementManager::Instance(), nullptr);
    // Asked twice because the first miss must neither create a manager nor silence the message,
    // hence the count of 2. TarnwickGameServicesManager::Instance differs: it makes its own object
    // when there is none.
    EXPECT_EQ(CrossplatformAchievementManager::Instance(), nullptr);
    EXPECT_EQ(
        log.Count(
            LogLevel::Error,
            "An instance of CrossplatformAchievementManager is needed in the scene, but there is none!"),
        2u);
    auto* manager = world.CreateWith<CrossplatformAchievementManager>("Achievements");
    EXPECT_EQ(CrossplatformAchievementManager::Instance(), manager);
}

// Sign-in through the game-services manager: success and failure come later, from the services; a
// player already signed in is answered at once.
TEST(TarnwickGameServicesManager, SignInSucceedsFailsOrIsAnsweredAtOnce) {
    // One row for each answer the services can give, with the event counts expected after it.
    struct Case {
        const char* name;
        bool refuses;
        int succeeded;
        int failed;
    };
    for (const Case& c : {Case{"success", false, 1, 0}, Case{"failure", true, 0, 1}}) {
        SCOPED_TRACE(c.name);
        {
            // World, log and outcome live in an inner block, so they are gone before the reset
            // below runs.
            engine::testing::TestWorld world;
            engine::LogCapture log;
            MobileGameServices::SetRefusesLogin(c.refuses);
            TarnwickGameServicesManager& manager = TarnwickGameServicesManager::Instance();
            // Nothing was placed in this world, so Instance had to create the object itself, which
            // the name's suffix shows. The next call must return the same manager and not create
            // another.
            EXPECT_EQ(manager.GetGameObject()->GetName(), "TarnwickGameServicesManager_FORCED");
            EXPECT_EQ(&TarnwickGameServicesManager::Instance(), &manager);
            Outcome outcome;
            Attach(manager, outcome);
            manager.SignIn();
            EXPECT_TRUE(log.Has(LogLevel::Error, "TNW GS SignIn"));
            // Both counters must still be 0 right after SignIn; only running the world delivers
            // the answer.
            EXPECT_EQ(outcome.succeeded + outcome.failed, 0) << "the answer comes later";
            world.RunFor(1.0);
            EXPECT_EQ(outcome.succeeded, c.succeeded);
            EXPECT_EQ(outcome.failed, c.failed);
            EXPECT_EQ(manager.IsInitialized(), !c.refuses);
            EXPECT_TRUE(log.Has(LogLevel::Info, c.refuses ? "TNW GS User login failed."
                                                          : "TNW GS User logged in successfully."));
        }
        // The first case ends signed in, and a signed-in player is answered at once. The second
        // case therefore needs the shared state cleared, or it would never get to see its refusal.
        engine::ResetList::RunAll();
    }
}

TEST(TarnwickGameServicesManager, ASignedInPlayerIsAnsweredAtOnceAndSignsOutWithoutAnswer) {
    engine::testing::TestWorld world;
    engine::LogCapture log;
    TarnwickGameServicesManager& manager = TarnwickGameServicesManager::Instance();
    // This sign-in completes before the listeners are attached, so its success isn't in the counts
    // below.
    manager.SignIn();
    world.RunFor(1.0);
    Outcome outcome;
    Attach(manager, outcome);
    manager.SignIn();
    EXPECT_TRUE(log.Has(LogLevel::Error, "TNW GS SignIn - IsInitialized"));
    // The world isn't run between SignIn and this check, so the event must have been raised inside
    // the call.
    EXPECT_EQ(outcome.succeeded, 1) << "in the same frame";
    manager.SignOut();
    EXPECT_TRUE(log.Has(LogLevel::Error, "TNW GS SignOut"));
    EXPECT_FALSE(manager.IsInitialized());
    // Gives a late answer time to arrive; the sum stays at the 1 from the second sign-in, so
    // signing out raises neither event.
    world.RunFor(1.0);
    EXPECT_EQ(outcome.succeeded + outcome.failed, 1);
}

}  // namespace
