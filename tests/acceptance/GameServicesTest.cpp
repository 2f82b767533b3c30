#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "RunnerFixture.h"

namespace {

using vantrell::acceptance::RunnerTest;

using vantrell::acceptance::kMainMenu;
constexpr const char* kSignIn = "Launcher/LauncherManager/Canvas/SignInOut/";

// The game services as the player meets them: signing in and out from the launcher, and the achievements
// of the four episodes going to the handler of the platform the game runs on.
class GameServicesTest : public RunnerTest {
protected:
};

TEST_F(GameServicesTest, ThePlayerSignsInAndOutFromTheLauncher) {
    const std::string s = kSignIn;
    // The services answer a sign-in after half a second; a sign-out only shows at the next poll (every
    // second).
    const std::string script = "5.0 expect " + s + "Buttons/LogIn active true\n" +         //
                               "5.0 expect " + s + "Buttons/LogOut active false\n" +       //
                               "5.1 button " + s + "Buttons/LogIn\n" +                     //
                               "5.2 expect " + s + "Blocking active true\n" +              //
                               "5.2 expect " + s + "Buttons/LogIn interactable false\n" +  //
                               "5.7 expect " + s + "Blocking active false\n" +             //
                               "5.7 expect " + s + "Buttons/LogOut active true\n" +        //
                               "5.7 expect " + s + "Buttons/LogIn active false\n" +        //
                               "6.0 button " + s + "Buttons/LogOut\n" +                    //
                               "6.1 expect " + s + "Blocking active true\n" +              //
                               "8.0 expect " + s + "Blocking active false\n" +             //
                               "8.0 expect " + s + "Buttons/LogIn active true\n" +         //
                               "8.0 expect " + s + "Buttons/LogIn interactable true\n" +   //
                               "8.1 quit\n";
    ASSERT_EQ(RunWithScript(script), 0) << Read("stderr.txt") << Read("log.txt");
    ExpectInOrder({"Error: TNW SIOM OnLogInClicked", "Error: TNW GS SignIn",
                   "t=5.600 f=336 Info: TNW GS User logged in successfully.",
                   "Error: TNW SIOM User logged in successfully.", "Error: TNW SIOM OnLogOutClicked",
                   "Error: TNW GS SignOut", "clean exit"});
}

// One achievement of each episode: episode 1's workshop, episode 2's intro button, episode 4's greenhouse
// and episode 3's observatory, whose list ends in the tower.
std::string EveryEpisodesAchievement() {
    const std::string m = kMainMenu;
    return std::string("5.0 button ") + kSignIn + "Buttons/LogIn\n" +  //
           "6.0 button " + m + "NewGameEp1\n" +                        //
           "9.0 button [Ep01] Intro/Canvas/Workshop\n" +               //
           "13.0 button [Ep01] Workshop/Canvas/BackToLauncher\n" +     //
           "14.0 button " + m + "NewGameEp2\n" +                       //
           "17.5 button [Ep02] Intro/Canvas/Achievement\n" +           //
           "18.0 button [Ep02] Intro/Canvas/BackToLauncher\n" +        //
           "19.0 button " + m + "NewGameEp4\n" +                       //
           "22.5 button [Ep04] Intro/Canvas/Greenhouse\n" +            //
           "27.0 button [Ep04] Greenhouse/Canvas/BackToLauncher\n" +   //
           "28.0 button " + m + "NewGameEp3\n" +                       //
           "31.5 button [Ep03] Intro/Canvas/Observatory\n" +           //
           "37.0 quit\n";
}

struct AchievementsCase {
    const char* platform;
    // What the running platform's handler writes for each of the four, in the order they are earned.
    std::vector<std::string> lines;
    const char* serviceUnlocks;  // what the game services recorded
};

class AchievementsOnPlatform : public GameServicesTest,
                               public ::testing::WithParamInterface<AchievementsCase> {};

TEST_P(AchievementsOnPlatform, EveryEpisodesAchievementGoesToThePlatformsHandler) {
    ASSERT_EQ(RunWithScript(EveryEpisodesAchievement(), std::string("--platform ") + GetParam().platform), 0)
        << Read("stderr.txt") << Read("log.txt");
    std::vector<std::string> expected;
    const char* names[] = {"Lamps", "Bear", "Newsclippings", "PlaceYourBets"};
    for (std::size_t i = 0; i < 4; ++i) {
        expected.push_back(std::string("Error: Unlocking Achievement \"") + names[i] + "\"");
        expected.push_back(GetParam().lines[i]);
    }
    ExpectInOrder(expected);
    EXPECT_EQ(Read("data/game_services_unlocks.txt"), GetParam().serviceUnlocks);
}

INSTANTIATE_TEST_SUITE_P(
    Platforms, AchievementsOnPlatform,
    ::testing::Values(
        // Signed in from the launcher, the mobile handler hands each to the game services by its service id.
        AchievementsCase{"Android",
                         {"Error: MobileAchievementHandler: Unlocking vtl_ep1_lamps",
                          "Error: MobileAchievementHandler: Unlocking vtl_ep2_bear",
                          "Error: MobileAchievementHandler: Unlocking vtl_ep4_newsclippings",
                          "Error: MobileAchievementHandler: Unlocking vtl_ep3_place_your_bets"},
                         "vtl_ep1_lamps\nvtl_ep2_bear\nvtl_ep4_newsclippings\nvtl_ep3_place_your_bets\n"},
        // A console has no sign-in buttons; its handler keeps the unlocks in memory.
        AchievementsCase{"Xbox",
                         {"Error: DummyAchievementHandler::UnlockAchievement - Episode1.Lamps",
                          "Error: DummyAchievementHandler::UnlockAchievement - Episode2.Bear",
                          "Error: DummyAchievementHandler::UnlockAchievement - Episode4.Newsclippings",
                          "Error: DummyAchievementHandler::UnlockAchievement - Episode3.PlaceYourBets"},
                         ""},
        // The desktop players are no achievement platform of the data: every unlock is refused by name.
        AchievementsCase{
            "Windows",
            {"Error: CrossplatformAchievementManager:: Achievement Lamps for Episode1 does not support "
             "this platform",
             "Error: CrossplatformAchievementManager:: Achievement Bear for Episode2 does not support "
             "this platform",
             "Error: CrossplatformAchievementManager:: Achievement Newsclippings for Episode4 does not "
             "support this platform",
             "Error: CrossplatformAchievementManager:: Achievement PlaceYourBets for Episode3 does not "
             "support this platform"},
            ""}),
    [](const auto& info) { return std::string(info.param.platform); });

}  // namespace
