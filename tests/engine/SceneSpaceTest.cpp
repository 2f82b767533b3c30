// Where things are and what they hear: transforms, the camera's screen mapping, 2D trigger enters and the
// audio source's clip time.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/AudioSource.h"
#include "engine/Camera.h"
#include "engine/Collider2D.h"
#include "engine/Physics2D.h"
#include "engine/Screen.h"
#include "engine/Transform.h"
#include "engine/testing/TestWorld.h"

namespace {

TEST(CameraTest, ScreenPointsMapToTheWorldAndBack) {
    engine::testing::TestWorld world;
    auto* camera = world.CreateWith<engine::Camera>("Camera");
    // This is half the visible height in world units: 1080 pixels cover 10.8 units, or 100 pixels
    // a unit, and the 960 pixels from the centre to the side cover 9.6.
    camera->orthographicSize = 5.4f;
    camera->position = {2.0f, -1.0f, -10.0f};
    const engine::Vector3 centre = camera->ScreenToWorldPoint({960.0f, 540.0f, 3.0f});
    EXPECT_FLOAT_EQ(centre.x, 2.0f);
    EXPECT_FLOAT_EQ(centre.y, -1.0f);
    // The depth is the one passed in; the camera's own z of -10 plays no part.
    EXPECT_FLOAT_EQ(centre.z, 3.0f);
    // The top left corner, as screen y grows upwards. It lies at 2 - 9.6 = -7.6 and -1 + 5.4 = 4.4
    // in the world.
    const engine::Vector3 corner = camera->ScreenToWorldPoint({0.0f, 1080.0f, 0.0f});
    EXPECT_FLOAT_EQ(corner.x, 2.0f - 9.6f);
    EXPECT_FLOAT_EQ(corner.y, -1.0f + 5.4f);
    const engine::Vector2 back = camera->WorldToScreenPoint(corner);
    EXPECT_NEAR(back.x, 0.0f, 1e-3f);
    EXPECT_NEAR(back.y, 1080.0f, 1e-3f);
}

TEST(TransformTest, AnObjectGetsOneTransformOnDemand) {
    engine::testing::TestWorld world;
    engine::GameObject* object = world.CreateObject("Thing");
    // Reading a position works before the object has been given a transform, and yields zero.
    EXPECT_EQ(engine::Transform::PositionOf(*object), (engine::Vector3{}));
    engine::Transform& transform = engine::Transform::Of(*object);
    transform.position = {1.0f, 2.0f, 3.0f};
    // Compares addresses: a second call must return the same transform, not an equal copy.
    EXPECT_EQ(&engine::Transform::Of(*object), &transform);
    EXPECT_EQ(engine::Transform::PositionOf(*object), (engine::Vector3{1.0f, 2.0f, 3.0f}));
    EXPECT_EQ(transform.localScale, (engine::Vector3{1.0f, 1.0f, 1.0f}));
}

// Records the trigger enters its object hears; may disable the other collider when told to.
class Listener : public engine::Component, public engine::ITriggerEnter2DHandler {
public:
    std::vector<std::string> heard;
    bool disableOther = false;

