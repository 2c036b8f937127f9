// setup and Uninstall as a person runs them: started in a distribution folder (with a space in its
// path), under a host root of their own (with a space and an "&" in its path), answered through
// DZ_ANSWERS. The host calls they make are written down by host_call_recorder, preloaded into them;
// fake_example stands in for each example program and logs its start and end.
#include "host_fixture.h"

#include <windows.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

// The test's own environment, copied into each child by start() except for the variables that
// start() sets itself.
extern char **environ;

namespace {

namespace fs = std::filesystem;

// Must match the key setup creates under HKEY_LOCAL_MACHINE; registryValue reads its values here,
// and the uninstall tests check its parents.
const char *const installationKey = "Software\\Rivazode Zevuzaru\\Dizivava\\ViraridoZuro";

// The boxes, as the recorder writes them: "box 0x<style> <caption>|<text>".
const std::string welcomeBox =
    "box 0x1 Welcome to the Dizivava Setup|This will install Dizivava (v2.000, 27-FEB-99)"
    "\\n\\nIt is assumed that the Dizivava.exe package was\\nexpanded before to the final "
    "target directory.";
// Style 0x1 is MB_OKCANCEL: an "ok" answer goes on, a "cancel" answer ends the setup with exit
// code 1 before the registry is touched.
const std::string setupWillBox =
    "box 0x1 Welcome to the Dizivava Setup|The Setup will:\\n\\n- copy the Dizivava DLLs into the system "
    "directory\\n- write the path of the Dizivava documentation into the registry\\n\\n  (Use Uninstall.exe "
    "to "
    "remove Dizivava and its registry entries)";
// Style 0x4 is MB_YESNO; only a "yes" answer leads to the demo box and the example programs.
const std::string examplesQuestionBox =
    "box 0x4 Welcome to the Dizivava Setup|Do you want to run some Dizivava examples ?";
// Style 0x0 is MB_OK, shown once before the first example program starts, so it takes one "ok"
// from the answers.
const std::string demoBox =
    "box 0x0 Welcome to the Dizivava Demo|The following applications where made with Dizivava.\\nYou can use "
    "Dizivava in standard C with any Windows API\\n(Win32, MFC, C++Builder, Delphi) or with Dizivava "
    "Windows\\nwhere no system or windows programming is necessary to\\ncreate easily powerful and "
    "interactive 2D "
    "and 3D graphics.";
// The thanks box's middle lines are free; normalised() puts this in its place.
const std::string thanksBox = "box 0x4 Welcome to the Dizivava Demo|Thanks you for trying…documentation ?";
// The last box of every setup run that ends with exit code 0.
const std::string finishedBox = "box 0x0 Dizivava Setup|Dizivava Setup is finished.";
// The uninstaller's OK/Cancel confirmation; a "cancel" here leaves everything in place.
const std::string removeBox =
    "box 0x1 Dizivava Uninstaller|This will remove:\\n\\n- The Dizivava DLLs in the "
    "system directory\\n- The Dizivava registry entries\\n- The Dizivava directory";
// The recorder escapes only line breaks, bells and zeros, so the key path's single backslashes
// appear as they are while the line breaks appear as the two characters \n.
const std::string keyProblemBox =
    "box 0x0 Dizivava Uninstall|Error: Could not create registry key:\\n\\nSoftware\\"
    "Rivazode Zevuzaru\\Dizivava\\ViraridoZuro";
// The uninstaller's last box, expected whether or not the key problem box came before it.
const std::string thankYouBox = "box 0x1 Dizivava Uninstaller|Thank you for trying the Dizivava Graphic "
                                "Library.\\n\\nYou can now delete the Dizivava directory.";

// Not in the distribution under test: the setup passes over it.
const std::string missingProgram = "Examples/MfcDemo/MfcDemo";

// A file that does not exist gives an empty vector, which is how a run that started no example
// shows an empty examples log.
std::vector<std::string> linesOf(const std::string &path) {
    std::vector<std::string> lines;
    std::ifstream file(path);
    for (std::string line; std::getline(file, line);)
        lines.push_back(line);
    return lines;
}

// The example programs in the setup's order (examples/programs.txt), relative to the distribution
// folder; a demo program lives in its project folder.
std::vector<std::string> examplePrograms() {
    // Blank lines and lines starting with '#' are skipped; each remaining name becomes a path
    // below the distribution folder.
    std::vector<std::string> programs;
    for (const std::string &name : linesOf(PROGRAMS_LIST)) {
        if (name.empty() || name[0] == '#')
            continue;
        // A name longer than four characters ending in "Demo" is doubled: "Win32Demo" gives
        // "Examples/Win32Demo/Win32Demo", while "hello" gives "Examples/hello".
        bool demo = name.size() > 4 && name.compare(name.size() - 4, 4, "Demo") == 0;
        programs.push_back("Examples/" + name + (demo ? "/" + name : ""));
    }
    return programs;
}

// Read as bytes and whole; a missing file gives an empty string.
std::string contentsOf(const std::string &path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream contents;
    contents << file.rdbuf();
    return contents.str();
}

// Creates the parent folders first, so a file can be placed below folders that do not exist yet;
// binary, so the contents stay byte for byte.
void write(const std::string &path, const std::string &contents) {
    fs::create_directories(fs::path(path).parent_path());
    std::ofstream(path, std::ios::binary) << contents;
}

// The recorded value write of a string with its terminating zero counted.
std::string stringSet(const std::string &name, const std::string &text) {
    // Type 1 is REG_SZ, and the size counts the zero: "dir/" gives "set name 1 5 dir/\0", the zero
    // written by the recorder as backslash and 0.
    return "set " + name + " 1 " + std::to_string(text.size() + 1) + " " + text + "\\0";
}

// Replaces the thanks box by thanksBox when its text starts and ends as it must.
std::vector<std::string> normalised(std::vector<std::string> calls) {
    // The thanks box must start with this line and end with the documentation question, with
    // something between them; only then is it replaced.
    const std::string start = "box 0x4 Welcome to the Dizivava Demo|Thanks you for trying Dizivava (v2.000, "
                              "27-FEB-99)\\n";
    const std::string end = "\\n\\nDo you want to have a look at the online documentation ?";
    for (std::string &call : calls)
        if (call.compare(0, start.size(), start) == 0 && call.size() > start.size() + end.size() &&
            call.compare(call.size() - end.size(), end.size(), end) == 0)
            call = thanksBox;
    return calls;
}

// exitCode stays -1 when the program could not be spawned or did not exit normally.
struct Outcome {
    int exitCode = -1;
    std::vector<std::string> calls;    // the recorder's lines
    std::vector<std::string> examples; // the fake examples' lines
    std::string errors;                // standard error: the headless display's questions and answers
};

class Installation : public HostTest {
protected:
    // Builds a fresh distribution for each test: the library builds, header and link files, the
    // demo project folders, the fake example programs and the welcome page.
    void SetUp() override {
        HostTest::SetUp();
        hostRoot_ = root() + "/host root & more";
        // Set in this process, so start() passes it on to every child along with the rest of the
        // environment.
        setenv("DZ_HOST_ROOT", hostRoot_.c_str(), 1);
        // Ends with "/" like the system directory setup builds, so recorded paths compare with
        // system_ + name.
        system_ = hostRoot_ + "/windows/system/";
        // Ends with "/" like setup's installation path, so the recorded registry values equal
        // dist_ exactly.
        dist_ = root() + "/My Programs/Dizivava/";
        write(dist_ + "Examples/Ruzizuzi20d.dll", "the first build");
        write(dist_ + "Examples/Roverora20r.dll", "the second build");
        write(dist_ + "Examples/Dizivava.h", "the header");
        write(dist_ + "Examples/Ruzizuzi20d.lib", "INPUT(Ruzizuzi20d.dll)");
        write(dist_ + "Examples/Roverora20r.lib", "INPUT(Roverora20r.dll)");
        // Setup's copies only write files, so the folders its header and link files go into must
        // already exist.
        for (const char *project : {"Win32Demo", "ConsoleDemo", "MfcDemo", "BuilderDemo"})
            fs::create_directories(dist_ + "Examples/" + project);
        // Every listed program is the fake example except missingProgram, which setup cannot start
        // and passes over.
        for (const std::string &program : examplePrograms())
            if (program != missingProgram)
                fs::copy_file(FAKE_EXAMPLE, dist_ + program);
        // The page openWelcomePage asks the shell to open from doc/pages/.
        write(dist_ + "doc/pages/fsWelcome_e.html", "<html>Welcome</html>");
    }

