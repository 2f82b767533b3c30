// A steady frame allocates nothing: counts every allocation made while frames run.
#include <gtest/gtest.h>

#include <atomic>
#include <cstddef>
#include <cstdlib>
#include <new>

#include "engine/BoxCollider2D.h"
#include "engine/Camera.h"
#include "engine/EventList.h"
#include "engine/Rigidbody2D.h"
#include "engine/Waits.h"
#include "engine/testing/TestWorld.h"

namespace {
std::atomic<bool> g_counting{false};
std::atomic<long> g_allocations{0};
}  // namespace

// Every form of the global allocation functions is replaced, so that each allocation is counted
// and nothing allocated by one of them is freed by another family's (the sanitizer build checks
// that every free matches its allocation).
namespace {

void* Allocate(std::size_t size, std::size_t alignment = 0) {
    if (g_counting) {
        ++g_allocations;
    }
    size = size == 0 ? 1 : size;
    if (alignment <= alignof(std::max_align_t)) {
        return std::malloc(size);
    }
    return std::aligned_alloc(alignment, (size + alignment - 1) / alignment * alignment);
}

void* AllocateOrThrow(std::size_t size, std::size_t alignment = 0) {
    if (void* p = Allocate(size, alignment)) {
        return p;
    }
    throw std::bad_alloc();
}

}  // namespace

void* operator new(std::size_t size) {
    return AllocateOrThrow(size);
}
void* operator new[](std::size_t size) {
    return AllocateOrThrow(size);
}
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    return Allocate(size);
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
    return Allocate(size);
}
void* operator new(std::size_t size, std::align_val_t alignment) {
    return AllocateOrThrow(size, static_cast<std::size_t>(alignment));
}
void* operator new[](std::size_t size, std::align_val_t alignment) {
    return AllocateOrThrow(size, static_cast<std::size_t>(alignment));
}
void* operator new(std::size_t size, std::align_val_t alignment, const std::nothrow_t&) noexcept {
    return Allocate(size, static_cast<std::size_t>(alignment));
}
void* operator new[](std::size_t size, std::align_val_t alignment, const std::nothrow_t&) noexcept {
    return Allocate(size, static_cast<std::size_t>(alignment));
}

void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete[](void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::size_t) noexcept {
    std::free(p);
}
void operator delete(void* p, const std::nothrow_t&) noexcept {
    std::free(p);
}
void operator delete[](void* p, const std::nothrow_t&) noexcept {
    std::free(p);
}
void operator delete(void* p, std::align_val_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::align_val_t) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t, std::align_val_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept {
    std::free(p);
}
void operator delete(void* p, std::align_val_t, const std::nothrow_t&) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::align_val_t, const std::nothrow_t&) noexcept {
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
            engine::WaitUntil updated{[this] { return updates > 0; }};
            co_await updated;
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
        body->SetPosition({0.1f * static_cast<float>(i), 0.0f, 0.0f});
        body->AddComponent<engine::BoxCollider2D>()->isTrigger = i == 0;
        if (i != 0) {
            body->AddComponent<engine::Rigidbody2D>()->bodyType = engine::Rigidbody2D::BodyType::Kinematic;
        }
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

// Slides back and forth through a row of triggers, so that pairs begin and end every few fixed steps.
class Shuttle : public engine::Component {
protected:
    void Update() override {
        engine::GameObject* object = GetGameObject();
        engine::Vector3 at = object->Position();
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
        gate->SetPosition({static_cast<float>(i), 0, 0});
        gate->AddComponent<engine::BoxCollider2D>()->isTrigger = true;
    }
    engine::GameObject* shuttle = world.CreateObject("Shuttle");
    shuttle->AddComponent<engine::BoxCollider2D>();
    shuttle->AddComponent<engine::Rigidbody2D>()->bodyType = engine::Rigidbody2D::BodyType::Kinematic;
    shuttle->AddComponent<Shuttle>();
    world.Step(400);
    g_allocations = 0;
    g_counting = true;
    world.Step(240);
    g_counting = false;
    EXPECT_EQ(g_allocations.load(), 0);
}

}  // namespace
