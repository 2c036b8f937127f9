// The classic file calls: OpenFile styles, the _l* calls, error codes and long paths.
#include "host_fixture.h"

#include <windows.h>

#include <sys/stat.h>

#include <cstring>
#include <fstream>
#include <sstream>
#include <string>

namespace {

std::string readAll(const std::string &path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

void writeAll(const std::string &path, const std::string &text) {
    std::ofstream(path, std::ios::binary) << text;
}

} // namespace

class KernelFiles : public HostTest {
protected:
    std::string path(const std::string &name) const { return root() + "/" + name; }
};

TEST_F(KernelFiles, CreateWriteReadSeek) {
    OFSTRUCT record;
    // OF_CREATE | OF_WRITE creates the file and fills record with its own size and the full path
    // it opened.
    HFILE file = OpenFile(path("data.bin").c_str(), &record, OF_CREATE | OF_WRITE);
    ASSERT_NE(file, HFILE_ERROR);
    EXPECT_EQ(record.cBytes, sizeof record);
    EXPECT_STREQ(record.szPathName, path("data.bin").c_str());
    EXPECT_EQ(_lwrite(file, "hello world", 11), 11u);
    EXPECT_EQ(_lclose(file), 0);

    file = OpenFile(path("data.bin").c_str(), &record, OF_READ);
    ASSERT_NE(file, HFILE_ERROR);
    char buffer[32] = {};
    // The buffer is zeroed beforehand because _lread writes no terminator. The read asks for 32
    // bytes and gets the 11 the file holds.
    EXPECT_EQ(_lread(file, buffer, sizeof buffer), 11u) << "a read past the end returns what there is";
    EXPECT_STREQ(buffer, "hello world");
    EXPECT_EQ(_lread(file, buffer, sizeof buffer), 0u) << "at the end";

    struct Seek {
        LONG offset;
        int origin;
        LONG position;
        const char *rest;
    };
    // In this 11-byte file, -5 from the end is position 6, the same as 6 from the start, so both
    // seeks leave "world".
    const Seek seeks[] = {
        {6, FILE_BEGIN, 6, "world"},
        {-5, FILE_END, 6, "world"},
        {0, FILE_BEGIN, 0, "hello world"},
    };
    for (const auto &seek : seeks) {
        EXPECT_EQ(_llseek(file, seek.offset, seek.origin), seek.position);
        // Cleared before each read so text left from an earlier, longer read cannot trail the new
        // one.
        std::memset(buffer, 0, sizeof buffer);
        _lread(file, buffer, sizeof buffer);
        EXPECT_STREQ(buffer, seek.rest);
    }
    _llseek(file, 2, FILE_BEGIN);
    // FILE_CURRENT adds to the position set just before: 2 + 3 = 5.
    EXPECT_EQ(_llseek(file, 3, FILE_CURRENT), 5);
    // Origin 7 is none of FILE_BEGIN, FILE_CURRENT or FILE_END, so the seek fails.
    EXPECT_EQ(_llseek(file, 0, 7), HFILE_ERROR) << "unknown origin";
    EXPECT_EQ(_lclose(file), 0);
}

TEST_F(KernelFiles, CreateTruncatesAndReadWriteUpdates) {
    writeAll(path("old.txt"), "a long old content");
    // A null record is accepted. OF_CREATE truncates the existing 18-byte file, so only "new"
    // remains.
    HFILE file = OpenFile(path("old.txt").c_str(), nullptr, OF_CREATE | OF_READWRITE);
    ASSERT_NE(file, HFILE_ERROR);
    EXPECT_EQ(_lwrite(file, "new", 3), 3u);
    _lclose(file);
    EXPECT_EQ(readAll(path("old.txt")), "new");

    // Without OF_CREATE the content stays, and seeking to the end before writing appends "er".
    file = OpenFile(path("old.txt").c_str(), nullptr, OF_READWRITE);
    _llseek(file, 0, FILE_END);
    _lwrite(file, "er", 2);
    _lclose(file);
    EXPECT_EQ(readAll(path("old.txt")), "newer");
}

TEST_F(KernelFiles, ExistTestsAndDeleteDeletes) {
    writeAll(path("here.txt"), "x");
    OFSTRUCT record;
    // OF_EXIST on a present file returns a positive value and clears nErrCode.
    EXPECT_GT(OpenFile(path("here.txt").c_str(), &record, OF_EXIST), 0);
    EXPECT_EQ(record.nErrCode, 0);
    // OF_DELETE removes the file, which stat then confirms.
    EXPECT_GT(OpenFile(path("here.txt").c_str(), &record, OF_DELETE), 0);
    struct stat info;
    EXPECT_NE(stat(path("here.txt").c_str(), &info), 0);
}

TEST_F(KernelFiles, FailuresReportTheOsError) {
    mkdir(path("folder").c_str(), 0755);
    struct Case {
        const char *name;
        UINT style;
        DWORD error;
    };
    // Missing files give FILE_NOT_FOUND and missing parents give PATH_NOT_FOUND. Opening a folder
    // as a file, for reading or writing, gives ACCESS_DENIED.
    const Case cases[] = {
        {"missing.txt", OF_READ, ERROR_FILE_NOT_FOUND},
        {"missing.txt", OF_EXIST, ERROR_FILE_NOT_FOUND},
        {"missing.txt", OF_DELETE, ERROR_FILE_NOT_FOUND},
        {"no-folder/missing.txt", OF_READ, ERROR_PATH_NOT_FOUND},
        {"no-folder/new.txt", OF_CREATE | OF_WRITE, ERROR_PATH_NOT_FOUND},
        {"folder", OF_READ, ERROR_ACCESS_DENIED},
        {"folder", OF_WRITE, ERROR_ACCESS_DENIED},
    };
    for (const auto &c : cases) {
        OFSTRUCT record;
        SetLastError(0);
        EXPECT_EQ(OpenFile(path(c.name).c_str(), &record, c.style), HFILE_ERROR) << c.name;
        // The error must be reported twice, in the record's nErrCode and as the thread's last
        // error.
        EXPECT_EQ(record.nErrCode, c.error) << c.name << " style " << c.style;
        EXPECT_EQ(GetLastError(), c.error) << c.name << " style " << c.style;
    }
}

TEST_F(KernelFiles, PathsLongerThanTheRecordWork) {
    std::string folder = root();
    // Each pass adds a 26-character segment and creates it, one level at a time, since mkdir makes
    // no parents. Looping until 300 puts the path past what szPathName holds.
    while (folder.size() < 300) {
        folder += "/a-rather-long-folder-name";
        ASSERT_EQ(mkdir(folder.c_str(), 0755), 0);
    }
    std::string full = folder + "/file.txt";
    OFSTRUCT record;
    HFILE file = OpenFile(full.c_str(), &record, OF_CREATE | OF_WRITE);
    ASSERT_NE(file, HFILE_ERROR);
    _lwrite(file, "deep", 4);
    _lclose(file);
    EXPECT_EQ(readAll(full), "deep");
    // The file is made at the full path, but szPathName keeps only OFS_MAXPATHNAME - 1 characters
    // plus a terminator, a prefix of the full path.
    EXPECT_EQ(std::strlen(record.szPathName), size_t(OFS_MAXPATHNAME - 1)) << "cut to fit, terminated";
    EXPECT_EQ(full.compare(0, OFS_MAXPATHNAME - 1, record.szPathName), 0);
    EXPECT_GT(OpenFile(full.c_str(), &record, OF_EXIST), 0);
    EXPECT_TRUE(DeleteFileA(full.c_str()));
}

TEST_F(KernelFiles, LopenAndLcreat) {
    // Attribute 0 creates a plain file, open for writing.
    HFILE file = _lcreat(path("made.txt").c_str(), 0);
    ASSERT_NE(file, HFILE_ERROR);
    _lwrite(file, "made", 4);
    _lclose(file);
    file = _lopen(path("made.txt").c_str(), OF_READ);
    ASSERT_NE(file, HFILE_ERROR);
    char buffer[8] = {};
    EXPECT_EQ(_lread(file, buffer, 8), 4u);
    // A write on a handle opened with OF_READ fails with HFILE_ERROR, compared here as a UINT.
    EXPECT_EQ(_lwrite(file, "x", 1), static_cast<UINT>(HFILE_ERROR)) << "opened for reading only";
    _lclose(file);
    EXPECT_EQ(_lopen(path("absent.txt").c_str(), OF_READ), HFILE_ERROR);
    EXPECT_EQ(GetLastError(), DWORD(ERROR_FILE_NOT_FOUND));
}

TEST_F(KernelFiles, ClosedDescriptorFails) {
    HFILE file = _lcreat(path("closed.txt").c_str(), 0);
    _lclose(file);
    char buffer[4];
    SetLastError(0);
    // Every _l call on a closed handle fails, and the last error is ERROR_INVALID_HANDLE.
    EXPECT_EQ(_lread(file, buffer, 4), static_cast<UINT>(HFILE_ERROR));
    EXPECT_EQ(GetLastError(), DWORD(ERROR_INVALID_HANDLE));
    EXPECT_EQ(_lwrite(file, "x", 1), static_cast<UINT>(HFILE_ERROR));
    EXPECT_EQ(_llseek(file, 0, FILE_BEGIN), HFILE_ERROR);
    EXPECT_EQ(_lclose(file), HFILE_ERROR);
}

TEST_F(KernelFiles, DeleteFileErrors) {
    writeAll(path("doomed.txt"), "x");
    EXPECT_TRUE(DeleteFileA(path("doomed.txt").c_str()));
    SetLastError(0);
    EXPECT_FALSE(DeleteFileA(path("doomed.txt").c_str()));
    EXPECT_EQ(GetLastError(), DWORD(ERROR_FILE_NOT_FOUND));
    mkdir(path("folder").c_str(), 0755);
    // Deleting a folder as if it were a file fails with ERROR_ACCESS_DENIED.
    EXPECT_FALSE(DeleteFileA(path("folder").c_str()));
    EXPECT_EQ(GetLastError(), DWORD(ERROR_ACCESS_DENIED));
}
