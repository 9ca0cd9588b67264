#include "support/AllocationWatch.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace {

std::atomic<bool> watching{false};
std::atomic<std::size_t> largestSeen{0};
std::atomic<std::size_t> seenCount{0};

void note(std::size_t size) {
    if (!watching.load(std::memory_order_relaxed)) return;
    seenCount.fetch_add(1, std::memory_order_relaxed);
    std::size_t seen = largestSeen.load(std::memory_order_relaxed);
    while (size > seen && !largestSeen.compare_exchange_weak(seen, size)) {
    }
}

}  // namespace

// The program's own allocation functions: the default ones with the size noted on the way,
// every plain form of new and delete, so that a block is never made by one kind and given back
// by the other (the sanitizers' own forms stand in for those left out; the GL driver's code
// uses several).
void* operator new(std::size_t size) {
    note(size);
    if (void* memory = std::malloc(size == 0 ? 1 : size)) return memory;
    throw std::bad_alloc();
}

void* operator new[](std::size_t size) {
    return operator new(size);
}

void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    note(size);
    return std::malloc(size == 0 ? 1 : size);
}

void* operator new[](std::size_t size, const std::nothrow_t& nothrow) noexcept {
    return operator new(size, nothrow);
}

void operator delete(void* memory) noexcept {
    std::free(memory);
}

void operator delete[](void* memory) noexcept {
    std::free(memory);
}

void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}

void operator delete[](void* memory, std::size_t) noexcept {
    std::free(memory);
}

void operator delete(void* memory, const std::nothrow_t&) noexcept {
    std::free(memory);
}

void operator delete[](void* memory, const std::nothrow_t&) noexcept {
    std::free(memory);
}

namespace kvtest {

AllocationWatch::AllocationWatch() {
    largestSeen = 0;
    seenCount = 0;
    watching = true;
}

AllocationWatch::~AllocationWatch() {
    watching = false;
}

std::size_t AllocationWatch::largest() const {
    return largestSeen.load();
}

std::size_t AllocationWatch::count() const {
    return seenCount.load();
}

}  // namespace kvtest
