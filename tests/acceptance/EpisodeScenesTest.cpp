/*
 * Plays scripted sessions of the demo content through the runner and checks what they leave
 * behind: log lines in their expected order, lines that must be absent, and flags in the key
 * store. A test first runs its script and stops there, printing the error output and the log,
 * unless the status is 0, so the later checks read a finished run. Several tests share
 * station.script, casino.script or lift-lobby.script and look at different sides of the same
 * session, so an edit to one of these scripts can reach many of them. Where lift-lobby.script is
 * played, casino.script runs first, because episode 3 reads its outcomes from the data folder.
 */
#include <gtest/gtest.h>

#include <string>

#include "KeyStoreFile.h"
#include "RunnerFixture.h"

namespace {

using vantrell::acceptance::RunnerTest;

// The episode scenes of content/scripts played through the runner: each script stops with status 5 when
// one of its expectations fails, naming the line; the tests add what the log and the files written show.
class EpisodeScenesTest : public RunnerTest {
protected:
    // Parses the file anew at each call, so it shows the state after the latest run. A result kept
    // in a variable stays as it was when a later run rewrites the file.
    SaveLoadUtilityData KeyStore() const {
        return vantrell::acceptance::ReadKeyStore(Read("data/prefs.json"));
    }
};

TEST_F(EpisodeScenesTest, TheLoadingSceneShowsItsBarAndItsTimedTipsBetweenTheIntroAndTheStation) {
    ASSERT_EQ(RunContentScript("station.script"), 0) << Read("stderr.txt") << Log();
    // The order proves the wait: the first trigger comes with the bar at 0.90 and tip 1 on view,
    // two more triggers follow, and the station counts as loaded after the third. The tips hang
    // under KeptAcrossLoads, so they can still be asked about once the loading scene is gone, and
    // must then be inactive.
    ExpectInOrder(
        {"clicked [Ep04] Intro/Canvas/ToStation", "Info: Scene \"[Ep04] Loading Scene\" loaded",
         "Info: LoadingScreenActivationOnWait - Start TimerCRT",
         "expect [Ep04] Loading Scene/LoadingCanvas/ProgressText text \"0%\" holds",
         "expect [Ep04] Loading Scene/LoadingCanvas/ProgressText text \"100%\" holds",
         "Info: LoadingScreenActivationOnWait - Invoke current lte OnTrigger",
         "Info: LoadingScreenActivationOnWait - Invoke current lte progress 0.90",
         "slider KeptAcrossLoads/LoadingTips/Tips/Progress value 0.90 not interactable",
         "|   text KeptAcrossLoads/LoadingTips/Tips/Tip1 \"Tip: the station clock can be stopped.\"",
         "Info: LoadingScreenActivationOnWait - Invoke current lte OnTrigger",
         "expect KeptAcrossLoads/LoadingTips/Tips/Tip2 active true holds",
         "Info: LoadingScreenActivationOnWait - Invoke current lte OnTrigger",
         "Info: Scene \"[Ep04] Station\" loaded", "Info: LoadingScreenActivationOnWait - OnCleanup",
         "expect KeptAcrossLoads/LoadingTips/Tips active false holds"});
    // Three tips, each triggered once; the station's own scene changes go straight on.
    const std::string log = Log();
    // The ordered list names the trigger three times but would still pass with a fourth; counting
    // the occurrences rules that out. The shorter search text leaves out the "lte progress" line,
    // which is no trigger.
    std::size_t triggers = 0;
    for (std::size_t at = log.find("lte OnTrigger"); at != std::string::npos;
         at = log.find("lte OnTrigger", at + 1)) {
        ++triggers;
    }
    EXPECT_EQ(triggers, 3u);
    // The inner search finds where the station was first loaded, and the outer one looks for a
    // loading scene from there on. The closing quote in the name keeps "Station Office" from
    // matching. Had the station not loaded, the search would start at npos and find nothing, so
    // this check leans on the ordered list above.
    EXPECT_EQ(log.find("Loading Scene\" loaded", log.find("[Ep04] Station\" loaded")), std::string::npos);
}

TEST_F(EpisodeScenesTest, TheLaunchersFadeCoversTheNewGameAndLiftsOnTheFirstScene) {
    // The click at 6.0 starts the fade, the picture at 6.5 catches it part of the way, and the one
    // at 9.0 is taken with the intro open. Moving either picture changes what the searches below
    // find.
    ASSERT_EQ(RunScript(" 6.0  button Launcher/LauncherManager/Canvas/MainMenu/NewGameEp4\n"
                        " 6.5  screen\n"
                        " 9.0  screen\n"
                        " 9.0  expect [Ep04] Intro/Canvas/Title text \"Episode 4 - Intro\"\n"
                        " 9.5  quit\n"),
              0)
        << Read("stderr.txt") << Log();
    const std::string log = Log();
    // The "0." picks a fade that is partly transparent; a full one written as 1.00 would not
    // match. The position found marks the picture of 6.5.
    const std::size_t covered = log.find("| fade 0.");
    ASSERT_NE(covered, std::string::npos) << "half way to black half a second after the click\n" << log;
    // Searching on from the fade line skips the heading of its own picture, so the next heading
    // belongs to the picture of 9.0. From there to the end of the log no fade line may follow.
    const std::size_t later = log.find("Info: Screen:", covered);
    ASSERT_NE(later, std::string::npos);
    EXPECT_EQ(log.find("| fade", later), std::string::npos) << "gone once the intro has faded in\n" << log;
}

TEST_F(EpisodeScenesTest, AnAdditivelyOpenedSceneBecomesASubSceneNamedByItsTableNumber) {
    ASSERT_EQ(RunContentScript("station.script"), 0) << Read("stderr.txt") << Log();
    // The office opens beside the station, which stays loaded: its CloseOffice button is clicked
    // afterwards. The 81 is the office's number in the scene table, so renumbering the scenes
    // changes the object name expected here. The office's own Player must be inactive while it is
    // a sub scene.
    ExpectInOrder({"clicked [Ep04] Station/Canvas/OpenOffice",
                   "Info: Scene \"[Ep04] Station Office\" loaded (additive)",
                   "expect [Ep04] Station Office/SubScene 81 active true holds",
                   "expect [Ep04] Station Office/Office/Player active false holds",
                   "|   text [Ep04] Station Office/OfficeCanvas/Caption",
                   "clicked [Ep04] Station/Canvas/CloseOffice",
                   "expect [Ep04] Station Office/OfficeCanvas/Caption active false holds"});
    // This looks at the whole run, so it covers the other scenes station.script opens as well as
    // the office.
    EXPECT_FALSE(Has("ABbuildIndex - scene name not found")) << "every scene has its number in the table";
}

TEST_F(EpisodeScenesTest, TheStationsAnimatorDriversRunTheirBreaksTriggersSwapsAndSlowDowns) {
    ASSERT_EQ(RunContentScript("station.script"), 0) << Read("stderr.txt") << Log();
    // Objects that are listed twice must pass through their states in this order: the billboard
    // goes from night to day, and Lifty blinks after having talked. The same lines in another
    // order would fail, even though the script's own expectations had held.
    ExpectInOrder({"expect [Ep04] Station/Station/Train state \"leaving\" holds",
                   "expect [Ep04] Station/Station/Billboard state \"night\" holds",
                   "expect [Ep04] Station/Station/Billboard state \"day\" holds",
                   "expect [Ep04] Station/Station/Lifty state \"talk\" holds",
                   "expect [Ep04] Station/Station/Pigeon state \"flapping\" holds",
                   "expect [Ep04] Station/Station/Flint state \"idle_scratch_D\" holds",
                   "expect [Ep04] Station/Station/Lifty state \"blink\" holds",
                   "expect [Ep04] Station/Station/Fan state \"blade_up\" holds",
                   "expect [Ep04] Station/Station/Clock/Pendulum rotation -0.67 holds"});
}

TEST_F(EpisodeScenesTest, AStoppedPendulumStaysStoppedWhenThePlayerComesBack) {
    ASSERT_EQ(RunContentScript("station.script"), 0) << Read("stderr.txt") << Log();
    // What survives the trip to the projection room is the fact of being stopped, not the angle:
    // the pendulum stands at -0.67 when the player leaves and at 0.00 on return. The 0.00 is
    // listed twice, for two checks by the script, since a swinging pendulum could pass through
    // 0.00 once.
    ExpectInOrder({"clicked [Ep04] Station/Canvas/StopClock",
                   "expect [Ep04] Station/Station/Clock/Pendulum rotation -0.67 holds",
                   "Info: Scene \"[Ep04] Projection Room\" loaded", "Info: Scene \"[Ep04] Station\" loaded",
                   "expect [Ep04] Station/Canvas/ClockStopped active true holds",
                   "expect [Ep04] Station/Station/Clock/Pendulum rotation 0.00 holds",
                   "expect [Ep04] Station/Station/Clock/Pendulum rotation 0.00 holds"});
}

TEST_F(EpisodeScenesTest, TheFilmReelSceneSwitchesItsInventoryHandlingAndItsProxiesRunTheirLists) {
    ASSERT_EQ(RunContentScript("projection-room.script"), 0) << Read("stderr.txt") << Log();
    // Each HandleLooseEndCustomPickup begins another round, and the line or lines after it tell
    // how that round went: right click, inventory click and hotkey, settings click, inventory
    // click again, misuse, and at last the window. The repeated entries therefore have to stay in
    // step with the rounds of the script.
    ExpectInOrder({"Info: HandleLooseEndCustomPickup",
                   "expect [Ep04] Projection Room/UnhandledAndWindowArea active true holds",
                   "Info: HandleRightMouseClick_WhileInClickToReleaseMode",
                   "expect [Ep04] Projection Room/Canvas/Pockets text \"Your hands are empty.\" holds",
                   "Info: HandleLooseEndCustomPickup", "Info: HandleInventoryClickWhileInCustomMode",
                   "Info: HandleInventoryHotkey_WhileInClickToReleaseMode",
                   "Info: HandleLooseEndCustomPickup", "Info: HandleSettingsClickWhileInCustomMode",
                   "Info: HandleLooseEndCustomPickup", "Info: HandleInventoryClickWhileInCustomMode",
                   "Info: HandleLooseEndCustomPickup", "Info: HandleLooseEndMissuse",
                   "Info: HandleLooseEndCustomPickup", "Info: RunWindowActionList",
                   "expect [Ep04] Projection Room/ProjectionRoom/Window active false holds"});
    // The search covers all pictures of the run, so the script can take a picture of this room
    // only after the window has been hidden. One taken earlier would show the sprite and fail
    // here.
    EXPECT_FALSE(Has("| sprite [Ep04] Projection Room/ProjectionRoom/Window")) << "the window list hid it";
}

TEST_F(EpisodeScenesTest, TheCarWreckProxyRunsItsThreeLists) {
    ASSERT_EQ(RunContentScript("station.script"), 0) << Read("stderr.txt") << Log();
    // One visible result stands for each list: the smoke appears, the streetlight's glow goes out
    // and the billboard's lights go out. All three must come after the click on Crash.
    ExpectInOrder({"clicked [Ep04] Station/Canvas/Crash",
                   "expect [Ep04] Station/Station/CarWreck/Smoke active true holds",
                   "expect [Ep04] Station/Station/Streetlight/Glow active false holds",
                   "expect [Ep04] Station/Station/Billboard/Lights active false holds"});
}

TEST_F(EpisodeScenesTest, VuvIsPlacedByTheSceneThePlayerCameFromAndFollowsThePlayer) {
    ASSERT_EQ(RunContentScript("casino.script"), 0) << Read("stderr.txt") << Log();
    // The two arrivals differ: the first puts Vuv at rotation -30.00, the return from the terrace
    // at 0.00 and in another place. Between them Vuv follows, moving from -2.05 1.02 to -3.61
    // -0.55, which cuts the distance across to Dadiz at -4.00 from 1.95 to 0.39. The depth stays
    // 5.00 throughout, so following changes x and y alone.
    ExpectInOrder({"Info: Scene \"[Ep02] Casino\" loaded",
                   "expect [Ep02] Casino/Casino/Vuv rotation -30.00 holds",
                   "expect [Ep02] Casino/Casino/Vuv position -2.05 1.02 5.00 holds",
                   "expect [Ep02] Casino/Casino/Roulette position 3.00 -2.00 10.00 holds",
                   "expect [Ep02] Casino/Casino/Dadiz position -4.00 -2.00 0.00 holds",
                   "expect [Ep02] Casino/Casino/Vuv position -3.61 -0.55 5.00 holds",
                   "Info: Scene \"[Ep02] Casino Terrace\" loaded", "Info: Scene \"[Ep02] Casino\" loaded",
                   "expect [Ep02] Casino/Casino/Vuv rotation 0.00 holds",
                   "expect [Ep02] Casino/Casino/Vuv position 4.86 -0.95 5.00 holds"});
    // A marker drawn in any picture of the run would fail this, whichever of the two arrivals it
    // served.
    EXPECT_FALSE(Has("| sprite [Ep02] Casino/Casino/VuvStarts/")) << "the markers hide themselves";
    EXPECT_FALSE(Has("VuvStart object not found"));
}

TEST_F(EpisodeScenesTest, EpisodeFoursVuvIsPlacedTheSameWayAndFollowsFlint) {
    ASSERT_EQ(RunContentScript("station.script"), 0) << Read("stderr.txt") << Log();
    // The second load of the station is what makes the later values meaningful: coming from the
    // projection room, Vuv stands turned by 90.00 and at another place than on the first arrival.
    ExpectInOrder({"Info: Scene \"[Ep04] Station\" loaded",
                   "expect [Ep04] Station/Station/Vuv position 0.76 -2.94 0.00 holds",
                   "Info: Scene \"[Ep04] Projection Room\" loaded", "Info: Scene \"[Ep04] Station\" loaded",
                   "expect [Ep04] Station/Station/Vuv rotation 90.00 holds",
                   "expect [Ep04] Station/Station/Vuv position 3.86 -3.96 0.00 holds"});
}

TEST_F(EpisodeScenesTest, TheCasinosAnimatorsSpinSwimHoldAndSwitch) {
    ASSERT_EQ(RunContentScript("casino.script"), 0) << Read("stderr.txt") << Log();
    // Entries listed twice stand for something that holds over time, such as the croupier still
    // shuffling or the left slot machine keeping its seven. The fish goes from x 7.00 to 5.03 at
    // an unchanged height. The raindrops are staggered: Drop1 is still falling after Drop2 has
    // splashed, and splashes later.
    ExpectInOrder({"expect [Ep02] Casino/Casino/Croupier state \"shuffle\" holds",
                   "expect [Ep02] Casino/Casino/Croupier state \"shuffle\" holds",
                   "expect [Ep02] Casino/Casino/Aquarium/Fish position 7.00 2.00 0.00 holds",
                   "expect [Ep02] Casino/Casino/Croupier state \"deal\" holds",
                   "expect [Ep02] Casino/Casino/Parrot state \"squawking\" holds",
                   "expect [Ep02] Casino/Casino/NeonSign state \"lit\" holds",
                   "expect [Ep02] Casino/Casino/NeonSign state \"dark\" holds",
                   "expect [Ep02] Casino/Casino/Aquarium/Fish position 5.03 2.00 0.00 holds",
                   "expect [Ep02] Casino/Casino/SlotMachines/Left sprite \"SlotSeven\" holds",
                   "expect [Ep02] Casino/Casino/SlotMachines/Left sprite \"SlotSeven\" holds",
                   "expect [Ep02] Casino Terrace/Terrace/Rain/Drop2 state \"splash\" holds",
                   "expect [Ep02] Casino Terrace/Terrace/Rain/Drop1 state \"falling\" holds",
                   "expect [Ep02] Casino Terrace/Terrace/Rain/Drop1 state \"splash\" holds"});
}

TEST_F(EpisodeScenesTest, TheSceneFaderTurnsTheSoundDownOnEntryAndBackUp) {
    ASSERT_EQ(RunContentScript("casino.script"), 0) << Read("stderr.txt") << Log();
    // The fader announces both directions before the log reports the scene as loaded. As the
    // search moves forward, the second pair of True lines has to come after the casino's load and
    // so belongs to the terrace.
    ExpectInOrder({"Info: IsFadingOutSound: True", "Info: IsFadingInSound: True",
                   "Info: Scene \"[Ep02] Casino\" loaded",
                   // The terrace lets no fade-in start at once, so the fade out ends in its first frame.
                   "Info: IsFadingOutSound: True", "Info: IsFadingInSound: True",
                   "Info: Scene \"[Ep02] Casino Terrace\" loaded", "Info: IsFadingOutSound: False"});
}

TEST_F(EpisodeScenesTest, EpisodeTwosOutcomesReachEpisodeThreeAndEachEndMarksItsEpisodeCompleted) {
    ASSERT_EQ(RunContentScript("casino.script"), 0) << Read("stderr.txt") << Log();
    // Taken before the next run, which works on the same file and adds episode 3's results to it.
    const SaveLoadUtilityData afterTwo = KeyStore();
    // The first entry spells out its type because the list's element type is deduced from it; the
    // bare braces after it are converted to that pair. The entries with 0 count as well: the flag
    // has to be written as 0, not merely left out.
    for (const auto& [key, value] : {std::pair<std::string, int>{"EP01_Data_IsRididuDead", 1},
                                     {"EP01_Data_HasRedCloth", 1},
                                     {"EP01_Data_HasSword", 0},
                                     {"EP02_Data_DidBurnDownDine", 1},
                                     {"EP02_Data_DidSnitchOnRoviz", 1},
                                     {"EP02_Data_DidSnitchOnMugshots", 0},
                                     {"EP02_Data_DidVuvShootKing", 1},
                                     {"Episode02Completed", 1}}) {
        // at() throws for a key that is not there, so the presence is asserted first and a missing
        // flag ends the test with its name.
        ASSERT_TRUE(afterTwo.Ints.count(key)) << key;
        EXPECT_EQ(afterTwo.Ints.at(key), value) << key;
    }
    // The same data folder: episode 3 shows what episode 2 decided.
    ASSERT_EQ(RunContentScript("lift-lobby.script"), 0) << Read("stderr.txt") << Log();
    // These follow from the flags above: EP02_Data_DidBurnDownDine at 1 shows Diner, and
    // EP02_Data_DidVuvShootKing at 1 shows King. Without episode 2's flags both would be inactive.
    EXPECT_TRUE(Has("expect [Ep03] Lift Lobby/Canvas/Outcomes/Diner active true holds"));
    EXPECT_TRUE(Has("expect [Ep03] Lift Lobby/Canvas/Outcomes/King active true holds"));
    const SaveLoadUtilityData afterThree = KeyStore();
    ASSERT_TRUE(afterThree.Ints.count("Episode03Completed"));
    EXPECT_EQ(afterThree.Ints.at("Episode03Completed"), 1);
    EXPECT_EQ(afterThree.Ints.at("EP02_Data_DidVuvShootKing"), 1) << "reading the outcomes leaves them";
}

TEST_F(EpisodeScenesTest, TheLiftLobbysAnimatorsBreakTalkDingAndRunDown) {
    // This run is needed although its log is not looked at. lift-lobby.script expects the Diner
    // and King outcomes to be active, and with the defaults of a fresh data folder they are not,
    // so on its own it would stop with status 5.
    ASSERT_EQ(RunContentScript("casino.script"), 0) << Read("stderr.txt") << Log();
    ASSERT_EQ(RunContentScript("lift-lobby.script"), 0) << Read("stderr.txt") << Log();
    // Sharky has to return to idle after talking, which is why idle stands at both ends of its
    // states. The cables are checked twice in cables_down, so they stay down once they have run.
    ExpectInOrder({"expect [Ep03] Lift Lobby/LiftLobby/Sharky state \"idle\" holds",
                   "expect [Ep03] Lift Lobby/LiftLobby/Sharky state \"blink\" holds",
                   "expect [Ep03] Lift Lobby/LiftLobby/Indicator state \"ding\" holds",
                   "expect [Ep03] Lift Lobby/LiftLobby/Sharky state \"smoke_loop\" holds",
                   "expect [Ep03] Lift Lobby/LiftLobby/Sharky state \"talk\" holds",
                   "expect [Ep03] Lift Lobby/LiftLobby/Sharky state \"idle\" holds",
                   "expect [Ep03] Lift Lobby/LiftLobby/Cables state \"cables_down\" holds",
                   "expect [Ep03] Lift Lobby/LiftLobby/Cables state \"cables_down\" holds"});
}

TEST_F(EpisodeScenesTest, EpisodeThreeWithoutEpisodeTwoTakesTheDefaults) {
    // Starting episode 3 from the menu with no earlier run leaves no flags to read. The defaults
    // are then not all off: RididuDead and RedCloth are active, while Sword, Diner, Roviz and King
    // are inactive.
    ASSERT_EQ(RunScript(" 6.0  button Launcher/LauncherManager/Canvas/MainMenu/NewGameEp3\n"
                        " 9.0  button [Ep03] Intro/Canvas/ToLiftLobby\n"
                        " 9.1  expect [Ep03] Lift Lobby/Canvas/Outcomes/RididuDead active true\n"
                        " 9.1  expect [Ep03] Lift Lobby/Canvas/Outcomes/RedCloth active true\n"
                        " 9.1  expect [Ep03] Lift Lobby/Canvas/Outcomes/Sword active false\n"
                        " 9.1  expect [Ep03] Lift Lobby/Canvas/Outcomes/Diner active false\n"
                        " 9.1  expect [Ep03] Lift Lobby/Canvas/Outcomes/Roviz active false\n"
                        " 9.1  expect [Ep03] Lift Lobby/Canvas/Outcomes/King active false\n"
                        " 9.5  quit\n"),
              0)
        << Read("stderr.txt") << Log();
    // The key itself must be absent. A default written back as 0 would give a count of 1 and fail,
    // although its value would look right.
    EXPECT_FALSE(KeyStore().Ints.count("EP02_Data_DidVuvShootKing")) << "the reader writes no flag";
}

TEST_F(EpisodeScenesTest, TheCasinosCloakroomEmptiesThePocketsIntoABitSetAndGivesTheTrackedItemsBack) {
    ASSERT_EQ(RunContentScript("casino.script"), 0) << Read("stderr.txt") << Log();
    // The bit set is not visible from here; the texts stand in for it. Both items must read as
    // gone after EmptyPockets and as carried again after Refill, so an item lost on the way would
    // show in the second pair.
    ExpectInOrder({"clicked [Ep02] Casino/Canvas/EmptyPockets",
                   "expect [Ep02] Casino/Canvas/RedCloth text \"Red cloth: not with you.\" holds",
                   "expect [Ep02] Casino/Canvas/Matches text \"Matches: not with you.\" holds",
                   "clicked [Ep02] Casino/Canvas/Refill",
                   "expect [Ep02] Casino/Canvas/RedCloth text \"Red cloth: in your pocket.\" holds",
                   "expect [Ep02] Casino/Canvas/Matches text \"Matches: in your pocket.\" holds"});
}

TEST_F(EpisodeScenesTest, TheDarkRoomPlacesDadizByItsNamePreloadsTheAtticAndTakesTheLanternAlong) {
    ASSERT_EQ(RunContentScript("dark-room.script"), 0) << Read("stderr.txt") << Log();
    // The attic's caption is still inactive after Listen, and the log reports the attic as loaded
    // only after GoUpstairs, so preloading alone must not bring it into view. The lantern is asked
    // for after the village has loaded, under KeptAcrossLoads, which shows that it came along.
    ExpectInOrder(
        {"expect [Ep01] Dark Room/DarkRoom/Dadiz position -3.00 -2.00 0.00 holds",
         "expect [Ep01] Dark Room/DarkRoom/Flashlight position -3.50 -1.75 0.00 holds",
         "expect [Ep01] Dark Room/DarkRoom/Camera position 0.00 0.00 -10.00 holds",
         "expect [Ep01] Dark Room/Canvas/Hint: Use active false holds",
         "expect [Ep01] Dark Room/Canvas/Hint: Use active true holds",
         "clicked [Ep01] Dark Room/Canvas/Listen",
         "expect [Ep01] Attic/AtticCanvas/Caption active false holds",
         "clicked [Ep01] Dark Room/Canvas/GoUpstairs", "Info: Scene \"[Ep01] Attic\" loaded (additive)",
         "| sprite [Ep01] Attic/Attic/Beams \"AtticBeams\"",
         "expect [Ep01] Dark Room/DarkRoom/Vuv position 4.00 0.00 0.00 holds",
         "Info: Scene \"[Ep01] Village\" loaded", "expect KeptAcrossLoads/Lantern active true holds"});
    const SaveLoadUtilityData store = KeyStore();
    ASSERT_TRUE(store.Ints.count("Episode01Completed"));
    EXPECT_EQ(store.Ints.at("Episode01Completed"), 1);
}

TEST_F(EpisodeScenesTest, TheLanternStaysBehindOnTheWayToASceneItMayNotBeIn) {
    // The lantern is first seen active in the dark room, so its later absence is a change and not
    // a lantern that was never there. The Busy text is checked before it at 10.0 to make sure the
    // workshop is really open by then.
    ASSERT_EQ(RunScript(" 6.0  button Launcher/LauncherManager/Canvas/MainMenu/NewGameEp1\n"
                        " 9.0  button [Ep01] Intro/Canvas/ToDarkRoom\n"
                        " 9.1  expect KeptAcrossLoads/Lantern active true\n"
                        " 9.5  button [Ep01] Dark Room/Canvas/ToWorkshop\n"
                        "10.0  expect [Ep01] Workshop/Canvas/Busy active true\n"
                        "10.0  expect KeptAcrossLoads/Lantern active false\n"
                        "10.5  quit\n"),
              0)
        << Read("stderr.txt") << Log();
}

TEST_F(EpisodeScenesTest, TheFrameworkCopiesOpenAndNumberTheirScenesThroughTheBundlesAndForgetWhatTheyKept) {
    // The lantern serves as the kept object: active in the dark room at 9.1, and inactive a second
    // after the way back to the launcher. The menu button being interactable shows that the
    // launcher is ready again and not just loaded.
    ASSERT_EQ(RunScript(" 6.0  button Launcher/LauncherManager/Canvas/MainMenu/NewGameEp1\n"
                        " 9.0  button [Ep01] Intro/Canvas/ToDarkRoom\n"
                        " 9.1  expect KeptAcrossLoads/Lantern active true\n"
                        " 9.5  button [Ep01] Dark Room/Canvas/BackToLauncher\n"
                        "10.5  expect Launcher/LauncherManager/Canvas/MainMenu/NewGameEp1 interactable true\n"
                        "10.5  expect KeptAcrossLoads/Lantern active false\n"
                        "10.6  quit\n"),
              0)
        << Read("stderr.txt") << Log();
    // The dark room's bundle is reported before the intro has loaded, well ahead of the click that
    // leads there. Moving that entry next to the dark room's own load would make the search fail.
    ExpectInOrder({"AB LOG Loaded scene from asset bundle \"scenes/[Ep01] Dark Room.json\"",
                   "Info: Scene \"[Ep01] Intro\" loaded", "clicked [Ep01] Intro/Canvas/ToDarkRoom",
                   "Info: Scene \"[Ep01] Dark Room\" loaded", "Info: Scene \"Launcher\" loaded"});
    // The references of episode 1's folder name its save file: the intro's autosave is written under it.
    EXPECT_TRUE(DataHas("Vantrell_0.save"));
}

TEST_F(EpisodeScenesTest, WakingUpInTheDarkRoomLoadsTheFirstSceneOfTheBuildList) {
    // The load does not follow the click at once: the dark room's title is still active at 10.4,
    // 0.9 seconds after WakeUp, and the launcher is usable at 10.6. The change has to fall between
    // these two times.
    ASSERT_EQ(RunScript(" 6.0  button Launcher/LauncherManager/Canvas/MainMenu/NewGameEp1\n"
                        " 9.0  button [Ep01] Intro/Canvas/ToDarkRoom\n"
                        " 9.5  button [Ep01] Dark Room/Canvas/WakeUp\n"
                        "10.4  expect [Ep01] Dark Room/Canvas/Title active true\n"
                        "10.6  expect Launcher/LauncherManager/Canvas/MainMenu/NewGameEp1 interactable true\n"
                        "10.7  quit\n"),
              0)
        << Read("stderr.txt") << Log();
    // The lines marked Error are expected output here, not failures of the run. They are compared
    // to the letter, spelling included, so rewording the messages means changing this list too.
    ExpectInOrder(
        {"clicked [Ep01] Dark Room/Canvas/WakeUp", "Error: ----------------- LOAD SCENE NON ASYNC",
         "Error: @abtodo LoadScene(int) not yet AB implemeted, will call SceneManager.LoadScene directly",
         "Info: Scene \"Launcher\" loaded"});
}

TEST_F(EpisodeScenesTest, TheLauncherShowsThatNoProfileIsSignedIn) {
    ASSERT_EQ(RunScript(" 5.0  expect Launcher/LauncherManager/Canvas/MainMenu/Profile/Name text -\n"
                        " 5.1  quit\n"),
              0)
        << Read("stderr.txt") << Log();
    // The active user starts at -2 and becomes -1 together with the state NoUser, and the menu
    // shows that as "-". The script gives the dash without quotes, while the log puts it in
    // quotes.
    ExpectInOrder({"Error: ProfileManager :- Initialize ",
                   "Error: ProfileManager :- OnUserListChange ActiveUserId = -2",
                   "Error: ProfileManager :- SetActiveProfile prev -2 active id = -1 _state = NoUser",
                   "expect Launcher/LauncherManager/Canvas/MainMenu/Profile/Name text \"-\" holds"});
    // The message box lives under KeptAcrossLoads and could outlast a scene, so its canvas is
    // looked for in the whole log.
    EXPECT_FALSE(Has("canvas KeptAcrossLoads/MessageDisplay")) << "the default profiles never ask anything";
}

}  // namespace
