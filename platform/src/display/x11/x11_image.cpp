#include "display/x11/x11_image.h"

#include "user/surface.h"

#include <cstring>
#include <sys/ipc.h>
#include <sys/shm.h>

namespace dzhost {

X11Image::X11Image(XConnection &connection, int width, int height) : connection_(connection) {
    ::Display *display = connection.display();
    if (connection.sharedMemory()) {
        image_ = XShmCreateImage(display, connection.visual(), connection.depth(), ZPixmap, nullptr, &segment_,
                                 width, height);
        if (image_ && attachSharedMemory()) {
            shared_ = true;
            return;
        }
        if (image_)
            XDestroyImage(image_);
    }
    // The data pointer is set to the surface for each put and cleared after it.
    image_ = XCreateImage(display, connection.visual(), connection.depth(), ZPixmap, 0, nullptr, width, height, 32,
                          width * 4);
    if (image_)
        image_->byte_order = LSBFirst; // the surface's 0x00RRGGBB words as a little-endian machine stores them
}

bool X11Image::attachSharedMemory() {
    size_t size = static_cast<size_t>(image_->bytes_per_line) * image_->height;
    segment_.shmid = shmget(IPC_PRIVATE, size, IPC_CREAT | 0600);
    if (segment_.shmid < 0)
        return false;
    segment_.shmaddr = image_->data = static_cast<char *>(shmat(segment_.shmid, nullptr, 0));
    segment_.readOnly = False;
    bool attached = false;
    if (segment_.shmaddr != reinterpret_cast<char *>(-1)) {
        connection_.clearError();
        XShmAttach(connection_.display(), &segment_);
        XSync(connection_.display(), False);
        attached = connection_.lastError() == 0;
    }
    // Marked for removal at once: the segment goes away with the last detach, even after a crash.
    shmctl(segment_.shmid, IPC_RMID, nullptr);
    if (!attached) {
        if (segment_.shmaddr != reinterpret_cast<char *>(-1))
            shmdt(segment_.shmaddr);
        image_->data = nullptr;
        // A server that cannot reach our memory (another machine) will not for later windows either.
        connection_.disableSharedMemory();
    }
    return attached;
}

X11Image::~X11Image() {
    if (!image_)
        return;
    if (shared_) {
        if (!connection_.lost())
            XShmDetach(connection_.display(), &segment_);
        shmdt(segment_.shmaddr);
    }
    image_->data = nullptr;
    XDestroyImage(image_);
}

bool X11Image::fits(const Surface &surface) const {
    return image_ && image_->width == surface.width && image_->height == surface.height;
}

void X11Image::put(XWindowId window, const Surface &surface) {
    ::Display *display = connection_.display();
    const size_t rowBytes = static_cast<size_t>(surface.width) * 4;
    if (shared_) {
        for (int y = 0; y < surface.height; ++y)
            std::memcpy(image_->data + static_cast<size_t>(y) * image_->bytes_per_line, surface.row(y), rowBytes);
        XShmPutImage(display, window, connection_.gc(), image_, 0, 0, 0, 0, surface.width, surface.height, True);
        busy_ = true;
    } else {
        image_->data = reinterpret_cast<char *>(const_cast<uint32_t *>(surface.pixels.data()));
        XPutImage(display, window, connection_.gc(), image_, 0, 0, 0, 0, surface.width, surface.height);
        image_->data = nullptr;
    }
    XFlush(display);
}

} // namespace dzhost
