/*
 * Reads dialog templates into DialogTemplate values from two sources. The binary layout given to
 * the Indirect functions is walked with a bounds-checked Reader, and a module's HOSTDIALOGRESOURCE
 * tables are copied field by field. The parser reads the header, refuses any menu, takes the class
 * and caption, takes the font only under DS_SETFONT, and then reads each item from a DWORD
 * boundary. Strings arrive as UTF-16 and are kept in Windows-1252. A numbered item class becomes a
 * class name through classOfAtom.
 */
#include "user/dialogs/dialog_template.h"

#include "host_dialogs.h"
#include "kernel/text_encoding.h"

#include <cstring>

namespace dzhost {
namespace {

// A cursor over the template's bytes that never reads past the end.
class Reader {
public:
    Reader(const BYTE *bytes, size_t size) : bytes_(bytes), size_(size) {}

    bool word(WORD &value) { return read(&value, sizeof value); }
    bool dword(DWORD &value) { return read(&value, sizeof value); }
    bool shortValue(short &value) { return read(&value, sizeof value); }
    bool skip(size_t count) {
        // The test is written as count > size_ - at_ so a huge count cannot overflow. at_ never
        // passes size_.
        if (count > size_ - at_)
            return false;
        at_ += count;
        return true;
    }
    // Skips padding up to the next multiple. At offset 10 with boundary 4 it skips (4 - 2) % 4 = 2
    // bytes, and at offset 12 it skips 0.
    bool alignTo(size_t boundary) { return skip((boundary - at_ % boundary) % boundary); }
    bool bytes(size_t count, std::vector<BYTE> &out) {
        if (count > size_ - at_)
            return false;
        out.assign(bytes_ + at_, bytes_ + at_ + count);
        at_ += count;
        return true;
    }
    // A zero-terminated UTF-16 string, in Windows-1252.
    bool string(std::string &out) {
        out.clear();
        for (;;) {
            WORD unit;
            if (!word(unit))
                return false;
            if (!unit)
                return true;
            // Each UTF-16 unit is converted on its own.
            out += windows1252FromUtf16(static_cast<char16_t>(unit));
        }
    }
    // A string, or 0xFFFF and a number (`number` set, `out` empty).
    bool stringOrNumber(std::string &out, WORD &number, bool &isNumber) {
        WORD first;
        if (!word(first))
            return false;
        // 0xFFFF introduces a number, and a lone 0 is an empty string. Any other word is the first
        // character of a string.
        isNumber = first == 0xFFFF;
        if (isNumber)
            return word(number);
        if (!first) {
            out.clear();
            return true;
        }
        // Steps back over the first character so string() reads the whole string from its start.
        at_ -= sizeof first;
        return string(out);
    }

private:
    bool read(void *value, size_t count) {
        if (count > size_ - at_)
            return false;
        std::memcpy(value, bytes_ + at_, count);
        at_ += count;
        return true;
    }

    const BYTE *bytes_;
    size_t size_;
    size_t at_ = 0; // offsets from the template's start, which the OS aligns on a DWORD
};

bool readItem(Reader &reader, DialogItemTemplate &item) {
    // Each item begins on a DWORD boundary counted from the template's start.
    if (!reader.alignTo(sizeof(DWORD)) || !reader.dword(item.style) || !reader.dword(item.exStyle) ||
        !reader.shortValue(item.x) || !reader.shortValue(item.y) || !reader.shortValue(item.cx) ||
        !reader.shortValue(item.cy) || !reader.word(item.id))
        return false;
    WORD number = 0;
    bool isNumber = false;
    if (!reader.stringOrNumber(item.className, number, isNumber))
        return false;
    if (!isNumber && item.className.empty())
        return false; // every control has a class
    if (isNumber) {
        const char *name = classOfAtom(number);
        if (!name)
            return false;
        item.className = name;
    }
    if (!reader.stringOrNumber(item.text, number, isNumber))
        return false; // a numbered text names an icon or bitmap resource: shown as no text
    WORD extra;
    if (!reader.word(extra))
        return false;
    // The extra word counts the creation bytes that follow, which become the control's creation
    // parameter.
    return reader.bytes(extra, item.creationData);
}

} // namespace

const char *classOfAtom(WORD atom) {
    switch (atom) {
    case 0x0080: return "BUTTON";
    case 0x0081: return "EDIT";
    case 0x0082: return "STATIC";
    case 0x0083: return "LISTBOX";
    case 0x0084: return "SCROLLBAR";
    case 0x0085: return "COMBOBOX";
    // Any other atom gives null, and readItem then fails the whole template.
    default: return nullptr;
    }
}

DialogTemplate dialogTemplateFrom(const HOSTDIALOGRESOURCE &resource) {
    DialogTemplate result;
    result.style = resource.style;
    result.exStyle = resource.exStyle;
    result.x = resource.x;
    result.y = resource.y;
    result.cx = resource.cx;
    result.cy = resource.cy;
    result.caption = resource.caption ? resource.caption : "";
    result.fontName = resource.fontName ? resource.fontName : "";
    result.fontSize = resource.fontSize;
    // Null items give a template with no controls, whatever itemCount says. Items copied from
    // resources carry no creation data.
    for (int i = 0; resource.items && i < resource.itemCount; ++i) {
        const HOSTDIALOGITEM &entry = resource.items[i];
        DialogItemTemplate item;
        item.className = entry.className ? entry.className : "";
        item.text = entry.text ? entry.text : "";
        item.id = entry.id;
        item.style = entry.style;
        item.exStyle = entry.exStyle;
        item.x = entry.x;
        item.y = entry.y;
        item.cx = entry.cx;
        item.cy = entry.cy;
        result.items.push_back(std::move(item));
    }
    return result;
}

bool parseDialogTemplate(const BYTE *bytes, size_t size, DialogTemplate &result) {
    // Cleared first, so no field from an earlier value remains. After a failure the result may
    // still hold part of a template.
    result = DialogTemplate{};
    if (!bytes)
        return false;
    Reader reader(bytes, size);
    WORD count;
    // The header is read in this order: style, extended style, item count, then position and size
    // in dialog units.
    if (!reader.dword(result.style) || !reader.dword(result.exStyle) || !reader.word(count) ||
        !reader.shortValue(result.x) || !reader.shortValue(result.y) || !reader.shortValue(result.cx) ||
        !reader.shortValue(result.cy))
        return false;
    std::string menu;
    WORD number = 0;
    bool isNumber = false;
    // The menu must be a lone zero. Either a name or a number fails the parse.
    if (!reader.stringOrNumber(menu, number, isNumber) || isNumber || !menu.empty())
        return false; // dialogs with menus are not made
    // A numbered dialog class fails the parse; an empty one later means the standard dialog class.
    if (!reader.stringOrNumber(result.className, number, isNumber) || isNumber)
        return false;
    if (!reader.stringOrNumber(result.caption, number, isNumber))
        return false;
    if (result.style & DS_SETFONT) {
        if (!reader.word(result.fontSize) || !reader.string(result.fontName))
            return false;
    }
    // The header's count sizes the item list, and every item must read. Bytes after the last item
    // are ignored.
    result.items.resize(count);
    for (DialogItemTemplate &item : result.items)
        if (!readItem(reader, item))
            return false;
    return true;
}

} // namespace dzhost
