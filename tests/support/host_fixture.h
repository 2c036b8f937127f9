// The fixture every host test starts from: the headless display and a host root of its own,
// removed again after the test.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

class HostTest : public ::testing::Test {
protected:
    void SetUp() override {
        setenv("DZ_DISPLAY", "headless", 1);
        char pattern[] = "/tmp/dzhost-test-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        root_ = pattern;
        setenv("DZ_HOST_ROOT", root_.c_str(), 1);
    }
    void TearDown() override {
        std::error_code ignored;
        std::filesystem::remove_all(root_, ignored);
    }
    const std::string &root() const { return root_; }

private:
    std::string root_;
};
