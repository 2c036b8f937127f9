// ShellExecuteA: opens a document or an address (see host_shell.h).
#include "display/display.h"
#include "host_kernel.h"
#include "host_shell.h"
#include "kernel/paths.h"
#include "kernel/text_encoding.h"
#include "user/responder.h"

#include <strings.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <string>

namespace {

// What the OS hands back for a document it opened: any value above 32.
constexpr int kOpened = 42;

HINSTANCE result(int value) { return reinterpret_cast<HINSTANCE>(static_cast<INT_PTR>(value)); }

bool isAddress(const char *file) {
    for (const char *scheme : {"http:", "https:", "file:", "mailto:"})
        if (strncasecmp(file, scheme, std::string(scheme).size()) == 0)
            return true;
    return false;
}

bool isFolder(const std::string &path) {
    struct stat info;
    return stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

// Starts the desktop's opener on `target` without waiting for it: a grandchild that nobody
// needs to reap. False when there is no opener.
bool startOpener(const std::string &target) {
    std::string opener = dzhost::programOnPath("xdg-open");
    if (opener.empty())
        return false;
    const char *arguments[] = {opener.c_str(), target.c_str(), nullptr};
    pid_t child = fork();
    if (child < 0)
        return false;
    if (child == 0) {
        // Only calls that are safe after fork in a threaded process from here on.
        setsid();
        if (fork() == 0) {
            execv(arguments[0], const_cast<char *const *>(arguments));
            _exit(127);
        }
        _exit(0);
    }
    int status;
    while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    return true;
}

int open(const std::string &target) {
    if (std::string(dzhost::display().name()) == "x11")
        return startOpener(target) ? kOpened : SE_ERR_NOASSOC;
    std::string line = dzhost::utf8FromWindows1252("open: " + target + "\n");
    std::fwrite(line.data(), 1, line.size(), stderr);
    std::fflush(stderr);
    return kOpened;
}

int shellOpen(const char *verb, const char *file, const char *directory) {
    if (verb && strcasecmp(verb, "open") != 0)
        return SE_ERR_NOASSOC;
    if (!file || !*file)
        return SE_ERR_FNF;
    if (isAddress(file))
        return open(file);
    std::string folder = directory && *directory ? dzhost::absolutePath(directory) : dzhost::currentFolder();
    if (!isFolder(folder))
        return SE_ERR_PNF;
    std::string path = file[0] == '/' ? std::string(file) : folder + (folder.back() == '/' ? "" : "/") + file;
    struct stat info;
    if (stat(path.c_str(), &info) != 0)
        return isFolder(path.substr(0, path.find_last_of('/') + 1)) ? SE_ERR_FNF : SE_ERR_PNF;
    return open(path);
}

} // namespace

HINSTANCE ShellExecuteA(HWND, LPCSTR verb, LPCSTR file, LPCSTR, LPCSTR directory, INT show) {
    if (std::optional<int> answered = dzhost::askShellOpen(verb, file, directory, show))
        return result(*answered);
    return result(shellOpen(verb, file, directory));
}
