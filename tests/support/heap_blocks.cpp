/*
 * Counts heap blocks through hooks the address sanitizer calls on each malloc and free; without
 * that sanitizer, detected below for GCC and Clang, the counts stay zero. Once installed, the
 * hooks stay for the whole process and only count while counting is set. The constructor sets it
 * after zeroing the counters, and the destructor clears it.
 */
#include "heap_blocks.h"

#include <atomic>
#include <cstddef>

#if defined(__SANITIZE_ADDRESS__)
#define TAVELOR_HEAP_HOOKS 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define TAVELOR_HEAP_HOOKS 1
#endif
#endif

#ifdef TAVELOR_HEAP_HOOKS
// The address sanitizer's allocator interface; GCC ships the runtime but not its header.
extern "C" {
int __sanitizer_install_malloc_and_free_hooks(void (*malloc_hook)(const volatile void*, size_t),
                                              void (*free_hook)(const volatile void*));
size_t __sanitizer_get_current_allocated_bytes();
}
#endif

namespace testsupport {

namespace {

std::atomic<bool> counting{false};
std::atomic<long> blocks{0};
std::atomic<long> allocated{0};
std::atomic<long> largest{0};

#ifdef TAVELOR_HEAP_HOOKS
long startBytes = 0;

void onMalloc(const volatile void*, size_t size) {
    if (!counting.load(std::memory_order_relaxed))
        return;
    blocks.fetch_add(1, std::memory_order_relaxed);
    allocated.fetch_add(1, std::memory_order_relaxed);
    long seen = largest.load(std::memory_order_relaxed);
    // compare_exchange_weak reloads seen when it fails, so the loop ends once size no longer
    // exceeds the stored maximum; with largest at 64, a 100-byte block stores 100.
    while (long(size) > seen && !largest.compare_exchange_weak(seen, long(size))) {
    }
}

void onFree(const volatile void*) {
    if (counting.load(std::memory_order_relaxed))
        blocks.fetch_sub(1, std::memory_order_relaxed);
}

bool hooksInstalled = false;
#endif

} // namespace

bool HeapBlocks::available() {
#ifdef TAVELOR_HEAP_HOOKS
    return true;
#else
    return false;
#endif
}

HeapBlocks::HeapBlocks() {
#ifdef TAVELOR_HEAP_HOOKS
    // The hooks are installed at most once per process; a failed install is tried again by the
    // next counter.
    if (!hooksInstalled)
        hooksInstalled = __sanitizer_install_malloc_and_free_hooks(onMalloc, onFree) != 0;
    // liveBytes() subtracts this snapshot, so it reports only the bytes gained since construction.
    startBytes = long(__sanitizer_get_current_allocated_bytes());
#endif
    blocks = 0;
    allocated = 0;
    largest = 0;
    counting = true;
}

HeapBlocks::~HeapBlocks() {
    counting = false;
}

long HeapBlocks::liveBlocks() const {
    return blocks.load();
}

long HeapBlocks::allocations() const {
    return allocated.load();
}

long HeapBlocks::largestBlock() const {
    return largest.load();
}

long HeapBlocks::liveBytes() const {
#ifdef TAVELOR_HEAP_HOOKS
    return long(__sanitizer_get_current_allocated_bytes()) - startBytes;
#else
    return 0;
#endif
}

} // namespace testsupport
