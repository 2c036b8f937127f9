// The registry file under the host root, read and changed as a whole under a file lock.
#pragma once

#include "registry/registry_tree.h"

#include <functional>

namespace dzhost {

// Runs `look` on the tree as the file holds it now; its result, or the error of reading.
LONG readRegistry(const std::function<LONG(RegistryTree &tree)> &look);
// Runs `change` on the tree under the exclusive lock; when it returns ERROR_SUCCESS and set
// `changed`, the tree is written back atomically before the lock is let go.
LONG changeRegistry(const std::function<LONG(RegistryTree &tree, bool &changed)> &change);

} // namespace dzhost
