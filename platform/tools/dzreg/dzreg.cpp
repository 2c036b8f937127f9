// dzreg — shows and mends what programs stored in the host's registry.
//
//   dzreg query KEY [VALUE]          the key's values and subkeys, or one value
//   dzreg set KEY VALUE TYPE DATA    TYPE REG_SZ, REG_EXPAND_SZ, REG_DWORD (decimal or 0x hex),
//                                    REG_BINARY (hex bytes, "01ab" or "01,ab"); makes the key
//   dzreg delete KEY [VALUE]         one value, or the key with everything below it
//   dzreg export                     the whole registry in the file's text form
//
// KEY starts with a root: HKEY_LOCAL_MACHINE (HKLM), HKEY_CURRENT_USER (HKCU) or
// HKEY_CLASSES_ROOT (HKCR), then "\" and the path. An empty VALUE ("") is the default value.
// Exit status 0 on success, 1 when the key or value is missing or the change is refused, 2 on a
// wrong command line.
#include "registry/registry_tree.h"

#include <windows.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Prints the four command forms to stderr and returns 2, which main hands back as the exit status
// for any command line it cannot match.
int usage() {
    std::fputs("usage: dzreg query KEY [VALUE]\n"
               "       dzreg set KEY VALUE TYPE DATA   (TYPE REG_SZ, REG_EXPAND_SZ, REG_DWORD, REG_BINARY)\n"
               "       dzreg delete KEY [VALUE]\n"
               "       dzreg export\n",
               stderr);
    return 2;
}

// Turns a registry status into one stderr line and always returns 1. Three codes get a word and
// any other code reads "failed"; the number is printed in every case.
int failed(const std::string &what, LONG error) {
    const char *why = error == ERROR_FILE_NOT_FOUND  ? "not found"
                      : error == ERROR_ACCESS_DENIED ? "access denied"
                      : error == ERROR_BAD_PATHNAME  ? "not a valid key path"
                                                     : "failed";
    std::fprintf(stderr, "dzreg: %s: %s (error %ld)\n", what.c_str(), why, static_cast<long>(error));
    return 1;
}

// A parsed KEY argument: the predefined root handle and the path below it, which is empty when the
// argument names only the root.
struct KeyName {
    HKEY root = nullptr;
    std::string path;
};

// Splits at the first backslash and matches the part before it against each root's long and short
// name through dzhost::sameName. "HKLM\Software\X" gives HKEY_LOCAL_MACHINE and path "Software\X".
// With no backslash, find returns npos and the whole text is the root name. On no match, key is
// left untouched and false returned, which main turns into exit status 2.
bool parseKey(const std::string &text, KeyName &key) {
    static const struct {
        const char *name;
        const char *shortName;
        HKEY root;
    } roots[] = {{"HKEY_LOCAL_MACHINE", "HKLM", HKEY_LOCAL_MACHINE},
                 {"HKEY_CURRENT_USER", "HKCU", HKEY_CURRENT_USER},
                 {"HKEY_CLASSES_ROOT", "HKCR", HKEY_CLASSES_ROOT}};
    std::string first = text.substr(0, text.find('\\'));
    for (const auto &root : roots) {
        if (dzhost::sameName(first, root.name) || dzhost::sameName(first, root.shortName)) {
            key.root = root.root;
            // The size check is needed: when the text is only the root, first.size() + 1 is past
            // the end and substr would throw std::out_of_range. "HKCU\" also gives an empty path.
            key.path = first.size() < text.size() ? text.substr(first.size() + 1) : "";
            return true;
        }
    }
    std::fprintf(stderr, "dzreg: %s: a key starts with HKEY_LOCAL_MACHINE, HKEY_CURRENT_USER or HKEY_CLASSES_ROOT\n",
                 text.c_str());
    return false;
}

// Any type number other than these five prints as REG_NONE.
const char *typeName(DWORD type) {
    switch (type) {
    case REG_SZ:
        return "REG_SZ";
    case REG_EXPAND_SZ:
        return "REG_EXPAND_SZ";
    case REG_DWORD:
        return "REG_DWORD";
    case REG_BINARY:
        return "REG_BINARY";
    case REG_MULTI_SZ:
        return "REG_MULTI_SZ";
    default:
        return "REG_NONE";
    }
}

