// The registry in memory: a tree of keys with their values, and the text form it is stored in.
//
// The text form, one line each:
//   # a comment                       (and ; a comment; blank lines are ignored)
//   [HKEY_CURRENT_USER\CONSOLE\demo]  a key: its path from the root, "\" between names
//   "WindowSize"=dword:00190050       a value of the key above: "name"=type:data
// Types: sz:"text" and expand_sz:"text" (\\, \" and \xHH escapes; bytes outside printable ASCII
// are written as \xHH), dword:hex number, hex:01,ff (REG_BINARY) and hex(N):01,ff (type N).
// In key paths "%" and bytes outside printable ASCII are written as %HH.
//
// Reading stops at the first line that is not valid; what follows it is kept as the tree's
// `unread` text, which writing puts back after the tree, so a damaged file never loses lines.
#pragma once

#include "host_registry.h"

#include <cstddef>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace dzhost {

// Orders names without regard to case (Windows-1252 letters included).
struct NameLess {
    bool operator()(const std::string &a, const std::string &b) const;
};
bool sameName(std::string_view a, std::string_view b);

struct RegistryValue {
    std::string name;
    DWORD type = 0;
    std::string data; // string types: the text without a terminating zero
};

struct RegistryKey {
    std::string name;
    std::vector<RegistryValue> values; // in the order they were created
    std::map<std::string, RegistryKey, NameLess> subkeys;

    RegistryValue *findValue(std::string_view valueName);
    RegistryKey *findSubkey(const std::string &keyName);
};

struct RegistryTree {
    RegistryKey top; // its subkeys are the roots, "HKEY_LOCAL_MACHINE" and "HKEY_CURRENT_USER"
    // Text from the first line that could not be read, and the path of the key it stood under.
    std::string unread;
    std::vector<std::string> unreadKey;
    size_t unreadLine = 0; // 1-based line number of the first unread line; 0 when all was read
};

// Reads the text form. Never fails: what cannot be read lands in `unread`.
RegistryTree parseRegistryText(std::string_view text);
// The text form of the tree, `unread` put back at its end under its key.
std::string registryText(const RegistryTree &tree);

} // namespace dzhost
