/*
 * Turns key handles into key paths with access rights, and finds those paths in a tree read from
 * the file. The three roots are known by their constant handle values and never enter the handle
 * table; any other key handle is an OpenKey there, holding a KeyReference. keyReference tries the
 * roots before the table, and appendSubKey and findKey then split a backslash path into names and
 * walk them from the top of the tree.
 */
#include "registry/registry_handles.h"

#include "kernel/handle_table.h"

namespace dzhost {
namespace {

struct OpenKey : HostObject {
    KeyReference reference;
};

// A root has every right; its handle is a constant, never opened or closed.
std::optional<KeyReference> rootReference(HKEY key) {
    if (key == HKEY_LOCAL_MACHINE)
        return KeyReference{{"HKEY_LOCAL_MACHINE"}, KEY_ALL_ACCESS};
    if (key == HKEY_CURRENT_USER)
        return KeyReference{{"HKEY_CURRENT_USER"}, KEY_ALL_ACCESS};
    if (key == HKEY_CLASSES_ROOT)
        return KeyReference{{"HKEY_LOCAL_MACHINE", "Software", "Classes"}, KEY_ALL_ACCESS};
    return std::nullopt;
}

} // namespace

std::optional<KeyReference> keyReference(HKEY key) {
    if (std::optional<KeyReference> root = rootReference(key))
        return root;
    if (auto open = findHandle<OpenKey>(key))
        return open->reference;
    return std::nullopt;
}

HKEY openKeyHandle(KeyReference reference) {
    auto open = std::make_shared<OpenKey>();
    open->reference = std::move(reference);
    return addHandle<HKEY>(std::move(open));
}

bool isRootKey(HKEY key) { return rootReference(key).has_value(); }

bool closeKeyHandle(HKEY key) {
    if (rootReference(key))
        return true;
    if (!findHandle<OpenKey>(key))
        return false;
    HandleTable::instance().remove(key);
    return true;
}

bool appendSubKey(std::vector<std::string> &path, const char *subKey) {
    if (!subKey || !*subKey)
        return true;
    if (*subKey == '\\')
        return false;
    std::string name;
    // For "a\b\" the loop pushes "a" and "b" and returns true at the terminator; "a\\b" meets an
    // empty name at the second backslash and returns false with "a" already pushed.
    for (const char *c = subKey;; ++c) {
        if (*c == '\\' || *c == '\0') {
            if (name.empty())
                return *c == '\0'; // only a trailing "\" may leave a name empty
            path.push_back(std::move(name));
            name.clear();
            if (*c == '\0')
                return true;
        } else {
            name += *c;
        }
    }
}

RegistryKey *findKey(RegistryTree &tree, const std::vector<std::string> &path) {
    if (path.empty())
        return nullptr;
    // The roots always exist, also in an empty file.
    RegistryKey *key = &tree.top.subkeys[path.front()];
    if (key->name.empty())
        key->name = path.front();
    for (size_t i = 1; i < path.size() && key; ++i)
        key = key->findSubkey(path[i]);
    return key;
}

LONG checkAccess(const KeyReference &reference, REGSAM needed) {
    // Every bit of needed must be granted: needed 0 always passes, and access 0 fails any nonzero
    // need.
    return (reference.access & needed) == needed ? ERROR_SUCCESS : ERROR_ACCESS_DENIED;
}

} // namespace dzhost
