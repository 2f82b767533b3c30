/*
 * Opens the episodes' options menus through scripted input and checks what their rows show before
 * and after a click, an apply and a reopening. The scripts share one path: a new game from the
 * main menu, Escape for the pause menu, then its options button. The `expect` lines inside a
 * script check the live screen, while checks after the run read the log and the stored
 * preferences. Episodes differ on purpose in what Apply does and in which rows a scene or platform
 * offers, so an expectation for one must not be carried over to another.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "EpisodeMenusFixture.h"

namespace {

using namespace vantrell::acceptance;

// The options menus of the episodes' pause menus: the display rows, their apply buttons, the platforms
// that show them, and episode 1's language, which its own texts and pictures follow.
class OptionsMenuTest : public EpisodeMenusTest {
protected:
    // The language number stored in an episode's options record, or -1 when there is none.
    template <int Episode>
    int StoredLanguage(const char* key) const {
        // The episode number selects the record type and with it the language numbering, so it has
        // to match the key: the same language can have different numbers in two episodes.
        const auto record = ReadOptionsRecord<Episode>(Read("data/prefs.json"), key);
        return record ? record->language : -1;
    }
    // The episode's pause menu opened at `at` and its options right after.
    static std::string OpenOptions(const std::string& at, const std::string& then) {
        // The times are passed as texts and put in as they are. `OpenOptions("12.0", "12.1")`
        // gives "12.0 key Escape" and, on the next line, "12.1 button
        // KeptAcrossLoads/PersistentEngine/PauseMenu/Options". The second time must be the later
        // one, since the button belongs to the menu that the key opens.
        return at + " key Escape\n" + then + " button " + kEngine + "PauseMenu/Options\n";
    }
};

// Follows one language change through everything that depends on it: the options rows, the pause
// menu's title and pictures, the save labels, the overwrite question, the room name and finally
// the stored records of all four episodes.
TEST_F(OptionsMenuTest, EpisodeOnesMenusFollowTheLanguageNumberItsOptionsStep) {
    const std::string e = kEngine;
    const std::string o = kOptions;
    const std::string b = kBox;
    // The language takes effect with the click itself: the caption is Spanish at 9.5, before Apply
    // is pressed at 9.6. The frame rate is what Apply confirms, which is why the menu is left and
    // opened again to look at it at 10.0. The slot is empty at 10.3 and is saved to without a
    // question; at 10.8 it holds that save, so the box asks, and the No at 11.0 declines.
    const int status = RunScript(
        " 6.0 button " + std::string(kMainMenu) + "NewGameEp1\n" +                                        //
        " 9.0 key Escape\n" +                                                                             //
        " 9.1 expect " + e + "PauseMenu/Title text \"Paused\"\n" +                                        //
        " 9.1 expect " + e + "PauseMenu/Language/English active true\n" +                                 //
        " 9.1 expect " + e + "PauseMenu/Language/Spanish active false\n" +                                //
        " 9.1 expect " + e + "PauseMenu/Launcher sprite QuitButton_en\n" +                                //
        " 9.2 button " + e + "PauseMenu/Options\n" +                                                      //
        " 9.3 expect " + o + "Language text \"English\"\n" +                                              //
        " 9.3 expect " + o + "Resolution interactable true   # in the episode's main scene\n" +           //
        " 9.3 expect " + o + "Apply active true\n" +                                                      //
        " 9.3 expect " + o + "FrameRate text \"60 FPS\"\n" +                                              //
        " 9.4 button " + o + "Language\n" +                                                               //
        " 9.5 expect " + o + "Language text \"Español\"\n" +                                              //
        " 9.5 expect " + o + "Language/Caption text \"Idioma\"\n" +                                       //
        " 9.5 button " + o + "FrameRate\n" +                                                              //
        " 9.6 expect " + o + "FrameRate text \"Sincronización vertical 1\"\n" +                           //
        " 9.6 button " + o + "Apply\n" +                                                                  //
        " 9.7 expect " + e + "OptionsMenu active true       # episode 1's apply closes nothing\n" +       //
        " 9.7 button " + o + "Back\n" +                                                                   //
        " 9.8 expect " + e + "PauseMenu/Title text \"Pausa\"\n" +                                         //
        " 9.8 expect " + e + "PauseMenu/Language/Spanish active true\n" +                                 //
        " 9.8 expect " + e + "PauseMenu/Language/English active false\n" +                                //
        " 9.8 expect " + e + "PauseMenu/Launcher sprite QuitButton_sp\n" +                                //
        " 9.9 button " + e + "PauseMenu/Options\n" +                                                      //
        "10.0 expect " + o + "FrameRate text \"Sincronización vertical 1\"   # the confirmed option\n" +  //
        "10.1 button " + o + "Back\n" +                                                                   //
        "10.2 button " + e + "PauseMenu/Save\n" +                                                         //
        "10.3 button " + e + "SaveMenu/Slot1\n" +                                                         //
        "10.5 key Escape\n" +                                                                             //
        "10.6 button " + e + "PauseMenu/Save\n" +                                                         //
        "10.7 screen\n" +                                                                                 //
        "10.8 button " + e + "SaveMenu/Slot1\n" +                                                         //
        "10.9 expect " + b + "Title text \"¿Sobrescribir la partida?\"\n" +                               //
        "11.0 button " + b + "No\n" +                                                                     //
        "11.1 expect " + e + "RoomName/Name text \"Plaza del pueblo\"\n" +                                //
        "11.2 key Escape\n" +                                                                             //
        "11.3 button " + e + "PauseMenu/Launcher\n" +                                                     //
        "14.0 quit\n");
    ASSERT_EQ(status, 0) << Read("stderr.txt") << Log();
    // Episode 1's own word for a save comes from its locale.
    EXPECT_EQ(ShownAt("10.700", e + "SaveMenu/Slot1/Label"), Dated("Partida 1", "Vantrell_1.save"));
    // The way back to the launcher starts at 11.3, and the quit comes at 14.0, which leaves 2.7
    // seconds for the launcher scene to load. A quit moved closer could end the run before that
    // line is logged.
    ExpectInOrder({"Input script: clicked KeptAcrossLoads/PersistentEngine/PauseMenu/Launcher",
                   "Info: Scene \"Launcher\" loaded", "clean exit"});
    // Spanish is 1 in episode 1's numbering and 6 in the others'.
    EXPECT_EQ(
        (std::vector<int>{StoredLanguage<1>("Options"), StoredLanguage<2>("Qv_Vantrell_E2_0"),
                          StoredLanguage<3>("Qv_VTL_Episode_3_0"), StoredLanguage<4>("Qv_VTL_Episode_4_0")}),
        (std::vector<int>{1, 6, 6, 6}));
}

// The counterpart of the main scene check in the test above: in the workshop the resolution and
// window rows stay visible but take no clicks, Apply disappears, and the frame rate can still be
// changed.
TEST_F(OptionsMenuTest, EpisodeOnesResolutionRowTakesClicksOnlyInItsMainScene) {
    const std::string o = kOptions;
    // The workshop is entered at 9.0 and the menu opened at 12.0, so the scene change has 3
    // seconds to finish. Opened too early, the menu would still belong to the main scene, where
    // the rows do take clicks.
    ASSERT_EQ(RunScript(" 6.0 button " + std::string(kMainMenu) + "NewGameEp1\n" +                    //
                        " 9.0 button [Ep01] Intro/Canvas/Workshop\n" + OpenOptions("12.0", "12.1") +  //
                        "12.2 expect " + o + "Resolution interactable false\n" +                      //
                        "12.2 expect " + o + "Windowed interactable false\n" +                        //
                        "12.2 expect " + o + "Apply active false\n" +                                 //
                        "12.2 expect " + o + "FrameRate interactable true\n" +                        //
                        "12.5 quit\n"),
              0)
        << Read("stderr.txt") << Log();
}

// Here Apply closes the options and returns to the pause menu, unlike in episode 1, where the menu
// stays open until Back is pressed.
TEST_F(OptionsMenuTest, EpisodeThreesRowsStepAndItsApplyButtonConfirmsThemAndGoesBack) {
    const std::string o = kOptions;
    // The screen size is set at 5.5, before the episode starts, so that the row begins at a known
    // entry and one click leads from 1024x768 to 1280x720. After the reopening at 10.7 the two
    // rows differ: the frame rate shows the confirmed choice, while the resolution is taken from
    // the screen again, which still has its first size in this run.
    const int status = RunScript(
        " 5.5 resolution 1024 768\n"
        " 6.0 button " +
        std::string(kMainMenu) + "NewGameEp3\n" + OpenOptions("10.0", "10.1") +    //
        "10.2 expect " + o + "Resolution text \"1024x768\"\n" +                    //
        "10.2 expect " + o + "FrameRate text \"60 FPS\"\n" +                       //
        "10.3 button " + o + "Resolution\n" +                                      //
        "10.3 button " + o + "FrameRate\n" +                                       //
        "10.4 expect " + o + "Resolution text \"1280x720\"\n" +                    //
        "10.4 expect " + o + "FrameRate text \"vSync 1\"\n" +                      //
        "10.5 button " + o + "Apply\n" +                                           //
        "10.6 expect " + kEngine + "OptionsMenu active false\n" +                  //
        "10.6 expect " + kEngine + "PauseMenu active true\n" +                     //
        "10.7 button " + kEngine + "PauseMenu/Options\n" +                         //
        "10.8 expect " + o + "FrameRate text \"vSync 1\"      # confirmed\n" +     //
        "10.8 expect " + o + "Resolution text \"1024x768\"    # the screen's\n" +  //
        "11.0 quit\n");
    ASSERT_EQ(status, 0) << Read("stderr.txt") << Log();
    // The rows only present choices: nothing stores the frame-rate option.
    const SaveLoadUtilityData store = vantrell::acceptance::ReadKeyStore(Read("data/prefs.json"));
    // The frame rate was both stepped and applied by now, so a key written by either action would
    // be found here.
    EXPECT_EQ(store.Ints.count("FPSLimit"), 0u);
}

// Runs the same opening on three platforms, one after the other in the same test folder: Android,
// which the runner takes when no platform is given, then Windows, then Xbox.
TEST_F(OptionsMenuTest, EpisodeFoursDisplayRowsShowOnlyOnDesktopPlatforms) {
    const std::string o = kOptions;
    // Shared by the three scripts and ends with the options opened at 9.1, so lines added after it
    // start at 9.2.
    const std::string start =
        " 6.0 button " + std::string(kMainMenu) + "NewGameEp4\n" + OpenOptions("9.0", "9.1");
    // The rows are tested for being hidden, not greyed out. Language and Back are checked as well,
    // because a menu that had failed to open would also show none of the display rows.
    ASSERT_EQ(RunScript(start + " 9.2 expect " + o + "Resolution active false\n" +  //
                        " 9.2 expect " + o + "Windowed active false\n" +            //
                        " 9.2 expect " + o + "FrameRate active false\n" +           //
                        " 9.2 expect " + o + "Apply active false\n" +               //
                        " 9.2 expect " + o + "Language active true\n" +             //
                        " 9.2 expect " + o + "Back active true\n" +                 //
                        " 9.5 quit\n"),
              0)
        << "Android: " << Read("stderr.txt") << Log();

    // One click takes each row to its next entry: 1920x1080 to 2560x1080, and no limit to 30 FPS.
    // Apply closes the menu, and after the reopening at 9.6 both choices are still there. The
    // resolution thus outlasts the apply here, whereas in episode 3's test the row falls back to
    // the size of the screen.
    ASSERT_EQ(RunScript(start + " 9.2 expect " + o + "Resolution text \"1920x1080\"\n" +       //
                            " 9.2 expect " + o + "FrameRate text \"No limit\"\n" +             //
                            " 9.2 expect " + o + "Apply active true\n" +                       //
                            " 9.3 button " + o + "Resolution\n" +                              //
                            " 9.3 button " + o + "FrameRate\n" +                               //
                            " 9.4 expect " + o + "Resolution text \"2560x1080\"\n" +           //
                            " 9.4 expect " + o + "FrameRate text \"30 FPS\"\n" +               //
                            " 9.4 button " + o + "Apply\n" +                                   //
                            " 9.5 expect " + kEngine + "OptionsMenu active false\n" +          //
                            " 9.5 expect " + kEngine + "PauseMenu active true\n" +             //
                            " 9.6 button " + kEngine + "PauseMenu/Options\n" +                 //
                            " 9.7 expect " + o + "FrameRate text \"30 FPS\"\n" +               //
                            " 9.7 expect " + o + "Resolution text \"2560x1080\"   # kept\n" +  //
                            " 9.9 quit\n",
                        "--platform Windows"),
              0)
        << "Windows: " << Read("stderr.txt") << Log();

    // The Xbox hides the language row in addition to the resolution row, so it differs from
    // Android, where the language stays available.
    ASSERT_EQ(RunScript(start + " 9.2 expect " + o + "Language active false   # not on an Xbox\n" +  //
                            " 9.2 expect " + o + "Resolution active false\n" +                       //
                            " 9.5 quit\n",
                        "--platform Xbox"),
              0)
        << "Xbox: " << Read("stderr.txt") << Log();
}

}  // namespace
