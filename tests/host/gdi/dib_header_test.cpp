/*
 * Checks that GDI's DIB functions refuse malformed bitmap headers and accept unusual valid ones.
 * Each refused case starts from a valid 2 × 2, 8-bit BI_RGB header and applies one change.
 * SetDIBitsToDevice and StretchDIBits must then draw nothing and CreateDIBitmap must return null.
 * For most cases GetDIBits must also leave its buffer untouched. A separate test refuses a
 * colour-usage value that is neither DIB_RGB_COLORS nor DIB_PAL_COLORS, and the last test accepts
 * a 16-bit 5-6-5 bit-field image under larger header sizes and an oversized colour count.
 */
#include "transfer_pictures.h"

#include <climits>
#include <functional>

namespace {

using DibHeaders = HostTest;

struct HeaderCase {
    const char *name;
    std::function<void(DibInfo &)> change; // made to a valid 2 × 2, 8-bit, BI_RGB header
    bool requestRefused = true;            // GetDIBits writes masks of its own instead of reading any
};

std::vector<HeaderCase> refusedHeaders() {
    // header turns a change to the BITMAPINFOHEADER into a change to the whole DibInfo, so most
    // cases are written against the header alone.
    auto header = [](auto change) { return [change](DibInfo &info) { change(info.header()); }; };
    // bitFields16 makes a 16-bit BI_BITFIELDS header whose red, green and blue masks sit in the
    // first three entries after the 40-byte header, where such masks are read.
    auto bitFields16 = [](uint32_t red, uint32_t green, uint32_t blue) {
        return [=](DibInfo &info) {
            info.header().biBitCount = 16;
            info.header().biCompression = BI_BITFIELDS;
            info.setEntry(0, red);
            info.setEntry(1, green);
            info.setEntry(2, blue);
        };
    };
    // Colour counts past 2 to the bit count are refused: 257 for 8 bits, 17 for 4 and 3 for 1.
    // 0x10000 × 0x10000 is 2^32, one past what 32 bits hold, and 2^15 × (2^14 + 1) is 2^29 + 2^15
    // pixels. The mask cases set requestRefused to false.
    return {
        {"bit count 7", header([](BITMAPINFOHEADER &h) { h.biBitCount = 7; })},
        {"bit count 0", header([](BITMAPINFOHEADER &h) { h.biBitCount = 0; })},
        {"bit count 2", header([](BITMAPINFOHEADER &h) { h.biBitCount = 2; })},
        {"257 colours for 8 bits", header([](BITMAPINFOHEADER &h) { h.biClrUsed = 257; })},
        {"17 colours for 4 bits", header([](BITMAPINFOHEADER &h) { h.biBitCount = 4, h.biClrUsed = 17; })},
        {"3 colours for 1 bit", header([](BITMAPINFOHEADER &h) { h.biBitCount = 1, h.biClrUsed = 3; })},
        {"width × height past 32 bits",
         header([](BITMAPINFOHEADER &h) { h.biWidth = 0x10000, h.biHeight = 0x10000; })},
        {"largest width and height",
         header([](BITMAPINFOHEADER &h) { h.biWidth = INT_MAX, h.biHeight = INT_MAX; })},
        {"largest width, most negative height",
         header([](BITMAPINFOHEADER &h) { h.biWidth = INT_MAX, h.biHeight = INT_MIN; })},
        {"more pixels than the largest bitmap",
         header([](BITMAPINFOHEADER &h) { h.biWidth = 1 << 15, h.biHeight = (1 << 14) + 1; })},
        {"zero width", header([](BITMAPINFOHEADER &h) { h.biWidth = 0; })},
        {"zero height", header([](BITMAPINFOHEADER &h) { h.biHeight = 0; })},
        {"negative width", header([](BITMAPINFOHEADER &h) { h.biWidth = -2; })},
        {"two planes", header([](BITMAPINFOHEADER &h) { h.biPlanes = 2; })},
        {"a 12-byte core header size", header([](BITMAPINFOHEADER &h) { h.biSize = 12; })},
        {"a 39-byte header", header([](BITMAPINFOHEADER &h) { h.biSize = 39; })},
        {"a header larger than any known", header([](BITMAPINFOHEADER &h) { h.biSize = 4096; })},
        {"RLE8 with 4 bits",
         header([](BITMAPINFOHEADER &h) { h.biBitCount = 4, h.biCompression = BI_RLE8, h.biSizeImage = 4; })},
        {"RLE4 with 8 bits",
         header([](BITMAPINFOHEADER &h) { h.biCompression = BI_RLE4, h.biSizeImage = 4; })},
        {"RLE without its size",
         header([](BITMAPINFOHEADER &h) { h.biCompression = BI_RLE8, h.biSizeImage = 0; })},
        {"top-down RLE",
         header([](BITMAPINFOHEADER &h) { h.biCompression = BI_RLE8, h.biSizeImage = 4, h.biHeight = -2; })},
        {"bit fields with 8 bits", header([](BITMAPINFOHEADER &h) { h.biCompression = BI_BITFIELDS; })},
        {"bit fields with 24 bits",
         header([](BITMAPINFOHEADER &h) { h.biBitCount = 24, h.biCompression = BI_BITFIELDS; })},
        {"compression 4", header([](BITMAPINFOHEADER &h) { h.biCompression = 4; })},
        {"compression 5", header([](BITMAPINFOHEADER &h) { h.biCompression = 5; })},
        {"masks with a gap", bitFields16(0xF0F0, 0x0F00, 0x000F), false},
        {"a zero mask", bitFields16(0, 0x07E0, 0x001F), false},
        {"a mask beyond 16 bits", bitFields16(0x1F0000, 0x07E0, 0x001F), false},
    };
}

TEST_F(DibHeaders, RefusedHeadersDrawNothingAndMakeNothing) {
    // A 2 × 2, 8-bit image needs 8 bytes with its rows padded to 4, so the 64 bytes of index 1 are
    // more than the valid header reads.
    std::vector<BYTE> bits(64, 0x01); // what a valid header would draw: index 1
    for (const HeaderCase &c : refusedHeaders()) {
        SCOPED_TRACE(c.name);
        // A full 256-entry table of 0xFF0000, so any drawing that got through would change the 'O'
        // fill.
        DibInfo info(2, 2, 8, BI_RGB, std::vector<uint32_t>(256, 0xFF0000));
        c.change(info);
        Picture picture(3, 3);
        picture.fill('O');
        EXPECT_EQ(
            SetDIBitsToDevice(picture.dc(), 0, 0, 2, 2, 0, 0, 0, 2, bits.data(), info.info(), DIB_RGB_COLORS),
            0);
        EXPECT_EQ(StretchDIBits(picture.dc(), 0, 0, 3, 3, 0, 0, 2, 2, bits.data(), info.info(),
                                DIB_RGB_COLORS, SRCCOPY),
                  0);
        // The picture keeps its fill, so neither call touched a pixel.
        EXPECT_EQ(picture.rows(), (Rows{"OOO", "OOO", "OOO"}));
        EXPECT_EQ(
            CreateDIBitmap(picture.dc(), &info.header(), CBM_INIT, bits.data(), info.info(), DIB_RGB_COLORS),
            nullptr);
        if (c.requestRefused) {
            // The 0xAA fill shows GetDIBits wrote no byte when it refused.
            std::vector<BYTE> back(64, 0xAA);
            EXPECT_EQ(
                GetDIBits(picture.dc(), picture.bitmap(), 0, 2, back.data(), info.info(), DIB_RGB_COLORS), 0);
            EXPECT_EQ(back, std::vector<BYTE>(64, 0xAA));
        }
    }
}

TEST_F(DibHeaders, UnknownColourUsageIsRefused) {
    std::vector<BYTE> bits(8, 0);
    DibInfo info(2, 2, 8, BI_RGB, {0xFF0000});
    Picture picture({"OO", "OO"});
    // 2 is neither DIB_RGB_COLORS (0) nor DIB_PAL_COLORS (1), and the 8 bytes are two rows padded
    // to 4.
    EXPECT_EQ(SetDIBitsToDevice(picture.dc(), 0, 0, 2, 2, 0, 0, 0, 2, bits.data(), info.info(), 2), 0);
    EXPECT_EQ(picture.rows(), (Rows{"OO", "OO"}));
}

TEST_F(DibHeaders, LargerHeadersAndFullTablesAreAccepted) {
    struct Case {
        const char *name;
        std::function<void(DibInfo &)> change; // made to a 2 × 1, 16-bit 5-6-5 header of pixels R, B
    } cases[] = {
        {"the 40-byte header", [](DibInfo &) {}},
        {"a 108-byte header: the masks are inside it", [](DibInfo &info) { info.header().biSize = 108; }},
        {"a 124-byte header", [](DibInfo &info) { info.header().biSize = 124; }},
        {"a colour count with no table", [](DibInfo &info) { info.header().biClrUsed = 1000; }},
    };
    // One row of two 16-bit pixels: 0xF800 is full red in 5-6-5 and 0x001F full blue, hence "RB".
    std::vector<BYTE> bits = packRows(16, {{0xF800, 0x001F}});
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        DibInfo info(2, 1, 16, BI_BITFIELDS, {0xF800, 0x07E0, 0x001F});
        c.change(info);
        Picture picture(2, 1);
        // SetDIBitsToDevice returns the number of scan lines drawn, here the single row.
        EXPECT_EQ(
            SetDIBitsToDevice(picture.dc(), 0, 0, 2, 1, 0, 0, 0, 1, bits.data(), info.info(), DIB_RGB_COLORS),
            1);
        EXPECT_EQ(picture.rows(), Rows{"RB"});
    }
}

} // namespace
