// The classic file calls: OpenFile, _lopen, _lcreat, _lread, _lwrite, _llseek, _lclose and
// DeleteFileA.
//
// An HFILE is the Linux file descriptor itself. Descriptors are opened close-on-exec: the OS
// gives a child process only the handles marked inheritable, and these never are.
#include "kernel/last_error.h"
#include "kernel/paths.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>

namespace {

int accessFlags(UINT style) {
    switch (style & 3) {
    case OF_WRITE:
        return O_WRONLY;
    case OF_READWRITE:
        return O_RDWR;
    default:
        return O_RDONLY;
    }
}

// The descriptor of `path`, or HFILE_ERROR with the last error set. A folder is refused as the
// OS refuses it, although Linux would open it for reading.
HFILE openPath(const char *path, int flags, mode_t mode = 0666) {
    int file;
    do
        file = open(path, flags | O_CLOEXEC, mode);
    while (file < 0 && errno == EINTR);
    if (file < 0) {
        dzhost::setErrorFromErrno(errno, path);
        return HFILE_ERROR;
    }
    struct stat info;
    if (fstat(file, &info) == 0 && S_ISDIR(info.st_mode)) {
        close(file);
        SetLastError(ERROR_ACCESS_DENIED);
        return HFILE_ERROR;
    }
    return file;
}

// Fills the record as the OS does: its size, and the full path cut to fit.
void describe(OFSTRUCT &record, const char *path) {
    std::memset(&record, 0, sizeof record);
    record.cBytes = sizeof record;
    record.fFixedDisk = 1;
    if (path) {
        std::string full = dzhost::absolutePath(path);
        size_t kept = std::min(full.size(), sizeof record.szPathName - 1);
        std::memcpy(record.szPathName, full.data(), kept);
    }
}

// OpenFile's work, after the record is filled: the descriptor, 1 for a test or deletion that
// succeeded, HFILE_ERROR with the last error set.
HFILE openAsStyled(const char *path, UINT style) {
    if (style & OF_DELETE)
        return DeleteFileA(path) ? 1 : HFILE_ERROR;
    int flags = accessFlags(style);
    if (style & OF_CREATE) {
        flags |= O_CREAT | O_TRUNC;
        // A file created for "reading" is empty; the OS opens it read/write.
        if ((flags & O_ACCMODE) == O_RDONLY)
            flags = (flags & ~O_ACCMODE) | O_RDWR;
    }
    HFILE file = openPath(path, flags);
    if (file != HFILE_ERROR && (style & OF_EXIST)) {
        close(file);
        return 1;
    }
    return file;
}

} // namespace

HFILE OpenFile(LPCSTR path, LPOFSTRUCT record, UINT style) {
    OFSTRUCT scratch;
    if (!record)
        record = &scratch;
    describe(*record, path);
    if (!path) {
        SetLastError(ERROR_INVALID_PARAMETER);
        record->nErrCode = ERROR_INVALID_PARAMETER;
        return HFILE_ERROR;
    }
    if (style & OF_PARSE)
        return 0;
    HFILE result = openAsStyled(path, style);
    if (result == HFILE_ERROR)
        record->nErrCode = static_cast<WORD>(GetLastError());
    return result;
}

HFILE _lopen(LPCSTR path, int readWrite) {
    if (!path) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return HFILE_ERROR;
    }
    return openPath(path, accessFlags(static_cast<UINT>(readWrite)));
}

// attributes: 0 normal, bit 0 read-only (the descriptor itself stays writable).
HFILE _lcreat(LPCSTR path, int attributes) {
    if (!path) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return HFILE_ERROR;
    }
    return openPath(path, O_RDWR | O_CREAT | O_TRUNC, (attributes & 1) ? 0444 : 0666);
}

// One read: a pipe or terminal gives what it has, a regular file all that is left up to `bytes`.
UINT _lread(HFILE file, LPVOID buffer, UINT bytes) {
    ssize_t got;
    do
        got = read(file, buffer, bytes);
    while (got < 0 && errno == EINTR);
    if (got < 0) {
        dzhost::setErrorFromErrno(errno);
        return static_cast<UINT>(HFILE_ERROR);
    }
    return static_cast<UINT>(got);
}

// Writes all `bytes`, looping over short writes.
UINT _lwrite(HFILE file, LPCCH buffer, UINT bytes) {
    UINT done = 0;
    while (done < bytes) {
        ssize_t wrote = write(file, buffer + done, bytes - done);
        if (wrote < 0 && errno == EINTR)
            continue;
        if (wrote <= 0) {
            dzhost::setErrorFromErrno(wrote < 0 ? errno : ENOSPC);
            return static_cast<UINT>(HFILE_ERROR);
        }
        done += static_cast<UINT>(wrote);
    }
    return done;
}

LONG _llseek(HFILE file, LONG offset, int origin) {
    int whence;
    switch (origin) {
    case FILE_BEGIN:
        whence = SEEK_SET;
        break;
    case FILE_CURRENT:
        whence = SEEK_CUR;
        break;
    case FILE_END:
        whence = SEEK_END;
        break;
    default:
        SetLastError(ERROR_INVALID_PARAMETER);
        return HFILE_ERROR;
    }
    off_t position = lseek(file, offset, whence);
    if (position < 0) {
        dzhost::setErrorFromErrno(errno);
        return HFILE_ERROR;
    }
    if (position > INT32_MAX) {
        // Beyond what the 32-bit call can tell; the position has moved all the same.
        SetLastError(ERROR_INVALID_PARAMETER);
        return HFILE_ERROR;
    }
    return static_cast<LONG>(position);
}

HFILE _lclose(HFILE file) {
    // Linux frees the descriptor even when close fails, so there is never a retry.
    if (close(file) != 0) {
        dzhost::setErrorFromErrno(errno);
        return HFILE_ERROR;
    }
    return 0;
}

BOOL DeleteFileA(LPCSTR path) {
    if (!path) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    if (unlink(path) != 0) {
        dzhost::setErrorFromErrno(errno, path);
        return FALSE;
    }
    return TRUE;
}
