#pragma once

#include <cstddef>

namespace testsupport {

// Counts the heap blocks allocated and freed while it lives, through the address sanitizer's
// allocation hooks: what a piece of code keeps on the heap, Qt's own malloc() calls included.
// Only one may live at a time; keep other threads idle meanwhile.
class HeapBlocks {
public:
    // False in a build without the address sanitizer: nothing is counted.
    static bool available();

    HeapBlocks();
    ~HeapBlocks();
    HeapBlocks(const HeapBlocks&) = delete;
    HeapBlocks& operator=(const HeapBlocks&) = delete;

    // Blocks allocated and not freed since the counter started.
    long liveBlocks() const;
    // Bytes allocated and not freed since the counter started, as requested.
    long liveBytes() const;
    // Blocks allocated since the counter started, freed or not.
    long allocations() const;
    // The largest block allocated since the counter started.
    long largestBlock() const;
};

} // namespace testsupport
