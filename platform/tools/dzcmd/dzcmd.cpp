// dzcmd — the host's command interpreter, for programs that run commands of the OS's own
// interpreter ("COMSPEC /c command").
//
//   dzcmd /c COMMAND
//
// It carries out "cls" (clears the terminal, when standard output is one), "del", "copy" and
// "echo" itself, as the OS's interpreter does, with "\" as a folder separator and the
// wildcards * and ?; any other command runs through /bin/sh -c. The exit status is the
// command's.
#include "dzcmd.h"

#include <strings.h>
#include <unistd.h>

#include <cstdio>
#include <string>

namespace {

int usage() {
    std::fputs("usage: dzcmd /c COMMAND\n", stderr);
    return 1;
}

int clearScreen() {
    if (isatty(STDOUT_FILENO)) {
        std::fputs("\x1b[H\x1b[2J\x1b[3J", stdout); // home, clear the screen and the scrollback
        std::fflush(stdout);
    }
    return 0;
}

int echo(const std::string &line, size_t afterName) {
    if (afterName >= line.size()) {
        std::puts("ECHO is on.");
        return 0;
    }
    // "echo." prints an empty line; otherwise the text after the separator, as it is.
    std::puts(line.c_str() + afterName + 1);
    return 0;
}

int passOn(const std::string &line) {
    std::fflush(stdout);
    execl("/bin/sh", "sh", "-c", line.c_str(), static_cast<char *>(nullptr));
    std::perror("dzcmd: /bin/sh");
    return 127;
}

} // namespace

int main(int argc, char **argv) {
    if (argc < 2 || strcasecmp(argv[1], "/c") != 0)
        return usage();
    std::string line;
    for (int i = 2; i < argc; ++i)
        line += (i > 2 ? " " : "") + std::string(argv[i]);
    size_t start = line.find_first_not_of(" \t");
    if (start == std::string::npos)
        return 0;
    line.erase(0, start);
    size_t nameEnd = line.find_first_of(" \t.");
    std::string name = line.substr(0, nameEnd);
    if (strcasecmp(name.c_str(), "echo") == 0)
        return echo(line, nameEnd);
    if (nameEnd != std::string::npos && line[nameEnd] == '.')
        return passOn(line); // "del.x" and the like are no built-in command
    std::vector<std::string> arguments = dzcmd::words(line);
    arguments.erase(arguments.begin());
    if (strcasecmp(name.c_str(), "cls") == 0)
        return clearScreen();
    if (strcasecmp(name.c_str(), "del") == 0 || strcasecmp(name.c_str(), "erase") == 0)
        return dzcmd::del(arguments);
    if (strcasecmp(name.c_str(), "copy") == 0)
        return dzcmd::copy(arguments);
    return passOn(line);
}
