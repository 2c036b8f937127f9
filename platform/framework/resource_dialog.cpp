// CResourceDialog: a modal dialog over a template of the application's resources.
#include "resource_dialog.h"

#include "win_app.h"

CResourceDialog::CResourceDialog(UINT templateId, HWND owner) : templateId_(templateId), owner_(owner) {}

INT_PTR CResourceDialog::showModal() {
    CWinApp *application = CWinApp::current();
    // Without an application object the dialog template is looked up in the process's own module.
    const HINSTANCE module = application ? application->instance() : GetModuleHandleA(nullptr);
    const INT_PTR result = DialogBoxParamA(module, MAKEINTRESOURCEA(templateId_), owner_, dialogProcedure,
                                           reinterpret_cast<LPARAM>(this));
    // The dialog has ended by now, so handle() goes back to null.
    dialog_ = nullptr;
    return result;
}

BOOL CResourceDialog::onInitDialog() {
    return TRUE;
}

void CResourceDialog::onOK() {
    EndDialog(dialog_, IDOK);
}

void CResourceDialog::onCancel() {
    EndDialog(dialog_, IDCANCEL);
}

INT_PTR CALLBACK CResourceDialog::dialogProcedure(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_INITDIALOG) {
        auto *self = reinterpret_cast<CResourceDialog *>(lParam);
        self->dialog_ = dialog;
        // Storing the object pointer lets later messages find it; messages arriving before
        // WM_INITDIALOG see null and return FALSE.
        SetWindowLongPtrA(dialog, DWLP_USER, lParam);
        return self->onInitDialog();
    }
    auto *self = reinterpret_cast<CResourceDialog *>(GetWindowLongPtrA(dialog, DWLP_USER));
    if (!self || message != WM_COMMAND) {
        return FALSE;
    }
    // Only IDOK and IDCANCEL reach the virtual handlers and count as handled (TRUE); any other
    // command id is left to the dialog manager.
    switch (LOWORD(wParam)) {
    case IDOK:
        self->onOK();
        return TRUE;
    case IDCANCEL:
        self->onCancel();
        return TRUE;
    default:
        return FALSE;
    }
}
