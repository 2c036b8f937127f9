// currentFolder, absolutePath and the search for programs.
#include "kernel/paths.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>

namespace dzhost {

// Makes relative paths absolute against the working folder and searches PATH for a program.
// programOnPath splits PATH at each colon, builds each candidate with absolutePath and returns the
// first that isExecutableFile accepts.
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

bool isExecutableFile(const std::string &path) {
    struct stat info;
    return stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode) && access(path.c_str(), X_OK) == 0;
}

std::string programOnPath(const std::string &name) {
    const char *searchPath = std::getenv("PATH");
    // An unset PATH falls back to this fixed list; a set but empty PATH is one empty entry, the
    // current folder.
    std::string folders = searchPath ? searchPath : "/usr/local/bin:/usr/bin:/bin";
    size_t start = 0;
    for (;;) {
        size_t end = folders.find(':', start);
        // For "/bin::/usr/bin" the entries are "/bin", "" and "/usr/bin"; the last one runs to
        // npos.
        std::string folder = folders.substr(start, end == std::string::npos ? std::string::npos : end - start);
        std::string candidate = absolutePath(folder.empty() ? name : folder + "/" + name);
        if (isExecutableFile(candidate))
            return candidate;
        // Only the last entry has no colon after it, so the loop ends after trying it.
        if (end == std::string::npos)
            return std::string();
        start = end + 1;
    }
}

} // namespace dzhost
