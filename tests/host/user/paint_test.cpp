/*
 * Checks when WM_PAINT arrives and what painting leaves on a window's surface. Showing a window
 * invalidates its client area, default painting erases and validates it, one paint comes per
 * invalidation, and update regions merge into bounding rectangles. paintsDelivered pumps the
 * queue, dispatching every message and counting the paints. Its limit caps the loop, so a paint
 * that kept regenerating would end in a count rather than a hang. dzhostSurfacePixel,
 * dzhostSurfacePixels and dzhostPresentCount read back the window's pixels and how often it was
 * presented.
 */
#include "window_fixture.h"

#include <host_test.h>

namespace {

using Painting = WindowTest;

int paintsDelivered(int limit = 50) {
    int paints = 0;
    MSG msg;
    while (limit-- > 0 && PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
        if (msg.message == WM_PAINT)
            ++paints;
        DispatchMessageA(&msg);
    }
    return paints;
}

TEST_F(Painting, ShowingInvalidatesAndDefaultPaintingValidatesAndErases) {
    HWND window = makeWindow(WS_OVERLAPPEDWINDOW | WS_VISIBLE, 40, 30);
    RECT update;
    // Just after showing, the update rectangle covers the whole 40x30 client area.
    ASSERT_TRUE(GetUpdateRect(window, &update, FALSE));
    EXPECT_EQ(update.right, 40);
    EXPECT_EQ(update.bottom, 30);
    EXPECT_EQ(paintsDelivered(), 1);
    EXPECT_FALSE(GetUpdateRect(window, &update, FALSE));
    // Default handling of WM_PAINT sends WM_ERASEBKGND from within it, so the erase is recorded
    // after the paint.
    EXPECT_EQ(received(window, {WM_PAINT, WM_ERASEBKGND}), (std::vector<UINT>{WM_PAINT, WM_ERASEBKGND}));
    // The class background is COLOR_WINDOW: white.
    EXPECT_EQ(dzhostSurfacePixel(window, 0, 0), RGB(255, 255, 255));
    EXPECT_EQ(dzhostSurfacePixel(window, 39, 29), RGB(255, 255, 255));
    // x = 40 is one past the right edge and reads as CLR_INVALID.
    EXPECT_EQ(dzhostSurfacePixel(window, 40, 0), CLR_INVALID);
}

TEST_F(Painting, HiddenWindowsGetNoPaint) {
    HWND window = makeWindow(0);
    // A hidden window gets no paint even with a pending invalidation. Showing it delivers one.
    InvalidateRect(window, nullptr, TRUE);
    EXPECT_EQ(paintsDelivered(), 0);
    ShowWindow(window, SW_SHOW);
    EXPECT_EQ(paintsDelivered(), 1);
}

TEST_F(Painting, PaintComesOncePerInvalidationEvenWhenNotValidated) {
    HWND window = makeWindow();
    setHandler([](HWND, UINT, WPARAM, LPARAM) -> LRESULT { return 0; }); // neither paints nor validates
    EXPECT_EQ(paintsDelivered(), 1);
    // Although the region remains, a second pump brings no paint; only the new InvalidateRect
    // below brings one.
    EXPECT_EQ(paintsDelivered(), 0); // no spinning
    RECT update;
    EXPECT_TRUE(GetUpdateRect(window, &update, FALSE)); // the region is still there
    InvalidateRect(window, nullptr, FALSE);
    EXPECT_EQ(paintsDelivered(), 1);
}

TEST_F(Painting, InvalidatingWhilePaintingPaintsAgain) {
    makeWindow();
    int frames = 0;
    setHandler([&](HWND self, UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT {
        if (message != WM_PAINT)
            return DefWindowProcA(self, message, wParam, lParam);
        ValidateRect(self, nullptr);
        if (++frames < 5) // continuous motion: every frame asks for the next one
            InvalidateRect(self, nullptr, TRUE);
        return 0;
    });
    // Each invalidation made during a paint yields exactly one more paint, so four
    // re-invalidations after the first paint give 5.
    EXPECT_EQ(paintsDelivered(), 5);
    EXPECT_EQ(frames, 5);
}

TEST_F(Painting, UpdateRegionUnitesAndValidationCutsWholeSides) {
    HWND window = makeWindow(WS_OVERLAPPEDWINDOW | WS_VISIBLE, 100, 100);
    // Starts from an empty region so each case sees only its own rectangles.
    ValidateRect(window, nullptr);
    struct Case {
        const char *name;
        RECT invalid;
        RECT valid;
        RECT expected; // empty: nothing left
    } cases[] = {
        {"validate all", {10, 10, 20, 20}, {0, 0, 100, 100}, {0, 0, 0, 0}},
        {"top strip cut", {0, 0, 100, 50}, {0, 0, 100, 10}, {0, 10, 100, 50}},
        {"left strip cut", {0, 0, 50, 50}, {0, 0, 20, 50}, {20, 0, 50, 50}},
        {"hole keeps the bounds", {0, 0, 50, 50}, {10, 10, 20, 20}, {0, 0, 50, 50}},
        {"clipped to the client", {90, 90, 200, 200}, {0, 0, 0, 0}, {90, 90, 100, 100}},
    };
    // The update rectangle is a bounding box. A validated strip spanning a whole side shrinks it,
    // a hole inside leaves the bounds alone, and invalid area outside the 100x100 client is
    // clipped away.
    for (auto &c : cases) {
        InvalidateRect(window, &c.invalid, FALSE);
        ValidateRect(window, &c.valid);
        RECT update;
        BOOL any = GetUpdateRect(window, &update, FALSE);
        EXPECT_EQ(any, !IsRectEmpty(&c.expected)) << c.name;
        if (any) {
            EXPECT_TRUE(EqualRect(&update, &c.expected)) << c.name;
        }
        // Empties the region between cases.
        ValidateRect(window, nullptr);
    }
    RECT a{0, 0, 10, 10}, b{50, 50, 60, 60}, update;
    InvalidateRect(window, &a, FALSE);
    InvalidateRect(window, &b, FALSE);
    GetUpdateRect(window, &update, FALSE);
    RECT both{0, 0, 60, 60};
    // Two separate rectangles merge into their bounding box, 0,0 to 60,60.
    EXPECT_TRUE(EqualRect(&update, &both));
}

TEST_F(Painting, UpdateWindowPaintsAtOnceAndPresents) {
    HWND window = makeWindow();
    int presents = dzhostPresentCount(window);
    clearRecords();
    // UpdateWindow sends WM_PAINT at once instead of queuing it, then presents. The queue is left
    // holding no paint.
    UpdateWindow(window);
    EXPECT_EQ(received(window, {WM_PAINT}), (std::vector<UINT>{WM_PAINT}));
    EXPECT_GT(dzhostPresentCount(window), presents);
    EXPECT_EQ(paintsDelivered(), 0);
    UpdateWindow(window); // nothing to paint now
    // With nothing invalid, a second UpdateWindow sends no paint, and the record count stays at 1.
    EXPECT_EQ(received(window, {WM_PAINT}).size(), 1u);
}

TEST_F(Painting, ResizingKeepsThePictureAndRepaints) {
    HWND window = makeWindow(WS_OVERLAPPEDWINDOW | WS_VISIBLE, 20, 20);
    paintsDelivered();
    clearRecords();
    // Moves the window to (5, 6) and resizes it to 30x10. WM_MOVE is sent before WM_SIZE.
    ASSERT_TRUE(dzhostInjectConfigure(window, 5, 6, 30, 10));
    EXPECT_EQ(received(window, {WM_MOVE, WM_SIZE}), (std::vector<UINT>{WM_MOVE, WM_SIZE}));
    int width = 0, height = 0;
    ASSERT_NE(dzhostSurfacePixels(window, &width, &height), nullptr);
    EXPECT_EQ(width, 30);
    EXPECT_EQ(height, 10);
    // The surface takes the new size but keeps the old pixel at (0, 0). The corner (29, 9),
    // outside the old 20-pixel width, is checked only after the repaint the resize causes.
    EXPECT_EQ(dzhostSurfacePixel(window, 0, 0), RGB(255, 255, 255)); // kept from before
    EXPECT_EQ(paintsDelivered(), 1);
    EXPECT_EQ(dzhostSurfacePixel(window, 29, 9), RGB(255, 255, 255));
}

} // namespace
