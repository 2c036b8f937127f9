// LoadStringA: a module's strings copied as the OS copies them.
#include "host_fixture.h"

#include <windows.h>

#include <cstring>
#include <string>

namespace {

const HOSTSTRINGRESOURCE kStrings[] = {{128, " Dizivava: MFC Example"}, {129, "MfcDemo Windows!"}, {130, ""}};
// Only the string table is filled: each other null pointer comes with a count of 0, and kStrings
// with its 3 entries.
const HOSTRESOURCES kResources = {nullptr, 0, nullptr, 0, nullptr, 0, nullptr, 0, nullptr, 0, kStrings, 3};

class StringTableTest : public HostTest {
protected:
    void SetUp() override {
        HostTest::SetUp();
        // TearDown unregisters the module again, so each test starts from its own registration.
        module_ = dzhostRegisterModule("StringTableTest.dll", &kResources);
        ASSERT_NE(module_, nullptr);
    }
    void TearDown() override {
        dzhostUnregisterModule(module_);
        HostTest::TearDown();
    }
    HMODULE module_ = nullptr;
};

TEST_F(StringTableTest, StringsAreCopiedTerminatedAndCutToTheBuffer) {
    const struct {
        UINT id;
        int bufferSize;
        int length;
        const char *text;
    } cases[] = {
        {128, 64, 22, " Dizivava: MFC Example"},
        {129, 64, 16, "MfcDemo Windows!"},
        {129, 17, 16, "MfcDemo Windows!"},
        {129, 16, 15, "MfcDemo Windows"},
        {129, 8, 7, "MfcDemo"},
        {129, 1, 0, ""},
        {130, 64, 0, ""},
    };
    // Lengths exclude the terminator: "MfcDemo Windows!" is 16, so a 17-byte buffer holds it
    // whole, 16 drops the '!' for the terminator, and a 1-byte buffer gets only the terminator.
    for (const auto &c : cases) {
        char buffer[65];
        std::memset(buffer, 'x', sizeof buffer);
        EXPECT_EQ(LoadStringA(module_, c.id, buffer, c.bufferSize), c.length)
            << c.id << " into " << c.bufferSize;
        EXPECT_STREQ(buffer, c.text) << c.id << " into " << c.bufferSize;
        // The buffer has 65 bytes, so index bufferSize, at most 64, is the first byte past the
        // room given and must keep its 'x'.
        EXPECT_EQ(buffer[c.bufferSize], 'x') << "nothing written past the buffer";
    }
}

TEST_F(StringTableTest, MissingStringsGiveZeroAndAnEmptyBuffer) {
    const struct {
        HMODULE module;
        UINT id;
    } cases[] = {{module_, 127}, {module_, 0x10080}, {nullptr, 128}};
    for (const auto &c : cases) {
        char buffer[8] = "old";
        SetLastError(0);
        EXPECT_EQ(LoadStringA(c.module, c.id, buffer, sizeof buffer), 0) << c.id;
        EXPECT_STREQ(buffer, "") << c.id;
        EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_RESOURCE_NAME_NOT_FOUND)) << c.id;
    }
    EXPECT_EQ(LoadStringA(module_, 128, nullptr, 8), 0);
    char untouched[4] = "old";
    // A null buffer or a size of 0 also gives 0, and the zero-size call leaves the buffer as it
    // was.
    EXPECT_EQ(LoadStringA(module_, 128, untouched, 0), 0);
    EXPECT_STREQ(untouched, "old");
}

} // namespace
