// resource_dialog.h — CResourceDialog, a modal dialog made from a dialog template of the
// application's resources.
//
//   CResourceDialog about(130, frame.handle());
//   about.showModal(); // IDOK once the person has pressed OK
//
// OK (IDOK) and Cancel (IDCANCEL, also Escape and closing the dialog) end it; a derived class
// fills its controls in onInitDialog and reads them in onOK.
#pragma once

#include <windows.h>

class CResourceDialog {
public:
    // `templateId`: the dialog resource's number; `owner`: the window disabled while it is open.
    CResourceDialog(UINT templateId, HWND owner);
    virtual ~CResourceDialog() = default;
    CResourceDialog(const CResourceDialog &) = delete;
    CResourceDialog &operator=(const CResourceDialog &) = delete;

    // Shows the dialog and runs it until it ends; its result (IDOK, IDCANCEL …), or -1 when the
    // dialog could not be made.
    INT_PTR showModal();

protected:
    // After the controls are made, before the dialog shows; TRUE puts the focus on the first
    // control that takes it.
    virtual BOOL onInitDialog();
    // The OK button: ends the dialog with IDOK.
    virtual void onOK();
    // Cancel: ends the dialog with IDCANCEL.
    virtual void onCancel();

    HWND handle() const { return dialog_; } // while the dialog is open

private:
    static INT_PTR CALLBACK dialogProcedure(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);

    UINT templateId_;
    HWND owner_;
    HWND dialog_ = nullptr;
};
