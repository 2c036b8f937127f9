// The entry point of a program built on the framework (library dzframework_main): the program's
// application object (CWinApp) gets the command line and runs.
#include "win_app.h"

#include <cstdio>

int main(int argc, char **argv) {
    CWinApp *application = CWinApp::current();
    if (!application) {
        std::fprintf(stderr, "%s: the program has no application object\n", argc > 0 ? argv[0] : "");
        return 1;
    }
    return application->start(argc, argv);
}
