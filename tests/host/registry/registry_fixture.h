// A host root of its own for every registry test, and the small helpers the tests share.
#pragma once

#include "host_fixture.h"

#include <windows.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

class RegistryTest : public HostTest {
protected:
    // A four-level path under Software. The value tests open it in SetUp, and the dzreg test
    // addresses it by name.
    static constexpr const char *kProductKey = "Software\\Rivazode Zevuzaru\\Dizivava\\ViraridoZuro";

    // Creates (or opens) a key with all access; the test closes it.
    HKEY createKey(HKEY parent, const char *path) {
        // On failure the EXPECT reports the path, and the returned key may stay null.
        HKEY key = nullptr;
        EXPECT_EQ(RegCreateKeyExA(parent, path, 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &key, nullptr),
                  ERROR_SUCCESS)
            << path;
        return key;
    }
    // Lists the direct subkeys of parent\path in enumeration order. A key that cannot be opened
    // gives an empty list.
    std::vector<std::string> subkeyNames(HKEY parent, const char *path) {
        std::vector<std::string> names;
        HKEY key = nullptr;
        if (RegOpenKeyExA(parent, path, 0, KEY_READ, &key) != ERROR_SUCCESS)
            return names;
        char name[256];
        for (DWORD index = 0;; ++index) {
            // length goes in as the buffer size and comes back as the name's length without its
            // zero, so it is reset on each pass.
            DWORD length = sizeof name;
            // The loop ends at the first index that fails, normally ERROR_NO_MORE_ITEMS after the
            // last subkey.
            if (RegEnumKeyExA(key, index, name, &length, nullptr, nullptr, nullptr, nullptr) != ERROR_SUCCESS)
                break;
            names.emplace_back(name, length);
        }
        RegCloseKey(key);
        return names;
    }
    // This is the store the registry calls read and write, inside the test's host root.
    std::string registryPath() const { return root() + "/registry"; }
    std::string registryFile() const {
        // The file is read in binary mode so the text comes back byte for byte. A missing file
        // yields an empty string.
        std::ifstream file(registryPath(), std::ios::binary);
        std::stringstream text;
        text << file.rdbuf();
        return text.str();
    }
    void writeRegistryFile(const std::string &text) const {
        // Replaces the whole file with text.
        std::ofstream(registryPath(), std::ios::binary) << text;
    }
};
