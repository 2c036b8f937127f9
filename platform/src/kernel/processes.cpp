// Processes: CreateProcessA, GetExitCodeProcess, GetCurrentProcessId, ExitProcess.
//
// A child is started with posix_spawn. One detached reaper thread per child waits for it with
// waitpid, so no child is left a zombie even when its handles are closed early, and then
// signals the process handle and its thread handle with the exit code: the exit status, or
// 128 + the signal number for a child killed by a signal (the shell's convention).
#include "kernel/command_line.h"
#include "kernel/last_error.h"
#include "kernel/paths.h"
#include "kernel/threads.h"

#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <string>
#include <system_error>
#include <thread>
#include <vector>

extern char **environ;

namespace {

struct Process : dzhost::Completion {
    explicit Process(pid_t id) : id(id) {}
    const pid_t id;
};

// The program file for `name`: a path as it is (made absolute, since the child may start in
// another folder), a bare name from the current folder, then from PATH. Empty when not found.
std::string findProgram(const std::string &name) {
    if (name.find('/') != std::string::npos) {
        std::string path = dzhost::absolutePath(name);
        return access(path.c_str(), F_OK) == 0 ? path : std::string();
    }
    std::string here = dzhost::absolutePath(name);
    return dzhost::isExecutableFile(here) ? here : dzhost::programOnPath(name);
}

// The strings of an environment block: "NAME=value\0…\0\0".
std::vector<char *> environmentStrings(const char *block) {
    std::vector<char *> strings;
    for (const char *entry = block; *entry; entry += std::strlen(entry) + 1)
        strings.push_back(const_cast<char *>(entry));
    strings.push_back(nullptr);
    return strings;
}

DWORD exitCodeFromStatus(int status) {
    if (WIFEXITED(status))
        return static_cast<DWORD>(WEXITSTATUS(status));
    if (WIFSIGNALED(status))
        return 128u + static_cast<DWORD>(WTERMSIG(status));
    return 0;
}

void reap(std::shared_ptr<Process> process, std::shared_ptr<dzhost::Thread> thread) {
    int status = 0;
    pid_t reaped;
    do
        reaped = waitpid(process->id, &status, 0);
    while (reaped < 0 && errno == EINTR);
    // Without a status (someone else reaped the child, or SIGCHLD is ignored) the end is still
    // an end; its code is unknown.
    DWORD exitCode = reaped < 0 ? static_cast<DWORD>(-1) : exitCodeFromStatus(status);
    thread->finish(exitCode);
    process->finish(exitCode);
}

// posix_spawn's result for the program: 0, or an errno value.
int spawn(const std::string &program, std::vector<std::string> &arguments, const char *environment,
          const char *folder, pid_t *id) {
    std::vector<char *> argumentPointers;
    for (auto &argument : arguments)
        argumentPointers.push_back(argument.data());
    argumentPointers.push_back(nullptr);
    std::vector<char *> environmentPointers;
    if (environment)
        environmentPointers = environmentStrings(environment);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (folder)
        posix_spawn_file_actions_addchdir_np(&actions, folder);
    // glibc reaps a child whose exec failed before reporting the error.
    int failure = posix_spawn(id, program.c_str(), &actions, nullptr, argumentPointers.data(),
                              environment ? environmentPointers.data() : environ);
    posix_spawn_file_actions_destroy(&actions);
    return failure;
}

} // namespace

BOOL CreateProcessA(LPCSTR applicationName, LPSTR commandLine, LPSECURITY_ATTRIBUTES processAttributes,
                    LPSECURITY_ATTRIBUTES threadAttributes, BOOL inheritHandles, DWORD creationFlags,
                    LPVOID environment, LPCSTR currentDirectory, LPSTARTUPINFOA startupInfo,
                    LPPROCESS_INFORMATION processInformation) {
    auto arguments = dzhost::splitCommandLine(commandLine ? commandLine : "");
    if (arguments.empty() && applicationName)
        arguments.emplace_back(applicationName);
    if (arguments.empty()) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    std::string program = findProgram(applicationName ? applicationName : arguments[0]);
    if (program.empty()) {
        SetLastError(ERROR_FILE_NOT_FOUND);
        return FALSE;
    }
    struct stat folderInfo;
    if (currentDirectory && (stat(currentDirectory, &folderInfo) != 0 || !S_ISDIR(folderInfo.st_mode))) {
        SetLastError(ERROR_DIRECTORY);
        return FALSE;
    }

    pid_t id = 0;
    int failure = spawn(program, arguments, static_cast<const char *>(environment), currentDirectory, &id);
    if (failure != 0) {
        dzhost::setErrorFromErrno(failure, program.c_str());
        return FALSE;
    }
    auto process = std::make_shared<Process>(id);
    // The child's first thread is numbered with its process id, as Linux numbers it.
    auto thread = std::make_shared<dzhost::Thread>(static_cast<DWORD>(id));
    try {
        std::thread(reap, process, thread).detach();
    } catch (const std::system_error &) {
        // Nobody could ever wait for this child: end it rather than leave it unreaped.
        kill(id, SIGKILL);
        waitpid(id, nullptr, 0);
        SetLastError(ERROR_NOT_ENOUGH_MEMORY);
        return FALSE;
    }
    HANDLE processHandle = dzhost::addHandle<HANDLE>(process);
    HANDLE threadHandle = dzhost::addHandle<HANDLE>(thread);
    if (processInformation) {
        processInformation->hProcess = processHandle;
        processInformation->hThread = threadHandle;
        processInformation->dwProcessId = static_cast<DWORD>(id);
        processInformation->dwThreadId = static_cast<DWORD>(id);
    } else {
        CloseHandle(processHandle);
        CloseHandle(threadHandle);
    }
    return TRUE;
}

BOOL GetExitCodeProcess(HANDLE process, LPDWORD exitCode) {
    auto found = dzhost::findHandle<Process>(process);
    if (!found || !exitCode) {
        SetLastError(found ? ERROR_INVALID_PARAMETER : ERROR_INVALID_HANDLE);
        return FALSE;
    }
    *exitCode = found->exitCode();
    return TRUE;
}

DWORD GetCurrentProcessId(void) {
    return static_cast<DWORD>(getpid());
}

// Runs the exit handlers and flushes streams, as the OS runs its process-detach work.
void ExitProcess(UINT exitCode) {
    std::exit(static_cast<int>(exitCode));
}
