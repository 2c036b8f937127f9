// The console: GetConsoleTitleA, SetConsoleTitleA, and GetStartupInfoA, whose title is the
// program's path as it was started (the first word of its command line).
//
// The title starts as the program's command line (its arguments joined by spaces). Setting it
// also retitles the terminal when standard output is one, with the sequence ESC ] 0 ; title BEL.
#include "kernel/text_encoding.h"

#include "host_kernel.h"

#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <iterator>
#include <mutex>
#include <string>

namespace {

// The arguments the process started with, each ending in a NUL byte.
std::string argumentsAtStart() {
    std::ifstream file("/proc/self/cmdline", std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
}

std::string commandLineAtStart() {
    std::string line = argumentsAtStart();
    if (!line.empty() && line.back() == '\0')
        line.pop_back();
    std::replace(line.begin(), line.end(), '\0', ' ');
    return line;
}

// Never destroyed: threads still running at exit may ask.
const std::string &titleAtStart() {
    static const auto *title = new std::string(commandLineAtStart());
    return *title;
}

const std::string &programAtStart() {
    static const auto *program = new std::string(argumentsAtStart().c_str()); // up to the first NUL
    return *program;
}

struct ConsoleTitle {
    std::mutex mutex;
    std::string text = titleAtStart(); // Windows-1252
};

ConsoleTitle &consoleTitle() {
    static auto *title = new ConsoleTitle;
    return *title;
}

// The terminal's title sequence. Control characters are dropped so that a title can never
// end the sequence early or start another.
void writeTerminalTitle(const std::string &title) {
    std::string text = dzhost::utf8FromWindows1252(title);
    text.erase(std::remove_if(text.begin(), text.end(),
                              [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7F; }),
               text.end());
    std::string sequence = "\x1b]0;" + text + "\x07";
    for (size_t done = 0; done < sequence.size();) {
        ssize_t wrote = write(STDOUT_FILENO, sequence.data() + done, sequence.size() - done);
        if (wrote <= 0)
            return; // a terminal that refuses its title keeps the old one
        done += static_cast<size_t>(wrote);
    }
}

} // namespace

// Copies as much of the title as fits (always terminated) and returns the length copied.
DWORD GetConsoleTitleA(LPSTR buffer, DWORD bufferSize) {
    if (!buffer || bufferSize == 0) {
        SetLastError(ERROR_INSUFFICIENT_BUFFER);
        return 0;
    }
    ConsoleTitle &title = consoleTitle();
    std::lock_guard<std::mutex> lock(title.mutex);
    size_t kept = std::min<size_t>(title.text.size(), bufferSize - 1);
    std::memcpy(buffer, title.text.data(), kept);
    buffer[kept] = '\0';
    return static_cast<DWORD>(kept);
}

BOOL SetConsoleTitleA(LPCSTR text) {
    if (!text) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    ConsoleTitle &title = consoleTitle();
    std::lock_guard<std::mutex> lock(title.mutex); // also keeps two titles' sequences apart
    title.text = text;
    if (isatty(STDOUT_FILENO))
        writeTerminalTitle(title.text);
    return TRUE;
}

void GetStartupInfoA(LPSTARTUPINFOA info) {
    if (!info)
        return;
    std::memset(info, 0, sizeof *info);
    info->cb = sizeof *info;
    info->lpTitle = const_cast<LPSTR>(programAtStart().c_str());
}
