// The fixture of the GIF tests: a headless host with a temporary root, every message box
// recorded with its caption and style (the version question answered as a test chooses), GIF
// files put together byte by byte, a plain LZW encoder of the GIF rules (the child-slot search
// of up to 12 children per code and the linear search behind it) as the reference for ours, and
// giflib as the peer that reads and writes GIF files too.
#pragma once

#include "../bitmap/bitmap_fixture.h"

#include <gif_lib.h>

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

using Bytes = std::vector<BYTE>;

// ---- the reference encoder ----------------------------------------------------------------------

// The image data (minimum code size byte, sub-blocks, terminator) of `pixels` as the GIF rules of
// the writer give them, found the straightforward way.
inline Bytes referenceImageData(const Bytes &pixels, unsigned minimumCodeSize) {
    constexpr uint32_t kNone = 4096, kSlots = 12;
    std::vector<uint32_t> prefix(4096), children(4096 * kSlots);
    std::vector<uint32_t> suffix(4096);
    const uint32_t clear = 1u << minimumCodeSize, end = clear + 1;
    uint32_t next = 0, width = 0, current = kNone;
    Bytes out{BYTE(minimumCodeSize)};
    Bytes block;
    uint32_t bits = 0, held = 0;
    auto emit = [&](uint32_t code) {
        bits |= code << held;
        held += width;
        for (; held >= 8; held -= 8, bits >>= 8) {
            block.push_back(BYTE(bits));
            if (block.size() == 255) {
                out.push_back(255);
                out.insert(out.end(), block.begin(), block.end());
                block.clear();
            }
        }
    };
    auto reset = [&] {
        next = clear + 2;
        for (uint32_t c = 0; c < next; ++c) {
            prefix[c] = kNone;
            suffix[c] = c;
        }
        std::fill(children.begin(), children.end(), kNone);
        width = minimumCodeSize + 1;
    };
    reset();
    emit(clear);
    for (BYTE p : pixels) {
        if (current != kNone) {
            bool full = true, found = false;
            for (uint32_t s = 0; s < kSlots; ++s) {
                const uint32_t child = children[current * kSlots + s];
                if (child == kNone) {
                    full = false;
                    break;
                }
                if (suffix[child] == p) {
                    current = child;
                    found = true;
                    break;
                }
            }
            if (found)
                continue;
            if (full) {
                for (uint32_t c = clear + 2; c < next; ++c)
                    if (prefix[c] == current && suffix[c] == p) {
                        current = c;
                        found = true;
                        break;
                    }
                if (found)
                    continue;
            }
        } else {
            current = p; // the linear search from code 0 finds the root
            continue;
        }
        if (next < 4096) {
            prefix[next] = current;
            suffix[next] = p;
            for (uint32_t s = 0; s < kSlots; ++s)
                if (children[current * kSlots + s] == kNone) {
                    children[current * kSlots + s] = next;
                    break;
                }
            emit(current);
            width = std::max<uint32_t>(3, 32 - __builtin_clz(next));
            ++next;
        } else {
            emit(current);
            emit(clear);
            reset();
        }
        current = p;
    }
    if (current != kNone)
        emit(current);
    emit(end);
    if (held > 0)
        block.push_back(BYTE(bits));
    if (!block.empty()) {
        out.push_back(BYTE(block.size()));
        out.insert(out.end(), block.begin(), block.end());
    }
    out.push_back(0);
    return out;
}

// ---- GIF files by hand ----------------------------------------------------------------------------

inline void putWord(Bytes &out, unsigned value) {
    out.push_back(BYTE(value));
    out.push_back(BYTE(value >> 8));
}

// Red, green, blue triples: entry i is (i, 2i, 3i) mod 256 plus `salt` in red.
inline Bytes colourTriples(unsigned count, BYTE salt = 0) {
    Bytes out;
    for (unsigned i = 0; i < count; ++i)
        out.insert(out.end(), {BYTE(i + salt), BYTE(2 * i), BYTE(3 * i)});
    return out;
}

// A GIF file put together block by block.
struct GifFile {
    Bytes bytes;

