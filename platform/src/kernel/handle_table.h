// The process-wide table of handles. Every object the host hands out by handle (blocks,
// events, threads, windows, menus, cursors, GDI objects …) lives here as a HostObject.
// Handle values come from one counter and are never reused, so a stale handle finds
// nothing instead of a newer object.
#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <unordered_map>

namespace dzhost {

struct HostObject {
    virtual ~HostObject() = default;
};

class HandleTable {
public:
    static HandleTable &instance();

    // A fresh handle value for the object.
    void *add(std::shared_ptr<HostObject> object);
    // The object behind the handle if it is a T, else null.
    template <class T> std::shared_ptr<T> find(const void *handle) {
        return std::dynamic_pointer_cast<T>(findObject(handle));
    }
    // Drops the handle; the object lives on while someone still holds it.
    std::shared_ptr<HostObject> remove(const void *handle);

private:
    std::shared_ptr<HostObject> findObject(const void *handle);

    std::mutex mutex_;
    std::unordered_map<uintptr_t, std::shared_ptr<HostObject>> objects_;
    uintptr_t next_ = 0x10000;
};

// Shorthands for the common cases.
template <class T> std::shared_ptr<T> findHandle(const void *handle) {
    return HandleTable::instance().find<T>(handle);
}
template <class Handle, class T> Handle addHandle(std::shared_ptr<T> object) {
    return static_cast<Handle>(HandleTable::instance().add(std::move(object)));
}

} // namespace dzhost
