/*
 * Routes each question the host must ask, whether a message box, popup menu, modal dialog, file
 * dialog or shell open, to the installed responder when it fills that hook, and otherwise to the
 * display. Shell open has no display fallback and answers nothing when unhandled. Installing
 * copies the structure under a mutex, and each question works on its own copy.
 */
#include "user/responder.h"

#include "display/display.h"
#include "host_commdlg.h"
#include "host_test.h"

#include <mutex>
#include <optional>

namespace dzhost {
namespace {

// Both are constant-initialised, so a responder installed from a static constructor is safe.
std::mutex responderMutex;
// Stays empty until dzhostSetResponder installs a responder, and passing null there empties it
// again.
std::optional<DZHOSTRESPONDER> installed;

// A copy, so a responder may replace itself while it answers.
std::optional<DZHOSTRESPONDER> currentResponder() {
    std::lock_guard<std::mutex> lock(responderMutex);
    return installed;
}

} // namespace

int askMessageBox(HWND owner, const std::string &text, const std::string &caption, UINT style) {
    std::optional<DZHOSTRESPONDER> responder = currentResponder();
    // Each hook is checked on its own, so a responder may answer only some questions and leave the
    // rest to the display.
    if (responder && responder->messageBox)
        return responder->messageBox(responder->context, owner, text.c_str(), caption.c_str(), style);
    return display().messageBox(owner, text, caption, style);
}

UINT askPopupMenu(HMENU menu, UINT flags, int x, int y, HWND owner) {
    std::optional<DZHOSTRESPONDER> responder = currentResponder();
    if (responder && responder->popupMenu)
        return responder->popupMenu(responder->context, menu, flags, x, y, owner);
    return display().popupMenu(menu, flags, x, y, owner);
}

void askDialog(HWND dialog) {
    std::optional<DZHOSTRESPONDER> responder = currentResponder();
    if (responder && responder->dialog)
        responder->dialog(responder->context, dialog);
    else
        display().modalDialog(dialog);
}

bool askFileDialog(OPENFILENAMEA &dialog, bool save) {
    std::optional<DZHOSTRESPONDER> responder = currentResponder();
    if (responder && responder->fileDialog)
        return responder->fileDialog(responder->context, &dialog, save ? TRUE : FALSE) != FALSE;
    return display().fileDialog(dialog, save);
}

std::optional<int> askShellOpen(const char *verb, const char *file, const char *directory, int show) {
    std::optional<DZHOSTRESPONDER> responder = currentResponder();
    if (responder && responder->shellOpen)
        return responder->shellOpen(responder->context, verb, file, directory, show);
    // An empty answer means no responder handled the request; callers decide what follows from
    // that.
    return std::nullopt;
}

} // namespace dzhost

void dzhostSetResponder(const DZHOSTRESPONDER *responder) {
    std::lock_guard<std::mutex> lock(dzhost::responderMutex);
    if (responder)
        dzhost::installed = *responder;
    else
        dzhost::installed.reset();
}
