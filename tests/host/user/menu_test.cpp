// Menus built from a module's resource table and changed item by item.
#include "host_fixture.h"

#include <windows.h>

#include <string>
#include <vector>

namespace {

// The shape of the library's scene menu, small: command 7 sits both inside "Shade Mode" and
// after it, and the "Help" popup (201, 202) appears under both "3D" and "2D".
const HOSTMENUITEM kShade[] = {{MF_STRING | MF_CHECKED, 101, "Smooth", nullptr},
                               {MF_STRING, 102, "Flat", nullptr},
                               {MF_STRING, 7, "Reset", nullptr},
                               {}};
// The second item is grayed and its text holds bytes above 0x7F. Later checks can then see both a
// state flag and non-ASCII text come through the loader untouched.
const HOSTMENUITEM kHelp[] = {{MF_STRING, 201, "About", nullptr},
                              {MF_STRING | MF_GRAYED, 202,
                               "Gr\xF6\xDF"
                               "e",
                               nullptr},
                              {}};
// Popup entries carry id 0 and point at a child table. Each table closes with a value-initialised
// {} entry that is not counted: kBar yields two items, not three.
const HOSTMENUITEM kThreeD[] = {{MF_POPUP, 0, "Shade Mode", kShade},
                                {MF_SEPARATOR, 0, nullptr, nullptr},
                                {MF_STRING, 7, "Reset", nullptr},
                                {MF_POPUP, 0, "Help", kHelp},
                                {}};
const HOSTMENUITEM kTwoD[] = {{MF_POPUP, 0, "Help", kHelp}, {MF_STRING, 2, "Save As ", nullptr}, {}};
const HOSTMENUITEM kBar[] = {{MF_POPUP, 0, "3D", kThreeD}, {MF_POPUP, 0, "2D", kTwoD}, {}};
// The one menu resource has id 1, which SetUp loads with MAKEINTRESOURCE(1). Only the menu pair of
// HOSTRESOURCES is filled; the five pointer/count pairs after it are empty.
const HOSTMENURESOURCE kMenus[] = {{1, kBar}};
const HOSTRESOURCES kResources = {kMenus, 1, nullptr, 0, nullptr, 0, nullptr, 0, nullptr, 0, nullptr, 0};

// An all-ones UINT. GetMenuItemID gives it for a popup or a missing position, and GetMenuState
// gives it for an item that is not found.
const UINT kNone = static_cast<UINT>(-1);

// Lists each item's id in position order. A popup shows as kNone and a separator as 0, so one
// vector records the whole shape of one level.
std::vector<UINT> commands(HMENU menu) {
    std::vector<UINT> ids;
    for (int position = 0; position < GetMenuItemCount(menu); ++position)
        ids.push_back(GetMenuItemID(menu, position));
    return ids;
}

// The zero-filled buffer makes a failed or text-less lookup come back as "". Text longer than 63
// characters would be cut.
std::string itemText(HMENU menu, UINT item, UINT flags) {
    char buffer[64] = {};
    GetMenuStringA(menu, item, buffer, sizeof buffer, flags);
    return buffer;
}

// Looks the item up by position within this one menu, not by command. Two items sharing an id in
// different popups can therefore be told apart.
bool isChecked(HMENU menu, int position) {
    return GetMenuState(menu, position, MF_BYPOSITION) & MF_CHECKED;
}

// Each test gets a fresh copy of the resource menu plus handles to its "3D", "2D" and "Shade Mode"
// popups. Those three handles belong to bar_'s tree and are not destroyed separately.
class MenuTest : public HostTest {
protected:
    void SetUp() override {
        HostTest::SetUp();
        module_ = dzhostRegisterModule("MenuTest.dll", &kResources);
        ASSERT_NE(module_, nullptr);
        // The assert ends SetUp before GetSubMenu is called on a null menu.
        bar_ = LoadMenuA(module_, MAKEINTRESOURCE(1));
        ASSERT_NE(bar_, nullptr);
        threeD_ = GetSubMenu(bar_, 0);
        twoD_ = GetSubMenu(bar_, 1);
        shade_ = GetSubMenu(threeD_, 0);
    }
    void TearDown() override {
        // Destroying bar_ also invalidates every popup still in its tree, as the last test shows.
        // The module is unregistered only after the menu built from it is gone. When a test has
        // already destroyed bar_, this call just returns FALSE.
        DestroyMenu(bar_);
        dzhostUnregisterModule(module_);
        HostTest::TearDown();
    }