// One value as a line: name, type, data.
void printValue(const char *name, DWORD type, const std::vector<BYTE> &data, DWORD size) {
    std::printf("    %s    %s    ", *name ? name : "(Default)", typeName(type));
    // Strings stop at the first NUL within the stored size, so the terminator is not printed. An
    // empty value (size 0) falls through to the hex loop and prints nothing.
    if ((type == REG_SZ || type == REG_EXPAND_SZ) && size > 0) {
        std::fwrite(data.data(), 1, strnlen(reinterpret_cast<const char *>(data.data()), size), stdout);
    } else if (type == REG_DWORD && size == 4) {
        DWORD number;
        std::memcpy(&number, data.data(), 4);
        std::printf("0x%08x (%u)", static_cast<unsigned>(number), static_cast<unsigned>(number));
    } else {
        // Two lowercase hex digits per byte with no separators, e.g. "01ab", a form set accepts
        // back for REG_BINARY.
        for (DWORD i = 0; i < size; ++i)
            std::printf("%02x", data[i]);
    }
    std::printf("\n");
}

// Asks twice: the first call, with a null buffer, only learns the size; the buffer is then made
// one byte longer and zero-filled before the second call reads the data. The caller must check the
// returned status before using type, data or size.
LONG queryValue(HKEY key, const char *name, DWORD &type, std::vector<BYTE> &data, DWORD &size) {
    size = 0;
    LONG status = RegQueryValueExA(key, name, nullptr, &type, nullptr, &size);
    if (status != ERROR_SUCCESS)
        return status;
    data.assign(size + 1, 0);
    return RegQueryValueExA(key, name, nullptr, &type, data.data(), &size);
}

int query(const KeyName &name, const std::string &keyText, const char *valueName) {
    HKEY key = nullptr;
    // ERROR_SUCCESS is zero, so any nonzero status is an error; the key was then never opened and
    // needs no closing.
    if (LONG status = RegOpenKeyExA(name.root, name.path.c_str(), 0, KEY_READ, &key))
        return failed(keyText, status);
    std::printf("%s\n", keyText.c_str());
    DWORD type = 0, size = 0;
    std::vector<BYTE> data;
    int result = 0;
    // With a value name only that value is shown, and a failure makes the exit status 1; without
    // one every value is listed, then every subkey.
    if (valueName) {
        if (LONG status = queryValue(key, valueName, type, data, size))
            result = failed(keyText + " " + valueName, status);
        else
            printValue(valueName, type, data, size);
    } else {
        // One buffer serves value names and subkey names. length is reset before each call because
        // the enumeration overwrites it with the returned name's length.
        char valueText[16384];
        for (DWORD index = 0;; ++index) {
            DWORD length = sizeof valueText;
            // The loop ends at the first non-success status, normally ERROR_NO_MORE_ITEMS after
            // the last index.
            if (RegEnumValueA(key, index, valueText, &length, nullptr, nullptr, nullptr, nullptr) != ERROR_SUCCESS)
                break;
            // A listed value that then cannot be read is skipped without a message and leaves the
            // exit status 0.
            if (queryValue(key, valueText, type, data, size) == ERROR_SUCCESS)
                printValue(valueText, type, data, size);
        }
        for (DWORD index = 0;; ++index) {
            DWORD length = sizeof valueText;
            if (RegEnumKeyExA(key, index, valueText, &length, nullptr, nullptr, nullptr, nullptr) != ERROR_SUCCESS)
                break;
            // Subkeys print as full KEY arguments, so each line can be passed straight back to
            // query.
            std::printf("%s\\%s\n", keyText.c_str(), valueText);
        }
    }
    RegCloseKey(key);
    return result;
}

// Strings get a terminating NUL, so "abc" becomes four bytes. On false, type may already be set
// and data partly filled; set ignores both.
bool parseData(const std::string &typeText, const std::string &text, DWORD &type, std::vector<BYTE> &data) {
    if (dzhost::sameName(typeText, "REG_SZ") || dzhost::sameName(typeText, "REG_EXPAND_SZ")) {
        type = dzhost::sameName(typeText, "REG_SZ") ? REG_SZ : REG_EXPAND_SZ;
        data.assign(text.begin(), text.end());
        data.push_back(0);
        return true;
    }
    if (dzhost::sameName(typeText, "REG_DWORD")) {
        type = REG_DWORD;
        char *end = nullptr;
        errno = 0;
        // Base 0 accepts decimal, 0x hex and, with a leading 0, octal, so "010" is 8.
        unsigned long long number = std::strtoull(text.c_str(), &end, 0);
        // A leading minus is refused because strtoull would wrap it to a large positive number.
        if (text.empty() || *end || errno || number > 0xFFFFFFFFull || text[0] == '-')
            return false;
        DWORD value = static_cast<DWORD>(number);
        // The DWORD's bytes in host order: "0x10" becomes 10 00 00 00 on little-endian Windows.
        data.assign(reinterpret_cast<BYTE *>(&value), reinterpret_cast<BYTE *>(&value) + 4);
        return true;
    }
    if (dzhost::sameName(typeText, "REG_BINARY")) {
        type = REG_BINARY;
        std::string digits;
        // Commas and spaces are dropped first, so "01,ab" becomes bytes 0x01 0xab. An odd digit
        // count or any other character rejects the whole text; empty text gives a zero-byte value.
        for (char c : text)
            if (c != ',' && c != ' ')
                digits += c;
        if (digits.size() % 2 || digits.find_first_not_of("0123456789abcdefABCDEF") != std::string::npos)
            return false;
        for (size_t i = 0; i < digits.size(); i += 2)
            data.push_back(static_cast<BYTE>(std::stoul(digits.substr(i, 2), nullptr, 16)));
        return true;
    }
    return false;
}

