// dzhostRootDirectory: the folder that holds the host's state (the "Windows directory", the
// system directory, the registry file).
#include "host_kernel.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <mutex>
#include <set>
#include <string>

namespace {

// An environment variable, with an empty value counted as unset.
std::string environmentValue(const char *name) {
    const char *value = std::getenv(name);
    return value ? value : "";
}

std::string homeFolder() {
    std::string home = environmentValue("HOME");
    if (!home.empty())
        return home;
    const passwd *user = getpwuid(getuid());
    return user && user->pw_dir ? user->pw_dir : "/tmp";
}

std::string chosenRoot() {
    std::string root = environmentValue("DZ_HOST_ROOT");
    if (root.empty()) {
        std::string data = environmentValue("XDG_DATA_HOME");
        root = (data.empty() ? homeFolder() + "/.local/share" : data) + "/dizivava-host";
    }
    while (root.size() > 1 && root.back() == '/')
        root.pop_back();
    return root;
}

// A lasting copy of `text`: callers keep the pointer the root call returned, while the
// environment (and so the root) may change between calls.
const char *lastingCopy(const std::string &text) {
    static auto *mutex = new std::mutex;
    static auto *copies = new std::set<std::string>;
    std::lock_guard<std::mutex> lock(*mutex);
    return copies->insert(text).first->c_str();
}

} // namespace

const char *dzhostRootDirectory(void) {
    // The environment is read at every call: tests give each case a root of its own.
    std::string root = chosenRoot();
    std::error_code ignored; // a root that cannot be made shows up as the first file call's error
    std::filesystem::create_directories(root, ignored);
    return lastingCopy(root);
}
