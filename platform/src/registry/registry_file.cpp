// The registry file: `registry` under the host root, with `registry.lock` beside it.
//
// A change takes the lock exclusively, reads the file, applies itself and writes a temporary
// file that then replaces the registry by rename; so two processes changing values at once
// each see the other's change, and a reader sees the old file or the new one, never a part.
// Readers need no lock for that reason.
#include "registry/registry_file.h"

#include "host_kernel.h"
#include "host_registry.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <string>

namespace dzhost {
namespace {

std::string registryPath() { return std::string(dzhostRootDirectory()) + "/registry"; }

// Holds the registry's lock for its lifetime.
class RegistryLock {
public:
    RegistryLock() {
        std::string path = registryPath() + ".lock";
        file_ = open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
        if (file_ >= 0 && flockRetrying(LOCK_EX) != 0) {
            close(file_);
            file_ = -1;
        }
    }
    ~RegistryLock() {
        if (file_ >= 0)
            close(file_); // lets go of the lock
    }
    bool held() const { return file_ >= 0; }

private:
    int flockRetrying(int operation) {
        int result;
        do
            result = flock(file_, operation);
        while (result != 0 && errno == EINTR);
        return result;
    }
    int file_ = -1;
};

// The whole file; a missing file is an empty registry. False when it exists but cannot be read.
bool readFile(const std::string &path, std::string &text) {
    int file = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (file < 0)
        return errno == ENOENT;
    char buffer[65536];
    for (;;) {
        ssize_t got = read(file, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0) {
            close(file);
            return got == 0;
        }
        text.append(buffer, static_cast<size_t>(got));
    }
}

bool writeAll(int file, const std::string &text) {
    for (size_t done = 0; done < text.size();) {
        ssize_t wrote = write(file, text.data() + done, text.size() - done);
        if (wrote < 0 && errno == EINTR)
            continue;
        if (wrote <= 0)
            return false;
        done += static_cast<size_t>(wrote);
    }
    return true;
}

// Replaces the file with `text`: all of it or, on failure, nothing.
bool replaceFile(const std::string &path, const std::string &text) {
    std::string temporary = path + ".new." + std::to_string(getpid());
    int file = open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (file < 0)
        return false;
    bool written = writeAll(file, text) && fsync(file) == 0;
    written = close(file) == 0 && written;
    if (!written || rename(temporary.c_str(), path.c_str()) != 0) {
        unlink(temporary.c_str());
        return false;
    }
    return true;
}

// Says once per process that the file holds lines that cannot be read.
void reportDamage(const std::string &path, const RegistryTree &tree) {
    static std::atomic<bool> reported{false};
    if (tree.unreadLine == 0 || reported.exchange(true))
        return;
    std::fprintf(stderr,
                 "dzhost: the registry file %s cannot be read from line %zu on; what comes before counts, "
                 "the rest is kept as it is (dzreg export shows what counts)\n",
                 path.c_str(), tree.unreadLine);
}

bool loadTree(const std::string &path, RegistryTree &tree) {
    std::string text;
    if (!readFile(path, text))
        return false;
    tree = parseRegistryText(text);
    reportDamage(path, tree);
    return true;
}

} // namespace

LONG readRegistry(const std::function<LONG(RegistryTree &tree)> &look) {
    std::string path = registryPath();
    RegistryTree tree;
    if (!loadTree(path, tree))
        return ERROR_CANTREAD;
    return look(tree);
}

LONG changeRegistry(const std::function<LONG(RegistryTree &tree, bool &changed)> &change) {
    std::string path = registryPath();
    RegistryLock lock;
    if (!lock.held())
        return ERROR_ACCESS_DENIED;
    RegistryTree tree;
    if (!loadTree(path, tree))
        return ERROR_CANTREAD;
    bool changed = false;
    LONG result = change(tree, changed);
    if (result == ERROR_SUCCESS && changed && !replaceFile(path, registryText(tree)))
        return ERROR_ACCESS_DENIED; // as the OS refuses a key the user may not write
    return result;
}

} // namespace dzhost
