// Counts every heap allocation the process makes while counting is on: the
// replaceable global operator new (all forms) and, by replacing them for the
// whole process, malloc, calloc, realloc, aligned_alloc, memalign and
// posix_memalign (not under AddressSanitizer, which owns those).
#pragma once

namespace pivora::testing {

// Counts allocations from construction to destruction. Only one at a time.
class AllocationCount {
public:
    AllocationCount();
    ~AllocationCount();
    AllocationCount(const AllocationCount&) = delete;
    AllocationCount& operator=(const AllocationCount&) = delete;

    long operatorNew() const;
    long mallocFamily() const;
    // False in a build with AddressSanitizer: mallocFamily() stays 0 there.
    static bool CountsMallocFamily();
};

} // namespace pivora::testing
