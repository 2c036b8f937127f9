// SwapBuffers puts the frame into the window's picture, where GDI draws over it.
#include "gl_window_fixture.h"

#include "host_test.h"

#include <thread>
#include <vector>

namespace {

// The fixture's 64 × 64 window already has a 24/16 format and context_ current on dc_.
class SwapBuffersTest : public GlWindowTest {
protected:
    // Orthographic view of x, y in [-2, 2] (y up) over the 64 × 64 window: a pixel is 1/16 unit.
    // Light 0 shines from the upper left towards the viewer's back; material colour follows
    // glColor. A red triangle around (-1, -0.5) faces the viewer; a white sphere of radius 0.9
    // sits at (1, 0).
    static void drawLitScene() {
        // 51, 102 and 153 are 0.2, 0.4 and 0.6 of 255, and so exact in the float clear colour.
        clearTo(51, 102, 153);
        glMatrixMode(GL_PROJECTION);
        glLoadIdentity();
        glOrtho(-2, 2, -2, 2, -10, 10);
        glMatrixMode(GL_MODELVIEW);
        glLoadIdentity();
        // The sphere's far side must not overdraw its near side; the depth buffer is the fixture's
        // 16 bits, cleared by clearTo.
        glEnable(GL_DEPTH_TEST);
        glEnable(GL_LIGHTING);
        glEnable(GL_LIGHT0);
        // A w of 0 makes light 0 directional; it is set while the modelview is the identity, so
        // the direction is in eye coordinates and glTranslatef later does not move it.
        const GLfloat towardsLight[] = {-1, 1, 1, 0};
        glLightfv(GL_LIGHT0, GL_POSITION, towardsLight);
        // With GL_COLOR_MATERIAL on, each glColor3f also sets the material's ambient and diffuse
        // colours.
        glEnable(GL_COLOR_MATERIAL);
        glColor3f(1, 0, 0);
        glBegin(GL_TRIANGLES);
        glNormal3f(0, 0, 1);
        glVertex2f(-1.8f, -1.5f);
        glVertex2f(-0.2f, -1.5f);
        glVertex2f(-1.0f, 1.5f);
        glEnd();
        glColor3f(1, 1, 1);
        // The translation is applied after the triangle, so only the sphere's centre moves to (1,
        // 0).
        glTranslatef(1, 0, 0);
        GLUquadric *quadric = gluNewQuadric();
        // 40 slices and 20 stacks keep shading across the sphere smooth enough for the tolerances
        // in FrameBecomesThePicture.
        gluSphere(quadric, 0.9, 40, 20);
        gluDeleteQuadric(quadric);
    }

    // The surface holds width × height pixels; copying them into a vector gives a snapshot that
    // later drawing leaves unchanged.
    std::vector<uint32_t> picture() {
        int width = 0, height = 0;
        const uint32_t *pixels = dzhostSurfacePixels(window_, &width, &height);
        return std::vector<uint32_t>(pixels, pixels + width * height);
    }
};

// The mean of the three channels, from 0 to 255, with the fraction dropped.
int gray(COLORREF color) {
    return (GetRValue(color) + GetGValue(color) + GetBValue(color)) / 3;
}

TEST_F(SwapBuffersTest, FrameBecomesThePicture) {
    drawLitScene();
    ASSERT_TRUE(SwapBuffers(dc_));

    // 0.2 ambient + the cosine to the light: 0.577 on the triangle (198); 0.536 at the pixel
    // centre (1.03, -0.03) near the sphere's middle (188).
    struct Case {
        const char *where;
        int x, y;
        COLORREF expected;
        int tolerance;
    } cases[] = {
        {"clear colour, top left", 0, 0, RGB(51, 102, 153), 0},
        {"clear colour, bottom right", 63, 63, RGB(51, 102, 153), 0},
        {"between triangle and sphere", 30, 5, RGB(51, 102, 153), 0},
        {"triangle", 16, 40, RGB(198, 0, 0), 2},
        {"sphere middle", 48, 32, RGB(188, 188, 188), 4},
        {"sphere towards the light", 41, 25, RGB(255, 255, 255), 8},
        {"sphere away from the light", 55, 39, RGB(51, 51, 51), 8},
    };
    // Pixel (16, 40) has its centre at x = -2 + 16.5 / 16 ≈ -0.97 and y = 2 - 40.5 / 16 ≈ -0.53,
    // inside the triangle's lower half.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.where);
        COLORREF fromDC = GetPixel(dc_, c.x, c.y);
        // The colour read through the DC must match the host's surface exactly, before the looser
        // colour checks.
        EXPECT_EQ(fromDC, dzhostSurfacePixel(window_, c.x, c.y));
        EXPECT_NEAR(GetRValue(fromDC), GetRValue(c.expected), c.tolerance);
        EXPECT_NEAR(GetGValue(fromDC), GetGValue(c.expected), c.tolerance);
        EXPECT_NEAR(GetBValue(fromDC), GetBValue(c.expected), c.tolerance);
    }
    // Along the diagonal from the lit upper left through the sphere's middle to the lower right,
    // brightness must fall strictly.
    EXPECT_GT(gray(GetPixel(dc_, 44, 28)), gray(GetPixel(dc_, 48, 32)));
    EXPECT_GT(gray(GetPixel(dc_, 48, 32)), gray(GetPixel(dc_, 52, 36)));
}

