/*
 * Keeps one instance across scene loads and turns the engine's memory counters into text or
 * numbers. Awake decides which object stays, and OnDestroy frees the slot for a successor. The
 * figures are read afresh on each call, so nothing is cached between them.
 */
#include "devtools/RuntimeProfilingManager.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Memory.h"
#include "engine/NumberFormat.h"

namespace VTL_123 {

namespace {

std::string Figure(std::size_t value) {
    return engine::FormatInt(static_cast<std::int64_t>(value));
}

}  // namespace

void RuntimeProfilingManager::Awake() {
    // The slot is tested against this object too, so a repeated Awake on the holder does not
    // destroy it.
    if (RuntimeProfilingManager* known = _instance.Get(); known != nullptr && known != this) {
        engine::Object::Destroy(GetGameObject());
        return;
    }
    _instance = this;
    engine::Object::KeepAcrossLoads(GetGameObject());
}

void RuntimeProfilingManager::OnDestroy() {
    // A duplicate destroyed by Awake also comes through here, and the check stops it from clearing
    // the slot of the instance that stays.
    if (_instance.Get() == this) {
        _instance = nullptr;
    }
}

std::string RuntimeProfilingManager::GetMemoryValues() {
    const std::size_t allocated = engine::Memory::AllocatedBytes();
    const std::size_t reserved = engine::Memory::ReservedBytes();
    // Both counts are unsigned, so a plain subtraction would wrap to a huge number if allocated
    // exceeded reserved; 100 reserved and 120 allocated give 0.
    const std::size_t unused = reserved > allocated ? reserved - allocated : 0;
    return "HeapSize: " + Figure(reserved) + " HeapUsed: " + Figure(allocated) +
           " TotalAllocated: " + Figure(allocated) + " TotalReserved: " + Figure(reserved) +
           " TotalUnused: " + Figure(unused) +
           " SystemMemorySize: " + Figure(engine::Memory::SystemMemoryMegabytes());
}

void RuntimeProfilingManager::LogMemoryValues() {
    engine::Log::Info(GetMemoryValues());
}

std::string RuntimeProfilingManager::GetTotalAllocatedMemoryMB() {
    // Integer division drops the remainder: 1572864 bytes show as 1.
    return Figure(engine::Memory::AllocatedBytes() / 1048576u);
}

void RuntimeProfilingManager::SetTotalAllocatedMemoryMBToText(engine::Text* uiText) {
    if (uiText != nullptr) {
        uiText->SetText(GetTotalAllocatedMemoryMB());
    }
}

std::int64_t RuntimeProfilingManager::GetTotalMemory(bool forceCollection) {
    if (forceCollection) {
        // Collecting has to come before the reading, or the result would still count the garbage.
        engine::Memory::CollectGarbage();
    }
    return static_cast<std::int64_t>(engine::Memory::AllocatedBytes());
}

}  // namespace VTL_123