    // Signature and logical screen descriptor; a global table of `globalColours` entries
    // (0: none) follows.
    static GifFile screen(unsigned width, unsigned height, unsigned globalColours,
                          const char *version = "89a") {
        GifFile f;
        f.bytes = {'G', 'I', 'F', BYTE(version[0]), BYTE(version[1]), BYTE(version[2])};
        putWord(f.bytes, width);
        putWord(f.bytes, height);
        unsigned sizeField = 0;
        while (globalColours > (2u << sizeField))
            ++sizeField;
        f.bytes.push_back(BYTE(globalColours ? 0x80 | sizeField : 0));
        f.bytes.push_back(0); // background
        f.bytes.push_back(0); // aspect
        if (globalColours) {
            Bytes table = colourTriples(2u << sizeField);
            f.bytes.insert(f.bytes.end(), table.begin(), table.end());
        }
        return f;
    }
    // An image descriptor; `localColours` entries of a local table (salted 100) when not 0.
    GifFile &descriptor(unsigned left, unsigned top, unsigned width, unsigned height, bool interlaced = false,
                        unsigned localColours = 0) {
        bytes.push_back(0x2C);
        putWord(bytes, left);
        putWord(bytes, top);
        putWord(bytes, width);
        putWord(bytes, height);
        unsigned sizeField = 0;
        while (localColours > (2u << sizeField))
            ++sizeField;
        bytes.push_back(BYTE((interlaced ? 0x40 : 0) | (localColours ? 0x80 | sizeField : 0)));
        if (localColours) {
            Bytes table = colourTriples(2u << sizeField, 100);
            bytes.insert(bytes.end(), table.begin(), table.end());
        }
        return *this;
    }
    // An image: descriptor and the reference encoding of `pixels` (in file order).
    GifFile &image(unsigned left, unsigned top, unsigned width, unsigned height, const Bytes &pixels,
                   unsigned minimumCodeSize, bool interlaced = false, unsigned localColours = 0) {
        descriptor(left, top, width, height, interlaced, localColours);
        return raw(referenceImageData(pixels, minimumCodeSize));
    }
    GifFile &raw(const Bytes &more) {
        bytes.insert(bytes.end(), more.begin(), more.end());
        return *this;
    }
    GifFile &comment(const std::string &text) {
        raw({0x21, 0xFE, BYTE(text.size())});
        bytes.insert(bytes.end(), text.begin(), text.end());
        bytes.push_back(0);
        return *this;
    }
    GifFile &trailer() { return raw({0x3B}); }
};

// ---- giflib ---------------------------------------------------------------------------------------

// What giflib reads from a file: the first image's indices (rows top-down in image order, also
// for interlaced files) and the colours that apply to it.
struct PeerPicture {
    bool read = false;
    int screenWidth = 0, screenHeight = 0;
    int width = 0, height = 0;
    Bytes indices;
    std::vector<GifColorType> colours;
    int imageCount = 0;
};

inline PeerPicture readWithGiflib(const std::string &path) {
    PeerPicture picture;
    int error = 0;
    GifFileType *gif = DGifOpenFileName(path.c_str(), &error);
    if (!gif)
        return picture;
    if (DGifSlurp(gif) == GIF_OK && gif->ImageCount > 0) {
        const SavedImage &image = gif->SavedImages[0];
        picture.read = true;
        picture.screenWidth = gif->SWidth;
        picture.screenHeight = gif->SHeight;
        picture.width = image.ImageDesc.Width;
        picture.height = image.ImageDesc.Height;
        picture.imageCount = gif->ImageCount;
        picture.indices.assign(image.RasterBits, image.RasterBits + size_t(picture.width) * picture.height);
        const ColorMapObject *map = image.ImageDesc.ColorMap ? image.ImageDesc.ColorMap : gif->SColorMap;
        if (map)
            picture.colours.assign(map->Colors, map->Colors + map->ColorCount);
    }
    DGifCloseFile(gif, &error);
    return picture;
}