int set(const KeyName &name, const std::string &keyText, const char *valueName, const std::string &typeText,
        const std::string &dataText) {
    DWORD type = 0;
    std::vector<BYTE> data;
    // Data is checked before the key is touched, so bad TYPE or DATA exits 2 with the registry
    // unchanged.
    if (!parseData(typeText, dataText, type, data)) {
        std::fprintf(stderr, "dzreg: \"%s\" is not data of type %s\n", dataText.c_str(), typeText.c_str());
        return 2;
    }
    HKEY key = nullptr;
    // Opens the key or creates it when missing.
    if (LONG status = RegCreateKeyExA(name.root, name.path.c_str(), 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &key,
                                      nullptr))
        return failed(keyText, status);
    LONG status = RegSetValueExA(key, valueName, 0, type, data.data(), static_cast<DWORD>(data.size()));
    RegCloseKey(key);
    return status ? failed(keyText + " " + valueName, status) : 0;
}

// Deletes the key's subkeys, deepest first, then the key.
LONG deleteTree(HKEY parent, const std::string &path) {
    HKEY key = nullptr;
    if (LONG status = RegOpenKeyExA(parent, path.c_str(), 0, KEY_ALL_ACCESS, &key))
        return status;
    char name[16384];
    for (;;) {
        DWORD length = sizeof name;
        if (RegEnumKeyExA(key, 0, name, &length, nullptr, nullptr, nullptr, nullptr) != ERROR_SUCCESS)
            break;
        if (LONG status = deleteTree(key, name)) {
            RegCloseKey(key);
            return status;
        }
    }
    RegCloseKey(key);
    return RegDeleteKeyA(parent, path.c_str());
}

// Without a value name the key and everything below it go; with one only that value, and ""
// deletes the default value.
int remove(const KeyName &name, const std::string &keyText, const char *valueName) {
    if (!valueName) {
        LONG status = deleteTree(name.root, name.path);
        return status ? failed(keyText, status) : 0;
    }
    HKEY key = nullptr;
    if (LONG status = RegOpenKeyExA(name.root, name.path.c_str(), 0, KEY_ALL_ACCESS, &key))
        return failed(keyText, status);
    LONG status = RegDeleteValueA(key, valueName);
    RegCloseKey(key);
    return status ? failed(keyText + " " + valueName, status) : 0;
}

// Reads the whole registry file under the host root, parses it and prints it again through
// registryText, so the output is the parsed tree written out, not the file's raw bytes. The exit
// status is 0 in every case.
int exportAll() {
    std::ifstream file(std::string(dzhostRootDirectory()) + "/registry", std::ios::binary);
    std::stringstream text;
    text << file.rdbuf();
    dzhost::RegistryTree tree = dzhost::parseRegistryText(text.str());
    std::fputs(dzhost::registryText(tree).c_str(), stdout);
    return 0;
}

} // namespace

// Export is recognised only as the sole word. The command is checked before the KEY, so a bad
// command shows usage while a bad KEY exits 2 after its own message.
int main(int argc, char **argv) {
    std::vector<std::string> words(argv + 1, argv + argc);
    if (words.size() == 1 && words[0] == "export")
        return exportAll();
    if (words.size() < 2)
        return usage();
    KeyName key;
    const std::string &command = words[0];
    if (command != "query" && command != "set" && command != "delete")
        return usage();
    if (!parseKey(words[1], key))
        return 2;
    // The pointer stays valid because words lives until main returns.
    const char *valueName = words.size() > 2 ? words[2].c_str() : nullptr;
    // Word counts: query 2 or 3, set exactly 5, delete 2 or 3; anything else falls to usage.
    if (command == "query" && words.size() <= 3)
        return query(key, words[1], valueName);
    if (command == "set" && words.size() == 5)
        return set(key, words[1], valueName, words[3], words[4]);
    if (command == "delete" && words.size() <= 3)
        return remove(key, words[1], valueName);
    return usage();
}
