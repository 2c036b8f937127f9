#include "kernel/handle_table.h"

namespace dzhost {

HandleTable &HandleTable::instance() {
    // Never destroyed: libraries unloaded at exit may still close their handles.
    static HandleTable *table = new HandleTable;
    return *table;
}

void *HandleTable::add(std::shared_ptr<HostObject> object) {
    std::lock_guard<std::mutex> lock(mutex_);
    // Steps of 4 keep the values aligned like pointers; the low values stay free for the
    // special handles (HWND_TOP, HWND_BOTTOM …).
    uintptr_t value = next_;
    next_ += 4;
    objects_.emplace(value, std::move(object));
    return reinterpret_cast<void *>(value);
}

std::shared_ptr<HostObject> HandleTable::findObject(const void *handle) {
    std::lock_guard<std::mutex> lock(mutex_);
    auto found = objects_.find(reinterpret_cast<uintptr_t>(handle));
    return found == objects_.end() ? nullptr : found->second;
}

std::shared_ptr<HostObject> HandleTable::remove(const void *handle) {
    std::lock_guard<std::mutex> lock(mutex_);
    auto found = objects_.find(reinterpret_cast<uintptr_t>(handle));
    if (found == objects_.end())
        return nullptr;
    auto object = std::move(found->second);
    objects_.erase(found);
    return object;
}

} // namespace dzhost
