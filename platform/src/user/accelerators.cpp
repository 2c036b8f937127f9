// Accelerator tables: keys that stand for menu commands, found before a message is translated.
#include "host_kernel.h"
#include "host_user.h"
#include "kernel/handle_table.h"
#include "user/module_resources.h"

#include <vector>

namespace dzhost {
namespace {

// Owns a copy of the resource's entries, kept alive by its handle.
struct AcceleratorTable : HostObject {
    std::vector<ACCEL> entries;
};

// Only these modifier bits are compared with the keys held; FVIRTKEY is left out.
constexpr BYTE kModifiers = FCONTROL | FSHIFT | FALT;

bool isHeld(int virtualKey) {
    // The high bit of GetKeyState means the key is down.
    return (GetKeyState(virtualKey) & 0x8000) != 0;
}

// The modifiers held with a key message; Alt as the message itself says (its context bit).
BYTE heldModifiers(const MSG &message) {
    BYTE held = 0;
    if (isHeld(VK_CONTROL))
        held |= FCONTROL;
    if (isHeld(VK_SHIFT))
        held |= FSHIFT;
    // Bit 29 of lParam is the context code, set when Alt is held.
    if (message.lParam & (1L << 29))
        held |= FALT;
    return held;
}

bool matches(const ACCEL &entry, const MSG &message, BYTE held) {
    bool keyMessage = message.message == WM_KEYDOWN || message.message == WM_SYSKEYDOWN;
    // A virtual-key entry needs exactly its own modifiers, so a Ctrl+S entry does not match
    // Ctrl+Shift+S.
    if (entry.fVirt & FVIRTKEY)
        return keyMessage && message.wParam == entry.key && (entry.fVirt & kModifiers) == held;
    // A character entry: the character itself already says Shift and Control.
    bool charMessage = message.message == WM_CHAR || message.message == WM_SYSCHAR;
    return charMessage && message.wParam == entry.key && ((entry.fVirt & FALT) != 0) == ((held & FALT) != 0);
}

} // namespace
} // namespace dzhost

using namespace dzhost;

HACCEL LoadAcceleratorsA(HINSTANCE module, LPCSTR name) {
    // Only integer resource IDs are looked up; a string name fails with
    // ERROR_RESOURCE_NAME_NOT_FOUND.
    const HOSTACCELTABLERESOURCE *resource =
        IS_INTRESOURCE(name) ? findModuleResource(module, &HOSTRESOURCES::acceleratorTables,
                                                  &HOSTRESOURCES::acceleratorTableCount, LOWORD(name))
                             : nullptr;
    if (!resource) {
        SetLastError(ERROR_RESOURCE_NAME_NOT_FOUND);
        return nullptr;
    }
    auto table = std::make_shared<AcceleratorTable>();
    if (resource->entries && resource->entryCount > 0)
        table->entries.assign(resource->entries, resource->entries + resource->entryCount);
    return addHandle<HACCEL>(table);
}

int TranslateAcceleratorA(HWND window, HACCEL handle, LPMSG message) {
    auto table = findHandle<AcceleratorTable>(handle);
    if (!table) {
        SetLastError(ERROR_INVALID_HANDLE);
        return 0;
    }
    if (!message || !IsWindow(window))
        return 0;
    BYTE held = heldModifiers(*message);
    // The first matching entry in table order wins. WM_COMMAND carries the entry's command in the
    // low word and 1 in the high word, and 1 is returned to say it was sent.
    for (const ACCEL &entry : table->entries) {
        if (matches(entry, *message, held)) {
            SendMessageA(window, WM_COMMAND, MAKEWPARAM(entry.cmd, 1), 0);
            return 1;
        }
    }
    return 0;
}

BOOL DestroyAcceleratorTable(HACCEL handle) {
    if (!findHandle<AcceleratorTable>(handle)) {
        SetLastError(ERROR_INVALID_HANDLE);
        return FALSE;
    }
    // Removing the handle drops the table; later lookups of the handle fail.
    HandleTable::instance().remove(handle);
    return TRUE;
}
