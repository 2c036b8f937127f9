// X11 windows: what the server shows of a host window — its size, place, title and picture —
// and how the server's changes (a window manager's resize, exposure, the close box) come back.
#include "xvfb_fixture.h"

#include <X11/Xatom.h>

namespace {

// Extends the shared X11 fixture with helpers that bring a host window onto the server and paint
// it with GDI, so that each test can start from a window the server already shows.
class X11WindowTest : public X11Test {
protected:
    // A window made and painted (its first WM_PAINT done), seen mapped by the server.
    XWindow shownWindow(HWND &window, const char *title = "x11 window") {
        // Each test's window is 200 × 100 with the given title. The title matters because
        // viewableXWindow looks the server window up by it.
        window = makeWindow(WS_OVERLAPPEDWINDOW | WS_VISIBLE, 200, 100, nullptr, title);
        // On a failed creation the helper returns 0, so each test's ASSERT_NE on the result stops
        // the test.
        if (!window)
            return 0;
        // Messages are pumped until the update region is empty, which means the first WM_PAINT has
        // run, so the window holds a painted picture before the server side is inspected.
        pumpUntil([&] { return !GetUpdateRect(window, nullptr, FALSE); });
        return viewableXWindow(title);
    }

    // Paints the whole client area with one solid colour through the host's GDI. The brush is
    // deleted and the DC released before returning, so repeated calls do not leak objects.
    void fill(HWND window, COLORREF colour) {
        HDC dc = GetDC(window);
        RECT client;
        GetClientRect(window, &client);
        HBRUSH brush = CreateSolidBrush(colour);
        FillRect(dc, &client, brush);
        DeleteObject(brush);
        ReleaseDC(window, dc);
    }

    // Pumps host messages while polling one server pixel, because a present may wait for the host
    // thread to be idle. The rgb value is compared as 0xRRGGBB.
    bool showsColour(XWindow xWindow, int x, int y, unsigned long rgb) {
        return pumpUntil([&] { return pixel(xWindow, x, y) == rgb; });
    }
};

TEST_F(X11WindowTest, WindowAppearsWithItsSizePlaceAndTitle) {
    // Each case gives a host title together with the two forms the server should show for it.
    struct Case {
        const char *title;   // Windows-1252
        const char *utf8;    // _NET_WM_NAME
        const char *wmName;  // WM_NAME as XFetchName reads it (Latin-1); null when not Latin-1
    };
    // The first title is plain ASCII, so all three forms match. In the second, byte 0xE9 has the
    // same meaning in Windows-1252 and Latin-1, so WM_NAME keeps the byte while _NET_WM_NAME holds
    // its two-byte UTF-8 form. In the third, 0x80 becomes a three-byte UTF-8 sequence with no
    // Latin-1 form, so the test expects no readable WM_NAME.
    const Case cases[] = {
        {"Dizivava host", "Dizivava host", "Dizivava host"},
        {"Caf\xe9", "Caf\xc3\xa9", "Caf\xe9"},
        {"Price \x80 5", "Price \xe2\x82\xac 5", nullptr},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.utf8);
        HWND window = makeWindow(WS_OVERLAPPEDWINDOW | WS_VISIBLE, 200, 100, nullptr, c.title);
        ASSERT_NE(window, nullptr);
        // The window is found by its UTF-8 name, which shows that _NET_WM_NAME carries the
        // converted title.
        XWindow xWindow = viewableXWindow(c.utf8);
        ASSERT_NE(xWindow, 0u);
        XWindowAttributes shown = attributes(xWindow);
        EXPECT_EQ(shown.width, 200);
        EXPECT_EQ(shown.height, 100);
        // The test expects the server window at (10, 20), as makeWindow places it.
        EXPECT_EQ(shown.x, 10);
        EXPECT_EQ(shown.y, 20);
        char *name = nullptr;
        // XFetchName returns nonzero only when it found a name. Only in that case does name point
        // at memory that must be released with XFree.
        bool fetched = XFetchName(x_, xWindow, &name) != 0;
        EXPECT_EQ(fetched, c.wmName != nullptr);
        if (fetched && c.wmName) {
            EXPECT_STREQ(name, c.wmName);
        }
        if (name)
            XFree(name);
        DestroyWindow(window);
    }
}

