// Icons of registered modules: found by number, loaded once and shared.
#include "host_fixture.h"

#include <host_test.h>
#include <windows.h>

#include <memory>

namespace {

// Fixture that registers a module whose icon table holds icon 101, with one image, and icon 128,
// with a large and a small image. It unregisters the module after each test.
class IconTest : public HostTest {
protected:
    void SetUp() override {
        HostTest::SetUp();
        // Icon 101 has only its large image: one pixel is set, and the rest stay zero from the
        // value-initialised array.
        icons_[0].id = 101;
        icons_[0].pixels[0] = 0x00FF0000;
        icons_[1].id = 128;
        // Icon 128 has two images: the large one red, the small one green with its left half
        // masked out.
        for (DWORD &pixel : icons_[1].pixels)
            pixel = 0x00FF0000;
        // The small image's pixels are green, so a drawn pixel shows which image was used: red is
        // the large image, green the small one.
        for (DWORD &pixel : small_->pixels)
            pixel = 0x0000FF00;
        // Each row of the 16-pixel-wide mask takes two bytes. Setting the first byte of each of
        // the 16 rows sets its first 8 bits, which is the left half of the row.
        for (int row = 0; row < 16; ++row)
            small_->andMask[row * 2] = 0xFF;
        icons_[1].smallImage = small_.get();
        // The icon table sits in the fifth slot with a count of 2, and every other table is empty.
        // icons_ and small_ are members, so they are freed only after TearDown has unregistered
        // the module that points at them.
        resources_ = {nullptr, 0, nullptr, 0, icons_.get(), 2, nullptr, 0, nullptr, 0, nullptr, 0};
        module_ = dzhostRegisterModule("IconTest.dll", &resources_);
        ASSERT_NE(module_, nullptr);
    }
    void TearDown() override {
        // Unregistering happens before HostTest::TearDown, the reverse of SetUp's order.
        dzhostUnregisterModule(module_);
        HostTest::TearDown();
    }

    // A window picture of 64 × 64 white pixels to draw icons on.
    HWND whiteWindow() {
        WNDCLASSA windowClass = {};
        windowClass.lpfnWndProc = DefWindowProcA;
        // UpdateWindow below paints this white background, so any pixel no icon covers reads
        // white.
        windowClass.hbrBackground = static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
        windowClass.lpszClassName = "IconCanvas";
        RegisterClassA(&windowClass);
        HWND window = CreateWindowExA(0, "IconCanvas", "", WS_POPUP | WS_VISIBLE, 0, 0, 64, 64, nullptr,
                                      nullptr, nullptr, nullptr);
        UpdateWindow(window);
        return window;
    }

    // The () value-initialises both icons, so every field SetUp leaves alone, including pixels,
    // masks and smallImage, starts at zero.
    std::unique_ptr<HOSTICONRESOURCE[]> icons_{new HOSTICONRESOURCE[2]()};
    std::unique_ptr<HOSTSMALLICONIMAGE> small_{new HOSTSMALLICONIMAGE()};
    HOSTRESOURCES resources_{};
    HMODULE module_ = nullptr;
};

// Loading the same number twice gives the same handle. DestroyIcon succeeds on it, yet the handle
// keeps being returned afterwards.
TEST_F(IconTest, AModulesIconIsFoundByNumberAndShared) {
    HICON first = LoadIconA(module_, MAKEINTRESOURCEA(101));
    HICON second = LoadIconA(module_, MAKEINTRESOURCEA(128));
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_NE(first, second);
    EXPECT_EQ(LoadIconA(module_, MAKEINTRESOURCEA(101)), first);
    EXPECT_TRUE(DestroyIcon(first));
    EXPECT_EQ(LoadIconA(module_, MAKEINTRESOURCEA(101)), first) << "a shared icon outlives DestroyIcon";
}

TEST_F(IconTest, TheImageNearestTheSizeAskedForIsLoaded) {
    // The size cases below depend on a 32-pixel large size and a 16-pixel small size.
    EXPECT_EQ(GetSystemMetrics(SM_CXICON), 32);
    EXPECT_EQ(GetSystemMetrics(SM_CYICON), 32);
    EXPECT_EQ(GetSystemMetrics(SM_CXSMICON), 16);
    EXPECT_EQ(GetSystemMetrics(SM_CYSMICON), 16);
    HICON large = LoadIconA(module_, MAKEINTRESOURCEA(128));
    int small = GetSystemMetrics(SM_CXSMICON);
    HICON smallIcon =
        static_cast<HICON>(LoadImageA(module_, MAKEINTRESOURCEA(128), IMAGE_ICON, small, small, 0));
    ASSERT_NE(smallIcon, nullptr);
    EXPECT_NE(smallIcon, large);
    const struct {
        int cx;
        UINT flags;
        HICON expected;
    } cases[] = {
        {32, 0, large}, {48, 0, large}, {20, 0, smallIcon}, {0, LR_DEFAULTSIZE, large}, {0, 0, large}};
    for (const auto &c : cases)
        EXPECT_EQ(LoadImageA(module_, MAKEINTRESOURCEA(128), IMAGE_ICON, c.cx, c.cx, c.flags), c.expected)
            << c.cx;
    HICON onlyLarge = LoadIconA(module_, MAKEINTRESOURCEA(101));
    EXPECT_EQ(LoadImageA(module_, MAKEINTRESOURCEA(101), IMAGE_ICON, 16, 16, 0), onlyLarge)
        << "an icon of one image gives that image at any size";
    // An icon's number asked for as a cursor fails with ERROR_INVALID_PARAMETER.
    EXPECT_EQ(LoadImageA(module_, MAKEINTRESOURCEA(128), IMAGE_CURSOR, 32, 32, 0), nullptr);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_PARAMETER));
}

