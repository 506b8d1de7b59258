#pragma once

// Counts the heap allocations of a benchmark program by replacing the global allocation
// functions; the array and nothrow forms forward to these by default. Replacements cannot be
// inline, so exactly one source file of each benchmark program includes this header.

#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <new>

namespace dunmerrow::bench {

inline std::atomic<std::uint64_t> allocationCounter{0};

// Allocations the whole process has made so far.
inline std::uint64_t allocationCount() {
    return allocationCounter.load(std::memory_order_relaxed);
}

}  // namespace dunmerrow::bench

// Kept out of line so that the compiler pairs the replaced operators with each other, not with
// malloc and free.
[[gnu::noinline]] void* operator new(std::size_t size) {
    dunmerrow::bench::allocationCounter.fetch_add(1, std::memory_order_relaxed);
    if (void* memory = std::malloc(size == 0 ? 1 : size)) {
        return memory;
    }
    throw std::bad_alloc();
}

[[gnu::noinline]] void operator delete(void* memory) noexcept {
    std::free(memory);
}

[[gnu::noinline]] void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}
