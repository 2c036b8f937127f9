// Fuzzes the registry file's reader, which reads a file a person may have edited by hand.
//
// Input: the file's bytes. Invariants checked:
// - reading never fails, whatever the bytes;
// - what reading keeps is never less than it was given: the written form of the tree holds
//   every line that could not be read, byte for byte;
// - the written form reads back to the same tree, and writing that gives the same text again.
#include "registry/registry_tree.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

[[noreturn]] void fail(const char *what, const std::string &text) {
    std::fprintf(stderr, "registry file: %s\n--- input ---\n%s\n", what, text.c_str());
    std::abort();
}

bool sameKey(const dzhost::RegistryKey &a, const dzhost::RegistryKey &b) {
    if (a.name != b.name || a.values.size() != b.values.size() || a.subkeys.size() != b.subkeys.size())
        return false;
    for (size_t i = 0; i < a.values.size(); ++i) {
        const dzhost::RegistryValue &x = a.values[i], &y = b.values[i];
        if (x.name != y.name || x.type != y.type || x.data != y.data)
            return false;
    }
    for (auto x = a.subkeys.begin(), y = b.subkeys.begin(); x != a.subkeys.end(); ++x, ++y)
        if (!sameKey(x->second, y->second))
            return false;
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    const std::string text(reinterpret_cast<const char *>(data), size);
    const dzhost::RegistryTree tree = dzhost::parseRegistryText(text);
    const std::string written = dzhost::registryText(tree);
    if (tree.unreadLine && written.find(tree.unread) == std::string::npos)
        fail("the unread lines are not kept", text);
    if (tree.unreadLine && text.compare(text.size() - tree.unread.size(), std::string::npos, tree.unread) != 0)
        fail("the unread lines are not the end of the input", text);

    const dzhost::RegistryTree again = dzhost::parseRegistryText(written);
    if (!sameKey(tree.top, again.top))
        fail("the written form reads back to another tree", text);
    if (again.unread.size() < tree.unread.size() && !tree.unread.empty() &&
        again.unread.find(tree.unread) == std::string::npos)
        fail("the unread lines are lost on the second reading", text);
    if (dzhost::registryText(again) != written)
        fail("writing the tree read back gives another text", text);
    return 0;
}
