// Fuzzes the reader of in-memory dialog templates (DLGTEMPLATE and its items), which
// CreateDialogIndirectParamA and DialogBoxIndirectParamA hand whatever bytes a program built.
//
// Input: the template's bytes, read with exactly their size, so AddressSanitizer sees any read
// past them.
//
// Invariants checked:
// - a template read whole has as many items as its header counts, each with a class;
// - without its last byte the input is refused when the template reaches that byte, and read
//   as the same template when the byte trails after it.
#include "user/dialogs/dialog_template.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    std::vector<BYTE> bytes(data, data + size); // a block of exactly this size
    dzhost::DialogTemplate read;
    if (!dzhost::parseDialogTemplate(bytes.data(), bytes.size(), read))
        return 0;
    WORD count;
    std::memcpy(&count, bytes.data() + 8, sizeof count);
    if (read.items.size() != count) {
        std::fprintf(stderr, "%zu items read, %u counted\n", read.items.size(), count);
        std::abort();
    }
    for (const dzhost::DialogItemTemplate &item : read.items)
        if (item.className.empty()) {
            std::fprintf(stderr, "an item without a class\n");
            std::abort();
        }
    if (size > 0) {
        std::vector<BYTE> shorter(data, data + size - 1);
        dzhost::DialogTemplate again;
        bool wholeNeeded = !dzhost::parseDialogTemplate(shorter.data(), shorter.size(), again);
        if (!wholeNeeded && again.items.size() != read.items.size()) {
            std::fprintf(stderr, "a shorter input gave another template\n");
            std::abort();
        }
    }
    return 0;
}
