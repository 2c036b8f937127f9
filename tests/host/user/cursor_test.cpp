// System and module cursors, and the process's current cursor.
#include "host_fixture.h"

#include <windows.h>

#include <set>
#include <thread>

namespace {

// The module holds cursors 112 and 109, the ids the tests load.
const HOSTCURSORRESOURCE kCursors[] = {{112, 16, 15, {}, {}}, {109, 11, 10, {}, {}}};
// Only the cursor pair (kCursors, 2) is set.
const HOSTRESOURCES kResources = {nullptr, 0, kCursors, 2, nullptr, 0, nullptr, 0, nullptr, 0, nullptr, 0};

class CursorTest : public HostTest {
protected:
    void SetUp() override {
        HostTest::SetUp();
        module_ = dzhostRegisterModule("CursorTest.dll", &kResources);
        ASSERT_NE(module_, nullptr);
        // The current cursor belongs to the process, so each test starts, and TearDown ends, with
        // none.
        SetCursor(nullptr);
    }
    void TearDown() override {
        SetCursor(nullptr);
        dzhostUnregisterModule(module_);
        HostTest::TearDown();
    }

    HMODULE module_ = nullptr;
};

TEST_F(CursorTest, EachCursorIsLoadedOnceAndSharedAfterwards) {
    LPCSTR systemIds[] = {IDC_ARROW,   IDC_IBEAM,   IDC_WAIT, IDC_CROSS,
                          IDC_UPARROW, IDC_SIZEALL, IDC_NO,   IDC_HAND};
    std::set<HCURSOR> distinct;
    for (LPCSTR id : systemIds) {
        HCURSOR cursor = LoadCursorA(nullptr, id);
        ASSERT_NE(cursor, nullptr) << LOWORD(id);
        // A second load returns the same handle, so a cursor is shared and not reloaded.
        EXPECT_EQ(LoadCursorA(nullptr, id), cursor) << LOWORD(id);
        distinct.insert(cursor);
    }
    for (WORD id : {112, 109}) {
        HCURSOR cursor = LoadCursorA(module_, MAKEINTRESOURCE(id));
        ASSERT_NE(cursor, nullptr) << id;
        EXPECT_EQ(LoadCursorA(module_, MAKEINTRESOURCE(id)), cursor) << id;
        distinct.insert(cursor);
    }
    // Eight system handles and two module handles must all differ: 8 + 2 = 10.
    EXPECT_EQ(distinct.size(), 10u);
}

TEST_F(CursorTest, UnknownCursorsAreNotFound) {
    struct Case {
        HINSTANCE module;
        LPCSTR name;
    } cases[] = {{nullptr, MAKEINTRESOURCE(32000)},
                 {nullptr, MAKEINTRESOURCE(112)},
                 {module_, MAKEINTRESOURCE(113)},
                 {module_, IDC_ARROW},
                 {nullptr, "ARROW"},
                 {module_, "ROTATE"}};
    for (const Case &c : cases) {
        // Clearing the last error first shows the code comes from this call.
        SetLastError(0);
        EXPECT_EQ(LoadCursorA(c.module, c.name), nullptr);
        EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_RESOURCE_NAME_NOT_FOUND));
    }
}

TEST_F(CursorTest, SetCursorReturnsThePreviousOne) {
    HCURSOR arrow = LoadCursorA(nullptr, IDC_ARROW);
    HCURSOR rotate = LoadCursorA(module_, MAKEINTRESOURCE(112));
    EXPECT_EQ(GetCursor(), nullptr);
    EXPECT_EQ(SetCursor(arrow), nullptr);
    EXPECT_EQ(SetCursor(arrow), arrow);
    EXPECT_EQ(SetCursor(rotate), arrow);
    EXPECT_EQ(GetCursor(), rotate);
    EXPECT_EQ(SetCursor(nullptr), rotate);
    EXPECT_EQ(GetCursor(), nullptr);
}

TEST_F(CursorTest, TheCurrentCursorBelongsToTheProcess) {
    HCURSOR wait = LoadCursorA(nullptr, IDC_WAIT);
    // A cursor set on another thread is seen on this one after the join.
    std::thread([wait] { SetCursor(wait); }).join();
    EXPECT_EQ(GetCursor(), wait);
}

TEST_F(CursorTest, SetCursorRefusesWhatIsNotACursor) {
    HCURSOR arrow = LoadCursorA(nullptr, IDC_ARROW);
    SetCursor(arrow);
    HMENU menu = CreatePopupMenu();
    SetLastError(0);
    // A menu handle cast to a cursor is refused, and the last error is set.
    EXPECT_EQ(SetCursor(reinterpret_cast<HCURSOR>(menu)), nullptr);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_CURSOR_HANDLE));
    // A refused SetCursor leaves the current cursor as it was.
    EXPECT_EQ(GetCursor(), arrow);
    DestroyMenu(menu);
}

TEST_F(CursorTest, DestroyingASharedCursorLeavesItUsable) {
    HCURSOR fly = LoadCursorA(module_, MAKEINTRESOURCE(109));
    // DestroyCursor reports success on a shared cursor, yet the handle stays valid. A new load
    // returns it and it can still be set.
    EXPECT_TRUE(DestroyCursor(fly));
    EXPECT_EQ(LoadCursorA(module_, MAKEINTRESOURCE(109)), fly);
    SetCursor(fly);
    EXPECT_EQ(GetCursor(), fly);
    EXPECT_FALSE(DestroyCursor(nullptr));
}

} // namespace
