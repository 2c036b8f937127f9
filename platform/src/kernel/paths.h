// The current folder as a string, and relative paths made absolute against it.
#pragma once

#include <string>

namespace dzhost {

// Empty, with errno set, when the current folder is gone or unreadable.
std::string currentFolder();
// `path` against the current folder; unchanged when already absolute or the folder is unknown.
std::string absolutePath(const std::string &path);

} // namespace dzhost
