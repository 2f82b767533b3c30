/*
 * Checks that an invoker reports completion after its movie's duration in real time, that a second
 * invoker is refused meanwhile, and that nothing completes without the data asset. The playing
 * state is shared by all invokers, so one blocks the other.
 */
#include "media/CrossPlatformMoviePlayerInvoker.h"

#include <gtest/gtest.h>

#include "engine/LogCapture.h"
#include "engine/Time.h"
#include "engine/testing/TestWorld.h"
#include "media/MediaTypes.h"

using engine::LogLevel;

namespace {

class MovieInvokerTest : public ::testing::Test {
protected:
    CrossPlatformMoviePlayerInvoker* AddInvoker(const char* name, float duration) {
        auto* invoker = world.CreateWith<CrossPlatformMoviePlayerInvoker>(name);
        // Name and duration are all these tests need. The name turns up in the refusal message.
        invoker->Cinematic = std::make_shared<CinematicData>();
        invoker->Cinematic->SetName(std::string(name) + "Movie");
        invoker->Cinematic->MovieDuration = duration;
        return invoker;
    }
    engine::testing::TestWorld world;
    engine::LogCapture log;
};

TEST_F(MovieInvokerTest, CompletesAfterTheMoviesDurationInRealTimeAndRefusesASecondMovie) {
    RegisterMediaTypes();
    // An asset without fields is enough, as it only has to exist. It must be written before the
    // first PlayVideo.
    world.WriteContent("Resources/MoviePlayerDataManager.json",
                       R"({"type": "MoviePlayerDataManager", "fields": {}})");
    auto* intro = AddInvoker("Intro", 1.0f);
    auto* other = AddInvoker("Other", 1.0f);
    int completed = 0;
    intro->OnPlaybackCompleted.AddListener([&completed] { ++completed; });
    engine::Time::SetTimeScale(0.0);
    intro->PlayVideo();
    other->PlayVideo();
    EXPECT_TRUE(log.Has(LogLevel::Error,
                        "Denying to show dialog data \"OtherMovie\" - another movie is already playing"));
    EXPECT_TRUE(other->IsRegistered()) << "the refused invoker stays registered";
    // At 0.9 of 1.0 seconds nothing has completed, and 0.2 more cross the end.
    world.RunFor(0.9);
    EXPECT_EQ(completed, 0);
    world.RunFor(0.2);
    EXPECT_EQ(completed, 1) << "real time runs while the time scale is 0";
    EXPECT_FALSE(intro->IsRegistered());
    EXPECT_FALSE(CrossPlatformMoviePlayerInvoker::IsMoviePlaying());
}

TEST_F(MovieInvokerTest, MissingMovieDataIsAnError) {
    auto* intro = AddInvoker("Intro", 0.5f);
    int completed = 0;
    intro->OnPlaybackCompleted.AddListener([&completed] { ++completed; });
    intro->PlayVideo();
    // Runs twice the movie's duration, so a late completion would be noticed too.
    world.RunFor(1.0);
    EXPECT_TRUE(log.Has(LogLevel::Error, "MoviePlayerDataManager instance is null!"));
    EXPECT_EQ(completed, 0);
}

}  // namespace