    // Runs `program` in the distribution folder with `answers`; `environment` adds NAME=value pairs.
    Outcome start(const char *program, const char *answers,
                  const std::vector<std::string> &environment = {}) {
        // The recorder and the fake examples append, so each file is removed first and the outcome
        // holds only this run's lines.
        const std::string record = root() + "/calls", examples = root() + "/examples",
                          errors = root() + "/errors";
        for (const std::string &file : {record, examples, errors})
            fs::remove(file);
        // An existing preload stays in front, separated by a space, with the recorder behind it.
        const char *preloaded = std::getenv("LD_PRELOAD");
        std::vector<std::string> variables = {
            std::string("DZ_ANSWERS=") + answers, "DZ_RECORD=" + record, "DZ_EXAMPLES_LOG=" + examples,
            // After the sanitizer's runtime, which must come first.
            std::string("LD_PRELOAD=") + (preloaded && *preloaded ? preloaded + std::string(" ") : "") +
                HOST_CALL_RECORDER};
        // The caller's extra pairs follow the test's own; then the inherited ones, leaving out the
        // names set here and DZ_SHELL_RESULT, which only the caller's pairs may set.
        variables.insert(variables.end(), environment.begin(), environment.end());
        for (char **entry = environ; *entry; ++entry) {
            // The name keeps its "=": "PATH=/bin" gives "PATH=". An entry without "=" gives an
            // empty name and is kept.
            std::string name = std::string(*entry).substr(0, std::string(*entry).find('=') + 1);
            if (name != "DZ_ANSWERS=" && name != "LD_PRELOAD=" && name != "DZ_SHELL_RESULT=")
                variables.push_back(*entry);
        }
        // Pointers into the strings of variables, which must stay alive until posix_spawn returns;
        // the list ends with a null.
        std::vector<char *> pointers;
        for (std::string &variable : variables)
            pointers.push_back(variable.data());
        pointers.push_back(nullptr);

        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        // The child starts in the distribution folder, which setup takes as its installation
        // directory.
        posix_spawn_file_actions_addchdir_np(&actions, dist_.c_str());
        // Standard output is discarded; standard error goes to the errors file, truncated so it
        // holds only this run.
        posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addopen(&actions, 2, errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        // The child's only argument is the program path itself.
        char *arguments[] = {const_cast<char *>(program), nullptr};
        pid_t child = 0;
        Outcome result;
        int failure = posix_spawn(&child, program, &actions, nullptr, arguments, pointers.data());
        posix_spawn_file_actions_destroy(&actions);
        EXPECT_EQ(failure, 0) << program;
        int status = 0;
        // An exit code is taken only for a normal exit; a child ended by a signal leaves -1.
        if (failure == 0 && waitpid(child, &status, 0) == child && WIFEXITED(status))
            result.exitCode = WEXITSTATUS(status);
        // Normalised, so the thanks box compares equal to thanksBox whatever its middle lines say.
        result.calls = normalised(linesOf(record));
        result.examples = linesOf(examples);
        result.errors = contentsOf(errors);
        return result;
    }

    Outcome setup(const char *answers, const std::vector<std::string> &environment = {}) {
        return start(SETUP_PROGRAM, answers, environment);
    }
    Outcome uninstall(const char *answers, const std::vector<std::string> &environment = {}) {
        return start(UNINSTALL_PROGRAM, answers, environment);
    }

    // A string value of the installation key; "(none)" when the key or the value is missing.
    std::string registryValue(const char *name) {
        // A missing key and a missing value both give "(none)", so tests can tell that nothing was
        // written.
        HKEY key;
        if (RegOpenKeyExA(HKEY_LOCAL_MACHINE, installationKey, 0, KEY_READ, &key) != ERROR_SUCCESS)
            return "(none)";
        // Zero-filled, so the data reads as a terminated string; a value longer than the buffer
        // makes the query fail and gives "(none)".
        char data[MAX_PATH] = {};
        DWORD type = 0, size = sizeof data;
        LSTATUS status = RegQueryValueExA(key, name, nullptr, &type, reinterpret_cast<BYTE *>(data), &size);
        RegCloseKey(key);
        if (status != ERROR_SUCCESS)
            return "(none)";
        EXPECT_EQ(type, static_cast<DWORD>(REG_SZ)) << name;
        return data;
    }
    bool keyExists(const char *path) {
        HKEY key;
        if (RegOpenKeyExA(HKEY_LOCAL_MACHINE, path, 0, KEY_READ, &key) != ERROR_SUCCESS)
            return false;
        RegCloseKey(key);
        return true;
    }
    // Sorted, so the comparison does not depend on directory order; empty when the system
    // directory does not exist.
    std::vector<std::string> systemFiles() const {
        std::vector<std::string> names;
        if (fs::is_directory(system_))
            for (const auto &entry : fs::directory_iterator(system_))
                names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }

    std::string hostRoot_, system_, dist_;
};

TEST_F(Installation, SetupInstallsRunsTheExamplesInOrderAndOpensTheWelcomePage) {
    // An older build in place: setup copies with overwriting allowed, so it ends up holding the
    // first build.
    write(system_ + "Ruzizuzi20d.dll", "an older build"); // overwritten without asking
    // The answers in order: both confirmations, yes to the examples, the demo box, yes to the
    // documentation, the finished box.
    Outcome run = setup("ok,ok,yes,ok,yes,ok");
    EXPECT_EQ(run.exitCode, 0) << run.errors;

    const std::string documentation = dist_ + "doc/pages/";
    // The two registry writes come before the examples question because setup writes them before
    // it copies; the copies themselves are not recorded.
    EXPECT_EQ(run.calls, (std::vector<std::string>{
                             welcomeBox, setupWillBox, stringSet("DocuPath", documentation),
                             stringSet("ViraridoZuro", dist_), examplesQuestionBox, demoBox, thanksBox,
                             "shell open|fsWelcome_e.html|" + documentation + "|1", finishedBox}));
    EXPECT_EQ(registryValue("DocuPath"), documentation);
    EXPECT_EQ(registryValue("ViraridoZuro"), dist_);

    EXPECT_EQ(systemFiles(), (std::vector<std::string>{"Roverora20r.dll", "Ruzizuzi20d.dll"}));
    EXPECT_EQ(contentsOf(system_ + "Ruzizuzi20d.dll"), "the first build");
    EXPECT_EQ(contentsOf(system_ + "Roverora20r.dll"), "the second build");
    const struct {
        const char *file, *contents;
    } demoFiles[] = {
        {"Win32Demo/Dizivava.h", "the header"},
        {"ConsoleDemo/Dizivava.h", "the header"},
        {"MfcDemo/Dizivava.h", "the header"},
        {"BuilderDemo/Dizivava.h", "the header"},
        {"Win32Demo/Ruzizuzi20d.lib", "INPUT(Ruzizuzi20d.dll)"},
        {"MfcDemo/Ruzizuzi20d.lib", "INPUT(Ruzizuzi20d.dll)"},
        {"ConsoleDemo/Ruzizuzi20d.lib", "INPUT(Ruzizuzi20d.dll)"},
        {"BuilderDemo/Roverora20r.lib", "INPUT(Roverora20r.dll)"},
    };
    for (const auto &file : demoFiles)
        EXPECT_EQ(contentsOf(dist_ + "Examples/" + file.file), file.contents) << file.file;
    // The second build's link file is the only one copied into that project folder.
    EXPECT_FALSE(fs::exists(dist_ + "Examples/BuilderDemo/Ruzizuzi20d.lib"));

    // One after another, each waited for, each with its path as its one argument; the missing
    // one passed over.
    ASSERT_EQ(examplePrograms().size(), 16u);
    std::vector<std::string> expected;
    for (const std::string &program : examplePrograms()) {
        if (program == missingProgram)
            continue;
        // Count 1 shows the program got exactly one argument; the quoted command line keeps the
        // space in the path from splitting it.
        expected.push_back("start 1 " + dist_ + program);
        expected.push_back("end " + dist_ + program);
    }
    EXPECT_EQ(run.examples, expected);
    // The headless shell reports the file it was asked to open on standard error.
    EXPECT_NE(run.errors.find("open: " + documentation + "fsWelcome_e.html\n"), std::string::npos)
        << run.errors;
}

TEST_F(Installation, NoToTheExamplesGoesStraightToTheDocumentationQuestion) {
    // No to the examples, no to the documentation, then the finished box; no shell call is made.
    Outcome run = setup("ok,ok,no,no,ok");
    EXPECT_EQ(run.exitCode, 0) << run.errors;
    EXPECT_EQ(run.calls, (std::vector<std::string>{
                             welcomeBox, setupWillBox, stringSet("DocuPath", dist_ + "doc/pages/"),
                             stringSet("ViraridoZuro", dist_), examplesQuestionBox, thanksBox, finishedBox}));
    EXPECT_TRUE(run.examples.empty());
    EXPECT_EQ(run.errors.find("open: "), std::string::npos) << run.errors;
}

TEST_F(Installation, ACancelledConfirmationEndsTheSetupBeforeAnyChange) {
    const struct {
        const char *answers;
        std::vector<std::string> calls;
    } cases[] = {
        {"cancel", {welcomeBox}},
        {"ok,cancel", {welcomeBox, setupWillBox}},
    };
    // Each case checks the parent key, since setup creates the key with all its parents only after
    // both confirmations.
    for (const auto &c : cases) {
        Outcome run = setup(c.answers);
        EXPECT_EQ(run.exitCode, 1) << c.answers;
        EXPECT_EQ(run.calls, c.calls) << c.answers;
        EXPECT_FALSE(keyExists("Software\\Rivazode Zevuzaru")) << c.answers;
        EXPECT_TRUE(systemFiles().empty()) << c.answers;
    }
}

TEST_F(Installation, ARegistryThatCannotBeWrittenEndsTheSetup) {
    // A folder where the registry file belongs makes the key creation fail; the third "ok" answers
    // the failure box.
    fs::create_directories(hostRoot_ + "/registry"); // a folder where the registry file belongs
    Outcome run = setup("ok,ok,ok");
    EXPECT_EQ(run.exitCode, 1) << run.errors;
    EXPECT_EQ(run.calls,
              (std::vector<std::string>{welcomeBox, setupWillBox,
                                        "box 0x0 Dizivava Setup|Writing into the registry failed!"}));
    EXPECT_TRUE(systemFiles().empty());
}

TEST_F(Installation, AFolderTooLongForTheSetupsPathsEndsIt) {
    // MAX_PATH is 260, so 220 characters plus "/Dizivava/" exceed 260 once the 36 characters of
    // the longest relative path are added, whatever root() is.
    dist_ = root() + "/" + std::string(MAX_PATH - 40, 'd') + "/Dizivava/"; // room for less than every path
    fs::create_directories(dist_);
    Outcome run = setup("ok,ok,ok");
    EXPECT_EQ(run.exitCode, 1) << run.errors;
    EXPECT_EQ(run.calls,
              (std::vector<std::string>{welcomeBox, setupWillBox,
                                        "box 0x10 Dizivava Setup Error|The Dizivava directory or the system "
                                        "directory cannot be found, or its path is too long."}));
    // The key was created before the paths were checked, but neither value is written.
    EXPECT_EQ(registryValue("ViraridoZuro"), "(none)") << "no value that readers could not take";
    EXPECT_TRUE(systemFiles().empty());
}

TEST_F(Installation, AMissingSecondBuildStopsTheSetupAfterTheFirstCopy) {
    fs::remove(dist_ + "Examples/Roverora20r.dll");
    // The first build is copied, the second copy fails, and the error box ends the program at
    // once; the remaining answers go unused.
    Outcome run = setup("ok,ok,yes,ok,yes,ok");
    EXPECT_EQ(run.exitCode, 1) << run.errors;
    EXPECT_EQ(run.calls, (std::vector<std::string>{
                             welcomeBox, setupWillBox, stringSet("DocuPath", dist_ + "doc/pages/"),
                             stringSet("ViraridoZuro", dist_),
                             "box 0x10 Dizivava Setup Error|File copy failed!\\n\\nSource: " + dist_ +
                                 "Examples/Roverora20r.dll\\nTarget: " + system_ + "Roverora20r.dll"}));
    EXPECT_EQ(registryValue("DocuPath"), dist_ + "doc/pages/") << "written before the copies, and kept";
    EXPECT_EQ(registryValue("ViraridoZuro"), dist_);
    EXPECT_EQ(systemFiles(), std::vector<std::string>{"Ruzizuzi20d.dll"}) << "the first copy stays";
    EXPECT_FALSE(fs::exists(dist_ + "Examples/Win32Demo/Dizivava.h")) << "nothing copied after the failure";
    EXPECT_TRUE(run.examples.empty());
}

// Removals accumulate: the second case removes doc/pages after the first removed its page, and the
// last two cases get the shell's answer from DZ_SHELL_RESULT instead.
TEST_F(Installation, TheShellsFailuresToOpenTheWelcomePage) {
    const struct {
        const char *what;
        const char *removed; // below the distribution folder
        const char *result;  // the shell's answer, or null for the host's own
        const char *message; // the box's text, or null for none
    } cases[] = {
        {"no welcome page", "doc/pages/fsWelcome_e.html", nullptr, "File not found!"},
        {"no documentation folder", "doc/pages", nullptr, "Path not found!"},
        {"a shell out of memory", nullptr, "0", "\\a The operatingsystem is out of memory!"},
        {"a shell without an opener", nullptr, "31", nullptr},
    };
    for (const auto &c : cases) {
        if (c.removed)
            fs::remove_all(dist_ + c.removed);
        std::vector<std::string> environment;
        if (c.result)
            environment.push_back(std::string("DZ_SHELL_RESULT=") + c.result);
        // The fifth answer is for the problem box, the sixth for the finished box; with no problem
        // box one answer is left over.
        Outcome run = setup("ok,ok,no,yes,ok,ok", environment);
        EXPECT_EQ(run.exitCode, 0) << c.what;
        std::vector<std::string> expected = {welcomeBox,
                                             setupWillBox,
                                             stringSet("DocuPath", dist_ + "doc/pages/"),
                                             stringSet("ViraridoZuro", dist_),
                                             examplesQuestionBox,
                                             thanksBox,
                                             "shell open|fsWelcome_e.html|" + dist_ + "doc/pages/|1"};
        if (c.message)
            expected.push_back(std::string("box 0x0 Dizivava Setup|") + c.message);
        expected.push_back(finishedBox);
        EXPECT_EQ(run.calls, expected) << c.what;
    }
}

TEST_F(Installation, UninstallAfterSetupRemovesTheKeysAndBothBuilds) {
    const struct {
        const char *what;
        std::vector<std::string> environment;
    } cases[] = {
        {"COMSPEC naming the host's interpreter", {}},
        {"COMSPEC naming nothing that runs", {"COMSPEC=/nowhere/command.com"}},
    };
    // A file that is not one of the builds, to show that uninstall removes only the two.
    write(system_ + "Dizivava_other.dll", "not ours");
    for (const auto &c : cases) {
        // Setup runs again for each case, since the previous case's uninstall removed its key and
        // builds.
        ASSERT_EQ(setup("ok,ok,no,no,ok").exitCode, 0);
        ASSERT_EQ(systemFiles(),
                  (std::vector<std::string>{"Dizivava_other.dll", "Roverora20r.dll", "Ruzizuzi20d.dll"}));

        Outcome run = uninstall("ok,ok", c.environment);
        EXPECT_EQ(run.exitCode, 0) << c.what << run.errors;
        EXPECT_EQ(run.calls, (std::vector<std::string>{removeBox, thankYouBox})) << c.what;
        EXPECT_FALSE(keyExists("Software\\Rivazode Zevuzaru")) << c.what;
        EXPECT_TRUE(keyExists("Software")) << c.what;
        EXPECT_EQ(systemFiles(), std::vector<std::string>{"Dizivava_other.dll"})
            << c.what << ": exactly the two builds go";
        EXPECT_TRUE(fs::exists(dist_ + "Examples/Ruzizuzi20d.dll"))
            << "the installation directory is the user's";
    }
}

TEST_F(Installation, UninstallWhereSetupNeverRan) {
    // Three answers: the confirmation, the key problem box and the thank-you box.
    Outcome run = uninstall("ok,ok,ok");
    EXPECT_EQ(run.exitCode, 0) << run.errors;
    EXPECT_EQ(run.calls, (std::vector<std::string>{removeBox, keyProblemBox, thankYouBox}))
        << "the key is made, its value missing: the box once";
    EXPECT_FALSE(keyExists("Software\\Rivazode Zevuzaru")) << "the keys just made are deleted again";
    EXPECT_TRUE(systemFiles().empty());
}

TEST_F(Installation, UninstallKeepsWhatOthersStillUse) {
    ASSERT_EQ(setup("ok,ok,no,no,ok").exitCode, 0);
    HKEY other;
    // A sibling product's key under the same parent, which must keep that parent alive through the
    // uninstall.
    ASSERT_EQ(RegCreateKeyExA(HKEY_LOCAL_MACHINE, "Software\\Rivazode Zevuzaru\\Another Product", 0, nullptr,
                              0, KEY_ALL_ACCESS, nullptr, &other, nullptr),
              ERROR_SUCCESS);
    RegCloseKey(other);

    EXPECT_EQ(uninstall("ok,ok").exitCode, 0);
    EXPECT_FALSE(keyExists("Software\\Rivazode Zevuzaru\\Dizivava"));
    EXPECT_TRUE(keyExists("Software\\Rivazode Zevuzaru\\Another Product")) << "a key with subkeys stays";
    EXPECT_TRUE(systemFiles().empty());
}

TEST_F(Installation, ACancelledUninstallChangesNothing) {
    ASSERT_EQ(setup("ok,ok,no,no,ok").exitCode, 0);
    // Only the confirmation is shown; the key and both builds stay as setup left them.
    Outcome run = uninstall("cancel");
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.calls, std::vector<std::string>{removeBox});
    EXPECT_EQ(registryValue("ViraridoZuro"), dist_);
    EXPECT_EQ(systemFiles(), (std::vector<std::string>{"Roverora20r.dll", "Ruzizuzi20d.dll"}));
}

} // namespace
