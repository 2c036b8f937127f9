// The guard's two paths: a C++ exception shows the message box and ends the process; a fatal
// signal may only use async-signal-safe calls, so it writes "caption: text" to stderr with
// write(2) and ends the process with _exit(1). Outside any guard a signal goes on to the
// handler that was installed before ours.
#include "scene/guard.h"

#include "scene/error_box.h"

#include <csignal>
#include <cstring>
#include <mutex>
#include <string>
#include <unistd.h>

namespace {

constexpr const char *guardCaption = "Dizivava Error Message";
constexpr const char *guardText = "Unhandled exception in: ";
constexpr int guardedSignals[] = {SIGSEGV, SIGBUS, SIGFPE, SIGILL};

thread_local const char *currentGuardName = nullptr;
struct sigaction previousActions[sizeof(guardedSignals) / sizeof(guardedSignals[0])];

void writeAll(const char *text) {
    size_t length = strlen(text);
    while (length > 0) {
        const ssize_t written = write(STDERR_FILENO, text, length);
        if (written <= 0) {
            return;
        }
        text += written;
        length -= static_cast<size_t>(written);
    }
}

void onFatalSignal(int signal) {
    const char *name = currentGuardName;
    if (name != nullptr) {
        writeAll(guardCaption);
        writeAll(": ");
        writeAll(guardText);
        writeAll(name);
        writeAll("\n");
        _exit(1);
    }
    // Not inside a guard: the fault is not ours to report; the earlier handler (or the default
    // action) takes it when the faulting instruction runs again.
    for (size_t i = 0; i < sizeof(guardedSignals) / sizeof(guardedSignals[0]); ++i) {
        if (guardedSignals[i] == signal) {
            sigaction(signal, &previousActions[i], nullptr);
        }
    }
}

void installSignalHandlers() {
    struct sigaction action = {};
    action.sa_handler = onFatalSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_NODEFER;
    for (size_t i = 0; i < sizeof(guardedSignals) / sizeof(guardedSignals[0]); ++i) {
        sigaction(guardedSignals[i], &action, &previousActions[i]);
    }
}

} // namespace

GuardScope::GuardScope(const char *name) : outerName_(currentGuardName) {
    static std::once_flag installed;
    std::call_once(installed, installSignalHandlers);
    currentGuardName = name;
}

GuardScope::~GuardScope() {
    currentGuardName = outerName_;
}

void GuardScope::reportUnhandledException() {
    const std::string text = std::string(guardText) + (currentGuardName ? currentGuardName : "");
    showErrorBox(text.c_str());
    _exit(1);
}
