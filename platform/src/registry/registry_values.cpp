// The value calls: RegSetValueExA, RegQueryValueExA, RegDeleteValueA and RegEnumValueA.
#include "registry/registry_handles.h"

#include <cstring>

using namespace dzhost;

namespace {

// Only these two types get the terminating-zero handling on the way in and out.
bool isString(DWORD type) { return type == REG_SZ || type == REG_EXPAND_SZ; }

// The bytes a query hands out: a string's text with its terminating zero.
std::string dataOut(const RegistryValue &value) {
    // Appends the zero, so a REG_SZ "abc" is handed out as four bytes.
    return isString(value.type) ? value.data + '\0' : value.data;
}

// Type, data and size out, as RegQueryValueExA and RegEnumValueA give them.
LONG giveValue(const RegistryValue &value, LPDWORD type, LPBYTE data, LPDWORD dataSize) {
    // A buffer without a size cannot be bounds-checked, so this returns before anything is
    // written.
    if (data && !dataSize)
        return ERROR_INVALID_PARAMETER;
    std::string bytes = dataOut(value);
    if (type)
        *type = value.type;
    if (!dataSize)
        return ERROR_SUCCESS;
    // *dataSize comes in as the buffer's room and goes out as the bytes needed, even when
    // ERROR_MORE_DATA is returned. With room 3 for "abc", *dataSize becomes 4 and the buffer is
    // left untouched.
    DWORD room = *dataSize;
    *dataSize = static_cast<DWORD>(bytes.size());
    // With no buffer, the call only asks for type and size.
    if (!data)
        return ERROR_SUCCESS;
    if (bytes.size() > room)
        return ERROR_MORE_DATA;
    std::memcpy(data, bytes.data(), bytes.size());
    return ERROR_SUCCESS;
}

} // namespace

LSTATUS RegSetValueExA(HKEY key, LPCSTR valueName, DWORD, DWORD type, const BYTE *data, DWORD dataSize) {
    // A null pointer is allowed with size zero, which stores empty data.
    if (!data && dataSize)
        return ERROR_INVALID_PARAMETER;
    std::optional<KeyReference> reference = keyReference(key);
    if (!reference)
        return ERROR_INVALID_HANDLE;
    if (LONG refused = checkAccess(*reference, KEY_SET_VALUE))
        return refused;
    RegistryValue value;
    value.name = valueName ? valueName : "";
    value.type = type;
    value.data.assign(reinterpret_cast<const char *>(data), dataSize);
    // Cuts string data at its first zero byte so the stored text has no terminator; "ab\0" of size
    // 3 is stored as "ab".
    if (isString(type))
        value.data.resize(strnlen(value.data.c_str(), value.data.size()));
    // The lookup repeats inside the change because the key may have been deleted since the handle
    // was opened. Overwriting in place keeps the value's first spelling and position.
    return changeRegistry([&](RegistryTree &tree, bool &changed) -> LONG {
        RegistryKey *found = findKey(tree, reference->path);
        if (!found)
            return ERROR_KEY_DELETED;
        if (RegistryValue *existing = found->findValue(value.name)) {
            existing->type = value.type;
            existing->data = value.data;
        } else {
            found->values.push_back(value);
        }
        changed = true;
        return ERROR_SUCCESS;
    });
}

LSTATUS RegQueryValueExA(HKEY key, LPCSTR valueName, LPDWORD, LPDWORD type, LPBYTE data, LPDWORD dataSize) {
    return lookAtKey(key, KEY_QUERY_VALUE, [&](RegistryKey &found) -> LONG {
        // A null name means the value named "", the key's default value.
        const RegistryValue *value = found.findValue(valueName ? valueName : "");
        return value ? giveValue(*value, type, data, dataSize) : ERROR_FILE_NOT_FOUND;
    });
}

LSTATUS RegDeleteValueA(HKEY key, LPCSTR valueName) {
    std::optional<KeyReference> reference = keyReference(key);
    if (!reference)
        return ERROR_INVALID_HANDLE;
    if (LONG refused = checkAccess(*reference, KEY_SET_VALUE))
        return refused;
    return changeRegistry([&](RegistryTree &tree, bool &changed) -> LONG {
        RegistryKey *found = findKey(tree, reference->path);
        if (!found)
            return ERROR_KEY_DELETED;
        RegistryValue *value = found->findValue(valueName ? valueName : "");
        if (!value)
            return ERROR_FILE_NOT_FOUND;
        // The pointer difference gives the index into the vector. Erasing shifts every later value
        // down, so RegEnumValueA indexes change.
        found->values.erase(found->values.begin() + (value - found->values.data()));
        changed = true;
        return ERROR_SUCCESS;
    });
}

LSTATUS RegEnumValueA(HKEY key, DWORD index, LPSTR valueName, LPDWORD valueNameLength, LPDWORD, LPDWORD type,
                      LPBYTE data, LPDWORD dataSize) {
    return lookAtKey(key, KEY_QUERY_VALUE, [&](RegistryKey &found) -> LONG {
        // Indexes follow creation order.
        if (index >= found.values.size())
            return ERROR_NO_MORE_ITEMS;
        const RegistryValue &value = found.values[index];
        if (!valueName || !valueNameLength)
            return ERROR_INVALID_PARAMETER;
        // The buffer must hold the name and its zero; "Size" needs 5. On success the length
        // written back leaves the zero out.
        if (value.name.size() + 1 > *valueNameLength)
            return ERROR_MORE_DATA;
        std::memcpy(valueName, value.name.c_str(), value.name.size() + 1);
        *valueNameLength = static_cast<DWORD>(value.name.size());
        return giveValue(value, type, data, dataSize);
    });
}
