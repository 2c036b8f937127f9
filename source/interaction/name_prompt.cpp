/*
 * Runs the modal name prompt. askName packs the prompt and the caller's reply buffer into a
 * NameRequest on its own stack and passes its address as the dialog's init parameter. The dialog
 * procedure keeps that address in the window and writes the reply through it, which works because
 * DialogBoxParamA blocks until the dialog ends.
 */
#include "interaction/name_prompt.h"

#include "scene/module.h"

namespace {

constexpr int inputDialogId = 122, promptTextId = 1019, nameEditId = 1018;

struct NameRequest {
    const char *prompt;
    char *reply;
};

INT_PTR CALLBACK inputDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_INITDIALOG: {
        const auto *request = reinterpret_cast<const NameRequest *>(lParam);
        // Stored in the window's user slot because WM_COMMAND does not carry the request.
        SetWindowLongPtrA(dialog, DWLP_USER, lParam);
        SetDlgItemTextA(dialog, promptTextId, request->prompt);
        return TRUE;
    }
    case WM_COMMAND: {
        auto *request = reinterpret_cast<NameRequest *>(GetWindowLongPtrA(dialog, DWLP_USER));
        // A command that arrives before WM_INITDIALOG finds no stored request and is left to
        // default handling.
        if (request == nullptr) {
            return FALSE;
        }
        if (LOWORD(wParam) == IDOK) {
            // Copies at most nameReplySize - 1 characters, then the terminator.
            GetDlgItemTextA(dialog, nameEditId, request->reply, nameReplySize);
            EndDialog(dialog, IDOK);
            return TRUE;
        }
        if (LOWORD(wParam) == IDCANCEL) {
            // Cancel empties the reply so that askName returns false.
            request->reply[0] = '\0';
            EndDialog(dialog, IDCANCEL);
            return TRUE;
        }
        return FALSE;
    }
    default:
        return FALSE;
    }
}

} // namespace

bool askName(HWND owner, const char *prompt, char (&reply)[nameReplySize]) {
    // Cleared first, so a dialog that never opens also yields false.
    reply[0] = '\0';
    NameRequest request = {prompt, reply};
    DialogBoxParamA(libraryModule, MAKEINTRESOURCE(inputDialogId), owner, inputDialogProc,
                    reinterpret_cast<LPARAM>(&request));
    return reply[0] != '\0';
}
