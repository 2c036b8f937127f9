/*
 * Writes go to a temporary file named after the target. commit closes it and renames it to the
 * target, and the destructor deletes it if it was never committed.
 */
#include "bitmap/replacing_file.h"

#include <cstdio>

ReplacingFile::ReplacingFile(const char *target) {
    if (!target)
        return;
    target_ = target;
    // Unique among the writers of this process and of others at the same time.
    temporary_ = target_ + ".~" + std::to_string(GetCurrentProcessId()) + "-" +
                 std::to_string(GetCurrentThreadId());
    // On failure OpenFile leaves file_ at HFILE_ERROR, so created() is false.
    OFSTRUCT record{};
    file_ = OpenFile(temporary_.c_str(), &record, OF_CREATE | OF_WRITE);
}

ReplacingFile::~ReplacingFile() {
    if (!created())
        return;
    _lclose(file_);
    DeleteFileA(temporary_.c_str());
}

bool ReplacingFile::commit() {
    if (!created())
        return false;
    const bool closed = _lclose(file_) != HFILE_ERROR;
    // Marking the handle closed stops the destructor from closing the file again or deleting it.
    file_ = HFILE_ERROR;
    if (closed && std::rename(temporary_.c_str(), target_.c_str()) == 0)
        return true;
    DeleteFileA(temporary_.c_str());
    return false;
}
