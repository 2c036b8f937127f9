// ShellExecuteA headless: existing files and addresses are "opened" (named on stderr), missing
// files and folders give the OS's codes, and a responder answers in place of the shell.
#include "host_fixture.h"

#include <host_test.h>
#include <windows.h>

#include <fstream>
#include <string>

namespace {

// Fixture: each test gets doc/pages/fsKeyboard.html under the root. TearDown clears the responder
// so none outlives the test's local script.
class ShellExecute : public HostTest {
protected:
    void SetUp() override {
        HostTest::SetUp();
        std::filesystem::create_directories(root() + "/doc/pages");
        std::ofstream(root() + "/doc/pages/fsKeyboard.html") << "<html></html>";
    }
    void TearDown() override {
        dzhostSetResponder(nullptr);
        HostTest::TearDown();
    }
    // The result and what was written to stderr.
    int open(const char *verb, const char *file, const char *directory, std::string *said = nullptr) {
        // Headless, an open reports itself by writing "open: <path>" to stderr, so stderr is
        // captured around the call.
        testing::internal::CaptureStderr();
        // ShellExecuteA returns an HINSTANCE whose value is the result. Above 32 means success; 32
        // or below is an error code.
        auto result = static_cast<int>(
            reinterpret_cast<INT_PTR>(ShellExecuteA(nullptr, verb, file, nullptr, directory, SW_SHOW)));
        std::string output = testing::internal::GetCapturedStderr();
        if (said)
            *said = output;
        return result;
    }
};

TEST_F(ShellExecute, OpensWhatExistsAndNamesIt) {
    const std::string pages = root() + "/doc/pages";
    struct Case {
        const char *verb;
        std::string file, directory;
        std::string said; // on stderr
    };
    // A relative file is joined to the directory, and a trailing "/" on the directory is not
    // doubled. A null verb counts as "open", and the verb's case is ignored. An absolute file
    // ignores the directory. An address with a scheme is named as given, even with a directory
    // that does not exist.
    const Case cases[] = {
        {"open", "fsKeyboard.html", pages, "open: " + pages + "/fsKeyboard.html\n"},
        {nullptr, "fsKeyboard.html", pages + "/", "open: " + pages + "/fsKeyboard.html\n"},
        {"OPEN", pages + "/fsKeyboard.html", "", "open: " + pages + "/fsKeyboard.html\n"},
        {"open", "http://www.example.org/dizivava/", pages, "open: http://www.example.org/dizivava/\n"},
        {"open", "mailto:someone@example.org", "/nowhere", "open: mailto:someone@example.org\n"},
    };
    for (const Case &c : cases) {
        std::string said;
        // An empty directory in a case stands for passing null.
        EXPECT_GT(open(c.verb, c.file.c_str(), c.directory.empty() ? nullptr : c.directory.c_str(), &said),
                  32)
            << c.file;
        EXPECT_EQ(said, c.said) << c.file;
    }
}

TEST_F(ShellExecute, MissingFilesFoldersAndVerbs) {
    const std::string pages = root() + "/doc/pages";
    struct Case {
        const char *verb;
        std::string file, directory;
        int expected;
    };
    // A missing file or empty name gives ERROR_FILE_NOT_FOUND. A missing directory, or a missing
    // folder inside the file name, gives ERROR_PATH_NOT_FOUND. A verb other than open gives
    // SE_ERR_NOASSOC.
    const Case cases[] = {
        {"open", "missing.html", pages, ERROR_FILE_NOT_FOUND},
        {"open", "fsKeyboard.html", root() + "/doc/none", ERROR_PATH_NOT_FOUND},
        {"open", "none/fsKeyboard.html", pages, ERROR_PATH_NOT_FOUND},
        {"open", "", pages, ERROR_FILE_NOT_FOUND},
        {"print", "fsKeyboard.html", pages, SE_ERR_NOASSOC},
    };
    for (const Case &c : cases) {
        std::string said;
        EXPECT_EQ(open(c.verb, c.file.c_str(), c.directory.c_str(), &said), c.expected) << c.file;
        EXPECT_EQ(said, "") << "nothing opened";
    }
}

// `result` is what the responder returns. The other fields record the arguments of its last call,
// and `show` stays -1 until it is called.
struct ShellScript {
    int result = 0;
    std::string verb, file, directory;
    int show = -1;
};

int answerShell(void *context, const char *verb, const char *file, const char *directory, int show) {
    auto *script = static_cast<ShellScript *>(context);
    // A null verb or directory is recorded as "(null)" so it can be told apart from an empty
    // string. The file is taken as never null.
    script->verb = verb ? verb : "(null)";
    script->file = file;
    script->directory = directory ? directory : "(null)";
    script->show = show;
    return script->result;
}

TEST_F(ShellExecute, TheResponderAnswersInPlaceOfTheShell) {
    ShellScript script;
    DZHOSTRESPONDER responder = {};
    responder.context = &script;
    responder.shellOpen = answerShell;
    dzhostSetResponder(&responder);
    // Whatever the responder returns comes back from ShellExecuteA unchanged, including values of
    // 32 and below. Nothing is written to stderr.
    for (int result : {0, 2, 3, 42}) { // out of memory, file and folder not found, opened
        script.result = result;
        std::string said;
        EXPECT_EQ(open("open", "fsWelcome_e.html", "/opt/doc/", &said), result);
        EXPECT_EQ(said, "");
    }
    EXPECT_EQ(script.verb, "open");
    EXPECT_EQ(script.file, "fsWelcome_e.html");
    EXPECT_EQ(script.directory, "/opt/doc/");
    EXPECT_EQ(script.show, SW_SHOW);
}

} // namespace