// Clearing with alpha 1.0 still leaves the top byte 0: the picture is 0x00RRGGBB.
TEST_F(SwapBuffersTest, PictureHasNoAlpha) {
    clearTo(255, 255, 255);
    ASSERT_TRUE(SwapBuffers(dc_));
    for (uint32_t pixel : picture())
        ASSERT_EQ(pixel, 0x00FFFFFFu);
}

TEST_F(SwapBuffersTest, GdiDrawsOverTheFrameOnly) {
    drawLitScene();
    ASSERT_TRUE(SwapBuffers(dc_));
    std::vector<uint32_t> frame = picture();

    // RECT's right and bottom edges are exclusive, so the brush covers x 4..11 and y 4..9, just as
    // PtInRect counts it.
    RECT box{4, 4, 12, 10};
    HBRUSH brush = CreateSolidBrush(RGB(0, 255, 0));
    ASSERT_TRUE(FillRect(dc_, &box, brush));
    DeleteObject(brush);
    SetPixel(dc_, 48, 32, RGB(255, 0, 255));

    std::vector<uint32_t> drawn = picture();
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x) {
            POINT point{x, y};
            // Expected values use the picture's 0x00RRGGBB layout: green is 0x00FF00 and magenta
            // 0xFF00FF.
            uint32_t expected = frame[y * kSize + x];
            if (PtInRect(&box, point))
                expected = 0x00FF00;
            else if (x == 48 && y == 32)
                expected = 0xFF00FF;
            ASSERT_EQ(drawn[y * kSize + x], expected) << x << ", " << y;
        }
}

TEST_F(SwapBuffersTest, SwapIgnoresAndKeepsTheApplicationsPixelState) {
    // Each of these settings would change what glReadPixels returns: a red scale of 0, odd packing
    // and the front buffer. The swap must still show red 255 and leave all four values as the
    // application set them.
    glPixelTransferf(GL_RED_SCALE, 0.0f);
    glPixelStorei(GL_PACK_ALIGNMENT, 8);
    glPixelStorei(GL_PACK_ROW_LENGTH, 7);
    glReadBuffer(GL_FRONT);
    clearTo(255, 128, 0);
    ASSERT_TRUE(SwapBuffers(dc_));
    EXPECT_EQ(GetPixel(dc_, 0, 0), RGB(255, 128, 0));
    EXPECT_EQ(GetPixel(dc_, 63, 63), RGB(255, 128, 0));

    GLfloat redScale = 1;
    GLint alignment = 0, rowLength = 0, readBuffer = 0;
    glGetFloatv(GL_RED_SCALE, &redScale);
    glGetIntegerv(GL_PACK_ALIGNMENT, &alignment);
    glGetIntegerv(GL_PACK_ROW_LENGTH, &rowLength);
    glGetIntegerv(GL_READ_BUFFER, &readBuffer);
    EXPECT_EQ(redScale, 0.0f);
    EXPECT_EQ(alignment, 8);
    EXPECT_EQ(rowLength, 7);
    EXPECT_EQ(readBuffer, GL_FRONT);
}

