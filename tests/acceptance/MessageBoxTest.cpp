#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "RunnerFixture.h"

namespace {

using vantrell::acceptance::RunnerTest;

constexpr const char* kBox = "KeptAcrossLoads/MessageDisplay/Box/";

// The message box as the player meets it: a key store that cannot be written (its file is a folder) makes
// the settings' first save fail.
TEST_F(RunnerTest, AFailedSaveOpensTheMessageBoxInTheLauncherLanguageAndAButtonClosesIt) {
    std::filesystem::create_directories(Path("data/prefs.json"));
    const std::string b = kBox;
    Write("script.txt",
          "6.0 button Launcher/LauncherManager/Canvas/MainMenu/Settings\n"
          "6.5 screen\n"
          "6.5 expect " +
              b + "Title text \"Save failed\"\n" +  //
              "6.5 expect " + b + "Message text \"The game could not be saved.\"\n" + "6.5 expect " + b +
              "Yes text \"OK\"\n" +                        //
              "6.5 expect " + b + "No text \"Retry\"\n" +  //
              "6.5 expect " + b + "No selected true   # a button is always selected\n" +
              "6.6 button Launcher/LauncherManager/Canvas/LauncherSettingsUIRoot/SettingsScreen/Language\n" +
              "6.7 expect " + b + "Title text \"Échec de la sauvegarde\"\n" +  //
              "6.7 expect " + b + "No text \"Réessayer\"\n" +                  //
              "6.8 button " + b + "Yes\n" +                                    //
              "6.9 expect " + b + "Title active false\n" +                     //
              "7.0 quit\n");
    ASSERT_EQ(Run("--content '" + DemoContent() + "' --script '" + Path("script.txt") + "'"), 0)
        << Read("stderr.txt");
    const std::string log = Read("log.txt");
    for (const char* line :
         {"Error: MessageSystem :- Show Message UknownSaveError",
          "Error: UIMessageDisplay :- Pause Qv Called",
          "Info: | canvas KeptAcrossLoads/MessageDisplay/Box order 100",
          "Error: UIMessageDisplay :- Resume Qv Called", "Error: SaveLoadManager :- Unknown Error"}) {
        EXPECT_NE(log.find(line), std::string::npos) << line << "\n" << log;
    }
}

}  // namespace
