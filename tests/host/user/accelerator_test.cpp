// Accelerator tables: keys with their modifiers become WM_COMMAND (id, 1) to the window.
#include "host_fixture.h"

#include <host_test.h>
#include <windows.h>

#include <vector>

namespace {

// FVIRTKEY entries match a virtual-key code with exactly the FCONTROL, FSHIFT and FALT flags
// given. The entry without FVIRTKEY matches the character '+' itself.
const ACCEL kKeys[] = {
    {FVIRTKEY, VK_F1, 57664},
    {FVIRTKEY | FCONTROL, 'O', 201},
    {FVIRTKEY | FCONTROL | FSHIFT, 'O', 202},
    {FVIRTKEY | FALT, VK_RETURN, 203},
    {0, '+', 204}, // a character entry
};
// Table 128 has kKeys as its entries; the count 5 must match kKeys.
const HOSTACCELTABLERESOURCE kTables[] = {{128, kKeys, 5}};
// Only the accelerator pair (kTables, 1) is set; every other pointer and count is empty.
const HOSTRESOURCES kResources = {nullptr, 0, nullptr, 0, nullptr, 0, nullptr, 0, kTables, 1, nullptr, 0};

// Global because the window procedure receives no context of its own.
std::vector<WPARAM> commands; // wParam of every WM_COMMAND the window received

// Records each WM_COMMAND, then lets DefWindowProcA handle every message as usual.
LRESULT CALLBACK commandProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_COMMAND)
        commands.push_back(wParam);
    return DefWindowProcA(window, message, wParam, lParam);
}

class AcceleratorTest : public HostTest {
protected:
    // SetUp runs in this order: clear commands, register the module, create and focus the window,
    // then load table 128 from that module.
    void SetUp() override {
        HostTest::SetUp();
        commands.clear();
        module_ = dzhostRegisterModule("AcceleratorTest.dll", &kResources);
        WNDCLASSA windowClass = {};
        windowClass.lpfnWndProc = commandProcedure;
        windowClass.lpszClassName = "AcceleratorTest";
        ASSERT_NE(RegisterClassA(&windowClass), 0);
        window_ = CreateWindowExA(0, "AcceleratorTest", "keys", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 200,
                                  100, nullptr, nullptr, nullptr, nullptr);
        ASSERT_NE(window_, nullptr);
        SetFocus(window_);
        table_ = LoadAcceleratorsA(module_, MAKEINTRESOURCEA(128));
        ASSERT_NE(table_, nullptr);
        dzhostPumpMessages(100);
    }
    // TearDown releases in reverse order of SetUp.
    void TearDown() override {
        DestroyAcceleratorTable(table_);
        DestroyWindow(window_);
        dzhostUnregisterModule(module_);
        HostTest::TearDown();
    }

    // Presses the keys in order and lets them go in reverse; after each, the messages run as a
    // program's loop runs them: through the table first, translated and dispatched only when no
    // entry took them. The commands that came.
    std::vector<WPARAM> press(std::vector<UINT> keys) {
        // commands is cleared first, so the result holds only this press's commands.
        commands.clear();
        // For example, {VK_CONTROL, 'O'} runs Control down, O down, O up, Control up, draining the
        // queue after each key.
        for (UINT key : keys)
            injectAndRun(key, TRUE);
        for (auto key = keys.rbegin(); key != keys.rend(); ++key)
            injectAndRun(*key, FALSE);
        return commands;
    }
    void injectAndRun(UINT key, BOOL down) {
        dzhostInjectKey(window_, key, down);
        MSG message;
        while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
            // A nonzero result means the table sent WM_COMMAND. That message is then neither
            // translated nor dispatched.
            if (TranslateAcceleratorA(window_, table_, &message))
                continue;
            // TranslateMessage turns Shift with VK_OEM_PLUS into a '+' character message. The same
            // loop then peeks that message, and the table matches it against the character entry.
            TranslateMessage(&message);
            DispatchMessageA(&message);
        }
    }

    HMODULE module_ = nullptr;
    HWND window_ = nullptr;
    HACCEL table_ = nullptr;
};

TEST_F(AcceleratorTest, KeysWithExactlyTheirModifiersSendTheirCommands) {
    const struct {
        std::vector<UINT> keys;
        std::vector<WPARAM> commands;
    } cases[] = {
        {{VK_F1}, {MAKEWPARAM(57664, 1)}},
        {{VK_CONTROL, 'O'}, {MAKEWPARAM(201, 1)}},
        {{VK_CONTROL, VK_SHIFT, 'O'}, {MAKEWPARAM(202, 1)}},
        {{VK_MENU, VK_RETURN}, {MAKEWPARAM(203, 1)}},
        {{VK_SHIFT, VK_OEM_PLUS}, {MAKEWPARAM(204, 1)}}, // '+' as the character it types
        {{'O'}, {}},                                     // without Control
        {{VK_SHIFT, 'O'}, {}},                           // Shift is not Control
        {{VK_CONTROL, VK_F1}, {}},                       // F1 has no modifiers
        {{VK_RETURN}, {}},                               // Enter without Alt
        {{VK_F2}, {}},                                   // a miss
    };
    for (const auto &c : cases)
        EXPECT_EQ(press(c.keys), c.commands)
            << "first key " << c.keys.front() << ", " << c.keys.size() << " keys";
}

TEST_F(AcceleratorTest, OnlyKeyPressesAreTranslated) {
    // The fields are window, message, wParam, lParam, time and point. A key-up for F1 is not
    // translated.
    MSG message{window_, WM_KEYUP, VK_F1, 0, 0, {}};
    EXPECT_EQ(TranslateAcceleratorA(window_, table_, &message), 0);
    message.message = WM_KEYDOWN;
    // commands holds the command as soon as the call returns, with no message loop run.
    EXPECT_NE(TranslateAcceleratorA(window_, table_, &message), 0);
    EXPECT_EQ(commands, std::vector<WPARAM>{MAKEWPARAM(57664, 1)}) << "sent, not posted";
}

TEST_F(AcceleratorTest, BadTablesAndHandles) {
    SetLastError(0);
    // Table 129 does not exist in the module.
    EXPECT_EQ(LoadAcceleratorsA(module_, MAKEINTRESOURCEA(129)), nullptr);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_RESOURCE_NAME_NOT_FOUND));
    MSG message{window_, WM_KEYDOWN, VK_F1, 0, 0, {}};
    HACCEL copy = LoadAcceleratorsA(module_, MAKEINTRESOURCEA(128));
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy, table_) << "each load is a copy of its own";
    EXPECT_TRUE(DestroyAcceleratorTable(copy));
    // A handle already destroyed cannot be destroyed again. It is not translated either, and
    // neither is a null message.
    EXPECT_FALSE(DestroyAcceleratorTable(copy));
    EXPECT_EQ(TranslateAcceleratorA(window_, copy, &message), 0);
    EXPECT_EQ(TranslateAcceleratorA(window_, table_, nullptr), 0);
    EXPECT_TRUE(commands.empty());
}

} // namespace
