// GetEnvironmentVariableA: the process's environment as the OS reports it.
#include "host_kernel.h"

#include <cstdlib>
#include <cstring>

DWORD GetEnvironmentVariableA(LPCSTR name, LPSTR buffer, DWORD bufferSize) {
    const char *value = name ? std::getenv(name) : nullptr;
    if (!value) {
        SetLastError(ERROR_ENVVAR_NOT_FOUND);
        return 0;
    }
    size_t length = std::strlen(value);
    if (!buffer || length + 1 > bufferSize)
        return static_cast<DWORD>(length + 1); // the size needed, with the zero
    std::memcpy(buffer, value, length + 1);
    return static_cast<DWORD>(length);
}
