#pragma once
// A text inside a CharPool, named by its position there rather than by an address. Records that
// hold only such references (the campaign graph) can be copied byte for byte and still point into
// their own pool, and two references into one pool name the same text exactly when they are equal.
#include <cstdint>

namespace StdLib {

struct PoolRef {
    int32_t offset = 0;  // position of the first character in the pool's characters
    int32_t len = 0;     // characters without the terminating NUL; 0 for the empty reference

    bool IsEmpty() const { return len == 0; }
    bool operator==(const PoolRef&) const = default;
};

}  // namespace StdLib
