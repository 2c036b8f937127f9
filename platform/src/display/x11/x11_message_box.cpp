/*
 * Runs a modal message box in a window of its own class. The box's state is a Box on
 * runMessageBox's stack, handed to the window as the create parameter and read back by the window
 * procedure from GWLP_USERDATA. runMessageBox takes the buttons and the default button from the
 * style, lays out the text, icon and buttons, centres the window, disables the owner, and pumps
 * modal messages. It stops once a key, a letter, a click or the close box sets `answer`, or when
 * the window or the message source goes away. The window procedure only records the answer; the
 * loop notices it, then destroys the window, enables the owner again and returns it.
 */
#include "display/x11/x11_message_box.h"

#include "display/x11/x11_display.h"
#include "display/x11/x11_modal.h"
#include "user/message_box_buttons.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <vector>

namespace dzhost {
namespace {

const char kClassName[] = "DzHostMessageBox";

// Layout in pixels.
constexpr int kMargin = 14;
constexpr int kMaxTextWidth = 420;
constexpr int kIconSize = 32;
constexpr int kButtonWidth = 82;
constexpr int kButtonHeight = 26;
constexpr int kButtonGap = 8;

// `focus` and `pressed` index `buttons` and `buttonRects`, while `answer` holds a button ID such
// as IDYES.
struct Box {
    UINT style = 0;
    std::string text;
    std::vector<int> buttons;
    size_t focus = 0;  // the button Enter presses
    int pressed = -1;  // the button held down with the mouse
    int answer = 0;    // 0 while the question is open
    SIZE client{};
    RECT icon{};       // empty without an MB_ICON* style
    RECT textArea{};
    std::vector<RECT> buttonRects;
};

// The '&' marks the letter that buttonOfLetter matches. OK and Cancel have none, so no letter
// answers them. The default case covers IDNO.
const char *buttonLabel(int button) {
    switch (button) {
    case IDOK: return "OK";
    case IDCANCEL: return "Cancel";
    case IDABORT: return "&Abort";
    case IDRETRY: return "&Retry";
    case IDIGNORE: return "&Ignore";
    case IDYES: return "&Yes";
    default: return "&No";
    }
}

// Escape and the close box answer Cancel when there is one, OK when it is the only button;
// otherwise (Yes/No, Abort/Retry/Ignore) they do nothing, as on the OS.
int escapeAnswer(const Box &box) {
    if (std::find(box.buttons.begin(), box.buttons.end(), IDCANCEL) != box.buttons.end())
        return IDCANCEL;
    // A 0 leaves the answer unset, so the modal loop keeps running.
    return box.buttons.size() == 1 ? box.buttons.front() : 0;
}

void layOut(Box &box) {
    RECT text{0, 0, kMaxTextWidth, 0};
    {
        MeasuringDC measuring;
        // With DT_WORDBREAK the text wraps at 420 pixels; DT_CALCRECT returns the used width in
        // `right` and the height in `bottom`.
        DrawTextA(measuring.dc(), box.text.c_str(), -1, &text, DT_CALCRECT | DT_WORDBREAK | DT_NOPREFIX);
    }
    bool hasIcon = (box.style & MB_ICONMASK) != 0;
    int iconColumn = hasIcon ? kIconSize + kMargin : 0;
    int count = static_cast<int>(box.buttons.size());
    int buttonsWidth = count * kButtonWidth + (count - 1) * kButtonGap;
    int contentHeight = std::max<int>(text.bottom, hasIcon ? kIconSize : 0);
    // For example, 300×32 text with an icon and two buttons: the icon column is 46 and the button
    // row is 2*82+8 = 172, so cx = 28 + max(346, 172) = 374 and cy = 42 + 32 + 26 = 100.
    box.client.cx = 2 * kMargin + std::max<int>(iconColumn + text.right, buttonsWidth);
    box.client.cy = 3 * kMargin + contentHeight + kButtonHeight;
    if (hasIcon)
        box.icon = RECT{kMargin, kMargin, kMargin + kIconSize, kMargin + kIconSize};
    // Centres the text against a taller icon: one 16-pixel line next to the 32-pixel icon starts 8
    // pixels lower.
    int textTop = kMargin + (contentHeight - text.bottom) / 2;
    box.textArea = RECT{kMargin + iconColumn, textTop, kMargin + iconColumn + text.right + 1, textTop + text.bottom};
    // The button row is centred horizontally and sits one margin below the content.
    int left = (box.client.cx - buttonsWidth) / 2;
    int top = 2 * kMargin + contentHeight;
    for (int i = 0; i < count; ++i) {
        int x = left + i * (kButtonWidth + kButtonGap);
        box.buttonRects.push_back(RECT{x, top, x + kButtonWidth, top + kButtonHeight});
    }
}

// A round sign in the colour of the kind of message, with its letter.
void drawIcon(HDC dc, const Box &box) {
    if (IsRectEmpty(&box.icon))
        return;
    COLORREF colour = RGB(0x20, 0x60, 0xC0);
    const char *letter = "i";
    // Any other icon style, MB_ICONQUESTION included, keeps the blue fill; a question only changes
    // the letter to "?".
    switch (box.style & MB_ICONMASK) {
    case MB_ICONHAND: colour = RGB(0xC8, 0x20, 0x20), letter = "X"; break;
    case MB_ICONQUESTION: letter = "?"; break;
    case MB_ICONEXCLAMATION: colour = RGB(0xE0, 0xA0, 0x00), letter = "!"; break;
    default: break;
    }
    HBRUSH fill = CreateSolidBrush(colour);
    HGDIOBJ previousBrush = SelectObject(dc, fill);
    // NULL_PEN leaves the circle without an outline. Both old objects are selected back before the
    // brush is deleted.
    HGDIOBJ previousPen = SelectObject(dc, GetStockObject(NULL_PEN));
    Ellipse(dc, box.icon.left, box.icon.top, box.icon.right, box.icon.bottom);
    SelectObject(dc, previousPen);
    SelectObject(dc, previousBrush);
    DeleteObject(fill);
    RECT glyph = box.icon;
    SetTextColor(dc, RGB(0xFF, 0xFF, 0xFF));
    DrawTextA(dc, letter, 1, &glyph, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
}

void drawButton(HDC dc, const RECT &rect, int button, bool focused, bool pressed) {
    RECT face = rect;
    // A system colour index plus one is the form FillRect accepts in place of a brush for that
    // colour.
    FillRect(dc, &face, reinterpret_cast<HBRUSH>(static_cast<INT_PTR>((pressed ? COLOR_BTNSHADOW : COLOR_BTNFACE) + 1)));
    HBRUSH frame = static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH));
    FrameRect(dc, &face, frame);
    // The focused button gets a second, inner frame, which makes its border two pixels wide.
    if (focused) {
        RECT inner{face.left + 1, face.top + 1, face.right - 1, face.bottom - 1};
        FrameRect(dc, &inner, frame);
    }
    RECT label = rect;
    // A held-down button's label shifts one pixel right and down.
    if (pressed)
        OffsetRect(&label, 1, 1);
    SetTextColor(dc, GetSysColor(COLOR_BTNTEXT));
    DrawTextA(dc, buttonLabel(button), -1, &label, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
}

void paint(HWND window, const Box &box) {
    PAINTSTRUCT paintStruct;
    HDC dc = BeginPaint(window, &paintStruct);
    RECT client{0, 0, box.client.cx, box.client.cy};
    FillRect(dc, &client, reinterpret_cast<HBRUSH>(static_cast<INT_PTR>(COLOR_BTNFACE + 1)));
    HGDIOBJ previousFont = SelectObject(dc, displayFont());
    SetBkMode(dc, TRANSPARENT);
    drawIcon(dc, box);
    SetTextColor(dc, GetSysColor(COLOR_WINDOWTEXT));
    RECT text = box.textArea;
    DrawTextA(dc, box.text.c_str(), -1, &text, DT_WORDBREAK | DT_NOPREFIX);
    for (size_t i = 0; i < box.buttons.size(); ++i)
        drawButton(dc, box.buttonRects[i], box.buttons[i], i == box.focus, static_cast<int>(i) == box.pressed);
    SelectObject(dc, previousFont);
    EndPaint(window, &paintStruct);
}

int buttonAt(const Box &box, LPARAM point) {
    // Mouse lParam packs client x in the low word and y in the high word. The casts to short keep
    // negative values, which arrive while the mouse is captured and outside the window.
    POINT at{static_cast<short>(LOWORD(point)), static_cast<short>(HIWORD(point))};
    for (size_t i = 0; i < box.buttonRects.size(); ++i)
        if (PtInRect(&box.buttonRects[i], at))
            return static_cast<int>(i);
    return -1;
}

// The button whose underlined letter (after '&') was typed.
int buttonOfLetter(const Box &box, WPARAM character) {
    // Returns a button ID, or 0 when no button's letter matches. The comparison ignores case, so
    // 'y' and 'Y' both answer Yes.
    for (int button : box.buttons) {
        const char *prefix = std::strchr(buttonLabel(button), '&');
        if (prefix && std::tolower(static_cast<unsigned char>(prefix[1])) == std::tolower(static_cast<int>(character)))
            return button;
    }
    return 0;
}

void moveFocus(HWND window, Box &box, bool forward) {
    size_t count = box.buttons.size();
    // Adding count-1 modulo count steps back without going below zero: with 3 buttons, focus 0
    // going backward gives (0+2)%3 = 2.
    box.focus = (box.focus + (forward ? 1 : count - 1)) % count;
    InvalidateRect(window, nullptr, FALSE);
}

void onKey(HWND window, Box &box, WPARAM key) {
    switch (key) {
    case VK_RETURN:
    case VK_SPACE: box.answer = box.buttons[box.focus]; break;
    case VK_ESCAPE: box.answer = escapeAnswer(box); break;
    // GetKeyState is negative while Shift is down, so Tab moves forward and Shift+Tab moves back.
    case VK_TAB: moveFocus(window, box, GetKeyState(VK_SHIFT) >= 0); break;
    case VK_LEFT:
    case VK_UP: moveFocus(window, box, false); break;
    case VK_RIGHT:
    case VK_DOWN: moveFocus(window, box, true); break;
    default: break;
    }
}

LRESULT CALLBACK boxProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    // WM_NCCREATE carries the Box pointer from CreateWindowExA. Any message that comes before it
    // finds no Box and goes to DefWindowProcA.
    if (message == WM_NCCREATE) {
        auto *create = reinterpret_cast<const CREATESTRUCTA *>(lParam);
        SetWindowLongPtrA(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(create->lpCreateParams));
        return TRUE;
    }
    auto *box = reinterpret_cast<Box *>(GetWindowLongPtrA(window, GWLP_USERDATA));
    if (!box)
        return DefWindowProcA(window, message, wParam, lParam);
    switch (message) {
    case WM_PAINT: paint(window, *box); return 0;
    case WM_KEYDOWN: onKey(window, *box, wParam); return 0;
    case WM_CHAR:
    // WM_SYSCHAR lets Alt+letter answer as well as the plain letter.
    case WM_SYSCHAR:
        if (int button = buttonOfLetter(*box, wParam))
            box->answer = button;
        return 0;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
        // A press outside every button gives -1 and does nothing. A press on a button moves the
        // focus to it and captures the mouse, so the release arrives here even when it happens
        // outside the window.
        box->pressed = buttonAt(*box, lParam);
        if (box->pressed >= 0) {
            box->focus = static_cast<size_t>(box->pressed);
            SetCapture(window);
            InvalidateRect(window, nullptr, FALSE);
        }
        return 0;
    case WM_LBUTTONUP:
        if (box->pressed >= 0) {
            // The button answers only when the release is over the same button it was pressed on;
            // otherwise the press is cancelled with no answer.
            if (buttonAt(*box, lParam) == box->pressed)
                box->answer = box->buttons[static_cast<size_t>(box->pressed)];
            box->pressed = -1;
            ReleaseCapture();
            InvalidateRect(window, nullptr, FALSE);
        }
        return 0;
    case WM_CLOSE: box->answer = escapeAnswer(*box); return 0; // the loop ends the window
    default: return DefWindowProcA(window, message, wParam, lParam);
    }
}

// Centred over the owner, else over the screen.
POINT placement(X11Display &display, HWND owner, SIZE size) {
    RECT over{0, 0, 0, 0};
    if (!owner || !GetWindowRect(owner, &over)) {
        SIZE screen = display.screenSize();
        over = RECT{0, 0, screen.cx, screen.cy};
    }
    // Clamped at 0: with an owner of 0,0,300,200 and a 374-pixel-wide box, x = (300-374)/2 = -37
    // becomes 0.
    return POINT{std::max<LONG>(0, (over.left + over.right - size.cx) / 2),
                 std::max<LONG>(0, (over.top + over.bottom - size.cy) / 2)};
}

} // namespace

