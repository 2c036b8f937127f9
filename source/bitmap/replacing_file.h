// A file that takes the place of another only once it is complete: it is written under a
// temporary name in the target's folder and renamed over the target by commit(). A write that
// fails, or a file never committed, leaves an existing target as it was and no temporary file.
#pragma once

#include <windows.h>

#include <string>

class ReplacingFile {
public:
    // Creates the temporary file; see created().
    explicit ReplacingFile(const char *target);
    // Closes and deletes the temporary file unless it was committed.
    ~ReplacingFile();
    ReplacingFile(const ReplacingFile &) = delete;
    ReplacingFile &operator=(const ReplacingFile &) = delete;

    bool created() const { return file_ != HFILE_ERROR; }
    HFILE handle() const { return file_; }

    // Closes the file and renames it over the target; false when the close or the rename failed
    // (the temporary file is then deleted).
    bool commit();

private:
    std::string target_, temporary_;
    HFILE file_ = HFILE_ERROR;
};
