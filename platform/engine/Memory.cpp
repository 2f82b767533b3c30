/*
 * Counts collection requests and reads memory figures from glibc's mallinfo2 and from sysconf.
 */
#include "engine/Memory.h"

#include <malloc.h>
#include <unistd.h>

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
    // Blocks mapped directly with mmap are not in uordblks, nor in arena below, so hblkhd is added
    // to both.
    return info.uordblks + info.hblkhd;
}

std::size_t Memory::ReservedBytes() {
    const struct mallinfo2 info = ::mallinfo2();
    return info.arena + info.hblkhd;
}

std::size_t Memory::SystemMemoryMegabytes() {
    const long pages = ::sysconf(_SC_PHYS_PAGES);
    const long pageSize = ::sysconf(_SC_PAGESIZE);
    // sysconf gives -1 on failure, which is reported as 0.
    if (pages <= 0 || pageSize <= 0) {
        return 0;
    }
    // 1000000 pages of 4096 bytes give 3906.
    return static_cast<std::size_t>(static_cast<unsigned long long>(pages) *
                                    static_cast<unsigned long long>(pageSize) / (1024ULL * 1024ULL));
}

}  // namespace engine
