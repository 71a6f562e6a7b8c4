#pragma once
// A count of the heap allocations made so far, for timing modes and benchmarks ("allocations per frame").
// It counts only in a program that installs the counting operator new (tools/sim/CountingNew.cpp); anywhere
// else Counting() is false and Total() stays 0.
#include <atomic>
#include <cstdint>

namespace tf {

class AllocationCount {
public:
    static uint64_t Total() { return total_.load(std::memory_order_relaxed); }
    static bool Counting() { return counting_.load(std::memory_order_relaxed); }
    // Called by the counting operator new.
    static void Add() { total_.fetch_add(1, std::memory_order_relaxed); }
    static void SetCounting() { counting_.store(true, std::memory_order_relaxed); }

private:
    static inline std::atomic<uint64_t> total_{0};
    static inline std::atomic<bool> counting_{false};
};

} // namespace tf
