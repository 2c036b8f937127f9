#include "display/x11/x11_display.h"

#include "display/x11/x11_message_box.h"
#include "display/x11/x11_open.h"
#include "display/x11/x11_popup_menu.h"
#include "host_user.h"
#include "kernel/text_encoding.h"
#include "user/file_dialog_window.h"
#include "user/surface.h"

#include <X11/Xatom.h>
#include <X11/Xutil.h>

#include <algorithm>
#include <thread>

namespace dzhost {
namespace {

// How long a show waits for the server (or a window manager) to map the window, and a put for
// the server to finish reading the previous shared picture.
constexpr int kMapWaitMilliseconds = 1000;
constexpr int kPutWaitMilliseconds = 1000;
// A grab fails while another client's grab (a window manager's menu) is still being let go.
constexpr int kGrabAttempts = 50;

constexpr long kWindowEvents = ExposureMask | KeyPressMask | KeyReleaseMask | ButtonPressMask |
                               ButtonReleaseMask | PointerMotionMask | StructureNotifyMask;

// X windows have at least one pixel each way; a host window may be empty.
unsigned extent(LONG from, LONG to) { return static_cast<unsigned>(std::max<LONG>(to - from, 1)); }

RECT serverRect(const RECT &rect) {
    return RECT{rect.left, rect.top, rect.left + static_cast<LONG>(extent(rect.left, rect.right)),
                rect.top + static_cast<LONG>(extent(rect.top, rect.bottom))};
}

// Latin-1 is 1252 without the codes 0x80–0x9F, so WM_NAME, a Latin-1 STRING that every
// window manager reads, can carry the title exactly unless one of those is in it.
bool isLatin1(const std::string &text) {
    return std::none_of(text.begin(), text.end(), [](char c) {
        auto code = static_cast<unsigned char>(c);
        return code >= 0x80 && code < 0xA0;
    });
}

} // namespace

std::unique_ptr<Display> openX11Display(std::string &problem) {
    std::unique_ptr<XConnection> connection = XConnection::open(problem);
    if (!connection)
        return nullptr;
    return std::make_unique<X11Display>(std::move(connection));
}

X11Display::X11Display(std::unique_ptr<XConnection> connection)
    : connection_(std::move(connection)), cursors_(*connection_) {
    events_ = std::thread([this] { runEvents(); });
}

X11Display::~X11Display() {
    {
        std::lock_guard<std::mutex> lock(connection_->mutex());
        stopping_ = true;
        windows_.clear();
    }
    connection_->wakeEventThread();
    events_.join();
}

X11Display::XWindowRecord *X11Display::findLocked(HWND window) {
    auto found = windows_.find(window);
    return found == windows_.end() || connection_->lost() ? nullptr : &found->second;
}

HWND X11Display::handleOfLocked(XWindowId id) const {
    auto found = handles_.find(id);
    return found == handles_.end() ? nullptr : found->second;
}

void X11Display::createWindow(HWND window, const RECT &rect, const std::string &title) {
    // Asked before the lock: the host's calls take locks of their own.
    bool popup = isPopupMenuWindow(window);
    HWND owner = reinterpret_cast<HWND>(GetWindowLongPtrA(window, GWLP_HWNDPARENT));
    XLock lock(*connection_);
    if (connection_->lost())
        return;
    ::Display *display = connection_->display();
    RECT placed = serverRect(rect);
    XSetWindowAttributes attributes{};
    attributes.background_pixmap = None; // the surface covers the window; no flash of a background
    attributes.border_pixel = 0;
    attributes.colormap = connection_->colormap();
    attributes.event_mask = kWindowEvents;
    attributes.override_redirect = popup ? True : False;
    attributes.save_under = popup ? True : False;
    XWindowId id = XCreateWindow(display, connection_->root(), placed.left, placed.top,
                                 extent(rect.left, rect.right), extent(rect.top, rect.bottom), 0,
                                 connection_->depth(), InputOutput, connection_->visual(),
                                 CWBackPixmap | CWBorderPixel | CWColormap | CWEventMask | CWOverrideRedirect |
                                     CWSaveUnder,
                                 &attributes);
    Atom deleteWindow = connection_->deleteWindowAtom();
    XSetWMProtocols(display, id, &deleteWindow, 1);
    // The rectangle is the client area: StaticGravity asks a window manager to place the client
    // itself there, with its frame around it.
    XSizeHints *hints = XAllocSizeHints();
    hints->flags = USPosition | USSize | PWinGravity;
    hints->x = placed.left;
    hints->y = placed.top;
    hints->width = placed.right - placed.left;
    hints->height = placed.bottom - placed.top;
    hints->win_gravity = StaticGravity;
    XSetWMNormalHints(display, id, hints);
    XFree(hints);
    XClassHint classHint{const_cast<char *>("dizivava"), const_cast<char *>("Dizivava")};
    XSetClassHint(display, id, &classHint);
    if (auto ownerRecord = findLocked(owner))
        XSetTransientForHint(display, id, ownerRecord->id);
    setTitleLocked(id, title);
    if (cursor_)
        XDefineCursor(display, id, cursor_);
    XWindowRecord &record = windows_[window];
    record.id = id;
    record.rect = placed;
    handles_[id] = window;
    XFlush(display);
}

void X11Display::destroyWindow(HWND window) {
    XLock lock(*connection_);
    auto found = windows_.find(window);
    if (found == windows_.end())
        return;
    XWindowId id = found->second.id;
    handles_.erase(id);
    windows_.erase(found); // its image first: the shared segment is detached before the window goes
    if (!connection_->lost()) {
        XDestroyWindow(connection_->display(), id);
        XFlush(connection_->display());
    }
}

void X11Display::showWindow(HWND window, bool visible) {
    XLock lock(*connection_);
    XWindowRecord *record = findLocked(window);
    if (!record)
        return;
    ::Display *display = connection_->display();
    if (!visible) {
        XUnmapWindow(display, record->id);
        XFlush(display);
        // Unmapped from now on: a show that follows before the server's UnmapNotify arrives must
        // still wait for its own MapNotify.
        record->mapped = false;
        return;
    }
    XMapWindow(display, record->id);
    XFlush(display);
    // As the OS's ShowWindow, the window is on the screen when this returns: pictures put before
    // the map would be lost, and grabs and focus need a viewable window.
    waitLocked(lock, kMapWaitMilliseconds, [&] {
        XWindowRecord *current = findLocked(window);
        return !current || current->mapped;
    });
}

void X11Display::moveWindow(HWND window, const RECT &rect) {
    XLock lock(*connection_);
    XWindowRecord *record = findLocked(window);
    if (!record)
        return;
    RECT placed = serverRect(rect);
    if (EqualRect(&placed, &record->rect))
        return; // the server has it already: the host is following a ConfigureNotify
    record->rect = placed;
    record->pending.push_back(placed);
    XMoveResizeWindow(connection_->display(), record->id, placed.left, placed.top,
                      static_cast<unsigned>(placed.right - placed.left),
                      static_cast<unsigned>(placed.bottom - placed.top));
    XFlush(connection_->display());
}

void X11Display::setTitle(HWND window, const std::string &title) {
    XLock lock(*connection_);
    if (XWindowRecord *record = findLocked(window)) {
        setTitleLocked(record->id, title);
        XFlush(connection_->display());
    }
}

void X11Display::setTitleLocked(XWindowId id, const std::string &title) {
    ::Display *display = connection_->display();
    std::string utf8 = utf8FromWindows1252(title);
    const std::string &name = isLatin1(title) ? title : utf8;
    Atom nameType = isLatin1(title) ? XA_STRING : connection_->utf8StringAtom();
    XChangeProperty(display, id, XA_WM_NAME, nameType, 8, PropModeReplace,
                    reinterpret_cast<const unsigned char *>(name.data()), static_cast<int>(name.size()));
    XChangeProperty(display, id, connection_->netWmNameAtom(), connection_->utf8StringAtom(), 8, PropModeReplace,
                    reinterpret_cast<const unsigned char *>(utf8.data()), static_cast<int>(utf8.size()));
}

void X11Display::raiseWindow(HWND window) {
    XLock lock(*connection_);
    XWindowRecord *record = findLocked(window);
    if (!record)
        return;
    ::Display *display = connection_->display();
    XRaiseWindow(display, record->id);
    // The foreground window takes the keys, as it does on the OS.
    if (record->mapped)
        XSetInputFocus(display, record->id, RevertToParent, CurrentTime);
    XFlush(display);
}

void X11Display::present(HWND window, const Surface &surface) {
    if (surface.width <= 0 || surface.height <= 0)
        return;
    XLock lock(*connection_);
    XWindowRecord *record = findLocked(window);
    if (!record)
        return;
    // The server may still be reading the shared picture: it is neither rewritten nor freed before.
    waitLocked(lock, kPutWaitMilliseconds, [&] {
        XWindowRecord *current = findLocked(window);
        return !current || !current->image || !current->image->busy();
    });
    record = findLocked(window);
    if (!record)
        return;
    if (!record->image || !record->image->fits(surface))
        record->image = std::make_unique<X11Image>(*connection_, surface.width, surface.height);
    if (record->image->fits(surface))
        record->image->put(record->id, surface);
}

void X11Display::setCursor(const CursorObject *cursor) {
    XLock lock(*connection_);
    if (connection_->lost())
        return;
    cursor_ = cursors_.cursorFor(cursor);
    for (auto &entry : windows_)
        XDefineCursor(connection_->display(), entry.second.id, cursor_);
    XFlush(connection_->display());
}

SIZE X11Display::screenSize() {
    XLock lock(*connection_);
    ::Display *display = connection_->display();
    int screen = DefaultScreen(display);
    return SIZE{DisplayWidth(display, screen), DisplayHeight(display, screen)};
}

void X11Display::grabInput(HWND window) {
    for (int attempt = 0; attempt < kGrabAttempts; ++attempt) {
        {
            XLock lock(*connection_);
            XWindowRecord *record = findLocked(window);
            if (!record)
                return;
            ::Display *display = connection_->display();
            // owner_events: over the process's own windows the pointer reports there as usual.
            int pointer = XGrabPointer(display, record->id, True,
                                       ButtonPressMask | ButtonReleaseMask | PointerMotionMask, GrabModeAsync,
                                       GrabModeAsync, None, None, CurrentTime);
            int keyboard = XGrabKeyboard(display, record->id, False, GrabModeAsync, GrabModeAsync, CurrentTime);
            if (pointer == GrabSuccess && keyboard == GrabSuccess)
                return;
            XUngrabPointer(display, CurrentTime);
            XUngrabKeyboard(display, CurrentTime);
            XFlush(display);
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    // Without a grab the menu still works over the process's own windows.
}

void X11Display::releaseInput() {
    XLock lock(*connection_);
    if (connection_->lost())
        return;
    XUngrabPointer(connection_->display(), CurrentTime);
    XUngrabKeyboard(connection_->display(), CurrentTime);
    XFlush(connection_->display());
}

int X11Display::messageBox(HWND owner, const std::string &text, const std::string &caption, UINT style) {
    return runMessageBox(*this, owner, text, caption, style);
}

UINT X11Display::popupMenu(HMENU menu, UINT flags, int x, int y, HWND owner) {
    return trackPopupMenu(*this, menu, flags, x, y, owner);
}

bool X11Display::fileDialog(tagOFNA &dialog, bool save) { return runFileDialogWindow(dialog, save); }

} // namespace dzhost
