#include "display/x11/x11_connection.h"

#include <X11/Xutil.h>
#include <X11/extensions/XShm.h>

#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <unistd.h>

namespace dzhost {
namespace {

// Errors of any connection in the process land here (the handler is process-wide); Xlib's own
// would end the process over a request that raced with a window going away.
std::atomic<int> lastErrorCode{0};

int recordError(::Display *, XErrorEvent *error) {
    lastErrorCode = error->error_code;
    return 0;
}

int reportLostServer(::Display *) {
    std::fputs("dzhost: the X display closed; windows are no longer shown\n", stderr);
    return 0;
}

// Returning from here instead of exiting leaves the connection dead and later calls harmless.
void keepRunning(::Display *, void *connection) { static_cast<XConnection *>(connection)->markLost(); }

bool isLittleEndian() {
    const uint32_t probe = 1;
    return *reinterpret_cast<const unsigned char *>(&probe) == 1;
}

bool hasPixmapFormat32(::Display *display) {
    int count = 0;
    XPixmapFormatValues *formats = XListPixmapFormats(display, &count);
    bool found = false;
    for (int i = 0; i < count; ++i)
        found = found || (formats[i].depth == 24 && formats[i].bits_per_pixel == 32);
    XFree(formats);
    return found;
}

} // namespace

std::unique_ptr<XConnection> XConnection::open(std::string &problem) {
    // Before any other Xlib call in the process, as Xlib requires for threads.
    XInitThreads();
    const char *name = std::getenv("DISPLAY");
    std::unique_ptr<XConnection> connection(new XConnection);
    connection->display_ = XOpenDisplay(nullptr);
    if (!connection->display_) {
        problem = std::string("the X display \"") + (name ? name : "") + "\" does not open";
        return nullptr;
    }
    ::Display *display = connection->display_;
    if (!connection->chooseVisual(problem))
        return nullptr;
    XSetErrorHandler(recordError);
    XSetIOErrorHandler(reportLostServer);
    XSetIOErrorExitHandler(display, keepRunning, connection.get());
    fcntl(ConnectionNumber(display), F_SETFD, FD_CLOEXEC);

    connection->root_ = DefaultRootWindow(display);
    connection->protocols_ = XInternAtom(display, "WM_PROTOCOLS", False);
    connection->deleteWindow_ = XInternAtom(display, "WM_DELETE_WINDOW", False);
    connection->netWmName_ = XInternAtom(display, "_NET_WM_NAME", False);
    connection->utf8String_ = XInternAtom(display, "UTF8_STRING", False);
    // A GC for drawables of our depth, which the root window may not have.
    Pixmap probe = XCreatePixmap(display, connection->root_, 1, 1, connection->depth());
    connection->gc_ = XCreateGC(display, probe, 0, nullptr);
    XFreePixmap(display, probe);
    // Shared images hold the surface's bytes as they are, so the server must read them in our order.
    bool nativeOrder = (ImageByteOrder(display) == LSBFirst) == isLittleEndian();
    if (XShmQueryExtension(display) && nativeOrder) {
        connection->sharedMemory_ = true;
        connection->shmCompletionType_ = XShmGetEventBase(display) + ShmCompletion;
    }
    if (pipe2(connection->wakePipe_, O_NONBLOCK | O_CLOEXEC) != 0) {
        problem = "no pipe for the X event thread";
        return nullptr;
    }
    return connection;
}

bool XConnection::chooseVisual(std::string &problem) {
    XVisualInfo info;
    int screen = DefaultScreen(display_);
    if (!XMatchVisualInfo(display_, screen, 24, TrueColor, &info) || info.red_mask != 0xFF0000 ||
        info.green_mask != 0xFF00 || info.blue_mask != 0xFF || !hasPixmapFormat32(display_)) {
        problem = "the X display has no 24-bit true-colour visual with 32-bit pixels";
        return false;
    }
    visual_ = info.visual;
    if (visual_ == DefaultVisual(display_, screen)) {
        colormap_ = DefaultColormap(display_, screen);
    } else {
        colormap_ = XCreateColormap(display_, RootWindow(display_, screen), visual_, AllocNone);
        ownColormap_ = true;
    }
    return true;
}

XConnection::~XConnection() {
    if (display_) {
        if (gc_)
            XFreeGC(display_, gc_);
        if (ownColormap_)
            XFreeColormap(display_, colormap_);
        XCloseDisplay(display_);
    }
    for (int end : wakePipe_)
        if (end >= 0)
            close(end);
}

void XConnection::markLost() { lost_ = true; }

void XConnection::wakeEventThread() {
    const char byte = 1;
    // A full pipe already holds a wake-up: nothing is lost when this write fails.
    [[maybe_unused]] ssize_t written = write(wakePipe_[1], &byte, 1);
}

void XConnection::drainWakePipe() {
    char bytes[64];
    while (read(wakePipe_[0], bytes, sizeof bytes) > 0) {
    }
}

void XConnection::clearError() { lastErrorCode = 0; }
int XConnection::lastError() const { return lastErrorCode; }

XLock::~XLock() {
    bool queued = !connection_.lost() && XEventsQueued(connection_.display(), QueuedAlready) > 0;
    lock_.unlock();
    if (queued)
        connection_.wakeEventThread();
}

} // namespace dzhost
