// Command-line splitting: splitCommandLine and dzhostSplitCommandLine.
#include "kernel/command_line.h"

#include "host_kernel.h"

#include <algorithm>
#include <cstring>

namespace {

// Only space and tab separate arguments; other control characters stay in the argument.
bool isBlank(char c) {
    return c == ' ' || c == '\t';
}

// Reads one argument starting at `at` (not a blank) and leaves `at` after it.
std::string readArgument(std::string_view line, size_t &at) {
    std::string argument;
    bool quoted = false;
    // Inside a quoted part blanks are kept, so an unclosed quote runs to the end of the line.
    while (at < line.size() && (quoted || !isBlank(line[at]))) {
        char c = line[at];
        if (c == '\\') {
            // The whole run of backslashes is counted first, because its meaning depends on
            // whether a quote follows it.
            size_t run = 0;
            while (at < line.size() && line[at] == '\\') {
                ++run;
                ++at;
            }
            bool beforeQuote = at < line.size() && line[at] == '"';
            // For example, three backslashes before a quote give one backslash and a literal
            // quote, two give one backslash and the quote toggles, and two before a letter stay as
            // two.
            argument.append(beforeQuote ? run / 2 : run, '\\');
            if (beforeQuote && run % 2 == 1) {
                argument += '"';
                ++at;
            }
        } else if (c == '"') {
            // Outside quotes, "" toggles twice and adds nothing, but it still makes an argument,
            // so a lone "" yields an empty argument.
            if (quoted && at + 1 < line.size() && line[at + 1] == '"') {
                argument += '"';
                at += 2;
            } else {
                quoted = !quoted;
                ++at;
            }
        } else {
            argument += c;
            ++at;
        }
    }
    return argument;
}

} // namespace

namespace dzhost {

std::vector<std::string> splitCommandLine(std::string_view line) {
    std::vector<std::string> arguments;
    size_t at = 0;
    for (;;) {
        while (at < line.size() && isBlank(line[at]))
            ++at;
        // Trailing blanks add no argument, and an empty line gives none.
        if (at == line.size())
            return arguments;
        arguments.push_back(readArgument(line, at));
    }
}

} // namespace dzhost

int dzhostSplitCommandLine(LPCSTR commandLine, char **arguments, int maxArguments, char *storage,
                           size_t storageSize) {
    // A null command line splits like an empty one.
    auto words = dzhost::splitCommandLine(commandLine ? commandLine : "");
    size_t needed = 0;
    for (const auto &word : words)
        needed += word.size() + 1;
    // All or nothing: on -1 neither storage nor arguments is written. For example, the words a and
    // bc need 2 + 3 = 5 bytes.
    if (words.size() > static_cast<size_t>(std::max(maxArguments, 0)) || needed > storageSize)
        return -1;
    for (size_t i = 0; i < words.size(); ++i) {
        // Each argument points into storage and carries its own terminating zero.
        std::memcpy(storage, words[i].c_str(), words[i].size() + 1);
        arguments[i] = storage;
        storage += words[i].size() + 1;
    }
    return static_cast<int>(words.size());
}
