// The counting replacements. Each one counts, then hands the request to the
// allocator the program would have used anyway.
#include "tests/proof/allocation_counter.h"

#include <atomic>
#include <cerrno>
#include <cstddef>
#include <cstdlib>
#include <new>

// glibc's allocator under its own names: a replacement malloc forwards here.
extern "C" {
void* __libc_malloc(std::size_t);
void* __libc_calloc(std::size_t, std::size_t);
void* __libc_realloc(void*, std::size_t);
void* __libc_memalign(std::size_t, std::size_t);
}

namespace {

std::atomic<bool> counting{false};
std::atomic<long> newCalls{0};
std::atomic<long> mallocCalls{0};

void CountNew()
{
    if (counting.load(std::memory_order_relaxed)) {
        newCalls.fetch_add(1, std::memory_order_relaxed);
    }
}

// operator new's memory comes from the C library's allocator under its own
// names, which the counting malloc below does not count; under
// AddressSanitizer from the sanitizer's, which free must also reach.
void* RawMalloc(std::size_t size)
{
#ifdef __SANITIZE_ADDRESS__
    return std::malloc(size);
#else
    return __libc_malloc(size);
#endif
}

void* RawAligned(std::size_t alignment, std::size_t size)
{
#ifdef __SANITIZE_ADDRESS__
    return std::aligned_alloc(alignment, (size + alignment - 1) / alignment * alignment);
#else
    return __libc_memalign(alignment, size);
#endif
}

void* Allocate(std::size_t size)
{
    CountNew();
    void* p = RawMalloc(size == 0 ? 1 : size);
    if (p == nullptr) {
        throw std::bad_alloc();
    }
    return p;
}

void* AllocateAligned(std::size_t size, std::align_val_t alignment)
{
    CountNew();
    const std::size_t a = static_cast<std::size_t>(alignment);
    void* p = RawAligned(a, size == 0 ? 1 : size);
    if (p == nullptr) {
        throw std::bad_alloc();
    }
    return p;
}

} // namespace

namespace pivora::testing {

AllocationCount::AllocationCount()
{
    newCalls = 0;
    mallocCalls = 0;
    counting = true;
}

AllocationCount::~AllocationCount()
{
    counting = false;
}

long AllocationCount::operatorNew() const
{
    return newCalls;
}
long AllocationCount::mallocFamily() const
{
    return mallocCalls;
}

bool AllocationCount::CountsMallocFamily()
{
#ifdef __SANITIZE_ADDRESS__
    return false;
#else
    return true;
#endif
}

} // namespace pivora::testing

// The replaceable global allocation functions. The nothrow forms count once:
// they call the throwing form and catch.
void* operator new(std::size_t size)
{
    return Allocate(size);
}
void* operator new[](std::size_t size)
{
    return Allocate(size);
}
void* operator new(std::size_t size, std::align_val_t a)
{
    return AllocateAligned(size, a);
}
void* operator new[](std::size_t size, std::align_val_t a)
{
    return AllocateAligned(size, a);
}

void* operator new(std::size_t size, const std::nothrow_t&) noexcept
{
    try {
        return Allocate(size);
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}
void* operator new[](std::size_t size, const std::nothrow_t& tag) noexcept
{
    return operator new(size, tag);
}
void* operator new(std::size_t size, std::align_val_t a, const std::nothrow_t&) noexcept
{
    try {
        return AllocateAligned(size, a);
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}
void* operator new[](std::size_t size, std::align_val_t a, const std::nothrow_t& tag) noexcept
{
    return operator new(size, a, tag);
}

void operator delete(void* p) noexcept
{
    std::free(p);
}
void operator delete[](void* p) noexcept
{
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept
{
    std::free(p);
}
void operator delete[](void* p, std::size_t) noexcept
{
    std::free(p);
}
void operator delete(void* p, std::align_val_t) noexcept
{
    std::free(p);
}
void operator delete[](void* p, std::align_val_t) noexcept
{
    std::free(p);
}
void operator delete(void* p, std::size_t, std::align_val_t) noexcept
{
    std::free(p);
}
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept
{
    std::free(p);
}
void operator delete(void* p, const std::nothrow_t&) noexcept
{
    std::free(p);
}
void operator delete[](void* p, const std::nothrow_t&) noexcept
{
    std::free(p);
}
void operator delete(void* p, std::align_val_t, const std::nothrow_t&) noexcept
{
    std::free(p);
}
void operator delete[](void* p, std::align_val_t, const std::nothrow_t&) noexcept
{
    std::free(p);
}

// A malloc family defined in the program replaces the C library's for the
// whole process, shared libraries included (glibc supports this). Under
// AddressSanitizer the sanitizer must keep its own, so there only operator
// new is counted. free stays the C library's: it takes back what
// __libc_malloc and __libc_memalign hand out.
#ifndef __SANITIZE_ADDRESS__
namespace {

void CountMalloc()
{
    if (counting.load(std::memory_order_relaxed)) {
        mallocCalls.fetch_add(1, std::memory_order_relaxed);
    }
}

} // namespace

extern "C" {
void* malloc(std::size_t size)
{
    CountMalloc();
    return __libc_malloc(size);
}
void* calloc(std::size_t count, std::size_t size)
{
    CountMalloc();
    return __libc_calloc(count, size);
}
void* realloc(void* p, std::size_t size)
{
    CountMalloc();
    return __libc_realloc(p, size);
}
void* aligned_alloc(std::size_t alignment, std::size_t size)
{
    CountMalloc();
    return __libc_memalign(alignment, size);
}
void* memalign(std::size_t alignment, std::size_t size)
{
    CountMalloc();
    return __libc_memalign(alignment, size);
}
int posix_memalign(void** p, std::size_t alignment, std::size_t size)
{
    CountMalloc();
    if (alignment % sizeof(void*) != 0 || (alignment & (alignment - 1)) != 0) {
        return EINVAL;
    }
    *p = __libc_memalign(alignment, size);
    return *p == nullptr ? ENOMEM : 0;
}
}
#endif
