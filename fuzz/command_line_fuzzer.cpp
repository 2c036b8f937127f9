// Fuzzes dzhostSplitCommandLine, the parser CreateProcessA uses for a command line that comes
// from outside (a registry value, a file, a user).
//
// Input: byte 0 is maxArguments, bytes 1–2 (little-endian, modulo 4097) the storage size, the
// rest the command line (up to its first NUL). The pointer table and the storage are heap blocks
// of exactly the sizes given, so AddressSanitizer sees any write past them.
//
// Invariants checked:
// - the result is -1 or between 0 and maxArguments;
// - every argument points into storage and ends with a NUL inside it;
// - with room to spare (a pointer per byte of the line plus one, twice the line's bytes plus two
//   of storage: no argument is longer than its text) the split never fails;
// - a split that succeeds in less room gives the same arguments as the one with room to spare.
#include "host_kernel.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace {

struct Split {
    int result = 0;
    std::vector<std::string> arguments;
};

[[noreturn]] void fail(const char *what, const std::string &commandLine, int maxArguments,
                       size_t storageSize) {
    std::fprintf(stderr, "dzhostSplitCommandLine: %s (maxArguments %d, storage %zu, line \"%s\")\n", what,
                 maxArguments, storageSize, commandLine.c_str());
    std::abort();
}

// Splits in exactly the room given and checks the result against the room.
Split splitChecked(const std::string &commandLine, int maxArguments, size_t storageSize) {
    std::unique_ptr<char *[]> arguments(new char *[maxArguments]);
    std::unique_ptr<char[]> storage(new char[storageSize]);
    char *const poison = reinterpret_cast<char *>(uintptr_t{0x5a5a5a5a5a5a5a5a});
    for (int i = 0; i < maxArguments; ++i) {
        arguments[i] = poison;
    }
    std::memset(storage.get(), 0x5a, storageSize);

    Split split;
    split.result =
        dzhostSplitCommandLine(commandLine.c_str(), arguments.get(), maxArguments, storage.get(), storageSize);
    if (split.result == -1) {
        return split;
    }
    if (split.result < 0 || split.result > maxArguments) {
        fail("result outside -1 and 0..maxArguments", commandLine, maxArguments, storageSize);
    }
    const char *begin = storage.get();
    const char *end = begin + storageSize;
    for (int i = 0; i < split.result; ++i) {
        const char *argument = arguments[i];
        // Compared as addresses: a pointer outside storage must not be dereferenced.
        if (reinterpret_cast<uintptr_t>(argument) < reinterpret_cast<uintptr_t>(begin) ||
            reinterpret_cast<uintptr_t>(argument) >= reinterpret_cast<uintptr_t>(end)) {
            fail("argument pointer outside storage", commandLine, maxArguments, storageSize);
        }
        const void *terminator = std::memchr(argument, 0, static_cast<size_t>(end - argument));
        if (terminator == nullptr) {
            fail("argument not NUL-terminated inside storage", commandLine, maxArguments, storageSize);
        }
        split.arguments.emplace_back(argument, static_cast<const char *>(terminator));
    }
    return split;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    if (size < 3) {
        return 0;
    }
    const int maxArguments = data[0];
    const size_t storageSize = (static_cast<size_t>(data[1]) | static_cast<size_t>(data[2]) << 8) % 4097;
    const std::string commandLine(reinterpret_cast<const char *>(data + 3),
                                  strnlen(reinterpret_cast<const char *>(data + 3), size - 3));

    const int ampleArguments = static_cast<int>(commandLine.size()) + 1;
    const size_t ampleStorage = 2 * commandLine.size() + 2;
    const Split ample = splitChecked(commandLine, ampleArguments, ampleStorage);
    if (ample.result == -1) {
        fail("failed with room to spare", commandLine, ampleArguments, ampleStorage);
    }

    const Split tight = splitChecked(commandLine, maxArguments, storageSize);
    if (tight.result != -1 && tight.arguments != ample.arguments) {
        fail("arguments depend on the room given", commandLine, maxArguments, storageSize);
    }
    return 0;
}
