/*
 * Keeps the DZ_ANSWERS list as a queue of trimmed entries behind one mutex. Each call reads the
 * variable again, parses it afresh whenever its value differs from the copy kept, and hands out
 * the front entry. Each entry handed out is echoed to stderr. buttonNamed then maps an entry to a
 * button id by exact, case-sensitive match.
 */
#include "user/scripted_answers.h"

#include "host_user.h"
#include "kernel/text_encoding.h"

#include <cstdio>
#include <cstdlib>
#include <deque>
#include <mutex>

namespace dzhost {
namespace {

struct ScriptedAnswers {
    std::mutex mutex;
    std::string setting; // DZ_ANSWERS as last read
    std::deque<std::string> left;
};

ScriptedAnswers &answers() {
    static auto *script = new ScriptedAnswers; // never destroyed: questions may come at exit
    return *script;
}

std::string trimmed(const std::string &text) {
    size_t first = text.find_first_not_of(" \t");
    if (first == std::string::npos)
        return "";
    // Example: "  yes \t" has its first non-blank at 2 and its last at 4, so substr(2, 3) gives
    // "yes".
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

void startOver(ScriptedAnswers &script, const std::string &setting) {
    script.setting = setting;
    script.left.clear();
    if (setting.empty())
        return;
    // When no comma is left, comma is npos and substr takes the rest of the text. Empty pieces are
    // kept, so "ok,,no" gives "ok", "", "no", and a trailing comma adds a final empty entry.
    for (size_t start = 0;;) {
        size_t comma = setting.find(',', start);
        script.left.push_back(trimmed(setting.substr(start, comma - start)));
        if (comma == std::string::npos)
            break;
        start = comma + 1;
    }
}

} // namespace

std::optional<std::string> nextScriptedAnswer() {
    ScriptedAnswers &script = answers();
    std::lock_guard<std::mutex> lock(script.mutex);
    const char *setting = std::getenv("DZ_ANSWERS");
    // An unset variable counts as empty, which clears the list. A test can set a new value between
    // questions to start over with it.
    if ((setting ? setting : "") != script.setting)
        startOver(script, setting ? setting : "");
    if (script.left.empty())
        return std::nullopt;
    std::string answer = std::move(script.left.front());
    script.left.pop_front();
    // Only the stderr copy is converted with utf8FromWindows1252; the entry returned to the caller
    // is left as it was read.
    std::string line = utf8FromWindows1252("answer: " + answer + "\n");
    std::fwrite(line.data(), 1, line.size(), stderr);
    std::fflush(stderr);
    return answer;
}

std::optional<int> buttonNamed(const std::string &answer) {
    static const struct {
        const char *name;
        int button;
    } buttons[] = {{"ok", IDOK},         {"cancel", IDCANCEL}, {"yes", IDYES},     {"no", IDNO},
                   {"retry", IDRETRY},   {"ignore", IDIGNORE}, {"abort", IDABORT}};
    for (const auto &button : buttons)
        if (answer == button.name)
            return button.button;
    return std::nullopt;
}

} // namespace dzhost
