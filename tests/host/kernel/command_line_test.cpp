// Command-line splitting: whitespace, quotes and the backslash rules.
#include "host_fixture.h"

#include <windows.h>

#include <string>
#include <vector>

namespace {

std::vector<std::string> split(const char *line) {
    char *arguments[16];
    char storage[256];
    int count = dzhostSplitCommandLine(line, arguments, 16, storage, sizeof storage);
    EXPECT_GE(count, 0) << line;
    return std::vector<std::string>(arguments, arguments + std::max(count, 0));
}

} // namespace

class KernelCommandLine : public HostTest {};

TEST_F(KernelCommandLine, SplitsByTheUsualRules) {
    using Words = std::vector<std::string>;
    struct Case {
        const char *line;
        Words words;
    };
    const Case cases[] = {
        {"", {}},
        {"   \t ", {}},
        {"a b c", {"a", "b", "c"}},
        {"  a \t  b  ", {"a", "b"}},
        {R"("a b" c)", {"a b", "c"}},
        {R"(a"b c"d)", {"ab cd"}},
        {R"("")", {""}},
        {R"(a "" b)", {"a", "", "b"}},
        {R"("unterminated quote)", {"unterminated quote"}},
        {R"(a\b\\c\)", {R"(a\b\\c\)"}},   // backslashes not before a quote are literal
        {R"(a\"b)", {R"(a"b)"}},          // 1 → 0 backslashes, literal quote
        {R"(a\\"b c")", {R"(a\b c)"}},    // 2 → 1 backslash, the quote toggles
        {R"(a\\\"b)", {R"(a\"b)"}},       // 3 → 1 backslash, literal quote
        {R"(a\\\\"b c")", {R"(a\\b c)"}}, // 4 → 2 backslashes, the quote toggles
        {R"("a \"quoted\" word")", {R"(a "quoted" word)"}},
        {R"("a ""b"" c")", {R"(a "b" c)"}}, // "" inside quotes is a literal quote
        {R"(C:\Program\ Files\app.exe "x y")", {R"(C:\Program\)", R"(Files\app.exe)", "x y"}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(split(c.line), c.words) << c.line;
}

TEST_F(KernelCommandLine, RefusesTooSmallStorage) {
    char *arguments[3];
    char storage[8];
    // "ab" "cd" "ef": 9 bytes with terminators.
    EXPECT_EQ(dzhostSplitCommandLine("ab cd ef", arguments, 3, storage, 8), -1);
    EXPECT_EQ(dzhostSplitCommandLine("ab cd ef", arguments, 2, storage, 8), -1) << "too few pointers";
    EXPECT_EQ(dzhostSplitCommandLine("ab cd e", arguments, 3, storage, 8), 3) << "exactly enough";
    EXPECT_STREQ(arguments[2], "e");
    EXPECT_EQ(dzhostSplitCommandLine(nullptr, arguments, 3, storage, 8), 0);
}
