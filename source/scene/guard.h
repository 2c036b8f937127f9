// The exception guard of the exports. A guarded body that throws, or that faults (SIGSEGV,
// SIGBUS, SIGFPE, SIGILL), ends the process with exit code 1 after the message
// "Unhandled exception in: " and the guard name. The name is kept per thread, so the window
// thread and the program's thread each report their own export. The guard never returns to
// the caller after a fault.
#pragma once

#include <utility>

class GuardScope {
public:
    explicit GuardScope(const char *name);
    ~GuardScope();
    GuardScope(const GuardScope &) = delete;
    GuardScope &operator=(const GuardScope &) = delete;

    [[noreturn]] static void reportUnhandledException();

private:
    const char *outerName_;
};

template <class Body> auto guarded(const char *name, Body &&body) -> decltype(body()) {
    GuardScope scope(name);
    try {
        return std::forward<Body>(body)();
    } catch (...) {
        GuardScope::reportUnhandledException();
    }
}
