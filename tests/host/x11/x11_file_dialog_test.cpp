// The file dialog on X11: a person types a name and presses Enter, or double-clicks a folder
// and then a file (XTEST), and the dialog returns the full path.
#include "xvfb_fixture.h"

#include <host_commdlg.h>

#include <X11/keysym.h>

#include <cstring>
#include <fstream>
#include <thread>

namespace {

// The OS's identifiers of the file dialog's list and folder text.
constexpr int kEntries = 1120;
constexpr int kFolderText = 1090;

class X11FileDialog : public X11Test {
protected:
    void SetUp() override {
        X11Test::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        // The folder gets one bitmap of its own and a subfolder holding another, so a listing of
        // it has a folder entry to open and the subfolder has a file to pick; each file holds just
        // "BM" because only its existence matters.
        folder_ = root() + "/pictures";
        std::filesystem::create_directories(folder_ + "/sub");
        std::ofstream(folder_ + "/old.bmp") << "BM";
        std::ofstream(folder_ + "/sub/inner.bmp") << "BM";
        ofn_ = OPENFILENAMEA{};
        ofn_.lStructSize = sizeof ofn_;
        // The literal's own terminator follows the written "\0", so the filter ends in the two
        // NULs that end the list of filter pairs.
        ofn_.lpstrFilter = "Bitmap (*.bmp)\0*.bmp\0";
        ofn_.nFilterIndex = 1;
        ofn_.lpstrFile = file_;
        ofn_.nMaxFile = sizeof file_;
        // The dialog reads this pointer into folder_, which stays unchanged for the whole test.
        ofn_.lpstrInitialDir = folder_.c_str();
        ofn_.lpstrTitle = "Choose a picture";
        ofn_.Flags = OFN_NOCHANGEDIR;
        owner_ = makeWindow(WS_OVERLAPPEDWINDOW | WS_VISIBLE, 200, 100, nullptr, "file dialog owner");
        ASSERT_NE(owner_, nullptr);
        // With an owner, giveUp's WM_QUIT goes to the test thread's queue, where the dialog's
        // modal loop sees it and ends.
        ofn_.hwndOwner = owner_;
    }
    // A person who cannot go on ends the dialog's loop, so the test fails instead of waiting.
    void giveUp() { PostMessageA(owner_, WM_QUIT, 0, 0); }

    // The dialog once it is shown with the keyboard; null after a few seconds without it.
    HWND shownDialog() {
        HWND dialog = nullptr;
        // All three must hold together: the X window with the title exists, it has the X input
        // focus, and the OS has a standard dialog ("#32770") with that title, so typed keys reach
        // the dialog rather than the owner.
        waitUntil([&] {
            XWindow shown = findXWindow("Choose a picture");
            XWindow focused;
            int revert;
            XGetInputFocus(x_, &focused, &revert);
            dialog = FindWindowA("#32770", "Choose a picture");
            return dialog && shown && focused == shown;
        });
        return dialog;
    }

    void doubleClickEntry(HWND dialog, int index) {
        HWND list = GetDlgItem(dialog, kEntries);
        int height = static_cast<int>(SendMessageA(list, LB_GETITEMHEIGHT, 0, 0));
        // Aims at the middle of row `index`: with rows 16 pixels high, index 1 gives y = 16 + 8 =
        // 24, ten pixels in from the list's left edge.
        POINT point{10, index * height + height / 2};
        // Converts to a screen point, the kind of point moveTo takes.
        ClientToScreen(list, &point);
        moveTo(point.x, point.y);
        // Two press-release pairs at the same spot with no move between them form the double
        // click.
        for (int click = 0; click < 2; ++click) {
            button(1, true);
            button(1, false);
        }
    }

    std::string folderShown(HWND dialog) {
        char text[512] = {};
        GetDlgItemTextA(dialog, kFolderText, text, sizeof text);
        return text;
    }

    HWND owner_ = nullptr;
    OPENFILENAMEA ofn_;
    char file_[MAX_PATH] = {};
    std::string folder_;
};

TEST_F(X11FileDialog, TypeANameAndPressEnter) {
    // The typed "pic" has no extension, so the dialog appends ".bmp" and returns folder_ +
    // "/pic.bmp".
    ofn_.lpstrDefExt = "bmp";
    std::thread person([&] {
        if (!shownDialog())
            return giveUp();
        for (KeySym symbol : {XK_p, XK_i, XK_c, XK_Return})
            tap(symbol);
    });
    BOOL chosen = GetSaveFileNameA(&ofn_);
    // Joined before any assertion, so an early return never destroys a joinable thread.
    person.join();
    ASSERT_TRUE(chosen);
    EXPECT_EQ(std::string(file_), folder_ + "/pic.bmp");
}

TEST_F(X11FileDialog, DoubleClickAFolderThenAFile) {
    ofn_.Flags |= OFN_FILEMUSTEXIST;
    std::thread person([&] {
        HWND dialog = shownDialog();
        if (!dialog)
            return giveUp();
        doubleClickEntry(dialog, 1); // "..", then "[sub]"
        // The list is filled again after the folder changes; waiting for the folder text keeps the
        // second double click from landing on the old listing.
        if (!waitUntil([&] { return folderShown(dialog) == folder_ + "/sub"; }))
            return giveUp();
        doubleClickEntry(dialog, 1); // "..", then "inner.bmp"
    });
    BOOL chosen = GetOpenFileNameA(&ofn_);
    person.join();
    ASSERT_TRUE(chosen);
    EXPECT_EQ(std::string(file_), folder_ + "/sub/inner.bmp");
}

TEST_F(X11FileDialog, ATypedFolderOpensAndEnterChoosesInIt) {
    ofn_.Flags |= OFN_FILEMUSTEXIST;
    std::thread person([&] {
        HWND dialog = shownDialog();
        if (!dialog)
            return giveUp();
        // Enter on a name that is a folder opens the folder and leaves the dialog up, which the
        // folder text then shows.
        for (KeySym symbol : {XK_s, XK_u, XK_b, XK_Return})
            tap(symbol);
        if (!waitUntil([&] { return folderShown(dialog) == folder_ + "/sub"; }))
            return giveUp();
        for (KeySym symbol : {XK_i, XK_n, XK_n, XK_e, XK_r, XK_period, XK_b, XK_m, XK_p, XK_Return})
            tap(symbol);
    });
    BOOL chosen = GetOpenFileNameA(&ofn_);
    person.join();
    ASSERT_TRUE(chosen);
    EXPECT_EQ(std::string(file_), folder_ + "/sub/inner.bmp");
}

} // namespace
