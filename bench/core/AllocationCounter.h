#pragma once
#include <cstdint>

namespace bench {

// Heap allocations made by this process so far: the benchmark binary replaces the global
// operator new to count them, so a benchmark can report how many a steady frame makes.
uint64_t AllocationCount();

// What the heap holds now through operator new: blocks, and their bytes as the allocator
// hands them out (its usable size), so a benchmark can report what a character costs.
uint64_t LiveBlocks();
uint64_t LiveBytes();

}  // namespace bench
