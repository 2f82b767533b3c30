/*
 * Replaces the global new and delete operators so that heap allocations can be counted. Every form
 * of new ends in Allocate, which adds one while counting is on and takes the memory from malloc or
 * aligned_alloc. Every form of delete calls free, which suits both sources. The switch and the
 * counter are atomics shared by all threads.
 */
#include "engine/AllocationCount.h"

#include <atomic>
#include <cstddef>
#include <cstdlib>
#include <new>

namespace {

// Both are initialised at compile time, so an allocation made by another static object's
// constructor before main already finds them ready.
std::atomic<bool> g_counting{false};
std::atomic<std::int64_t> g_allocations{0};

// Gives null on failure and leaves the reaction to the caller. An attempt is counted before the
// memory is requested, so a failed one counts as well.
void* Allocate(std::size_t size, std::size_t alignment = 0) {
    if (g_counting.load(std::memory_order_relaxed)) {
        // Relaxed order is enough, since no other data is published through the counter; the
        // addition itself is still atomic.
        g_allocations.fetch_add(1, std::memory_order_relaxed);
    }
    // new must give a non-null pointer even for zero bytes, while malloc(0) may return null.
    size = size == 0 ? 1 : size;
    // malloc already aligns for every ordinary type; the default of 0 also ends up here.
    if (alignment <= alignof(std::max_align_t)) {
        return std::malloc(size);
    }
    // The size is rounded up to a multiple of the alignment, as aligned_alloc asks: 40 bytes at
    // alignment 32 become (40 + 31) / 32 * 32 = 64.
    return std::aligned_alloc(alignment, (size + alignment - 1) / alignment * alignment);
}

void* AllocateOrThrow(std::size_t size, std::size_t alignment = 0) {
    if (void* p = Allocate(size, alignment)) {
        return p;
    }
    throw std::bad_alloc();
}

}  // namespace

namespace engine {

// Does not clear the counter: a second Start counts on from the old total unless Reset is called.
void AllocationCount::Start() {
    g_counting = true;
}
void AllocationCount::Stop() {
    g_counting = false;
}
bool AllocationCount::IsCounting() {
    return g_counting;
}
std::int64_t AllocationCount::Count() {
    return g_allocations;
}
void AllocationCount::Reset() {
    g_allocations = 0;
}

}  // namespace engine

void* operator new(std::size_t size) {
    return AllocateOrThrow(size);
}
void* operator new[](std::size_t size) {
    return AllocateOrThrow(size);
}
// The nothrow forms skip AllocateOrThrow, so a failure reaches the caller as null.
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
// The sized and aligned forms ignore their extra arguments, as free needs only the pointer.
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
