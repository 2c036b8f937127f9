// BMP files: the bytes dibWrite writes, what happens when writing fails, and files that another
// program (ImageMagick, when installed) reads back to the same pixels.
#include "bitmap_fixture.h"

#include <csignal>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sys/resource.h>

namespace {

// Reads the whole file. A path that cannot be opened yields an empty vector, because the stream
// iterator then starts at its end.
std::vector<BYTE> readFile(const std::string &path) {
    std::ifstream in(path, std::ios::binary);
    return std::vector<BYTE>(std::istreambuf_iterator<char>(in), {});
}

// The temporary stream creates or truncates the file and closes it at the end of the statement, so
// the bytes are on disk before the next line runs.
void writeFile(const std::string &path, const std::vector<BYTE> &bytes) {
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char *>(bytes.data()), std::streamsize(bytes.size()));
}

// Reads little-endian, as BMP headers are: bytes 0x36, 0x04, 0, 0 give 0x436 = 1078, the data
// offset of the 256-colour case.
uint32_t dwordAt(const std::vector<BYTE> &bytes, size_t at) {
    return uint32_t(bytes[at]) | uint32_t(bytes[at + 1]) << 8 | uint32_t(bytes[at + 2]) << 16 |
           uint32_t(bytes[at + 3]) << 24;
}

// Returns names only, in the directory's own order. Each test compares against a single name, so
// the order does not matter.
std::vector<std::string> filesIn(const std::string &folder) {
    std::vector<std::string> names;
    for (const auto &entry : std::filesystem::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    return names;
}

using WriteTest = BitmapTest;

// The expected data offset is 14 + 40 plus whatever sits between header and pixels. A 1024-byte
// table for 256 colours gives 1078, three 4-byte masks give 66, nothing gives 54, and the single
// RLE8 colour gives 58.
TEST_F(WriteTest, TheFileIsTheFileHeaderAndTheWholeBlock) {
    struct Case {
        const char *what;
        DibSpec spec;
        uint32_t dataOffset;
    } cases[] = {
        {"8 bits, 256 colours", DibSpec(3, 2, 8).colors(std::vector<RGBQUAD>(256, quad(1, 2, 3))), 1078},
        {"16-bit bit fields", DibSpec(3, 2, 16).compressed(BI_BITFIELDS).maskWords({0xF800, 0x7E0, 0x1F}),
         66},
        {"24 bits", DibSpec(3, 2, 24), 54},
        {"RLE8 stays compressed",
         DibSpec(3, 2, 8).compressed(BI_RLE8).colors({quad(9, 9, 9)}).pixels({3, 0, 0, 1}), 58},
    };
    for (const Case &c : cases) {
        Dib dib = makeDib(c.spec);
        // Every case writes the same path, so each write replaces the previous file.
        std::string path = root() + "/picture.bmp";
        ASSERT_EQ(dibWrite(path.c_str(), dib.get()), TRUE) << c.what;
        std::vector<BYTE> file = readFile(path);
        std::vector<BYTE> block = dib.bytes();
        // The file is exactly the 14-byte file header followed by every byte of the global block,
        // compressed pixels included.
        ASSERT_EQ(file.size(), block.size() + 14) << c.what;
        EXPECT_EQ(file[0], 'B');
        EXPECT_EQ(file[1], 'M');
        // Offset 2 holds the total file size, and offset 6 holds the reserved words, which must be
        // zero.
        EXPECT_EQ(dwordAt(file, 2), block.size() + 14) << c.what;
        EXPECT_EQ(dwordAt(file, 6), 0u);
        EXPECT_EQ(dwordAt(file, 10), c.dataOffset) << c.what;
        EXPECT_EQ(std::vector<BYTE>(file.begin() + 14, file.end()), block) << c.what;
    }
    // After all four writes, only the written file is left in the folder.
    EXPECT_EQ(filesIn(root()), std::vector<std::string>{"picture.bmp"});
    // Once dibWrite has returned, the cursor is the system arrow again.
    EXPECT_EQ(GetCursor(), LoadCursorA(nullptr, IDC_ARROW));
    expectMessages({});
}

TEST_F(WriteTest, FailuresBeforeWritingLeaveAnExistingFileAlone) {
    Dib dib = makeTrueColour(2, 2, [](int, int) { return 0x123456u; });
    std::string existing = root() + "/existing.bmp";
    writeFile(existing, {1, 2, 3});
    std::string missingFolder = root() + "/no/such/folder/picture.bmp";
    // The three failures are a null handle, a null name and a folder that does not exist. Each
    // call reports one message, in that order.
    EXPECT_EQ(dibWrite(existing.c_str(), nullptr), FALSE);
    EXPECT_EQ(dibWrite(nullptr, dib.get()), FALSE);
    EXPECT_EQ(dibWrite(missingFolder.c_str(), dib.get()), FALSE);
    expectMessages({"dibWrite: No DIB passed!", "dibWrite: No file name found!",
                    "dibWrite: Error while creating file!"});
    // None of the failing calls touched the existing file's three bytes.
    EXPECT_EQ(readFile(existing), (std::vector<BYTE>{1, 2, 3}));
}

// Limits the size of files this process may write for the scope; a longer write fails (EFBIG).
class FileSizeLimit {
public:
    // SIGXFSZ is ignored before the limit is lowered; otherwise crossing the limit would end the
    // test process instead of failing the write. The old handler and limit are saved, and only the
    // soft limit changes.
    explicit FileSizeLimit(rlim_t bytes) {
        previousHandler_ = std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &previous_);
        rlimit limit = previous_;
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    // Restores the limit before the handler, so the signal stays ignored until the larger limit is
    // back.
    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &previous_);
        std::signal(SIGXFSZ, previousHandler_);
    }

