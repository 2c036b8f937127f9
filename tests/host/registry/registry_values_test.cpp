// Registry values: types, sizes in and out, errors, enumeration, and the stored file: values
// that another process reads, two processes writing at once, a damaged file.
#include "registry_fixture.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <string>

namespace {

// Each test starts with the product key created and held open in key_, which TearDown closes
// again.
class RegistryValues : public RegistryTest {
protected:
    void SetUp() override {
        RegistryTest::SetUp();
        key_ = createKey(HKEY_LOCAL_MACHINE, kProductKey);
    }
    void TearDown() override {
        RegCloseKey(key_);
        RegistryTest::TearDown();
    }
    // The size is passed as given, so each test decides whether the terminating zero is counted.
    LONG setString(const char *name, const char *text, DWORD size) {
        return RegSetValueExA(key_, name, 0, REG_SZ, reinterpret_cast<const BYTE *>(text), size);
    }
    LONG setNumber(const char *name, DWORD number) {
        return RegSetValueExA(key_, name, 0, REG_DWORD, reinterpret_cast<const BYTE *>(&number), sizeof number);
    }
    std::string text(const char *name) {
        // The buffer is zeroed and returned as a C string, so a stored text reads the same with or
        // without its own zero, up to the first zero.
        char buffer[260] = {};
        DWORD size = sizeof buffer;
        EXPECT_EQ(RegQueryValueExA(key_, name, nullptr, nullptr, reinterpret_cast<BYTE *>(buffer), &size),
                  ERROR_SUCCESS)
            << name;
        return buffer;
    }

