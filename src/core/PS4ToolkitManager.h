#pragma once

// The console toolkit's start-up switch; nothing calls it.
class PS4ToolkitManager {
public:
    static void InitializeNpToolkit() { _isInitialized = true; }
    static void LogStartUp() {}
    static bool IsInitialized() { return _isInitialized; }

private:
    static inline bool _isInitialized = false;
};
