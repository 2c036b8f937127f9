// The input of the mesh nodes: copies of the caller's arrays, and the error box of a violation.
#pragma once

#include "scene/error_box.h"

#include <algorithm>
#include <memory>
#include <new>
#include <string>

// Shows "Error in <node>:" and the message on the next line; returns the message.
inline const char *reportMeshError(const char *node, const char *message) {
    showErrorBox((std::string("Error in ") + node + ":\n" + message).c_str());
    return message;
}

// A copy of `count` entries of `source`: null when the count is negative or memory runs out
// (the node reports that as a failed allocation).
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
