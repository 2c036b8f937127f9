// A dialog on X11: a top-level X window transient for its owner, titled with its caption, whose
// controls take the person's clicks and typing (XTEST), and whose pixels are the host's surface.
#include "sample_dialog.h"
#include "xvfb_fixture.h"

#include <X11/keysym.h>

#include <cstdlib>
#include <thread>

namespace {

using sample_dialog::kCheck;
using sample_dialog::kEdit;
using sample_dialog::kTrackbar;

// A function-local static, so recordScrolls, which keeps no state of its own, can append to it;
// SetUp clears it before each test.
std::vector<WPARAM> &scrolls() {
    static std::vector<WPARAM> received;
    return received;
}

// Ends a modal dialog with OK or Cancel.
INT_PTR CALLBACK endOnCommand(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
    // OK ends the dialog with the edit's text read by atoi, e.g. "42" gives 42; Cancel ends it
    // with -2.
    if (message == WM_COMMAND && (LOWORD(wParam) == IDOK || LOWORD(wParam) == IDCANCEL)) {
        char text[16];
        GetDlgItemTextA(dialog, kEdit, text, sizeof text);
        EndDialog(dialog, LOWORD(wParam) == IDOK ? atoi(text) : -2);
        return TRUE;
    }
    // TRUE for WM_INITDIALOG only; every other message is left to the default handling.
    return message == WM_INITDIALOG;
}

INT_PTR CALLBACK recordScrolls(HWND, UINT message, WPARAM wParam, LPARAM) {
    // The low word of wParam holds the scroll code; for the thumb codes the high word holds the
    // position.
    if (message == WM_HSCROLL)
        scrolls().push_back(wParam);
    return message == WM_INITDIALOG;
}

class X11DialogTest : public X11Test {
protected:
    // The owner is shown before the dialog is created so the dialog can be transient for it. SetUp
    // then waits until nothing is waiting to be painted.
    void SetUp() override {
        X11Test::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        scrolls().clear();
        owner_ = makeWindow(WS_OVERLAPPEDWINDOW | WS_VISIBLE, 200, 100, nullptr, "dialog owner");
        ASSERT_NE(owner_, nullptr);
        ASSERT_NE(viewableXWindow("dialog owner"), 0u);
        dialog_ = CreateDialogIndirectParamA(nullptr, sample_dialog::dialogTemplate("Dialog on X").get(), owner_,
                                             recordScrolls, 0);
        ASSERT_NE(dialog_, nullptr);
        xDialog_ = viewableXWindow("Dialog on X");
        ASSERT_NE(xDialog_, 0u);
        ASSERT_TRUE(pumpUntil([&] { return !anyUpdatePending(); }));
    }

    // Checks the dialog and its direct children, found as GW_CHILD followed by GW_HWNDNEXT
    // siblings.
    bool anyUpdatePending() {
        if (GetUpdateRect(dialog_, nullptr, FALSE))
            return true;
        for (HWND child = GetWindow(dialog_, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT))
            if (GetUpdateRect(child, nullptr, FALSE))
                return true;
        return false;
    }

    // The screen point at (dx, dy) from the control's top left corner.
    POINT onControl(int id, int dx, int dy) {
        RECT rect;
        GetWindowRect(GetDlgItem(dialog_, id), &rect);
        return POINT{rect.left + dx, rect.top + dy};
    }

    // A press and release of button 1 at the point.
    void clickAt(POINT point) {
        moveTo(point.x, point.y);
        button(1, true);
        button(1, false);
    }

