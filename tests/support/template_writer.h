// Dialog templates in the OS's in-memory layout, written word by word by the tests.
#pragma once

#include <windows.h>

#include <vector>

// The OS's in-memory layout of a template, written word by word.
class TemplateWriter {
public:
    // Writes the header: style, a zero extended style, the item count, position and size, a zero
    // word each for no menu and the default dialog class, then the caption, and the point size and
    // face name only when the style has DS_SETFONT. `count` is written as given and must equal the
    // number of item() calls that follow.
    TemplateWriter(DWORD style, short x, short y, short cx, short cy, const char *caption, const char *font,
                   WORD points, WORD count) {
        dword(style);
        dword(0);
        words_.push_back(count);
        for (short value : {x, y, cx, cy})
            words_.push_back(static_cast<WORD>(value));
        words_.push_back(0); // no menu
        words_.push_back(0); // the dialog class
        string(caption);
        if (style & DS_SETFONT) {
            words_.push_back(points);
            string(font);
        }
    }
    void item(WORD atom, const char *text, WORD id, DWORD style, short x, short y, short cx, short cy) {
        itemHead(id, style, x, y, cx, cy);
        // 0xFFFF says the next word is a predefined class atom rather than a name, e.g. 0x0081 for
        // an edit.
        words_.push_back(0xFFFF);
        words_.push_back(atom);
        itemTail(text);
    }
    void item(const char *className, const char *text, WORD id, DWORD style, short x, short y, short cx, short cy) {
        itemHead(id, style, x, y, cx, cy);
        string(className);
        itemTail(text);
    }
    // Points into words_: valid while the writer lives and until the next item() call may grow the
    // vector.
    LPCDLGTEMPLATEA get() const { return reinterpret_cast<LPCDLGTEMPLATEA>(words_.data()); }
    const std::vector<WORD> &words() const { return words_; }

private:
    void itemHead(WORD id, DWORD style, short x, short y, short cx, short cy) {
        // After a header of odd length, e.g. 21 words, one zero word is added so the item begins
        // at word 22.
        if (words_.size() % 2)
            words_.push_back(0); // items start on a DWORD
        dword(style);
        dword(0);
        for (short value : {x, y, cx, cy})
            words_.push_back(static_cast<WORD>(value));
        words_.push_back(id);
    }
    void itemTail(const char *text) {
        string(text);
        words_.push_back(0); // no creation data
    }
    // Low word first, then high: 0x50010000 becomes 0x0000, 0x5001.
    void dword(DWORD value) {
        words_.push_back(static_cast<WORD>(value & 0xFFFF));
        words_.push_back(static_cast<WORD>(value >> 16));
    }
    void string(const char *text) {
        // Each byte is widened to one WORD and a zero WORD ends the string, so each character
        // takes exactly one word.
        for (const char *c = text; *c; ++c)
            words_.push_back(static_cast<unsigned char>(*c));
        words_.push_back(0);
    }
    std::vector<WORD> words_;
};