// What giflib is asked to write: one image at (0, 0) with a global or a local table.
struct PeerWrite {
    int width = 1, height = 1;
    int colourBits = 8; // the table has 2^colourBits entries
    bool interlaced = false, localTable = false, gif89 = true;
    bool extensions = false; // a comment, a graphic control block with transparency, an application block
    Bytes indices;           // rows top-down
};

inline bool writeWithGiflib(const std::string &path, const PeerWrite &w) {
    int error = 0;
    GifFileType *gif = EGifOpenFileName(path.c_str(), false, &error);
    if (!gif)
        return false;
    const int colours = 1 << w.colourBits;
    std::vector<GifColorType> entries(colours);
    for (int i = 0; i < colours; ++i)
        entries[i] = GifColorType{BYTE(i * 7), BYTE(255 - i), BYTE(i * 3)};
    ColorMapObject *map = GifMakeMapObject(colours, entries.data());
    EGifSetGifVersion(gif, w.gif89);
    bool ok =
        EGifPutScreenDesc(gif, w.width, w.height, w.colourBits, 0, w.localTable ? nullptr : map) == GIF_OK;
    if (ok && w.extensions) {
        ok = EGifPutComment(gif, "made by giflib for a test") == GIF_OK;
        GraphicsControlBlock control{};
        control.TransparentColor = 1;
        control.DelayTime = 10;
        GifByteType block[4];
        const size_t length = EGifGCBToExtension(&control, block);
        ok = ok && EGifPutExtension(gif, GRAPHICS_EXT_FUNC_CODE, int(length), block) == GIF_OK;
        ok = ok && EGifPutExtensionLeader(gif, APPLICATION_EXT_FUNC_CODE) == GIF_OK &&
             EGifPutExtensionBlock(gif, 11, "NETSCAPE2.0") == GIF_OK &&
             EGifPutExtensionBlock(gif, 3, "\x01\x00\x00") == GIF_OK &&
             EGifPutExtensionTrailer(gif) == GIF_OK;
    }
    ok = ok &&
         EGifPutImageDesc(gif, 0, 0, w.width, w.height, w.interlaced, w.localTable ? map : nullptr) == GIF_OK;
    // giflib takes the rows in the order the file holds them.
    std::vector<int> order;
    if (w.interlaced) {
        for (int first : {0, 4, 2, 1})
            for (int row = first; row < w.height; row += first == 0 ? 8 : first == 4 ? 8 : first == 2 ? 4 : 2)
                order.push_back(row);
    } else {
        for (int row = 0; row < w.height; ++row)
            order.push_back(row);
    }
    for (int row : order) {
        Bytes line(w.indices.begin() + size_t(row) * w.width, w.indices.begin() + size_t(row + 1) * w.width);
        ok = ok && EGifPutLine(gif, line.data(), w.width) == GIF_OK;
    }
    GifFreeMapObject(map);
    return EGifCloseFile(gif, &error) == GIF_OK && ok;
}

// ---- pictures ------------------------------------------------------------------------------------

// Indices of a picture by kind: noise over `levels` values, smooth bands, or flat blocks.
enum class Kind { noise, bands, blocks };
inline Bytes picture(Kind kind, int width, int height, unsigned levels, unsigned seed = 1) {
    std::mt19937 random(seed);
    Bytes out(size_t(width) * height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            unsigned value = 0;
            switch (kind) {
            case Kind::noise:
                value = random() % levels;
                break;
            case Kind::bands:
                value = (x / 3 + y / 5 + (random() % 7 == 0)) % levels;
                break;
            case Kind::blocks:
                value = ((x / 16) * 7 + (y / 16) * 3) % levels;
                break;
            }
            out[size_t(y) * width + x] = BYTE(value);
        }
    return out;
}

