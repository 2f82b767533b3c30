#pragma once

#include <cstddef>

namespace engine {

// Memory services the game asks for between scenes. There is no collector to run; a collection
// request is counted, and the statistics come from the allocator.
class Memory {
public:
    static void CollectGarbage();
    static std::size_t CollectionCount();
    // Bytes handed out by the allocator and bytes it holds from the system.
    static std::size_t AllocatedBytes();
    static std::size_t ReservedBytes();
    // The device's memory, in megabytes.
    static std::size_t SystemMemoryMegabytes();
};

}  // namespace engine
