/*
 * Drives the loading screen, the fade line of the screen picture, the progress canvas and the
 * timed loading events in a simulated world and checks the state they leave behind. Both fixtures
 * enter the Launcher scene in SetUp and then build their component; the free tests do the same
 * with a world of their own. RunFor and Step advance the clock, and requested scene loads and
 * destroys take effect there. The progress canvas and the timed events take their progress from
 * callbacks registered with EpisodeSceneChangeProgress.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BundleTestWorld.h"
#include "bundles/CustomLoadingScreen.h"
#include "bundles/EpisodeSceneChangeProgress.h"
#include "bundles/LoadingProgressCanvas.h"
#include "bundles/LoadingScreenActivationOnWait.h"
#include "engine/NumberFormat.h"
#include "engine/ui/ScreenPicture.h"
#include "ui/UIScreenOverlays.h"

namespace {

using engine::LogLevel;
using VTL_123::CustomLoadingScreen;
using FadeState = CustomLoadingScreen::FadeStateType;

class CustomLoadingScreenTest : public ::testing::Test {
protected:
    // The fader and the bar sit on two child objects with a canvas each, so a test can see the bar
    // appear later than the fader.
    void SetUp() override {
        bundles_.EnterScene("Launcher");
        screen_ = bundles_.World().CreateWith<CustomLoadingScreen>("LoadingScreen");
        engine::GameObject* root = screen_->GetGameObject();
        engine::GameObject* fade = bundles_.World().CreateObject("Fade", root);
        screen_->Canvas = fade->AddComponent<engine::Canvas>();
        screen_->CanvasGroup = fade->AddComponent<engine::CanvasGroup>();
        engine::GameObject* loading = bundles_.World().CreateObject("Loading", root);
        screen_->LoadingCanvas = loading->AddComponent<engine::Canvas>();
        screen_->LoadingSlider = loading->AddComponent<engine::Slider>();
        screen_->LoadingText = loading->AddComponent<engine::Text>();
        // Both canvases start disabled, so one that is found enabled later was turned on by the
        // fade.
        screen_->Canvas->SetEnabled(false);
        screen_->LoadingCanvas->SetEnabled(false);
    }
    float Alpha() const { return screen_->CanvasGroup->alpha; }

    BundleTestWorld bundles_;
    // Not owned here: the object lives in the world of bundles_, and SetUp points this at a new
    // one for each test.
    CustomLoadingScreen* screen_ = nullptr;
};

TEST_F(CustomLoadingScreenTest, LoadingValueRoundsHalvesToEven) {
    // The first three values are exact in binary, so they give true halves: 12.5 goes to 12, 37.5
    // to 38 and 62.5 to 62. Rounding halves up would give 13% and 63%.
    const std::pair<float, const char*> cases[] = {{0.125f, "12%"}, {0.375f, "38%"}, {0.625f, "62%"},
                                                   {0.0f, "0%"},    {0.994f, "99%"}, {1.0f, "100%"}};
    for (const auto& [value, text] : cases) {
        screen_->SetLoadingValue(value);
        EXPECT_EQ(screen_->LoadingText->text, text) << value;
        EXPECT_FLOAT_EQ(screen_->LoadingSlider->value, value);
    }
}

TEST_F(CustomLoadingScreenTest, FadeToBlackShowsTheBarAndAnotherRequestCompletesAtOnce) {
    int done = 0;
    screen_->FadeToBlack([&] { ++done; });
    EXPECT_EQ(screen_->CurrentFadeState, FadeState::FadingToBlack);
    EXPECT_TRUE(screen_->Canvas->IsEnabled());
    EXPECT_FALSE(screen_->LoadingCanvas->IsEnabled());
    // The default fade length is used. The checks need it to be about half over after 0.5 s and
    // finished after 1.1 s; the wide range for alpha leaves room for the frame steps.
    bundles_.World().RunFor(0.5);
    EXPECT_GT(Alpha(), 0.3f);
    EXPECT_LT(Alpha(), 0.7f);
    EXPECT_EQ(done, 0);
    bundles_.World().RunFor(0.6);
    EXPECT_EQ(screen_->CurrentFadeState, FadeState::Black);
    EXPECT_FLOAT_EQ(Alpha(), 1.0f);
    EXPECT_TRUE(screen_->LoadingCanvas->IsEnabled());
    EXPECT_EQ(done, 1);

    // The screen is already black, so the action runs inside the call and no time has to pass.
    screen_->FadeToBlack([&] { ++done; });
    EXPECT_EQ(done, 2);
}

TEST_F(CustomLoadingScreenTest, AnInterruptedFadeStillCompletesItsActionWhenTheNextFadeEnds) {
    std::vector<std::string> done;
    screen_->FadeToBlack([&] { done.push_back("to black"); });
    // Stops well before the fade to black can end, so its action is still waiting when the next
    // request takes over.
    bundles_.World().RunFor(0.3);
    screen_->FadeFromBlack([&] { done.push_back("from black"); });
    EXPECT_FLOAT_EQ(Alpha(), 1.0f);  // a fade from black starts from black
    bundles_.World().RunFor(0.5);
    EXPECT_TRUE(done.empty()) << "nothing completes before the fade that took over has ended";
    // This makes 1.2 s since the second request, enough for its fade to end. Both actions then run
    // in the order they were requested.
    bundles_.World().RunFor(0.7);
    EXPECT_EQ(done, (std::vector<std::string>{"to black", "from black"}));
    EXPECT_EQ(screen_->CurrentFadeState, FadeState::Transparent);
    EXPECT_FLOAT_EQ(Alpha(), 0.0f);
    EXPECT_FALSE(screen_->Canvas->IsEnabled());

    // The same shortcut as for black: a screen that is already transparent completes the action
    // inside the call.
    screen_->FadeFromBlack([&] { done.push_back("again"); });
    EXPECT_EQ(done.back(), "again");
}

TEST_F(CustomLoadingScreenTest, OnlyASingleLoadWhileBlackFadesBackIn) {
    screen_->TimeToFade = 0.0f;
    // The action may be null; the state is then the only sign that the fade is done.
    screen_->FadeToBlack(nullptr);
    EXPECT_EQ(screen_->CurrentFadeState, FadeState::Black);  // no length: done inside the call

    // An additive load keeps the current scene, so the screen has to stay black.
    engine::SceneManager::LoadScene("Both", engine::LoadSceneMode::Additive);
    bundles_.World().Step();
    EXPECT_EQ(screen_->CurrentFadeState, FadeState::Black);

    engine::SceneManager::LoadScene("Both", engine::LoadSceneMode::Single);
    bundles_.World().Step();
    // With a fade length of 0 the fade back in starts and ends within the one step, so no
    // in-between state is seen. The screen itself outlives the single load, as the next check
    // shows.
    EXPECT_EQ(screen_->CurrentFadeState, FadeState::Transparent);
    EXPECT_EQ(CustomLoadingScreen::Instance(), screen_);
}

TEST_F(CustomLoadingScreenTest, FadeDrivenBarStopsShortOfFull) {
    screen_->UseFadeValueAsLoadingValue = true;
    screen_->FadeToBlack(nullptr);
    bundles_.World().RunFor(0.5);
    EXPECT_GT(screen_->LoadingSlider->value, 0.3f);
    // Alpha has reached 1 by now, yet the bar reads 99%. The last percent is left to an explicit
    // SetLoadingValue(1.0f), which is not held back.
    bundles_.World().RunFor(0.6);
    EXPECT_EQ(screen_->LoadingText->text, "99%");
    screen_->SetLoadingValue(1.0f);
    EXPECT_EQ(screen_->LoadingText->text, "100%");
}

TEST_F(CustomLoadingScreenTest, ASecondScreenDestroysItself) {
    bundles_.World().CreateWith<CustomLoadingScreen>("Another");
    EXPECT_TRUE(bundles_.Log().Has(LogLevel::Error, "Destroying Duplicate CustomLoadingScreen"));
    // The error is logged while the second screen is created, but the object is gone only after a
    // step. The first screen stays the instance throughout.
    bundles_.World().Step();
    EXPECT_EQ(engine::GameObject::Find("Another"), nullptr);
    EXPECT_EQ(CustomLoadingScreen::Instance(), screen_);
}

TEST_F(CustomLoadingScreenTest, TheScreenPictureShowsTheFadeWhileTheFaderIsShown) {
    UIScreenOverlays::Install();
    // Fills a new vector on each call, so lines from an earlier call cannot mix with the result.
    auto fadeLine = [] {
        std::vector<std::string> lines;
        UIScreenOverlays::DescribeFade(lines);
        return lines;
    };
    EXPECT_EQ(fadeLine(), std::vector<std::string>{});
    screen_->FadeToBlack(nullptr);
    bundles_.World().RunFor(0.5);
    ASSERT_EQ(fadeLine().size(), 1u);
    // The expected text is built from the current alpha, so the check does not depend on how far
    // the fade has come after 0.5 s.
    EXPECT_EQ(fadeLine()[0], "fade " + engine::FormatFixed(Alpha(), 2));
    bundles_.World().RunFor(0.6);
    const std::vector<std::string> picture = engine::ScreenPicture::Draw();
    EXPECT_EQ(picture.front(), "canvas KeptAcrossLoads/LoadingScreen/Fade");
    EXPECT_EQ(picture.back(), "fade 1.00");
    screen_->FadeFromBlack(nullptr);
    // Once the fade has ended the fader's canvas is disabled again, and the line goes with it.
    bundles_.World().RunFor(1.1);
    EXPECT_EQ(fadeLine(), std::vector<std::string>{});
}

TEST(UIScreenOverlaysTest, DrawingTheFadeCreatesNoLoadingScreen) {
    BundleTestWorld bundles;
    bundles.EnterScene("Launcher");
    std::vector<std::string> lines;
    UIScreenOverlays::DescribeFade(lines);
    EXPECT_TRUE(lines.empty());
    EXPECT_EQ(engine::Object::FindObjectOfType<CustomLoadingScreen>(true), nullptr);
}

TEST(LoadingProgressCanvasTest, ShowsTheHighestEpisodesProgressScaledToTheHeldLoad) {
    BundleTestWorld bundles;
    bundles.EnterScene("Launcher");
    // Captured by reference below, so changing this variable changes what episode 3 reports at the
    // next step.
    float progress = 0.45f;
    // Both episodes are installed before the canvas is created, because its _episode is checked
    // before the first step. Episode 2 reports 0, so picking it would show 0%.
    for (int episode : {2, 3}) {
        EpisodeSceneChangeProgress::Install(
            episode, {[] { return true; }, [episode, &progress] { return episode == 3 ? progress : 0.0f; }});
    }
    auto* canvas = bundles.World().CreateWith<VTL_123::LoadingProgressCanvas>("Progress");
    canvas->ProgressText = canvas->GetGameObject()->AddComponent<engine::Text>();
    canvas->ProgressSlider = canvas->GetGameObject()->AddComponent<engine::Slider>();
    EXPECT_EQ(canvas->_episode, 3);
    bundles.World().Step();
    // A held load stops at 0.9, which counts as full: 0.45 / 0.9 gives 50%, and 0.9 / 0.9 gives
    // 100%.
    EXPECT_EQ(canvas->ProgressText->text, "50%");
    progress = 0.9f;
    bundles.World().Step();
    EXPECT_EQ(canvas->ProgressText->text, "100%");
    // 0.1 would scale to 11%, but the canvas does not go back from the 100% it has already shown.
    progress = 0.1f;
    bundles.World().Step();
    EXPECT_EQ(canvas->ProgressText->text, "100%");
    EXPECT_FLOAT_EQ(canvas->ProgressSlider->value, 1.0f);
}

class LoadingScreenActivationTest : public ::testing::Test {
protected:
    using Activation = VTL_123::LoadingScreenActivationOnWait;

    void SetUp() override {
        bundles_.EnterScene("Launcher");
        EpisodeSceneChangeProgress::Install(4, {[] { return true; }, [] { return 0.5f; }});
        activation_ = bundles_.World().CreateWith<Activation>("Activation");
        activation_->LoadingSceneName = "Both";
    }
    void AddEvents(std::initializer_list<float> times) {
        for (float time : times) {
            Activation::LoadingTimedEvent timed;
            timed.TriggerTime = time;
            activation_->LoadingTimedEventList.push_back(std::move(timed));
        }
        // Listeners go on every event in the list, including those added by an earlier call, so a
        // test that calls this twice has to clear the list in between or the entries double.
        for (std::size_t i = 0; i < activation_->LoadingTimedEventList.size(); ++i) {
            auto& timed = activation_->LoadingTimedEventList[i];
            const std::string n = std::to_string(i);
            timed.OnTrigger.AddListener([this, n] { seen_.push_back("trigger " + n); });
            timed.OnChangeToNextEvent.AddListener([this, n] { seen_.push_back("next " + n); });
            timed.OnCleanup.AddListener([this, n] { seen_.push_back("cleanup " + n); });
            timed.OnProgressChanged.AddListener([this, n](float p) { progress_.push_back(p); });
        }
    }

    BundleTestWorld bundles_;
    Activation* activation_ = nullptr;
    std::vector<std::string> seen_;
    std::vector<float> progress_;
};

TEST_F(LoadingScreenActivationTest, EventsTriggerInTurnAndCleanUpOnLeaving) {
    AddEvents({0.05f, 0.1f});
    activation_->LoadingTimedEventList[0].UsesProgress = true;
    bundles_.EnterScene("Both");
    EXPECT_TRUE(bundles_.Log().Has(LogLevel::Info, "LoadingScreenActivationOnWait - Start TimerCRT"));
    // Long enough to pass both trigger times. The last event gets no "next" entry, since nothing
    // follows it.
    bundles_.World().RunFor(0.2);
    EXPECT_EQ(seen_, (std::vector<std::string>{"trigger 0", "next 0", "trigger 1"}));
    ASSERT_FALSE(progress_.empty());
    // The timed event receives the progress as reported, 0.5, and not the 0.56 that dividing by
    // 0.9 would give.
    EXPECT_FLOAT_EQ(progress_.front(), 0.5f);
    EXPECT_TRUE(bundles_.Log().Has(LogLevel::Info,
                                   "LoadingScreenActivationOnWait - Invoke current lte progress 0.50"));
    EXPECT_TRUE(
        bundles_.Log().Has(LogLevel::Info, "LoadingScreenActivationOnWait - Invoke current lte OnTrigger"));

    seen_.clear();
    // Remembered so that the run after leaving the scene can show that no further progress call
    // came in.
    const std::size_t progressCalls = progress_.size();
    bundles_.EnterScene("Launcher");
    EXPECT_EQ(seen_, (std::vector<std::string>{"cleanup 0", "cleanup 1"}));
    EXPECT_TRUE(bundles_.Log().Has(LogLevel::Info, "LoadingScreenActivationOnWait - OnCleanup"));
    bundles_.World().RunFor(0.2);
    EXPECT_EQ(progress_.size(), progressCalls);  // the timer stopped
}

TEST_F(LoadingScreenActivationTest, EventsThatCannotBePassedNeverTrigger) {
    struct Case {
        // The array behind each list lives as long as `cases`, because the braces initialize the
        // aggregate directly. A copied Case would still point into that array.
        std::initializer_list<float> times;
        std::vector<std::string> triggered;
    };
    // A zero trigger time is never passed; two times passed in one frame trigger only the first.
    const Case cases[] = {{{0.0f, 0.1f}, {}}, {{0.04f, 0.045f, 0.2f}, {"trigger 0"}}};
    for (const Case& c : cases) {
        activation_->LoadingTimedEventList.clear();
        seen_.clear();
        AddEvents(c.times);
        bundles_.EnterScene("Both");
        bundles_.World().RunFor(0.4);
        EXPECT_EQ(seen_, c.triggered);
        // Leaving records cleanup entries, which is why seen_ is cleared at the start of each
        // round.
        bundles_.EnterScene("Launcher");
    }
}

}  // namespace
