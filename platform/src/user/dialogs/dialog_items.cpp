// A dialog's controls by identifier.
#include "user/controls/control.h"
#include "user/dialogs/dialog.h"
#include "user/dialogs/dialog_order.h"
#include "user/window.h"

#include <cctype>
#include <climits>
#include <cstdio>
#include <cstdlib>

using namespace dzhost;

HWND GetDlgItem(HWND dialog, int id) {
    UserLock lock(userMutex());
    // Walks every window looking for a live child of `dialog` whose identifier, kept in menuOrId,
    // matches. If identifiers repeat, the first one in the list wins.
    for (auto &window : windowList())
        if (window->isChild() && window->parent == dialog && !window->destroying &&
            static_cast<int>(reinterpret_cast<INT_PTR>(window->menuOrId)) == id)
            return window->handle;
    return nullptr;
}

int GetDlgCtrlID(HWND control) {
    UserLock lock(userMutex());
    auto window = findWindowLocked(control);
    // Top-level windows hold a menu there instead of an identifier, so they answer 0.
    return window && window->isChild() ? static_cast<int>(reinterpret_cast<INT_PTR>(window->menuOrId)) : 0;
}

LRESULT SendDlgItemMessageA(HWND dialog, int id, UINT message, WPARAM wParam, LPARAM lParam) {
    HWND control = GetDlgItem(dialog, id);
    return control ? SendMessageA(control, message, wParam, lParam) : 0;
}

BOOL SetDlgItemTextA(HWND dialog, int id, LPCSTR text) {
    HWND control = GetDlgItem(dialog, id);
    // False when no control has the identifier.
    return control && SetWindowTextA(control, text);
}

UINT GetDlgItemTextA(HWND dialog, int id, LPSTR buffer, int bufferSize) {
    // The buffer is emptied first, so it holds an empty string when the control is missing.
    if (buffer && bufferSize > 0)
        buffer[0] = '\0';
    HWND control = GetDlgItem(dialog, id);
    return control ? static_cast<UINT>(GetWindowTextA(control, buffer, bufferSize)) : 0;
}

BOOL SetDlgItemInt(HWND dialog, int id, UINT value, BOOL isSigned) {
    char text[16];
    // Signed values are printed through int, so 0xFFFFFFFF shows as "-1".
    if (isSigned)
        std::snprintf(text, sizeof text, "%d", static_cast<int>(value));
    else
        std::snprintf(text, sizeof text, "%u", value);
    return SetDlgItemTextA(dialog, id, text);
}

UINT GetDlgItemInt(HWND dialog, int id, BOOL *translated, BOOL isSigned) {
    if (translated)
        *translated = FALSE;
    char text[64];
    if (!GetDlgItemTextA(dialog, id, text, sizeof text))
        return 0;
    const char *at = text;
    while (*at == ' ')
        ++at;
    // A minus sign is accepted only when signed is asked for. An unsigned "-5" stops at '-', is
    // not a digit, and fails.
    bool negative = isSigned && *at == '-';
    if (negative || *at == '+')
        ++at;
    if (!std::isdigit(static_cast<unsigned char>(*at)))
        return 0;
    unsigned long long value = 0;
    for (; std::isdigit(static_cast<unsigned char>(*at)); ++at) {
        value = value * 10 + static_cast<unsigned>(*at - '0');
        // The loop stops as soon as the value passes UINT_MAX, so the 64-bit total cannot
        // overflow.
        if (value > UINT_MAX)
            return 0;
    }
    while (*at == ' ')
        ++at;
    // The signed range is lopsided. "-2147483648" passes against a limit of 2147483648, while
    // "2147483648" fails against INT_MAX.
    long long limit = isSigned ? (negative ? -static_cast<long long>(INT_MIN) : INT_MAX) : UINT_MAX;
    // Anything left after the digits and trailing spaces fails the whole parse, giving 0 with
    // *translated FALSE.
    if (*at || static_cast<long long>(value) > limit)
        return 0;
    if (translated)
        *translated = TRUE;
    // Negating through long long and then casting keeps the two's-complement bits, so "-5" returns
    // 0xFFFFFFFB.
    return negative ? static_cast<UINT>(-static_cast<long long>(value)) : static_cast<UINT>(value);
}

BOOL CheckDlgButton(HWND dialog, int id, UINT check) {
    HWND control = GetDlgItem(dialog, id);
    if (!control)
        return FALSE;
    SendMessageA(control, BM_SETCHECK, check, 0);
    return TRUE;
}

UINT IsDlgButtonChecked(HWND dialog, int id) {
    return static_cast<UINT>(SendDlgItemMessageA(dialog, id, BM_GETCHECK, 0, 0));
}

BOOL CheckRadioButton(HWND dialog, int first, int last, int check) {
    // Every child whose identifier is in the range is set, whatever its kind. TRUE is returned
    // even when no identifier matched.
    for (HWND control : childrenOf(dialog)) {
        int id = GetDlgCtrlID(control);
        if (id >= first && id <= last)
            SendMessageA(control, BM_SETCHECK, id == check ? BST_CHECKED : BST_UNCHECKED, 0);
    }
    return TRUE;
}
