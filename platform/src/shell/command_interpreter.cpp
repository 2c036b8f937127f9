// The command interpreter: where the host's dzcmd is, COMSPEC naming it by default, and
// dzhostSystem, the runtime's command call through it.
#include "host_kernel.h"
#include "host_shell.h"
#include "kernel/paths.h"

#include <dlfcn.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <string>

extern char **environ;

namespace {

// dzcmd is installed in the programs' folder beside the host's library folder (lib/../bin);
// in the build tree it sits beside the library itself.
std::string findInterpreter() {
    Dl_info info;
    if (dladdr(reinterpret_cast<void *>(&dzhostCommandInterpreter), &info) && info.dli_fname) {
        std::string library = info.dli_fname;
        std::string folder = library.substr(0, library.find_last_of('/') + 1);
        for (const char *place : {"dzcmd", "../bin/dzcmd"}) {
            char resolved[PATH_MAX];
            if (realpath((folder + place).c_str(), resolved) && dzhost::isExecutableFile(resolved))
                return resolved;
        }
    }
    return "dzcmd"; // from PATH
}

// The OS always names its command interpreter in COMSPEC; so does the host, from its load on,
// for this process and the programs it starts.
const bool comspecNamed = [] {
    const char *named = std::getenv("COMSPEC");
    if (!named || !*named)
        setenv("COMSPEC", dzhostCommandInterpreter(), 1);
    return true;
}();

// Runs `interpreter` /c `command` and waits; false when it could not be started.
bool runInterpreter(const std::string &interpreter, const char *command, int &exitCode) {
    const char *arguments[] = {interpreter.c_str(), "/c", command, nullptr};
    pid_t child;
    int started = interpreter.find('/') == std::string::npos
                      ? posix_spawnp(&child, arguments[0], nullptr, nullptr, const_cast<char *const *>(arguments), environ)
                      : posix_spawn(&child, arguments[0], nullptr, nullptr, const_cast<char *const *>(arguments), environ);
    if (started != 0)
        return false;
    int status = 0;
    while (waitpid(child, &status, 0) < 0) {
        if (errno != EINTR) {
            exitCode = -1;
            return true;
        }
    }
    exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    return true;
}

} // namespace

const char *dzhostCommandInterpreter(void) {
    static const std::string *path = new std::string(findInterpreter());
    return path->c_str();
}

int dzhostSystem(const char *command) {
    const char *named = std::getenv("COMSPEC");
    std::string interpreter = named && *named ? named : dzhostCommandInterpreter();
    if (!command)
        return dzhost::isExecutableFile(interpreter) || dzhost::isExecutableFile(dzhostCommandInterpreter()) ? 1 : 0;
    int exitCode = -1;
    // A COMSPEC that names nothing that runs falls back on the host's own interpreter.
    if (runInterpreter(interpreter, command, exitCode) || runInterpreter(dzhostCommandInterpreter(), command, exitCode))
        return exitCode;
    errno = ENOENT;
    return -1;
}
