#include "engine/Memory.h"

#include <malloc.h>

#include "engine/ClassState.h"

namespace engine {

namespace {
ClassState<std::size_t> g_collections;
}  // namespace

void Memory::CollectGarbage() {
    ++g_collections;
}

std::size_t Memory::CollectionCount() {
    return g_collections;
}

std::size_t Memory::AllocatedBytes() {
    const struct mallinfo2 info = ::mallinfo2();
    return info.uordblks + info.hblkhd;
}

std::size_t Memory::ReservedBytes() {
    const struct mallinfo2 info = ::mallinfo2();
    return info.arena + info.hblkhd;
}

}  // namespace engine
