// The registry's tree and its text form (see registry_tree.h).
#include "registry/registry_tree.h"

#include <algorithm>
#include <cstdio>
#include <optional>

namespace dzhost {
namespace {

// The upper-case letter of a Windows-1252 character; other characters stay.
unsigned char upper(unsigned char c) {
    // Lower-case ASCII letters and the Windows-1252 range 0xE0 to 0xFE, with 0xF7 left out, sit
    // 0x20 above their capitals. For example, 'a' (0x61) becomes 'A' (0x41) and 0xE9 becomes 0xC9.
    if ((c >= 'a' && c <= 'z') || (c >= 0xE0 && c <= 0xFE && c != 0xF7))
        return c - 0x20;
    // These letters lie outside the ranges above. The first three have capitals 0x10 lower, and
    // 0xFF maps to 0x9F.
    switch (c) {
    case 0x9A: // š
    case 0x9C: // œ
    case 0x9E: // ž
        return c - 0x10;
    case 0xFF: // ÿ
        return 0x9F;
    default:
        return c;
    }
}

// Compares byte by byte after upper(), so "abc" equals "ABC". When one name is a prefix of the
// other, the shorter sorts first, so "Run" comes before "RunOnce". The result is always -1, 0 or
// 1.
int compareNames(std::string_view a, std::string_view b) {
    size_t common = std::min(a.size(), b.size());
    for (size_t i = 0; i < common; ++i) {
        unsigned char x = upper(static_cast<unsigned char>(a[i])), y = upper(static_cast<unsigned char>(b[i]));
        if (x != y)
            return x < y ? -1 : 1;
    }
    return a.size() == b.size() ? 0 : (a.size() < b.size() ? -1 : 1);
}

// Only 0x20 to 0x7E counts as printable. Tab, newline and every byte from 0x80 up are escaped by
// the writers below.
bool printable(unsigned char c) { return c >= 0x20 && c < 0x7F; }

// Accepts both cases and returns -1 for anything else. number() also compares the result with its
// base, so the same helper serves decimal.
int hexDigit(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// Always writes exactly two lower-case digits, so 0x0A gives "0a". The readers rely on this and
// take back exactly two digits.
void appendHexByte(std::string &out, unsigned char byte) {
    static const char digits[] = "0123456789abcdef";
    out += digits[byte >> 4];
    out += digits[byte & 15];
}

// ---- writing ----------------------------------------------------------------------------------

std::string quoted(const std::string &text) {
    // Backslash and quote get a backslash, and other non-printable bytes become \xHH. The result
    // stays on one line, and LineReader::quotedText reads it back to the same bytes. A tab, for
    // example, becomes \x09.
    std::string out = "\"";
    for (char c : text) {
        auto byte = static_cast<unsigned char>(c);
        if (c == '\\' || c == '"') {
            out += '\\';
            out += c;
        } else if (printable(byte)) {
            out += c;
        } else {
            out += "\\x";
            appendHexByte(out, byte);
        }
    }
    return out + "\"";
}

std::string escapedKeyName(const std::string &name) {
    std::string out;
    for (char c : name) {
        auto byte = static_cast<unsigned char>(c);
        // '%' is escaped as well, so keyPath can tell a literal percent from an escape: "50%" is
        // written "50%25".
        if (printable(byte) && c != '%') {
            out += c;
        } else {
            out += '%';
            appendHexByte(out, byte);
        }
    }
    return out;
}

std::string keyHeader(const std::vector<std::string> &path) {
    // Names are joined by backslashes, so {"HKEY_CURRENT_USER", "Console"} gives
    // "[HKEY_CURRENT_USER\Console]" and a newline.
    std::string out = "[";
    for (size_t i = 0; i < path.size(); ++i)
        out += (i ? "\\" : "") + escapedKeyName(path[i]);
    return out + "]\n";
}

std::string hexBytes(const std::string &data) {
    // Gives comma-separated byte pairs: bytes 01 and ff become "01,ff". Empty data gives an empty
    // string, which hexList accepts back.
    std::string out;
    for (size_t i = 0; i < data.size(); ++i) {
        if (i)
            out += ',';
        appendHexByte(out, static_cast<unsigned char>(data[i]));
    }
    return out;
}

std::string valueLine(const RegistryValue &value) {
    std::string line = quoted(value.name) + "=";
    if (value.type == REG_SZ || value.type == REG_EXPAND_SZ) {
        line += (value.type == REG_SZ ? "sz:" : "expand_sz:") + quoted(value.data);
    } else if (value.type == REG_DWORD && value.data.size() == 4) {
        // The data is little-endian and is assembled from the last byte down. Bytes 50 00 19 00
        // give 0x00190050, written as "00190050". A REG_DWORD whose data is not four bytes falls
        // through to the hex(N) form, so none of its bytes are lost.
        DWORD number = 0;
        for (int i = 3; i >= 0; --i)
            number = number << 8 | static_cast<unsigned char>(value.data[i]);
        // Eight digits plus the terminating zero fit in 16.
        char digits[16];
        std::snprintf(digits, sizeof digits, "%08x", static_cast<unsigned>(number));
        line += std::string("dword:") + digits;
    } else if (value.type == REG_BINARY) {
        line += "hex:" + hexBytes(value.data);
    } else {
        line += "hex(" + std::to_string(value.type) + "):" + hexBytes(value.data);
    }
    return line + "\n";
}

void writeKey(const RegistryKey &key, std::vector<std::string> &path, std::string &out) {
    // Writes the header, then the values in vector order, then each subkey recursively in NameLess
    // order. The push and pop around each child keep `path` equal to the current key's full path.
    out += keyHeader(path);
    for (const RegistryValue &value : key.values)
        out += valueLine(value);
    for (const auto &entry : key.subkeys) {
        path.push_back(entry.second.name);
        writeKey(entry.second, path, out);
        path.pop_back();
    }
}

// ---- reading ----------------------------------------------------------------------------------

// A reader of one line; every parse step returns nullopt / false on text that is not valid.
class LineReader {
public:
    // Keeps a view, not a copy, so the line's text must outlive the reader. A failed take() only
    // skips spaces; quotedText consumes what it read even when it fails.
    explicit LineReader(std::string_view line) : line_(line) {}

    bool atEnd() {
        // Trailing spaces and tabs count as the end.
        skipSpaces();
        return position_ == line_.size();
    }
    bool take(std::string_view word) {
        // Skips spaces and tabs first, then matches exactly and with case, so "SZ:" does not match
        // "sz:".
        skipSpaces();
        if (line_.substr(position_, word.size()) != word)
            return false;
        position_ += word.size();
        return true;
    }
    std::optional<std::string> quotedText() {
        if (!take("\""))
            return std::nullopt;
        // Inside the quotes every byte is kept as it stands, spaces included. Only \\, \" and \x
        // with exactly two hex digits are escapes, so "a\x41" gives "aA".
        std::string text;
        while (position_ < line_.size()) {
            char c = line_[position_++];
            if (c == '"')
                return text;
            if (c != '\\') {
                text += c;
                continue;
            }
            // A backslash as the last character of the line is invalid.
            if (position_ >= line_.size())
                return std::nullopt;
            char escaped = line_[position_++];
            if (escaped == '\\' || escaped == '"') {
                text += escaped;
            } else if (escaped == 'x' && position_ + 2 <= line_.size() && hexDigit(line_[position_]) >= 0 &&
                       hexDigit(line_[position_ + 1]) >= 0) {
                text += static_cast<char>(hexDigit(line_[position_]) << 4 | hexDigit(line_[position_ + 1]));
                position_ += 2;
            } else {
                return std::nullopt;
            }
        }
        return std::nullopt; // no closing quote
    }
    // A number of 1 to `maxDigits` digits in base 16 or 10.
    std::optional<DWORD> number(int base, int maxDigits) {
        skipSpaces();
        // Accumulates in 64 bits, so a ten-digit decimal can be checked against 0xFFFFFFFF before
        // narrowing; "4294967296" is rejected. Digits past maxDigits stay unread, so
        // "dword:123456789" leaves "9" and valueFromLine's atEnd check fails.
        uint64_t value = 0;
        int digits = 0;
        while (position_ < line_.size() && digits < maxDigits) {
            int digit = hexDigit(line_[position_]);
            if (digit < 0 || digit >= base)
                break;
            value = value * base + digit;
            ++position_;
            ++digits;
        }
        if (digits == 0 || value > 0xFFFFFFFFu)
            return std::nullopt;
        return static_cast<DWORD>(value);
    }
    // Bytes as two hex digits each, separated by commas; none at all is valid.
    std::optional<std::string> hexList() {
        std::string bytes;
        // An empty list is valid only at the end of the line. Spaces may come before each byte and
        // before each comma. "01, ff" reads as two bytes, but "1,ff" and a trailing "01," are
        // rejected.
        if (atEnd())
            return bytes;
        do {
            skipSpaces();
            if (position_ + 2 > line_.size() || hexDigit(line_[position_]) < 0 ||
                hexDigit(line_[position_ + 1]) < 0)
                return std::nullopt;
            bytes += static_cast<char>(hexDigit(line_[position_]) << 4 | hexDigit(line_[position_ + 1]));
            position_ += 2;
        } while (take(","));
        return bytes;
    }

private:
    void skipSpaces() {
        // Only spaces and tabs are skipped; parseRegistryText has already cut off \r and \n.
        while (position_ < line_.size() && (line_[position_] == ' ' || line_[position_] == '\t'))
            ++position_;
    }

    std::string_view line_;
    size_t position_ = 0;
};

std::optional<std::vector<std::string>> keyPath(std::string_view text) {
    // Starts with one empty name and opens a new one at each backslash. An empty name is invalid,
    // whether from a leading, doubled or trailing backslash or from empty text. "%25" decodes to
    // '%'.
    std::vector<std::string> path(1);
    for (size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (c == '\\') {
            if (path.back().empty())
                return std::nullopt;
            path.emplace_back();
        } else if (c == '%') {
            // Needs two characters after '%', at i + 1 and i + 2. That is why i + 2 must be below
            // the size.
            if (i + 2 >= text.size() || hexDigit(text[i + 1]) < 0 || hexDigit(text[i + 2]) < 0)
                return std::nullopt;
            path.back() += static_cast<char>(hexDigit(text[i + 1]) << 4 | hexDigit(text[i + 2]));
            i += 2;
        } else {
            path.back() += c;
        }
    }
    if (path.back().empty())
        return std::nullopt;
    return path;
}

std::optional<RegistryValue> valueFromLine(std::string_view line) {
    // The line's shape is "name"=type:data, with spaces or tabs allowed between the parts. An
    // unknown type word leaves `data` empty, and the line is rejected below.
    LineReader reader(line);
    std::optional<std::string> name = reader.quotedText();
    if (!name || !reader.take("="))
        return std::nullopt;
    RegistryValue value;
    value.name = std::move(*name);
    std::optional<std::string> data;
    if (reader.take("sz:")) {
        value.type = REG_SZ;
        data = reader.quotedText();
    } else if (reader.take("expand_sz:")) {
        value.type = REG_EXPAND_SZ;
        data = reader.quotedText();
    } else if (reader.take("dword:")) {
        value.type = REG_DWORD;
        // Takes up to eight hex digits and stores them little-endian, mirroring valueLine.
        // "dword:190050" gives bytes 50 00 19 00.
        if (std::optional<DWORD> number = reader.number(16, 8)) {
            data.emplace();
            for (int i = 0; i < 4; ++i)
                *data += static_cast<char>(*number >> (8 * i) & 0xFF);
        }
    } else if (reader.take("hex:")) {
        value.type = REG_BINARY;
        data = reader.hexList();
    } else if (reader.take("hex(")) {
        // The type is decimal and must fit in 32 bits, so "hex(7):01" gives type 7 with one byte.
        std::optional<DWORD> type = reader.number(10, 10);
        if (!type || !reader.take("):"))
            return std::nullopt;
        value.type = *type;
        data = reader.hexList();
    }
    // Anything after the data, even a comment, makes the line invalid.
    if (!data || !reader.atEnd())
        return std::nullopt;
    value.data = std::move(*data);
    return value;
}

RegistryKey &keyAt(RegistryKey &top, const std::vector<std::string> &path) {
    // std::map's operator[] creates missing children. A name is set only on creation, so the first
    // spelling seen is kept. Because NameLess ignores case, "[A\Console]" and a later
    // "[A\CONSOLE]" reach one key named "Console".
    RegistryKey *key = &top;
    for (const std::string &name : path) {
        RegistryKey &child = key->subkeys[name];
        if (child.name.empty())
            child.name = name;
        key = &child;
    }
    return *key;
}

} // namespace

bool NameLess::operator()(const std::string &a, const std::string &b) const { return compareNames(a, b) < 0; }

bool sameName(std::string_view a, std::string_view b) { return compareNames(a, b) == 0; }

// Searches linearly in creation order and returns the first case-insensitive match, or null.
RegistryValue *RegistryKey::findValue(std::string_view valueName) {
    for (RegistryValue &value : values)
        if (sameName(value.name, valueName))
            return &value;
    return nullptr;
}

RegistryKey *RegistryKey::findSubkey(const std::string &keyName) {
    // The lookup uses NameLess, so it ignores case. The returned pointer stays valid until that
    // entry is erased.
    auto found = subkeys.find(keyName);
    return found == subkeys.end() ? nullptr : &found->second;
}

RegistryTree parseRegistryText(std::string_view text) {
    RegistryTree tree;
    // `key` stays null until the first valid header, so a value line before any header stops
    // reading. A repeated header reopens the same key.
    RegistryKey *key = nullptr;
    std::vector<std::string> keyPathNow;
    size_t lineNumber = 0;
    for (size_t start = 0; start < text.size();) {
        size_t end = text.find('\n', start);
        // The last line may have no newline.
        size_t next = end == std::string_view::npos ? text.size() : end + 1;
        std::string_view line = text.substr(start, next - start);
        ++lineNumber;
        // Strips \n and \r, so files with CRLF line ends read the same.
        while (!line.empty() && (line.back() == '\n' || line.back() == '\r'))
            line.remove_suffix(1);
        size_t first = line.find_first_not_of(" \t");
        bool valid = true;
        // A comment must start the line after optional spaces or tabs; text after a value is not a
        // comment.
        if (first == std::string_view::npos || line[first] == '#' || line[first] == ';') {
            // blank or a comment
        } else if (line[first] == '[') {
            // `last` is found because `first` was. The closing ']' must be the last non-blank
            // character, so "[A" is invalid.
            size_t last = line.find_last_not_of(" \t");
            std::optional<std::vector<std::string>> path;
            if (line[last] == ']')
                path = keyPath(line.substr(first + 1, last - first - 1));
            if (path) {
                keyPathNow = std::move(*path);
                key = &keyAt(tree.top, keyPathNow);
            } else {
                valid = false;
            }
        } else if (std::optional<RegistryValue> value = key ? valueFromLine(line) : std::nullopt) {
            // A repeated name replaces the earlier data but keeps its place in `values`.
            if (RegistryValue *existing = key->findValue(value->name))
                *existing = std::move(*value); // a later line for the same name wins
            else
                key->values.push_back(std::move(*value));
        } else {
            valid = false;
        }
        if (!valid) {
            // `unread` holds everything from the failing line's start. `unreadKey` is the path
            // from the last valid header, so writing puts that header back and the mended lines
            // land under the same key.
            tree.unread = std::string(text.substr(start));
            tree.unreadKey = keyPathNow;
            tree.unreadLine = lineNumber;
            break;
        }
        start = next;
    }
    return tree;
}

std::string registryText(const RegistryTree &tree) {
    std::string out = "# The host's registry: [key path], then \"value\"=type:data lines of that key.\n"
                      "# Types: sz:\"text\", expand_sz:\"text\", dword:hex number, hex:bytes (binary), "
                      "hex(type):bytes.\n";
    std::vector<std::string> path;
    // Only the roots, the subkeys of `top`, are written, each with a path that starts at its own
    // name.
    for (const auto &root : tree.top.subkeys) {
        path.assign(1, root.second.name);
        writeKey(root.second, path, out);
    }
    // unreadLine is nonzero only when reading stopped at an invalid line, and `unread` then holds
    // at least that line.
    if (tree.unreadLine) {
        out += "# The lines below could not be read; once mended they count again.\n";
        if (!tree.unreadKey.empty())
            out += keyHeader(tree.unreadKey);
        out += tree.unread;
        // Adds a final newline so the written text always ends with one.
        if (!tree.unread.empty() && tree.unread.back() != '\n')
            out += '\n';
    }
    return out;
}

} // namespace dzhost
