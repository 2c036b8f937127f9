// The current folder as a string, relative paths made absolute against it, and programs found
// on PATH.
#pragma once

#include <string>

namespace dzhost {

// Empty, with errno set, when the current folder is gone or unreadable.
std::string currentFolder();
// `path` against the current folder; unchanged when already absolute or the folder is unknown.
std::string absolutePath(const std::string &path);

// True for a regular file the process may run.
bool isExecutableFile(const std::string &path);
// The program `name` from the folders of PATH (an empty entry is the current folder); empty
// when none has it.
std::string programOnPath(const std::string &name);

} // namespace dzhost
