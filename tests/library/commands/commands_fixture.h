// The fixture of the scene-menu tests: the navigation scene (a cube on a window that forwards
// its input), whose window also forwards WM_COMMAND to seOnCommand, and a person at the
// dialogs: each modal dialog the library opens is answered by `answerDialog_` (the default
// presses Cancel), each file dialog by `chooseFile_` (the default cancels); the shell records
// what it was asked to open and answers `shellResult_`.
#pragma once

#include "../navigation/navigation_fixture.h"

#include <cstring>
#include <filesystem>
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
        responder.fileDialog = answerFileDialog;
        responder.shellOpen = answerShell;
        previousDirectory_ = std::filesystem::current_path();
        dzhostPumpMessages(100); // the first picture is shown before a test counts frames
        dzhostSetResponder(&responder);
    }

    void TearDown() override {
        // A save dialog makes the chosen folder the current one.
        std::filesystem::current_path(previousDirectory_);
        activeFixture() = nullptr;
        NavigationTest::TearDown();
    }

    // The menu command `id` as the scene's window receives it; the frame it draws is shown.
    void command(int id, LPARAM lParam = 0) {
        SendMessageA(scene_->window, WM_COMMAND, static_cast<WPARAM>(id), lParam);
        dzhostPumpMessages(100);
    }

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
    // The name the person types into a file dialog (relative to its folder); empty cancels.
    std::vector<std::string> typedNames_;
    int fileDialogs_ = 0;
    // What the shell was asked to open: file and folder, and how it answers.
    struct Opened {
        std::string file, directory;
        int show;
    };
    std::vector<Opened> opened_;
    int shellResult_ = 42;

private:
    static BOOL answerFileDialog(void *, struct tagOFNA *dialog, BOOL) {
        CommandsTest &test = *activeFixture();
        const size_t turn = static_cast<size_t>(test.fileDialogs_++);
        if (turn >= test.typedNames_.size() || test.typedNames_[turn].empty()) {
            return FALSE;
        }
        std::strcpy(dialog->lpstrFile, test.typedNames_[turn].c_str());
        return TRUE;
    }
    static int answerShell(void *, const char *, const char *file, const char *directory, int show) {
        activeFixture()->opened_.push_back(Opened{file, directory != nullptr ? directory : "", show});
        return activeFixture()->shellResult_;
    }

    std::filesystem::path previousDirectory_;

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

// The installation's registry key, and the documentation folder stored in it as the setup does:
// by default with its terminating zero counted.
inline constexpr const char *installationKey = "Software\\Rivazode Zevuzaru\\Dizivava\\ViraridoZuro";
inline void storeDocuPath(const std::string &folder, size_t size = std::string::npos) {
    HKEY key = nullptr;
    ASSERT_EQ(RegCreateKeyExA(HKEY_LOCAL_MACHINE, installationKey, 0, nullptr, REG_OPTION_NON_VOLATILE,
                              KEY_ALL_ACCESS, nullptr, &key, nullptr),
              ERROR_SUCCESS);
    RegSetValueExA(key, "DocuPath", 0, REG_SZ, reinterpret_cast<const BYTE *>(folder.c_str()),
                   static_cast<DWORD>(size == std::string::npos ? folder.size() + 1 : size));
    RegCloseKey(key);
}
