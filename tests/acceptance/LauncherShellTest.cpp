#include <gtest/gtest.h>

#include <string>

#include "KeyStoreFile.h"
#include "RunnerFixture.h"
#include "framework_integration/FrameworkOptionsStore.h"

namespace {

using vantrell::acceptance::RunnerTest;

using vantrell::acceptance::kMainMenu;
constexpr const char* kSettings = "Launcher/LauncherManager/Canvas/LauncherSettingsUIRoot/SettingsScreen";
constexpr const char* kContinue = "Launcher/LauncherManager/Canvas/ContinueScreen";

// The seconds of game time of the first log line holding the text ("t=8.017 f=481 ..."); -1 when none.
double TimeOf(const std::string& log, const std::string& text) {
    const std::size_t found = log.find(text);
    if (found == std::string::npos) {
        return -1.0;
    }
    const std::size_t line = log.rfind('\n', found);
    return std::stod(log.substr(line == std::string::npos ? 2 : line + 3));
}

// The launcher's own screens as a player works them: the settings edited and applied, the back key closing
// the open screen, then quitting from the main menu, which waits until the saves are written.
TEST_F(RunnerTest, TheLauncherShellAppliesTheSettingsClosesItsScreensAndQuitsOnceAfterTheFlush) {
    const std::string s = kSettings;
    Write("script.txt", std::string() + " 6.0 button " + kMainMenu + "Settings\n" +  //
                            " 6.1 expect " + s + " active true\n" +                  //
                            " 6.5 button " + s + "/Language\n" +                     //
                            " 6.7 slider " + s + "/MusicVolume 0.25\n" +             //
                            " 7.0 button " + s + "/Apply\n" +                        //
                            " 7.2 button " + s + "/Back\n" +                         //
                            " 7.3 expect " + s + " active false\n" +                 //
                            " 7.5 button " + kMainMenu + "ContinueEp1\n" +           //
                            " 7.6 expect " + kContinue + " active true\n" +          //
                            " 7.8 key Escape   # closes the open screen\n" +         //
                            " 7.9 expect " + kContinue + " active false\n" +         //
                            " 8.0 key Escape   # on the main menu: quits\n" +        //
                            " 8.2 key Escape   # again while the saves are written\n");
    ASSERT_EQ(Run("--content '" + DemoContent() + "' --script '" + Path("script.txt") + "'", 60), 0)
        << Read("stderr.txt");
    ExpectInOrder({"Error: UniversalOptions :- SaveUniversalOptions() Language=1 speechV=1 musicV=0.25",
                   "Info: Android - quitting game by escape / back button: TRC UX-N1",
                   "Error: Tarnwick Exception - We are already in quitting", "clean exit"});
    const std::string log = Read("log.txt");
    EXPECT_EQ(CountOf(log, "Tarnwick Exception - We are already in quitting"), 1u);
    EXPECT_EQ(CountOf(log, "clean exit"), 1u);
    const double asked = TimeOf(log, "Android - quitting game by escape");
    const double quit = TimeOf(log, "clean exit");
    ASSERT_GT(asked, 0.0) << log;
    EXPECT_GE(quit - asked, 2.0) << "the quit waits for the flush and its extra delay";

    // The applied settings reached every episode's options, episode 4's (which the next start reads)
    // among them: French is 2 in its numbering.
    const SaveLoadUtilityData store = vantrell::acceptance::ReadKeyStore(Read("data/prefs.json"));
    const auto options = store.Strings.find("Qv_VTL_Episode_4_0");
    ASSERT_NE(options, store.Strings.end());
    ASSERT_TRUE(options->second);
    const auto record = FrameworkOptionsStore<4>::FromText(*options->second);
    ASSERT_TRUE(record);
    EXPECT_EQ(record->language, 2);
}

}  // namespace
