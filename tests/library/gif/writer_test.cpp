// dibWriteGIF: the file byte for byte, the conversions of deep and run-length bitmaps, and the
// failures, which leave an existing file as it was.
#include "gif_fixture.h"

#include <signal.h>
#include <sys/resource.h>

#include <filesystem>

namespace {

class GifWriterTest : public GifTest {
protected:
    // Writes `dib` and gives the file's bytes (empty when the call failed).
    Bytes written(const Dib &dib, int version = 87, BOOL interlace = FALSE) {
        // The old file is removed, so the bytes read back can only come from this call.
        std::filesystem::remove(path("out.gif"));
        if (!dibWriteGIF(path("out.gif").c_str(), dib.get(), version, interlace))
            return {};
        return fileBytes("out.gif");
    }
    // Only the target may be in the folder: no temporary file is left behind.
    void expectOnlyTarget(bool targetExists) {
        std::vector<std::string> names;
        // The folder is listed in iteration order; with at most one expected name, the order does
        // not matter.
        for (const auto &entry : std::filesystem::directory_iterator(root()))
            names.push_back(entry.path().filename().string());
        EXPECT_EQ(names, targetExists ? std::vector<std::string>{"out.gif"} : std::vector<std::string>{});
    }
};

TEST_F(GifWriterTest, A4x1EightBitPictureIsWrittenByteForByte) {
    Dib dib = indexedDib(4, 1, 8, {0, 0, 0, 0}, 256);
    const Bytes file = written(dib);
    // 6 signature + 7 screen descriptor + 768 table + 10 image descriptor + 9 data + 1 trailer =
    // 801 bytes.
    ASSERT_EQ(file.size(), 6 + 7 + 768 + 10 + 9 + 1u);
    expectMessages({});
    // Packed 0xF7 is the global-table flag, colour resolution 7 and table size 7, so 256 entries.
    EXPECT_EQ(Bytes(file.begin(), file.begin() + 13),
              (Bytes{'G', 'I', 'F', '8', '7', 'a', 4, 0, 1, 0, 0xF7, 0, 0}));
    // Entry 200 is (200, 255 - 200, 7 * 200 cut to a byte).
    EXPECT_EQ(Bytes(file.begin() + 13 + 3 * 200, file.begin() + 13 + 3 * 201), (Bytes{200, 55, BYTE(1400)}));
    // After the image descriptor come code size 8, one 6-byte sub-block, the zero terminator and
    // the trailer 0x3B.
    EXPECT_EQ(Bytes(file.begin() + 781, file.end()),
              (Bytes{0x2C, 0,    0,    0,    0,    4,    0,    1,    0,    0x07,
                     0x08, 0x06, 0x00, 0x01, 0x08, 0x04, 0x10, 0x10, 0x00, 0x3B}));
}

TEST_F(GifWriterTest, An8x1OneBitPictureIsWrittenByteForByte) {
    Dib dib = indexedDib(8, 1, 1, {1, 0, 1, 0, 1, 0, 1, 0}, 2);
    const Bytes file = written(dib, 89);
    expectMessages({});
    // Screen packed 0x80 means a 2-entry global table. Code size 2 makes the codes start at 3
    // bits, and the whole stream fits in one 3-byte sub-block.
    EXPECT_EQ(file, (Bytes{'G',  'I',  'F',  '8',  '9',  'a',  8,   0, 1, 0,    0x80, 0, 0, //
                           0,    255,  0,    1,    254,  7,                                 // the table
                           0x2C, 0,    0,    0,    0,    8,    0,   1, 0, 0x00,             //
                           0x02, 0x03, 0x0C, 0x8C, 0x50, 0x00, 0x3B}));
}

TEST_F(GifWriterTest, TheTableIsPaddedWithBlackToTheFullDepth) {
    struct Case {
        WORD bitCount;
        unsigned used; // biClrUsed
        BYTE packed;
    };
    // Packed bytes: 0xF7 for 256 entries, 0x80 | 0x30 | 3 = 0xB3 for 16 entries, and 0x80 for 2
    // entries.
    for (const Case &c : {Case{8, 16, 0xF7}, Case{4, 3, 0xB3}, Case{1, 1, 0x80}}) {
        SCOPED_TRACE(c.bitCount);
        Dib dib = indexedDib(3, 2, c.bitCount, {0, 0, 0, 0, 0, 0}, c.used);
        const Bytes file = written(dib);
        expectMessages({});
        ASSERT_GT(file.size(), 13u + 3 * (1u << c.bitCount));
        EXPECT_EQ(file[10], c.packed);
        const Bytes table(file.begin() + 13, file.begin() + 13 + 3 * (1u << c.bitCount));
        for (unsigned i = 0; i < (1u << c.bitCount); ++i) {
            // Entries at or beyond biClrUsed are black. With 4 bits and 3 used, entries 3 to 15
            // are (0, 0, 0).
            const Bytes expected = i < c.used ? Bytes{BYTE(i), BYTE(255 - i), BYTE(7 * i)} : Bytes{0, 0, 0};
            EXPECT_EQ(Bytes(table.begin() + 3 * i, table.begin() + 3 * i + 3), expected) << i;
        }
    }
}

TEST_F(GifWriterTest, InterlacedRowsAreWrittenInPassOrder) {
    Bytes indices, passOrder;
    for (int row = 0; row < 10; ++row)
        indices.insert(indices.end(), 2, BYTE(row));
    // GIF pass order is every 8th row from 0, every 8th from 4, every 4th from 2, then every 2nd
    // from 1.
    for (int row : {0, 8, 4, 2, 6, 1, 3, 5, 7, 9})
        passOrder.insert(passOrder.end(), 2, BYTE(row));
    Dib dib = indexedDib(2, 10, 4, indices, 16);
    const Bytes file = written(dib, 89, TRUE);
    expectMessages({});
    const size_t descriptor = 13 + 3 * 16;
    // The descriptor sits at 13 + 48 = 61. Its packed byte holds the interlace flag 0x40 and the
    // low bits 3 the writer sets for a 4-bit picture.
    EXPECT_EQ(file[descriptor + 9], 0x40 | 3);
    EXPECT_EQ(Bytes(file.begin() + descriptor + 10, file.end() - 1), referenceImageData(passOrder, 4));
}

TEST_F(GifWriterTest, ABitmapStoredTopDownIsWrittenTheRightWayUp) {
    DibSpec spec(2, -2, 8);
    spec.table = {quad(0, 0, 0), quad(1, 1, 1), quad(2, 2, 2), quad(3, 3, 3)};
    // Rows are padded to 4 bytes, so the stored rows are {1, 2} and {3, 0}.
    spec.data = {1, 2, 0, 0, 3, 0, 0, 0}; // first stored row is the top one
    Dib dib = makeDib(spec);
    ASSERT_FALSE(written(dib).empty());
    expectMessages({});
    EXPECT_EQ(readWithGiflib(path("out.gif")).indices, (Bytes{1, 2, 3, 0}));
}

TEST_F(GifWriterTest, DeepBitmapsAreWrittenAsGreyPictures) {
    // Red and green of 24, 16 (5-5-5) and 32 bits: grey (77 R + 151 G + 28 B) / 256.
    Dib deep24 = makeTrueColour(2, 1, [](int x, int) { return x == 0 ? 0xFF0000u : 0x00FF00u; });
    DibSpec spec16(2, 1, 16);
    spec16.data = {0x00, 0x7C, 0xE0, 0x03}; // 0x7C00 red, 0x03E0 green
    DibSpec spec32(2, 1, 32);
    // 32-bit pixels are stored blue, green, red, spare: first red, then green.
    spec32.data = {0, 0, 255, 0, 0, 255, 0, 0};
    Dib deep16 = makeDib(spec16), deep32 = makeDib(spec32);
    struct Case {
        const char *name;
        const Dib &dib;
        Bytes grey;
    };
    for (const Case &c : {Case{"24 bits", deep24, {76, 150}}, Case{"16 bits", deep16, {74, 146}},
                          Case{"32 bits", deep32, {76, 150}}}) {
        SCOPED_TRACE(c.name);
        ASSERT_FALSE(written(c.dib).empty());
        expectMessages({});
        const PeerPicture peer = readWithGiflib(path("out.gif"));
        EXPECT_EQ(peer.indices, c.grey);
        ASSERT_EQ(peer.colours.size(), 256u);
        // The grey table's entries 0, 76 and 255 must sum to 3 i.
        for (int i : {0, 76, 255})
            EXPECT_EQ(peer.colours[i].Red + peer.colours[i].Green + peer.colours[i].Blue, 3 * i);
    }
    // Reduced to 8 bits by the caller, the colours stay.
    Dib reduced(dibReduceColors(deep24.get(), 8, 2));
    ASSERT_TRUE(reduced);
    ASSERT_FALSE(written(reduced).empty());
    const PeerPicture peer = readWithGiflib(path("out.gif"));
    ASSERT_EQ(peer.indices.size(), 2u);
    // After the reduction the palette still holds a strong red and a strong green.
    EXPECT_GT(peer.colours[peer.indices[0]].Red, 200);
    EXPECT_GT(peer.colours[peer.indices[1]].Green, 200);
}

TEST_F(GifWriterTest, RunLengthBitmapsAreDecodedFirst) {
    // RLE8: a run of 3 times index 2 and the end of the bitmap.
    DibSpec spec(3, 1, 8);
    spec.compression = BI_RLE8;
    spec.table = {quad(0, 0, 0), quad(9, 9, 9), quad(200, 100, 50)};
    // In RLE8, the pair 3, 2 is a run of three index-2 pixels and 0, 1 ends the bitmap.
    spec.data = {3, 2, 0, 1};
    Dib dib = makeDib(spec);
    ASSERT_FALSE(written(dib).empty());
    expectMessages({});
    const PeerPicture peer = readWithGiflib(path("out.gif"));
    EXPECT_EQ(peer.indices, (Bytes{2, 2, 2}));
    EXPECT_EQ(peer.colours[2].Red, 200);
}

TEST_F(GifWriterTest, BadArgumentsChangeNoFile) {
    const Bytes before = {'k', 'e', 'e', 'p'};
    put("out.gif", before);
    Dib dib = indexedDib(2, 1, 8, {1, 2}, 4);
    // 65536 does not fit the 16-bit width and height fields of a GIF.
    Dib wide = indexedDib(65536, 1, 1, Bytes(65536, 1), 2);
    Dib high = indexedDib(1, 65536, 1, Bytes(65536, 1), 2);
    // GHND gives a movable, zero-filled 10-byte block that holds no bitmap header.
    HGLOBAL notABitmap = GlobalAlloc(GHND, 10);
    struct Case {
        const char *name;
        HGLOBAL handle;
        int version;
        const char *message;
    };
    const Case cases[] = {
        {"no bitmap", nullptr, 87, "Keine DIB vorhanden!"},
        {"a block that holds no bitmap", notABitmap, 87, "Keine DIB vorhanden!"},
        {"version 88", dib.get(), 88, "Unbekanntes GIF-Format!"},
        {"version 0", dib.get(), 0, "Unbekanntes GIF-Format!"},
        {"65536 pixels wide", wide.get(), 89, "Bitmap zu gro\xdf f\xfcr eine GIF-Datei!"},
        {"65536 pixels high", high.get(), 89, "Bitmap zu gro\xdf f\xfcr eine GIF-Datei!"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(dibWriteGIF(path("out.gif").c_str(), c.handle, c.version, FALSE), FALSE);
        expectMessages({c.message});
        EXPECT_EQ(fileBytes("out.gif"), before);
        // A failed call must also leave no temporary file beside the target.
        expectOnlyTarget(true);
    }
    GlobalFree(notABitmap);

    // A missing folder and a null path both fail at file creation, with the same message.
    EXPECT_EQ(dibWriteGIF(path("no/such/folder/out.gif").c_str(), dib.get(), 87, FALSE), FALSE);
    EXPECT_EQ(dibWriteGIF(nullptr, dib.get(), 87, FALSE), FALSE);
    expectMessages({"GIF-Datei konnte nicht erzeugt werden!", "GIF-Datei konnte nicht erzeugt werden!"});
}

TEST_F(GifWriterTest, AWriteErrorLeavesTheExistingFileAsItWas) {
    const Bytes before(100, 'x');
    put("out.gif", before);
    // The 200 x 200 noise picture needs far more than 2000 bytes, since its table alone takes 768.
    Dib dib = indexedDib(200, 200, 8, picture(Kind::noise, 200, 200, 256), 256);
    // Files of this process may not grow beyond 2000 bytes: the write fails part way.
    struct rlimit old;
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &old), 0);
    // Writing past the limit raises SIGXFSZ, which would end the process. Ignoring it makes the
    // write fail with EFBIG instead.
    const sighandler_t oldHandler = signal(SIGXFSZ, SIG_IGN);
    struct rlimit small = old;
    small.rlim_cur = 2000;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    const BOOL result = dibWriteGIF(path("out.gif").c_str(), dib.get(), 87, FALSE);
    // The limit and the handler are restored right after the call, before any check, so the later
    // file reads and writes are not limited.
    setrlimit(RLIMIT_FSIZE, &old);
    signal(SIGXFSZ, oldHandler);
    EXPECT_EQ(result, FALSE);
    expectMessages({"GIF-Datei konnte nicht erzeugt werden!"});
    // The failed write must leave the old 100 bytes in place.
    EXPECT_EQ(fileBytes("out.gif"), before);
    expectOnlyTarget(true);
    // Without the limit the same call replaces the file.
    EXPECT_EQ(dibWriteGIF(path("out.gif").c_str(), dib.get(), 87, FALSE), TRUE);
    expectMessages({});
    EXPECT_EQ(readWithGiflib(path("out.gif")).indices, picture(Kind::noise, 200, 200, 256));
    expectOnlyTarget(true);
}

} // namespace
