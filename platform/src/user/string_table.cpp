// LoadStringA: texts of a module's string table.
#include "host_kernel.h"
#include "host_user.h"
#include "user/module_resources.h"

#include <algorithm>
#include <cstring>

using namespace dzhost;

// Only ids up to 0xFFFF are looked up, since resource ids are WORDs. Larger ids and missing texts
// leave an empty string and fail. A found text is cut to bufferSize - 1 bytes: "Hello" with
// bufferSize 4 gives "Hel" and returns 3, and bufferSize 1 gives "" and 0 with no error set.
int LoadStringA(HINSTANCE module, UINT id, LPSTR buffer, int bufferSize) {
    if (!buffer || bufferSize <= 0) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    const HOSTSTRINGRESOURCE *resource =
        id <= 0xFFFF ? findModuleResource(module, &HOSTRESOURCES::strings, &HOSTRESOURCES::stringCount,
                                          static_cast<WORD>(id))
                     : nullptr;
    if (!resource || !resource->text) {
        buffer[0] = '\0';
        SetLastError(ERROR_RESOURCE_NAME_NOT_FOUND);
        return 0;
    }
    size_t length = std::min(std::strlen(resource->text), static_cast<size_t>(bufferSize - 1));
    std::memcpy(buffer, resource->text, length);
    buffer[length] = '\0';
    return static_cast<int>(length);
}
