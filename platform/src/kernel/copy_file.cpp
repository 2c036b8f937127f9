// CopyFileA.
//
// The copy is written to a temporary file beside the target and renamed into place, so the
// target's name always shows either what was there before or the complete copy — never a
// partial one. With failIfExists the rename refuses to replace, which also closes the window
// between "is it there?" and the rename.
#include "kernel/last_error.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <string>
#include <vector>

namespace {

// A name for the temporary copy in the target's folder: hidden, and unique through mkostemp.
std::string temporaryPattern(const std::string &target) {
    size_t slash = target.find_last_of('/');
    size_t nameStart = slash == std::string::npos ? 0 : slash + 1;
    return target.substr(0, nameStart) + "." + target.substr(nameStart) + ".copy-XXXXXX";
}

// Copies everything from `source` to `target`; FALSE with the last error set.
bool copyContents(int source, int target) {
    std::vector<char> buffer(64 * 1024);
    for (;;) {
        UINT got = _lread(source, buffer.data(), static_cast<UINT>(buffer.size()));
        if (got == static_cast<UINT>(HFILE_ERROR))
            return false;
        if (got == 0)
            return true;
        if (_lwrite(target, buffer.data(), got) == static_cast<UINT>(HFILE_ERROR))
            return false;
    }
}

// Gives the finished copy its name; FALSE with the last error set.
bool publish(const std::string &temporary, const char *target, bool failIfExists) {
    if (!failIfExists) {
        if (rename(temporary.c_str(), target) == 0)
            return true;
    } else {
        if (renameat2(AT_FDCWD, temporary.c_str(), AT_FDCWD, target, RENAME_NOREPLACE) == 0)
            return true;
        // A file system without no-replace renames: a hard link refuses to replace as well.
        if (errno == EINVAL && link(temporary.c_str(), target) == 0) {
            unlink(temporary.c_str());
            return true;
        }
    }
    dzhost::setErrorFromErrno(errno, target);
    return false;
}

} // namespace

BOOL CopyFileA(LPCSTR existingPath, LPCSTR newPath, BOOL failIfExists) {
    if (!existingPath || !newPath) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    HFILE source = _lopen(existingPath, OF_READ);
    if (source == HFILE_ERROR)
        return FALSE;
    struct stat sourceInfo;
    fstat(source, &sourceInfo);
    if (failIfExists && access(newPath, F_OK) == 0) {
        _lclose(source);
        SetLastError(ERROR_FILE_EXISTS);
        return FALSE;
    }

    std::string temporary = temporaryPattern(newPath);
    int target = mkostemp(temporary.data(), O_CLOEXEC);
    if (target < 0) {
        dzhost::setErrorFromErrno(errno, newPath);
        _lclose(source);
        return FALSE;
    }
    bool copied = copyContents(source, target);
    _lclose(source);
    // The copy keeps the source's permission bits (mkostemp made it 0600).
    if (copied)
        fchmod(target, sourceInfo.st_mode & 07777);
    if (_lclose(target) == HFILE_ERROR)
        copied = false;
    if (!copied || !publish(temporary, newPath, failIfExists != FALSE)) {
        unlink(temporary.c_str());
        return FALSE;
    }
    return TRUE;
}
