// The key calls: RegCreateKeyExA, RegOpenKeyExA, RegCloseKey, RegDeleteKeyA, RegEnumKeyExA and
// RegFlushKey.
#include "registry/registry_handles.h"

#include <cstring>

using namespace dzhost;

namespace {

// The reference of subKey below `key`, or the error that stops the call.
LONG subKeyReference(HKEY key, const char *subKey, REGSAM access, KeyReference &reference) {
    // The new reference starts from the parent's path but carries the access asked for here, not
    // the parent's.
    std::optional<KeyReference> parent = keyReference(key);
    if (!parent)
        return ERROR_INVALID_HANDLE;
    reference.path = parent->path;
    reference.access = access;
    return appendSubKey(reference.path, subKey) ? ERROR_SUCCESS : ERROR_BAD_PATHNAME;
}

// Copies `text` and its zero into a buffer of *length characters; *length becomes the text's length.
LONG copyName(const std::string &text, LPSTR buffer, LPDWORD length) {
    if (!buffer || !length)
        return ERROR_INVALID_PARAMETER;
    // The terminator needs room too: "abcde" with *length 5 gives ERROR_MORE_DATA, leaving buffer
    // and *length as they were.
    if (text.size() + 1 > *length)
        return ERROR_MORE_DATA;
    std::memcpy(buffer, text.c_str(), text.size() + 1);
    *length = static_cast<DWORD>(text.size());
    return ERROR_SUCCESS;
}

} // namespace

LSTATUS RegCreateKeyExA(HKEY key, LPCSTR subKey, DWORD, LPSTR, DWORD, REGSAM access, const SECURITY_ATTRIBUTES *,
                        PHKEY result, LPDWORD disposition) {
    if (!result)
        return ERROR_INVALID_PARAMETER;
    KeyReference reference;
    if (LONG error = subKeyReference(key, subKey, access, reference))
        return error;
    // subKeyReference has already refused a handle that is no key, so parent holds a value here.
    std::optional<KeyReference> parent = keyReference(key);
    if (LONG refused = checkAccess(*parent, KEY_CREATE_SUB_KEY))
        return refused;
    bool created = false;
    LONG status = changeRegistry([&](RegistryTree &tree, bool &changed) -> LONG {
        // Below a root every key may be made, HKEY_CLASSES_ROOT's own included; below an
        // opened key only those under it.
        size_t kept = isRootKey(key) ? 1 : parent->path.size();
        // For HKEY_CLASSES_ROOT with ".txt" the path is HKEY_LOCAL_MACHINE, Software, Classes,
        // .txt and kept is 1, so the walk starts at the root and makes Software and Classes as
        // well when they are missing; an opened key that is gone gives ERROR_KEY_DELETED.
        RegistryKey *at = findKey(tree, std::vector<std::string>(parent->path.begin(), parent->path.begin() + kept));
        if (!at)
            return ERROR_KEY_DELETED;
        for (size_t i = kept; i < reference.path.size(); ++i) {
            const std::string &name = reference.path[i];
            RegistryKey *next = at->findSubkey(name);
            if (!next) {
                next = &at->subkeys[name];
                next->name = name;
                // created picks the disposition; changed makes changeRegistry write the file,
                // which stays untouched when every name already existed.
                created = changed = true;
            }
            at = next;
        }
        return ERROR_SUCCESS;
    });
    if (status != ERROR_SUCCESS)
        return status;
    *result = openKeyHandle(std::move(reference));
    if (disposition)
        *disposition = created ? REG_CREATED_NEW_KEY : REG_OPENED_EXISTING_KEY;
    return ERROR_SUCCESS;
}

LSTATUS RegOpenKeyExA(HKEY key, LPCSTR subKey, DWORD, REGSAM access, PHKEY result) {
    if (!result)
        return ERROR_INVALID_PARAMETER;
    KeyReference reference;
    if (LONG error = subKeyReference(key, subKey, access, reference))
        return error;
    LONG status = readRegistry([&](RegistryTree &tree) -> LONG {
        // A missing key here is ERROR_FILE_NOT_FOUND, and the handle records the access asked for
        // as it is.
        return findKey(tree, reference.path) ? ERROR_SUCCESS : ERROR_FILE_NOT_FOUND;
    });
    if (status != ERROR_SUCCESS)
        return status;
    *result = openKeyHandle(std::move(reference));
    return ERROR_SUCCESS;
}

LSTATUS RegCloseKey(HKEY key) { return closeKeyHandle(key) ? ERROR_SUCCESS : ERROR_INVALID_HANDLE; }

LSTATUS RegDeleteKeyA(HKEY key, LPCSTR subKey) {
    KeyReference reference;
    if (LONG error = subKeyReference(key, subKey, DELETE, reference))
        return error;
    // A path shorter than two names is a root itself; for HKEY_CLASSES_ROOT an empty subKey leaves
    // the three-name path that stands for that root, so both are refused.
    if (reference.path.size() < 2 || (key == HKEY_CLASSES_ROOT && reference.path.size() == 3))
        return ERROR_ACCESS_DENIED; // a root stays
    return changeRegistry([&](RegistryTree &tree, bool &changed) -> LONG {
        std::vector<std::string> parentPath(reference.path.begin(), reference.path.end() - 1);
        RegistryKey *parent = findKey(tree, parentPath);
        RegistryKey *doomed = parent ? parent->findSubkey(reference.path.back()) : nullptr;
        if (!doomed)
            return ERROR_FILE_NOT_FOUND;
        // A key that still has subkeys is refused, so removing a tree takes one call per key,
        // deepest first.
        if (!doomed->subkeys.empty())
            return ERROR_ACCESS_DENIED;
        parent->subkeys.erase(reference.path.back());
        changed = true;
        return ERROR_SUCCESS;
    });
}

LSTATUS RegEnumKeyExA(HKEY key, DWORD index, LPSTR name, LPDWORD nameLength, LPDWORD, LPSTR keyClass,
                      LPDWORD classLength, PFILETIME lastWriteTime) {
    return lookAtKey(key, KEY_ENUMERATE_SUB_KEYS, [&](RegistryKey &found) -> LONG {
        // Each call reads the file afresh and steps index entries into subkeys, so index 0 is the
        // first key in the container's order and an index past the end ends the enumeration.
        if (index >= found.subkeys.size())
            return ERROR_NO_MORE_ITEMS;
        auto entry = found.subkeys.begin();
        std::advance(entry, index);
        LONG status = copyName(entry->second.name, name, nameLength);
        // The class buffer is touched only after the name fits, and only when it has room for the
        // terminator.
        if (status == ERROR_SUCCESS && keyClass && classLength && *classLength > 0) {
            keyClass[0] = '\0'; // classes are not kept
            *classLength = 0;
        }
        // Write times are not kept; every key reports zero.
        if (status == ERROR_SUCCESS && lastWriteTime)
            *lastWriteTime = FILETIME{0, 0};
        return status;
    });
}

// changeRegistry writes every change to the file before returning, so a flush has nothing to do
// beyond recognising the handle.
LSTATUS RegFlushKey(HKEY key) { return keyReference(key) ? ERROR_SUCCESS : ERROR_INVALID_HANDLE; }