    HMODULE module_ = nullptr;
    HMENU bar_ = nullptr;
    HMENU threeD_ = nullptr;
    HMENU twoD_ = nullptr;
    HMENU shade_ = nullptr;
};

TEST_F(MenuTest, LoadMenuBuildsTheResourceTree) {
    EXPECT_EQ(GetMenuItemCount(bar_), 2);
    EXPECT_EQ(itemText(bar_, 0, MF_BYPOSITION), "3D");
    EXPECT_EQ(GetMenuItemID(bar_, 0), kNone);
    // A popup's state keeps its item count in the high byte. "3D" holds 4 items, so it reads (4 <<
    // 8) | MF_POPUP.
    EXPECT_EQ(GetMenuState(bar_, 0, MF_BYPOSITION), (4u << 8) | MF_POPUP);

    // "3D" holds Shade Mode (popup), a separator (0), Reset (7) and Help (popup).
    EXPECT_EQ(commands(threeD_), (std::vector<UINT>{kNone, 0, 7, kNone}));
    EXPECT_EQ(GetMenuState(threeD_, 1, MF_BYPOSITION), static_cast<UINT>(MF_SEPARATOR));
    EXPECT_EQ(commands(shade_), (std::vector<UINT>{101, 102, 7}));
    EXPECT_EQ(commands(twoD_), (std::vector<UINT>{kNone, 2}));
    EXPECT_EQ(itemText(twoD_, 1, MF_BYPOSITION), "Save As ");

    // States by command reach into popups and keep the resource's marks.
    EXPECT_EQ(GetMenuState(bar_, 101, MF_BYCOMMAND), static_cast<UINT>(MF_CHECKED));
    EXPECT_EQ(GetMenuState(bar_, 102, MF_BYCOMMAND), 0u);
    EXPECT_EQ(GetMenuState(bar_, 202, MF_BYCOMMAND), static_cast<UINT>(MF_GRAYED));

    // Position 2 of "3D" is a plain command and position 9 is out of range, so both give no
    // submenu.
    EXPECT_EQ(GetSubMenu(threeD_, 2), nullptr);
    EXPECT_EQ(GetSubMenu(threeD_, 9), nullptr);
    EXPECT_EQ(GetMenuItemID(bar_, 5), kNone);
    // An unknown command and position 2 of the two-item bar both report kNone, not a zero state.
    EXPECT_EQ(GetMenuState(bar_, 999, MF_BYCOMMAND), kNone);
    EXPECT_EQ(GetMenuState(bar_, 2, MF_BYPOSITION), kNone);
}

TEST_F(MenuTest, LoadMenuMakesANewCopyEachTime) {
    HMENU second = LoadMenuA(module_, MAKEINTRESOURCE(1));
    ASSERT_NE(second, nullptr);
    EXPECT_NE(second, bar_);
    // The popups are new objects too, not shared with the first copy.
    EXPECT_NE(GetSubMenu(second, 0), threeD_);

    // Checking 102 in the second copy leaves bar_'s 102 unchecked, so the two copies share no item
    // state.
    CheckMenuItem(second, 102, MF_BYCOMMAND | MF_CHECKED);
    EXPECT_EQ(GetMenuState(second, 102, MF_BYCOMMAND), static_cast<UINT>(MF_CHECKED));
    EXPECT_EQ(GetMenuState(bar_, 102, MF_BYCOMMAND), 0u);
    EXPECT_TRUE(DestroyMenu(second));
}

TEST_F(MenuTest, LoadMenuOfAnUnknownResourceFails) {
    HMODULE bare = dzhostRegisterModule("MenuTestBare.dll", nullptr);
    struct Case {
        HMODULE module;
        LPCSTR name;
    } cases[] = {{module_, MAKEINTRESOURCE(2)}, {module_, "MENU"}, {bare, MAKEINTRESOURCE(1)}};
    for (const Case &c : cases) {
        // Cleared first, so the check shows that LoadMenuA itself set the error.
        SetLastError(0);
        EXPECT_EQ(LoadMenuA(c.module, c.name), nullptr);
        EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_RESOURCE_NAME_NOT_FOUND));
    }
    dzhostUnregisterModule(bare);
}

