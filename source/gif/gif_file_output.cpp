/*
 * GifOutputFile writes through a 32 KB buffer into a ReplacingFile and lends that file's handle to
 * gifCodec.file for its lifetime. The buffer is flushed when it is full and on commit, which then
 * hands over to the ReplacingFile's commit.
 */
#include "gif/gif_file_output.h"

#include "gif/gif_codec_state.h"

#include <algorithm>
#include <cstring>

GifOutputFile::GifOutputFile(const char *target) : file_(target) { gifCodec.file = file_.handle(); }

GifOutputFile::~GifOutputFile() { gifCodec.file = HFILE_ERROR; }

void GifOutputFile::flush() {
    // After a failure nothing more is written, but the buffer is still emptied, so writes keep
    // going until commit reports the failure.
    if (buffered_ != 0 && !failed_ &&
        _lwrite(file_.handle(), reinterpret_cast<LPCCH>(buffer_), UINT(buffered_)) != buffered_)
        failed_ = true;
    buffered_ = 0;
}

void GifOutputFile::write(const void *data, size_t count) {
    const BYTE *from = static_cast<const BYTE *>(data);
    while (count > 0) {
        if (buffered_ == sizeof buffer_)
            flush();
        const size_t piece = std::min(count, sizeof buffer_ - buffered_);
        std::memcpy(buffer_ + buffered_, from, piece);
        buffered_ += piece;
        from += piece;
        count -= piece;
    }
}

bool GifOutputFile::commit() {
    if (!created())
        return false;
    flush();
    gifCodec.file = HFILE_ERROR;
    return !failed_ && file_.commit();
}
