// The global operator new of timefront-sim counts every allocation (AllocationCount), so the harness's
// "frameTimes" mode can report allocations per frame. malloc underneath, as the library's own.
#include <cstdlib>
#include <new>

#include "engine/core/AllocationCount.h"

namespace {
struct CountingNewInstall {
    CountingNewInstall() { tf::AllocationCount::SetCounting(); }
} countingNewInstall;

void* CountingNewAllocate(std::size_t size) {
    tf::AllocationCount::Add();
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
} // namespace

void* operator new(std::size_t size) {
    return CountingNewAllocate(size);
}
void* operator new[](std::size_t size) {
    return CountingNewAllocate(size);
}
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    tf::AllocationCount::Add();
    return std::malloc(size ? size : 1);
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
    tf::AllocationCount::Add();
    return std::malloc(size ? size : 1);
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete[](void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::size_t) noexcept {
    std::free(p);
}
