// The calling thread's last error and the one mapping from Linux errno values to the OS's
// error codes, so that every call that fails in the C library reports the same code.
#pragma once

#include "host_kernel.h"

namespace dzhost {

// The OS's code for errno `err`. With a path, ENOENT tells a missing file
// (ERROR_FILE_NOT_FOUND) from a missing folder on the way to it (ERROR_PATH_NOT_FOUND).
DWORD errorFromErrno(int err, const char *path = nullptr);
// Sets the last error from errno `err` and returns the code set.
DWORD setErrorFromErrno(int err, const char *path = nullptr);

} // namespace dzhost