// A 1-, 4- or 8-bit bitmap from indices given top-down, with `colours` table entries; entry i is
// (i, 255 − i, 7i).
inline Dib indexedDib(LONG width, LONG height, WORD bitCount, const Bytes &indices, unsigned colours) {
    DibSpec spec(width, height, bitCount);
    for (unsigned i = 0; i < colours; ++i)
        spec.table.push_back(quad(BYTE(i), BYTE(255 - i), BYTE(7 * i)));
    const size_t stride = strideOf(width, bitCount);
    spec.data.assign(stride * size_t(height), 0);
    for (LONG y = 0; y < height; ++y)
        for (LONG x = 0; x < width; ++x) {
            const unsigned bit = unsigned(x) * bitCount;
            spec.data[stride * size_t(height - 1 - y) + bit / 8] |=
                BYTE(indices[size_t(y) * width + x] << (8 - bitCount - bit % 8));
        }
    return makeDib(spec);
}

// ---- the fixture ---------------------------------------------------------------------------------

struct ShownBox {
    std::string text, caption;
    UINT style;
};

class GifTest : public HostTest {
protected:
    void SetUp() override {
        HostTest::SetUp();
        DZHOSTRESPONDER responder = {};
        responder.context = this;
        responder.messageBox = &GifTest::recordBox;
        dzhostSetResponder(&responder);
    }
    void TearDown() override {
        dzhostSetResponder(nullptr);
        HostTest::TearDown();
    }

    std::string path(const std::string &name) const { return root() + "/" + name; }
    std::string put(const std::string &name, const Bytes &bytes) const {
        std::ofstream(path(name), std::ios::binary)
            .write(reinterpret_cast<const char *>(bytes.data()), bytes.size());
        return path(name);
    }
    Bytes fileBytes(const std::string &name) const {
        std::ifstream in(path(name), std::ios::binary);
        return Bytes(std::istreambuf_iterator<char>(in), {});
    }
    // Reads `bytes` as a GIF file.
    Dib readGif(const Bytes &bytes) { return Dib(dibReadGIF(put("in.gif", bytes).c_str())); }

    // The error texts shown since the last call (which forgets them); each had the library's
    // caption and style.
    std::vector<std::string> takeMessages() {
        std::vector<std::string> texts;
        for (const ShownBox &box : std::exchange(boxes_, {})) {
            EXPECT_EQ(box.caption, "Dizivava Error Message") << box.text;
            EXPECT_EQ(box.style, UINT(MB_OK | MB_SETFOREGROUND)) << box.text;
            texts.push_back(box.text);
        }
        return texts;
    }
    void expectMessages(std::initializer_list<std::string> expected) {
        EXPECT_EQ(takeMessages(), std::vector<std::string>(expected));
    }
    std::vector<ShownBox> takeBoxes() { return std::exchange(boxes_, {}); }

    int questionAnswer_ = IDOK;

private:
    static int recordBox(void *context, HWND owner, const char *text, const char *caption, UINT style) {
        auto *self = static_cast<GifTest *>(context);
        EXPECT_EQ(owner, nullptr);
        self->boxes_.push_back(ShownBox{text, caption, style});
        return style & MB_OKCANCEL ? self->questionAnswer_ : IDOK;
    }
    std::vector<ShownBox> boxes_;
};

// The indices of a 1-, 4- or 8-bit bitmap as an image: rows top-down, one byte a pixel.
inline Bytes imageIndices(const Dib &dib) {
    const BYTE *block = static_cast<const BYTE *>(GlobalLock(dib.get()));
    BITMAPINFOHEADER h;
    std::memcpy(&h, block, sizeof h);
    const unsigned width = unsigned(h.biWidth), height = unsigned(std::abs(h.biHeight));
    const BYTE *bits = block + 40 + 4 * dibGetColorsInPalette(&h);
    const size_t stride = strideOf(h.biWidth, h.biBitCount);
    Bytes out;
    out.reserve(size_t(width) * height);
    for (unsigned row = 0; row < height; ++row) {
        const BYTE *line = bits + stride * (h.biHeight < 0 ? row : height - 1 - row);
        for (unsigned x = 0; x < width; ++x) {
            switch (h.biBitCount) {
            case 1:
                out.push_back(line[x / 8] >> (7 - x % 8) & 1);
                break;
            case 4:
                out.push_back(x % 2 ? line[x / 2] & 15 : line[x / 2] >> 4);
                break;
            default:
                out.push_back(line[x]);
            }
        }
    }
    GlobalUnlock(dib.get());
    return out;
}
