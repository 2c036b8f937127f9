// currentFolder and absolutePath.
#include "kernel/paths.h"

#include <unistd.h>

#include <cstdlib>

namespace dzhost {

std::string currentFolder() {
    char *folder = getcwd(nullptr, 0); // any length
    if (!folder)
        return std::string();
    std::string result(folder);
    std::free(folder);
    return result;
}

std::string absolutePath(const std::string &path) {
    if (!path.empty() && path[0] == '/')
        return path;
    std::string folder = currentFolder();
    return folder.empty() ? path : folder + "/" + path;
}

} // namespace dzhost
