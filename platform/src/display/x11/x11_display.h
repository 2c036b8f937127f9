// The X11 display: each top-level window is an X window showing the window's surface, and
// the user's pointer and keys come back as the window system's input.
//
// Threads. The window system calls in from any thread; an event thread of the display's own
// reads the X socket and hands input over through deliverMouse / deliverKey and moves and
// sizes through the owning thread's queue. Xlib is called under the connection's lock only,
// and no host function is called while holding it: the event thread collects what it has
// to deliver under the lock and delivers after letting go.
//
// Geometry. The host's window rectangle is the client area in screen coordinates. What the
// display itself asked the server for is remembered until the server confirms it, so the
// ConfigureNotify of the host's own move never comes back as a second move.
#pragma once

#include "display/x11/x11_connection.h"
#include "display/x11/x11_cursors.h"
#include "display/x11/x11_image.h"

#include "display/display.h"

#include <condition_variable>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <thread>
#include <vector>

namespace dzhost {

class X11Display final : public Display {
public:
    explicit X11Display(std::unique_ptr<XConnection> connection);
    ~X11Display() override;

    const char *name() const override { return "x11"; }

    void createWindow(HWND window, const RECT &rect, const std::string &title) override;
    void destroyWindow(HWND window) override;
    void showWindow(HWND window, bool visible) override;
    void moveWindow(HWND window, const RECT &rect) override;
    void setTitle(HWND window, const std::string &title) override;
    void raiseWindow(HWND window) override;
    void present(HWND window, const Surface &surface) override;
    void setCursor(const CursorObject *cursor) override;

    int messageBox(HWND owner, const std::string &text, const std::string &caption, UINT style) override;
    UINT popupMenu(HMENU menu, UINT flags, int x, int y, HWND owner) override;
    // The person at the screen fills in the dialog in its loop: nothing to do before.
    void modalDialog(HWND) override {}
    // The file dialog window is built from the dialog manager's controls; until then it cancels.
    bool fileDialog(tagOFNA &, bool) override { return false; }

    // For the display's own windows (message boxes, menus).
    SIZE screenSize() override;
    // Sends every pointer and key event to `window` (a popup menu) until releaseInput: pointer
    // events over the process's other windows still go to them, those elsewhere come here.
    void grabInput(HWND window);
    void releaseInput();

private:
    struct XWindowRecord {
        XWindowId id = 0;
        bool mapped = false;
        bool framed = false;      // reparented into a window manager's frame
        RECT rect{};              // as the server has it once the pending requests are done
        std::deque<RECT> pending; // geometry asked for and not yet confirmed, oldest first
        std::unique_ptr<X11Image> image;
    };
    using Deliveries = std::vector<std::function<void()>>;

    XWindowRecord *findLocked(HWND window);
    HWND handleOfLocked(XWindowId id) const;
    void setTitleLocked(XWindowId id, const std::string &title);
    // Waits on `changed_` until `done` holds or the time is up; the lock is let go meanwhile.
    template <class Predicate> bool waitLocked(XLock &lock, int milliseconds, Predicate done);

    // The event thread (x11_events.cpp).
    void runEvents();
    bool serverClosed();
    void translateLocked(XEvent &event, Deliveries &deliveries);
    void configureLocked(HWND window, const XConfigureEvent &event, Deliveries &deliveries);
    bool isRepeatReleaseLocked(const XKeyEvent &release);
    bool motionFollowsLocked(const XMotionEvent &motion);

    std::unique_ptr<XConnection> connection_;
    X11Cursors cursors_;
    std::map<HWND, XWindowRecord> windows_; // guarded by the connection's lock
    std::map<XWindowId, HWND> handles_;
    Cursor cursor_ = 0;                     // defined on every window; 0 until the host sets one
    std::condition_variable changed_;       // a window was mapped or a shared put finished
    bool stopping_ = false;
    std::thread events_;
};

template <class Predicate> bool X11Display::waitLocked(XLock &lock, int milliseconds, Predicate done) {
    // Events this thread's calls read into Xlib's queue are for the event thread to handle.
    if (XEventsQueued(connection_->display(), QueuedAlready) > 0)
        connection_->wakeEventThread();
    return changed_.wait_for(lock.lock(), std::chrono::milliseconds(milliseconds), done);
}

} // namespace dzhost
