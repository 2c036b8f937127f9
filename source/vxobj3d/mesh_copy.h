// Copies of the caller's arrays for the mesh nodes: null when the count is negative or memory
// runs out (the node reports that as a failed allocation).
#pragma once

#include <algorithm>
#include <memory>
#include <new>

template <class T> std::unique_ptr<T[]> copyOfArray(const T *source, long long count) {
    if (count < 0 || static_cast<unsigned long long>(count) > SIZE_MAX / sizeof(T)) {
        return nullptr;
    }
    std::unique_ptr<T[]> copy(new (std::nothrow) T[static_cast<size_t>(count == 0 ? 1 : count)]);
    if (copy != nullptr) {
        std::copy(source, source + count, copy.get());
    }
    return copy;
}
