/*
 * Checks how the host decodes BI_RLE8 and BI_RLE4 streams given to SetDIBitsToDevice and
 * StretchDIBits. Each case is an RleImage. drawn() wraps it in a DibInfo header that uses the
 * six-colour kTable, copies the stream into a heap block of its exact length, and draws it inside
 * a one-pixel orange frame. It returns the picture's rows as letters, top row first. Well-formed
 * streams must place runs, literals, moves and line ends. Malformed ones must keep what was drawn
 * before the fault and leave the frame orange. Scan-line bands and clipping limit which rows land.
 */
#include "transfer_pictures.h"

#include <memory>

namespace {

using RleDrawing = HostTest;

// Indices 0 … 5: K W R G B Y.
const std::vector<uint32_t> kTable = {0x000000, 0xFFFFFF, 0xFF0000, 0x00FF00, 0x0000FF, 0xFFFF00};

// One compressed DIB. drawn() picks BI_RLE8 when bitCount is 8 and BI_RLE4 otherwise. Every case
// uses a positive height, so the stream fills the bottom row first and it appears just above the
// frame's bottom row.
struct RleImage {
    WORD bitCount;
    LONG width, height;
    std::vector<BYTE> stream;
    // A nonzero value goes into biSizeImage in place of the stream's length, so a case can declare
    // fewer bytes than the stream holds.
    DWORD sizeImage = 0; // 0: the stream's size
};

// Draws `image` with SetDIBitsToDevice at (1, 1) of an orange picture one pixel larger on each
// side. The stream lies in a block of exactly its size, so AddressSanitizer sees a read past it.
Rows drawn(const RleImage &image, UINT startScan = 0, UINT scanLines = 0x7FFFFFFF) {
    DibInfo info(image.width, image.height, image.bitCount, image.bitCount == 8 ? BI_RLE8 : BI_RLE4, kTable,
                 image.sizeImage ? image.sizeImage : static_cast<DWORD>(image.stream.size()));
    // The bytes are copied out of the vector because its capacity may exceed its size, which would
    // hide an overread.
    std::unique_ptr<BYTE[]> data(new BYTE[image.stream.size()]);
    std::copy(image.stream.begin(), image.stream.end(), data.get());
    Picture picture(image.width + 2, image.height + 2);
    picture.fill('O');
    // By default startScan is 0 and scanLines is 0x7FFFFFFF, which asks for every scan line, so
    // only the stream itself and the picture limit what is drawn.
    SetDIBitsToDevice(picture.dc(), 1, 1, image.width, image.height, 0, 0, startScan, scanLines, data.get(),
                      info.info(), DIB_RGB_COLORS);
    return picture.rows();
}

// Bottom row: 3 × R, literal G B Y (padded); next: W W, move 2 right and 1 up, G G; end of line;
// top row: B; end of bitmap.
const RleImage kRle8 = {8, 6, 4, {0x03, 0x02, 0x00, 0x03, 0x03, 0x04, 0x05, 0x00, 0x00, 0x00, 0x02, 0x01,
                                  0x00, 0x02, 0x02, 0x01, 0x02, 0x03, 0x00, 0x00, 0x01, 0x04, 0x00, 0x01}};

TEST_F(RleDrawing, WellFormedStreamsDrawRunsLiteralsMovesAndLineEnds) {
    struct Case {
        const char *name;
        RleImage image;
        Rows expected; // pixels the stream does not reach stay orange
    } cases[] = {
        {"RLE8", kRle8, {"OOOOOOOO", "OBOOOOOO", "OOOOOGGO", "OWWOOOOO", "ORRRGBYO", "OOOOOOOO"}},
        {"RLE4: runs alternate nibbles from the high one whatever the parity of x",
         {4, 6, 2, {0x05, 0x23, 0x01, 0x40, 0x00, 0x00, 0x00, 0x03, 0x15, 0x20, 0x02, 0x45, 0x00, 0x01}},
         {"OOOOOOOO", "OWYRBYOO", "ORGRGRBO", "OOOOOOOO"}},
        {"RLE4: a literal of three bytes is padded to four",
         {4, 6, 1, {0x00, 0x05, 0x12, 0x34, 0x50, 0x00, 0x01, 0x20, 0x00, 0x01}},
         {"OOOOOOOO", "OWRGBYRO", "OOOOOOOO"}},
        {"indices beyond the table are black",
         {8, 2, 1, {0x01, 0x09, 0x01, 0x02, 0x00, 0x01}},
         {"OOOO", "OKRO", "OOOO"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // drawn() builds a fresh orange picture for each case, so the cases cannot see each
        // other's pixels.
        EXPECT_EQ(drawn(c.image), c.expected);
    }
}

// Each expected picture keeps whatever the stream drew before its fault. For example, "a run past
// the row end" still shows three R pixels in the four-wide row, and nothing ever reaches the
// orange frame.
TEST_F(RleDrawing, MalformedStreamsStopWithoutWritingOutside) {
    struct Case {
        const char *name;
        RleImage image;
        Rows expected;
    } cases[] = {
        {"ends inside a pair", {8, 4, 2, {0x02, 0x02, 0x01}}, {"OOOOOO", "OOOOOO", "ORROOO", "OOOOOO"}},
        {"a run past the row end",
         {8, 4, 2, {0x03, 0x02, 0x02, 0x03}},
         {"OOOOOO", "OOOOOO", "ORRROO", "OOOOOO"}},
        {"a move past the top row",
         {8, 4, 2, {0x01, 0x02, 0x00, 0x02, 0x00, 0x05, 0x01, 0x03}},
         {"OOOOOO", "OOOOOO", "OROOOO", "OOOOOO"}},
        {"a move past the right edge",
         {8, 4, 2, {0x00, 0x02, 0x05, 0x00, 0x01, 0x03}},
         {"OOOOOO", "OOOOOO", "OOOOOO", "OOOOOO"}},
        {"a move cut short",
         {8, 4, 2, {0x01, 0x02, 0x00, 0x02, 0x01}},
         {"OOOOOO", "OOOOOO", "OROOOO", "OOOOOO"}},
        {"a literal longer than the data",
         {8, 4, 2, {0x01, 0x02, 0x00, 0x04, 0x03, 0x03}},
         {"OOOOOO", "OOOOOO", "OROOOO", "OOOOOO"}},
        {"an RLE4 literal longer than the data",
         {4, 6, 1, {0x00, 0x06, 0x12, 0x34}},
         {"OOOOOOOO", "OOOOOOOO", "OOOOOOOO"}},
        {"a literal past the row end",
         {8, 4, 2, {0x00, 0x05, 0x01, 0x01, 0x01, 0x01, 0x01, 0x00}},
         {"OOOOOO", "OOOOOO", "OOOOOO", "OOOOOO"}},
        {"line ends past the top row, then a run",
         {8, 4, 2, {0x00, 0x00, 0x00, 0x00, 0x02, 0x02}},
         {"OOOOOO", "OOOOOO", "OOOOOO", "OOOOOO"}},
        {"biSizeImage shorter than the stream",
         {8, 4, 2, {0x02, 0x02, 0x00, 0x00, 0x02, 0x03}, 2},
         {"OOOOOO", "OOOOOO", "ORROOO", "OOOOOO"}},
        {"no end of bitmap", {8, 4, 2, {0x02, 0x03}}, {"OOOOOO", "OOOOOO", "OGGOOO", "OOOOOO"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(drawn(c.image), c.expected);
    }
}

TEST_F(RleDrawing, BandsAndClippingLimitWhatIsDrawn) {
    EXPECT_EQ(drawn(kRle8, 1, 2),
              (Rows{"OOOOOOOO", "OOOOOOOO", "OOOOOGGO", "OWWOOOOO", "OOOOOOOO", "OOOOOOOO"}));

    DibInfo info(6, 4, 8, BI_RLE8, kTable, static_cast<DWORD>(kRle8.stream.size()));
    Picture picture(4, 3);
    picture.fill('O');
    // Placing the 6 × 4 DIB at (-2, -1) on a 4 × 3 picture clips its two left columns and its top
    // row. The call still returns the 4 scan lines requested, and the picture shows DIB columns 2
    // … 5 of the three lower rows.
    EXPECT_EQ(SetDIBitsToDevice(picture.dc(), -2, -1, 6, 4, 0, 0, 0, 4, kRle8.stream.data(), info.info(),
                                DIB_RGB_COLORS),
              4);
    EXPECT_EQ(picture.rows(), (Rows{"OOGG", "OOOO", "RGBY"}));
}

TEST_F(RleDrawing, StretchDIBitsKeepsUnreachedPixels) {
    const std::vector<BYTE> stream = {0x01, 0x02, 0x00, 0x01}; // R, then the end: the second pixel unreached
    DibInfo info(2, 1, 8, BI_RLE8, kTable, static_cast<DWORD>(stream.size()));
    Picture picture(4, 2);
    picture.fill('O');
    // Stretching 2 × 1 to 4 × 2 doubles each pixel. R covers columns 0 and 1 on both rows, and the
    // unreached second pixel leaves columns 2 and 3 orange. The return value is the DIB's one scan
    // line.
    EXPECT_EQ(StretchDIBits(picture.dc(), 0, 0, 4, 2, 0, 0, 2, 1, stream.data(), info.info(), DIB_RGB_COLORS,
                            SRCCOPY),
              1);
    EXPECT_EQ(picture.rows(), (Rows{"RROO", "RROO"}));
}

} // namespace
