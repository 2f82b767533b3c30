/*
 * Plays simulated video clips on a virtual clock and reads the result from a render texture, whose
 * picture is a text naming the clip and its time. The fixture owns the world, a log capture and
 * the texture that its players share. A player prepares over a number of frames, then plays, and
 * raises an event at the clip's end, so the tests step frames and compare state in between.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>

#include "engine/AllocationCount.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/LogCapture.h"
#include "engine/RenderTexture.h"
#include "engine/Time.h"
#include "engine/VideoPlayer.h"
#include "engine/testing/TestWorld.h"

namespace {

class VideoPlayerTest : public ::testing::Test {
protected:
    engine::VideoPlayer* Player(float length, int prepareFrames) {
        auto clip = std::make_shared<engine::VideoClip>();
        clip->SetName("Clip");
        clip->length = length;
        clip->prepareFrames = prepareFrames;
        auto* video = world.CreateWith<engine::VideoPlayer>("Video");
        // Off, so that nothing prepares or plays until the test calls for it.
        video->playOnAwake = false;
        video->clip = clip;
        video->renderMode = engine::VideoRenderMode::RenderTexture;
        video->targetTexture = texture;
        return video;
    }

    // Members are destroyed in reverse order, so the fixture gives up its texture before the world
    // goes.
    engine::testing::TestWorld world;
    engine::LogCapture log;
    std::shared_ptr<engine::RenderTexture> texture =
        std::make_shared<engine::RenderTexture>(1920, 1080, 24, engine::RenderTextureFormat::ARGB32);
};

TEST_F(VideoPlayerTest, PreparesInTheClipsFramesThenPlaysIntoItsTextureInUnscaledTime) {
    engine::VideoPlayer* video = Player(1.0f, 3);
    int loops = 0;
    video->loopPointReached.AddListener([&loops] { ++loops; });
    video->Prepare();
    // Two of the three frames the clip needs; the next step completes them.
    world.Step(2);
    EXPECT_FALSE(video->IsPrepared());
    world.Step();
    EXPECT_TRUE(video->IsPrepared());
    EXPECT_EQ(texture->Picture(), "") << "nothing drawn before it plays";

    // Stopping scaled time shows that playback follows unscaled time: the picture still advances
    // below.
    engine::Time::SetTimeScale(0.0);
    video->Play();
    // Play draws the first picture itself, before any step.
    EXPECT_EQ(texture->Picture(), "video \"Clip\" at 0.00");
    world.RunFor(0.5);
    EXPECT_EQ(texture->Picture(), "video \"Clip\" at 0.50");
    world.RunFor(0.6);
    EXPECT_EQ(loops, 1);
    EXPECT_FALSE(video->IsPlaying()) << "not looping: it stops at the clip's end";
    // 0.5 + 0.6 seconds runs past the clip's length, so the time is held at 1.00.
    EXPECT_EQ(texture->Picture(), "video \"Clip\" at 1.00");
}

TEST_F(VideoPlayerTest, PlayBeforePreparedPlaysOncePreparedAndALoopStartsAgain) {
    engine::VideoPlayer* video = Player(0.5f, 2);
    video->isLooping = true;
    int loops = 0;
    video->loopPointReached.AddListener([&loops] { ++loops; });
    video->Play();
    EXPECT_FALSE(video->IsPlaying());
    world.Step(2);
    EXPECT_TRUE(video->IsPlaying());
    world.RunFor(1.2);
    // 1.2 seconds pass the end of a half-second clip twice, at 0.5 and 1.0, and leave it partway
    // through the third round.
    EXPECT_EQ(loops, 2);
    EXPECT_TRUE(video->IsPlaying());
    EXPECT_LT(video->Time(), 0.5);
    video->Stop();
    EXPECT_FALSE(video->IsPrepared()) << "a stop drops the prepared video";
}

TEST_F(VideoPlayerTest, AUrlNamesAVideoFileAndAnUnreadableOneNeverPrepares) {
    const std::filesystem::path folder = engine::Application::StreamingAssetsPath();
    std::filesystem::create_directories(folder);
    // The file holds a JSON description in place of real video data; its one prepare frame is why
    // a single step is enough below.
    std::ofstream(folder / "intro.mp4")
        << R"({"type": "VideoClip", "fields": {"length": 2.0, "prepareFrames": 1}})";
    engine::VideoPlayer* video = Player(0.0f, 0);
    // The helper also sets a clip, but with this source the url decides what plays.
    video->source = engine::VideoSource::Url;
    video->url = "file://" + (folder / "intro.mp4").string();
    video->Play();
    world.Step();
    EXPECT_TRUE(video->IsPlaying());
    // Finding the text at position 0 means the picture starts with it; the name is the file's,
    // without its extension.
    EXPECT_EQ(texture->Picture().rfind("video \"intro\" at ", 0), 0u) << texture->Picture();

    engine::VideoPlayer* missing = Player(0.0f, 0);
    missing->source = engine::VideoSource::Url;
    missing->url = "file://" + (folder / "absent.mp4").string();
    missing->Prepare();
    world.Step(10);
    EXPECT_FALSE(missing->IsPrepared());
    EXPECT_TRUE(log.Contains("VideoPlayer: cannot open \"file://" + (folder / "absent.mp4").string() + "\""));
}

TEST_F(VideoPlayerTest, ALoopingVideoDrawsEveryFrameWithoutAllocating) {
    engine::VideoPlayer* video = Player(0.5f, 0);
    video->isLooping = true;
    int loops = 0;
    video->loopPointReached.AddListener([&loops] { ++loops; });
    video->Play();
    // Warms up first, so that one-time allocations at the start of playback are not counted.
    world.Step(10);
    engine::AllocationCount::Reset();
    engine::AllocationCount::Start();
    // Two seconds at sixty frames a second, about four rounds of the half-second clip, so
    // restarting is covered as well as plain playing.
    world.Step(120);
    engine::AllocationCount::Stop();
    // Counting is stopped before the checks, so what they allocate is left out.
    EXPECT_EQ(engine::AllocationCount::Count(), 0);
    EXPECT_GE(loops, 3) << "the counted frames passed loop points";
    EXPECT_TRUE(texture->Picture().starts_with("video \"Clip\" at ")) << texture->Picture();
}

TEST_F(VideoPlayerTest, ARenderTexturesSurfaceIsCountedUntilReleased) {
    EXPECT_EQ(engine::RenderTexture::LiveCount(), 1);
    texture->Release();
    EXPECT_EQ(engine::RenderTexture::LiveCount(), 0);
    EXPECT_FALSE(texture->IsCreated());
    texture->Draw("again");
    EXPECT_EQ(engine::RenderTexture::LiveCount(), 1) << "drawing makes the surface again";
    // No player was made in this test, so this drops the last reference and the surface goes with
    // it.
    texture.reset();
    EXPECT_EQ(engine::RenderTexture::LiveCount(), 0);
}

}  // namespace
