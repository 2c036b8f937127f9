// CopyFileA: content and permissions copied, failIfExists honoured, nothing half-written left.
#include "host_fixture.h"

#include <windows.h>

#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

class KernelCopyFile : public HostTest {
protected:
    std::string path(const std::string &name) const { return root() + "/" + name; }
    std::string read(const std::string &name) const {
        std::ifstream file(path(name), std::ios::binary);
        std::ostringstream text;
        text << file.rdbuf();
        return text.str();
    }
    void write(const std::string &name, const std::string &text) const {
        // The temporary stream is flushed and closed at the end of this statement, so the file is
        // complete before a later read or copy opens it.
        std::ofstream(path(name), std::ios::binary) << text;
    }
    // The names in the root: a copy leaves no temporary behind.
    std::vector<std::string> names() const {
        std::vector<std::string> found;
        for (const auto &entry : std::filesystem::directory_iterator(root()))
            found.push_back(entry.path().filename().string());
        std::sort(found.begin(), found.end());
        return found;
    }
};

TEST_F(KernelCopyFile, CopiesContentAndPermissions) {
    // i * 7 cut to a char gives a 256-byte pattern that includes zero bytes. A copy that stops at
    // a NUL or after one buffer's worth would differ.
    std::string content(300000, '\0');
    for (size_t i = 0; i < content.size(); ++i)
        content[i] = static_cast<char>(i * 7);
    write("source.bin", content);
    // 0640 differs from the usual default creation mode, so a matching target mode shows the
    // permissions were copied, not just defaulted.
    chmod(path("source.bin").c_str(), 0640);

    ASSERT_TRUE(CopyFileA(path("source.bin").c_str(), path("target.bin").c_str(), TRUE));
    EXPECT_EQ(read("target.bin"), content);
    struct stat info;
    stat(path("target.bin").c_str(), &info);
    EXPECT_EQ(info.st_mode & 0777, 0640u);
    EXPECT_EQ(names(), (std::vector<std::string>{"source.bin", "target.bin"}));
}

TEST_F(KernelCopyFile, FailIfExistsDecidesAboutAnExistingTarget) {
    write("source.txt", "new");
    write("target.txt", "old");
    SetLastError(0);
    // With failIfExists set and a target already present, the call must fail with
    // ERROR_FILE_EXISTS and leave the old content in place.
    EXPECT_FALSE(CopyFileA(path("source.txt").c_str(), path("target.txt").c_str(), TRUE));
    EXPECT_EQ(GetLastError(), DWORD(ERROR_FILE_EXISTS));
    EXPECT_EQ(read("target.txt"), "old");

    EXPECT_TRUE(CopyFileA(path("source.txt").c_str(), path("target.txt").c_str(), FALSE));
    EXPECT_EQ(read("target.txt"), "new");
    // After an overwrite only the two files remain, so no temporary name is left behind.
    EXPECT_EQ(names(), (std::vector<std::string>{"source.txt", "target.txt"}));
}

TEST_F(KernelCopyFile, FailuresReportTheOsError) {
    write("source.txt", "x");
    struct Case {
        const char *from, *to;
        DWORD error;
    };
    const Case cases[] = {
        {"missing.txt", "target.txt", ERROR_FILE_NOT_FOUND},
        {"no-folder/missing.txt", "target.txt", ERROR_PATH_NOT_FOUND},
        {"source.txt", "no-folder/target.txt", ERROR_PATH_NOT_FOUND},
    };
    for (const auto &c : cases) {
        SetLastError(0);
        // The three cases cover a missing source, a missing source folder and a missing target
        // folder. The missing folders map to ERROR_PATH_NOT_FOUND, not FILE_NOT_FOUND.
        EXPECT_FALSE(CopyFileA(path(c.from).c_str(), path(c.to).c_str(), FALSE)) << c.from << " → " << c.to;
        EXPECT_EQ(GetLastError(), c.error) << c.from << " → " << c.to;
    }
    // None of the failed copies may create target.txt or any other entry.
    EXPECT_EQ(names(), (std::vector<std::string>{"source.txt"}));
}

TEST_F(KernelCopyFile, CopyOntoItselfKeepsTheContent) {
    write("same.txt", "unchanged");
    // Source and target are the same path and overwriting is allowed. A copy that truncated the
    // target before reading would empty the source, so the content must survive.
    EXPECT_TRUE(CopyFileA(path("same.txt").c_str(), path("same.txt").c_str(), FALSE));
    EXPECT_EQ(read("same.txt"), "unchanged");
}
