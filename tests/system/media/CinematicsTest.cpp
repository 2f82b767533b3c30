/*
 * Drives cinematics end to end in a test world: an invoker's PlayVideo goes to the one manager
 * instance, which makes a player for the platform, waits for the clip to prepare, shows it for the
 * data's duration and then calls the invokers back. Tests advance frames themselves with Step and
 * RunFor, queue input between them, and read the outcome from the time scale, the log, the
 * selection and the count of live render textures. Start or an emplaced world has to come before
 * an invoker is made. Time scale, input and manager are reached through static functions, so they
 * are shared by everything in a test.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "GameTypes.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/LogCapture.h"
#include "engine/RenderTexture.h"
#include "engine/Time.h"
#include "engine/VideoClip.h"
#include "engine/testing/TestWorld.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "input/NavigableMenuInputManager.h"
#include "media/CrossPlatformMoviePlayerInvoker.h"
#include "media/CrossPlatformMoviePlayerManager.h"
#include "media/MoviePlayerDataManager.h"
#include "media/VideoClipMoviePlayer.h"
#include "media/VideoPlayerExtension.h"

using engine::LogLevel;
using engine::RuntimePlatform;

namespace {

// VANTRELL_SOURCE_DIR must be defined by the build as a string. Building the path on it makes the
// content folder independent of the directory the tests run in.
engine::testing::TestWorld::Options DemoContentOn(RuntimePlatform platform) {
    engine::testing::TestWorld::Options options;
    options.platform = platform;
    options.contentFolder = std::string(VANTRELL_SOURCE_DIR) + "/content";
    return options;
}

// The demo's movie data asset and manager template, on a platform of the test's choosing, with a menu
// button selected before any cinematic.
class CinematicsTest : public ::testing::Test {
protected:
    // Emplacing destroys a world left from an earlier call, and events and menu are then set again
    // to objects of the new one. The menu selection made last is what a finished cinematic is
    // expected to give back.
    void Start(RuntimePlatform platform = RuntimePlatform::Android) {
        world.emplace(DemoContentOn(platform));
        RegisterGameTypes();
        events = world->CreateWith<engine::EventSystem>("EventSystem");
        menu = world->CreateWith<engine::Button>("MenuButton")->GetGameObject();
        events->SetSelectedGameObject(menu);
    }

    // Builds movie data in memory, without an asset file. The clip is 60 seconds long, more than
    // any duration passed in here, so an ending at the expected moment comes from MovieDuration
    // and not from the clip running out.
    static std::shared_ptr<CinematicData> Movie(std::string name, float duration, int prepareFrames = 3) {
        auto data = std::make_shared<CinematicData>();
        data->SetName(name);
        data->MoviePath = "Movies/" + name + ".mp4";
        data->MovieDuration = duration;
        data->Clip = std::make_shared<engine::VideoClip>();
        data->Clip->SetName(name + "Clip");
        data->Clip->length = 60.0f;
        data->Clip->prepareFrames = prepareFrames;
        return data;
    }

    // An invoker of the movie that counts its completions.
    CrossPlatformMoviePlayerInvoker* Invoker(std::string name, std::shared_ptr<CinematicData> data,
                                             int& completed) {
        // The listener holds a reference to the caller's counter, so the counter has to live for
        // as long as the invoker can still be called back.
        auto* invoker = world->CreateWith<CrossPlatformMoviePlayerInvoker>(std::move(name));
        invoker->CinematicData = std::move(data);
        invoker->OnPlaybackCompleted.AddListener([&completed] { ++completed; });
        return invoker;
    }

    // The ring helpers and many tests dereference this result unchecked, so use it only once a
    // request or a call to Instance() has brought a manager into being.
    static CrossPlatformMoviePlayerManager* Manager() {
        return CrossPlatformMoviePlayerManager::ExistingInstance();
    }
    static CinematicSkipManager* Ring() { return Manager()->SkipManager.Get(); }
    static bool RingShown() { return Ring()->RootCanvas->IsEnabled(); }
    // A fraction from 0 to 1: two of the three seconds needed for a skip read as about 0.67.
    static float RingFill() { return Ring()->RadialFillImage->fillAmount; }
    engine::GameObject* Selected() const { return events->CurrentSelectedGameObject(); }

    // One call is enough for a long press: the key counts as down over all following frames until
    // Hold(false) is queued.
    void Hold(bool down) { engine::Input::QueueKey(engine::KeyCode::Return, down); }

    // Declared before the world, so it is destroyed after it and still captures what the world
    // logs while being torn down.
    engine::LogCapture log;
    // Optional because the platform is picked by each test, and because a test that loops over
    // platforms needs a fresh world for each case.
    std::optional<engine::testing::TestWorld> world;
    // The world owns the objects behind these two pointers, so they dangle after world.reset()
    // until Start runs again.
    engine::EventSystem* events = nullptr;
    engine::GameObject* menu = nullptr;
};

TEST_F(CinematicsTest, ThePlayerTemplateIsChosenByPlatformAndTheEditorTakesTheFirstEntryAllowedThere) {
    MoviePlayerDataManager data;
    // The templates are empty objects, since only the identity of the returned pointer is
    // compared.
    const auto mobile = std::make_shared<engine::Template>(nlohmann::json::object(), "Mobile");
    const auto console = std::make_shared<engine::Template>(nlohmann::json::object(), "Console");
    const auto desktop = std::make_shared<engine::Template>(nlohmann::json::object(), "Linux");
    // The leading flag allows an entry in every editor, and only the console entry sets it.
    // LinuxEditor therefore passes over the mobile entry and takes console, while OSXEditor
    // already stops at mobile, which lists it by name.
    data.MoviePlayerPerPlatformList = {
        {false,
         {RuntimePlatform::Android, RuntimePlatform::IPhonePlayer, RuntimePlatform::OSXEditor},
         mobile},
        {true, {RuntimePlatform::Switch}, console},
        {false, {RuntimePlatform::LinuxPlayer}, desktop}};
    const struct {
        RuntimePlatform platform;
        const engine::Template* expected;
    } cases[] = {{RuntimePlatform::Android, mobile.get()},
                 {RuntimePlatform::IPhonePlayer, mobile.get()},
                 {RuntimePlatform::Switch, console.get()},
                 {RuntimePlatform::LinuxPlayer, desktop.get()},
                 // in the editor an entry allowed there wins at once, unless an earlier one lists the editor
                 {RuntimePlatform::LinuxEditor, console.get()},
                 {RuntimePlatform::WindowsEditor, console.get()},
                 {RuntimePlatform::OSXEditor, mobile.get()},
                 {RuntimePlatform::WebGLPlayer, nullptr}};
    for (const auto& c : cases) {
        engine::testing::TestWorld::Options options;
        options.platform = c.platform;
        engine::testing::TestWorld platformWorld(options);
        // Clearing in each round leaves only the last case's messages after the loop, so
        // WebGLPlayer has to stay last for the check that follows.
        log.Clear();
        EXPECT_EQ(data.GetMoviePlayerTemplateForCurrentPlatform().get(), c.expected)
            << engine::RuntimePlatformName(c.platform);
    }
    EXPECT_TRUE(log.Has(
        LogLevel::Error,
        "HARMLESS FALLBACK: No movie player found for the current platform \"WebGLPlayer\" returning null"));
}

TEST_F(CinematicsTest, ACinematicHoldsTheGameStillFromItsRequestToItsEndInRealTime) {
    Start();
    // A scale that is neither 0 nor 1 lets the checks tell the pause during the movie and the
    // reset after it from a value that was simply left alone.
    engine::Time::SetTimeScale(0.5);
    int completed = 0;
    int refused = 0;
    auto* intro = Invoker("Intro", Movie("Intro", 2.0f), completed);
    auto* late = Invoker("Late", Movie("Late", 1.0f), refused);
    // What holds when the invokers are called back, and a request made from that call-back.
    std::vector<std::string> seenAtCallBack;
    // Records the state in the middle of the ending. The time scale is already back at 1, but the
    // playing flag and the blocking canvas are still up, which is why the request made here is
    // refused.
    intro->OnPlaybackCompleted.AddListener([&] {
        seenAtCallBack.push_back("scale " + std::to_string(engine::Time::TimeScale()));
        seenAtCallBack.push_back(Manager()->IsPlaying() ? "playing" : "idle");
        seenAtCallBack.push_back(Manager()->PreventCanvas->IsEnabled() ? "canvas up" : "canvas down");
        late->PlayVideo();
    });

    // The request alone stops time and creates the render texture. Playing, the menu input lock
    // and the blocking canvas follow only when the clip is ready, so the checks come in two groups
    // around the steps.
    intro->PlayVideo();
    EXPECT_EQ(engine::Time::TimeScale(), 0.0);
    EXPECT_TRUE(log.Has(LogLevel::Info, "Starting Cinematic: Movies/Intro.mp4"));
    EXPECT_FALSE(Manager()->IsPlaying()) << "preparing";
    EXPECT_TRUE(NavigableMenuInputManager::CanUseNavigableMenuInput);
    EXPECT_EQ(engine::RenderTexture::LiveCount(), 1);
    // Two of the three preparation frames pass here and the third in the next step, which pins the
    // change to playing to one exact frame.
    world->Step(2);
    EXPECT_FALSE(Manager()->IsPlaying());
    world->Step();
    ASSERT_TRUE(Manager()->IsPlaying()) << "ready after the clip's three frames of preparation";
    EXPECT_TRUE(log.Has(LogLevel::Info, "Movie Ready To Play: Movies/Intro.mp4"));
    EXPECT_FALSE(NavigableMenuInputManager::CanUseNavigableMenuInput);
    EXPECT_TRUE(Manager()->PreventCanvas->IsEnabled());
    EXPECT_EQ(Selected(), Manager()->PreventButton->GetGameObject());

    auto* player = dynamic_cast<VideoClipMoviePlayer*>(Manager()->MoviePlayer.Get());
    ASSERT_NE(player, nullptr);
    // The Ref reads null once its object is destroyed and the weak pointer expires with the last
    // owner, so both can be checked after the end without keeping the player or its material
    // alive.
    const engine::Ref<engine::GameObject> playerObject(player->GetGameObject());
    const engine::Ref<engine::RawImage> image = player->MovieRawImage;
    const std::weak_ptr<engine::Material> materialCopy = image->material;
    world->Step();
    const auto* shown = dynamic_cast<const engine::RenderTexture*>(image->MainTexture());
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->Width(), 1920);
    EXPECT_EQ(shown->Height(), 1080);
    // rfind with position 0 tests for a prefix. The playback position that follows in the text is
    // left out of the comparison.
    EXPECT_EQ(shown->Picture().rfind("video \"IntroClip\" at ", 0), 0u) << shown->Picture();

    // A second invoker is refused while the first plays, and is called back with it.
    late->PlayVideo();
    EXPECT_TRUE(
        log.Has(LogLevel::Error, "Denying to show dialog data \"Late\" - another movie is already playing"));
    EXPECT_EQ(log.Count(LogLevel::Info, "Starting Cinematic: Movies/Late.mp4"), 0u);

    // With the frame already played this comes to about 1.92 of the 2 seconds, and the next 0.2
    // cross the end. The time scale is 0 throughout, so the duration has to be counted in real
    // time.
    world->RunFor(1.9);
    EXPECT_EQ(completed, 0);
    EXPECT_EQ(engine::Time::TimeScale(), 0.0);
    world->RunFor(0.2);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(refused, 1) << "the refused request is called back at the end of the one that played";
    EXPECT_EQ(seenAtCallBack, (std::vector<std::string>{"scale 1.000000", "playing", "canvas up"}));
    // One denial comes from the request made during playback, the other from the request inside
    // the call-back.
    EXPECT_EQ(
        log.Count(LogLevel::Error, "Denying to show dialog data \"Late\" - another movie is already playing"),
        2u)
        << "a request from the call-back comes before the end clears the playing flag";
    EXPECT_EQ(engine::Time::TimeScale(), 1.0) << "1, not the 0.5 of before";
    EXPECT_FALSE(Manager()->IsPlaying());
    EXPECT_FALSE(Manager()->PreventCanvas->IsEnabled());
    EXPECT_TRUE(NavigableMenuInputManager::CanUseNavigableMenuInput);
    EXPECT_EQ(Selected(), menu);
    EXPECT_FALSE(log.Contains("External change state"));
    // The player, its render texture and the material copy go with the cinematic.
    world->Step();
    EXPECT_EQ(playerObject.Get(), nullptr);
    EXPECT_EQ(engine::RenderTexture::LiveCount(), 0);
    EXPECT_TRUE(materialCopy.expired());

    // One frame later a request is accepted, with a new player.
    late->PlayVideo();
    EXPECT_TRUE(log.Has(LogLevel::Info, "Starting Cinematic: Movies/Late.mp4"));
    ASSERT_NE(Manager()->MoviePlayer.Get(), nullptr);
    EXPECT_NE(Manager()->MoviePlayer->GetGameObject(), nullptr);
}

// The skip ring fills over three seconds of held input and drains at the same rate. Time scale is
// 0 meanwhile, so both directions run on real time.
TEST_F(CinematicsTest, HoldingSubmitForThreeRealSecondsSkipsAndReleasingDrainsTheRing) {
    Start();
    int completed = 0;
    // The 30 seconds are far more than the roughly 7 that the test runs, so only the skip can
    // complete this movie.
    auto* invoker = Invoker("Story", Movie("Story", 30.0f, 1), completed);
    invoker->PlayVideo();
    world->Step();
    ASSERT_TRUE(Manager()->IsPlaying());
    EXPECT_FALSE(RingShown()) << "the ring shows once the skip input is held";
    EXPECT_EQ(engine::Time::TimeScale(), 0.0);

    Hold(true);
    world->RunFor(2.0);
    EXPECT_TRUE(RingShown());
    EXPECT_NEAR(RingFill(), 2.0f / 3.0f, 0.02f);
    Hold(false);
    world->RunFor(1.0);
    EXPECT_NEAR(RingFill(), 1.0f / 3.0f, 0.02f) << "drains as fast as it filled";
    // A third of the ring is left, worth one second of draining. The extra 0.1 makes sure it
    // arrives at 0 and shows that it stops there.
    world->RunFor(1.1);
    EXPECT_EQ(RingFill(), 0.0f);
    EXPECT_TRUE(RingShown()) << "stays up at 0 until the tracking stops";

    // Held again it fills from where it drained to; the mouse button counts as well.
    engine::Input::QueueMouseButton(0, true);
    // From an empty ring 2.9 seconds give about 0.97, just short of a skip, and 0.2 more complete
    // it. Any rest of the earlier press would have ended the movie before the first check.
    world->RunFor(2.9);
    EXPECT_EQ(completed, 0);
    world->RunFor(0.2);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(engine::Time::TimeScale(), 1.0);
    EXPECT_FALSE(RingShown());
    EXPECT_FALSE(Ring()->IsTracking);
    engine::Input::QueueMouseButton(0, false);
    world->Step();

    // With nothing playing, ending and skipping each report an error of their own and return.
    Manager()->EndCinematic();
    EXPECT_TRUE(log.Has(LogLevel::Error, "EndCinematic - nothing to stop"));
    Manager()->SkipCinematic();
    EXPECT_TRUE(log.Has(LogLevel::Error, "No cinematic to stop"));
}

TEST_F(CinematicsTest, ANonSkippableCinematicIgnoresTheHeldInputAndEndsByItsDuration) {
    Start();
    int completed = 0;
    auto movie = Movie("Credits", 4.0f, 1);
    // Set before the request. The other movies here leave the flag at its default, which permits
    // skipping.
    movie->IsSkippable = false;
    Invoker("Credits", movie, completed)->PlayVideo();
    world->Step();
    Hold(true);
    // Longer than the three seconds that would skip another movie, yet short of the 4 second
    // duration, so a completion here could only come from a skip.
    world->RunFor(3.5);
    EXPECT_FALSE(RingShown());
    EXPECT_EQ(completed, 0);
    // Calling the skip directly is refused as well, so the rule does not depend on the ring being
    // hidden.
    Manager()->SkipCinematic();
    EXPECT_TRUE(log.Has(LogLevel::Error, "The current cinematic is not skippable"));
    EXPECT_EQ(completed, 0);
    world->RunFor(0.6);
    EXPECT_EQ(completed, 1);
    Hold(false);
}

TEST_F(CinematicsTest, ADurationOfZeroEndsOnTheFrameAfterReady) {
    Start();
    int completed = 0;
    // Zero is taken literally and does not fall back to the clip's 60 seconds. The first step
    // makes the movie ready and the second ends it, so it still counts as playing for one frame.
    Invoker("Blink", Movie("Blink", 0.0f, 1), completed)->PlayVideo();
    world->Step();
    EXPECT_TRUE(Manager()->IsPlaying());
    EXPECT_EQ(completed, 0);
    world->Step();
    EXPECT_EQ(completed, 1);
}

// Each case fails at a different point on the way to a player, yet all must finish alike: one
// completion inside PlayVideo, the time scale at 1 and no movie left playing. A caller that waits
// for the completion is thus never stuck.
TEST_F(CinematicsTest, ACinematicThatCannotBeShownIsOverBeforePlayVideoReturns) {
    struct Case {
        const char* what;
        RuntimePlatform platform;
        bool withData;
        bool withClip;
        // Messages that must all be present. Others may be logged besides them.
        std::vector<std::pair<LogLevel, std::string>> logged;
    };
    // On Switch and Linux the path is rejected although the data has a clip. On Android the same
    // error follows the one about the missing clip. WebGLPlayer has no player at all, which is
    // reported as a warning.
    const std::vector<Case> cases = {
        {"Switch",
         RuntimePlatform::Switch,
         true,
         true,
         {{LogLevel::Error, "Invalid movie path, exiting state!"}}},
        {"Linux",
         RuntimePlatform::LinuxPlayer,
         true,
         true,
         {{LogLevel::Error, "Invalid movie path, exiting state!"}}},
        {"no clip",
         RuntimePlatform::Android,
         true,
         false,
         {{LogLevel::Error, "Video movie Clip is null on data \"Movie\""},
          {LogLevel::Error, "Invalid movie path, exiting state!"}}},
        {"no data",
         RuntimePlatform::Android,
         false,
         true,
         {{LogLevel::Error, "PreSetCinematicDataToShow is null, exiting state!"}}},
        {"no player",
         RuntimePlatform::WebGLPlayer,
         true,
         true,
         {{LogLevel::Warning,
           "HARMLESS FALLBACK: MoviePlayerManager is null for this platform, returning"}}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Start(c.platform);
        log.Clear();
        engine::Time::SetTimeScale(0.5);
        int completed = 0;
        auto movie = c.withData ? Movie("Movie", 5.0f) : nullptr;
        if (movie) {
            // Backslashes are used so that the rewriting on Switch can be seen. The test shares
            // the data object with the invoker and therefore sees a change made during playback.
            movie->MoviePath = "Movies\\Ep04\\finale.mp4";
            if (!c.withClip) {
                movie->Clip.reset();
            }
        }
        auto* invoker = Invoker("Invoker", movie, completed);
        invoker->PlayVideo();
        // No frame has been stepped yet, so the completion must have come from within the call.
        EXPECT_EQ(completed, 1);
        EXPECT_EQ(engine::Time::TimeScale(), 1.0);
        for (const auto& [level, text] : c.logged) {
            EXPECT_TRUE(log.Has(level, text)) << text;
        }
        EXPECT_TRUE(log.Has(LogLevel::Error, "External change state from game state cinematic!"));
        EXPECT_FALSE(log.Contains("Movie Ready To Play"));
        EXPECT_FALSE(Manager()->IsPlaying());
        // Start had selected the menu button, so a null selection shows that the ending wrote over
        // it.
        EXPECT_EQ(Selected(), nullptr)
            << "the end restores the selection of an earlier raise, and there was none";
        if (c.platform == RuntimePlatform::Switch) {
            EXPECT_EQ(movie->MoviePath, "Movies/Ep04/finale.mp4") << "rewritten in the asset itself";
        }
        // A further frame must not deliver the completion a second time.
        world->Step();
        EXPECT_EQ(completed, 1);
        // Takes this case's manager and its objects away before the next platform is set up.
        world.reset();
    }
}

TEST_F(CinematicsTest, AMovieThatNeverBecomesPreparedEndsAfterABoundedWaitAndReleasesItsTextures) {
    Start();
    int completed = 0;
    // 1 << 30 frames are more than 200 days at 60 frames a second, so only the wait limit can end
    // this request.
    Invoker("Stuck", Movie("Stuck", 5.0f, 1 << 30), completed)->PlayVideo();
    auto* player = dynamic_cast<VideoClipMoviePlayer*>(Manager()->MoviePlayer.Get());
    ASSERT_NE(player, nullptr);
    const std::weak_ptr<engine::Material> materialCopy = player->MovieRawImage->material;
    const engine::Ref<engine::GameObject> playerObject(player->GetGameObject());
    EXPECT_EQ(engine::RenderTexture::LiveCount(), 1);
    // The suffix marks the material as a copy made for this player, which has to be released with
    // it. The pointer from lock() lives only for this statement and does not keep the copy alive.
    EXPECT_EQ(materialCopy.lock()->Name(), "MovieMaterial (Instance)");
    // Stops 0.1 seconds before the limit, and the next run goes 0.1 past it, so the wait is pinned
    // from both sides.
    world->RunFor(CrossPlatformMoviePlayerManager::MaxPrepareSeconds - 0.1);
    EXPECT_EQ(completed, 0);
    EXPECT_EQ(engine::Time::TimeScale(), 0.0);
    world->RunFor(0.2);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(engine::Time::TimeScale(), 1.0);
    EXPECT_TRUE(log.Has(LogLevel::Error,
                        "Movie was not ready to play after 10 seconds, exiting state: Movies/Stuck.mp4"));
    // Texture and material are already released when the completion has arrived, before the step
    // that the player's object is given.
    EXPECT_EQ(engine::RenderTexture::LiveCount(), 0);
    EXPECT_TRUE(materialCopy.expired());
    world->Step();
    EXPECT_EQ(playerObject.Get(), nullptr);
    EXPECT_FALSE(Manager()->IsPlaying());
}

TEST_F(CinematicsTest, ASecondManagerHandsItsRequestToTheInstanceAndGoes) {
    Start();
    // Asked for first, so that this manager is the instance and the one created next is the
    // surplus one.
    ASSERT_NE(CrossPlatformMoviePlayerManager::Instance(), nullptr);
    auto* second = world->CreateWith<CrossPlatformMoviePlayerManager>("SceneHeldManager");
    const engine::Ref<engine::GameObject> secondObject(second->GetGameObject());
    // The request is made on the surplus manager but must not be lost when its object goes: the
    // instance starts the movie at once.
    second->ShowCinematic(Movie("Handed", 1.0f, 1));
    EXPECT_TRUE(log.Has(LogLevel::Info, "Starting Cinematic: Movies/Handed.mp4"));
    world->Step();
    EXPECT_EQ(secondObject.Get(), nullptr);
    ASSERT_TRUE(Manager()->IsPlaying()) << "the instance shows it";
    world->RunFor(1.1);
    EXPECT_FALSE(Manager()->IsPlaying());
    EXPECT_EQ(engine::Time::TimeScale(), 1.0) << "not left at 0 by the manager that went";
}

TEST_F(CinematicsTest, WithoutTheMovieDataAssetARequestIsOverAtOnce) {
    // A world with default options instead of Start, so the demo's content is not there. The
    // fixture's events and menu stay null.
    world.emplace();
    RegisterGameTypes();
    int completed = 0;
    Invoker("Intro", Movie("Intro", 1.0f), completed)->PlayVideo();
    EXPECT_EQ(completed, 1) << "no one waits for a movie that nothing can show";
    EXPECT_EQ(log.Count(LogLevel::Error, "MoviePlayerDataManager instance is null!"), 2u)
        << "once for the data asset, once for the manager it cannot make";
    EXPECT_EQ(engine::Time::TimeScale(), 1.0);
}

TEST_F(CinematicsTest, ABackgroundVideoPlaysFromTheStreamingAssetsAndReleasesItsTextureWithItself) {
    Start();
    const std::filesystem::path folder = engine::Application::StreamingAssetsPath();
    std::filesystem::create_directories(folder / "Movies");
    std::ofstream(folder / "Movies" / "loop.mp4")
        << R"({"type": "VideoClip", "fields": {"length": 1.0, "prepareFrames": 2}})";
    engine::GameObject* object = world->CreateObject("Background");
    // Stays inactive while components are added and fields set, so that on activation
    // PlayWhenCreated finds the path, the looping flag and the image in place.
    object->SetActive(false);
    auto* image = world->CreateWith<engine::RawImage>("Picture", object);
    auto* background = object->AddComponent<VideoPlayerExtension>();
    background->SwitchPS4MoviePath = "Movies/loop.mp4";
    background->PlayWhenCreated = true;
    background->IsLooping = true;
    background->RawImageVideoHolder = image;
    int loops = 0;
    background->OnLoopPointReached.AddListener([&loops] { ++loops; });
    object->SetActive(true);
    EXPECT_EQ(engine::RenderTexture::LiveCount(), 1);
    // After two frames of preparation the one second clip reaches its end at about 1.03 and 2.03
    // seconds. The third time would be near 3.03, hence two loops.
    world->RunFor(2.5);
    EXPECT_TRUE(background->IsVideoPrepared());
    EXPECT_EQ(loops, 2);
    // The start of playback is itself logged at Error level, so this entry is expected when all
    // goes well.
    EXPECT_TRUE(log.Has(LogLevel::Error, "VideoPlayerExtension: PlayVideo()"));
    const auto* shown = dynamic_cast<const engine::RenderTexture*>(image->MainTexture());
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->Picture().rfind("video \"loop\" at ", 0), 0u) << shown->Picture();
    background->SetVolume(40);
    // The volume reaches audio track 0 as given, without being scaled to a range of 0 to 1.
    EXPECT_EQ(background->_videoPlayer->GetDirectAudioVolume(0), 40.0f);
    object->SetActive(false);
    EXPECT_FALSE(background->_videoPlayer->IsPlaying()) << "stopped when disabled";
    engine::Object::Destroy(object);
    world->Step();
    EXPECT_EQ(engine::RenderTexture::LiveCount(), 0);
}

}  // namespace
