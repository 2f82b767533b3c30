#pragma once

#include <cstdint>
#include <functional>

namespace engine {

// The one list of class-level state that belongs to a run of the game rather than to the process:
// instances, cached assets, switches, installed hooks. Each holder adds its reset once (ClassState does
// it for a value); the runtime runs the list when it ends, the test binaries after every test, and the
// process once more at exit. So a second runtime in one process starts as the first one did, and no holder
// keeps objects of a run that has ended.
class ResetList {
public:
    using Id = std::uint64_t;

    static Id Add(std::function<void()> reset);
    static void Remove(Id id);
    // Every reset, the most recently added first. A reset may add or remove entries; those added
    // meanwhile wait for the next run.
    static void RunAll();
};

}  // namespace engine
