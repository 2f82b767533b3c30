/*
 * Keeps a time stamp per write entry and reports when permission is lost or regained.
 * AddWriteRequest can only withdraw permission and CustomUpdate can only restore it, so the latter
 * must be called regularly.
 */
#include "save/NintendoSwitchWriteCounter.h"

#include "engine/Time.h"

namespace {
// 32 - 3 = 29: with 28 entries held, one more activity of 3 reaches 31 and still fits.
constexpr int PermissionLimit =
    NintendoSwitchWriteCounter::AllowedWriteEntries - NintendoSwitchWriteCounter::MaxEntriesPerWriteActivity;
}

void NintendoSwitchWriteCounter::Initialize(std::function<void(bool)> callbackOnWritePermissionChanged) {
    _callbackOnWritePermissionChanged = std::move(callbackOnWritePermissionChanged);
}

void NintendoSwitchWriteCounter::AddWriteRequest(int count) {
    const double now = engine::Time::RealtimeSinceStartup();
    WriteEntries.insert(WriteEntries.end(), static_cast<std::size_t>(count > 0 ? count : 0), now);
    if (WriteEntryCount() >= PermissionLimit) {
        SetPermission(false);
    }
}

void NintendoSwitchWriteCounter::CustomUpdate() {
    const double now = engine::Time::RealtimeSinceStartup();
    // New stamps go to the end, so the oldest is in front. An entry exactly 10 seconds old still
    // counts.
    while (!WriteEntries.empty() && now - WriteEntryTimeout > WriteEntries.front()) {
        WriteEntries.erase(WriteEntries.begin());
        if (WriteEntryCount() < PermissionLimit) {
            SetPermission(true);
        }
    }
}

void NintendoSwitchWriteCounter::SetPermission(bool value) {
    if (value == HasPermission) {
        return;
    }
    HasPermission = value;
    if (_callbackOnWritePermissionChanged) {
        _callbackOnWritePermissionChanged(value);
    }
}
