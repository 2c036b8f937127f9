#include "user/message_box_buttons.h"

#include "host_user.h"

namespace dzhost {

std::vector<int> messageBoxButtons(UINT style) {
    switch (style & MB_TYPEMASK) {
    case MB_OKCANCEL:
        return {IDOK, IDCANCEL};
    case MB_ABORTRETRYIGNORE:
        return {IDABORT, IDRETRY, IDIGNORE};
    case MB_YESNOCANCEL:
        return {IDYES, IDNO, IDCANCEL};
    case MB_YESNO:
        return {IDYES, IDNO};
    case MB_RETRYCANCEL:
        return {IDRETRY, IDCANCEL};
    default:
        return {IDOK};
    }
}

int messageBoxDefaultButton(UINT style) {
    std::vector<int> buttons = messageBoxButtons(style);
    size_t index = (style & MB_DEFMASK) >> 8;
    // A default past the last button falls back to the first, as the OS does.
    return index < buttons.size() ? buttons[index] : buttons.front();
}

} // namespace dzhost
