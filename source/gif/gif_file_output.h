// The file dibWriteGIF writes, through a buffer. It takes the target's place only when every
// byte is out; a write that fails at any point leaves an existing file as it was.
#pragma once

#include "bitmap/replacing_file.h"

#include <windows.h>

#include <cstddef>
#include <string>

class GifOutputFile {
public:
    // Creates the file as the codec state's file handle; see created().
    explicit GifOutputFile(const char *target);
    ~GifOutputFile();
    GifOutputFile(const GifOutputFile &) = delete;
    GifOutputFile &operator=(const GifOutputFile &) = delete;

    bool created() const { return file_.created(); }

    // Appends bytes; a failure is remembered and makes commit() fail.
    void write(const void *data, size_t count);
    void writeByte(BYTE byte) {
        if (buffered_ == sizeof buffer_)
            flush();
        buffer_[buffered_++] = byte;
    }
    void writeWord(unsigned value) {
        writeByte(BYTE(value));
        writeByte(BYTE(value >> 8));
    }

    // Writes what is buffered, closes the file and puts it in the target's place; false when
    // any write, the close or the rename failed.
    bool commit();

private:
    void flush();

    ReplacingFile file_;
    bool failed_ = false;
    BYTE buffer_[32 * 1024];
    size_t buffered_ = 0;
};
