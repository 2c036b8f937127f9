// Key handles: the three roots, and keys opened by path. A handle holds the key's path, not the
// key, because the tree is read afresh from the file at every call.
#pragma once

#include "registry/registry_tree.h"

#include "host_registry.h"

#include <optional>
#include <string>
#include <vector>

namespace dzhost {

struct KeyReference {
    std::vector<std::string> path; // from the root: "HKEY_LOCAL_MACHINE", "Software" …
    REGSAM access = 0;
};

// What `key` stands for; nullopt for a handle that is not a key.
std::optional<KeyReference> keyReference(HKEY key);
HKEY openKeyHandle(KeyReference reference);
bool closeKeyHandle(HKEY key);
// True for the three roots (HKEY_CLASSES_ROOT stands for a path three keys deep).
bool isRootKey(HKEY key);

// Appends the names of `subKey` ("a\b\c"; a trailing "\" allowed) to `path`; false when a name is
// empty or the path starts with "\".
bool appendSubKey(std::vector<std::string> &path, const char *subKey);
// The key at `path` in the tree, or null.
RegistryKey *findKey(RegistryTree &tree, const std::vector<std::string> &path);
// ERROR_SUCCESS when the handle allows `needed`; ERROR_ACCESS_DENIED otherwise.
LONG checkAccess(const KeyReference &reference, REGSAM needed);
// Runs `look` on the key behind a handle, read from the file: ERROR_INVALID_HANDLE for a handle
// that is no key, ERROR_KEY_DELETED when the key is gone.
template <class Look> LONG lookAtKey(HKEY key, REGSAM needed, Look look);

} // namespace dzhost

#include "registry/registry_file.h"

template <class Look> LONG dzhost::lookAtKey(HKEY key, REGSAM needed, Look look) {
    std::optional<KeyReference> reference = keyReference(key);
    if (!reference)
        return ERROR_INVALID_HANDLE;
    if (LONG refused = checkAccess(*reference, needed))
        return refused;
    return readRegistry([&](RegistryTree &tree) -> LONG {
        RegistryKey *found = findKey(tree, reference->path);
        return found ? look(*found) : ERROR_KEY_DELETED;
    });
}
