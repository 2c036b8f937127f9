// dibReadGIF, dibIsGIFFile and dibGIFGetVersion: the bitmap made from the screen descriptor, the
// decoder on hand-made code streams, placement, clipping, interlacing, several images, the
// version question.
#include "gif_fixture.h"

namespace {

class GifReaderTest : public GifTest {};

TEST_F(GifReaderTest, TheCodecVersionIs0x0200) {
    EXPECT_EQ(dibGIFGetVersion(), 0x0200);
}

TEST_F(GifReaderTest, TheTextbookStreamDecodesToAlternatingPixels) {
    // Codes 4, 1, 0, 6 at 3 bits; 8 (the code being defined), 0 and the end code 5 at 4 bits.
    Dib dib = readGif(
        GifFile::screen(8, 1, 2).descriptor(0, 0, 8, 1).raw({2, 3, 0x0C, 0x8C, 0x50, 0}).trailer().bytes);
    ASSERT_TRUE(dib);
    expectMessages({});
    EXPECT_EQ(imageIndices(dib), (Bytes{1, 0, 1, 0, 1, 0, 1, 0}));
    EXPECT_EQ(dib.header().biBitCount, 1);
}

TEST_F(GifReaderTest, TheBitmapTakesItsDepthFromTheGlobalTable) {
    struct Case {
        unsigned globalColours;
        WORD bitCount;
        DWORD clrImportant;
    };
    const Case cases[] = {
        {2, 1, 2},   {4, 4, 4},     {8, 4, 8}, {16, 4, 16},
        {32, 8, 32}, {256, 8, 256}, {0, 8, 0}}; // no global table: 8 bits, so any local table fits
    for (const Case &c : cases) {
        SCOPED_TRACE(c.globalColours);
        GifFile file = GifFile::screen(5, 3, c.globalColours);
        Dib dib = readGif(file.trailer().bytes);
        ASSERT_TRUE(dib);
        const BITMAPINFOHEADER h = dib.header();
        EXPECT_EQ(h.biSize, 40u);
        EXPECT_EQ(h.biWidth, 5);
        EXPECT_EQ(h.biHeight, 3);
        EXPECT_EQ(h.biPlanes, 1);
        EXPECT_EQ(h.biBitCount, c.bitCount);
        EXPECT_EQ(h.biCompression, DWORD(BI_RGB));
        EXPECT_EQ(h.biSizeImage, strideOf(5, c.bitCount) * 3);
        EXPECT_EQ(h.biXPelsPerMeter, 2953);
        EXPECT_EQ(h.biYPelsPerMeter, 2953);
        EXPECT_EQ(h.biClrUsed, 1u << c.bitCount);
        EXPECT_EQ(h.biClrImportant, c.clrImportant);
        EXPECT_EQ(GlobalSize(dib.get()), 1064 + h.biSizeImage);
        if (c.globalColours) {
            const unsigned last = c.globalColours - 1;
            EXPECT_TRUE(dib.color(last) == quad(BYTE(last), BYTE(2 * last), BYTE(3 * last)));
        }
        expectMessages({});
    }
}

TEST_F(GifReaderTest, ALocalTableOfAnyDepthFitsAFileWithoutGlobalTable) {
    const Bytes pixels = picture(Kind::noise, 6, 4, 256);
    Dib dib = readGif(GifFile::screen(6, 4, 0).image(0, 0, 6, 4, pixels, 8, false, 256).trailer().bytes);
    ASSERT_TRUE(dib);
    expectMessages({});
    EXPECT_EQ(imageIndices(dib), pixels);
    EXPECT_EQ(dib.header().biClrImportant, 256u);
    EXPECT_TRUE(dib.color(255) == quad(BYTE(255 + 100), BYTE(2 * 255), BYTE(3 * 255)));
}

TEST_F(GifReaderTest, AFileWithoutAnyTableIsRefusedAtItsImage) {
    Dib dib = readGif(GifFile::screen(2, 2, 0).image(0, 0, 2, 2, {0, 1, 1, 0}, 2).trailer().bytes);
    ASSERT_TRUE(dib);
    expectMessages({"Dieses GIF-Bild besitzt keine Farbtabelle!"});
    EXPECT_EQ(imageIndices(dib), (Bytes{0, 0, 0, 0}));
}

TEST_F(GifReaderTest, AnUnknownVersionIsAskedAbout) {
    for (int answer : {IDOK, IDCANCEL}) {
        questionAnswer_ = answer;
        Dib dib = readGif(GifFile::screen(2, 1, 2, "88a").image(0, 0, 2, 1, {1, 0}, 2).trailer().bytes);
        const std::vector<ShownBox> boxes = takeBoxes();
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].text, "Unbekannte GIF-Version: 88a\x0a\x0dWeiter?");
        EXPECT_EQ(boxes[0].caption, "DURE_DIVERO");
        EXPECT_EQ(boxes[0].style, UINT(MB_OKCANCEL | MB_ICONQUESTION | MB_TASKMODAL));
        EXPECT_EQ(boxes[0].style, 0x2021u);
        if (answer == IDOK) {
            ASSERT_TRUE(dib);
            EXPECT_EQ(imageIndices(dib), (Bytes{1, 0}));
        } else {
            EXPECT_FALSE(dib);
        }
    }
}

