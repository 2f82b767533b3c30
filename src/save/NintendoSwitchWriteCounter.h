#pragma once

#include <functional>
#include <vector>

// Rate limiter of console writes: each write activity registers entries that expire after a while, and
// write permission is withdrawn while too many are held, so one more activity never exceeds the quota.
class NintendoSwitchWriteCounter {
public:
    static constexpr int AllowedWriteEntries = 32;
    static constexpr int MaxEntriesPerWriteActivity = 3;
    static constexpr double WriteEntryTimeout = 10.0;

    void Initialize(std::function<void(bool)> callbackOnWritePermissionChanged);
    void AddWriteRequest(int count);
    void CustomUpdate();
    void SetPermission(bool value);
    int WriteEntryCount() const { return static_cast<int>(WriteEntries.size()); }

    std::vector<double> WriteEntries;
    bool HasPermission = true;

private:
    std::function<void(bool)> _callbackOnWritePermissionChanged;
};