int runMessageBox(X11Display &display, HWND owner, const std::string &text, const std::string &caption,
                  UINT style) {
    registerDisplayClass(kClassName, boxProcedure, COLOR_BTNFACE);
    Box box;
    box.style = style;
    box.text = text;
    box.buttons = messageBoxButtons(style);
    int defaultButton = messageBoxDefaultButton(style);
    // The focus starts on the index of the default button in the style's button list.
    box.focus = static_cast<size_t>(std::find(box.buttons.begin(), box.buttons.end(), defaultButton) - box.buttons.begin());
    layOut(box);
    POINT at = placement(display, owner, box.client);
    // The Box pointer becomes the window's create parameter. The Box lives on this stack, so the
    // window is destroyed before the function returns.
    HWND window = CreateWindowExA(WS_EX_TOPMOST, kClassName, caption.c_str(), WS_POPUP | WS_CAPTION | WS_SYSMENU,
                                  at.x, at.y, box.client.cx, box.client.cy, owner, nullptr, nullptr, &box);
    // When creation fails, the owner has not been disabled and 0 is returned.
    if (!window)
        return 0;
    // EnableWindow answers whether the owner was disabled before; only what this box disabled is enabled again.
    bool disabledOwner = owner && !EnableWindow(owner, FALSE);
    ShowWindow(window, SW_SHOW);
    SetForegroundWindow(window);
    MSG message;
    // TranslateMessage turns key presses into the WM_CHAR messages that buttonOfLetter reads. The
    // loop also ends when nextModalMessage returns false.
    while (!box.answer && IsWindow(window) && nextModalMessage(message)) {
        TranslateMessage(&message);
        DispatchMessageA(&message);
    }
    if (disabledOwner)
        EnableWindow(owner, TRUE);
    if (IsWindow(window))
        DestroyWindow(window);
    if (owner && IsWindow(owner))
        SetForegroundWindow(owner);
    if (!box.answer) // the program quit or the box was destroyed: the answer of Escape, else the default
        box.answer = escapeAnswer(box) ? escapeAnswer(box) : defaultButton;
    return box.answer;
}

} // namespace dzhost
