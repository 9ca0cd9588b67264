#pragma once

#include <cstddef>

namespace kvtest {

// Watches every allocation made through operator new in this test program while it lives: the
// largest single one (what a piece of code tried to reserve, even where the system would have
// let it have the memory) and how many there were.
class AllocationWatch {
  public:
    AllocationWatch();
    ~AllocationWatch();
    AllocationWatch(const AllocationWatch&) = delete;
    AllocationWatch& operator=(const AllocationWatch&) = delete;

    std::size_t largest() const;
    std::size_t count() const;
};

}  // namespace kvtest
