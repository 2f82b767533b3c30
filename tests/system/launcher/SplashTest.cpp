/*
 * Plays the splash scene frame by frame and checks the order and spacing of its steps, from the
 * intro movies to the launcher scene. StartSplash loads the scene and finds its controller; Watch
 * then steps the world and stores the moment each step was first seen, which At reads back for the
 * comparisons. StartSplash therefore has to run before Watch. Further tests cover a stopped time
 * scale, the sign-in setting and a key store that never gets ready. The last one needs no splash:
 * it runs the wait for the expansion file in a world of its own.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>

#include "../save/SaveTestSupport.h"
#include "LauncherWorld.h"
#include "core/BuildSettings.h"
#include "engine/Application.h"
#include "engine/Scene.h"
#include "engine/SceneManager.h"
#include "engine/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "launcher/AndroidLoadObbSplitBuild.h"
#include "launcher/SplashSceneController.h"
#include "media/CrossPlatformMoviePlayerManager.h"
#include "save/SaveLoadManager.h"
#include "save/SaveLoadUtility.h"

namespace {

using engine::LogLevel;
constexpr const char* kSplash = "[Ep04] TarnwickSplashScreenVideo";

// The demo's splash scene, watched frame by frame: the first moment each step was seen.
class SplashTest : public ::testing::Test {
protected:
    void StartSplash() {
        engine::SceneManager::LoadScene(kSplash);
        // The scene's objects can be found only after the load has taken place, so one step comes
        // before the search.
        launcher_.World().Step();
        splash_ = engine::Object::FindObjectOfType<SplashSceneController>();
        ASSERT_NE(splash_, nullptr);
    }
    // Steps until the launcher is active or the time is up, noting when each step was first seen.
    void Watch(double seconds) {
        // The map is walked in alphabetical order, not in the order of the splash. That does no
        // harm, because steps found in the same frame get the same time.
        const std::map<std::string, std::function<bool()>> steps = {
            {"movie",
             [] {
                 const auto* movies = CrossPlatformMoviePlayerManager::ExistingInstance();
                 return movies != nullptr && movies->IsPlaying();
             }},
            {"title", [this] { return Alpha(splash_->VTLCanvasGroup) > 0.0f; }},
            {"title full", [this] { return Alpha(splash_->VTLCanvasGroup) == 1.0f; }},
            {"key store", [this] { return splash_->_isLoadSystemInitialized; }},
            {"progress", [this] { return Alpha(splash_->LoadingProgressGroup) > 0.0f; }},
            {"100%", [this] { return Text() == "100%"; }},
            {"gc", [this] { return launcher_.Log().Has(LogLevel::Error, "GC Collect!"); }},
        };
        launcher_.World().RunUntil(
            [&] {
                // This check comes before the others because they all read the splash scene
                // through splash_ or its log, and the controller must not be touched once the
                // launcher has replaced its scene.
                if (launcher_.ActiveScene() == "Launcher") {
                    seen_.emplace("launcher", engine::Time::UnscaledTime());
                    return true;
                }
                for (const auto& [name, holds] : steps) {
                    // A step already noted is not tested again, so its first moment stays even if
                    // the condition ends, as it does for a movie. Times are unscaled and go on
                    // while the time scale is zero.
                    if (!seen_.count(name) && holds()) {
                        seen_.emplace(name, engine::Time::UnscaledTime());
                    }
                }
                // Empty and "0%" are what the text shows before any progress, so only real changes
                // are collected.
                if (const std::string text = Text(); !text.empty() && text != "0%") {
                    shownTexts_.insert(text);
                }
                return false;
            },
            seconds);
    }
    // A missing group gives -1, which satisfies neither "above 0" nor "equal to 1", so its step
    // simply counts as not seen.
    static float Alpha(const engine::Ref<engine::CanvasGroup>& group) { return group ? group->alpha : -1.0f; }
    std::string Text() const { return splash_->ProgressText ? splash_->ProgressText->text : std::string(); }
    double At(const std::string& step) const {
        const auto found = seen_.find(step);
        // A missing step fails the test under its name, and -1 is returned so that the end
        // iterator is never read.
        EXPECT_NE(found, seen_.end()) << step;
        return found != seen_.end() ? found->second : -1.0;
    }

    LauncherWorld launcher_;
    SplashSceneController* splash_ = nullptr;
    // Entries last from one Watch to the next within a test; a test that plays the splash twice
    // has to clear them.
    std::map<std::string, double> seen_;
    std::set<std::string> shownTexts_;
};

TEST_F(SplashTest, TheStepsRunInOrderAndTheLauncherActivatesOnlyAtTheEnd) {
    StartSplash();
    Watch(10.0);
    // Two intro movies of 1 and 0.5 seconds, one after the other.
    EXPECT_LT(At("movie"), 0.1);
    // One movie of 1 second and one of 0.5 make 1.5 seconds before the title may show.
    EXPECT_GE(At("title"), 1.5);
    EXPECT_NEAR(At("title full") - At("title"), 0.5, 0.05);
    EXPECT_GE(At("key store"), At("title full"));
    // The minimum wait, the progress fade and the loading wait, all in scaled time.
    EXPECT_GE(At("progress") - At("key store"), 2.0);
    // The progress group needs 0.5 seconds to fade in. The 0.02 taken off allows for steps being
    // noticed only once per frame.
    EXPECT_GE(At("100%"), At("progress") + 0.5 - 0.02);
    // The sum of the three waits: 2.0 at least, 0.5 for the fade and 0.1 for the loading wait.
    EXPECT_GE(At("launcher") - At("key store"), 2.6);
    EXPECT_LE(At("gc"), At("launcher"));
    EXPECT_GE(At("gc"), At("100%") + 0.1 - 0.02);
    // The load is held at 0.9 from the first frame: no value between 0 and 100 is ever shown.
    EXPECT_EQ(shownTexts_, (std::set<std::string>{"100%"}));
    EXPECT_EQ(launcher_.Log().Count(LogLevel::Error, "GC Collect Done!"), 1u);
}

TEST_F(SplashTest, TheMoviesEndAtTimeScaleOneAndTheSplashStandsStillWhileItIsZero) {
    // Starting at 0.5 tells the two possible outcomes apart: a movie that restored the earlier
    // scale would leave 0.5, not 1.
    engine::Time::SetTimeScale(0.5);
    StartSplash();
    EXPECT_EQ(engine::Time::TimeScale(), 0.0) << "a movie holds the game still";
    // The movies run in real time, and each hands the time scale back as 1.
    auto& world = launcher_.World();
    EXPECT_TRUE(world.RunUntil([] { return engine::Time::TimeScale() == 1.0; }, 1.2)) << "the first ended";
    EXPECT_TRUE(world.RunUntil([] { return engine::Time::TimeScale() == 0.0; }, 0.2)) << "the second began";
    // Each limit is the expected length plus 0.2 seconds: 1.2 for the first movie, 0.7 for the
    // second.
    ASSERT_TRUE(world.RunUntil([] { return engine::Time::TimeScale() == 1.0; }, 0.7)) << "the second ended";
    // Stopped only after both movies, because they set the scale themselves. The remaining waits
    // use scaled time, so six real seconds bring neither title nor launcher.
    engine::Time::SetTimeScale(0.0);
    Watch(6.0);
    EXPECT_FALSE(seen_.count("launcher"));
    EXPECT_FALSE(seen_.count("title"));
    engine::Time::SetTimeScale(1.0);
    Watch(6.0);
    EXPECT_TRUE(seen_.count("launcher"));
}

TEST_F(SplashTest, TheSignInFollowsTheBuildSetting) {
    auto* settings = Tarnwick::Data::BuildSettings::Instance();
    ASSERT_NE(settings, nullptr);
    // The settings object is shared by the whole process, so the old value is kept and put back at
    // the end.
    const bool before = settings->CallGameServiceSignInAfterSplashVideos;
    for (const bool signIn : {false, true}) {
        settings->CallGameServiceSignInAfterSplashVideos = signIn;
        // Without this, a sign-in line from one pass would still be found in the next. The noted
        // moments go too, since Watch never overwrites them.
        launcher_.Log().Clear();
        seen_.clear();
        StartSplash();
        Watch(10.0);
        EXPECT_EQ(launcher_.Log().Has(LogLevel::Error, "TNW GS SignIn"), signIn) << signIn;
    }
    settings->CallGameServiceSignInAfterSplashVideos = before;
}

// A back-end that never reports itself initialised: the key store never becomes ready.
class NeverReadySaveLoader : public save_test::FakeSaveLoader {
public:
    // Both callbacks are dropped without being called, so whoever waits for either one waits until
    // its own timeout.
    void Setup(std::function<void()>, std::function<void(bool)>) override {}
};

TEST_F(SplashTest, AKeyStoreThatNeverGetsReadyHoldsTheSplashOnlyForItsTimeout) {
    if (SaveLoadUtility::IsReady()) {
        GTEST_SKIP()
            << "the key store of this process is ready already; the test runs in a process of its own";
    }
    // The back-end has to be in place before the splash starts, because the splash is what waits
    // for the key store.
    SaveLoadManager::UseSaveLoader(std::make_unique<NeverReadySaveLoader>());
    StartSplash();
    // Twenty seconds leave room for the movies, the fades and the full timeout of 10 seconds.
    Watch(20.0);
    EXPECT_TRUE(launcher_.Log().Has(
        LogLevel::Error,
        "SplashSceneController :- the key store was not ready after 10 seconds, going on to the launcher"));
    EXPECT_TRUE(seen_.count("launcher"));
}

TEST(AndroidLoadObbSplitBuildTest, WaitsForTheExpansionFileThenLoadsSceneOneOrGivesUpAfterItsTimeout) {
    for (const bool obb : {true, false}) {
        // The data path is the content folder: named like the expansion file or not.
        const std::filesystem::path content =
            std::filesystem::temp_directory_path() /
            ("vantrell-obb-" + std::to_string(::getpid()) + (obb ? ".obb" : ""));
        engine::testing::TestWorld::Options options;
        options.contentFolder = content.string();
        engine::testing::TestWorld world(options);
        engine::LogCapture log;
        // Scenes are numbered from zero in this order, so "Next" is scene one, the scene to be
        // loaded.
        ASSERT_TRUE(world.WriteScenes({{"Start", R"({"objects": []})"}, {"Next", R"({"objects": []})"}}));
        engine::SceneManager::LoadScene("Start");
        world.Step();
        auto* start = world.CreateWith<AndroidLoadObbSplitBuild>("Obb");
        auto* text = world.CreateWith<engine::Text>("Text");
        start->ProgressText = text;
        world.Step();
        if (!obb) {
            EXPECT_EQ(text->text, "Waiting for binary");
            // After 29 seconds the wait must still hold. The 3 seconds allowed below reach past
            // the limit of 30, and they are also all that the case with the file gets.
            world.RunFor(29.0);
            EXPECT_EQ(engine::SceneManager::GetActiveScene()->Name(), "Start");
        }
        EXPECT_TRUE(
            world.RunUntil([] { return engine::SceneManager::GetActiveScene()->Name() == "Next"; }, 3.0))
            << obb;
        // The message belongs to the timeout alone: it must appear without the file and must be
        // absent with it.
        EXPECT_EQ(log.Contains("the data path is not the expansion file after 30 seconds"), !obb);
        std::filesystem::remove_all(content);
    }
}

}  // namespace
