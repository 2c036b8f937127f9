// Chooses the process's display once, at first use, from DZ_DISPLAY ("headless" or "x11").
// Without DZ_DISPLAY the X11 display is meant when $DISPLAY opens, else the headless one;
// asking for x11 without a reachable server says so on stderr and runs headless.
#include "display/display.h"

#include "display/headless/headless_display.h"
#include "display/x11/x11_open.h"
#include "host_test.h"

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

namespace dzhost {
namespace {

std::unique_ptr<Display> chooseDisplay() {
    const char *variable = std::getenv("DZ_DISPLAY");
    std::string wanted = variable ? variable : "";
    if (wanted.empty() || wanted == "x11") {
        std::string problem;
        if (std::unique_ptr<Display> x11 = openX11Display(problem))
            return x11;
        if (wanted == "x11")
            std::fprintf(stderr, "dzhost: DZ_DISPLAY=x11, but %s; using the headless display\n", problem.c_str());
    } else if (wanted != "headless") {
        std::fprintf(stderr, "dzhost: unknown DZ_DISPLAY \"%s\"; using the headless display\n", wanted.c_str());
    }
    return std::make_unique<HeadlessDisplay>();
}

} // namespace

Display &display() {
    // Never destroyed: windows of libraries unloaded at exit may still talk to it.
    static Display *chosen = chooseDisplay().release();
    return *chosen;
}

} // namespace dzhost

const char *dzhostDisplayName(void) {
    return dzhost::display().name();
}
