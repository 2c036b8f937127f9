// The display is chosen once per process from DZ_DISPLAY; each case runs in a new process.
#include "host_fixture.h"

#include <host_test.h>

#include <cstdlib>
#include <cstring>

namespace {

using DisplayChoiceTest = HostTest;

TEST_F(DisplayChoiceTest, TestsRunHeadless) {
    EXPECT_STREQ(dzhostDisplayName(), "headless");
}

// Without a reachable X server every choice ends headless; asking for x11 says why.
TEST_F(DisplayChoiceTest, WithoutAnXServerEveryChoiceEndsHeadless) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    struct Case {
        const char *variable; // null: DZ_DISPLAY unset
        const char *stderrPattern;
    } cases[] = {{nullptr, "^$"},
                 {"headless", "^$"},
                 {"x11", "^dzhost: DZ_DISPLAY=x11, but the X display \"\" does not open; using the headless display\n$"},
                 {"vga", "^dzhost: unknown DZ_DISPLAY \"vga\"; using the headless display\n$"}};
    for (const Case &c : cases) {
        auto choose = [&c] {
            if (c.variable)
                setenv("DZ_DISPLAY", c.variable, 1);
            else
                unsetenv("DZ_DISPLAY");
            unsetenv("DISPLAY");
            std::exit(std::strcmp(dzhostDisplayName(), "headless") == 0 ? 0 : 1);
        };
        EXPECT_EXIT(choose(), testing::ExitedWithCode(0), c.stderrPattern)
            << (c.variable ? c.variable : "unset");
    }
}

} // namespace
