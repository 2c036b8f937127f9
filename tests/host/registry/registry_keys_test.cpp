// Registry keys: creation along a path, opening, deletion, enumeration, names without regard
// to case, and handle and access errors.
#include "registry_fixture.h"

#include <string>
#include <vector>

namespace {

class RegistryKeys : public RegistryTest {};

TEST_F(RegistryKeys, CreateMakesEveryMissingKeyAndSaysWhetherItWasNew) {
    HKEY key = nullptr;
    DWORD disposition = 0;
    ASSERT_EQ(RegCreateKeyExA(HKEY_LOCAL_MACHINE, kProductKey, 0, nullptr, REG_OPTION_NON_VOLATILE, KEY_ALL_ACCESS,
                              nullptr, &key, &disposition),
              ERROR_SUCCESS);
    // A path of four missing keys is created in one call, and disposition tells a new key from one
    // that already existed.
    EXPECT_EQ(disposition, static_cast<DWORD>(REG_CREATED_NEW_KEY));
    RegCloseKey(key);
    // The same path in other letter cases opens the existing key.
    ASSERT_EQ(RegCreateKeyExA(HKEY_LOCAL_MACHINE, "software\\RIVAZODE ZEVUZARU\\dizivava\\viraridozuro", 0,
                              nullptr, 0, KEY_ALL_ACCESS, nullptr, &key, &disposition),
              ERROR_SUCCESS);
    EXPECT_EQ(disposition, static_cast<DWORD>(REG_OPENED_EXISTING_KEY)) << "names compare without case";
    RegCloseKey(key);
    // Every intermediate key on the path was created too.
    for (const char *path : {"Software", "Software\\Rivazode Zevuzaru", "Software\\Rivazode Zevuzaru\\Dizivava"}) {
        EXPECT_EQ(RegOpenKeyExA(HKEY_LOCAL_MACHINE, path, 0, KEY_READ, &key), ERROR_SUCCESS) << path;
        RegCloseKey(key);
    }
    EXPECT_EQ(subkeyNames(HKEY_LOCAL_MACHINE, "Software\\Rivazode Zevuzaru"), std::vector<std::string>{"Dizivava"})
        << "the case it was created with";
}

TEST_F(RegistryKeys, OpenErrorsAndPathRules) {
    // The name holds slashes, which are ordinary characters in a key name. Only a backslash
    // separates levels.
    createKey(HKEY_CURRENT_USER, "CONSOLE\\/usr/bin/demo");
    struct Case {
        HKEY parent;
        const char *path;
        LONG expected;
    };
    // A trailing backslash, an empty path and a null path all open the parent itself. A leading or
    // doubled backslash is a bad path rather than a missing key. Splitting on "/" finds nothing. A
    // made-up handle is rejected.
    const Case cases[] = {
        {HKEY_CURRENT_USER, "CONSOLE\\/usr/bin/demo", ERROR_SUCCESS}, // "/" is part of a name
        {HKEY_CURRENT_USER, "console\\/USR/BIN/DEMO", ERROR_SUCCESS},
        {HKEY_CURRENT_USER, "CONSOLE\\", ERROR_SUCCESS},
        {HKEY_CURRENT_USER, "", ERROR_SUCCESS},
        {HKEY_CURRENT_USER, nullptr, ERROR_SUCCESS},
        {HKEY_CURRENT_USER, "CONSOLE\\usr\\bin\\demo", ERROR_FILE_NOT_FOUND},
        {HKEY_CURRENT_USER, "CONSOLE/usr", ERROR_FILE_NOT_FOUND},
        {HKEY_LOCAL_MACHINE, "CONSOLE", ERROR_FILE_NOT_FOUND}, // another root
        {HKEY_CURRENT_USER, "\\CONSOLE", ERROR_BAD_PATHNAME},
        {HKEY_CURRENT_USER, "CONSOLE\\\\x", ERROR_BAD_PATHNAME},
        {reinterpret_cast<HKEY>(0x1234), "CONSOLE", ERROR_INVALID_HANDLE},
    };
    for (const Case &c : cases) {
        HKEY key = nullptr;
        EXPECT_EQ(RegOpenKeyExA(c.parent, c.path, 0, KEY_READ, &key), c.expected) << (c.path ? c.path : "(null)");
        if (c.expected == ERROR_SUCCESS) {
            EXPECT_NE(key, nullptr);
            // The first close succeeds and a second close of the same handle fails, so a handle
            // stops being valid once closed.
            EXPECT_EQ(RegCloseKey(key), ERROR_SUCCESS);
            EXPECT_EQ(RegCloseKey(key), ERROR_INVALID_HANDLE) << "closed once";
        }
    }
    EXPECT_EQ(RegCloseKey(HKEY_LOCAL_MACHINE), ERROR_SUCCESS) << "a root is always open";
}

TEST_F(RegistryKeys, DeleteRefusesAKeyWithSubkeys) {
    createKey(HKEY_LOCAL_MACHINE, kProductKey);
    // The steps run in order, and each depends on those before it. A key can be deleted only once
    // it has no subkeys, so deletion goes from the deepest key upward, and a second delete of the
    // same key finds nothing.
    const struct {
        const char *path;
        LONG expected;
    } steps[] = {
        {"Software\\Rivazode Zevuzaru", ERROR_ACCESS_DENIED}, // still has Dizivava below it
        {kProductKey, ERROR_SUCCESS},
        {kProductKey, ERROR_FILE_NOT_FOUND},
        {"Software\\Rivazode Zevuzaru\\Dizivava", ERROR_SUCCESS},
        {"Software\\Rivazode Zevuzaru", ERROR_SUCCESS},
        {"", ERROR_ACCESS_DENIED}, // the root itself
    };
    for (const auto &step : steps)
        EXPECT_EQ(RegDeleteKeyA(HKEY_LOCAL_MACHINE, step.path), step.expected) << step.path;
    // Software itself stays, now with no subkeys.
    EXPECT_TRUE(subkeyNames(HKEY_LOCAL_MACHINE, "Software").empty());
}

TEST_F(RegistryKeys, AHandleToADeletedKeySaysSo) {
    HKEY key = createKey(HKEY_CURRENT_USER, "Gone");
    ASSERT_EQ(RegDeleteKeyA(HKEY_CURRENT_USER, "Gone"), ERROR_SUCCESS);
    DWORD value = 1;
    // Writes and reads through the stale handle fail with ERROR_KEY_DELETED, not
    // ERROR_FILE_NOT_FOUND.
    EXPECT_EQ(RegSetValueExA(key, "x", 0, REG_DWORD, reinterpret_cast<BYTE *>(&value), 4), ERROR_KEY_DELETED);
    EXPECT_EQ(RegQueryValueExA(key, "x", nullptr, nullptr, nullptr, nullptr), ERROR_KEY_DELETED);
    RegCloseKey(key);
}

TEST_F(RegistryKeys, EnumerationInOrderOfNameWithSizes) {
    // Created out of order and in mixed case, the names come back sorted without regard to case:
    // Alpha, beta, gamma.
    for (const char *name : {"beta", "Alpha", "gamma"})
        RegCloseKey(createKey(HKEY_CURRENT_USER, (std::string("List\\") + name).c_str()));
    EXPECT_EQ(subkeyNames(HKEY_CURRENT_USER, "List"), (std::vector<std::string>{"Alpha", "beta", "gamma"}));

    HKEY list = createKey(HKEY_CURRENT_USER, "List");
    char name[8];
    DWORD length = 5; // "Alpha" needs 6 with its zero
    // With room for only 5 bytes, the five-letter name and its zero do not fit, so the call
    // returns ERROR_MORE_DATA.
    EXPECT_EQ(RegEnumKeyExA(list, 0, name, &length, nullptr, nullptr, nullptr, nullptr), ERROR_MORE_DATA);
    length = 6;
    EXPECT_EQ(RegEnumKeyExA(list, 0, name, &length, nullptr, nullptr, nullptr, nullptr), ERROR_SUCCESS);
    // On success the length comes back without the zero: 5.
    EXPECT_EQ(length, 5u);
    EXPECT_STREQ(name, "Alpha");
    length = sizeof name;
    // Index 3 is one past the last of the three subkeys.
    EXPECT_EQ(RegEnumKeyExA(list, 3, name, &length, nullptr, nullptr, nullptr, nullptr), ERROR_NO_MORE_ITEMS);
    EXPECT_EQ(RegFlushKey(list), ERROR_SUCCESS);
    RegCloseKey(list);
    // The handle is rejected once it has been closed.
    EXPECT_EQ(RegFlushKey(list), ERROR_INVALID_HANDLE);
}

TEST_F(RegistryKeys, AccessMasksAreHonoured) {
    RegCloseKey(createKey(HKEY_CURRENT_USER, "Guarded"));
    HKEY readOnly = nullptr;
    // KEY_READ allows reading only, so setting a value and creating a subkey are both refused.
    ASSERT_EQ(RegOpenKeyExA(HKEY_CURRENT_USER, "Guarded", 0, KEY_READ, &readOnly), ERROR_SUCCESS);
    DWORD value = 7;
    EXPECT_EQ(RegSetValueExA(readOnly, "x", 0, REG_DWORD, reinterpret_cast<BYTE *>(&value), 4), ERROR_ACCESS_DENIED);
    HKEY below = nullptr;
    EXPECT_EQ(RegCreateKeyExA(readOnly, "below", 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &below, nullptr),
              ERROR_ACCESS_DENIED);
    RegCloseKey(readOnly);

    HKEY writeOnly = nullptr;
    // KEY_WRITE allows the write, but the query below needs read access and is refused.
    ASSERT_EQ(RegOpenKeyExA(HKEY_CURRENT_USER, "Guarded", 0, KEY_WRITE, &writeOnly), ERROR_SUCCESS);
    EXPECT_EQ(RegSetValueExA(writeOnly, "x", 0, REG_DWORD, reinterpret_cast<BYTE *>(&value), 4), ERROR_SUCCESS);
    EXPECT_EQ(RegQueryValueExA(writeOnly, "x", nullptr, nullptr, nullptr, nullptr), ERROR_ACCESS_DENIED);
    RegCloseKey(writeOnly);
}

TEST_F(RegistryKeys, ClassesRootIsBelowTheMachine) {
    // A key made under HKEY_CLASSES_ROOT appears as a subkey of Software\Classes under
    // HKEY_LOCAL_MACHINE.
    RegCloseKey(createKey(HKEY_CLASSES_ROOT, ".html"));
    EXPECT_EQ(subkeyNames(HKEY_LOCAL_MACHINE, "Software\\Classes"), std::vector<std::string>{".html"});
}

} // namespace
