// Dialogs for the tests: the name prompt as a module's resource template and as the OS's
// in-memory template, a dialog procedure that records what it is sent, and a responder that
// acts on modal dialogs as a person would.
#pragma once

#include "control_fixture.h"
#include "template_writer.h"

#include <functional>
#include <string>
#include <vector>

namespace dialog_fixture {

using ::TemplateWriter;

constexpr int kPrompt = 1019;
constexpr int kName = 1018;

// The name prompt: a label, an edit, OK (the default button) and Cancel; 164 × 56 dialog units.
inline const HOSTDIALOGITEM kPromptItems[] = {
    {"STATIC", "Enter viewpoint name:", kPrompt, SS_LEFT | WS_VISIBLE, 0, 7, 7, 150, 8},
    {"EDIT", "", kName, ES_LEFT | ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP | WS_VISIBLE, 0, 7, 18, 150, 12},
    {"BUTTON", "OK", IDOK, BS_DEFPUSHBUTTON | WS_TABSTOP | WS_VISIBLE, 0, 30, 36, 50, 14},
    {"BUTTON", "Cancel", IDCANCEL, BS_PUSHBUTTON | WS_TABSTOP | WS_VISIBLE, 0, 90, 36, 50, 14},
};
constexpr DWORD kPromptStyle = DS_MODALFRAME | DS_SETFONT | WS_POPUP | WS_CAPTION | WS_SYSMENU;
inline const HOSTDIALOGRESOURCE kDialogs[] = {
    {122, kPromptStyle, 0, 20, 10, 164, 56, "Input Dialog", "MS Sans Serif", 8, kPromptItems, 4},
};

inline HMODULE dialogModule() {
    static const HOSTRESOURCES resources = {nullptr, 0, nullptr, 0, nullptr, 0, kDialogs, 1, nullptr, 0, nullptr, 0};
    static HMODULE module = dzhostRegisterModule("DialogTests.dll", &resources);
    return module;
}

// The prompt again, in memory; the atoms 0x0080 button, 0x0081 edit, 0x0082 static.
inline TemplateWriter promptInMemory() {
    TemplateWriter writer(kPromptStyle, 20, 10, 164, 56, "Input Dialog", "MS Sans Serif", 8, 4);
    const WORD atoms[] = {0x0082, 0x0081, 0x0080, 0x0080};
    for (int i = 0; i < 4; ++i) {
        const HOSTDIALOGITEM &item = kPromptItems[i];
        writer.item(atoms[i], item.text, item.id, item.style, item.x, item.y, item.cx, item.cy);
    }
    return writer;
}

} // namespace dialog_fixture

// The dialog procedure records each message; `answer` may handle one (its result is the
// procedure's). OK and Cancel end a modal dialog with their identifier and destroy a modeless one.
class DialogTest : public ControlTest {
protected:
    using Answer = std::function<INT_PTR(HWND, UINT, WPARAM, LPARAM)>;

    void SetUp() override {
        ControlTest::SetUp();
        current() = this;
        ASSERT_NE(dialog_fixture::dialogModule(), nullptr);
    }
    void TearDown() override {
        dzhostSetResponder(nullptr);
        current() = nullptr;
        ControlTest::TearDown();
    }

    static INT_PTR CALLBACK procedure(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
        DialogTest *test = current();
        if (!test)
            return FALSE;
        test->dialogMessages_.push_back(RecordedMessage{dialog, message, wParam, lParam});
        if (test->answer_)
            if (INT_PTR result = test->answer_(dialog, message, wParam, lParam))
                return result;
        if (message == WM_INITDIALOG)
            return TRUE;
        if (message == WM_COMMAND && (LOWORD(wParam) == IDOK || LOWORD(wParam) == IDCANCEL)) {
            if (test->modal_)
                EndDialog(dialog, LOWORD(wParam));
            else
                DestroyWindow(dialog);
            return TRUE;
        }
        return FALSE;
    }

    HWND modeless(LPARAM parameter = 0) {
        modal_ = false;
        return CreateDialogParamA(dialog_fixture::dialogModule(), MAKEINTRESOURCEA(122), parent_, procedure, parameter);
    }
    INT_PTR modal(std::function<void(HWND)> person) {
        modal_ = true;
        person_ = std::move(person);
        DZHOSTRESPONDER responder{};
        responder.context = this;
        responder.dialog = [](void *context, HWND dialog) {
            static_cast<DialogTest *>(context)->person_(dialog);
            return 0;
        };
        dzhostSetResponder(&responder);
        return DialogBoxParamA(dialog_fixture::dialogModule(), MAKEINTRESOURCEA(122), parent_, procedure, 42);
    }

    std::vector<UINT> dialogMessages(std::vector<UINT> only) const {
        std::vector<UINT> result;
        for (const RecordedMessage &record : dialogMessages_)
            if (std::find(only.begin(), only.end(), record.message) != only.end())
                result.push_back(record.message);
        return result;
    }
    // (identifier, code) of each WM_COMMAND the dialog procedure was sent.
    std::vector<std::pair<int, int>> dialogCommands() const {
        std::vector<std::pair<int, int>> result;
        for (const RecordedMessage &record : dialogMessages_)
            if (record.message == WM_COMMAND)
                result.emplace_back(LOWORD(record.wParam), HIWORD(record.wParam));
        return result;
    }

    // A control's rectangle in its dialog's client area.
    static RECT rectIn(HWND dialog, HWND control) {
        RECT rect;
        GetWindowRect(control, &rect);
        POINT origin{0, 0};
        ClientToScreen(dialog, &origin);
        OffsetRect(&rect, -origin.x, -origin.y);
        return rect;
    }

    Answer answer_;
    std::vector<RecordedMessage> dialogMessages_;
    bool modal_ = false;
    std::function<void(HWND)> person_;

private:
    static DialogTest *&current() {
        static DialogTest *test = nullptr;
        return test;
    }
};
