// The fixture of the scene-menu tests: the navigation scene (a cube on a window that forwards
// its input), whose window also forwards WM_COMMAND to seOnCommand, and a person at the
// dialogs: each modal dialog the library opens is answered by `answerDialog_` (the default
// presses Cancel).
#pragma once

#include "../navigation/navigation_fixture.h"

#include <functional>
#include <string>
#include <vector>

class CommandsTest : public NavigationTest {
protected:
    void SetUp() override {
        NavigationTest::SetUp();
        setHandler([](HWND window, UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT {
            switch (message) {
            case WM_COMMAND:
                return seOnCommand(window, wParam, lParam);
            case WM_LBUTTONDOWN:
                return seOnLButtonDown(window, wParam, lParam);
            case WM_LBUTTONUP:
                return seOnLButtonUp(window, wParam, lParam);
            case WM_MOUSEMOVE:
                return seOnMouseMove(window, wParam, lParam);
            case WM_KEYDOWN:
                return seOnKeyDown(window, wParam, lParam);
            case WM_KEYUP:
                return seOnKeyUp(window, wParam, lParam);
            default:
                return DefWindowProcA(window, message, wParam, lParam);
            }
        });
        activeFixture() = this;
        DZHOSTRESPONDER responder = {};
        responder.messageBox = answerBox;
        responder.dialog = answerDialog;
        dzhostSetResponder(&responder);
    }

    void TearDown() override {
        activeFixture() = nullptr;
        NavigationTest::TearDown();
    }

    // The menu command `id` as the scene's window receives it.
    void command(int id) { SendMessageA(scene_->window, WM_COMMAND, static_cast<WPARAM>(id), 0); }

    // The texts of the "Viewpoints" popup's items, separators as "-".
    std::vector<std::string> viewpointItems() const {
        HMENU popup = GetSubMenu(GetSubMenu(scene_->sceneMenu, 0), 0);
        std::vector<std::string> items;
        for (int i = 0; i < GetMenuItemCount(popup); ++i) {
            char text[100] = {};
            GetMenuStringA(popup, static_cast<UINT>(i), text, sizeof text, MF_BYPOSITION);
            items.push_back(GetMenuItemID(popup, i) == 0 ? "-" : text);
        }
        return items;
    }

    bool checked(UINT id) const { return (GetMenuState(scene_->sceneMenu, id, MF_BYCOMMAND) & MF_CHECKED) != 0; }

    // The person's answer to a modal dialog; the default presses Cancel.
    std::function<void(HWND)> answerDialog_;
    // The button the person presses in a message box, and the boxes shown.
    int boxAnswer_ = IDOK;
    std::vector<ShownBox> shown_;

private:
    static CommandsTest *&activeFixture() {
        static CommandsTest *fixture = nullptr;
        return fixture;
    }
    static int answerBox(void *, HWND, const char *text, const char *caption, UINT style) {
        activeFixture()->shown_.push_back(ShownBox{text, caption, style});
        return activeFixture()->boxAnswer_;
    }
    static int answerDialog(void *, HWND dialog) {
        if (activeFixture()->answerDialog_) {
            activeFixture()->answerDialog_(dialog);
        } else {
            SendMessageA(GetDlgItem(dialog, IDCANCEL), BM_CLICK, 0, 0);
        }
        return 0;
    }
};

// The person types `name` into the name prompt and presses OK.
inline std::function<void(HWND)> typeName(const std::string &name) {
    return [name](HWND dialog) {
        SetDlgItemTextA(dialog, 1018, name.c_str());
        SendMessageA(GetDlgItem(dialog, IDOK), BM_CLICK, 0, 0);
    };
}