TEST_F(GifReaderTest, FilesThatAreNoGifFilesAreRefused) {
    struct Case {
        Bytes bytes;
        const char *message;
    };
    const Case cases[] = {
        {{}, "Keine GIF-Datei!"},
        {{'G', 'I'}, "Keine GIF-Datei!"},
        {{'g', 'i', 'f', '8', '9', 'a'}, "Keine GIF-Datei!"},
        {{'P', 'N', 'G', '8', '9', 'a', 1, 0, 1, 0, 0, 0, 0}, "Keine GIF-Datei!"},
        {{'G', 'I', 'F', '8', '9'}, "Vorzeitiges Ende der GIF-Datei!"},
        {{'G', 'I', 'F', '8', '9', 'a', 1, 0, 1, 0, 0x80}, "Vorzeitiges Ende der GIF-Datei!"},
    };
    for (const Case &c : cases) {
        EXPECT_FALSE(readGif(c.bytes));
        expectMessages({c.message});
    }
    EXPECT_EQ(dibReadGIF(path("missing.gif").c_str()), nullptr);
    EXPECT_EQ(dibReadGIF(nullptr), nullptr);
    expectMessages({"GIF-Datei nicht lesbar!", "GIF-Datei nicht lesbar!"});
}

TEST_F(GifReaderTest, IsGifFileChecksTheSignatureOnly) {
    struct Case {
        std::string start;
        BOOL gif;
    };
    const Case cases[] = {{"GIF87a", TRUE},  {"GIF89a", TRUE},  {"GIF89a and more", TRUE},
                          {"GIF88a", FALSE}, {"gif89a", FALSE}, {"GIF89", FALSE},
                          {"", FALSE},       {"BM....", FALSE}};
    for (const Case &c : cases)
        EXPECT_EQ(dibIsGIFFile(put("probe", Bytes(c.start.begin(), c.start.end())).c_str()), c.gif)
            << c.start;
    EXPECT_EQ(dibIsGIFFile(path("missing.gif").c_str()), FALSE);
    EXPECT_EQ(dibIsGIFFile(nullptr), FALSE);
    expectMessages({});
}

