// Version and directories: the host root and its folders, the current directory, the version.
#include "host_fixture.h"

#include <windows.h>

#include <sys/stat.h>

#include <climits>
#include <cstdlib>
#include <string>

namespace {

// Returns false when stat fails, so info is read only after a successful call.
bool isFolder(const std::string &path) {
    struct stat info;
    return stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

// Sets or unsets an environment variable for one test and puts it back after.
class EnvironmentOverride {
public:
    // Keeps a copy of the old value, because the setenv or unsetenv just after may invalidate the
    // pointer getenv returned. A null value unsets the variable.
    EnvironmentOverride(const char *name, const char *value) : name_(name) {
        const char *old = std::getenv(name);
        hadValue_ = old != nullptr;
        if (old)
            old_ = old;
        if (value)
            setenv(name, value, 1);
        else
            unsetenv(name);
    }
    // Restores the variable exactly: set back to the saved text if it existed before, otherwise
    // removed.
    ~EnvironmentOverride() {
        if (hadValue_)
            setenv(name_, old_.c_str(), 1);
        else
            unsetenv(name_);
    }

private:
    // Borrowed, not copied. The name must outlive this object, which holds for the string literals
    // used here.
    const char *name_;
    bool hadValue_;
    std::string old_;
};

} // namespace

class KernelDirectories : public HostTest {};

TEST_F(KernelDirectories, RootFollowsTheEnvironment) {
    std::string xdg = root() + "/xdg";
    std::string home = root() + "/home";
    std::string own = root() + "/own/";
    struct Case {
        const char *hostRoot, *dataHome, *homeFolder;
        std::string expected;
    };
    // An empty host root falls through to XDG_DATA_HOME. An unset or empty XDG_DATA_HOME falls
    // through to HOME/.local/share. A set host root wins over both, with its trailing slash
    // dropped ("own/" gives "/own").
    const Case cases[] = {
        {"", xdg.c_str(), home.c_str(), xdg + "/dizivava-host"},
        {nullptr, nullptr, home.c_str(), home + "/.local/share/dizivava-host"},
        {nullptr, "", home.c_str(), home + "/.local/share/dizivava-host"},
        {own.c_str(), xdg.c_str(), home.c_str(), root() + "/own"},
    };
    for (const auto &c : cases) {
        // The overrides live inside the loop body, so each case restores all three variables
        // before the next case sets them.
        EnvironmentOverride hostRoot("DZ_HOST_ROOT", c.hostRoot);
        EnvironmentOverride dataHome("XDG_DATA_HOME", c.dataHome);
        EnvironmentOverride homeFolder("HOME", c.homeFolder);
        EXPECT_EQ(std::string(dzhostRootDirectory()), c.expected);
        EXPECT_TRUE(isFolder(c.expected)) << "created on use: " << c.expected;
    }
    // Every override is undone by now, so getting root() back shows the directory is worked out
    // again at each call, not cached.
    EXPECT_EQ(std::string(dzhostRootDirectory()), root()) << "read again at every call";
}

// A pointer returned earlier must keep its text after a later call that sees a different
// environment.
TEST_F(KernelDirectories, RootPointerStaysValid) {
    const char *first = dzhostRootDirectory();
    std::string kept = first;
    {
        EnvironmentOverride other("DZ_HOST_ROOT", (root() + "/other").c_str());
        dzhostRootDirectory();
    }
    EXPECT_EQ(std::string(first), kept);
}

TEST_F(KernelDirectories, WindowsAndSystemFoldersUnderTheRoot) {
    struct Case {
        UINT (*get)(LPSTR, UINT);
        std::string expected;
    };
    const Case cases[] = {
        {GetWindowsDirectoryA, root() + "/windows"},
        {GetSystemDirectoryA, root() + "/windows/system"},
    };
    for (const auto &c : cases) {
        // The folder must not exist yet, so the check after the calls proves the call itself
        // created it.
        EXPECT_FALSE(isFolder(c.expected));
        UINT length = static_cast<UINT>(c.expected.size());
        // The '#' fill with 8 spare bytes makes any byte the call writes visible.
        std::string buffer(length + 8, '#');
        // A buffer the size of the path leaves no room for the terminator, so the call returns the
        // size needed. For example, a 10-character path returns 11.
        EXPECT_EQ(c.get(buffer.data(), length), length + 1) << "too short: the size needed";
        EXPECT_EQ(buffer[0], '#') << "nothing copied into a short buffer";
        EXPECT_EQ(c.get(nullptr, 0), length + 1);
        // With exactly length + 1 bytes the call copies the path and returns its length without
        // the terminator.
        EXPECT_EQ(c.get(buffer.data(), length + 1), length) << "exactly enough";
        EXPECT_EQ(std::string(buffer.c_str()), c.expected);
        EXPECT_TRUE(isFolder(c.expected)) << "created on first use";
    }
}

TEST_F(KernelDirectories, CurrentDirectoryRoundTrip) {
    char saved[PATH_MAX];
    ASSERT_GT(GetCurrentDirectoryA(sizeof saved, saved), 0u);

    // The current directory is reported with symlinks resolved, so the expected text comes from
    // realpath, not from root().
    char *real = realpath(root().c_str(), nullptr);
    std::string expected = real;
    std::free(real);
    ASSERT_TRUE(SetCurrentDirectoryA(root().c_str()));
    DWORD needed = GetCurrentDirectoryA(0, nullptr);
    EXPECT_EQ(needed, expected.size() + 1);
    std::string buffer(needed, '#');
    // One byte short, only the terminator missing, still counts as too short and returns the full
    // size needed.
    EXPECT_EQ(GetCurrentDirectoryA(needed - 1, buffer.data()), needed) << "too short by the terminator";
    EXPECT_EQ(GetCurrentDirectoryA(needed, buffer.data()), needed - 1);
    EXPECT_EQ(std::string(buffer.c_str()), expected);

    SetLastError(0);
    EXPECT_FALSE(SetCurrentDirectoryA((root() + "/missing").c_str()));
    // A missing last component gives ERROR_FILE_NOT_FOUND, while a missing parent gives
    // ERROR_PATH_NOT_FOUND.
    EXPECT_EQ(GetLastError(), DWORD(ERROR_FILE_NOT_FOUND));
    EXPECT_FALSE(SetCurrentDirectoryA((root() + "/missing/deeper").c_str()));
    EXPECT_EQ(GetLastError(), DWORD(ERROR_PATH_NOT_FOUND));
    ASSERT_TRUE(SetCurrentDirectoryA(saved));
}

TEST_F(KernelDirectories, VersionIsTheNtFamily) {
    OSVERSIONINFOA info = {};
    // A structure size one byte too small must be rejected with ERROR_INSUFFICIENT_BUFFER.
    info.dwOSVersionInfoSize = sizeof info - 1;
    SetLastError(0);
    EXPECT_FALSE(GetVersionExA(&info));
    EXPECT_EQ(GetLastError(), DWORD(ERROR_INSUFFICIENT_BUFFER));

    info.dwOSVersionInfoSize = sizeof info;
    ASSERT_TRUE(GetVersionExA(&info));
    EXPECT_EQ(info.dwPlatformId, DWORD(VER_PLATFORM_WIN32_NT));
    // The reported version is 4.0 on the NT platform id.
    EXPECT_EQ(info.dwMajorVersion, 4u);
    EXPECT_EQ(info.dwMinorVersion, 0u);
    EXPECT_EQ(info.dwOSVersionInfoSize, sizeof info) << "the caller's size stays";
}
