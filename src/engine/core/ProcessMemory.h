#pragma once
// The C library's heap, where it keeps freed memory from the system: a long match loads and releases atlases
// of tens of megabytes (and the driver's copies of them), and without these the process would keep the
// high-water mark of the heap for good. Both do nothing where the C library offers no such control.
namespace tf {

class ProcessMemory {
public:
    // Blocks of 1 MB and more get pages of their own, given back to the system when freed (the C library's
    // default raises that bound as large blocks are freed, so later ones land in the heap and stay there).
    // Call once, early.
    static void MapLargeBlocks();
    // Gives the free pages of the heap back to the system (after releasing many large blocks). Costs a walk
    // over the heap's free lists: for rare moments, not every frame.
    static void ReturnFreePages();
};

} // namespace tf
