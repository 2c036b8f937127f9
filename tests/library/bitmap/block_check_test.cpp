// Malformed blocks: every operation that takes a bitmap handle refuses a block whose header does
// not describe a bitmap inside it, with its own "…: No DIB passed!" text, a neutral result and
// the block unchanged.
#include "bitmap_fixture.h"

#include <climits>
#include <filesystem>

namespace {

// An export under test: the depth and compression its own checks accept, and whether its result
// for `hDIB` was the neutral one (a result that is not is freed).
struct Operation {
    // The exact text that the operation must show once for a missing or malformed bitmap. Two
    // operations share their text with another one, such as dibStretch, which reports as dibDraw.
    const char *noDib; // its text for a missing or malformed bitmap
    // The depth that validBlock gives the test bitmap, chosen so that the operation's own depth
    // check accepts it.
    WORD bitCount;
    DWORD compression;
    // Returns true when the result is the neutral one (0, FALSE or null). Any handle the operation
    // produced is freed here, so the loop leaks nothing.
    std::function<bool(HGLOBAL)> refused;
};

// Frees a handle that an operation returned and reports whether there was none, turning
// handle-returning operations into a refused/accepted answer.
bool freedIfMade(HGLOBAL result) {
    if (result)
        GlobalFree(result);
    return result == nullptr;
}

// `dc` is where the drawing operations draw; `folder` where dibWrite writes.
std::vector<Operation> operationsUnderTest(const std::string &folder, HDC dc) {
    // Adapts any HGLOBAL(HGLOBAL) operation into a refused predicate that frees whatever handle
    // the operation made.
    auto handleResult = [](HGLOBAL (*f)(HGLOBAL)) { return [f](HGLOBAL h) { return freedIfMade(f(h)); }; };
    return {
        {"dibGetWidth: No DIB passed!", 8, BI_RGB, [](HGLOBAL h) { return dibGetWidth(h) == 0; }},
        {"dibGetHeight: No DIB passed!", 8, BI_RGB, [](HGLOBAL h) { return dibGetHeight(h) == 0; }},
        {"dibGetBitPerPixel: No DIB passed!", 8, BI_RGB, [](HGLOBAL h) { return dibGetBitPerPixel(h) == 0; }},
        {"dibGetXPelsPerMeter: No DIB passed!", 8, BI_RGB,
         [](HGLOBAL h) { return dibGetXPelsPerMeter(h) == 0; }},
        {"dibGetYPelsPerMeter: No DIB passed!", 8, BI_RGB,
         [](HGLOBAL h) { return dibGetYPelsPerMeter(h) == 0; }},
        {"dibSetXPelsPerMeter: No DIB passed!", 8, BI_RGB,
         [](HGLOBAL h) { return !dibSetXPelsPerMeter(h, 5); }},
        {"dibSetYPelsPerMeter: No DIB passed!", 8, BI_RGB,
         [](HGLOBAL h) { return !dibSetYPelsPerMeter(h, 5); }},
        {"dibCreatePalette: No DIB passed!", 8, BI_RGB,
         [](HGLOBAL h) { return dibCreatePalette(h) == nullptr; }},
        {"dibDraw: No DIB passed!", 8, BI_RGB, [dc](HGLOBAL h) { return !dibDraw(dc, h, nullptr, 0, 0); }},
        {"dibDraw: No DIB passed!", 8, BI_RGB,
         [dc](HGLOBAL h) { return !dibStretch(dc, h, nullptr, 0, 0, 9, 9); }},
        {"dibDIBToDDB: No DIB passed!", 8, BI_RGB,
         [](HGLOBAL h) { return dibDIBToDDB(h, nullptr) == nullptr; }},
        {"dibWrite: No DIB passed!", 8, BI_RGB,
         [folder](HGLOBAL h) {
             // A refused write must not leave a file behind, so the test checks both the return
             // value and that the file does not exist.
             std::string name = folder + "/refused.bmp";
             return !dibWrite(name.c_str(), h) && !std::filesystem::exists(name);
         }},
        {"dibCopy: No DIB passed!", 8, BI_RGB, handleResult(dibCopy)},
        {"dibCrop: No DIB passed!", 8, BI_RGB, [](HGLOBAL h) { return freedIfMade(dibCrop(h, 0, 0, 2, 2)); }},
        {"dibSmallSize: No DIB passed!", 8, BI_RGB, handleResult(dibSmallSize)},
        {"dib1To4: No DIB passed!", 1, BI_RGB, handleResult(dib1To4)},
        {"dib4To8: No DIB passed!", 4, BI_RGB, handleResult(dib4To8)},
        {"dib8To24: No DIB passed!", 8, BI_RGB, handleResult(dib8To24)},
        {"dib16To24: No DIB passed!", 16, BI_RGB, handleResult(dib16To24)},
        {"dib32To24: No DIB passed!", 32, BI_BITFIELDS, handleResult(dib32To24)},
        {"dib1To24: No DIB passed!", 1, BI_RGB, handleResult(dib1To24)},
        {"dib4To24: No DIB passed!", 4, BI_RGB, handleResult(dib4To24)},
        {"dib24To1: No DIB passed!", 24, BI_RGB, handleResult(dib24To1)},
        {"dib8To1: No DIB passed!", 8, BI_RGB, handleResult(dib8To1)},
        {"dib4To1: No DIB passed!", 4, BI_RGB, handleResult(dib4To1)},
        {"dib24To4: No DIB passed!", 24, BI_RGB, handleResult(dib24To4)},
        {"dib8To4: No DIB passed!", 8, BI_RGB, handleResult(dib8To4)},
        {"dibGray: No DIB passed!", 8, BI_RGB, handleResult(dibGray)},
        {"dibGray: No DIB passed!", 32, BI_RGB, handleResult(dibGray)},
        {"dibRLEtoDIB: No DIB passed!", 8, BI_RLE8, handleResult(dibRLEtoDIB)},
        {"dibReduceColors: No DIB passed!", 24, BI_RGB,
         [](HGLOBAL h) { return freedIfMade(dibReduceColors(h, 8, 3)); }},
        {"dib24to8: No DIB passed!", 24, BI_RGB, [](HGLOBAL h) { return freedIfMade(dib24To8(h, FALSE)); }},
    };
}

// A valid 4 × 3 bitmap of the operation's kind: two table entries up to 8 bits, masks for bit
// fields, an RLE8 stream that fills it.
std::vector<BYTE> validBlock(const Operation &op) {
    // The bitmap is 4 × 3 at the operation's depth. Only depths up to 8 get a two-entry table, bit
    // fields get three masks, and RLE8 gets an explicit stream instead of zero rows.
    DibSpec spec(4, 3, op.bitCount);
    spec.compressed(op.compression);
    if (op.bitCount <= 8)
        spec.colors({quad(0, 0, 0), quad(255, 255, 255)});
    if (op.compression == BI_BITFIELDS)
        spec.maskWords({0xFF0000, 0xFF00, 0xFF});
    if (op.compression == BI_RLE8)
        spec.pixels({4, 1, 0, 0, 4, 0, 0, 0, 4, 1, 0, 1});
    // The Dib frees the handle when this function returns. Only the copied bytes survive, so each
    // corruption works on a plain vector.
    Dib dib = makeDib(spec);
    return dib.bytes();
}

// A named change that turns a valid block into a malformed one, given the operation so it can fit
// the change to the depth.
struct Corruption {
    const char *what;
    std::function<void(std::vector<BYTE> &, const Operation &)> apply;
};

// Views the first 40 bytes of the block as its header. This requires the block to be at least a
// header long, so the shortening corruption never calls it.
BITMAPINFOHEADER &headerOf(std::vector<BYTE> &block) {
    return *reinterpret_cast<BITMAPINFOHEADER *>(block.data());
}

// Each corruption breaks exactly one rule a valid block must keep: the block is long enough, the
// width and height have usable magnitudes, the table fits the depth and the block, and the data
// size fits in 32 bits.
const Corruption corruptions[] = {
    {"a block shorter than a header", [](std::vector<BYTE> &b, const Operation &) { b.resize(39); }},
    {"the last byte of the data missing", [](std::vector<BYTE> &b, const Operation &) { b.pop_back(); }},
    {"a negative width", [](std::vector<BYTE> &b, const Operation &) { headerOf(b).biWidth = -4; }},
    {"a height without a magnitude",
     [](std::vector<BYTE> &b, const Operation &) { headerOf(b).biHeight = INT_MIN; }},
    {"more colours than the depth has",
     [](std::vector<BYTE> &b, const Operation &op) {
         // For example, an 8-bit block is given 257 colours. The block is grown by 1028 bytes so
         // that the table fits, which leaves the depth as the only reason to refuse it.
         DWORD most = op.bitCount <= 8 ? 1u << op.bitCount : 256;
         headerOf(b).biClrUsed = most + 1;
         b.resize(b.size() + 4 * (most + 1)); // room enough: the depth alone refuses it
     }},
    {"a table longer than the block",
     [](std::vector<BYTE> &b, const Operation &op) {
         // The table is claimed at full size for the depth, while the block still holds only two
         // entries. For 4 bits, 16 entries need 64 bytes where 8 were written.
         headerOf(b).biClrUsed = op.bitCount <= 8 ? 1u << op.bitCount : 256;
         // At 1 bit the full table is just 2 entries and would fit. The block is therefore cut to
         // 44 bytes, a header plus one entry, while biClrUsed 0 asks for the default table.
         if (op.bitCount == 1)
             headerOf(b).biClrUsed = 0, b.resize(44); // 2 entries, no room for them
     }},
    {"a row size times height that wraps 32 bits",
     [](std::vector<BYTE> &b, const Operation &op) {
         // At 8 bits the height is 32, and the stride is (0x40000001 × 8 + 31) / 32 × 4 =
         // 0x40000004. Multiplied by 32 this gives 0x800000080, which wraps to 0x80 in 32 bits and
         // would look small.
         headerOf(b).biWidth = 0x40000001;
         headerOf(b).biHeight = 32 / op.bitCount * 8;
         // For RLE8 the stream length comes from biSizeImage, so that field is made huge as well.
         // Otherwise it would be the small real stream length and the check would not be
         // exercised.
         if (op.compression == BI_RLE8)
             headerOf(b).biSizeImage = 0xFFFFFFF0; // the stream's size then
     }},
    {"the largest width and height",
     [](std::vector<BYTE> &b, const Operation &op) {
         // INT_MAX in both dimensions gives a data size far beyond any block while fitting in a
         // signed header field. The operation must refuse it, not try to allocate or read that
         // much.
         headerOf(b).biWidth = INT_MAX;
         headerOf(b).biHeight = INT_MAX;
         if (op.compression == BI_RLE8)
             headerOf(b).biSizeImage = 0x7FFFFFFF;
     }},
};

// Adds a screen DC for the drawing operations. The DC is taken when the fixture is constructed and
// released in TearDown before the base fixture's teardown.
class BlockCheckTest : public BitmapTest {
protected:
    void TearDown() override {
        ReleaseDC(nullptr, screen_);
        BitmapTest::TearDown();
    }
    // The fixture's temporary root is the folder where dibWrite is told to write.
    std::vector<Operation> operations() { return operationsUnderTest(root(), screen_); }

private:
    HDC screen_ = GetDC(nullptr);
};

TEST_F(BlockCheckTest, EveryOperationRefusesEveryMalformedBlockAndLeavesItAsItWas) {
    // Every operation is crossed with every corruption. Each pair starts from a fresh valid block,
    // so earlier corruptions do not carry over.
    for (const Operation &op : operations()) {
        for (const Corruption &corruption : corruptions) {
            std::vector<BYTE> block = validBlock(op);
            corruption.apply(block, op);
            HGLOBAL handle = GlobalAlloc(GHND, block.size());
            std::memcpy(GlobalLock(handle), block.data(), block.size());
            GlobalUnlock(handle);
            EXPECT_TRUE(op.refused(handle)) << op.noDib << " with " << corruption.what;
            // Exactly one box is expected, with the operation's own text, so an operation that
            // reported twice or under another name fails here.
            EXPECT_EQ(takeMessages(), std::vector<std::string>{op.noDib}) << corruption.what;
            // Taking ownership frees the handle after the comparison. The bytes must match the
            // corrupted block exactly, so refusing must not write into it.
            Dib after(handle);
            EXPECT_EQ(after.bytes(), block) << op.noDib << " changed the block with " << corruption.what;
        }
    }
}

// Checks the other side: without a corruption, every block from validBlock is accepted silently.
// This shows the refusals above came from the corruptions and not from the base blocks.
TEST_F(BlockCheckTest, TheValidBlocksOfTheTablePass) {
    for (const Operation &op : operations()) {
        std::vector<BYTE> block = validBlock(op);
        HGLOBAL handle = GlobalAlloc(GHND, block.size());
        std::memcpy(GlobalLock(handle), block.data(), block.size());
        GlobalUnlock(handle);
        Dib owned(handle);
        EXPECT_FALSE(op.refused(handle)) << op.noDib;
        EXPECT_EQ(takeMessages(), std::vector<std::string>{}) << op.noDib;
    }
}

TEST_F(BlockCheckTest, OperationsOfAnyDepthRefuseUnknownDepthsAndCompressions) {
    struct Case {
        WORD bitCount;
        DWORD compression;
    } cases[] = {{2, BI_RGB},        {0, BI_RGB},       {64, BI_RGB}, {24, 5},
                 {24, BI_BITFIELDS}, {8, BI_BITFIELDS}, {1, BI_RLE8}};
    for (const Case &c : cases) {
        // The extra 4096 bytes make the block long enough for any size the header could imply.
        // That leaves the unknown depth or compression as the only reason to refuse.
        Dib dib = makeDib(DibSpec(4, 4, c.bitCount).compressed(c.compression).blockChange(4096));
        EXPECT_EQ(dibGetWidth(dib.get()), 0);
        EXPECT_EQ(dibCopy(dib.get()), nullptr);
        EXPECT_EQ(dibSmallSize(dib.get()), nullptr);
        EXPECT_EQ(dibCreatePalette(dib.get()), nullptr);
        // For the RLE8 case, dibSmallSize is expected to report the compression instead of a
        // missing bitmap. Its text changes with the case, while the other three operations always
        // report a missing bitmap.
        expectMessages(
            {"dibGetWidth: No DIB passed!", "dibCopy: No DIB passed!",
             c.compression == BI_RLE8 ? "dibSmallSize: It's a RLE-DIB!" : "dibSmallSize: No DIB passed!",
             "dibCreatePalette: No DIB passed!"});
    }
}

TEST_F(BlockCheckTest, AZeroByZeroBitmapWithoutDataIsValid) {
    // With zero width and height the data is empty, so the block holds only the 40-byte header.
    Dib empty = makeDib(DibSpec(0, 0, 24));
    EXPECT_EQ(GlobalSize(empty.get()), 40u);
    Dib copy(dibCopy(empty.get()));
    Dib grey(dibGray(empty.get()));
    Dib reduced(dibReduceColors(empty.get(), 8, 3));
    Dib small(dibSmallSize(empty.get()));
    // A bitmap with no pixels is still a bitmap, so every conversion must return a new handle.
    EXPECT_TRUE(copy && grey && reduced && small);
    // A reduction of zero pixels records a data size of 0.
    EXPECT_EQ(reduced.header().biSizeImage, 0u);
    expectMessages({});
}

TEST_F(BlockCheckTest, AZeroWidthBitmapOfTheLargestHeightIsQuicklyDone) {
    // A zero width makes every row 0 bytes long, so even at the largest height the block has no
    // pixel data. Every conversion must succeed without reading rows.
    Dib tall = makeDib(DibSpec(0, 0x7FFFFFFF, 24));
    for (HGLOBAL (*convert)(HGLOBAL) : {dibCopy, dibSmallSize, dibGray, dib24To1, dib24To4})
        EXPECT_TRUE(Dib(convert(tall.get())));
    EXPECT_TRUE(Dib(dibReduceColors(tall.get(), 8, 2)));
    EXPECT_TRUE(Dib(dibReduceColors(tall.get(), 8, 3)));
    expectMessages({});
}

} // namespace
