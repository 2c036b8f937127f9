// TranslateMessage: characters from keys. A display that knows the character of a key
// (X11) hands it over with the key; otherwise the host's keyboard layout (US) decides.
#include "user/input_state.h"
#include "user/window.h"

#include <cstring>

namespace dzhost {
namespace {

// Bit 0x80 of a key's state byte means the key is held down.
bool isDownLocked(int virtualKey) { return (inputStateLocked().keys[virtualKey] & 0x80) != 0; }

// The character of a key on a US keyboard with the current modifiers, or kNoCharacter.
int layoutCharacterLocked(UINT virtualKey) {
    bool shift = isDownLocked(VK_SHIFT);
    bool control = isDownLocked(VK_CONTROL);
    // Caps Lock reads the toggle bit 0x01, not the down bit, so it counts while it is switched on.
    bool capsLock = (inputStateLocked().keys[VK_CAPITAL] & 0x01) != 0;
    if (virtualKey >= 'A' && virtualKey <= 'Z') {
        // With Control held, letters give control codes: Ctrl+A is 1 and Ctrl+Z is 26. Control
        // with any other key gives no character.
        if (control)
            return static_cast<int>(virtualKey - 'A' + 1);
        // Shift and Caps Lock cancel each other. Either one alone gives the capital itself; both
        // or neither give lower case, so 'Q' with Shift and Caps Lock gives 'q'.
        return static_cast<int>((shift != capsLock) ? virtualKey : virtualKey - 'A' + 'a');
    }
    if (control)
        return kNoCharacter;
    if (virtualKey >= '0' && virtualKey <= '9')
        return shift ? ")!@#$%^&*("[virtualKey - '0'] : static_cast<int>(virtualKey);
    // Numpad digits give the same digit whether or not Shift is down.
    if (virtualKey >= VK_NUMPAD0 && virtualKey <= VK_NUMPAD9)
        return static_cast<int>('0' + virtualKey - VK_NUMPAD0);
    struct Pair {
        UINT key;
        char plain, shifted;
    };
    // Each entry holds the unshifted and shifted character; keys not listed give kNoCharacter.
    static const Pair keys[] = {
        {VK_SPACE, ' ', ' '},      {VK_RETURN, '\r', '\r'},     {VK_BACK, '\b', '\b'},
        {VK_TAB, '\t', '\t'},      {VK_ESCAPE, 0x1B, 0x1B},     {VK_MULTIPLY, '*', '*'},
        {VK_ADD, '+', '+'},        {VK_SUBTRACT, '-', '-'},     {VK_DECIMAL, '.', '.'},
        {VK_DIVIDE, '/', '/'},     {VK_OEM_1, ';', ':'},        {VK_OEM_PLUS, '=', '+'},
        {VK_OEM_COMMA, ',', '<'},  {VK_OEM_MINUS, '-', '_'},    {VK_OEM_PERIOD, '.', '>'},
        {VK_OEM_2, '/', '?'},      {VK_OEM_3, '`', '~'},        {VK_OEM_4, '[', '{'},
        {VK_OEM_5, '\\', '|'},     {VK_OEM_6, ']', '}'},        {VK_OEM_7, '\'', '"'},
    };
    for (const Pair &pair : keys)
        if (pair.key == virtualKey)
            return shift ? pair.shifted : pair.plain;
    return kNoCharacter;
}

} // namespace
} // namespace dzhost

using namespace dzhost;

BOOL TranslateMessage(const MSG *message) {
    if (!message)
        return FALSE;
    if (message->message != WM_KEYDOWN && message->message != WM_SYSKEYDOWN)
        return message->message >= WM_KEYFIRST && message->message <= WM_KEYLAST;
    auto queue = currentQueue();
    UserLock lock(userMutex());
    int character = kCharacterFromLayout;
    const MSG &last = queue->lastKey;
    // The display's character is used only when every field matches the last key message this
    // thread handed out. Any other message, such as one built by the program, falls back to the
    // layout.
    if (last.hwnd == message->hwnd && last.message == message->message && last.wParam == message->wParam &&
        last.lParam == message->lParam)
        character = queue->lastKeyCharacter;
    // kNoCharacter from either source stays negative, so no character message is posted.
    if (character == kCharacterFromLayout)
        character = layoutCharacterLocked(static_cast<UINT>(message->wParam));
    if (character >= 0) {
        // WM_SYSKEYDOWN yields WM_SYSCHAR. The character is cast to a byte for wParam, and the key
        // message's lParam is reused unchanged.
        UINT charMessage = message->message == WM_KEYDOWN ? WM_CHAR : WM_SYSCHAR;
        // The character is the very next message the thread gets.
        queue->posted.push_front(QueuedMessage(
            stampedMessageLocked(message->hwnd, charMessage, static_cast<BYTE>(character), message->lParam)));
    }
    return TRUE;
}