    void OnTriggerEnter2D(engine::Collider2D& other) override {
        heard.push_back(other.GetGameObject()->GetName());
        // Comes after the name is recorded, so this side keeps its own enter even though it
        // silences the other.
        if (disableOther) {
            other.SetEnabled(false);
        }
    }
};

// Borrowed pointers to things that live in the world; they must not be used once the object has
// been destroyed.
struct Body {
    engine::GameObject* object;
    engine::Collider2D* collider;
    Listener* listener;
};

// Bodies share y = 0, so x alone decides overlaps. A fresh box is 1 wide and reaches 0.5 to either
// side of its object.
Body MakeBody(engine::testing::TestWorld& world, const std::string& name, float x, bool trigger) {
    engine::GameObject* object = world.CreateObject(name);
    engine::Transform::Of(*object).position = {x, 0.0f, 0.0f};
    auto* collider = object->AddComponent<engine::Collider2D>();
    collider->isTrigger = trigger;
    return {object, collider, object->AddComponent<Listener>()};
}

TEST(TriggerEnterTest, BothSidesHearAnEnterOncePerOverlap) {
    engine::testing::TestWorld world;
    Body door = MakeBody(world, "Door", 0.0f, true);
    Body walker = MakeBody(world, "Walker", 3.0f, false);
    Body wall = MakeBody(world, "Wall", 3.5f, false);
    // Walker spans 2.5 to 3.5 and Wall 3 to 4, so they overlap, but neither is a trigger. Walker's
    // list, compared further down, would show it if Wall had reached it.
    world.RunFor(0.2);
    EXPECT_TRUE(door.listener->heard.empty()) << "two plain colliders touching do not trigger";
    // Walker now spans 0.4 to 1.4 and overlaps the door, which ends at 0.5.
    engine::Transform::Of(*walker.object).position.x = 0.9f;
    world.RunFor(0.2);
    EXPECT_EQ(door.listener->heard, std::vector<std::string>{"Walker"});
    EXPECT_EQ(walker.listener->heard, std::vector<std::string>{"Door"});
    world.RunFor(0.5);
    EXPECT_EQ(door.listener->heard.size(), 1u) << "staying is no new enter";

    engine::Transform::Of(*walker.object).position.x = 5.0f;
    // Time has to pass while the two are apart. Moving straight back would look like one unbroken
    // overlap and send no second enter.
    world.RunFor(0.1);
    engine::Transform::Of(*walker.object).position.x = 0.0f;
    world.RunFor(0.1);
    EXPECT_EQ(door.listener->heard.size(), 2u) << "leaving and coming back enters again";
    (void)wall;
}

TEST(TriggerEnterTest, ScaleAndOffsetPlaceTheBoxAndDisabledOrGoneCollidersAreLeftOut) {
    engine::testing::TestWorld world;
    Body door = MakeBody(world, "Door", 0.0f, true);
    // The offset is scaled along with the box. Near spans 0.5 to 1.5, so it would be hit if the
    // offset were ignored and the box stayed around the door's own position.
    door.collider->offset = {2.0f, 0.0f};
    engine::Transform::Of(*door.object).localScale = {2.0f, 1.0f, 1.0f};
    Body near = MakeBody(world, "Near", 1.0f, false);
    Body far = MakeBody(world, "Far", 4.0f, false);
    far.collider->SetEnabled(false);
    world.RunFor(0.1);
    // The door's box: centre 4, half width 1, so x from 3 to 5.
    EXPECT_TRUE(door.listener->heard.empty());
    far.collider->SetEnabled(true);
    // The door hears Far first and disables its collider within the callback, so Far's own turn is
    // dropped.
    door.listener->disableOther = true;
    world.RunFor(0.1);
    EXPECT_EQ(door.listener->heard, std::vector<std::string>{"Far"});
    EXPECT_TRUE(far.listener->heard.empty()) << "the other side no longer has an enabled collider";

    engine::Object::Destroy(door.object);
    // The step lets the destruction finish before Near moves to 3 to 4, inside the door's old box.
    world.Step();
    engine::Transform::Of(*near.object).position.x = 3.5f;
    world.RunFor(0.1);
    EXPECT_TRUE(near.listener->heard.empty()) << "a gone trigger sends nothing";
}

TEST(AudioSourceTest, AClipPlaysForItsLengthOfUnscaledTimeUnlessItLoops) {
    engine::testing::TestWorld world;
    auto* source = world.CreateWith<engine::AudioSource>("Speaker");
    source->Play();
    EXPECT_FALSE(source->IsPlaying()) << "nothing to play";
    source->clip = std::make_shared<engine::AudioClip>();
    source->clip->length = 1.0f;
    source->Play();
    EXPECT_TRUE(source->IsPlaying());
    // 0.9 is short of the clip's length of 1, and the further 0.2 brings the total to 1.1, past
    // its end.
    world.RunFor(0.9);
    EXPECT_TRUE(source->IsPlaying());
    world.RunFor(0.2);
    EXPECT_FALSE(source->IsPlaying());
    source->loop = true;
    source->Play();
    // Five times the clip's length, so without looping it would have stopped long before.
    world.RunFor(5.0);
    EXPECT_TRUE(source->IsPlaying());
    source->Stop();
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_FLOAT_EQ(source->ClipLength(), 1.0f);
}

}  // namespace
