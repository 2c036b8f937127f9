// The picture of one X window on its way to the server: an XImage over a shared-memory
// segment (MIT-SHM) when the server offers it, else an XImage that points at the surface for
// the time of one XPutImage. Made for one size; a window that changes size gets a new one.
// Every call is made under the connection's lock.
#pragma once

#include "display/x11/x11_connection.h"

#include <X11/Xutil.h>
#include <X11/extensions/XShm.h>

namespace dzhost {

struct Surface;

class X11Image {
public:
    X11Image(XConnection &connection, int width, int height);
    ~X11Image();
    X11Image(const X11Image &) = delete;
    X11Image &operator=(const X11Image &) = delete;

    bool fits(const Surface &surface) const;
    // True while the server may still be reading a shared put; the next put must wait.
    bool busy() const { return busy_; }
    void putFinished() { busy_ = false; }
    bool shared() const { return shared_; }

    // Sends the surface (of this image's size) to `window` and flushes.
    void put(XWindowId window, const Surface &surface);

private:
    bool attachSharedMemory();

    XConnection &connection_;
    XImage *image_ = nullptr;
    XShmSegmentInfo segment_{};
    bool shared_ = false;
    bool busy_ = false;
};

} // namespace dzhost
