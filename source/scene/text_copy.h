// Copying a caller's text into a fixed field of the library: at most size - 1 characters, always
// terminated, never read past `sourceSize` characters of the source.
#pragma once

#include <cstddef>
#include <cstring>

inline void copyText(char *target, size_t size, const char *source, size_t sourceSize = static_cast<size_t>(-1)) {
    size_t length = strnlen(source, size - 1);
    if (length > sourceSize) {
        length = sourceSize;
    }
    std::memcpy(target, source, length);
    target[length] = '\0';
}