private:
    // Holds the limits in force before construction, which the destructor puts back whole.
    rlimit previous_;
    void (*previousHandler_)(int);
};

TEST_F(WriteTest, AFailedWriteLeavesTheExistingFileAndNoTemporaryOne) {
    // Even at one byte per pixel, 40 × 40 pixels exceed the 1000-byte limit, so the write must
    // fail part way through.
    Dib dib = makeTrueColour(40, 40, [](int x, int y) { return uint32_t(x * y); });
    std::string existing = root() + "/existing.bmp";
    writeFile(existing, {1, 2, 3});
    {
        // The block scope lifts the limit before the later, complete write.
        FileSizeLimit limit(1000);
        EXPECT_EQ(dibWrite(existing.c_str(), dib.get()), FALSE);
    }
    expectMessages({"dibWrite: Error while writing file!"});
    EXPECT_EQ(readFile(existing), (std::vector<BYTE>{1, 2, 3}));
    // The partial write left no second file beside the existing one.
    EXPECT_EQ(filesIn(root()), std::vector<std::string>{"existing.bmp"});
    // Written completely, it replaces the file.
    EXPECT_EQ(dibWrite(existing.c_str(), dib.get()), TRUE);
    // The replacement file is the 14-byte header plus the whole block.
    EXPECT_EQ(readFile(existing).size(), GlobalSize(dib.get()) + 14);
}

// ---- peers --------------------------------------------------------------------------------------

bool imageMagickPresent() {
    // Returns zero only when the shell finds both tools on the path; all output is discarded.
    return std::system("command -v convert >/dev/null 2>&1 && command -v identify >/dev/null 2>&1") == 0;
}

// The pixels ImageMagick reads from `path`, red, green, blue, rows top-down.
std::vector<BYTE> pixelsByImageMagick(const std::string &path) {
    // The raw pixels go to a file beside the bitmap, named after it.
    std::string raw = path + ".rgb";
    // The rgb: output format with -depth 8 writes three bytes per pixel and no header. Error
    // output is dropped.
    std::string command = "convert '" + path + "' -depth 8 'rgb:" + raw + "' 2>/dev/null";
    // A failed conversion returns an empty vector, which the callers' size checks catch.
    if (std::system(command.c_str()) != 0)
        return {};
    return readFile(raw);
}