TEST_F(GifReaderTest, InterlacedRowsComeInTheirPassOrder) {
    // Stored row i holds the value i: the bitmap shows the stored row of each image row.
    Bytes pixels;
    for (int stored = 0; stored < 10; ++stored)
        pixels.insert(pixels.end(), 3, BYTE(stored));
    Dib dib = readGif(GifFile::screen(3, 10, 16).image(0, 0, 3, 10, pixels, 4, true).trailer().bytes);
    ASSERT_TRUE(dib);
    expectMessages({});
    // Image rows 0, 8, 4, 2, 6, 1, 3, 5, 7, 9 are stored in that order.
    const int storedOfImageRow[10] = {0, 5, 3, 6, 2, 7, 4, 8, 1, 9};
    const Bytes indices = imageIndices(dib);
    for (int row = 0; row < 10; ++row)
        EXPECT_EQ(indices[size_t(row) * 3], storedOfImageRow[row]) << row;
}

TEST_F(GifReaderTest, AnInterlacedImageCutAtTheBottomKeepsItsUpperRows) {
    Bytes pixels;
    for (int stored = 0; stored < 10; ++stored)
        pixels.push_back(BYTE(stored));
    Dib dib = readGif(GifFile::screen(1, 7, 16).image(0, 1, 1, 10, pixels, 4, true).trailer().bytes);
    ASSERT_TRUE(dib);
    expectMessages({});
    // Screen row 0 is not covered; rows 1 to 6 show image rows 0 to 5.
    EXPECT_EQ(imageIndices(dib), (Bytes{0, 0, 5, 3, 6, 2, 7}));
}

