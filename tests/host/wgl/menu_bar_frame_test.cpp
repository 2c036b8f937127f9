// A window with a menu bar: the OpenGL frame fills the client area below the bar and leaves the
// bar as it is.
#include "gl_window_fixture.h"

#include "host_test.h"

namespace {

class MenuBarFrameTest : public GlWindowTest {
protected:
    void SetUp() override {
        GlWindowTest::SetUp();
        HMENU popup = CreatePopupMenu();
        AppendMenuA(popup, MF_STRING, 57664, "&About Dizivava with MFC");
        HMENU bar = CreateMenu();
        AppendMenuA(bar, MF_POPUP, reinterpret_cast<UINT_PTR>(popup), "&About");
        framed_ = CreateWindowExA(0, kClassName, "framed", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 4, 240, 120, 90,
                                  nullptr, bar, nullptr, nullptr);
        ASSERT_NE(framed_, nullptr);
        framedDC_ = GetDC(framed_);
        PIXELFORMATDESCRIPTOR request = pixelFormatRequest(24, 16);
        ASSERT_TRUE(SetPixelFormat(framedDC_, ChoosePixelFormat(framedDC_, &request), &request));
        // A context of its own: its viewport starts at the size of the first window it draws on.
        framedContext_ = wglCreateContext(framedDC_);
        ASSERT_NE(framedContext_, nullptr);
        ASSERT_TRUE(wglMakeCurrent(framedDC_, framedContext_));
        barHeight_ = GetSystemMetrics(SM_CYMENU);
    }
    void TearDown() override {
        wglMakeCurrent(nullptr, nullptr);
        if (framedContext_)
            wglDeleteContext(framedContext_);
        ReleaseDC(framed_, framedDC_);
        DestroyWindow(framed_);
        GlWindowTest::TearDown();
    }

    // Blue, with a red band over the top eighth of the viewport and a green one over the bottom eighth.
    static void drawBands() {
        clearTo(0, 0, 255);
        glMatrixMode(GL_PROJECTION);
        glLoadIdentity();
        glOrtho(0, 1, 0, 1, -1, 1);
        glMatrixMode(GL_MODELVIEW);
        glLoadIdentity();
        glColor3f(1, 0, 0);
        glRectf(0, 0.875f, 1, 1);
        glColor3f(0, 1, 0);
        glRectf(0, 0, 1, 0.125f);
    }

    HWND framed_ = nullptr;
    HDC framedDC_ = nullptr;
    HGLRC framedContext_ = nullptr;
    int barHeight_ = 0;
};

TEST_F(MenuBarFrameTest, TheFrameFillsTheClientAreaBelowTheBar) {
    GLint viewport[4] = {};
    glGetIntegerv(GL_VIEWPORT, viewport);
    EXPECT_EQ(viewport[2], 120);
    EXPECT_EQ(viewport[3], 90 - barHeight_) << "the frame is the client area's size";
    drawBands();
    ASSERT_TRUE(SwapBuffers(framedDC_));
    const struct {
        const char *where;
        int x, y; // in the window's picture
        COLORREF expected;
    } cases[] = {
        {"the bar", 110, 2, RGB(192, 192, 192)},
        {"the bar's closing line", 110, barHeight_ - 1, RGB(128, 128, 128)},
        {"the frame's top row, just below the bar", 60, barHeight_, RGB(255, 0, 0)},
        {"the frame's middle", 60, (90 + barHeight_) / 2, RGB(0, 0, 255)},
        {"the frame's bottom row", 60, 89, RGB(0, 255, 0)},
    };
    for (const auto &c : cases)
        EXPECT_EQ(dzhostSurfacePixel(framed_, c.x, c.y), c.expected) << c.where;
    EXPECT_EQ(GetPixel(framedDC_, 60, 0), RGB(255, 0, 0)) << "the DC's origin is the client's";
}

TEST_F(MenuBarFrameTest, AResizedWindowsFrameStaysBelowTheBar) {
    dzhostInjectConfigure(framed_, 4, 240, 200, 150);
    dzhostPumpMessages(100);
    ASSERT_TRUE(wglMakeCurrent(framedDC_, framedContext_));
    glViewport(0, 0, 200, 150 - barHeight_);
    drawBands();
    ASSERT_TRUE(SwapBuffers(framedDC_));
    EXPECT_EQ(dzhostSurfacePixel(framed_, 190, 2), RGB(192, 192, 192));
    EXPECT_EQ(dzhostSurfacePixel(framed_, 190, barHeight_), RGB(255, 0, 0));
    EXPECT_EQ(dzhostSurfacePixel(framed_, 190, 149), RGB(0, 255, 0));
}

} // namespace