TEST_F(MenuTest, CheckMenuItemByCommandChangesTheFirstMatchDepthFirst) {
    // 7 is inside "Shade Mode" (reached first) and directly under "3D" after it.
    EXPECT_EQ(CheckMenuItem(bar_, 7, MF_BYCOMMAND | MF_CHECKED), static_cast<DWORD>(MF_UNCHECKED));
    // Position 2 of shade_ is its 7, and position 2 of threeD_ is the second 7, which stays
    // unchecked.
    EXPECT_TRUE(isChecked(shade_, 2));
    EXPECT_FALSE(isChecked(threeD_, 2));

    // 201 is in "Help" under "3D" and under "2D": the popups are separate copies.
    CheckMenuItem(bar_, 201, MF_BYCOMMAND | MF_CHECKED);
    // Help is position 3 of "3D" and position 0 of "2D". Only the copy under "3D", reached first,
    // is checked.
    EXPECT_TRUE(isChecked(GetSubMenu(threeD_, 3), 0));
    EXPECT_FALSE(isChecked(GetSubMenu(twoD_, 0), 0));

    // The first call returns the resource's MF_CHECKED. The second returns MF_UNCHECKED because
    // the first call cleared it.
    EXPECT_EQ(CheckMenuItem(bar_, 101, MF_BYCOMMAND | MF_UNCHECKED), static_cast<DWORD>(MF_CHECKED));
    EXPECT_EQ(CheckMenuItem(bar_, 101, MF_BYCOMMAND | MF_UNCHECKED), static_cast<DWORD>(MF_UNCHECKED));

    // By position, only shade_ itself is searched. Position 1 is "Flat" (102), which bar_ then
    // sees checked by command.
    EXPECT_EQ(CheckMenuItem(shade_, 1, MF_BYPOSITION | MF_CHECKED), static_cast<DWORD>(MF_UNCHECKED));
    EXPECT_EQ(GetMenuState(bar_, 102, MF_BYCOMMAND), static_cast<UINT>(MF_CHECKED));

    // A missing command and a position past the end (shade_ has 3 items) both return -1 and change
    // nothing.
    EXPECT_EQ(CheckMenuItem(bar_, 999, MF_BYCOMMAND | MF_CHECKED), static_cast<DWORD>(-1));
    EXPECT_EQ(CheckMenuItem(shade_, 3, MF_BYPOSITION | MF_CHECKED), static_cast<DWORD>(-1));
}

TEST_F(MenuTest, EnableMenuItemReturnsThePreviousState) {
    // The previous state is the resource's MF_GRAYED. Enabling clears it, so the state then reads
    // 0.
    EXPECT_EQ(EnableMenuItem(bar_, 202, MF_BYCOMMAND | MF_ENABLED), MF_GRAYED);
    EXPECT_EQ(GetMenuState(bar_, 202, MF_BYCOMMAND), 0u);
    EXPECT_EQ(EnableMenuItem(bar_, 102, MF_BYCOMMAND | MF_GRAYED), MF_ENABLED);
    EXPECT_EQ(EnableMenuItem(shade_, 1, MF_BYPOSITION | MF_DISABLED), MF_GRAYED);
    EXPECT_EQ(GetMenuState(bar_, 102, MF_BYCOMMAND), static_cast<UINT>(MF_DISABLED));
    EXPECT_EQ(EnableMenuItem(bar_, 999, MF_BYCOMMAND | MF_GRAYED), -1);
}

TEST_F(MenuTest, InsertMenuByPosition) {
    struct Case {
        UINT position;
        std::vector<UINT> expected;
    } cases[] = {
        {0, {9, 1, 2, 3}}, {2, {1, 2, 9, 3}}, {3, {1, 2, 3, 9}}, {kNone, {1, 2, 3, 9}}, {50, {1, 2, 3, 9}}};
    for (const Case &c : cases) {
        HMENU menu = CreatePopupMenu();
        for (UINT id : {1u, 2u, 3u})
            ASSERT_TRUE(AppendMenuA(menu, MF_STRING, id, "item"));
        // Streaming c.position labels any failure with its case.
        EXPECT_TRUE(InsertMenuA(menu, c.position, MF_BYPOSITION | MF_STRING, 9, "new")) << c.position;
        EXPECT_EQ(commands(menu), c.expected) << c.position;
        // Looked up by command, so the text check holds wherever item 9 landed.
        EXPECT_EQ(itemText(menu, 9, MF_BYCOMMAND), "new");
        DestroyMenu(menu);
    }
}

