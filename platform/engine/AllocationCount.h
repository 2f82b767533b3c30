#pragma once

#include <cstdint>

namespace engine {

// Counts the heap allocations a program makes while counting is on. A program that uses it has every
// form of the global allocation functions replaced by counting ones (malloc and free underneath, so
// that each free matches its allocation's family); the frame checks of the tests and the runner read it.
class AllocationCount {
public:
    static void Start();
    static void Stop();
    static bool IsCounting();
    static std::int64_t Count();
    static void Reset();
};

}  // namespace engine
