/*
 * Changes the language through scripted button presses, in the launcher's settings and in an
 * episode, and checks what the player sees and what is stored. A test writes its script, runs the
 * demo content with it, then reads the log and the options records that the run left in
 * prefs.json. The same language has different numbers in different places, so the expected values
 * depend on whose record is read: French is 1 in the launcher's log line, 3 in episode 1's record
 * and 2 in those of episodes 2 to 4.
 */
#include <gtest/gtest.h>

#include <string>

#include "KeyStoreFile.h"
#include "RunnerFixture.h"

namespace {

using vantrell::acceptance::RunnerTest;

using vantrell::acceptance::kMainMenu;
using vantrell::acceptance::kSettings;

// The language as the player changes it: in the launcher's settings, and in the episodes.
class LanguageTest : public RunnerTest {
protected:
    // Overwrites the same script.txt on each call, so a test can run a second script after the
    // first has finished.
    int RunScript(const std::string& script) {
        Write("script.txt", script);
        return Run("--content '" + DemoContent() + "' --script '" + Path("script.txt") + "'");
    }
    // The language number stored in an episode's options record, or -1 when there is none.
    template <int Episode>
    int StoredLanguage(const char* key) const {
        // The -1 covers a key store without this record. A preferences file that lacks the key
        // store itself makes the JSON lookup throw instead, which fails the test.
        const auto record = vantrell::acceptance::ReadOptionsRecord<Episode>(Read("data/prefs.json"), key);
        return record ? record->language : -1;
    }
    // Ordered by episode, 1 to 4. The template argument picks the episode's record format and the
    // string its key in the store, so the two have to be changed together.
    std::vector<int> StoredLanguages() const {
        return {StoredLanguage<1>("Options"), StoredLanguage<2>("Qv_Vantrell_E2_0"),
                StoredLanguage<3>("Qv_VTL_Episode_3_0"), StoredLanguage<4>("Qv_VTL_Episode_4_0")};
    }
    std::string Log() const { return Read("log.txt"); }
};

// The texts change as soon as the Language button is pressed at 6.5, before Apply at 7.0; the
// expectations at 6.6 pin that down, in the settings and in the main menu behind them. Applying is
// what the stored numbers and the second run rest on.
TEST_F(LanguageTest, SwitchingTheLanguageInTheSettingsChangesTheLauncherAndEveryEpisodesOptions) {
    const std::string s = kSettings;
    const std::string m = kMainMenu;
    const int status = RunScript("6.0 button " + m + "Settings\n" +                        //
                                 "6.2 expect " + m + "NewGameEp1 text \"Episode 1\"\n" +   //
                                 "6.2 expect " + s + "Title text \"Settings\"\n" +         //
                                 "6.2 expect " + s + "Language text \"English\"\n" +       //
                                 "6.2 expect " + s + "FPSLimit text \"60 FPS\"\n" +        //
                                 "6.5 button " + s + "Language\n" +                        //
                                 "6.6 expect " + s + "Language text \"Français\"\n" +      //
                                 "6.6 expect " + s + "Title text \"Paramètres\"\n" +       //
                                 "6.6 expect " + s + "MusicVolume text \"Musique\"\n" +    //
                                 "6.6 expect " + s + "FPSLimit text \"60 IPS\"\n" +        //
                                 "6.6 expect " + s + "Apply text \"Appliquer\"\n" +        //
                                 "6.6 expect " + m + "NewGameEp1 text \"Épisode 1\"\n" +   //
                                 "6.6 expect " + m + "ContinueEp1 text \"Continuer\"\n" +  //
                                 "7.0 button " + s + "Apply\n" +                           //
                                 "7.2 button " + s + "Back\n" +                            //
                                 "7.4 expect " + m + "Settings text \"Paramètres\"\n" +    //
                                 "7.5 screen\n" +                                          //
                                 "8.0 quit\n");
    ASSERT_EQ(status, 0) << Read("stderr.txt");
    EXPECT_NE(Log().find("Error: UniversalOptions :- SaveUniversalOptions() Language=1 speechV=1 musicV=0.6"),
              std::string::npos);
    // Episodes 2 to 4 store the launcher's number plus one, 1 becoming 2, while episode 1 has an
    // order of its own in which French is 3.
    EXPECT_EQ(StoredLanguages(), (std::vector<int>{3, 2, 2, 2})) << "French in each episode's own numbering";

    // The next start reads the language back from the options and opens the launcher in it.
    ASSERT_EQ(RunScript("6.0 expect " + m + "NewGameEp4 text \"Épisode 4\"\n" + "6.0 expect " + m +
                        "Quit text \"Quitter\"\n" + "6.5 quit\n"),
              0)
        << Read("stderr.txt");
}

// Three presses lead from English past French to Italian. Episode 1 stores that as 2, below its 3
// for French, so its order is not the launcher's.
TEST_F(LanguageTest, EpisodeOnesOwnTablesFollowTheAppliedLanguage) {
    // Starting from an empty std::string makes every + a string concatenation, which two
    // neighbouring character literals or pointers would not allow.
    const int status =
        RunScript(std::string() + "6.0 button " + kMainMenu + "Settings\n" +  //
                  "6.2 button " + kSettings + "Language\n" +                  //
                  "6.4 button " + kSettings + "Language\n" +                  //
                  "6.6 button " + kSettings + "Language\n" +                  //
                  "6.8 button " + kSettings + "Apply\n" +                     //
                  "7.0 button " + kSettings + "Back\n" +                      //
                  "7.5 button " + kMainMenu + "NewGameEp1\n" +                //
                  "11.0 expect [Ep01] Intro/Canvas/Subtitle text \"Il villaggio attende\"\n" + "11.5 quit\n");
    ASSERT_EQ(status, 0) << Read("stderr.txt");
    EXPECT_EQ(StoredLanguage<1>("Options"), 2) << "Italian in episode 1's numbering";
    EXPECT_NE(Log().find("Info: Loaded All Languages"), std::string::npos);
}

// The presses go back once from entry 0, which wraps to 6, then forward twice, to 0 and on to 1.
// The logged index is one less than the entry but not below 0: 6 gives 5, while 0 and 1 both give
// 0.
TEST_F(LanguageTest, TheLanguageArrowsOfAnEpisodeWrapAtTheEndsOfItsList) {
    const int status = RunScript(std::string() + "6.0 button " + kMainMenu + "NewGameEp2\n" +  //
                                 "9.0 button [Ep02] Intro/Canvas/PreviousLanguage\n" +         //
                                 "9.2 button [Ep02] Intro/Canvas/NextLanguage\n" +             //
                                 "9.4 button [Ep02] Intro/Canvas/NextLanguage\n" +             //
                                 "9.6 quit\n");
    ASSERT_EQ(status, 0) << Read("stderr.txt");
    const std::string log = Log();
    std::size_t at = 0;
    // From the framework's first entry (0, read as English) round to its last (6, Spanish), back to the
    // first, then English (1).
    for (const char* line :
         {"OnChangeLanguage (might be +1 because episodes234) 6", "Index From GetActiveLanguageFromQv = 5",
          "OnChangeLanguage (might be +1 because episodes234) 0", "Index From GetActiveLanguageFromQv = 0",
          "OnChangeLanguage (might be +1 because episodes234) 1", "Index From GetActiveLanguageFromQv = 0"}) {
        // The search resumes at the previous match, not after it. That works because neighbouring
        // entries in the list differ; two equal ones in a row would match the same log line twice.
        at = log.find(line, at);
        // ASSERT ends the test at the first missing line, since the next search needs a valid
        // position to start from.
        ASSERT_NE(at, std::string::npos) << line << "\n" << log;
    }
    // English is 0 for episode 1 and 1 for the others, so these four numbers name one language.
    EXPECT_EQ(StoredLanguages(), (std::vector<int>{0, 1, 1, 1}))
        << "the other episodes follow episode 2's choice";
}

}  // namespace
