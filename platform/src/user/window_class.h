// The registered window classes, found by name without regard to case.
#pragma once

#include "user/window.h"

namespace dzhost {

std::shared_ptr<WindowClass> findWindowClassLocked(const char *name);

} // namespace dzhost
