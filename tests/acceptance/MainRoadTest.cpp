/*
 * Drives the demo content from the launcher into an episode and back, and checks the order of the
 * log lines, the key store and the autosave. `RunDemo` plays the script that comes with the
 * content, while `RunScript` plays one written by the test. Two tests call `RunDemo` first just to
 * get an autosave, which a second run in the same test folder then finds. The log is that of the
 * latest run, so checks that a line is absent or appears once refer to that run alone.
 */
#include <gtest/gtest.h>

#include <climits>
#include <filesystem>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "KeyStoreFile.h"
#include "RunnerFixture.h"
#include "save/SaveLoadUtilitySave.h"
#include "save/SaveRecordXml.h"

namespace {

using vantrell::acceptance::RunnerTest;

// The entry among the preferences' strings that holds the whole key store as one XML text.
constexpr const char* kKeyStoreKey = "SAVE_LOAD_UTILITY_SAVE_KEY";
using vantrell::acceptance::kMainMenu;
// Ends in a slash so that a slot's or group's name can follow directly.
constexpr const char* kContinue = "Launcher/LauncherManager/Canvas/ContinueScreen/";

// The demo's road from start to an episode and back, as a player of the demo content sees it.
class MainRoadTest : public RunnerTest {
protected:
    // `extra` goes onto the end of the command line as it is, so the caller has to quote any path
    // inside it.
    int RunDemo(const std::string& extra = "") {
        return Run("--content '" + DemoContent() + "' --script '" + DemoContent() + "/demo.script' " + extra);
    }
    int RunScript(const std::string& script, const std::string& extra = "") {
        Write("script.txt", script);
        return Run("--content '" + DemoContent() + "' --script '" + Path("script.txt") + "' " + extra);
    }
    bool DataHas(const std::string& name) const {
        return std::filesystem::is_regular_file(Path("data/" + name));
    }