// The pixels of a bitmap handle as ImageMagick lists them, through the library's own expansions.
std::vector<BYTE> pixelsOf(const Dib &dib, const std::function<BYTE(BYTE, int)> &widen) {
    // Each depth goes through the library's own expansion to 24 bits. Any other depth, which is 24
    // in these tests, is copied as it is.
    BITMAPINFOHEADER h = dib.header();
    Dib full;
    switch (h.biBitCount) {
    case 1:
        full = Dib(dib1To24(dib.get()));
        break;
    case 4:
        full = Dib(dib4To24(dib.get()));
        break;
    case 8:
        full = Dib(dib8To24(dib.get()));
        break;
    case 16:
        full = Dib(dib16To24(dib.get()));
        break;
    case 32:
        full = Dib(dib32To24(dib.get()));
        break;
    default:
        full = Dib(dibCopy(dib.get()));
        break;
    }
    std::vector<BYTE> rgb;
    // Memory rows are read from last to first, which for these bottom-up bitmaps is top to bottom,
    // the order ImageMagick lists them in.
    for (int y = h.biHeight - 1; y >= 0; --y)
        for (int x = 0; x < h.biWidth; ++x) {
            // Red is taken from bits 16 to 23, green from 8 to 15 and blue from 0 to 7, so
            // channels 0, 1 and 2 shift by 16, 8 and 0.
            uint32_t c = full.rgb(x, y);
            for (int channel = 0; channel < 3; ++channel)
                rgb.push_back(widen(BYTE(c >> (16 - 8 * channel)), channel));
        }
    return rgb;
}

// Five-bit fields: ImageMagick repeats the high bits below them, the library does not.
BYTE widenFiveBits(BYTE value, int) {
    // A 5-bit value that the library has shifted into the top bits gets its high three bits copied
    // below. For example, 0xF8 becomes 0xFF and 0x80 becomes 0x84.
    return BYTE(value | value >> 5);
}
BYTE widenFiveSixFive(BYTE value, int channel) {
    // Green in 5-6-5 has six bits, so only its top two bits are copied down, and 0xFC becomes
    // 0xFF. Red and blue widen as five-bit values.
    return channel == 1 ? BYTE(value | value >> 6) : widenFiveBits(value, 0);
}

