#pragma once
#include <cstdint>

namespace bench {

// Heap allocations made by this process so far: the benchmark binary replaces the global
// operator new to count them, so a benchmark can report how many a steady frame makes.
uint64_t AllocationCount();

}  // namespace bench
