// GetLastError / SetLastError and the errno mapping.
#include "kernel/last_error.h"

#include <cerrno>
#include <string>
#include <sys/stat.h>

namespace {

thread_local DWORD lastError = ERROR_SUCCESS;

// True when the folder that would hold `path` exists.
bool parentFolderExists(const char *path) {
    std::string folder(path);
    size_t slash = folder.find_last_of('/');
    if (slash == std::string::npos)
        return true; // the current directory
    folder.resize(slash == 0 ? 1 : slash);
    struct stat info;
    return stat(folder.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

} // namespace

DWORD GetLastError(void) {
    return lastError;
}

void SetLastError(DWORD errorCode) {
    lastError = errorCode;
}

namespace dzhost {

DWORD errorFromErrno(int err, const char *path) {
    switch (err) {
    case 0:
        return ERROR_SUCCESS;
    case ENOENT:
        return path && !parentFolderExists(path) ? ERROR_PATH_NOT_FOUND : ERROR_FILE_NOT_FOUND;
    case ENOTDIR:
    case ENAMETOOLONG:
    case ELOOP:
        return ERROR_PATH_NOT_FOUND;
    case EEXIST:
        return ERROR_FILE_EXISTS;
    case EBADF:
        return ERROR_INVALID_HANDLE;
    case ENOMEM:
        return ERROR_NOT_ENOUGH_MEMORY;
    case EINVAL:
        return ERROR_INVALID_PARAMETER;
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
        return ERROR_WRITE_FAULT;
    case EIO:
        return ERROR_READ_FAULT;
    default:
        // EACCES, EPERM, EISDIR, EROFS, ETXTBSY, EBUSY …: the OS reports all of these as a
        // refusal to touch the file.
        return ERROR_ACCESS_DENIED;
    }
}

DWORD setErrorFromErrno(int err, const char *path) {
    DWORD code = errorFromErrno(err, path);
    SetLastError(code);
    return code;
}

} // namespace dzhost
