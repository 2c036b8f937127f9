/*
 * GifInputFile opens a GIF as gifCodec.file and empties the read-ahead buffer. Reads take bytes
 * from that buffer and refill it from the file up to 64 KB at a time. The destructor closes the
 * handle and empties the buffer again.
 */
#include "gif/gif_file_input.h"

#include <algorithm>
#include <cstring>

GifInputFile::GifInputFile(const char *fileName) {
    gifCodec.inputNext = gifCodec.inputEnd = 0;
    OFSTRUCT record{};
    gifCodec.file = fileName ? OpenFile(fileName, &record, OF_READ) : HFILE_ERROR;
}

GifInputFile::~GifInputFile() {
    if (gifCodec.file != HFILE_ERROR)
        _lclose(gifCodec.file);
    gifCodec.file = HFILE_ERROR;
    gifCodec.inputNext = gifCodec.inputEnd = 0;
}

bool gifRefillInput() {
    if (gifCodec.file == HFILE_ERROR)
        return false;
    const UINT got = _lread(gifCodec.file, gifCodec.input, UINT(sizeof gifCodec.input));
    gifCodec.inputNext = 0;
    // A failed _lread returns HFILE_ERROR, which counts as nothing read and so as the end of the
    // file.
    gifCodec.inputEnd = got == UINT(HFILE_ERROR) ? 0 : got;
    return gifCodec.inputEnd > 0;
}

size_t gifRead(BYTE *into, size_t count) {
    size_t done = 0;
    while (done < count) {
        if (gifCodec.inputNext == gifCodec.inputEnd && !gifRefillInput())
            break;
        // With 4 bytes unread and count 10, 4 are copied, the buffer is refilled, and 6 more
        // follow.
        const size_t piece = std::min(count - done, gifCodec.inputEnd - gifCodec.inputNext);
        std::memcpy(into + done, gifCodec.input + gifCodec.inputNext, piece);
        gifCodec.inputNext += piece;
        done += piece;
    }
    return done;
}