    HWND owner_ = nullptr;
    HWND dialog_ = nullptr;
    XWindow xDialog_ = 0;
};

TEST_F(X11DialogTest, ADialogIsATransientWindowTitledWithItsCaption) {
    XWindow transientFor = 0;
    ASSERT_TRUE(XGetTransientForHint(x_, xDialog_, &transientFor));
    EXPECT_EQ(transientFor, findXWindow("dialog owner"));
    EXPECT_TRUE(IsWindowEnabled(owner_)) << "the owner stays usable beside a modeless dialog";
}

TEST_F(X11DialogTest, ClicksAndTypingReachTheControls) {
    // (5, 6) from the control's corner lies on the check box.
    clickAt(onControl(kCheck, 5, 6));
    EXPECT_TRUE(pumpUntil([&] { return IsDlgButtonChecked(dialog_, kCheck) == BST_CHECKED; }));

    clickAt(onControl(kEdit, 10, 8));
    ASSERT_TRUE(pumpUntil([&] { return GetFocus() == GetDlgItem(dialog_, kEdit); }));
    // The X server must give the dialog keyboard focus, or the XTEST key taps would go elsewhere.
    ASSERT_TRUE(focus(dialog_, xDialog_));
    for (KeySym symbol : {XK_1, XK_period, XK_5})
        tap(symbol);
    EXPECT_TRUE(pumpUntil([&] {
        char text[16];
        GetDlgItemTextA(dialog_, kEdit, text, sizeof text);
        return std::string(text) == "1.5";
    }));
}

TEST_F(X11DialogTest, DraggingTheTrackbarThumbSendsThumbTrack) {
    // At position 0 the thumb's centre is 8 + 5 pixels from the trackbar's left, 12 down.
    POINT thumb = onControl(kTrackbar, 13, 12);
    moveTo(thumb.x, thumb.y);
    button(1, true);
    // Four steps of 15 pixels move the pointer 60 pixels right while the button is held.
    for (int step = 1; step <= 4; ++step)
        moveTo(thumb.x + 15 * step, thumb.y);
    button(1, false);
    // TB_ENDTRACK comes last; the message before it must be TB_THUMBPOSITION, whose high word
    // carries the thumb's final position.
    ASSERT_TRUE(pumpUntil([&] { return !scrolls().empty() && LOWORD(scrolls().back()) == TB_ENDTRACK; }));
    std::vector<WPARAM> received = scrolls();
    EXPECT_EQ(LOWORD(received.front()), TB_THUMBTRACK);
    EXPECT_EQ(LOWORD(received[received.size() - 2]), TB_THUMBPOSITION);
    LRESULT position = SendDlgItemMessageA(dialog_, kTrackbar, TBM_GETPOS, 0, 0);
    EXPECT_GT(position, 0);
    EXPECT_EQ(HIWORD(received[received.size() - 2]), position);
}

TEST_F(X11DialogTest, TheWindowShowsTheHeadlessPicturePixelForPixel) {
    sample_dialog::fillIn(dialog_);
    ASSERT_TRUE(pumpUntil([&] { return !anyUpdatePending(); }));
    // The same dialog drawn by the headless display, in a program of its own.
    std::string path = root() + "/headless-dialog";
    // Runs the dialogs test program with the picture variable naming the path; the filter keeps
    // only SamplePictureTest, which writes the headless picture there, and a nonzero exit fails
    // the test.
    std::string command = std::string(sample_dialog::kPictureVariable) + "='" + path + "' '" DZ_HOST_DIALOGS_TESTS
                          "' --gtest_filter=SamplePictureTest.* > /dev/null";
    ASSERT_EQ(std::system(command.c_str()), 0);
    sample_dialog::Picture headless;
    ASSERT_TRUE(sample_dialog::read(headless, path));
    sample_dialog::Picture own = sample_dialog::pictureOf(dialog_);
    ASSERT_EQ(own.width, headless.width);
    ASSERT_EQ(own.height, headless.height);
    // First the pictures drawn by the two processes are compared, then the X window's pixels are
    // compared with the headless picture.
    EXPECT_TRUE(own.pixels == headless.pixels) << "the X11 process draws what the headless one draws";
    int differing = -1;
    // The server has the picture once the last present has been read; a few tries at most.
    waitUntil([&] {
        XImage *image = XGetImage(x_, xDialog_, 0, 0, headless.width, headless.height, AllPlanes, ZPixmap);
        if (!image)
            return false;
        differing = 0;
        // Only the low 24 bits of each X pixel are compared with the headless picture.
        for (int y = 0; y < headless.height; ++y)
            for (int x = 0; x < headless.width; ++x)
                differing += (XGetPixel(image, x, y) & 0xFFFFFF) != headless.pixels[static_cast<size_t>(y) * headless.width + x];
        XDestroyImage(image);
        return differing == 0;
    });
    EXPECT_EQ(differing, 0);
}

TEST_F(X11DialogTest, AModalDialogWaitsForThePersonsKeys) {
    // A captioned popup with an edit control and a default OK button.
    TemplateWriter writer(DS_SETFONT | WS_POPUP | WS_CAPTION, 0, 0, 120, 50, "Modal on X", "MS Sans Serif", 8, 2);
    writer.item(0x0081, "", kEdit, ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP | WS_VISIBLE, 8, 8, 100, 12);
    writer.item(0x0080, "OK", IDOK, BS_DEFPUSHBUTTON | WS_TABSTOP | WS_VISIBLE, 8, 26, 40, 14);
    // The person, on a thread of their own: once the dialog has the keyboard, types and presses Enter.
    std::thread person([&] {
        XWindow shown = 0;
        // Waits until the dialog's X window exists and has keyboard focus, so the taps reach it.
        bool ready = waitUntil([&] {
            shown = findXWindow("Modal on X");
            XWindow focused;
            int revert;
            XGetInputFocus(x_, &focused, &revert);
            return shown && focused == shown;
        });
        // If the dialog never gets focus, WM_QUIT is posted to the owner's queue in place of the
        // keys, and the result will not be 42.
        if (ready)
            for (KeySym symbol : {XK_4, XK_2, XK_Return})
                tap(symbol);
        else
            PostMessageA(owner_, WM_QUIT, 0, 0);
    });
    // Blocks until EndDialog: Enter presses the default OK button, and endOnCommand turns the
    // typed "42" into 42.
    INT_PTR result = DialogBoxIndirectParamA(nullptr, writer.get(), owner_, endOnCommand, 0);
    person.join();
    EXPECT_EQ(result, 42);
    // The owner is enabled again once the modal dialog has ended.
    EXPECT_TRUE(IsWindowEnabled(owner_));
}

} // namespace
