// The process's one connection to the X server, and the rule for using it from many threads:
// every Xlib call is made under the connection's mutex. The event thread reads the socket;
// other threads take XLock, which on release wakes the event thread when their calls made
// Xlib read events into its queue (the socket then shows nothing new to poll()).
#pragma once

#include <X11/Xlib.h>

#include <atomic>
#include <memory>
#include <mutex>
#include <string>

namespace dzhost {

using XWindowId = ::Window;

class XConnection {
public:
    // The server $DISPLAY names, or null with the reason in `problem`: it does not open, or it
    // has no 24-bit true-colour visual laid out as the surfaces are (0x00RRGGBB in 32 bits).
    static std::unique_ptr<XConnection> open(std::string &problem);
    ~XConnection();
    XConnection(const XConnection &) = delete;
    XConnection &operator=(const XConnection &) = delete;

    ::Display *display() const { return display_; }
    std::mutex &mutex() { return mutex_; }

    XWindowId root() const { return root_; }
    Visual *visual() const { return visual_; }
    int depth() const { return 24; }
    Colormap colormap() const { return colormap_; }
    GC gc() const { return gc_; }

    Atom protocolsAtom() const { return protocols_; }
    Atom deleteWindowAtom() const { return deleteWindow_; }
    Atom netWmNameAtom() const { return netWmName_; }
    Atom utf8StringAtom() const { return utf8String_; }

    // MIT-SHM: whether images may go through shared memory, and the ShmCompletion event type.
    bool sharedMemory() const { return sharedMemory_; }
    void disableSharedMemory() { sharedMemory_ = false; }
    int shmCompletionType() const { return shmCompletionType_; }

    // Set once the server has gone; every later request is skipped.
    bool lost() const { return lost_; }
    void markLost();

    // The poll() side of the event thread: the X socket and the wake pipe.
    int socket() const { return ConnectionNumber(display_); }
    int wakeReadEnd() const { return wakePipe_[0]; }
    void wakeEventThread();
    void drainWakePipe();

    // The error code of the last failed request since clearError(); requests are checked with
    // XSync under the mutex, so the error arrives on the calling thread.
    void clearError();
    int lastError() const;

private:
    XConnection() = default;
    bool chooseVisual(std::string &problem);

    ::Display *display_ = nullptr;
    std::mutex mutex_;
    XWindowId root_ = 0;
    Visual *visual_ = nullptr;
    Colormap colormap_ = 0;
    bool ownColormap_ = false;
    GC gc_ = nullptr;
    Atom protocols_ = 0, deleteWindow_ = 0, netWmName_ = 0, utf8String_ = 0;
    bool sharedMemory_ = false;
    int shmCompletionType_ = -1;
    std::atomic<bool> lost_{false};
    int wakePipe_[2] = {-1, -1};
};

// The connection's lock, held by a thread other than the event thread.
class XLock {
public:
    explicit XLock(XConnection &connection) : connection_(connection), lock_(connection.mutex()) {}
    ~XLock();
    XLock(const XLock &) = delete;
    XLock &operator=(const XLock &) = delete;

    std::unique_lock<std::mutex> &lock() { return lock_; }

private:
    XConnection &connection_;
    std::unique_lock<std::mutex> lock_;
};

} // namespace dzhost
