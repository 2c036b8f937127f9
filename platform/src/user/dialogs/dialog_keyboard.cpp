// The keyboard of a dialog: Tab among the tab stops, arrows within a group, Enter for the
// default button, Escape for Cancel. A control keeps the keys it asks for with WM_GETDLGCODE.
#include "user/controls/control.h"
#include "user/dialogs/dialog.h"
#include "user/dialogs/dialog_order.h"

#include <algorithm>

namespace dzhost {
namespace {

// By the control's own style: a dialog not shown yet still has its tab order.
bool takesInput(HWND control) { return (styleOf(control) & (WS_VISIBLE | WS_DISABLED)) == WS_VISIBLE; }
bool isTabStop(HWND control) { return takesInput(control) && (styleOf(control) & WS_TABSTOP); }

// The next (previous) of `order` after `from` that `wanted` accepts, round the end; `from`
// itself when there is no other, null when `from` is not in `order` and nothing is accepted.
template <class Wanted> HWND nextOf(const std::vector<HWND> &order, HWND from, bool previous, Wanted wanted) {
    auto at = std::find(order.begin(), order.end(), from);
    size_t count = order.size();
    size_t start = at == order.end() ? (previous ? 0 : count - 1) : static_cast<size_t>(at - order.begin());
    for (size_t step = 1; step <= count; ++step) {
        size_t index = previous ? (start + count - step) % count : (start + step) % count;
        if (wanted(order[index]))
            return order[index];
    }
    return nullptr;
}

LRESULT dialogCodeOf(HWND control, const MSG &message) {
    return SendMessageA(control, WM_GETDLGCODE, message.wParam, reinterpret_cast<LPARAM>(&message));
}

// Enter and Escape press a button unless it is disabled.
void command(HWND dialog, int id) {
    HWND button = GetDlgItem(dialog, id);
    if (button && !IsWindowEnabled(button))
        return;
    SendMessageA(dialog, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), reinterpret_cast<LPARAM>(button));
}

int enterButton(HWND dialog, HWND focus, LRESULT code) {
    if (focus != dialog && (code & (DLGC_DEFPUSHBUTTON | DLGC_UNDEFPUSHBUTTON)))
        return GetDlgCtrlID(focus);
    LRESULT defaultId = SendMessageA(dialog, DM_GETDEFID, 0, 0);
    return HIWORD(defaultId) == DC_HASDEFID ? LOWORD(defaultId) : IDOK;
}

bool handleKey(HWND dialog, const MSG &message) {
    HWND focus = message.hwnd;
    LRESULT code = focus == dialog ? 0 : dialogCodeOf(focus, message);
    if (code & DLGC_WANTALLKEYS)
        return false;
    bool shift = GetKeyState(VK_SHIFT) < 0;
    switch (message.wParam) {
    case VK_TAB:
        if (code & DLGC_WANTTAB)
            return false;
        if (HWND next = GetNextDlgTabItem(dialog, focus == dialog ? nullptr : focus, shift))
            setDialogFocus(dialog, next);
        return true;
    case VK_LEFT:
    case VK_UP:
    case VK_RIGHT:
    case VK_DOWN: {
        if ((code & DLGC_WANTARROWS) || focus == dialog)
            return false;
        HWND next = GetNextDlgGroupItem(dialog, focus, message.wParam == VK_LEFT || message.wParam == VK_UP);
        if (next && next != focus) {
            setDialogFocus(dialog, next);
            if (SendMessageA(next, WM_GETDLGCODE, 0, 0) & DLGC_RADIOBUTTON)
                SendMessageA(next, BM_CLICK, 0, 0); // a radio button reached by the arrows is chosen
        }
        return true;
    }
    case VK_RETURN: command(dialog, enterButton(dialog, focus, code)); return true;
    case VK_ESCAPE: command(dialog, IDCANCEL); return true;
    default: return false;
    }
}

// The characters of the keys above, when the control did not want them.
bool swallowsCharacter(HWND dialog, const MSG &message) {
    WPARAM character = message.wParam;
    if (character != '\t' && character != '\r' && character != 0x1B)
        return false;
    return message.hwnd == dialog || !(dialogCodeOf(message.hwnd, message) & (DLGC_WANTALLKEYS | DLGC_WANTTAB));
}

} // namespace
} // namespace dzhost

using namespace dzhost;

BOOL IsDialogMessageA(HWND dialog, LPMSG message) {
    if (!message || !IsWindow(dialog) || (message->hwnd != dialog && !IsChild(dialog, message->hwnd)))
        return FALSE;
    if (message->message == WM_KEYDOWN && handleKey(dialog, *message))
        return TRUE;
    if (message->message == WM_CHAR && swallowsCharacter(dialog, *message))
        return TRUE;
    TranslateMessage(message);
    DispatchMessageA(message);
    return TRUE;
}

HWND GetNextDlgTabItem(HWND dialog, HWND control, BOOL previous) {
    return nextOf(childrenOf(dialog), control, previous != FALSE, isTabStop);
}

HWND GetNextDlgGroupItem(HWND dialog, HWND control, BOOL previous) {
    if (!control)
        return nextOf(childrenOf(dialog), nullptr, false, takesInput);
    HWND next = nextOf(groupOf(control), control, previous != FALSE, takesInput);
    return next ? next : control;
}