TEST_F(X11WindowTest, SetWindowTextRetitles) {
    HWND window;
    XWindow xWindow = shownWindow(window);
    ASSERT_NE(xWindow, 0u);
    SetWindowTextA(window, "renamed");
    // The new title reaches the server asynchronously, so the test polls _NET_WM_NAME instead of
    // reading it once.
    EXPECT_TRUE(waitUntil([&] { return netWmName(xWindow) == "renamed"; }));
}

TEST_F(X11WindowTest, HostMovesAndSizesReachTheServerOnce) {
    HWND window;
    XWindow xWindow = shownWindow(window);
    ASSERT_NE(xWindow, 0u);
    // Records from creating and showing the window are cleared, so the counts below cover only the
    // two SetWindowPos calls.
    clearRecords();
    SetWindowPos(window, nullptr, 50, 60, 300, 150, SWP_NOZORDER);
    SetWindowPos(window, nullptr, 70, 80, 320, 160, SWP_NOZORDER);
    // Polling for the second geometry shows that both requests reached the server and that the
    // later one won.
    ASSERT_TRUE(waitUntil([&] {
        XWindowAttributes shown = attributes(xWindow);
        return shown.x == 70 && shown.y == 80 && shown.width == 320 && shown.height == 160;
    }));
    // The server's confirmations of both requests are not moves of their own.
    ASSERT_TRUE(syncWithServer(window));
    // The host rect is the last request: right = 70 + 320 = 390 and bottom = 80 + 160 = 240. A
    // confirmation from the server must not move the window back to (50, 60).
    RECT rect;
    GetWindowRect(window, &rect);
    EXPECT_EQ(rect.left, 70);
    EXPECT_EQ(rect.top, 80);
    EXPECT_EQ(rect.right, 390);
    EXPECT_EQ(rect.bottom, 240);
    // Exactly two WM_MOVE and two WM_SIZE are expected, one of each per SetWindowPos. Any extra
    // message would mean a server confirmation was taken for a new move.
    EXPECT_EQ(received(window, {WM_MOVE}).size(), 2u);
    EXPECT_EQ(received(window, {WM_SIZE}).size(), 2u);
}

TEST_F(X11WindowTest, ServerResizeArrivesAsMoveAndSize) {
    HWND window;
    XWindow xWindow = shownWindow(window);
    ASSERT_NE(xWindow, 0u);
    clearRecords();
    // As a window manager or the user would.
    XMoveResizeWindow(x_, xWindow, 33, 44, 250, 120);
    // XSync flushes the request and waits until the server has handled it, so the host can already
    // see the resulting configure event.
    XSync(x_, False);
    ASSERT_TRUE(pumpUntil([&] { return !recordedOf(window, WM_SIZE).empty(); }));
    // The last WM_SIZE is taken because the pump may record more than one. Its lParam packs the
    // client width in the low word and the height in the high word.
    RecordedMessage size = recordedOf(window, WM_SIZE).back();
    EXPECT_EQ(LOWORD(size.lParam), 250);
    EXPECT_EQ(HIWORD(size.lParam), 120);
    ASSERT_FALSE(recordedOf(window, WM_MOVE).empty());
    // WM_MOVE packs x in the low word and y in the high word, here the 33 and 44 given to
    // XMoveResizeWindow.
    RecordedMessage move = recordedOf(window, WM_MOVE).back();
    EXPECT_EQ(LOWORD(move.lParam), 33);
    EXPECT_EQ(HIWORD(move.lParam), 44);
    int width = 0, height = 0;
    // The host's surface must be reallocated to the size the server chose, not kept at 200 × 100.
    dzhostSurfacePixels(window, &width, &height);
    EXPECT_EQ(width, 250);
    EXPECT_EQ(height, 120);
}