TEST_F(MenuTest, InsertMenuByCommandGoesIntoThePopupThatHoldsTheCommand) {
    // The new item goes into shade_, the popup holding 102, just before it, not into bar_. Its
    // check and gray flags are kept as given.
    EXPECT_TRUE(InsertMenuA(bar_, 102, MF_BYCOMMAND | MF_STRING | MF_CHECKED | MF_GRAYED, 150, "Gouraud"));
    EXPECT_EQ(commands(shade_), (std::vector<UINT>{101, 150, 102, 7}));
    EXPECT_EQ(GetMenuState(bar_, 150, MF_BYCOMMAND), static_cast<UINT>(MF_CHECKED | MF_GRAYED));
    EXPECT_EQ(itemText(shade_, 1, MF_BYPOSITION), "Gouraud");
    EXPECT_EQ(GetMenuItemCount(bar_), 2);

    // A failed insert adds nothing anywhere: 151 is not found afterwards.
    EXPECT_FALSE(InsertMenuA(bar_, 999, MF_BYCOMMAND | MF_STRING, 151, "Nowhere"));
    EXPECT_EQ(GetMenuState(bar_, 151, MF_BYCOMMAND), kNone);
}

TEST_F(MenuTest, InsertMenuTakesPopupsAndSeparators) {
    HMENU viewpoints = CreatePopupMenu();
    AppendMenuA(viewpoints, MF_STRING, 20200, "Front");
    AppendMenuA(viewpoints, MF_STRING, 20201, "Top");
    // With MF_POPUP, the id argument carries the submenu handle.
    ASSERT_TRUE(InsertMenuA(threeD_, 0, MF_BYPOSITION | MF_POPUP, reinterpret_cast<UINT_PTR>(viewpoints),
                            "Viewpoints"));
    ASSERT_TRUE(InsertMenuA(threeD_, 1, MF_BYPOSITION | MF_SEPARATOR, 0, nullptr));

    // The same handle comes back, so the popup is attached as given, not copied. Its 20201 also
    // becomes reachable by command from bar_.
    EXPECT_EQ(GetSubMenu(threeD_, 0), viewpoints);
    // The count in the high byte is 2, for Front and Top.
    EXPECT_EQ(GetMenuState(threeD_, 0, MF_BYPOSITION), (2u << 8) | MF_POPUP);
    EXPECT_EQ(itemText(threeD_, 0, MF_BYPOSITION), "Viewpoints");
    EXPECT_EQ(GetMenuState(threeD_, 1, MF_BYPOSITION), static_cast<UINT>(MF_SEPARATOR));
    // A separator has no text, so the zero-filled buffer stays empty.
    EXPECT_EQ(itemText(threeD_, 1, MF_BYPOSITION), "");
    EXPECT_EQ(GetMenuState(bar_, 20201, MF_BYCOMMAND), 0u);
}

TEST_F(MenuTest, InsertMenuRefusesPopupsThatWouldMakeALoop) {
    // A handle destroyed at once, so it no longer names a menu.
    HMENU stale = CreatePopupMenu();
    DestroyMenu(stale);
    struct Case {
        HMENU into;
        HMENU popup;
    } cases[] = {{shade_, shade_}, {shade_, threeD_}, {shade_, bar_}, {shade_, stale}};
    for (const Case &c : cases) {
        EXPECT_FALSE(
            InsertMenuA(c.into, 0, MF_BYPOSITION | MF_POPUP, reinterpret_cast<UINT_PTR>(c.popup), "loop"));
        EXPECT_FALSE(
            ModifyMenuA(c.into, 0, MF_BYPOSITION | MF_POPUP, reinterpret_cast<UINT_PTR>(c.popup), "loop"));
    }
    // None of the eight refused calls changed shade_.
    EXPECT_EQ(commands(shade_), (std::vector<UINT>{101, 102, 7}));
}

TEST_F(MenuTest, ModifyMenuReplacesTheItem) {
    // Found by command, the item is replaced in place: id, text and state all change, while it
    // keeps position 1 in shade_.
    EXPECT_TRUE(ModifyMenuA(bar_, 102, MF_BYCOMMAND | MF_STRING | MF_CHECKED, 103, "Wire"));
    EXPECT_EQ(commands(shade_), (std::vector<UINT>{101, 103, 7}));
    EXPECT_EQ(itemText(bar_, 103, MF_BYCOMMAND), "Wire");
    EXPECT_EQ(GetMenuState(bar_, 103, MF_BYCOMMAND), static_cast<UINT>(MF_CHECKED));

    // An item that no longer opens its popup takes the popup with it.
    EXPECT_TRUE(ModifyMenuA(threeD_, 0, MF_BYPOSITION | MF_STRING, 300, "Plain"));
    EXPECT_EQ(GetMenuItemCount(shade_), -1);
    EXPECT_EQ(GetMenuItemID(threeD_, 0), 300u);

    EXPECT_FALSE(ModifyMenuA(bar_, 999, MF_BYCOMMAND | MF_STRING, 1, "x"));
}

