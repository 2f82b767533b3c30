/*
 * Runs the program with timed scripts that open the pause menu by Escape, by the in-game bar or by
 * gamepad, then save, overwrite and continue. The scripts check the live menus while the program
 * runs; afterwards the tests inspect the logged pictures, the log order, the save files and the
 * stored options. Checks by picture need a screen line in the script at the same time, since
 * ShownAt and IndicatorShownAt look a picture up by its time. Script steps depend on the earlier
 * ones: a slot asks before overwriting once a previous step has filled it.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "EpisodeMenusFixture.h"

namespace {

using namespace vantrell::acceptance;

// Ends right before the alpha value, so a picture line matches at whatever strength the blinking
// indicator has at that moment.
constexpr const char* kIndicator = "| canvas KeptAcrossLoads/SaveLoadManager/SavingIndicator order 90 alpha ";

// The episodes' pause menus as the player meets them: the back key or the in-game bar opens them, the save
// menu's slots save the game, a used slot asks first, the saving indicator blinks meanwhile, and the
// launcher continues what was saved.
class PauseMenuTest : public EpisodeMenusTest {
protected:
    // The time is the picture's own label with three decimals: a script line "9.7 screen" is
    // looked up as "9.700". Searching backwards from position 0 makes rfind a prefix test, so the
    // indicator's text further inside a line does not count. A time without a picture line for the
    // indicator gives false, which makes the true checks on other times in the same test
    // important.
    bool IndicatorShownAt(const std::string& time) const {
        for (const std::string& line : PictureAt(time)) {
            if (line.rfind(kIndicator, 0) == 0) {
                return true;
            }
        }
        return false;
    }
};

// Saves the same slot three ways in one run: empty at 9.5, used but declined at 14.5, used and
// confirmed at 15.6. Between the first and the last the player moves from the intro to the factory
// floor, so the room loaded by the final continue tells which save the slot holds.
TEST_F(PauseMenuTest, ASaveOverAUsedSlotAsksFirstAndContinuingTheSlotLoadsTheNewerSave) {
    const std::string m = kMainMenu;
    const std::string e = kEngine;
    const std::string b = kBox;
    const std::string c = kContinue;
    // The box's button names run against their labels here: Yes shows "No" and keeps the old save,
    // while No shows "Overwrite" and replaces it. The script checks both labels at 14.4 before
    // clicking either, so swapped labels stop the run instead of quietly testing the wrong answer.
    // After Yes the save menu is still open, which is why Slot1 can be clicked again at 15.5
    // without another Escape.
    const int status = RunScript(" 6.0 button " + m + "NewGameEp4\n" +                                    //
                                 " 9.0 expect " + e + "InGame active true\n" +                            //
                                 " 9.1 key Escape\n" +                                                    //
                                 " 9.2 expect " + e + "PauseMenu active true\n" +                         //
                                 " 9.2 expect " + e + "InGame active false   # the game is paused\n" +    //
                                 " 9.3 button " + e + "PauseMenu/Save\n" +                                //
                                 " 9.4 expect " + e + "SaveMenu/Slot1 text \"-\"\n" +                     //
                                 " 9.5 button " + e + "SaveMenu/Slot1        # an empty slot\n" +         //
                                 " 9.6 expect " + e + "SaveMenu active false\n" +                         //
                                 " 9.6 expect " + b + "Title active false\n" +                            //
                                 " 9.7 screen\n" +                                                        //
                                 "10.3 screen\n" +                                                        //
                                 "11.0 screen\n" +                                                        //
                                 "11.5 button [Ep04] Intro/Canvas/ToFactoryFloor\n" +                     //
                                 "14.0 key Escape\n" +                                                    //
                                 "14.1 button " + e + "PauseMenu/Save\n" +                                //
                                 "14.2 screen\n" +                                                        //
                                 "14.3 button " + e + "SaveMenu/Slot1        # the slot is used now\n" +  //
                                 "14.4 expect " + b + "Title text \"Overwrite save?\"\n" +                //
                                 "14.4 expect " + b + "Yes text \"No\"\n" +                               //
                                 "14.4 expect " + b + "No text \"Overwrite\"\n" +                         //
                                 "14.5 button " + b + "Yes                   # keeps the saved game\n" +  //
                                 "14.6 expect " + b + "Title active false\n" +                            //
                                 "14.6 expect " + e + "SaveMenu active true\n" +                          //
                                 "15.5 button " + e + "SaveMenu/Slot1\n" +                                //
                                 "15.6 button " + b + "No                    # overwrites it\n" +         //
                                 "15.7 expect " + e + "SaveMenu active false\n" +                         //
                                 "15.7 expect " + e + "InGame active true\n" +                            //
                                 "16.0 button [Ep04] Factory Floor/Canvas/BackToLauncher\n" +             //
                                 "19.0 button " + m + "ContinueEp4\n" +                                   //
                                 "19.5 screen\n" +                                                        //
                                 "19.6 button " + c + "Ep04Saves/Slot1\n" +                               //
                                 "23.0 quit\n");
    // Everything below reads pictures and log lines that exist after a full run, so a nonzero
    // status ends the test here and prints both outputs.
    ASSERT_EQ(status, 0) << Read("stderr.txt") << Log();

    // The first save went through the blinking indicator, which went a second after the write.
    EXPECT_TRUE(IndicatorShownAt("9.700"));
    // Still present 0.8 seconds after the click at 9.5; the picture at 11.0, 1.5 seconds after it,
    // must be free of it.
    EXPECT_TRUE(IndicatorShownAt("10.300"));
    EXPECT_FALSE(IndicatorShownAt("11.000"));
    // Taken at 14.2, before the slot is clicked a second time, so this label comes from the first
    // save. The script saw "-" in the same slot at 9.4.
    EXPECT_EQ(ShownAt("14.200", e + "SaveMenu/Slot1/Label"), Dated("Save 1", "VTL_Episode_4_1.save"));

    // The question paused the game on top of the save menu; keeping the save wrote nothing, overwriting
    // closed the menus and resumed the game; the continued slot is the room of the newer save.
    ExpectInOrder(
        {"Error: ApplicationManager :- Pause Qv Passed", "Error: ApplicationManager :- Resume Qv Passed",
         "Input script: clicked KeptAcrossLoads/PersistentEngine/SaveMenu/Slot1",
         "Info: Scene \"[Ep04] Factory Floor\" loaded", "Error: ApplicationManager :- Pause Qv Passed",
         "Error: MessageSystem :- Show Message SaveConfirmationNotification",
         "Input script: clicked KeptAcrossLoads/MessageDisplay/Box/Yes",
         "Error: MessageSystem :- Show Message SaveConfirmationNotification",
         "Error: UIMessageDisplay :- Resume Qv Called", "Error: ApplicationManager :- Resume Qv Passed",
         "Error: UniversalOptions :- SaveUniversalOptions()",
         "Input script: clicked KeptAcrossLoads/MessageDisplay/Box/No", "Info: Scene \"Launcher\" loaded",
         "Input script: clicked Launcher/LauncherManager/Canvas/ContinueScreen/Ep04Saves/Slot1",
         "Error: LauncherLoadUIManager:- (4) LoadSaveFile ep=4 index=1",
         "Info: Scene \"[Ep04] Factory Floor\" loaded", "clean exit"});
    // Cuts out the stretch of log between declining the overwrite and the next question. Searching
    // from the Yes click skips the first question, logged before it, and finds the one raised by
    // the click at 15.5. The ordered list above looks for these same lines in this order, so both
    // ends of the cut are expected to exist.
    const std::string log = Log();
    const std::size_t kept = log.find("clicked KeptAcrossLoads/MessageDisplay/Box/Yes");
    const std::size_t askedAgain = log.find("Show Message SaveConfirmationNotification", kept);
    const std::string whileKept = log.substr(kept, askedAgain - kept);
    // The options are written after a confirmed overwrite, as the list above shows, so their
    // absence from this stretch means that declining stored nothing.
    EXPECT_EQ(whileKept.find("SaveUniversalOptions"), std::string::npos) << whileKept;
    EXPECT_EQ(whileKept.find("Resume Qv Passed"), std::string::npos) << "the save menu keeps the game paused";

    // The launcher lists the autosave first and the player's slot after it. The picture at 19.5 is
    // taken with the list open, just before Slot1 is clicked at 19.6.
    EXPECT_EQ(ShownAt("19.500", c + "Ep04Saves/Slot0/Label"), Dated("Autosave", "VTL_Episode_4_0.save"));
    EXPECT_EQ(ShownAt("19.500", c + "Ep04Saves/Slot1/Label"), Dated("Save 1", "VTL_Episode_4_1.save"));
    // The confirmed save relabels its slot with the framework's default label, kept in the options.
    const auto options = StoredOptions<4>("Qv_VTL_Episode_4_0");
    // The names are kept as one string of index:label entries joined by a bar, here index 0 for
    // the autosave and index 1 for the slot.
    EXPECT_EQ(options.saveFileNames, "0:" + Dated("Autosave", "VTL_Episode_4_0.save") +
                                         "|1:" + Dated("Save 1", "VTL_Episode_4_1.save"));
    // Matches Slot1, the slot whose overwrite was confirmed at 15.6.
    EXPECT_EQ(options.lastSaveID, 1);
}

// French is chosen in the launcher and applied before the game starts, so the episode's menus, the
// question and the launcher's save list must all follow a setting made outside the episode. The
// stored options are then checked to have kept the English labels.
TEST_F(PauseMenuTest, TheSlotLabelsAndTheQuestionComeInTheCurrentLanguage) {
    const std::string m = kMainMenu;
    const std::string s = kSettings;
    const std::string e = kEngine;
    const std::string b = kBox;
    // Slot2 is empty at 10.3 and saves without a question, closing the menus; Escape at 10.5
    // therefore opens the pause menu afresh. The second click at 10.8 finds the slot used and
    // raises the box. Its Yes button reads "Non", so the click at 11.0 declines, and the menus are
    // then left one at a time through Back and Resume, with InGame inactive until the end.
    const int status =
        RunScript(" 6.0 button " + m + "Settings\n" +                                         //
                  " 6.2 button " + s + "Language      # French\n" +                           //
                  " 6.4 button " + s + "Apply\n" +                                            //
                  " 6.6 button " + s + "Back\n" +                                             //
                  " 7.0 button " + m + "NewGameEp2\n" +                                       //
                  "10.0 expect KeptAcrossLoads/LocalizationRuntimeManager active true\n" +    //
                  "10.0 button " + e + "InGame/Pause   # the in-game bar's pause button\n" +  //
                  "10.1 expect " + e + "PauseMenu/Title text \"Pause - Épisode 2\"\n" +       //
                  "10.1 expect " + e + "PauseMenu/Banner sprite PauseBanner_fr\n" +           //
                  "10.1 expect " + e + "PauseMenu/Save text \"Sauvegarder\"\n" +              //
                  "10.1 expect " + e + "PauseMenu/Hint text \"Échap ramène au jeu\"\n" +      //
                  "10.2 button " + e + "PauseMenu/Save\n" +                                   //
                  "10.3 expect " + e + "SaveMenu/Title text \"Sauvegarder la partie\"\n" +    //
                  "10.3 button " + e + "SaveMenu/Slot2\n" +                                   //
                  "10.5 key Escape\n" +                                                       //
                  "10.6 button " + e + "PauseMenu/Save\n" +                                   //
                  "10.7 screen\n" +                                                           //
                  "10.8 button " + e + "SaveMenu/Slot2\n" +                                   //
                  "10.9 expect " + b + "Title text \"Écraser la sauvegarde ?\"\n" +           //
                  "10.9 expect " + b + "Yes text \"Non\"\n" +                                 //
                  "10.9 expect " + b + "No text \"Écraser\"\n" +                              //
                  "11.0 button " + b + "Yes\n" +                                              //
                  "11.1 expect " + e + "SaveMenu active true\n" +                             //
                  "11.1 expect " + e + "InGame active false\n" +                              //
                  "11.2 button " + e + "SaveMenu/Back\n" +                                    //
                  "11.3 expect " + e + "PauseMenu active true\n" +                            //
                  "11.3 button " + e + "PauseMenu/Resume\n" +                                 //
                  "11.4 expect " + e + "InGame active true\n" +                               //
                  "11.5 button [Ep02] Intro/Canvas/BackToLauncher\n" +                        //
                  "14.0 button " + m + "ContinueEp2\n" +                                      //
                  "14.5 screen\n" +                                                           //
                  "15.0 quit\n");
    ASSERT_EQ(status, 0) << Read("stderr.txt") << Log();
    const std::string slot2 = "VantrellE2_2.save";
    const std::string autosave = "VantrellE2_0.save";
    // The framework keeps its own words; the list and the launcher show them in the current language.
    EXPECT_EQ(ShownAt("10.700", std::string(kEngine) + "SaveMenu/Slot2/Label"), Dated("Sauvegarde 2", slot2));
    EXPECT_EQ(ShownAt("14.500", std::string(kContinue) + "Ep02Saves/Slot0/Label"),
              Dated("Sauvegarde auto", autosave));
    // The launcher's rows are packed and do not follow slot numbers. With slot 1 never used, the
    // list holds the autosave and save 2, so save 2 appears in row Slot1. In the episode 4 test
    // the two numbers happen to agree.
    EXPECT_EQ(ShownAt("14.500", std::string(kContinue) + "Ep02Saves/Slot1/Label"),
              Dated("Sauvegarde 2", slot2));
    const auto options = StoredOptions<2>("Qv_Vantrell_E2_0");
    // Shown as "Sauvegarde auto" and "Sauvegarde 2", stored as "Autosave" and "Save 2":
    // translation happens on display, not in the saved options. The entry keeps its real index 2,
    // unlike the launcher's row, and index 1 is simply left out.
    EXPECT_EQ(options.saveFileNames, "0:" + Dated("Autosave", autosave) + "|2:" + Dated("Save 2", slot2));
    EXPECT_EQ(options.lastSaveID, 2);

    // The box paused the framework through the application; as the save menu stayed on, closing the box
    // did not resume it: leaving the menus did.
    ExpectInOrder({"Error: MessageSystem :- Show Message SaveConfirmationNotification",
                   "Error: ApplicationManager :- Pause Qv Passed",
                   "Error: UIMessageDisplay :- Resume Qv Called"});
    // Searches the whole log, so neither the box closing at 11.0 nor the Resume button at 11.3 may
    // write this line.
    EXPECT_EQ(Log().find("Resume Qv Passed"), std::string::npos);
}

// Reaches a save with pad presses alone, from the launcher's main menu to a used slot. Each
// selection is confirmed by an expectation before A is pressed, so a changed focus order stops the
// run at that point rather than activating some other button.
TEST_F(PauseMenuTest, TheGamepadsBackKeyOpensThePauseMenuWhoseButtonsSaveTheGame) {
    const std::string e = kEngine;
    // Three presses down lead to NewGameEp3 in the launcher. In the pause menu the focus starts on
    // Resume, so a single press reaches Save, and the save menu starts on Slot1. A on that slot
    // saves and closes the menu without a question. B at 11.4 then opens the pause menu with the
    // focus on Resume again, not on the Save button used before, and a second B closes it.
    const int status = RunScript(
        " 6.0 pad DpadDown press\n"
        " 6.3 pad DpadDown press\n"
        " 6.4 pad DpadDown press\n"
        " 6.5 expect " +
        std::string(kMainMenu) + "NewGameEp3 selected true\n" +               //
        " 6.6 pad A press\n" +                                                //
        "10.0 pad B press                # the platform's back key\n" +       //
        "10.3 expect " + e + "PauseMenu/Resume selected true\n" +             //
        "10.4 pad DpadDown press\n" +                                         //
        "10.5 expect " + e + "PauseMenu/Save selected true\n" +               //
        "10.6 pad A press\n" +                                                //
        "10.9 expect " + e + "SaveMenu/Slot1 selected true\n" +               //
        "11.0 pad A press\n" +                                                //
        "11.2 expect " + e + "SaveMenu active false\n" +                      //
        "11.4 pad B press\n" +                                                //
        "11.7 expect " + e + "PauseMenu/Resume selected true\n" +             //
        "11.8 pad B press                # the back key closes it again\n" +  //
        "12.0 expect " + e + "PauseMenu active false\n" +                     //
        "12.5 quit\n");
    ASSERT_EQ(status, 0) << Read("stderr.txt") << Log();
    // The last number in the file name is the slot: 1 for Slot1, where the episode's autosave uses
    // 0.
    EXPECT_TRUE(std::filesystem::is_regular_file(Path("data/VTL_Episode_3_1.save")));
    // A button command of the script logs this text, as the other tests rely on, so its absence
    // shows that no button was pressed by name.
    EXPECT_EQ(Log().find("Input script: clicked"), std::string::npos) << "the gamepad alone";
}

// The icon is visible for a short while at a moment the script does not fix, so the run takes a
// picture every quarter of a second instead of naming times with screen lines.
TEST_F(PauseMenuTest, EpisodeThreesAutosaveIconShowsWhileItsIntroSavesAndHidesAfterTheLine) {
    ASSERT_EQ(RunScript(std::string(" 6.0 button ") + kMainMenu + "NewGameEp3\n" + "13.0 quit\n",
                        "--screen-every 0.25"),
              0)
        << Read("stderr.txt");
    const std::string log = Log();
    // The text begins with the element kind as pictures print it, which keeps other log lines that
    // mention the icon's path from matching.
    const std::string icon = " image [Ep03] Intro/Canvas/AutosaveIcon";
    // A line that ends right after the path has no alpha suffix, which is how a fully opaque image
    // is told from a fading one.
    const std::size_t shown = log.find(icon + "\n");
    ASSERT_NE(shown, std::string::npos) << "the icon fully shown while the intro saves\n" << log;
    // Starts from the position of the opaque line, so a hidden icon from before the save does not
    // satisfy the check; the order has to be shown first, hidden later.
    EXPECT_NE(log.find(icon + " alpha 0.00\n", shown), std::string::npos) << "and hidden after the line";
    EXPECT_TRUE(std::filesystem::is_regular_file(Path("data/VTL_Episode_3_0.save")));
}

}  // namespace