TEST_F(X11WindowTest, SurfaceReadsBackFromTheServer) {
    HWND window;
    XWindow xWindow = shownWindow(window);
    ASSERT_NE(xWindow, 0u);
    fill(window, RGB(255, 0, 0));
    // Without UpdateWindow, the red reaches the server only when the host thread waits, which is
    // why showsColour pumps messages.
    EXPECT_TRUE(showsColour(xWindow, 5, 5, 0xFF0000)); // the coalesced present, when the thread waits
    fill(window, RGB(0, 0, 255));
    UpdateWindow(window); // presents at once
    // (199, 99) is the last pixel of a 200 × 100 window, so the blue covers the whole area and not
    // just a corner.
    EXPECT_TRUE(waitUntil([&] { return pixel(xWindow, 199, 99) == 0x0000FFul; }));
    // A new size needs a new image on the way to the server.
    SetWindowPos(window, nullptr, 0, 0, 260, 130, SWP_NOZORDER | SWP_NOMOVE);
    // The resize invalidates the window. Pumping until it has been repainted keeps that WM_PAINT
    // from overwriting the green fill.
    pumpUntil([&] { return !GetUpdateRect(window, nullptr, FALSE); });
    fill(window, RGB(0, 255, 0));
    // (259, 129) lies outside the old 200 × 100 image, so it turns green only if a 260 × 130 image
    // was sent.
    EXPECT_TRUE(showsColour(xWindow, 259, 129, 0x00FF00));
}

TEST_F(X11WindowTest, ExposedWindowShowsItsPictureAgain) {
    HWND window;
    XWindow xWindow = shownWindow(window);
    ASSERT_NE(xWindow, 0u);
    fill(window, RGB(255, 0, 0));
    ASSERT_TRUE(showsColour(xWindow, 20, 20, 0xFF0000));
    // Something else drew over the window, and the server says it needs drawing again.
    GC gc = XCreateGC(x_, xWindow, 0, nullptr);
    XSetForeground(x_, gc, 0x000000);
    XFillRectangle(x_, xWindow, gc, 0, 0, 200, 100);
    XFreeGC(x_, gc);
    XSync(x_, False);
    // The pixel is confirmed black before the exposure, so the red seen afterwards can only come
    // from a redraw.
    ASSERT_EQ(pixel(xWindow, 20, 20), 0ul);
    // Records are cleared so that the WM_PAINT check below counts only paints caused by the
    // exposure.
    clearRecords();
    // With the last argument True, XClearArea generates an Expose event for the 50 × 40 area at
    // (10, 10). Pixel (20, 20) lies inside that area.
    XClearArea(x_, xWindow, 10, 10, 50, 40, True);
    XSync(x_, False);
    EXPECT_TRUE(showsColour(xWindow, 20, 20, 0xFF0000));
    // The restored red must come together with a WM_PAINT delivered to the host window.
    EXPECT_FALSE(received(window, {WM_PAINT}).empty());
}

TEST_F(X11WindowTest, HiddenWindowIsUnmapped) {
    HWND window;
    XWindow xWindow = shownWindow(window);
    ASSERT_NE(xWindow, 0u);
    ShowWindow(window, SW_HIDE);
    // Hiding is checked by polling, because the unmap reaches the server asynchronously.
    EXPECT_TRUE(waitUntil([&] { return attributes(xWindow).map_state == IsUnmapped; }));
    ShowWindow(window, SW_SHOW);
    EXPECT_EQ(attributes(xWindow).map_state, IsViewable); // ShowWindow returns once it is mapped
}

TEST_F(X11WindowTest, CloseBoxClosesAndDestroys) {
    HWND window;
    XWindow xWindow = shownWindow(window, "close me");
    ASSERT_NE(xWindow, 0u);
    // A WM_PROTOCOLS client message carrying WM_DELETE_WINDOW in data.l[0] is what a window
    // manager sends when the close box is pressed. Format 32 makes data.l hold 32-bit values.
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = xWindow;
    event.xclient.message_type = XInternAtom(x_, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(x_, "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
    // Sending with no event mask delivers the event to the client that created the window, which
    // here is the host.
    XSendEvent(x_, xWindow, False, NoEventMask, &event);
    XSync(x_, False);
    ASSERT_TRUE(pumpUntil([&] { return !IsWindow(window); }));
    // received keeps the arrival order, so the expected vector also checks that WM_CLOSE came
    // before WM_DESTROY.
    std::vector<UINT> ending = received(window, {WM_CLOSE, WM_DESTROY});
    EXPECT_EQ(ending, (std::vector<UINT>{WM_CLOSE, WM_DESTROY}));
    // Destroying the host window must also destroy its X window, so the lookup by title finds
    // nothing.
    EXPECT_TRUE(waitUntil([&] { return findXWindow("close me") == 0; }));
}

} // namespace
