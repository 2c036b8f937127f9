#include "display/headless/headless_display.h"

#include "kernel/text_encoding.h"
#include "user/dialogs/dialog.h"
#include "user/message_box_buttons.h"

#include <cstdio>

namespace dzhost {

int HeadlessDisplay::messageBox(HWND, const std::string &text, const std::string &caption, UINT style) {
    // One write for the whole line, so boxes from several threads do not interleave.
    std::string line = utf8FromWindows1252(caption + ": " + text + "\n");
    std::fwrite(line.data(), 1, line.size(), stderr);
    std::fflush(stderr);
    return messageBoxDefaultButton(style);
}

void HeadlessDisplay::modalDialog(HWND dialog) { pressDialogButton(dialog, IDCANCEL); }

} // namespace dzhost