TEST_F(MenuTest, DeleteMenuByCommandRemovesTheFirstMatch) {
    // Only the first 7 found depth first is deleted, the one in "Shade Mode". "3D" keeps all four
    // of its items.
    EXPECT_TRUE(DeleteMenu(bar_, 7, MF_BYCOMMAND));
    EXPECT_EQ(commands(shade_), (std::vector<UINT>{101, 102}));
    EXPECT_EQ(GetMenuItemCount(threeD_), 4);

    // RemoveMenu then takes the 7 directly under "3D". With no 7 left, both later calls fail.
    EXPECT_TRUE(RemoveMenu(bar_, 7, MF_BYCOMMAND));
    EXPECT_EQ(GetMenuItemCount(threeD_), 3);
    EXPECT_FALSE(DeleteMenu(bar_, 7, MF_BYCOMMAND));
    EXPECT_FALSE(RemoveMenu(bar_, 7, MF_BYCOMMAND));
}

TEST_F(MenuTest, DeleteMenuDestroysAPopupAndRemoveMenuKeepsIt) {
    HMENU help = GetSubMenu(threeD_, 3);
    EXPECT_TRUE(RemoveMenu(threeD_, 3, MF_BYPOSITION));
    EXPECT_EQ(GetMenuItemCount(help), 2);
    EXPECT_EQ(GetMenuState(bar_, 201, MF_BYCOMMAND), 0u); // the copy under "2D" remains

    // DeleteMenu on the Shade Mode popup destroys it. shade_ goes invalid and threeD_ drops from 3
    // to 2 items.
    EXPECT_TRUE(DeleteMenu(threeD_, 0, MF_BYPOSITION));
    EXPECT_EQ(GetMenuItemCount(shade_), -1);
    EXPECT_EQ(GetMenuItemCount(threeD_), 2);
    // Position 2 does not exist in a two-item menu.
    EXPECT_FALSE(DeleteMenu(threeD_, 2, MF_BYPOSITION));
    EXPECT_TRUE(DestroyMenu(help));
}

TEST_F(MenuTest, GetMenuStringCopiesWhatFits) {
    char buffer[4] = {'x', 'x', 'x', 'x'};
    // A 4-byte buffer holds 3 characters plus the terminator. "Smooth" is cut to "Smo", and the 3
    // characters copied are returned.
    EXPECT_EQ(GetMenuStringA(bar_, 101, buffer, sizeof buffer, MF_BYCOMMAND), 3);
    EXPECT_STREQ(buffer, "Smo");
    // With a null buffer and size 0, the full length 6 is returned, so a caller can size its
    // buffer.
    EXPECT_EQ(GetMenuStringA(bar_, 101, nullptr, 0, MF_BYCOMMAND), 6);
    EXPECT_EQ(itemText(shade_, 0, MF_BYPOSITION), "Smooth");
    // Bytes above 0x7F come back exactly as stored.
    EXPECT_EQ(itemText(bar_, 202, MF_BYCOMMAND), "Gr\xF6\xDF"
                                                 "e"); // Windows-1252, unchanged
    // A missing command or a position past the end copies nothing and returns 0.
    EXPECT_EQ(GetMenuStringA(bar_, 999, buffer, sizeof buffer, MF_BYCOMMAND), 0);
    EXPECT_EQ(GetMenuStringA(shade_, 3, buffer, sizeof buffer, MF_BYPOSITION), 0);
}

TEST_F(MenuTest, DestroyMenuInvalidatesTheWholeTree) {
    // Taken from "2D" before the destroy, to show the second Help copy goes with the tree as well.
    HMENU help = GetSubMenu(twoD_, 0);
    ASSERT_TRUE(DestroyMenu(bar_));
    // Every handle in the tree fails with ERROR_INVALID_MENU_HANDLE, not only the root.
    for (HMENU menu : {bar_, threeD_, twoD_, shade_, help}) {
        SetLastError(0);
        EXPECT_EQ(GetMenuItemCount(menu), -1);
        EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_MENU_HANDLE));
    }
    // Stale handles make each later call fail with FALSE, null or -1 rather than act. A null menu
    // handle counts as invalid too.
    EXPECT_FALSE(DestroyMenu(bar_));
    EXPECT_EQ(GetSubMenu(bar_, 0), nullptr);
    EXPECT_EQ(CheckMenuItem(bar_, 101, MF_BYCOMMAND | MF_CHECKED), static_cast<DWORD>(-1));
    EXPECT_FALSE(AppendMenuA(shade_, MF_STRING, 1, "late"));
    EXPECT_EQ(GetMenuItemCount(nullptr), -1);
}

} // namespace
