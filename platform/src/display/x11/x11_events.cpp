// The display's event thread: X events in, the window system's input out.
#include "display/x11/x11_display.h"

#include "display/x11/x11_keyboard.h"
#include "host_test.h"
#include "host_user.h"
#include "user/input.h"
#include "user/window.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <poll.h>
#include <sys/socket.h>

namespace dzhost {
namespace {

// How long after a key's release its auto-repeat press may still come.
constexpr int kRepeatPressWaitMilliseconds = 5;

UINT buttonMessage(const XButtonEvent &event) {
    bool down = event.type == ButtonPress;
    switch (event.button) {
    case Button1: return down ? WM_LBUTTONDOWN : WM_LBUTTONUP;
    case Button2: return down ? WM_MBUTTONDOWN : WM_MBUTTONUP;
    case Button3: return down ? WM_RBUTTONDOWN : WM_RBUTTONUP;
    default: return 0; // the wheel (4, 5) and side buttons: the OS of the library had no wheel messages
    }
}

// A disabled window (the owner of an open message box) takes no input, as on the OS.
std::function<void()> pointerDelivery(HWND window, UINT message, int x, int y, unsigned state) {
    return [=] {
        if (!IsWindowEnabled(window))
            return;
        syncModifierKeys((state & ShiftMask) != 0, (state & ControlMask) != 0);
        deliverMouse(window, message, clientPointOfWindowPoint(window, POINT{x, y}));
    };
}

std::function<void()> keyDelivery(HWND window, UINT virtualKey, bool down, int character) {
    return [=] {
        if (IsWindowEnabled(window))
            deliverKey(window, virtualKey, down, character);
    };
}

} // namespace

void X11Display::runEvents() {
    ::Display *display = connection_->display();
    pollfd sources[2] = {{connection_->socket(), POLLIN, 0}, {connection_->wakeReadEnd(), POLLIN, 0}};
    for (;;) {
        Deliveries deliveries;
        {
            std::lock_guard<std::mutex> lock(connection_->mutex());
            if (stopping_ || connection_->lost())
                return;
            // XPending also sends what other threads left in the output buffer.
            while (XPending(display) > 0) {
                XEvent event;
                XNextEvent(display, &event);
                translateLocked(event, deliveries);
            }
        }
        for (auto &deliver : deliveries)
            deliver();
        if (poll(sources, 2, -1) < 0 && errno != EINTR)
            return;
        if (sources[1].revents)
            connection_->drainWakePipe();
        if (sources[0].revents && serverClosed()) {
            std::lock_guard<std::mutex> lock(connection_->mutex());
            if (!stopping_)
                std::fputs("dzhost: the X display closed; windows are no longer shown\n", stderr);
            connection_->markLost();
            changed_.notify_all();
            return;
        }
    }
}

// Xlib ends the process when it reads the end of the stream; look first. The server ending is
// routine for test servers, and the windows then simply stay pictures in memory.
bool X11Display::serverClosed() {
    char byte;
    ssize_t peeked = recv(connection_->socket(), &byte, 1, MSG_PEEK | MSG_DONTWAIT);
    return peeked == 0 || (peeked < 0 && errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR);
}

void X11Display::translateLocked(XEvent &event, Deliveries &deliveries) {
    if (event.type == connection_->shmCompletionType()) {
        HWND window = handleOfLocked(event.xany.window);
        if (XWindowRecord *record = findLocked(window); record && record->image)
            record->image->putFinished();
        changed_.notify_all();
        return;
    }
    if (event.type == MappingNotify) {
        XRefreshKeyboardMapping(&event.xmapping);
        return;
    }
    HWND window = handleOfLocked(event.xany.window);
    XWindowRecord *record = findLocked(window);
    if (!record)
        return;
    switch (event.type) {
    case ButtonPress:
    case ButtonRelease:
        if (UINT message = buttonMessage(event.xbutton))
            deliveries.push_back(pointerDelivery(window, message, event.xbutton.x, event.xbutton.y, event.xbutton.state));
        break;
    case MotionNotify:
        if (!motionFollowsLocked(event.xmotion))
            deliveries.push_back(
                pointerDelivery(window, WM_MOUSEMOVE, event.xmotion.x, event.xmotion.y, event.xmotion.state));
        break;
    case KeyPress:
    case KeyRelease: {
        bool down = event.type == KeyPress;
        if (!down && isRepeatReleaseLocked(event.xkey))
            break; // the press that follows becomes a repeated WM_KEYDOWN
        if (UINT virtualKey = virtualKeyOf(event.xkey))
            deliveries.push_back(
                keyDelivery(window, virtualKey, down, down ? characterOf(event.xkey, virtualKey) : kNoCharacter));
        break;
    }
    case ConfigureNotify:
        configureLocked(window, event.xconfigure, deliveries);
        break;
    case Expose: {
        RECT area{event.xexpose.x, event.xexpose.y, event.xexpose.x + event.xexpose.width,
                  event.xexpose.y + event.xexpose.height};
        // The surface still holds the picture: it is shown again even if the window only validates.
        deliveries.push_back([window, area] {
            InvalidateRect(window, &area, FALSE);
            noteSurfaceDrawn(window);
        });
        break;
    }
    case ReparentNotify:
        record->framed = event.xreparent.parent != connection_->root();
        break;
    case MapNotify:
    case UnmapNotify:
        record->mapped = event.type == MapNotify;
        changed_.notify_all();
        break;
    case ClientMessage:
        if (event.xclient.message_type == connection_->protocolsAtom() &&
            static_cast<Atom>(event.xclient.data.l[0]) == connection_->deleteWindowAtom())
            deliveries.push_back([window] { dzhostInjectClose(window); });
        break;
    default:
        break;
    }
}

void X11Display::configureLocked(HWND window, const XConfigureEvent &event, Deliveries &deliveries) {
    XWindowRecord *record = findLocked(window);
    // The event's position is on the root unless a window manager's frame holds the window and
    // the event is the server's own (a frame's sends its root position, as ICCCM asks); then
    // the position now is the best there is.
    int x = event.x, y = event.y;
    if (record->framed && !event.send_event) {
        XWindowId child;
        XTranslateCoordinates(connection_->display(), record->id, connection_->root(), 0, 0, &x, &y, &child);
    }
    RECT now{x, y, x + event.width, y + event.height};
    auto asked = std::find_if(record->pending.begin(), record->pending.end(),
                              [&](const RECT &rect) { return EqualRect(&rect, &now); });
    if (asked != record->pending.end()) {
        // The display's own request (and any it overtook) arrived: the host has it already.
        record->pending.erase(record->pending.begin(), asked + 1);
        return;
    }
    if (EqualRect(&now, &record->rect))
        return;
    record->rect = now;
    record->pending.clear();
    // Moved or sized by the user or a window manager: the owning thread applies it (WM_MOVE, WM_SIZE).
    deliveries.push_back([window, now] {
        dzhostInjectConfigure(window, now.left, now.top, now.right - now.left, now.bottom - now.top);
    });
}

// Auto-repeat comes as a release and a press with the same time and key. The server may send
// the press a moment after the release, so a release with nothing behind it waits that moment.
bool X11Display::isRepeatReleaseLocked(const XKeyEvent &release) {
    ::Display *display = connection_->display();
    if (XEventsQueued(display, QueuedAfterReading) == 0) {
        pollfd socket{connection_->socket(), POLLIN, 0};
        if (poll(&socket, 1, kRepeatPressWaitMilliseconds) <= 0 || serverClosed() ||
            XEventsQueued(display, QueuedAfterReading) == 0)
            return false;
    }
    XEvent next;
    XPeekEvent(display, &next);
    return next.type == KeyPress && next.xkey.window == release.window && next.xkey.keycode == release.keycode &&
           next.xkey.time == release.time;
}

// Only the last of a run of motions over one window matters; the others are dropped.
bool X11Display::motionFollowsLocked(const XMotionEvent &motion) {
    ::Display *display = connection_->display();
    if (XEventsQueued(display, QueuedAlready) == 0)
        return false;
    XEvent next;
    XPeekEvent(display, &next);
    return next.type == MotionNotify && next.xmotion.window == motion.window && next.xmotion.state == motion.state;
}

} // namespace dzhost
