// X11 cursors: a module's 32 × 32 monochrome cursor becomes an X cursor with its picture and hot
// spot, and the system cursors come from the X cursor font; SetCursor shows them over the window.
#include "xvfb_fixture.h"

#include <X11/extensions/Xfixes.h>

#include <windows.h>

namespace {

// Rows of 32 pixels, most significant bit leftmost. Transparent (AND 1, XOR 0) everywhere but a
// black 4 × 4 block at (4, 4) (AND 0, XOR 0) and a white one at (20, 12) (AND 0, XOR 1).
HOSTCURSORRESOURCE squaresCursor() {
    HOSTCURSORRESOURCE cursor{};
    cursor.id = 200;
    cursor.hotX = 7;
    cursor.hotY = 9;
    std::fill(std::begin(cursor.andMask), std::end(cursor.andMask), BYTE(0xFF));
    for (int y = 0; y < 4; ++y) {
        cursor.andMask[(4 + y) * 4 + 0] = 0xF0; // pixels 4..7: the low half of the first byte
        cursor.andMask[(12 + y) * 4 + 2] = 0xF0; // pixels 20..23: the low half of the third byte
        cursor.xorMask[(12 + y) * 4 + 2] = 0x0F;
    }
    return cursor;
}

class X11CursorTest : public X11Test {
protected:
    void SetUp() override {
        X11Test::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        int eventBase, errorBase;
        ASSERT_TRUE(XFixesQueryExtension(x_, &eventBase, &errorBase));
        cursors_[0] = squaresCursor();
        resources_ = HOSTRESOURCES{nullptr, 0, cursors_, 1, nullptr, 0, nullptr, 0, nullptr, 0, nullptr, 0};
        module_ = dzhostRegisterModule("X11CursorTest.dll", &resources_);
        ASSERT_NE(module_, nullptr);
        window_ = makeWindow(WS_OVERLAPPEDWINDOW | WS_VISIBLE, 200, 100, nullptr, "cursor");
        ASSERT_NE(window_, nullptr);
        ASSERT_NE(viewableXWindow("cursor"), 0u);
        moveTo(10 + 50, 20 + 50); // inside the client area, which starts at (10, 20)
        XSync(x_, False);
    }
    void TearDown() override {
        if (module_) {
            SetCursor(nullptr);
            dzhostUnregisterModule(module_);
        }
        X11Test::TearDown();
    }

    // The server's current cursor image once it is `width` wide with the hot spot asked for.
    XFixesCursorImage *shownCursor(int hotX, int hotY, int width) {
        XFixesCursorImage *image = nullptr;
        waitUntil([&] {
            if (image)
                XFree(image);
            image = XFixesGetCursorImage(x_);
            return image && image->xhot == hotX && image->yhot == hotY && image->width == width;
        });
        return image;
    }

    HOSTCURSORRESOURCE cursors_[1];
    HOSTRESOURCES resources_{};
    HMODULE module_ = nullptr;
    HWND window_ = nullptr;
};

TEST_F(X11CursorTest, ModuleCursorShowsItsPictureAndHotSpot) {
    HCURSOR cursor = LoadCursorA(module_, MAKEINTRESOURCE(200));
    ASSERT_NE(cursor, nullptr);
    SetCursor(cursor);
    XFixesCursorImage *image = shownCursor(7, 9, 32);
    ASSERT_NE(image, nullptr);
    ASSERT_EQ(image->height, 32);
    auto at = [image](int x, int y) { return static_cast<uint32_t>(image->pixels[y * image->width + x]); };
    struct Case {
        int x, y;
        uint32_t argb;
    } cases[] = {{4, 4, 0xFF000000}, {7, 7, 0xFF000000},  {20, 12, 0xFFFFFFFF}, {23, 15, 0xFFFFFFFF},
                 {3, 4, 0x00000000}, {8, 4, 0x00000000}, {24, 12, 0x00000000}, {0, 31, 0x00000000}};
    for (const Case &c : cases)
        EXPECT_EQ(at(c.x, c.y) & (c.argb ? 0xFFFFFFFF : 0xFF000000), c.argb) << c.x << ", " << c.y;
    XFree(image);
}

TEST_F(X11CursorTest, SystemCursorsComeFromTheCursorFont) {
    SetCursor(LoadCursorA(module_, MAKEINTRESOURCE(200)));
    XFixesCursorImage *module = shownCursor(7, 9, 32);
    ASSERT_NE(module, nullptr);
    XFree(module);
    unsigned long serials[2];
    int index = 0;
    for (LPCSTR id : {IDC_ARROW, IDC_WAIT}) {
        SetCursor(LoadCursorA(nullptr, id));
        XFixesCursorImage *image = nullptr;
        ASSERT_TRUE(waitUntil([&] {
            if (image)
                XFree(image);
            image = XFixesGetCursorImage(x_);
            return image && !(image->xhot == 7 && image->yhot == 9 && image->width == 32) &&
                   (index == 0 || image->cursor_serial != serials[0]);
        })) << LOWORD(id);
        serials[index++] = image->cursor_serial;
        XFree(image);
    }
    EXPECT_NE(serials[0], serials[1]);
}

} // namespace
