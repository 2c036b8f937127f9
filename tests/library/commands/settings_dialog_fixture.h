// The fixture of the light and view dialog tests: the scene-menu scene, and a person at a
// modeless dialog who types into an edit and moves on, moves a trackbar, clicks a button or a
// list item, and reads the controls back.
#pragma once

#include "commands_fixture.h"

#include "interaction/scene_dialogs.h"

#include <string>

class SettingsDialogTest : public CommandsTest {
protected:
    static std::string textOf(HWND dialog, int id) {
        char text[64] = {};
        GetDlgItemTextA(dialog, id, text, sizeof text);
        return text;
    }

    // Types `text` into the edit and gives the focus to `next` (the Help button by default), as
    // a click elsewhere does.
    static void type(HWND dialog, int id, const char *text, int next = IDHELP) {
        SetFocus(GetDlgItem(dialog, id));
        SetDlgItemTextA(dialog, id, text);
        SetFocus(GetDlgItem(dialog, next));
        dzhostPumpMessages(100);
    }

    // Drags the trackbar's thumb to `position`.
    static void slide(HWND dialog, int id, int position) {
        HWND bar = GetDlgItem(dialog, id);
        SendMessageA(bar, TBM_SETPOS, TRUE, position);
        SendMessageA(dialog, WM_HSCROLL, MAKEWPARAM(TB_THUMBTRACK, position), reinterpret_cast<LPARAM>(bar));
        dzhostPumpMessages(100);
    }

    static int positionOf(HWND dialog, int id) {
        return static_cast<int>(SendDlgItemMessageA(dialog, id, TBM_GETPOS, 0, 0));
    }

    static void click(HWND dialog, int id) {
        SendMessageA(GetDlgItem(dialog, id), BM_CLICK, 0, 0);
        dzhostPumpMessages(100);
    }

    static bool isOn(HWND dialog, int id) { return IsDlgButtonChecked(dialog, id) == BST_CHECKED; }

    // A click on item `index` of a list box, as the mouse gives it.
    static void clickItem(HWND dialog, int listId, int index) {
        HWND list = GetDlgItem(dialog, listId);
        const int height = static_cast<int>(SendMessageA(list, LB_GETITEMHEIGHT, 0, 0));
        const int y = height * index + height / 2;
        ASSERT_TRUE(dzhostInjectMouse(list, WM_LBUTTONDOWN, 10, y));
        ASSERT_TRUE(dzhostInjectMouse(list, WM_LBUTTONUP, 10, y));
        dzhostPumpMessages(100);
    }

    // Help pressed in the dialog: the page the shell was asked to open.
    std::string helpPage(HWND dialog) {
        const std::filesystem::path pages = std::filesystem::path(root()) / "docs" / "pages";
        std::filesystem::create_directories(pages);
        storeDocuPath(pages.string() + "/");
        opened_.clear();
        click(dialog, IDHELP);
        return opened_.size() == 1 ? opened_[0].file : "";
    }

    // A second scene on a window of its own with a cube; the fixture's scene is current again.
    cScene *secondScene() {
        cScene *other = sceneOnNewWindow("second scene", 100, 100);
        if (other != nullptr) {
            CURRENT_SCENE = other;
            cube({0, 0, 0}, 0.3f);
        }
        CURRENT_SCENE = scene_;
        return other;
    }

    // Runs the thread's messages as the window thread's loop does, the scene dialogs' keys first.
    void runLoop(const cScene *scene) {
        MSG message;
        while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
            if (!passToSceneDialogs(scene, message)) {
                TranslateMessage(&message);
                DispatchMessageA(&message);
            }
        }
    }

    // A key pressed and let go on `window`, run through that loop.
    void pressKey(HWND window, UINT key) {
        ASSERT_TRUE(dzhostInjectKey(window, key, TRUE));
        ASSERT_TRUE(dzhostInjectKey(window, key, FALSE));
        runLoop(scene_);
    }
};
