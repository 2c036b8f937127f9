// Icons of registered modules: found by number, loaded once and shared.
#include "host_fixture.h"

#include <windows.h>

#include <memory>

namespace {

class IconTest : public HostTest {
protected:
    void SetUp() override {
        HostTest::SetUp();
        icons_[0].id = 101;
        icons_[0].pixels[0] = 0x00FF0000;
        icons_[1].id = 128;
        resources_ = {nullptr, 0, nullptr, 0, icons_.get(), 2, nullptr, 0};
        module_ = dzhostRegisterModule("IconTest.dll", &resources_);
        ASSERT_NE(module_, nullptr);
    }
    void TearDown() override {
        dzhostUnregisterModule(module_);
        HostTest::TearDown();
    }

    std::unique_ptr<HOSTICONRESOURCE[]> icons_{new HOSTICONRESOURCE[2]()};
    HOSTRESOURCES resources_{};
    HMODULE module_ = nullptr;
};

TEST_F(IconTest, AModulesIconIsFoundByNumberAndShared) {
    HICON first = LoadIconA(module_, MAKEINTRESOURCEA(101));
    HICON second = LoadIconA(module_, MAKEINTRESOURCEA(128));
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_NE(first, second);
    EXPECT_EQ(LoadIconA(module_, MAKEINTRESOURCEA(101)), first);
    EXPECT_TRUE(DestroyIcon(first));
    EXPECT_EQ(LoadIconA(module_, MAKEINTRESOURCEA(101)), first) << "a shared icon outlives DestroyIcon";
}

TEST_F(IconTest, UnknownIconsAreNotFound) {
    const struct {
        HMODULE module;
        LPCSTR name;
    } cases[] = {{module_, MAKEINTRESOURCEA(102)}, {module_, "APPICON"}, {nullptr, MAKEINTRESOURCEA(101)}};
    for (const auto &c : cases) {
        SetLastError(0);
        EXPECT_EQ(LoadIconA(c.module, c.name), nullptr);
        EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_RESOURCE_NAME_NOT_FOUND));
    }
    EXPECT_FALSE(DestroyIcon(nullptr));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_ICON_HANDLE));
}

} // namespace