// A child window's frame lands in its place in the top-level window's picture.
TEST_F(SwapBuffersTest, ChildWindowFrameLandsInItsPlace) {
    // The child covers x 10..41 and y 20..35 of the parent; the cases test each edge from inside
    // and one pixel outside.
    HWND child = makeWindow(WS_CHILD | WS_VISIBLE, 32, 16, window_); // at (10, 20) in the parent
    HDC childDC = GetDC(child);
    PIXELFORMATDESCRIPTOR request = pixelFormatRequest(24, 16);
    ASSERT_TRUE(SetPixelFormat(childDC, ChoosePixelFormat(childDC, &request), &request));
    HGLRC childContext = wglCreateContext(childDC);
    ASSERT_TRUE(wglMakeCurrent(childDC, childContext));
    clearTo(255, 0, 0);
    ASSERT_TRUE(SwapBuffers(childDC));

    struct Case {
        int x, y; // in the parent
        bool inChild;
    } cases[] = {{10, 20, true},  {41, 35, true},  {9, 20, false},
                 {10, 19, false}, {42, 35, false}, {41, 36, false}};
    for (const Case &c : cases)
        EXPECT_EQ(dzhostSurfacePixel(window_, c.x, c.y) == RGB(255, 0, 0), c.inChild) << c.x << ", " << c.y;
    EXPECT_EQ(GetPixel(childDC, 0, 0), RGB(255, 0, 0));
    // The context is released before it is deleted; the fixture's context_ is not current again
    // for the rest of this test.
    wglMakeCurrent(nullptr, nullptr);
    wglDeleteContext(childContext);
    ReleaseDC(child, childDC);
}

TEST_F(SwapBuffersTest, SwapShowsTheFrameToTheDisplay) {
    // The count is taken before the swap, and messages are pumped so the present can happen.
    int before = dzhostPresentCount(window_);
    clearTo(0, 0, 255);
    ASSERT_TRUE(SwapBuffers(dc_));
    dzhostPumpMessages(100);
    EXPECT_GT(dzhostPresentCount(window_), before);
}

TEST_F(SwapBuffersTest, MakeCurrentAfterResizeDrawsAtTheNewSize) {
    // The injected configure resizes the window to 96 × 80; the viewport does not follow on its
    // own, so it is set by hand after wglMakeCurrent.
    ASSERT_TRUE(dzhostInjectConfigure(window_, 10, 20, 96, 80));
    ASSERT_TRUE(wglMakeCurrent(dc_, context_));
    glViewport(0, 0, 96, 80);
    clearTo(0, 255, 0);
    ASSERT_TRUE(SwapBuffers(dc_));

    int width = 0, height = 0;
    dzhostSurfacePixels(window_, &width, &height);
    EXPECT_EQ(width, 96);
    EXPECT_EQ(height, 80);
    for (POINT corner : {POINT{0, 0}, POINT{95, 0}, POINT{0, 79}, POINT{95, 79}})
        EXPECT_EQ(GetPixel(dc_, corner.x, corner.y), RGB(0, 255, 0)) << corner.x << ", " << corner.y;
}

// Without a new wglMakeCurrent, the first swap shows the old 64 × 64 frame at the top left and
// (95, 79) stays outside it; after glViewport the next frame fills all of 96 × 80.
TEST_F(SwapBuffersTest, SwapAfterResizeShowsTheOldFrameAndFitsTheNext) {
    ASSERT_TRUE(dzhostInjectConfigure(window_, 10, 20, 96, 80));
    clearTo(255, 0, 0); // still the 64 × 64 frame
    ASSERT_TRUE(SwapBuffers(dc_));
    EXPECT_EQ(GetPixel(dc_, 0, 0), RGB(255, 0, 0));
    EXPECT_EQ(GetPixel(dc_, 63, 63), RGB(255, 0, 0));
    EXPECT_NE(GetPixel(dc_, 95, 79), RGB(255, 0, 0));

    glViewport(0, 0, 96, 80);
    clearTo(0, 255, 0);
    ASSERT_TRUE(SwapBuffers(dc_));
    EXPECT_EQ(GetPixel(dc_, 0, 0), RGB(0, 255, 0));
    EXPECT_EQ(GetPixel(dc_, 95, 79), RGB(0, 255, 0));
}

