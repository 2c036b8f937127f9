#include "gif/gif_file_output.h"

#include "gif/gif_codec_state.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

GifOutputFile::GifOutputFile(const char *target) {
    if (!target)
        return;
    target_ = target;
    // Unique among the writers of this process and of others at the same time.
    temporary_ = target_ + ".~gif" + std::to_string(GetCurrentProcessId()) + "-" +
                 std::to_string(GetCurrentThreadId());
    OFSTRUCT record{};
    gifCodec.file = OpenFile(temporary_.c_str(), &record, OF_CREATE | OF_WRITE);
    created_ = gifCodec.file != HFILE_ERROR;
}

GifOutputFile::~GifOutputFile() {
    if (created_)
        discard();
}

void GifOutputFile::flush() {
    if (buffered_ != 0 && !failed_ &&
        _lwrite(gifCodec.file, reinterpret_cast<LPCCH>(buffer_), UINT(buffered_)) != buffered_)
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

void GifOutputFile::discard() {
    _lclose(gifCodec.file);
    gifCodec.file = HFILE_ERROR;
    DeleteFileA(temporary_.c_str());
    created_ = false;
}

bool GifOutputFile::commit() {
    if (!created_)
        return false;
    flush();
    const bool closed = _lclose(gifCodec.file) != HFILE_ERROR;
    gifCodec.file = HFILE_ERROR;
    created_ = false;
    if (!failed_ && closed && std::rename(temporary_.c_str(), target_.c_str()) == 0)
        return true;
    DeleteFileA(temporary_.c_str());
    return false;
}