TEST_F(IconTest, EachImageDrawsItsOwnPixelsAtItsOwnSize) {
    HWND window = whiteWindow();
    HICON large = LoadIconA(module_, MAKEINTRESOURCEA(128));
    HICON small = static_cast<HICON>(LoadImageA(module_, MAKEINTRESOURCEA(128), IMAGE_ICON, 16, 16, 0));
    HDC dc = GetDC(window);
    // A width and height of 0 draw the image at its own size, 16 × 16 at the window corner.
    EXPECT_TRUE(DrawIconEx(dc, 0, 0, small, 0, 0, 0, nullptr, DI_NORMAL));
    // DrawIcon draws at the 32 × 32 large size, from x 32 to 63.
    EXPECT_TRUE(DrawIcon(dc, 32, 0, large));
    EXPECT_TRUE(DrawIconEx(dc, 0, 32, small, 32, 32, 0, nullptr, DI_NORMAL)); // scaled to twice its size
    ReleaseDC(window, dc);
    const COLORREF white = RGB(255, 255, 255), red = RGB(255, 0, 0), green = RGB(0, 255, 0);
    const struct {
        int x, y;
        COLORREF expected;
    } points[] = {
        {4, 4, white},   // the small image's masked half
        {12, 4, green},  // its shown half
        {12, 20, white}, // below the 16 × 16 image
        {20, 4, white},  // right of it
        {33, 1, red},    // the large image, 32 × 32
        {63, 31, red},   //
        {63, 33, white}, // below it
        {14, 40, white}, // the scaled small image: its masked half is 16 pixels wide now
        {18, 40, green}, //
        {31, 63, green},
    };
    // The pixels are read back from the window's picture after the DC is released.
    for (const auto &p : points)
        EXPECT_EQ(dzhostSurfacePixel(window, p.x, p.y), p.expected) << p.x << ", " << p.y;
    DestroyWindow(window);
}

TEST_F(IconTest, UnknownIconsAreNotFound) {
    const struct {
        HMODULE module;
        LPCSTR name;
    } cases[] = {{module_, MAKEINTRESOURCEA(102)}, {module_, "APPICON"}, {nullptr, MAKEINTRESOURCEA(101)}};
    for (const auto &c : cases) {
        // Clearing the error first keeps each case's code its own, not one left over from the case
        // before.
        SetLastError(0);
        EXPECT_EQ(LoadIconA(c.module, c.name), nullptr);
        EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_RESOURCE_NAME_NOT_FOUND));
    }
    // A null handle fails with ERROR_INVALID_ICON_HANDLE rather than being ignored.
    EXPECT_FALSE(DestroyIcon(nullptr));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_ICON_HANDLE));
}

} // namespace