// With a 0 × 0 window the swap has nothing to show and still reports success.
TEST_F(SwapBuffersTest, WindowWithoutAreaSwapsNothing) {
    ASSERT_TRUE(dzhostInjectConfigure(window_, 10, 20, 0, 0));
    ASSERT_TRUE(wglMakeCurrent(dc_, context_));
    clearTo(255, 0, 0);
    EXPECT_TRUE(SwapBuffers(dc_));
}

// One context drawing on two windows: each window's frame stays its own, and swapping the
// window the context has left leaves the context current where it is.
TEST_F(SwapBuffersTest, EachWindowKeepsItsOwnFrame) {
    // makeGlWindow gives the second window the same request's format, so context_ can be made
    // current on it too.
    HWND other = makeGlWindow(24);
    HDC otherDC = GetDC(other);
    clearTo(0, 255, 0);
    ASSERT_TRUE(wglMakeCurrent(otherDC, context_));
    clearTo(0, 0, 255);

    // context_ is now current on otherDC; swapping dc_ must show that window's green frame and
    // leave the current DC as otherDC.
    ASSERT_TRUE(SwapBuffers(dc_));
    EXPECT_EQ(wglGetCurrentDC(), otherDC);
    ASSERT_TRUE(SwapBuffers(otherDC));
    ASSERT_TRUE(wglMakeCurrent(dc_, context_));
    ASSERT_TRUE(SwapBuffers(dc_));

    EXPECT_EQ(GetPixel(dc_, 5, 5), RGB(0, 255, 0));
    EXPECT_EQ(GetPixel(otherDC, 5, 5), RGB(0, 0, 255));
    ReleaseDC(other, otherDC);
}

// The yellow frame was drawn while context_ was current; the swap with no current context still
// shows it and makes nothing current.
TEST_F(SwapBuffersTest, SwapWithoutCurrentContextReadsTheWindowsLastContext) {
    clearTo(255, 255, 0);
    ASSERT_TRUE(wglMakeCurrent(nullptr, nullptr));
    ASSERT_TRUE(SwapBuffers(dc_));
    EXPECT_EQ(GetPixel(dc_, 5, 5), RGB(255, 255, 0));
    EXPECT_EQ(wglGetCurrentContext(), nullptr);
}

// The inner thread swaps while the drawer thread still holds context_ current; the swap is
// expected to fail with 170.
TEST_F(SwapBuffersTest, SwapFailsWhileTheContextIsCurrentOnAnotherThread) {
    ASSERT_TRUE(wglMakeCurrent(nullptr, nullptr));
    BOOL swapped = TRUE;
    DWORD error = 0;
    std::thread drawer([&] {
        ASSERT_TRUE(wglMakeCurrent(dc_, context_));
        std::thread([&] {
            swapped = SwapBuffers(dc_);
            error = GetLastError();
        }).join();
        wglMakeCurrent(nullptr, nullptr);
    });
    drawer.join();
    EXPECT_FALSE(swapped);
    EXPECT_EQ(error, 170u); // busy
}

TEST_F(SwapBuffersTest, SwapNeedsAPixelFormat) {
    // This window never gets SetPixelFormat, so the swap has no format to work with.
    HWND plain = makeWindow(WS_POPUP | WS_VISIBLE, kSize, kSize);
    HDC plainDC = GetDC(plain);
    EXPECT_FALSE(SwapBuffers(plainDC));
    ReleaseDC(plain, plainDC);
}

} // namespace
