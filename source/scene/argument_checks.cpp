#include "scene/argument_checks.h"

#include "scene/error_box.h"

#include <cstdio>
#include <cstdlib>
#include <string>
#include <sys/uio.h>
#include <unistd.h>

void failAssertion(const char *condition, const char *file, int line) {
    std::fprintf(stderr, "Assertion failed: %s, file %s, line %d\n", condition, file, line);
    std::fflush(stderr);
    std::abort();
}

bool isReadable(const void *pointer) {
    if (pointer == nullptr) {
        return false;
    }
    // The kernel copies the byte and answers EFAULT for an unmapped or unreadable address
    // instead of raising a fault in this process.
    char byte = 0;
    iovec local{&byte, 1};
    iovec remote{const_cast<void *>(pointer), 1};
    return process_vm_readv(getpid(), &local, 1, &remote, 1, 0) == 1;
}

bool reportInaccessible(const void *pointer, const char *what) {
    if (isReadable(pointer)) {
        return true;
    }
    const std::string text = std::string("Pointer to inaccessible memory: ") + what;
    showErrorBox(text.c_str());
    return false;
}
