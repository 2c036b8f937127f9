// The argument checks of the second build (Roverora20r, compiled with DZ_ARGUMENT_CHECKS):
// assertions that end the program with the failed condition and its source file, and probes
// that test whether a pointer argument can be read before the export uses it. In the first
// build both compile to nothing and every probe passes.
#pragma once

#ifdef DZ_ARGUMENT_CHECKS
inline constexpr bool argumentChecks = true;
#else
inline constexpr bool argumentChecks = false;
#endif

// Prints "Assertion failed: <condition>, file <file>, line <line>" and aborts the process.
[[noreturn]] void failAssertion(const char *condition, const char *file, int line);

#ifdef DZ_ARGUMENT_CHECKS
#define DZ_ASSERT(condition) ((condition) ? (void)0 : failAssertion(#condition, __FILE__, __LINE__))
#else
#define DZ_ASSERT(condition) ((void)0)
#endif

// True when one byte can be read at `pointer`, tested without touching it (a fault-free read
// through the kernel).
bool isReadable(const void *pointer);

// Shows the probe's message when `pointer` cannot be read; true when it can.
bool reportInaccessible(const void *pointer, const char *what);

// The probe of an export's pointer argument: in the second build, when the byte at `pointer`
// cannot be read, shows "Pointer to inaccessible memory: " followed by `what` (for example
// "smAddNode(NodeToAdd)") and returns false, and the export returns 0 or null at once.
inline bool probeArgument(const void *pointer, const char *what) {
    if constexpr (argumentChecks) {
        return reportInaccessible(pointer, what);
    }
    return true;
}
