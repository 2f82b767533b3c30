// The copies' sorting-map followers, sound objects on audio sources and character animation engines.
#include <gtest/gtest.h>

#include <memory>

#include "adventure/Episodes.h"
#include "engine/AudioSource.h"
#include "engine/SpriteRenderer.h"
#include "engine/testing/TestWorld.h"

namespace {

// Each area reaches down to the value of the next one, and that value already belongs to the next
// area. Heights above the first value still get the first area, and heights below the last value
// get the last.
TEST(SortingMapFollowerTest, TheBandOfItsHeightGivesTheOrderAtTheEndOfTheFrame) {
    engine::testing::TestWorld world;
    auto* map = world.CreateWith<Qv_Episode02::FrameworkSortingMap>("Map");
    map->sortingAreas = {{5.0f, 1, "Back"}, {0.0f, 2, "Middle"}, {-3.0f, 3, "Front"}};
    engine::GameObject* walker = world.CreateObject("Walker");
    // The object stays inactive while it is put together, so the sprite and the follower are both
    // there when it is switched on.
    walker->SetActive(false);
    auto* sprite = walker->AddComponent<engine::SpriteRenderer>();
    auto* follower = walker->AddComponent<Qv_Episode02::FrameworkSortingMapFollower>();
    walker->SetActive(true);
    struct Case {
        float y;
        int order;
        const char* layer;
    };
    // With the values 5, 0 and -3, a height of 1 is still above 0 and gives order 1, exactly 0
    // gives order 2, and -7 lies below them all and gives order 3.
    for (const Case c : {Case{9.0f, 1, "Back"}, Case{1.0f, 1, "Back"}, Case{0.0f, 2, "Middle"},
                         Case{-1.0f, 2, "Middle"}, Case{-7.0f, 3, "Front"}}) {
        walker->SetPosition({0.0f, c.y, 0.0f});
        world.Step();
        EXPECT_EQ(sprite->sortingOrder, c.order) << c.y;
        EXPECT_EQ(sprite->sortingLayerName, c.layer) << c.y;
    }
    // The last case left order 3. At height 9 an unlocked follower would change to 1, so the
    // unchanged 3 shows that the lock works.
    follower->lockSorting = true;
    walker->SetPosition({0.0f, 9.0f, 0.0f});
    world.Step();
    EXPECT_EQ(sprite->sortingOrder, 3) << "a locked follower keeps its order";
}

TEST(SortingMapFollowerTest, ChildrenKeepTheirOffsetsFromTheFirstSprite) {
    engine::testing::TestWorld world;
    world.CreateWith<Qv_Episode03::FrameworkSortingMap>("Map")->sortingAreas = {{10.0f, 5, "Default"}};
    engine::GameObject* character = world.CreateObject("Character");
    character->SetActive(false);
    // Body is created before Hat, which makes it the first sprite and the base for the offsets. It
    // takes the map's order 5, and Hat, 2 above it at the start, gets 5 + 2 = 7.
    auto* body = world.CreateWith<engine::SpriteRenderer>("Body", character);
    auto* hat = world.CreateWith<engine::SpriteRenderer>("Hat", character);
    hat->sortingOrder = 2;
    character->AddComponent<Qv_Episode03::FrameworkSortingMapFollower>()->affectChildren = true;
    character->SetActive(true);
    world.Step();
    EXPECT_EQ(body->sortingOrder, 5);
    EXPECT_EQ(hat->sortingOrder, 7);
}

// Without a map of its own a follower takes the scenes' map, and another one once that map is gone or
// inactive.
TEST(SortingMapFollowerTest, WithoutAMapOfItsOwnItFollowsTheScenesMapAndTheOneAfterIt) {
    engine::testing::TestWorld world;
    engine::GameObject* walker = world.CreateObject("Walker");
    walker->SetActive(false);
    auto* sprite = walker->AddComponent<engine::SpriteRenderer>();
    walker->AddComponent<Qv_Episode04::FrameworkSortingMapFollower>();
    walker->SetActive(true);
    world.Step();
    EXPECT_EQ(sprite->sortingOrder, 0) << "no map yet";
    // Every map has a single area with its own order, so the sprite's order tells which map is
    // being followed.
    const auto makeMap = [&world](const char* name, int order) {
        auto* map = world.CreateWith<Qv_Episode04::FrameworkSortingMap>(name);
        map->sortingAreas = {{10.0f, order, "Default"}};
        return map->GetGameObject();
    };
    engine::GameObject* first = makeMap("First", 4);
    world.Step();
    EXPECT_EQ(sprite->sortingOrder, 4);
    // The second map exists before the first is destroyed, so there is one to change over to, and
    // order 6 shows that the follower did so.
    engine::GameObject* second = makeMap("Second", 6);
    engine::Object::Destroy(first);
    world.Step(2);
    EXPECT_EQ(sprite->sortingOrder, 6) << "the first map is gone";
    makeMap("Third", 8);
    world.Step();
    EXPECT_EQ(sprite->sortingOrder, 6) << "the map it follows is still there";
    // The third map is now the only active one left, so the order moves from 6 to 8.
    second->SetActive(false);
    world.Step();
    EXPECT_EQ(sprite->sortingOrder, 8) << "the map it followed is inactive";
}

TEST(FrameworkSoundTest, ASoundPlaysThroughItsAudioSourceAndGivesItsClip) {
    engine::testing::TestWorld world;
    engine::GameObject* radio = world.CreateObject("Radio");
    radio->SetActive(false);
    auto* sound = radio->AddComponent<Qv_Episode04::FrameworkSound>();
    sound->clip = std::make_shared<engine::AudioClip>();
    sound->clip->length = 2.0f;
    // The source is added without a clip, and the sound's own clip is set before the object
    // becomes active, so the source can take it over at that point.
    auto* source = radio->AddComponent<engine::AudioSource>();
    radio->SetActive(true);
    EXPECT_EQ(source->clip, sound->clip) << "a source without a clip takes the sound's";
    EXPECT_FLOAT_EQ(sound->GetClipDuration(), 2.0f);
    sound->Play(false);
    EXPECT_TRUE(sound->IsPlaying(sound->clip));
    // The clip lasts 2 seconds and does not loop, so 2.1 seconds take it just past its end.
    world.RunFor(2.1);
    EXPECT_FALSE(sound->IsPlaying()) << "the clip has ended";
    auto other = std::make_shared<engine::AudioClip>();
    other->length = 1.0f;
    // Playing another clip replaces the one on the source, and the second argument turns looping
    // on. A looping clip does not end by itself, so Stop is needed to silence it.
    sound->Play(other, true, 0);
    EXPECT_EQ(source->clip, other);
    EXPECT_TRUE(source->loop);
    sound->Stop();
    EXPECT_FALSE(source->IsPlaying());
}

TEST(AnimationEngineTest, SpeechStepsSwitchBetweenTheTalkAndIdleClips) {
    engine::testing::TestWorld world;
    auto* character = world.CreateWith<Qv_Episode01::FrameworkCharacter>("Vuv");
    character->talkAnimSprite = "vuv_talk";
    // The talk clip's name is set first and the engine reset after it, before animEngine is used.
    character->ResetAnimationEngine();
    character->animEngine->ActionSpeechRun(nullptr);
    EXPECT_EQ(character->animEngine->CurrentClip(), "vuv_talk");
    character->animEngine->ActionSpeechSkip(nullptr);
    // The test never names an idle clip, so "idle" is the name the character has by default.
    // Skipping the speech must end the talk clip and return to it.
    EXPECT_EQ(character->animEngine->CurrentClip(), "idle");
}

}  // namespace
