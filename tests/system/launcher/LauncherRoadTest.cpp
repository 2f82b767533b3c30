/*
 * Drives the launcher the way a player would: buttons are pressed by object path, world time is
 * stepped forward, and the outcome is read from the active scene, the fade state, the log and the
 * save folder. The shared fixture opens the launcher before a test body runs, and its helpers look
 * objects up afresh by path. Save files are written before the click that opens a list or warning,
 * because the launcher looks at the folder at that moment or on an explicit refresh. From a start
 * request, control passes through a fade to black and a load, then ends in an episode scene or
 * back in a usable launcher.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "LauncherWorld.h"
#include "adventure/Episodes.h"
#include "bundles/ABRuntimeEpisodeManager.h"
#include "bundles/CustomLoadingScreen.h"
#include "core/ApplicationManager.h"
#include "devtools/DeveloperOptionSaveRuntimeManager.h"
#include "engine/Application.h"
#include "engine/FileSystem.h"
#include "engine/Input.h"
#include "engine/KeyCode.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "launcher/ChooseEpisodeUIManager.h"
#include "launcher/LauncherLoadUIManager.h"
#include "launcher/LauncherManager.h"

namespace {

using engine::LogLevel;
using FadeState = VTL_123::CustomLoadingScreen::FadeStateType;

// Joins the two parts exactly as given and inserts no separator, so the folder has to bring its
// own.
std::string Path(std::string_view folder, std::string_view rest) {
    return std::string(folder) + std::string(rest);
}

class LauncherRoadTest : public ::testing::Test {
protected:
    // Runs before the test body, so the path lookups below already have a launcher scene to
    // search.
    void SetUp() override { launcher_.OpenLauncher(); }

    // The lookup result is dereferenced unchecked, here and in the helpers below, so renaming an
    // object in the launcher hierarchy breaks the tests at this point.
    ChooseEpisodeUIManager* NewGame() const {
        return LauncherWorld::InLauncher("LauncherManager/Canvas/NewGameScreen")
            ->GetComponent<ChooseEpisodeUIManager>();
    }
    LauncherLoadUIManager* Continue() const {
        return LauncherWorld::InLauncher("LauncherManager/Canvas/ContinueScreen")
            ->GetComponent<LauncherLoadUIManager>();
    }
    // Tests activity through the hierarchy, so an object under a hidden screen counts as not shown
    // even if it is switched on itself.
    bool Shown(std::string_view path) const { return LauncherWorld::InLauncher(path)->ActiveInHierarchy(); }
    // The slot is the button's zero-based position in the list, not the number in the save's file
    // name. The "Ep0" prefix limits the episode to a single digit.
    engine::Button* Slot(int episode, int slot) const {
        return LauncherWorld::InLauncher(
                   Path(LauncherWorld::ContinueScreen,
                        "Ep0" + std::to_string(episode) + "Saves/Slot" + std::to_string(slot)))
            ->GetComponent<engine::Button>();
    }
    std::string SlotText(int episode, int slot) const {
        return Slot(episode, slot)->GetGameObject()->GetComponentInChildren<engine::Text>(true)->text;
    }
    VTL_123::CustomLoadingScreen& Screen() const { return *VTL_123::CustomLoadingScreen::Instance(); }

    LauncherWorld launcher_;
};

TEST_F(LauncherRoadTest, WithoutAnAutosaveANewGameStartsTheEpisodeAtOnce) {
    // No save file is written first, so the click goes straight into the fade with no warning in
    // between.
    ASSERT_TRUE(launcher_.Click(Path(LauncherWorld::MainMenu, "NewGameEp3")));
    EXPECT_FALSE(Shown(Path(LauncherWorld::NewGameScreen, "AutosaveWarningPanel")));
    EXPECT_EQ(Screen().CurrentFadeState, FadeState::FadingToBlack);
    ASSERT_TRUE(launcher_.RunUntilActive("[Ep03] Intro", 3.0));
    EXPECT_TRUE(launcher_.Log().Has(LogLevel::Error, "TnwQv - LoadPlayersForEpisode 3"));
    EXPECT_EQ(ABRuntimeEpisodeManager::Instance()->CurrentEpisodeID, 3);
    EXPECT_EQ(ApplicationManager::GetCurrentActiveEpisode(false), 3);
    // The first scene autosaves; the fade comes back in on the single load.
    EXPECT_TRUE(engine::FileSystem::IsFile(launcher_.SavePath("VTL_Episode_3_0.save")));
    // The scene is already active while the screen is still fading back in, so the end of the fade
    // needs its own wait of up to 2 seconds.
    EXPECT_TRUE(
        launcher_.World().RunUntil([&] { return Screen().CurrentFadeState == FadeState::Transparent; }, 2.0));
}

// One row pairs an episode with the file name that has to count as its autosave.
struct AutosaveCase {
    int episode;
    const char* file;
};

class AutosaveWarningTest : public LauncherRoadTest, public ::testing::WithParamInterface<AutosaveCase> {};

TEST_P(AutosaveWarningTest, AnyAutosaveWarnsFirstAndOnlyTheConfirmationStarts) {
    const AutosaveCase& c = GetParam();
    // The content is not a valid save on purpose: the warning depends on the file being there, not
    // on whether it can be read.
    ASSERT_TRUE(engine::FileSystem::WriteText(launcher_.SavePath(c.file), "any"));
    EXPECT_TRUE(ChooseEpisodeUIManager::HasAutosave(c.episode));
    ASSERT_TRUE(launcher_.Click(Path(LauncherWorld::MainMenu, "NewGameEp" + std::to_string(c.episode))));
    EXPECT_TRUE(Shown(Path(LauncherWorld::NewGameScreen, "AutosaveWarningPanel")));
    EXPECT_TRUE(Shown(Path(LauncherWorld::NewGameScreen, "FullScreenBackButton")));
    // Two seconds are enough for a started fade to reach black, so a start without confirmation
    // would show up in the two checks that follow.
    launcher_.World().RunFor(2.0);
    EXPECT_EQ(launcher_.ActiveScene(), "Launcher") << "nothing starts before the confirmation";
    EXPECT_EQ(Screen().CurrentFadeState, FadeState::Transparent);

    ASSERT_TRUE(launcher_.Click(Path(LauncherWorld::NewGameScreen, "AutosaveWarningPanel/Confirm")));
    // The second click is still delivered and returns true; that it changed nothing is proved by
    // the log count of exactly one below.
    ASSERT_TRUE(launcher_.Click(Path(LauncherWorld::NewGameScreen, "AutosaveWarningPanel/Confirm")));
    ASSERT_TRUE(launcher_.RunUntilActive("[Ep0" + std::to_string(c.episode) + "] Intro", 3.0));
    EXPECT_EQ(
        launcher_.Log().Count(LogLevel::Error, "TnwQv - LoadPlayersForEpisode " + std::to_string(c.episode)),
        1u)
        << "a second confirmation during the start is ignored";
}

// The rows vary two things at once: the file name pattern, which differs per episode, and the
// extension, so .save, .savx and .savj are each tried. The "_0" ending is what marks the autosave
// slot.
INSTANTIATE_TEST_SUITE_P(Extensions, AutosaveWarningTest,
                         ::testing::Values(AutosaveCase{1, "Vantrell_0.save"},
                                           AutosaveCase{2, "VantrellE2_0.savx"},
                                           AutosaveCase{4, "VTL_Episode_4_0.savj"}));

TEST_F(LauncherRoadTest, TheWarningsBackButtonClosesItAndAnInvalidEpisodeStartsNothing) {
    ASSERT_TRUE(engine::FileSystem::WriteText(launcher_.SavePath("VantrellE2_0.save"), "any"));
    ASSERT_TRUE(launcher_.Click(Path(LauncherWorld::MainMenu, "NewGameEp2")));
    ASSERT_TRUE(launcher_.Click(Path(LauncherWorld::NewGameScreen, "AutosaveWarningPanel/Cancel")));
    EXPECT_FALSE(Shown(Path(LauncherWorld::NewGameScreen, "AutosaveWarningPanel")));
    EXPECT_FALSE(Shown(Path(LauncherWorld::NewGameScreen, "FullScreenBackButton")));

    // Called on the component directly with an episode outside the launcher's set. The warning
    // pads the number to two digits, so 7 is logged as "07".
    NewGame()->SetupEpisodeIndexNewGame(7);
    EXPECT_TRUE(launcher_.Log().Has(LogLevel::Warning, "Episode 07 does not exist."));
    // Gives a wrongly started fade time to become visible before the state is read.
    launcher_.World().RunFor(1.5);
    EXPECT_EQ(Screen().CurrentFadeState, FadeState::Transparent)
        << "no black screen for an episode that is not";
    EXPECT_FALSE(launcher_.Log().Contains("LoadPlayersForEpisode"));
    EXPECT_FALSE(NewGame()->IsLaunching());
}

TEST_F(LauncherRoadTest, ANewGameWhoseSceneDoesNotLoadBringsTheLauncherBack) {
    // The scene name is read from the component at start time, so replacing it before the click is
    // enough to make the load fail.
    NewGame()->Ep02SceneName = "[Ep02] Nowhere";
    ASSERT_TRUE(launcher_.Click(Path(LauncherWorld::MainMenu, "NewGameEp2")));
    launcher_.World().RunFor(2.0);
    // The fade has finished but no scene has arrived, so the screen stays black while the launcher
    // keeps waiting.
    EXPECT_EQ(Screen().CurrentFadeState, FadeState::Black);
    // Brings the total to 8 seconds after the click, which covers the fade out, the 5 second limit
    // and the fade back in.
    launcher_.World().RunFor(6.0);
    EXPECT_TRUE(launcher_.Log().Has(
        LogLevel::Error, "The first scene of episode 2 did not load within 5 seconds, back to the launcher"));
    EXPECT_EQ(Screen().CurrentFadeState, FadeState::Transparent);
    EXPECT_FALSE(NewGame()->IsLaunching());
    // Restoring the name and starting again shows that the failed attempt left no launching state
    // behind that would block the next one.
    NewGame()->Ep02SceneName = "[Ep02] Intro";
    ASSERT_TRUE(launcher_.Click(Path(LauncherWorld::MainMenu, "NewGameEp2")));
    EXPECT_TRUE(launcher_.RunUntilActive("[Ep02] Intro", 3.0)) << "the launcher can be used again";
}

TEST_F(LauncherRoadTest, TheContinueListShowsTheFoundSlotsInOrderAndEachButtonLoadsItsSlot) {
    // Slots 0, 2 and 3 of episode 2; slot 2 in two forms, of which ".save" is listed.
    launcher_.WriteSave(2, "VantrellE2_0.savj", "[Ep02] Intro");
    launcher_.WriteSave(2, "VantrellE2_2.save", "[Ep02] Harbour");
    ASSERT_TRUE(engine::FileSystem::WriteText(launcher_.SavePath("VantrellE2_2.savx"), "not this one"));
    launcher_.WriteSave(2, "VantrellE2_3.savx", "[Ep02] Intro");
    launcher_.WriteSave(2, "VantrellE2_5.save", "[Ep02] Intro");  // beyond the five slots
    ASSERT_TRUE(launcher_.Click(Path(LauncherWorld::MainMenu, "ContinueEp2")));
    EXPECT_TRUE(Shown(Path(LauncherWorld::ContinueScreen, "Ep02Saves")));
    EXPECT_FALSE(Shown(Path(LauncherWorld::ContinueScreen, "Ep01Saves")));

    // The list is chosen by a template argument, so the episode must be a compile-time constant.
    // It is read after the click that opens the screen.
    const auto& files = Continue()->SaveFiles<2>();
    // Five files are on disk: slot 2 counts once for its two forms and slot 5 is out of range,
    // which leaves slots 0, 2 and 3.
    ASSERT_EQ(files.size(), 3u);
    EXPECT_EQ(files[0].ID, 0);
    EXPECT_TRUE(files[0].isAutoSave);
    EXPECT_EQ(files[1].ID, 2);
    EXPECT_EQ(files[1].fileName, launcher_.SavePath("VantrellE2_2.save"));
    EXPECT_EQ(files[2].ID, 3);
    // rfind with start position 0 can match only at the beginning, so a result of 0 means "starts
    // with". The rest of the label is left unchecked.
    EXPECT_EQ(files[0].label.rfind("Autosave (", 0), 0u) << files[0].label;
    EXPECT_EQ(files[1].label.rfind("Save 2 (", 0), 0u) << files[1].label;
    EXPECT_EQ(files[1].label.back(), ')');

    // The shown labels lead with the current language's words for "autosave" and "save".
    EXPECT_EQ(SlotText(2, 0).rfind("Autosave (", 0), 0u) << SlotText(2, 0);
    // Buttons are filled without gaps: position 2 holds the third entry found, which is save 3,
    // while position 1 holds save 2.
    EXPECT_EQ(SlotText(2, 2).rfind("Save 3 (", 0), 0u) << SlotText(2, 2);
    // Covers all five buttons: positions 0 to 2 are listed, white and clickable, while 3 and 4 are
    // greyed out, show "-" and cannot be pressed.
    for (int j = 0; j < 5; ++j) {
        const bool listed = j < 3;
        EXPECT_EQ(Slot(2, j)->interactable, listed) << j;
        const auto* text = Slot(2, j)->GetGameObject()->GetComponentInChildren<engine::Text>(true);
        EXPECT_EQ(text->color, listed ? (engine::Color{1, 1, 1, 1}) : (engine::Color{0.5f, 0.5f, 0.5f, 1}))
            << j;
        if (!listed) {
            EXPECT_EQ(text->text, "-");
        }
        EXPECT_FALSE(Slot(1, j)->interactable) << "no saves of episode 1";
    }

    // The third button loads slot 3; a second click meanwhile is ignored.
    ASSERT_TRUE(Slot(2, 2)->Press());
    ASSERT_TRUE(Slot(2, 0)->Press());
    // Going back is blocked in two places during a load, the flag and the button itself, so a
    // change to one must keep the other in step.
    EXPECT_FALSE(Continue()->CanApplyClickOnBack);
    EXPECT_FALSE(LauncherWorld::InLauncher(Path(LauncherWorld::ContinueScreen, "BackButton"))
                     ->GetComponent<engine::Button>()
                     ->interactable);
    ASSERT_TRUE(launcher_.RunUntilActive("[Ep02] Intro", 3.0));
    // Two buttons were pressed, so a count of one shows that the second press started no load of
    // its own.
    EXPECT_EQ(launcher_.Log().Count(LogLevel::Error, "TnwQv - LoadPlayersForEpisode 2"), 1u);
    EXPECT_FALSE(launcher_.Log().Contains("No save file at"));
    EXPECT_EQ(ApplicationManager::GetCurrentActiveEpisode(false), 2);
}

TEST_F(LauncherRoadTest, TheFrameworkLoadWaitsHalfASecondOfRealTimeAfterTheClick) {
    launcher_.WriteSave(2, "VantrellE2_1.save", "[Ep02] Intro");
    // With no fade time, what remains between the click and the scene is the wait being measured.
    VTL_123::CustomLoadingScreen::Instance()->TimeToFade = 0.0f;
    ASSERT_TRUE(launcher_.Click(Path(LauncherWorld::MainMenu, "ContinueEp2")));
    const double clicked = engine::Time::RealtimeSinceStartup();
    // Save 1 is the only file, so it sits on button 0.
    ASSERT_TRUE(Slot(2, 0)->Press());
    ASSERT_TRUE(launcher_.RunUntilActive("[Ep02] Intro", 3.0));
    EXPECT_GE(engine::Time::RealtimeSinceStartup() - clicked, 0.5);
    // The upper bound leaves a tenth of a second for the frames around the wait; an extra delay in
    // the load path would break it.
    EXPECT_LT(engine::Time::RealtimeSinceStartup() - clicked, 0.6);
}

TEST_F(LauncherRoadTest, AContinueThatCannotLoadBringsTheLauncherBackWithItsBackButtons) {
    // Listing goes by file name, so this unreadable file still gets a clickable button and fails
    // only once it is loaded.
    ASSERT_TRUE(engine::FileSystem::WriteText(launcher_.SavePath("VTL_Episode_4_1.save"), "not a save"));
    ASSERT_TRUE(launcher_.Click(Path(LauncherWorld::MainMenu, "ContinueEp4")));
    ASSERT_TRUE(Slot(4, 0)->Press());
    launcher_.World().RunFor(2.5);
    EXPECT_TRUE(
        launcher_.Log().Has(LogLevel::Error, "LauncherLoadUIManager:- (3) LoadSaveFile ep=4 index=0"));
    // The two messages carry different numbers: 0 matches the button position, and 1 matches the
    // number in the file name.
    EXPECT_TRUE(
        launcher_.Log().Has(LogLevel::Error, "LauncherLoadUIManager:- (4) LoadSaveFile ep=4 index=1"));
    EXPECT_EQ(launcher_.ActiveScene(), "Launcher");
    EXPECT_TRUE(Continue()->CanApplyClickOnBack);
    EXPECT_FALSE(Continue()->IsLoading());
    EXPECT_TRUE(LauncherWorld::InLauncher(Path(LauncherWorld::ContinueScreen, "BackButton"))
                    ->GetComponent<engine::Button>()
                    ->interactable);
    // The controls are usable again before the fade is necessarily over, so the fade gets a
    // separate wait.
    EXPECT_TRUE(
        launcher_.World().RunUntil([&] { return Screen().CurrentFadeState == FadeState::Transparent; }, 2.0));

    // Without an engine object for episode 4 the load stops with its failure, and also comes back.
    launcher_.Log().Clear();
    // The log was emptied just before, because the first half wrote message (3), which the check
    // below requires to be absent.
    Continue()->Ep04GameEngine.Reset();
    ASSERT_TRUE(Slot(4, 0)->Press());
    launcher_.World().RunFor(2.5);
    EXPECT_TRUE(
        launcher_.Log().Has(LogLevel::Error, "LauncherLoadUIManager:- (5) LoadSaveFile ep=4 index=0"));
    EXPECT_FALSE(
        launcher_.Log().Has(LogLevel::Error, "LauncherLoadUIManager:- (3) LoadSaveFile ep=4 index=0"));
    // The failure is logged at exception level and does not escape into the test, so the launcher
    // can still restore its back button state.
    EXPECT_TRUE(launcher_.Log().Has(
        LogLevel::Exception, "Launcher load UI manager doesn't have a game engine assigned for ep04!"));
    EXPECT_TRUE(Continue()->CanApplyClickOnBack);
}

TEST_F(LauncherRoadTest, ReturningToTheLauncherRefreshesTheListAndTheBackButtonClosesTheScreen) {
    ASSERT_TRUE(launcher_.Click(Path(LauncherWorld::MainMenu, "ContinueEp1")));
    EXPECT_FALSE(Slot(1, 0)->interactable);
    // Written while the screen is already open, so the button can turn clickable only through the
    // refresh that follows.
    launcher_.WriteSave(1, "Vantrell_1.save", "[Ep01] Intro");
    EXPECT_TRUE(ApplicationManager::RefreshLauncherSaveListHook());
    EXPECT_TRUE(Slot(1, 0)->interactable) << "the application's refresh reaches the screen";
    ASSERT_TRUE(launcher_.Click(Path(LauncherWorld::ContinueScreen, "BackButton")));
    EXPECT_FALSE(Shown("LauncherManager/Canvas/ContinueScreen"));
}

// One order of two competing starts. The label becomes part of the test name, so it may hold only
// letters, digits and underscores; "ignored" is the full log line expected for the start that came
// second.
struct StartRace {
    const char* label;
    bool continueFirst;
    const char* winner;
    int winnerEpisode;
    const char* loser;
    const char* ignored;
};

// One start at a time across the launcher: whichever comes first goes ahead, every other start, continue
// or load within its fade is ignored and logged, and exactly one episode loads.
class OneStartAtATimeTest : public LauncherRoadTest, public ::testing::WithParamInterface<StartRace> {
protected:
    // ASSERT macros need a function returning void, and a failure leaves only this helper, not the
    // test that called it.
    void PressSlot() const {
        ASSERT_TRUE(LauncherWorld::InLauncher(Path(LauncherWorld::ContinueScreen, "Ep02Saves/Slot0"))
                        ->GetComponent<engine::Button>()
                        ->Press());
    }
    void ContinueOfEpisodeTwo() {
        ASSERT_TRUE(launcher_.Click(Path(LauncherWorld::MainMenu, "ContinueEp2")));
        PressSlot();
    }
};

TEST_P(OneStartAtATimeTest, TheFirstGoesAheadAndEveryOtherRequestWithinItsFadeIsIgnored) {
    const StartRace& c = GetParam();
    launcher_.WriteSave(2, "VantrellE2_0.save", "[Ep02] Intro");
    ASSERT_TRUE(engine::FileSystem::WriteText(launcher_.SavePath("Vantrell_0.save"), "an autosave"));
    // Episode 1's autosave warning is open either way; only its confirmation starts the new game.
    ASSERT_TRUE(launcher_.Click(Path(LauncherWorld::MainMenu, "NewGameEp1")));
    if (c.continueFirst) {
        ContinueOfEpisodeTwo();
    } else {
        ASSERT_TRUE(launcher_.Click(Path(LauncherWorld::NewGameScreen, "AutosaveWarningPanel/Confirm")));
    }
    // Stops partway through the fade, the window in which competing requests must be refused; the
    // next line confirms that it is still open.
    launcher_.World().RunFor(0.3);
    ASSERT_EQ(Screen().CurrentFadeState, FadeState::FadingToBlack);

    // Within the fade: the other road, both roads' buttons again, the developer loader's load and a plain
    // scene load.
    if (!c.continueFirst) {
        // This click only opens the list so that the slot can be pressed, and is not itself a
        // start. When continue goes first, the list is already open.
        ASSERT_TRUE(launcher_.Click(Path(LauncherWorld::MainMenu, "ContinueEp2")));
    }
    PressSlot();
    ASSERT_TRUE(launcher_.Click(Path(LauncherWorld::NewGameScreen, "AutosaveWarningPanel/Confirm")));
    ASSERT_TRUE(launcher_.Click(Path(LauncherWorld::MainMenu, "NewGameEp1")));
    // This request and the next come from outside the two launcher screens, which shows that the
    // guard is shared and not kept per screen.
    DeveloperOptionSaveRuntimeManager::Instance()->OnButtonClickedSave("a save text", 2);
    LauncherWorld::InLauncher("LauncherManager")->GetComponent<LauncherManager>()->LoadScene("[Ep04] Intro");
    EXPECT_TRUE(launcher_.Log().Has(LogLevel::Warning, c.ignored));
    std::size_t ignored = 0;
    // Matching on the ending counts refusals whatever was refused and whatever was running.
    for (const auto& entry : launcher_.Log().Entries()) {
        ignored += entry.message.ends_with(" is under way") ? 1 : 0;
    }
    // Five requests were made within the fade: slot, confirmation, new game button, developer load
    // and plain scene load. Each must log exactly one refusal.
    EXPECT_EQ(ignored, 5u);
    EXPECT_FALSE(launcher_.Log().Contains("Load Provider is still null"));

    ASSERT_TRUE(launcher_.RunUntilActive(c.winner, 3.0));
    // Leaves time for a late second load to replace the winner before the active scene is checked
    // again.
    launcher_.World().RunFor(2.0);
    EXPECT_EQ(launcher_.ActiveScene(), c.winner);
    EXPECT_FALSE(launcher_.Log().Contains(std::string("Scene \"") + c.loser + "\" loaded"));
    EXPECT_EQ(launcher_.Log().Count(LogLevel::Error,
                                    "TnwQv - LoadPlayersForEpisode " + std::to_string(c.winnerEpisode)),
              1u);
    // Only episodes 1 and 2 compete, so 3 minus the winner gives the loser: 3 - 1 = 2 and 3 - 2 =
    // 1.
    EXPECT_FALSE(
        launcher_.Log().Contains("TnwQv - LoadPlayersForEpisode " + std::to_string(3 - c.winnerEpisode)));
}

INSTANTIATE_TEST_SUITE_P(
    Launcher, OneStartAtATimeTest,
    ::testing::Values(StartRace{"NewGameFirst", false, "[Ep01] Intro", 1, "[Ep02] Intro",
                                "Launcher :- continue ep=2 index=0 ignored, new game ep=1 is under way"},
                      StartRace{"ContinueFirst", true, "[Ep02] Intro", 2, "[Ep01] Intro",
                                "Launcher :- new game ep=1 ignored, continue ep=2 index=0 is under way"}),
    [](const ::testing::TestParamInfo<StartRace>& info) { return std::string(info.param.label); });

TEST_F(LauncherRoadTest, TheBackKeyClosesTheOpenScreenAndOnTheMainMenuQuitsOnceAfterTheFlush) {
    ASSERT_TRUE(launcher_.Click(Path(LauncherWorld::MainMenu, "Settings")));
    ASSERT_TRUE(Shown("LauncherManager/Canvas/LauncherSettingsUIRoot/SettingsScreen"));
    // Press and release each need their own step, so that the launcher sees a complete key stroke
    // and the next tap registers as a new press.
    const auto tapEscape = [&] {
        engine::Input::QueueKey(engine::KeyCode::Escape, true);
        launcher_.World().Step();
        engine::Input::QueueKey(engine::KeyCode::Escape, false);
        launcher_.World().Step();
    };
    // With a screen open, the key is used up by closing it, so the quit message must not appear
    // yet.
    tapEscape();
    EXPECT_FALSE(Shown("LauncherManager/Canvas/LauncherSettingsUIRoot/SettingsScreen"));
    EXPECT_FALSE(launcher_.Log().Contains("quitting game by escape"));

    // Both taps reach the quit path and log the request, but the second finds a quit already
    // running, hence two info entries and one error.
    tapEscape();
    tapEscape();
    EXPECT_EQ(
        launcher_.Log().Count(LogLevel::Info, "Android - quitting game by escape / back button: TRC UX-N1"),
        2u);
    EXPECT_EQ(launcher_.Log().Count(LogLevel::Error, "Tarnwick Exception - We are already in quitting"), 1u);
    EXPECT_FALSE(ApplicationManager::Instance().CanQuit()) << "the flush holds the quit";
    EXPECT_FALSE(engine::Application::IsQuitRequested());
    // The quit request is expected only after the flush lets go, so the world has to keep running
    // for it to arrive.
    ASSERT_TRUE(launcher_.World().RunUntil([] { return engine::Application::IsQuitRequested(); }, 4.0));
    EXPECT_GE(engine::Time::UnscaledTime(), 2.0) << "the flush waits its extra delay";
}

TEST_F(LauncherRoadTest, ReturningToTheApplicationLetsTheBackKeyAskToQuitAgain) {
    auto* manager = LauncherWorld::InLauncher("LauncherManager")->GetComponent<LauncherManager>();
    manager->QuitGame();
    EXPECT_TRUE(manager->_isInQuitting);
    // Simulates leaving the application and coming back, with a step after each half so that the
    // launcher can react to both.
    engine::Application::SendPause(true);
    launcher_.World().Step();
    engine::Application::SendPause(false);
    launcher_.World().Step();
    EXPECT_FALSE(manager->_isInQuitting);
    // With the flag cleared by the return, this call counts as a first request again and must not
    // log the refusal.
    manager->QuitGame();
    EXPECT_FALSE(launcher_.Log().Contains("We are already in quitting"));
}

}  // namespace
