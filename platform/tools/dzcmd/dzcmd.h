// The commands dzcmd carries out itself, and the words of its command line.
#pragma once

#include <string>
#include <vector>

namespace dzcmd {

// The words of a command line: spaces separate, double quotes group (and are dropped).
std::vector<std::string> words(const std::string &line);
// A path of the OS as a path of the host: "\" separates folders.
std::string hostPath(const std::string &path);

// Each returns the command's exit status, as the OS's interpreter gives it.
int del(const std::vector<std::string> &arguments);
int copy(const std::vector<std::string> &arguments);

} // namespace dzcmd
