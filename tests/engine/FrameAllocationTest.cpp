// A steady frame allocates nothing: counts every allocation made while frames run.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "engine/Collider2D.h"
#include "engine/EventList.h"
#include "engine/Transform.h"
#include "engine/Waits.h"
#include "engine/testing/TestWorld.h"

namespace {
std::atomic<bool> g_counting{false};
std::atomic<long> g_allocations{0};
}  // namespace

void* operator new(std::size_t size) {
    if (g_counting) {
        ++g_allocations;
    }
    if (void* p = std::malloc(size == 0 ? 1 : size)) {
        return p;
    }
    throw std::bad_alloc();
}

void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}

namespace {

class Busy : public engine::Component {
public:
    engine::EventList<int> changed;
    int updates = 0;

protected:
    void Start() override {
        changed.AddListener([this](int v) { updates += v; });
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
            co_await engine::WaitUntil{[this] { return updates > 0; }};
        }
    }
    engine::Routine Timed() {
        for (;;) {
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
        engine::Transform::Of(*body).position = {0.1f * static_cast<float>(i), 0.0f, 0.0f};
        body->AddComponent<engine::Collider2D>()->isTrigger = i == 0;
    }
    world.Step(10);
    g_counting = true;
    world.CreateObject("Probe");
    g_counting = false;
    ASSERT_GT(g_allocations.load(), 0) << "the counter sees allocations";
    g_allocations = 0;
    g_counting = true;
    world.Step(120);
    g_counting = false;
    EXPECT_EQ(g_allocations.load(), 0);
}

}  // namespace
