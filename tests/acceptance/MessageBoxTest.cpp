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
    // The preferences cannot be written at the quit either: the run ends with its own status.
    ASSERT_EQ(Run("--content '" + DemoContent() + "' --script '" + Path("script.txt") + "'"), 6)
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

// With the gamepad: the box is a menu over the launcher's; it starts on its no button, the cross moves
// between the two, and the back key closes it as it closes any menu, resuming the game without running an
// action.
TEST_F(RunnerTest, TheGamepadStartsOnTheNoButtonMovesToYesAndTheBackKeyClosesTheBox) {
    std::filesystem::create_directories(Path("data/prefs.json"));
    const std::string b = kBox;
    std::string script;
    for (int i = 0; i < 9; ++i) {
        script += "6." + std::to_string(i) + " pad DpadDown press\n";
    }
    script +=
        "7.0 expect Launcher/LauncherManager/Canvas/MainMenu/Settings selected true\n"
        "7.0 pad A press\n"
        "7.5 expect " +
        b + "No selected true\n" +                    //
        "7.6 pad DpadLeft press\n" +                  //
        "7.7 expect " + b + "Yes selected true\n" +   //
        "7.8 pad B press\n" +                         //
        "8.0 expect " + b + "Title active false\n" +  //
        "8.5 quit\n";
    Write("script.txt", script);
    // The preferences cannot be written at the quit either: the run ends with its own status.
    ASSERT_EQ(Run("--content '" + DemoContent() + "' --script '" + Path("script.txt") + "'"), 6)
        << Read("stderr.txt");
    const std::string log = Read("log.txt");
    EXPECT_NE(log.find("Error: UIMessageDisplay :- Resume Qv Called"), std::string::npos);
    EXPECT_EQ(log.find("SaveLoadManager :- Unknown Error"), std::string::npos) << "no action ran";
}

}  // namespace
