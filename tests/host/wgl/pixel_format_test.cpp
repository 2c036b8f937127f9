// Pixel formats: the fixed list, choosing the closest, one format per window.
#include "gl_window_fixture.h"

#include <cstring>

namespace {

// A bare window with no OpenGL context, so each test starts from a window whose format is unset;
// WindowTakesOneFormatForGood relies on GetPixelFormat returning 0 at first.
class PixelFormatTest : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        window_ = makeWindow(WS_POPUP | WS_VISIBLE, 32, 32);
        dc_ = GetDC(window_);
    }
    void TearDown() override {
        ReleaseDC(window_, dc_);
        WindowTest::TearDown();
    }
    // DescribePixelFormat returns a positive count on success; EXPECT_GT only records a failure
    // and the zeroed descriptor is still returned, so a loop over formats keeps going.
    PIXELFORMATDESCRIPTOR describe(int format) {
        PIXELFORMATDESCRIPTOR descriptor{};
        EXPECT_GT(DescribePixelFormat(dc_, format, sizeof descriptor, &descriptor), 0);
        return descriptor;
    }

    HWND window_ = nullptr;
    HDC dc_ = nullptr;
};

TEST_F(PixelFormatTest, ChoosesTheClosestColourAndDepth) {
    // The expected choices show that the list includes 24- and 32-bit colour and depths of 0, 16,
    // 24 and 32: colour below 24 rises to 24, 30 rises to 32, a depth of 12 lands on 16 and a
    // depth of 4 on 0.
    struct Case {
        BYTE colorBits, depthBits;
        BYTE chosenColorBits, chosenDepthBits;
    } cases[] = {
        {24, 16, 24, 16}, {24, 24, 24, 24}, {32, 32, 32, 32}, {32, 0, 32, 0},   {16, 16, 24, 16},
        {8, 8, 24, 16},   {0, 0, 24, 0},    {30, 20, 32, 24}, {24, 12, 24, 16}, {24, 4, 24, 0},
    };
    for (const Case &c : cases) {
        // All cases share one loop, so the trace names the request in every failure message.
        SCOPED_TRACE(testing::Message()
                     << int(c.colorBits) << " colour, " << int(c.depthBits) << " depth bits");
        PIXELFORMATDESCRIPTOR request = pixelFormatRequest(c.colorBits, c.depthBits);
        int format = ChoosePixelFormat(dc_, &request);
        // ASSERT ends the whole test at the first request with no format, since describe(0) would
        // fail anyway.
        ASSERT_GT(format, 0);
        PIXELFORMATDESCRIPTOR chosen = describe(format);
        EXPECT_EQ(chosen.cColorBits, c.chosenColorBits);
        EXPECT_EQ(chosen.cDepthBits, c.chosenDepthBits);
    }
}

// The first test accepts 32 colour and 32 depth bits; 33 or more in either field makes
// ChoosePixelFormat return 0.
TEST_F(PixelFormatTest, RequestsBeyondThirtyTwoBitsFail) {
    struct Case {
        BYTE colorBits, depthBits;
    } cases[] = {{24, 64}, {64, 16}, {33, 16}, {24, 33}, {255, 255}};
    for (const Case &c : cases) {
        PIXELFORMATDESCRIPTOR request = pixelFormatRequest(c.colorBits, c.depthBits);
        EXPECT_EQ(ChoosePixelFormat(dc_, &request), 0) << int(c.colorBits) << ", " << int(c.depthBits);
    }
}

