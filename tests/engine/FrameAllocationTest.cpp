// A steady frame allocates nothing: counts every allocation made while frames run.
#include <gtest/gtest.h>

#include "engine/AllocationCount.h"
#include "engine/BoxCollider2D.h"
#include "engine/Camera.h"
#include "engine/EventList.h"
#include "engine/Rigidbody2D.h"
#include "engine/Waits.h"
#include "engine/testing/TestWorld.h"

namespace {

// Load for the steady-frame test: each instance runs an event with a listener, all three update
// callbacks and two endless routines. Everything raises or reads the one counter, so no step needs
// storage of its own.
class Busy : public engine::Component {
public:
    engine::EventList<int> changed;
    int updates = 0;

protected:
    void Start() override {
        changed.AddListener([this](int v) { updates += v; });
        // Neither routine ever returns, so both are started once, during the warm-up, and are only
        // resumed while allocations are counted.
        StartRoutine(Ticks());
        StartRoutine(Timed());
    }
    void Update() override { changed.Invoke(1); }
    void LateUpdate() override { ++updates; }
    void FixedUpdate() override { ++updates; }

private:
    engine::Routine Ticks() {
        for (;;) {
            co_await engine::NextFrame{};
            // Update runs before routines resume, so the condition already holds when it is first
            // asked. What matters is that waiting on a predicate is part of every frame.
            engine::WaitUntil updated{[this] { return updates > 0; }};
            co_await updated;
        }
    }
    engine::Routine Timed() {
        for (;;) {
            // The world's frames last a sixtieth of a second, so this wait spans about three of
            // them and the ten warm-up frames pass through the loop more than once.
            co_await engine::WaitForSeconds{0.05};
            co_await engine::WaitForEndOfFrame{};
        }
    }
};

TEST(FrameAllocationTest, SteadyFramesAllocateNothing) {
    engine::testing::TestWorld world;
    for (int i = 0; i < 100; ++i) {
        world.CreateWith<Busy>("Busy");
    }
    // Overlapping colliders, one of them a trigger: the physics step finds the same pairs every frame.
    for (int i = 0; i < 4; ++i) {
        engine::GameObject* body = world.CreateObject("Body");
        body->SetPosition({0.1f * static_cast<float>(i), 0.0f, 0.0f});
        // Only body 0 is a trigger, and it alone gets no rigid body.
        body->AddComponent<engine::BoxCollider2D>()->isTrigger = i == 0;
        if (i != 0) {
            body->AddComponent<engine::Rigidbody2D>()->bodyType = engine::Rigidbody2D::BodyType::Kinematic;
        }
    }
    // Warm-up: the starts, the first routine runs and the first physics pairs happen here, outside
    // the count.
    world.Step(10);
    engine::AllocationCount::Reset();
    engine::AllocationCount::Start();
    // Proves that the counter works. Without this, a counter that never counts would also give the
    // zero expected below. The Reset that follows drops the probe's own allocations.
    world.CreateObject("Probe");
    engine::AllocationCount::Stop();
    ASSERT_GT(engine::AllocationCount::Count(), 0) << "the counter sees allocations";
    engine::AllocationCount::Reset();
    engine::AllocationCount::Start();
    world.Step(120);
    engine::AllocationCount::Stop();
    EXPECT_EQ(engine::AllocationCount::Count(), 0);
}

// Slides back and forth through a row of triggers, so that pairs begin and end every few fixed steps.
class Shuttle : public engine::Component {
protected:
    void Update() override {
        engine::GameObject* object = GetGameObject();
        engine::Vector3 at = object->Position();
        // Moves 0.1 a frame, so one pass between 0 and 10 takes about 100 frames. The direction
        // changes only once a limit has been passed and is otherwise kept.
        at.x += forward_ ? 0.1f : -0.1f;
        forward_ = at.x > 10.0f ? false : (at.x < 0.0f ? true : forward_);
        object->SetPosition(at);
    }

private:
    bool forward_ = true;
};

TEST(FrameAllocationTest, TriggersAndPointerChecksAllocateNothingOnceWarm) {
    engine::testing::TestWorld world;
    engine::GameObject* camera = world.CreateObject("Camera");
    camera->SetTag("MainCamera");
    camera->AddComponent<engine::Camera>();
    for (int i = 0; i < 10; ++i) {
        engine::GameObject* gate = world.CreateObject("Gate");
        // The gates stand at x = 0 to 9, inside the shuttle's path from 0 to 10, so each pass
        // meets all of them.
        gate->SetPosition({static_cast<float>(i), 0, 0});
        gate->AddComponent<engine::BoxCollider2D>()->isTrigger = true;
    }
    engine::GameObject* shuttle = world.CreateObject("Shuttle");
    shuttle->AddComponent<engine::BoxCollider2D>();
    shuttle->AddComponent<engine::Rigidbody2D>()->bodyType = engine::Rigidbody2D::BodyType::Kinematic;
    shuttle->AddComponent<Shuttle>();
    // About two round trips, so every pair has begun and ended in both directions before counting
    // starts. The 240 counted frames then cover more than one further round trip.
    world.Step(400);
    engine::AllocationCount::Reset();
    engine::AllocationCount::Start();
    world.Step(240);
    engine::AllocationCount::Stop();
    EXPECT_EQ(engine::AllocationCount::Count(), 0);
}

}  // namespace
