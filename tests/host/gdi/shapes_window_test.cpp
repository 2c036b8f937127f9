// Lines and shapes on a window's DC: client coordinates of a child window land on the top-level
// window's surface, clipped to the child.
#include "window_fixture.h"

#include <host_test.h>

namespace {

using ShapesOnWindows = WindowTest;

TEST_F(ShapesOnWindows, AChildWindowsDrawingIsOffsetAndClippedToItsClientArea) {
    HWND top = makeWindow(WS_OVERLAPPEDWINDOW | WS_VISIBLE, 100, 80);
    HWND child = makeWindow(WS_CHILD | WS_VISIBLE, 40, 30, top); // at (10, 20) in the top window
    ASSERT_NE(child, nullptr);
    dzhostPumpMessages(50);
    COLORREF paper = dzhostSurfacePixel(top, 5, 5);

    HDC dc = GetDC(child);
    HPEN pen = CreatePen(PS_SOLID, 1, RGB(200, 0, 0));
    HBRUSH brush = CreateSolidBrush(RGB(0, 0, 200));
    SelectObject(dc, pen);
    SelectObject(dc, brush);
    EXPECT_TRUE(Rectangle(dc, 2, 2, 500, 500));
    MoveToEx(dc, -50, 10, nullptr);
    EXPECT_TRUE(LineTo(dc, 500, 10));
    ReleaseDC(child, dc);
    DeleteObject(pen);
    DeleteObject(brush);

    const struct {
        POINT point; // on the top window's surface
        COLORREF expected;
    } cases[] = {
        {{12, 22}, RGB(200, 0, 0)},                             // the rectangle's corner, (2, 2) in the child
        {{13, 23}, RGB(0, 0, 200)}, {{49, 49}, RGB(0, 0, 200)}, // the child's last pixel: the rest is cut off
        {{50, 40}, paper},          {{30, 50}, paper},
        {{10, 30}, RGB(200, 0, 0)}, // the line along child row 10
        {{49, 30}, RGB(200, 0, 0)}, {{9, 30}, paper},
        {{50, 30}, paper},
    };
    for (const auto &c : cases)
        EXPECT_EQ(dzhostSurfacePixel(top, c.point.x, c.point.y), c.expected)
            << c.point.x << ", " << c.point.y;
}

} // namespace
