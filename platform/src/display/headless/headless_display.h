// The display without a screen: windows are only their surfaces in memory, which the window
// system keeps itself, and the questions a person would answer get the answer a person
// pressing Enter would give, or the one DZ_ANSWERS lists. Tests and headless automation run here.
#pragma once

#include "display/display.h"

namespace dzhost {

class HeadlessDisplay final : public Display {
public:
    const char *name() const override { return "headless"; }

    void createWindow(HWND, const RECT &, const std::string &) override {}
    void destroyWindow(HWND) override {}
    void showWindow(HWND, bool) override {}
    void moveWindow(HWND, const RECT &) override {}
    void setTitle(HWND, const std::string &) override {}
    void raiseWindow(HWND) override {}
    // Nothing to show: the window system has already counted the present.
    void present(HWND, const Surface &) override {}
    // The window system remembers the current cursor; there is no pointer to shape.
    void setCursor(const CursorObject *) override {}

    // Writes "caption: text" to stderr in UTF-8 and answers with the next DZ_ANSWERS entry, else
    // with the default button.
    int messageBox(HWND owner, const std::string &text, const std::string &caption, UINT style) override;
    // Writes "title: a file in <folder>" to stderr and chooses the next DZ_ANSWERS entry, else
    // cancels.
    bool fileDialog(tagOFNA &dialog, bool save) override;
    // Dismisses the menu: nobody is there to choose.
    UINT popupMenu(HMENU, UINT, int, int, HWND) override { return 0; }
    // Nobody is there to fill it in: Cancel is pressed.
    void modalDialog(HWND dialog) override;
    // As large as the X11 tests' screen, so that dialogs centre at the same place on both.
    SIZE screenSize() override { return SIZE{1280, 1024}; }
};

} // namespace dzhost
