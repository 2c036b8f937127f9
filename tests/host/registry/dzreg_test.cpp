// dzreg, the tool a person uses on the registry: it reads what programs stored and its changes
// reach them, through the same file.
#include "registry_fixture.h"

#include <cstdio>
#include <string>

namespace {

class Dzreg : public RegistryTest {
protected:
    // Runs dzreg with `arguments` in the test's host root; its output and exit status.
    std::string run(const std::string &arguments, int *status = nullptr) {
        // 2>&1 sends dzreg's error messages into the same pipe, so the returned text holds both
        // streams.
        std::string command = std::string(DZREG_PATH) + " " + arguments + " 2>&1";
        FILE *pipe = popen(command.c_str(), "r");
        std::string output;
        char buffer[256];
        // fread returns 0 at end of output, which ends the loop. The chunks are appended in the
        // order they arrive.
        while (size_t got = fread(buffer, 1, sizeof buffer, pipe))
            output.append(buffer, got);
        // pclose waits for dzreg to end and returns its wait status. WEXITSTATUS takes the exit
        // code from that status.
        int result = pclose(pipe);
        if (status)
            *status = WEXITSTATUS(result);
        return output;
    }
};

TEST_F(Dzreg, ShowsAndMendsWhatProgramsStored) {
    HKEY key = createKey(HKEY_LOCAL_MACHINE, kProductKey);
    // Size 9 is the text's length without its zero.
    RegSetValueExA(key, "DocuPath", 0, REG_SZ, reinterpret_cast<const BYTE *>("/opt/doc/"), 9);
    int status = -1;
    // The query uses the short root name HKLM and the set below uses the long one. Both reach the
    // key the program created.
    std::string shown = run("query 'HKLM\\Software\\Rivazode Zevuzaru\\Dizivava\\ViraridoZuro'", &status);
    EXPECT_EQ(status, 0);
    // Each value is listed as name, type and data, separated by four spaces.
    EXPECT_NE(shown.find("DocuPath    REG_SZ    /opt/doc/\n"), std::string::npos) << shown;

    run("set 'HKEY_LOCAL_MACHINE\\Software\\Rivazode Zevuzaru\\Dizivava\\ViraridoZuro' DocuPath REG_SZ '/srv/doc/'",
        &status);
    EXPECT_EQ(status, 0);
    // The HKCU key does not exist yet. set creates it, as the export below shows.
    run("set 'HKCU\\CONSOLE\\demo' WindowSize REG_DWORD 0x00190050", &status);
    EXPECT_EQ(status, 0);
    char text[64] = {};
    DWORD size = sizeof text;
    // The handle opened before dzreg ran sees the new value, so the change went through the shared
    // file.
    EXPECT_EQ(RegQueryValueExA(key, "DocuPath", nullptr, nullptr, reinterpret_cast<BYTE *>(text), &size),
              ERROR_SUCCESS);
    EXPECT_STREQ(text, "/srv/doc/");
    // export writes the dword as eight hex digits, the same digits as the set argument without 0x.
    EXPECT_NE(run("export").find("[HKEY_CURRENT_USER\\CONSOLE\\demo]\n\"WindowSize\"=dword:00190050\n"),
              std::string::npos);

    run("delete 'HKLM\\Software\\Rivazode Zevuzaru'", &status);
    EXPECT_EQ(status, 0) << "the key with everything below it";
    // The deleted tree takes the open handle's key with it, so the handle reports
    // ERROR_KEY_DELETED.
    EXPECT_EQ(RegQueryValueExA(key, "DocuPath", nullptr, nullptr, nullptr, nullptr), ERROR_KEY_DELETED);
    RegCloseKey(key);

    struct Case {
        const char *arguments;
        int status;
    };
    // Status 1 marks a key or value that is not there. Status 2 marks arguments dzreg cannot use:
    // a number that is not one, an unknown root, or an unknown command.
    const Case refusals[] = {
        {"query 'HKLM\\Software\\Rivazode Zevuzaru'", 1},
        {"delete 'HKCU\\CONSOLE\\demo' Missing", 1},
        {"set 'HKCU\\x' n REG_DWORD twelve", 2},
        {"query NOROOT\\x", 2},
        {"frobnicate", 2},
    };
    for (const Case &c : refusals) {
        run(c.arguments, &status);
        EXPECT_EQ(status, c.status) << c.arguments;
    }
}

} // namespace
