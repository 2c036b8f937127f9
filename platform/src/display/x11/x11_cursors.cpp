/*
 * Turns the host's cursor objects into X cursors and keeps one X cursor per object. cursorFor
 * looks the object up first. On a miss it builds a font cursor from the system-id table or a 32×32
 * pixmap cursor from the object's AND and XOR masks. Null maps to a single blank cursor, made
 * once. The masks are read with the leftmost pixel in the high bit of 4-byte rows, and written
 * into X bitmaps with it in the low bit.
 */
#include "display/x11/x11_cursors.h"

#include "host_user.h"
#include "user/cursor_object.h"

#include <X11/cursorfont.h>

namespace dzhost {
namespace {

constexpr int kCursorSize = 32;
// One bit per pixel: 32 pixels give 4 bytes a row, so pixel (9,2) is in byte 2*4+1 = 9.
constexpr int kRowBytes = kCursorSize / 8;

struct FontCursor {
    WORD systemId;
    unsigned shape;
};

const FontCursor kFontCursors[] = {
    {LOWORD(IDC_ARROW), XC_left_ptr},       {LOWORD(IDC_IBEAM), XC_xterm},     {LOWORD(IDC_WAIT), XC_watch},
    {LOWORD(IDC_CROSS), XC_crosshair},      {LOWORD(IDC_UPARROW), XC_sb_up_arrow},
    {LOWORD(IDC_SIZEALL), XC_fleur},        {LOWORD(IDC_NO), XC_X_cursor},     {LOWORD(IDC_HAND), XC_hand2},
};

// For pixel (9,2) this tests byte 9 against 0x80 >> 1 = 0x40.
bool bitAt(const BYTE *mask, int x, int y) { return (mask[y * kRowBytes + x / 8] & (0x80 >> (x % 8))) != 0; }

// X bitmaps hold the leftmost pixel in the least significant bit.
void setBit(char *bitmap, int x, int y) { bitmap[y * kRowBytes + x / 8] |= static_cast<char>(1 << (x % 8)); }

} // namespace

Cursor X11Cursors::cursorFor(const CursorObject *cursor) {
    if (!cursor)
        return blankCursor();
    auto found = made_.find(cursor);
    if (found != made_.end())
        return found->second;
    Cursor made = cursor->systemId ? systemCursor(cursor->systemId) : moduleCursor(*cursor);
    // The cache key is the object's address, so later calls for the same object make no new server
    // request.
    made_[cursor] = made;
    return made;
}

Cursor X11Cursors::systemCursor(WORD systemId) {
    // An id missing from the table falls back to the ordinary arrow.
    unsigned shape = XC_left_ptr;
    for (const FontCursor &known : kFontCursors)
        if (known.systemId == systemId)
            shape = known.shape;
    return XCreateFontCursor(connection_.display(), shape);
}

// The OS's masks give four kinds of pixel; X has shown (black or white) and transparent. An
// inverted pixel (AND 1, XOR 1) is shown black.
Cursor X11Cursors::moduleCursor(const CursorObject &cursor) {
    char source[kCursorSize * kRowBytes] = {};
    char shown[kCursorSize * kRowBytes] = {};
    for (int y = 0; y < kCursorSize; ++y)
        for (int x = 0; x < kCursorSize; ++x) {
            bool andBit = bitAt(cursor.andMask, x, y);
            bool xorBit = bitAt(cursor.xorMask, x, y);
            // The four cases are: AND 0 XOR 0 is black, AND 0 XOR 1 is white, AND 1 XOR 0 is
            // transparent, and AND 1 XOR 1 is black. So a pixel is shown unless it has AND 1 and
            // XOR 0.
            if (!andBit || xorBit)
                setBit(shown, x, y);
            if (!andBit && xorBit)
                setBit(source, x, y); // white
        }
    ::Display *display = connection_.display();
    Pixmap sourcePixmap = XCreateBitmapFromData(display, connection_.root(), source, kCursorSize, kCursorSize);
    Pixmap maskPixmap = XCreateBitmapFromData(display, connection_.root(), shown, kCursorSize, kCursorSize);
    XColor white{}, black{};
    white.red = white.green = white.blue = 0xFFFF;
    // Source bits set take the foreground (white) and clear bits take the background (black); only
    // pixels set in the mask appear.
    Cursor made = XCreatePixmapCursor(display, sourcePixmap, maskPixmap, &white, &black,
                                      static_cast<unsigned>(cursor.hotX), static_cast<unsigned>(cursor.hotY));
    XFreePixmap(display, sourcePixmap);
    XFreePixmap(display, maskPixmap);
    return made;
}

Cursor X11Cursors::blankCursor() {
    if (!blank_) {
        char nothing[kCursorSize * kRowBytes] = {};
        ::Display *display = connection_.display();
        Pixmap empty = XCreateBitmapFromData(display, connection_.root(), nothing, kCursorSize, kCursorSize);
        XColor black{};
        // An all-clear mask shows no pixel, so one pixmap serves as both source and mask.
        blank_ = XCreatePixmapCursor(display, empty, empty, &black, &black, 0, 0);
        XFreePixmap(display, empty);
    }
    return blank_;
}

} // namespace dzhost