    // Parses the file anew at each call, so it reflects the last finished run; a test that needs
    // several values keeps the result.
    SaveLoadUtilityData KeyStore() const {
        return vantrell::acceptance::ReadKeyStore(Read("data/prefs.json"));
    }
};

TEST_F(MainRoadTest, TheDefaultRunPlaysTheRoadAndLeavesTheKeyStoreAndTheAutosave) {
    ASSERT_EQ(RunDemo(), 0) << Read("stderr.txt");
    ExpectInOrder({"Error: GC Collect!", "Error: GC Collect Done!",
                   "Error: TNW - ApplicationManager - OnAfterChangeScene Launcher",
                   "Error: TnwQv - LoadPlayersForEpisode 2", "Info: Scene \"[Ep02] Intro\" loaded",
                   "Error: TNW - ApplicationManager - OnAfterChangeScene [Ep02] Intro",
                   // back, and the autosave continued
                   "Error: TNW - ApplicationManager - OnAfterChangeScene Launcher",
                   "clicked Launcher/LauncherManager/Canvas/ContinueScreen/Ep02Saves/Slot0",
                   "Error: TnwQv - LoadPlayersForEpisode 2", "Info: Scene \"[Ep02] Intro\" loaded",
                   // the settings: French, music at a quarter, applied
                   "Error: UniversalOptions :- SaveUniversalOptions() Language=1 speechV=1 musicV=0.25",
                   "Info: Android - quitting game by escape / back button: TRC UX-N1", "clean exit"});
    const std::string log = Read("log.txt");
    // A second quit request during the quit logs this line, so its absence shows that the road
    // asked to quit once.
    EXPECT_EQ(log.find("Tarnwick Exception - We are already in quitting"), std::string::npos);
    EXPECT_EQ(log.find("No save file at"), std::string::npos);
    EXPECT_TRUE(DataHas("VantrellE2_0.save"));
    EXPECT_TRUE(KeyStore().Strings.count("Qv_VTL_Episode_4_0")) << "the settings reached episode 4's options";
}

TEST_F(MainRoadTest, ASecondRunListsTheSaveAndContinuesFromIt) {
    ASSERT_EQ(RunDemo(), 0) << Read("stderr.txt");
    const std::string autosave = Read("data/VantrellE2_0.save");
    // Two empty texts would make the comparison at the end pass without proving anything.
    ASSERT_FALSE(autosave.empty());
    // With the autosave as the one save present, slot 0 can be clicked, slot 1 is greyed out with
    // a dash for its label, and episode 1's group is hidden altogether. The two clicks at 6.5 and
    // 6.6 come before the scene has changed.
    const int status =
        RunScript(std::string() + "6.0 button " + kMainMenu + "ContinueEp2\n" +  //
                  "6.1 expect " + kContinue + "Ep02Saves/Slot0 interactable true\n" + "6.1 expect " +
                  kContinue + "Ep02Saves/Slot1 interactable false\n" + "6.1 expect " + kContinue +
                  "Ep02Saves/Slot1/Label text \"-\"\n" + "6.1 expect " + kContinue +
                  "Ep01Saves active false\n" + "6.5 button " + kContinue + "Ep02Saves/Slot0\n" +
                  "6.6 button " + kContinue + "Ep02Saves/Slot0   # a second click is ignored\n" +
                  "9.0 expect [Ep02] Intro/Canvas/Title text \"Episode 2 - Intro\"\n" + "9.5 quit\n");
    ASSERT_EQ(status, 0) << Read("stderr.txt");
    ExpectInOrder({"Error: TNW - ApplicationManager - OnAfterChangeScene Launcher",
                   "clicked Launcher/LauncherManager/Canvas/ContinueScreen/Ep02Saves/Slot0",
                   "Error: TnwQv - LoadPlayersForEpisode 2", "Info: Scene \"[Ep02] Intro\" loaded",
                   "Error: TNW - ApplicationManager - OnAfterChangeScene [Ep02] Intro"});
    const std::string log = Read("log.txt");
    // First and last position agree only if the line occurs once; that it occurs at all was
    // established by `ExpectInOrder`.
    EXPECT_EQ(log.find("TnwQv - LoadPlayersForEpisode 2"), log.rfind("TnwQv - LoadPlayersForEpisode 2"))
        << "one load for two clicks";
    EXPECT_EQ(Read("data/VantrellE2_0.save"), autosave) << "continuing does not save over the autosave";
}

TEST_F(MainRoadTest, ANewGameAndAContinueClickedWithinOneFadeStartExactlyOneEpisode) {
    ASSERT_EQ(RunDemo(), 0) << Read("stderr.txt");
    const std::string autosave = Read("data/VantrellE2_0.save");
    ASSERT_FALSE(autosave.empty());
    // Episode 1 has no autosave: its new game fades at once, and the continue comes within the fade.
    const int status =
        RunScript(std::string() + "6.0 button " + kMainMenu + "NewGameEp1\n" +  //
                  "6.3 button " + kMainMenu + "ContinueEp2\n" +                 //
                  "6.5 button " + kContinue + "Ep02Saves/Slot0\n" +             //
                  "6.6 button " + kMainMenu + "NewGameEp2\n" +                  //
                  "9.0 expect [Ep01] Intro/Canvas/Title text \"Episode 1 - Intro\"\n" +
                  "12.0 expect [Ep01] Intro/Canvas/Title text \"Episode 1 - Intro\"\n" + "12.5 quit\n");
    ASSERT_EQ(status, 0) << Read("stderr.txt") << Read("log.txt");
    ExpectInOrder({"clicked Launcher/LauncherManager/Canvas/MainMenu/NewGameEp1",
                   "Warning: Launcher :- continue ep=2 index=0 ignored, new game ep=1 is under way",
                   "Warning: Launcher :- new game ep=2 ignored, new game ep=1 is under way",
                   "Error: TnwQv - LoadPlayersForEpisode 1", "Info: Scene \"[Ep01] Intro\" loaded",
                   "clean exit"});
    const std::string log = Read("log.txt");
    EXPECT_EQ(log.find("TnwQv - LoadPlayersForEpisode 2"), std::string::npos) << log;
    EXPECT_EQ(log.find("Scene \"[Ep02] Intro\" loaded"), std::string::npos) << "one episode loads";
    EXPECT_EQ(Read("data/VantrellE2_0.save"), autosave);
}

TEST_F(MainRoadTest, AKeyStoreSeededBeforeTheRunComesOutWithTheSameValues) {
    SaveLoadUtilitySave seeded;
    // The values are ones that a text format easily loses: the smallest int, an empty string
    // beside a null one, outer and double spaces, and markup characters. Carriage returns matter
    // because an XML parser turns a literal one into a line feed, so they survive only when
    // escaped.
    seeded.Ints = {{"FPSLimit", 2}, {"EP01_Data_HasSword", 1}, {"Negative", INT_MIN}, {"Zero", 0}};
    seeded.Strings = {{"Blank", std::string()},
                      {"Spaces", std::string("  two  words  ")},
                      {"CrLf", std::string("first line\r\nsecond line\r\n")},
                      {"LoneCr", std::string("a\rb")},
                      {"Lf", std::string("a\nb\n")},
                      {"Escaped", std::string("a<b>&c \"q\" 'a'")},
                      {"NullValue", std::nullopt},
                      {"Unicode", std::string("Pусский – é")}};
    nlohmann::json prefs;
    // Assigned explicitly so that the file has an empty object here; without the line the key
    // would be missing.
    prefs["ints"] = nlohmann::json::object();
    prefs["strings"][kKeyStoreKey] = SaveRecordXml::ToXml(SaveRecordXml::Record(seeded));
    Write("data/prefs.json", prefs.dump());

    ASSERT_EQ(RunDemo(), 0) << Read("stderr.txt");
    const SaveLoadUtilityData after = KeyStore();
    // Converted to the type that the key store is read back as, so both sides compare directly.
    const SaveLoadUtilityData before = seeded.ToData();
    // Walks the seeded keys alone: the run may add entries of its own, but may not drop or alter
    // these.
    for (const auto& [key, value] : before.Ints) {
        // Has to stop the test on a missing key, because `at` would throw.
        ASSERT_TRUE(after.Ints.count(key)) << key;
        EXPECT_EQ(after.Ints.at(key), value) << key;
    }
    for (const auto& [key, value] : before.Strings) {
        ASSERT_TRUE(after.Strings.count(key)) << key;
        EXPECT_EQ(after.Strings.at(key), value) << key;
    }
}

TEST_F(MainRoadTest, ANewGameThatCannotLoadBringsTheLauncherBack) {
    // The episode's scene bundle opens but holds no scene (it is the episode's assets-only bundle): the
    // first scene is nowhere to be found.
    const std::string streaming = CopyStreaming("streaming");
    // Changes the test's own copy of the streaming folder. The scene bundle is already there, so
    // the copy needs leave to overwrite it.
    std::filesystem::copy_file(streaming + "/vtl_ep03_shared", streaming + "/vtl_ep03_scenes",
                               std::filesystem::copy_options::overwrite_existing);
    // The launcher gives up after 5 seconds, so the look at 14.0, 8 seconds after the click, comes
    // when it should be back and its button usable again.
    const int status =
        RunScript(std::string() + "6.0 button " + kMainMenu + "NewGameEp3\n" + "14.0 expect " + kMainMenu +
                      "NewGameEp3 interactable true\n" + "14.0 screen\n" + "14.5 quit\n",
                  "--streaming '" + streaming + "'");
    ASSERT_EQ(status, 0) << Read("stderr.txt");
    ExpectInOrder(
        {"Error: TnwQv - LoadPlayersForEpisode 3",
         "Error:  AB ERROR - Scene \"[Ep03] Intro\" has listed asset bundle \"vtl_ep03_scenes\" but no scene "
         "inside",
         "Error: The first scene of episode 3 did not load within 5 seconds, back to the launcher"});
    const std::string log = Read("log.txt");
    // Takes the last picture, which the `screen` command at 14.0 printed, because an earlier one
    // could rightly show the fade.
    const std::size_t picture = log.rfind("Info: Screen:");
    ASSERT_NE(picture, std::string::npos);
    EXPECT_EQ(log.find("| fade", picture), std::string::npos) << "the black screen is gone\n"
                                                              << log.substr(picture);
}

}  // namespace
