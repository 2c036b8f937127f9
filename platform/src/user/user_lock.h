// One lock guards the window system's state: windows, classes, queues, update regions,
// focus, capture and key state. It is never held while a window procedure runs or a
// display is called.
#pragma once

#include <mutex>

namespace dzhost {

std::mutex &userMutex();
using UserLock = std::unique_lock<std::mutex>;

} // namespace dzhost
