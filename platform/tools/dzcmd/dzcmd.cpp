// dzcmd — the host's command interpreter, for programs that run commands of the OS's own
// interpreter ("COMSPEC /c command").
//
//   dzcmd /c COMMAND
//
// It carries out "cls" (clears the terminal, when standard output is one), "del", "copy" and
// "echo" itself, as the OS's interpreter does, with "\" as a folder separator, the wildcards
// * and ? and the redirections > >> 2> <; any other command, and any line that joins commands
// with | or &, runs through /bin/sh -c. The exit status is the command's.
#include "dzcmd.h"

#include <fcntl.h>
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

// Whether the line joins commands ("|", "&"), which the shell then carries out as a whole.
bool joinsCommands(const std::string &line) {
    bool quoted = false;
    for (char c : line) {
        if (c == '"')
            quoted = !quoted;
        else if (!quoted && (c == '|' || c == '&'))
            return true;
    }
    return false;
}

// Takes the redirections ("> file", ">> file", "2> file", "< file"; "nul" is /dev/null) out of
// the line and applies them to this process; false when a file cannot be opened.
bool redirect(std::string &line) {
    std::string kept;
    bool quoted = false;
    for (size_t i = 0; i < line.size(); ++i) {
        char c = line[i];
        if (c == '"')
            quoted = !quoted;
        if (quoted || (c != '>' && c != '<')) {
            kept += c;
            continue;
        }
        int stream = c == '<' ? STDIN_FILENO : STDOUT_FILENO;
        if (c == '>' && !kept.empty() && (kept.back() == '1' || kept.back() == '2') &&
            (kept.size() == 1 || kept[kept.size() - 2] == ' ')) {
            stream = kept.back() - '0';
            kept.pop_back();
        }
        int flags = c == '<' ? O_RDONLY : O_WRONLY | O_CREAT | O_TRUNC;
        if (c == '>' && i + 1 < line.size() && line[i + 1] == '>') {
            flags = O_WRONLY | O_CREAT | O_APPEND;
            ++i;
        }
        size_t start = line.find_first_not_of(" \t", i + 1);
        size_t end = start == std::string::npos ? line.size() : line.find_first_of(" \t", start);
        std::string path = start == std::string::npos ? "" : dzcmd::hostPath(line.substr(start, end - start));
        if (strcasecmp(path.c_str(), "nul") == 0)
            path = "/dev/null";
        int file = path.empty() ? -1 : open(path.c_str(), flags | O_CLOEXEC, 0666);
        if (file < 0) {
            std::fprintf(stderr, "The system cannot find the path specified.\n");
            return false;
        }
        std::fflush(stdout);
        dup2(file, stream);
        close(file);
        i = end - 1;
    }
    line = kept;
    return true;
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
    size_t nameEnd = line.find_first_of(" \t.<>");
    std::string name = line.substr(0, nameEnd);
    bool echoes = strcasecmp(name.c_str(), "echo") == 0;
    bool builtIn =
        echoes || ((nameEnd == std::string::npos || line[nameEnd] != '.') &&
                   (strcasecmp(name.c_str(), "cls") == 0 || strcasecmp(name.c_str(), "del") == 0 ||
                    strcasecmp(name.c_str(), "erase") == 0 || strcasecmp(name.c_str(), "copy") == 0));
    // The shell carries out everything else, and lines that join commands, as a whole.
    if (!builtIn || joinsCommands(line))
        return passOn(line);
    if (!redirect(line))
        return 1;
    if (echoes)
        return echo(line, name.size());
    std::vector<std::string> arguments = dzcmd::words(line);
    arguments.erase(arguments.begin());
    if (strcasecmp(name.c_str(), "cls") == 0)
        return clearScreen();
    if (strcasecmp(name.c_str(), "copy") == 0)
        return dzcmd::copy(arguments);
    return dzcmd::del(arguments);
}
