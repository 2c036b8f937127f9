// Chooses the process's display once, at first use, from DZ_DISPLAY ("headless" or "x11").
// Without DZ_DISPLAY the X11 display is meant when $DISPLAY opens; until the X11 display is
// built every choice ends headless, and asking for x11 says so on stderr.
#include "display/display.h"

#include "display/headless/headless_display.h"
#include "host_test.h"

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

namespace dzhost {
namespace {

// The one place that picks a display: the X11 display joins here as the first choice when
// DZ_DISPLAY is not "headless".
std::unique_ptr<Display> chooseDisplay() {
    const char *variable = std::getenv("DZ_DISPLAY");
    std::string wanted = variable ? variable : "";
    if (wanted == "x11")
        std::fputs("dzhost: the X11 display is not built; using the headless display\n", stderr);
    else if (!wanted.empty() && wanted != "headless")
        std::fprintf(stderr, "dzhost: unknown DZ_DISPLAY \"%s\"; using the headless display\n",
                     wanted.c_str());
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