TEST_F(GifReaderTest, ImagesArePlacedAndClippedToTheScreen) {
    struct Case {
        const char *name;
        unsigned screenBits; // global table size
        unsigned left, top, width, height;
        // The image's pixels are 1 + (x + y) % 3 (masked to 1 bit on 1-bit screens); expected
        // screen rows top-down, one char a pixel.
        std::vector<std::string> screen;
    };
    const Case cases[] = {
        {"inside", 256, 1, 1, 2, 2, {"0000", "0120", "0230"}},
        {"over the right and bottom edges", 256, 2, 1, 3, 3, {"0000", "0012", "0023"}},
        {"starting right of the screen", 256, 4, 0, 2, 2, {"0000", "0000", "0000"}},
        {"starting below the screen", 256, 0, 3, 2, 2, {"0000", "0000", "0000"}},
        {"left 1 on a 4-bit screen moves to 0", 16, 1, 0, 2, 1, {"1200", "0000", "0000"}},
        {"left 3 on a 1-bit screen is drawn from 0", 2, 3, 0, 3, 1, {"1010", "0000", "0000"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Bytes pixels;
        for (unsigned y = 0; y < c.height; ++y)
            for (unsigned x = 0; x < c.width; ++x)
                pixels.push_back(BYTE((1 + (x + y) % 3) & (c.screenBits == 2 ? 1 : 255)));
        Dib dib = readGif(GifFile::screen(4, 3, c.screenBits)
                              .image(c.left, c.top, c.width, c.height, pixels, 2)
                              .trailer()
                              .bytes);
        ASSERT_TRUE(dib);
        expectMessages({});
        std::vector<std::string> rows;
        const Bytes indices = imageIndices(dib);
        for (int y = 0; y < 3; ++y) {
            std::string row;
            for (int x = 0; x < 4; ++x)
                row += char('0' + indices[size_t(y) * 4 + x]);
            rows.push_back(row);
        }
        EXPECT_EQ(rows, c.screen);
    }
}

TEST_F(GifReaderTest, ValuesBeyondTheDepthAreCutAndSpareTheirNeighbours) {
    // A 1-bit screen and a local table is not allowed to be larger, but the data of a 2-colour
    // image may still carry 2 and 3: only bit 0 of each lands in the bitmap.
    Dib dib = readGif(GifFile::screen(8, 1, 2).image(0, 0, 3, 1, {3, 2, 3}, 2).trailer().bytes);
    ASSERT_TRUE(dib);
    expectMessages({});
    EXPECT_EQ(imageIndices(dib), (Bytes{1, 0, 1, 0, 0, 0, 0, 0}));
    // On a 4-bit screen a 5-bit value keeps its low nibble and the pixel beside it.
    Dib four = readGif(GifFile::screen(4, 1, 16).image(0, 0, 4, 1, {0x1F, 2, 0x13, 4}, 5).trailer().bytes);
    ASSERT_TRUE(four);
    expectMessages({});
    EXPECT_EQ(imageIndices(four), (Bytes{15, 2, 3, 4}));
}

TEST_F(GifReaderTest, ASecondImageLandsOverTheFirstAndItsLocalTableRecoloursIt) {
    Dib dib = readGif(GifFile::screen(4, 2, 16)
                          .image(0, 0, 4, 2, {1, 2, 3, 4, 5, 6, 7, 8}, 4)
                          .comment("between the images")
                          .image(2, 1, 2, 1, {9, 9}, 4, false, 4)
                          .trailer()
                          .bytes);
    ASSERT_TRUE(dib);
    expectMessages({});
    EXPECT_EQ(imageIndices(dib), (Bytes{1, 2, 3, 4, 5, 6, 9, 9}));
    EXPECT_EQ(dib.header().biClrImportant, 4u);
    // Entries 0 to 3 are the local table's, the rest still the global table's.
    EXPECT_TRUE(dib.color(3) == quad(103, 6, 9));
    EXPECT_TRUE(dib.color(4) == quad(4, 8, 12));
}

TEST_F(GifReaderTest, CodesWidenTo10BitsOnceEntry511IsAdded) {
    // Noise over 256 values defines a new entry with almost every code: the stream passes 512
    // and 1024 entries, then fills the table and clears it.
    const Bytes pixels = picture(Kind::noise, 97, 61, 256, 7);
    Dib dib = readGif(GifFile::screen(97, 61, 256).image(0, 0, 97, 61, pixels, 8).trailer().bytes);
    ASSERT_TRUE(dib);
    expectMessages({});
    EXPECT_EQ(imageIndices(dib), pixels);
}

TEST_F(GifReaderTest, TheEndCodeEndsAnImageEarlyAndAMissingOneNeedsEveryPixel) {
    // Codes at 3 bits: clear 4, pixel 1, end 5 - only one of four pixels, ended by the end code.
    Dib early =
        readGif(GifFile::screen(2, 2, 2).descriptor(0, 0, 2, 2).raw({2, 2, 0x4C, 0x01, 0}).trailer().bytes);
    ASSERT_TRUE(early);
    expectMessages({});
    EXPECT_EQ(imageIndices(early), (Bytes{1, 0, 0, 0}));
    // The same without the end code: the zero-length block comes with three pixels missing and
    // the image is not drawn.
    Dib missing =
        readGif(GifFile::screen(2, 2, 2).descriptor(0, 0, 2, 2).raw({2, 1, 0x0C, 0}).trailer().bytes);
    ASSERT_TRUE(missing);
    expectMessages({"Fehler im LZW-Teil des GIF-Bildes!"});
    EXPECT_EQ(imageIndices(missing), (Bytes{0, 0, 0, 0}));
}

TEST_F(GifReaderTest, ExtensionsAndStrayTerminatorsAreSkipped) {
    const Bytes pixels = picture(Kind::bands, 9, 7, 16);
    GifFile file = GifFile::screen(9, 7, 16);
    file.raw({0x21, 0xF9, 4, 1, 10, 0, 3, 0}) // graphic control: transparency, delay
        .raw({0x21, 0xFF, 11, 'N', 'E', 'T', 'S', 'C', 'A', 'P', 'E', '2', '.', '0', 3, 1, 0, 0, 0})
        .comment("hello")
        .raw({0x00, 0x00})
        .image(0, 0, 9, 7, pixels, 4)
        .raw({0x21, 0x01, 12, 0, 0, 0, 0, 9, 0, 7, 0, 8, 8, 1, 0, 2, 'h', 'i', 0}) // plain text
        .trailer();
    Dib dib = readGif(file.bytes);
    ASSERT_TRUE(dib);
    expectMessages({});
    EXPECT_EQ(imageIndices(dib), pixels);
}

} // namespace