    HKEY key_ = nullptr;
};

TEST_F(RegistryValues, QuerySizesAndErrors) {
    // Written as the setup program writes it: the length without the terminating zero.
    ASSERT_EQ(setString("DocuPath", "/opt/dz/doc/pages/", 18), ERROR_SUCCESS);
    ASSERT_EQ(setNumber("Count", 0x12345678), ERROR_SUCCESS);
    const BYTE bytes[] = {0, 1, 0xFF};
    ASSERT_EQ(RegSetValueExA(key_, "Blob", 0, REG_BINARY, bytes, sizeof bytes), ERROR_SUCCESS);

    struct Case {
        const char *name;
        bool buffer;     // a buffer, or null for the size alone
        DWORD sizeIn;
        LONG expected;
        DWORD sizeOut;
        DWORD type;
    };
    // The stored string is 18 bytes and reads back as 19 with a zero added. So 19 bytes suffice,
    // while 18 give ERROR_MORE_DATA with size set to 19. A null buffer gets the size alone, name
    // lookup ignores case, and a missing value leaves size as passed in and type at 0.
    const Case cases[] = {
        {"DocuPath", true, 260, ERROR_SUCCESS, 19, REG_SZ}, // with the zero
        {"DocuPath", true, 19, ERROR_SUCCESS, 19, REG_SZ},
        {"DocuPath", true, 18, ERROR_MORE_DATA, 19, REG_SZ},
        {"DocuPath", false, 0, ERROR_SUCCESS, 19, REG_SZ},
        {"docupath", true, 260, ERROR_SUCCESS, 19, REG_SZ},
        {"Count", true, 4, ERROR_SUCCESS, 4, REG_DWORD},
        {"Count", true, 3, ERROR_MORE_DATA, 4, REG_DWORD},
        {"Blob", true, 260, ERROR_SUCCESS, 3, REG_BINARY},
        {"Missing", true, 260, ERROR_FILE_NOT_FOUND, 260, 0},
    };
    for (const Case &c : cases) {
        BYTE buffer[260];
        // The 0xAA fill marks bytes that were not written, for the two checks below.
        std::memset(buffer, 0xAA, sizeof buffer);
        DWORD size = c.sizeIn, type = 0;
        EXPECT_EQ(RegQueryValueExA(key_, c.name, nullptr, &type, c.buffer ? buffer : nullptr, &size), c.expected)
            << c.name << " " << c.sizeIn;
        EXPECT_EQ(size, c.sizeOut) << c.name << " " << c.sizeIn;
        EXPECT_EQ(type, c.type) << c.name;
        if (c.expected == ERROR_MORE_DATA) {
            EXPECT_EQ(buffer[0], 0xAA) << "nothing written on a short buffer";
        }
        // Only when the given size is below 260 is there a byte past it to check.
        if (c.buffer && c.sizeIn < sizeof buffer) {
            EXPECT_EQ(buffer[c.sizeIn], 0xAA) << "nothing written past the buffer";
        }
    }
    EXPECT_EQ(text("DocuPath"), "/opt/dz/doc/pages/");
    DWORD number = 0, size = sizeof number;
    RegQueryValueExA(key_, "Count", nullptr, nullptr, reinterpret_cast<BYTE *>(&number), &size);
    EXPECT_EQ(number, 0x12345678u);
    // A buffer with no size to bound it is refused.
    EXPECT_EQ(RegQueryValueExA(key_, "Count", nullptr, nullptr, reinterpret_cast<BYTE *>(&number), nullptr),
              ERROR_INVALID_PARAMETER);
}

TEST_F(RegistryValues, SetReplacesAndDeleteRemoves) {
    ASSERT_EQ(setString("Name", "first", 6), ERROR_SUCCESS);
    // "NAME" replaces "Name" because names ignore case. 18 is the 17 characters plus the zero.
    ASSERT_EQ(setString("NAME", "second, with zero", 18), ERROR_SUCCESS);
    EXPECT_EQ(text("name"), "second, with zero");
    EXPECT_EQ(setString(nullptr, "default", 7), ERROR_SUCCESS);
    EXPECT_EQ(text(""), "default") << "a null name is the default value";
    // Deleting "name" removes "Name", so the second delete finds nothing.
    EXPECT_EQ(RegDeleteValueA(key_, "name"), ERROR_SUCCESS);
    EXPECT_EQ(RegDeleteValueA(key_, "Name"), ERROR_FILE_NOT_FOUND);
    EXPECT_EQ(RegQueryValueExA(key_, "Name", nullptr, nullptr, nullptr, nullptr), ERROR_FILE_NOT_FOUND);
}

TEST_F(RegistryValues, EnumerationInOrderOfCreation) {
    // Size 1 stores "z" without its zero.
    setString("zeta", "z", 1);
    setNumber("alpha", 1);
    char name[16];
    BYTE data[16];
    const char *expected[] = {"zeta", "alpha"};
    // Values come back in the order they were set, zeta before alpha, unlike subkeys, which come
    // back sorted.
    for (DWORD index = 0; index < 2; ++index) {
        DWORD nameLength = sizeof name, size = sizeof data, type = 0;
        ASSERT_EQ(RegEnumValueA(key_, index, name, &nameLength, nullptr, &type, data, &size), ERROR_SUCCESS);
        EXPECT_STREQ(name, expected[index]);
        EXPECT_EQ(nameLength, std::strlen(expected[index]));
    }
    DWORD nameLength = 4, size = sizeof data;
    // A 4-byte name buffer cannot hold "zeta" and its zero, which need 5.
    EXPECT_EQ(RegEnumValueA(key_, 0, name, &nameLength, nullptr, nullptr, data, &size), ERROR_MORE_DATA);
    nameLength = sizeof name;
    // Index 2 is past the two values.
    EXPECT_EQ(RegEnumValueA(key_, 2, name, &nameLength, nullptr, nullptr, data, &size), ERROR_NO_MORE_ITEMS);
}

TEST_F(RegistryValues, TheFileIsTextAPersonCanRead) {
    // The 20 bytes are the 19 characters plus the zero.
    setString("DocuPath", "C:\\Lib\\doc \"pages\"\\", 20);
    // Size 2 is the two bytes without a zero.
    setString("Caf\xE9", "\xA9\n", 2);
    setNumber("WindowSize", 0x00190050);
    const BYTE bytes[] = {0x01, 0xAB};
    RegSetValueExA(key_, "Blob", 0, REG_BINARY, bytes, 2);
    RegSetValueExA(key_, "Multi", 0, REG_MULTI_SZ, reinterpret_cast<const BYTE *>("a\0b\0"), 4);
    // The file spells each type as follows. Text escapes backslash and quote with a backslash,
    // writes bytes such as 0xE9 and a newline as lowercase \x with two hex digits, and shows no
    // terminating zero. A dword is eight hex digits. Binary and multi-string values are
    // comma-separated hex bytes, with multi-strings tagged hex(7).
    std::string file = registryFile();
    for (const char *line :
         {"[HKEY_LOCAL_MACHINE\\Software\\Rivazode Zevuzaru\\Dizivava\\ViraridoZuro]\n",
          "\"DocuPath\"=sz:\"C:\\\\Lib\\\\doc \\\"pages\\\"\\\\\"\n", "\"Caf\\xe9\"=sz:\"\\xa9\\x0a\"\n",
          "\"WindowSize\"=dword:00190050\n", "\"Blob\"=hex:01,ab\n", "\"Multi\"=hex(7):61,00,62,00\n"})
        EXPECT_NE(file.find(line), std::string::npos) << line << "\nin:\n" << file;
    EXPECT_EQ(text("caf\xC9"), "\xA9\n") << "Windows-1252 letters compare without case too";
}

TEST_F(RegistryValues, AnotherProcessReadsWhatWasWritten) {
    setString("DocuPath", "/srv/doc/", 9);
    // The child opens the key afresh and reports through its exit code whether it read the same
    // text. _exit ends it without running the exit handlers of the parent's copy of the test
    // program.
    pid_t child = fork();
    if (child == 0) {
        HKEY key = nullptr;
        char buffer[64] = {};
        DWORD size = sizeof buffer;
        bool same = RegOpenKeyExA(HKEY_LOCAL_MACHINE, kProductKey, 0, KEY_READ, &key) == ERROR_SUCCESS &&
                    RegQueryValueExA(key, "DocuPath", nullptr, nullptr, reinterpret_cast<BYTE *>(buffer), &size) ==
                        ERROR_SUCCESS &&
                    std::strcmp(buffer, "/srv/doc/") == 0;
        _exit(same ? 0 : 1);
    }
    int status = 0;
    waitpid(child, &status, 0);
    // The child's exit status is its only report: it must have exited normally with 0.
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
}

TEST_F(RegistryValues, TwoProcessesWritingAtOnceLoseNothing) {
    // Two children write 40 distinct values each, 80 in all, at the same time.
    const int perWriter = 40;
    pid_t writers[2];
    for (int writer = 0; writer < 2; ++writer) {
        writers[writer] = fork();
        if (writers[writer] == 0) {
            HKEY key = nullptr;
            RegOpenKeyExA(HKEY_LOCAL_MACHINE, kProductKey, 0, KEY_ALL_ACCESS, &key);
            for (DWORD i = 0; i < perWriter; ++i) {
                std::string name = "w" + std::to_string(writer) + "_" + std::to_string(i);
                // A child exits with 1 at its first failed write, which the parent's status check
                // catches.
                if (RegSetValueExA(key, name.c_str(), 0, REG_DWORD, reinterpret_cast<BYTE *>(&i), 4) != ERROR_SUCCESS)
                    _exit(1);
            }
            _exit(0);
        }
    }
    for (pid_t writer : writers) {
        int status = 0;
        waitpid(writer, &status, 0);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }
    // Each of the 80 names must be present with its index as value. They are read through key_,
    // which was opened before the children ran.
    for (int writer = 0; writer < 2; ++writer)
        for (DWORD i = 0; i < perWriter; ++i) {
            std::string name = "w" + std::to_string(writer) + "_" + std::to_string(i);
            // 99 is a marker that stays in place if the query writes nothing.
            DWORD number = 99, size = 4;
            EXPECT_EQ(RegQueryValueExA(key_, name.c_str(), nullptr, nullptr, reinterpret_cast<BYTE *>(&number), &size),
                      ERROR_SUCCESS)
                << name;
            EXPECT_EQ(number, i);
        }
}

TEST_F(RegistryValues, ADamagedFileIsReadAsFarAsItIsValidAndKept) {
    // key_ from SetUp is closed before the file is replaced by hand. It is reopened at the end so
    // TearDown has a key to close.
    RegCloseKey(key_);
    writeRegistryFile("[HKEY_CURRENT_USER\\A]\n"
                      "\"kept\"=dword:2a\n"
                      "this line is damaged\n"
                      "\"after\"=dword:1\n"
                      "[HKEY_CURRENT_USER\\B]\n");
    // Stderr is captured around the first access, which loads the file and reports the damaged
    // line by its number.
    testing::internal::CaptureStderr();
    HKEY a = createKey(HKEY_CURRENT_USER, "A");
    HKEY b = nullptr;
    std::string report = testing::internal::GetCapturedStderr();
    EXPECT_NE(report.find("line 3"), std::string::npos) << report;
    DWORD number = 0, size = 4;
    EXPECT_EQ(RegQueryValueExA(a, "kept", nullptr, nullptr, reinterpret_cast<BYTE *>(&number), &size), ERROR_SUCCESS);
    // 0x2a is 42.
    EXPECT_EQ(number, 42u);
    EXPECT_EQ(RegQueryValueExA(a, "after", nullptr, nullptr, nullptr, nullptr), ERROR_FILE_NOT_FOUND);
    EXPECT_EQ(RegOpenKeyExA(HKEY_CURRENT_USER, "B", 0, KEY_READ, &b), ERROR_FILE_NOT_FOUND);

    testing::internal::CaptureStderr();
    number = 7;
    ASSERT_EQ(RegSetValueExA(a, "new", 0, REG_DWORD, reinterpret_cast<BYTE *>(&number), 4), ERROR_SUCCESS);
    // The second access writes the file but does not report the damage again.
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "") << "reported once";
    std::string file = registryFile();
    // The valid part is rewritten in the file's own form, with the dword now eight digits, and
    // gains the new value. The damaged line and everything after it are kept exactly as they were.
    for (const char *line : {"\"kept\"=dword:0000002a", "\"new\"=dword:00000007", "this line is damaged\n",
                             "\"after\"=dword:1\n", "[HKEY_CURRENT_USER\\B]\n"})
        EXPECT_NE(file.find(line), std::string::npos) << line << "\nin:\n" << file;
    // The new value is written before the kept damaged part, inside the part that was read.
    EXPECT_LT(file.find("\"new\""), file.find("this line is damaged")) << file;
    RegCloseKey(a);
    key_ = createKey(HKEY_LOCAL_MACHINE, kProductKey);
}

} // namespace
