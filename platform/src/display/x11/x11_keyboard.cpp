#include "display/x11/x11_keyboard.h"

#include "host_user.h"
#include "kernel/text_encoding.h"
#include "user/thread_queue.h"

#include <X11/Xutil.h>
#include <X11/keysym.h>

#include <iterator>
#include <map>

namespace dzhost {
namespace {

struct KeyName {
    KeySym symbol;
    UINT virtualKey;
};

// Symbols at the unshifted position of a key; letters and digits are ranges below.
const KeyName kKeys[] = {
    {XK_BackSpace, VK_BACK},       {XK_Tab, VK_TAB},           {XK_ISO_Left_Tab, VK_TAB},
    {XK_Return, VK_RETURN},        {XK_KP_Enter, VK_RETURN},   {XK_Pause, VK_PAUSE},
    {XK_Escape, VK_ESCAPE},        {XK_space, VK_SPACE},       {XK_Caps_Lock, VK_CAPITAL},
    {XK_Num_Lock, VK_NUMLOCK},     {XK_Shift_L, VK_SHIFT},     {XK_Shift_R, VK_SHIFT},
    {XK_Control_L, VK_CONTROL},    {XK_Control_R, VK_CONTROL}, {XK_Alt_L, VK_MENU},
    {XK_Alt_R, VK_MENU},           {XK_Meta_L, VK_MENU},       {XK_Meta_R, VK_MENU},
    {XK_Prior, VK_PRIOR},          {XK_Next, VK_NEXT},         {XK_End, VK_END},
    {XK_Home, VK_HOME},            {XK_Left, VK_LEFT},         {XK_Up, VK_UP},
    {XK_Right, VK_RIGHT},          {XK_Down, VK_DOWN},         {XK_Insert, VK_INSERT},
    {XK_Delete, VK_DELETE},
    // The keypad by position: the NumLock-off symbol and the digit alike.
    {XK_KP_Insert, VK_NUMPAD0},    {XK_KP_0, VK_NUMPAD0},      {XK_KP_End, VK_NUMPAD1},
    {XK_KP_1, VK_NUMPAD1},         {XK_KP_Down, VK_NUMPAD2},   {XK_KP_2, VK_NUMPAD2},
    {XK_KP_Next, VK_NUMPAD3},      {XK_KP_3, VK_NUMPAD3},      {XK_KP_Left, VK_NUMPAD4},
    {XK_KP_4, VK_NUMPAD4},         {XK_KP_Begin, VK_NUMPAD5},  {XK_KP_5, VK_NUMPAD5},
    {XK_KP_Right, VK_NUMPAD6},     {XK_KP_6, VK_NUMPAD6},      {XK_KP_Home, VK_NUMPAD7},
    {XK_KP_7, VK_NUMPAD7},         {XK_KP_Up, VK_NUMPAD8},     {XK_KP_8, VK_NUMPAD8},
    {XK_KP_Prior, VK_NUMPAD9},     {XK_KP_9, VK_NUMPAD9},      {XK_KP_Multiply, VK_MULTIPLY},
    {XK_KP_Add, VK_ADD},           {XK_KP_Separator, VK_SEPARATOR}, {XK_KP_Subtract, VK_SUBTRACT},
    {XK_KP_Delete, VK_DECIMAL},    {XK_KP_Decimal, VK_DECIMAL}, {XK_KP_Divide, VK_DIVIDE},
    // Punctuation of a US keyboard, where the OS's OEM codes are defined.
    {XK_semicolon, VK_OEM_1},      {XK_equal, VK_OEM_PLUS},    {XK_comma, VK_OEM_COMMA},
    {XK_minus, VK_OEM_MINUS},      {XK_period, VK_OEM_PERIOD}, {XK_slash, VK_OEM_2},
    {XK_grave, VK_OEM_3},          {XK_bracketleft, VK_OEM_4}, {XK_backslash, VK_OEM_5},
    {XK_bracketright, VK_OEM_6},   {XK_apostrophe, VK_OEM_7},
};

// Unicode of the 1252 codes 0x80–0x9F (€, „, … ) back to their code, read off the one
// conversion table the host has.
const std::map<unsigned, int> &windows1252Extras() {
    static const std::map<unsigned, int> extras = [] {
        std::map<unsigned, int> result;
        for (int code = 0x80; code < 0xA0; ++code) {
            std::string utf8 = utf8FromWindows1252(std::string(1, static_cast<char>(code)));
            if (utf8.size() != 3)
                continue;
            unsigned point = ((utf8[0] & 0x0Fu) << 12) | ((utf8[1] & 0x3Fu) << 6) | (utf8[2] & 0x3Fu);
            if (point != 0xFFFD)
                result[point] = code;
        }
        return result;
    }();
    return extras;
}

// The Unicode of a symbol outside Latin-1 that 1252 may still have: Unicode symbols and the Euro.
unsigned unicodeOfSymbol(KeySym symbol) {
    if ((symbol & 0xFF000000u) == 0x01000000u)
        return static_cast<unsigned>(symbol & 0x00FFFFFFu);
    return symbol == XK_EuroSign ? 0x20ACu : 0;
}

} // namespace

UINT virtualKeyOf(XKeyEvent &event) {
    KeySym symbol = XLookupKeysym(&event, 0);
    if (symbol >= XK_a && symbol <= XK_z)
        return static_cast<UINT>('A' + (symbol - XK_a));
    if (symbol >= XK_A && symbol <= XK_Z)
        return static_cast<UINT>(symbol);
    if (symbol >= XK_0 && symbol <= XK_9)
        return static_cast<UINT>(symbol);
    if (symbol >= XK_F1 && symbol <= XK_F12)
        return static_cast<UINT>(VK_F1 + (symbol - XK_F1));
    for (const KeyName &key : kKeys)
        if (key.symbol == symbol)
            return key.virtualKey;
    return 0;
}

int characterOf(XKeyEvent &event, UINT virtualKey) {
    // Delete types DEL in X; the OS gives it no character.
    if (virtualKey == VK_DELETE)
        return kNoCharacter;
    char text[8];
    KeySym symbol = NoSymbol;
    int length = XLookupString(&event, text, sizeof text, &symbol, nullptr);
    // XLookupString gives Latin-1, which is 1252 outside 0x80–0x9F (where Latin-1 has controls only).
    if (length == 1) {
        unsigned char code = static_cast<unsigned char>(text[0]);
        return code >= 0x80 && code < 0xA0 ? kNoCharacter : code;
    }
    auto found = windows1252Extras().find(unicodeOfSymbol(symbol));
    return length == 0 && found != windows1252Extras().end() ? found->second : kNoCharacter;
}

} // namespace dzhost