TEST_F(WriteTest, ImageMagickReadsOurFilesOfEveryDepthToTheirPixels) {
    if (!imageMagickPresent())
        GTEST_SKIP() << "ImageMagick's convert is not installed";
    // The odd width of 13 forces row padding at every depth below 32 bits. For example, 13 bytes
    // pad to 16 at 8 bits, and 39 bytes pad to 40 at 24 bits.
    const int width = 13, height = 5;
    // Bytes that vary over the picture.
    auto data = [&](WORD bitCount) {
        // strideOf gives the padded row length, so the pad bytes also receive varying values.
        std::vector<BYTE> bytes(strideOf(width, bitCount) * height);
        for (size_t i = 0; i < bytes.size(); ++i)
            bytes[i] = BYTE(i * 37 + i / 7);
        return bytes;
    };
    std::vector<RGBQUAD> table16, table256;
    // The first 16 entries go to table16 and the other 240 to table256.
    for (int i = 0; i < 256; ++i)
        (i < 16 ? table16 : table256).push_back(quad(BYTE(i * 16 + 3), BYTE(255 - i), BYTE(i * 7)));
    // Putting table16 in front makes table256 hold all 256 entries in formula order, with its
    // first 16 equal to table16.
    table256.insert(table256.begin(), table16.begin(), table16.end());
    auto noAlpha = [&](std::vector<BYTE> bytes) {
        // Rows of 32 bits are already a multiple of four bytes, so every fourth byte from index 3
        // is the top byte of one pixel. Each is cleared so no alpha value is read.
        for (size_t i = 3; i < bytes.size(); i += 4)
            bytes[i] = 0;
        return bytes;
    };
    struct Case {
        const char *what;
        DibSpec spec;
        std::function<BYTE(BYTE, int)> widen;
    } cases[] = {
        {"1 bit", DibSpec(width, height, 1).colors({quad(200, 30, 90), quad(10, 250, 120)}).pixels(data(1)),
         [](BYTE v, int) { return v; }},
        {"4 bits", DibSpec(width, height, 4).colors(table16).pixels(data(4)), [](BYTE v, int) { return v; }},
        {"8 bits", DibSpec(width, height, 8).colors(table256).pixels(data(8)), [](BYTE v, int) { return v; }},
        {"16 bits 5-5-5", DibSpec(width, height, 16).pixels(data(16)), widenFiveBits},
        {"16-bit bit fields 5-6-5",
         DibSpec(width, height, 16)
             .compressed(BI_BITFIELDS)
             .maskWords({0xF800, 0x07E0, 0x001F})
             .pixels(data(16)),
         widenFiveSixFive},
        {"24 bits", DibSpec(width, height, 24).pixels(data(24)), [](BYTE v, int) { return v; }},
        {"32 bits", DibSpec(width, height, 32).pixels(noAlpha(data(32))), [](BYTE v, int) { return v; }},
    };
    for (const Case &c : cases) {
        Dib dib = makeDib(c.spec);
        std::string path = root() + "/peer.bmp";
        ASSERT_EQ(dibWrite(path.c_str(), dib.get()), TRUE) << c.what;
        std::vector<BYTE> theirs = pixelsByImageMagick(path);
        // 13 × 5 pixels at three bytes each makes 195 bytes; any other count means the conversion
        // failed.
        ASSERT_EQ(theirs.size(), size_t(width * height * 3))
            << c.what << ": ImageMagick did not read the file";
        EXPECT_EQ(theirs, pixelsOf(dib, c.widen)) << c.what;
    }
    expectMessages({});
}

// This is the reverse direction: ImageMagick writes a paletted, RLE-compressed file, and the
// library decodes it.
TEST_F(WriteTest, RleFilesOfImageMagickDecodeToItsPixels) {
    if (!imageMagickPresent())
        GTEST_SKIP() << "ImageMagick's convert is not installed";
    std::string path = root() + "/rle.bmp";
    // Runs (the bands) and literals (the noise).
    std::string command = "convert -size 37x11 xc:navy -fill orange -draw 'rectangle 4,2 20,6' "
                          "-fill white -draw 'point 30,3' -fill red -draw 'point 31,3' -fill lime "
                          "-draw 'line 0,10 36,0' -type Palette -colors 16 -compress RLE 'BMP3:" +
                          path + "' 2>/dev/null";
    // A failing command stops the test here rather than comparing files that were never written.
    ASSERT_EQ(std::system(command.c_str()), 0);
    std::vector<BYTE> file = readFile(path);
    // The file must be longer than the 14-byte file header and a 40-byte info header, so the
    // header copy below stays inside it.
    ASSERT_GT(file.size(), 54u);
    // Dropping the file header leaves the block layout that the library takes in a handle.
    std::vector<BYTE> block(file.begin() + 14, file.end());
    BITMAPINFOHEADER h;
    std::memcpy(&h, block.data(), sizeof h);
    ASSERT_EQ(h.biCompression, DWORD(BI_RLE8)) << "ImageMagick wrote no RLE8 file";
    // The block is copied into a movable, zeroed global handle of the same size.
    HGLOBAL handle = GlobalAlloc(GHND, block.size());
    std::memcpy(GlobalLock(handle), block.data(), block.size());
    GlobalUnlock(handle);
    Dib rle(handle);
    Dib decoded(dibRLEtoDIB(rle.get()));
    ASSERT_TRUE(decoded);
    // The decoded 8-bit bitmap goes through dib8To24 inside pixelsOf and is compared without
    // widening.
    EXPECT_EQ(pixelsOf(decoded, [](BYTE v, int) { return v; }), pixelsByImageMagick(path));
    expectMessages({});
}

} // namespace