TEST_F(PixelFormatTest, DescriptorsDescribeWindowFormats) {
    // With no descriptor and zero bytes, the return value is the number of formats; formats are
    // numbered 1..count, which sets the loop's bounds.
    int count = DescribePixelFormat(dc_, 1, 0, nullptr);
    ASSERT_GT(count, 0);
    for (int format = 1; format <= count; ++format) {
        SCOPED_TRACE(format);
        PIXELFORMATDESCRIPTOR descriptor = describe(format);
        // 40 is sizeof(PIXELFORMATDESCRIPTOR).
        EXPECT_EQ(descriptor.nSize, 40);
        EXPECT_EQ(descriptor.nVersion, 1);
        EXPECT_EQ(descriptor.dwFlags, DWORD(PFD_DRAW_TO_WINDOW | PFD_SUPPORT_OPENGL | PFD_DOUBLEBUFFER));
        EXPECT_EQ(descriptor.iPixelType, PFD_TYPE_RGBA);
        // The colour bit count includes the alpha bits.
        EXPECT_EQ(descriptor.cRedBits + descriptor.cGreenBits + descriptor.cBlueBits + descriptor.cAlphaBits,
                  descriptor.cColorBits);
        // Red in bits 16..23, green in 8..15 and blue in 0..7 is the 0x00RRGGBB layout of the
        // host's picture.
        EXPECT_EQ(descriptor.cRedShift, 16);
        EXPECT_EQ(descriptor.cGreenShift, 8);
        EXPECT_EQ(descriptor.cBlueShift, 0);
    }
    PIXELFORMATDESCRIPTOR untouched{};
    // Index 0 and count + 1 both fall outside 1..count and return 0.
    EXPECT_EQ(DescribePixelFormat(dc_, count + 1, sizeof untouched, &untouched), 0);
    EXPECT_EQ(DescribePixelFormat(dc_, 0, sizeof untouched, &untouched), 0);
}

TEST_F(PixelFormatTest, DescriptorIsCutToTheBytesGiven) {
    PIXELFORMATDESCRIPTOR descriptor;
    // The 0xAB fill makes any byte the call leaves unwritten visible afterwards.
    std::memset(&descriptor, 0xAB, sizeof descriptor);
    // Four bytes hold only the two WORDs nSize and nVersion; iPixelType sits at offset 8, so it
    // must still hold the fill.
    ASSERT_GT(DescribePixelFormat(dc_, 1, 4, &descriptor), 0);
    EXPECT_EQ(descriptor.nSize, 40);
    EXPECT_EQ(descriptor.nVersion, 1);
    EXPECT_EQ(descriptor.iPixelType, 0xAB);
}

TEST_F(PixelFormatTest, WindowTakesOneFormatForGood) {
    EXPECT_EQ(GetPixelFormat(dc_), 0);
    PIXELFORMATDESCRIPTOR request = pixelFormatRequest(24, 16);
    int format = ChoosePixelFormat(dc_, &request);
    // Any valid index other than the chosen one.
    int other = format == 1 ? 2 : 1;
    ASSERT_TRUE(SetPixelFormat(dc_, format, &request));
    EXPECT_EQ(GetPixelFormat(dc_), format);
    // Setting the same format again succeeds; only a different one is refused.
    EXPECT_TRUE(SetPixelFormat(dc_, format, &request));
    EXPECT_FALSE(SetPixelFormat(dc_, other, &request));
    EXPECT_EQ(GetLastError(), 2000u); // invalid pixel format

    HDC secondDC = GetDC(window_); // the format belongs to the window, not to the DC
    EXPECT_EQ(GetPixelFormat(secondDC), format);
    EXPECT_FALSE(SetPixelFormat(secondDC, other, &request));
    ReleaseDC(window_, secondDC);
}

TEST_F(PixelFormatTest, SetPixelFormatRefusesWhatIsNotAWindowFormat) {
    PIXELFORMATDESCRIPTOR request = pixelFormatRequest(24, 16);
    int count = DescribePixelFormat(dc_, 1, 0, nullptr);
    // Index 0, index count + 1 and a memory DC are all refused, and none of the failed calls gives
    // the window a format.
    EXPECT_FALSE(SetPixelFormat(dc_, 0, &request));
    EXPECT_FALSE(SetPixelFormat(dc_, count + 1, &request));
    HDC memoryDC = CreateCompatibleDC(dc_);
    EXPECT_FALSE(SetPixelFormat(memoryDC, 1, &request));
    DeleteDC(memoryDC);
    EXPECT_EQ(GetPixelFormat(dc_), 0);
}

} // namespace
