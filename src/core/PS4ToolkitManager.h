#pragma once

#include "engine/ClassState.h"

// The console toolkit's start-up switch; nothing calls it.
class PS4ToolkitManager {
public:
    static void InitializeNpToolkit() { _isInitialized = true; }
    static void LogStartUp() {}
    static bool IsInitialized() { return _isInitialized; }

private:
    static inline engine::ClassState<bool> _isInitialized;
};
