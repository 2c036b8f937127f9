// The file dialogs headless: the responder chooses as a person would, and the dialog completes
// the choice as the OS does (full path, title, offsets, default extension), refuses what must
// exist and does not, asks before replacing, and never writes past the caller's buffers.
#include "host_fixture.h"

#include <host_test.h>
#include <windows.h>

#include <cstring>
#include <deque>
#include <fstream>
#include <string>
#include <vector>

namespace {

// The names a person types, in order, and the questions the dialog asked meanwhile.
struct DialogScript {
    std::deque<std::string> typed; // "" types nothing; an empty queue cancels
    // Each message box shown, recorded as "caption: text".
    std::vector<std::string> boxes;
    // Answers to the boxes in order; once it is empty, every box gets IDOK.
    std::deque<int> boxAnswers;
    // How many times the dialog was shown, counting each showing after a refusal.
    int asked = 0;
    // Whether the most recent showing was a Save dialog.
    bool save = false;
    DWORD filterIndex = 0; // chosen by the person when not 0
};

// Stands in for the person. It returns FALSE, a cancel, when no names are left or when a name does
// not fit. Otherwise it copies the next name into the caller's buffer.
BOOL chooseFile(void *context, OPENFILENAMEA *ofn, BOOL save) {
    auto *script = static_cast<DialogScript *>(context);
    ++script->asked;
    script->save = save != FALSE;
    if (script->typed.empty())
        return FALSE;
    std::string name = script->typed.front();
    script->typed.pop_front();
    // The name and its terminating zero must fit nMaxFile, or the choice is a cancel.
    if (name.size() + 1 > ofn->nMaxFile)
        return FALSE;
    std::memcpy(ofn->lpstrFile, name.c_str(), name.size() + 1);
    // nFilterIndex changes only when the script sets a nonzero index.
    if (script->filterIndex)
        ofn->nFilterIndex = script->filterIndex;
    return TRUE;
}

// Records the box and gives the next scripted answer.
int answerBox(void *context, HWND, const char *text, const char *caption, UINT) {
    auto *script = static_cast<DialogScript *>(context);
    script->boxes.push_back(std::string(caption) + ": " + text);
    if (script->boxAnswers.empty())
        return IDOK;
    int answer = script->boxAnswers.front();
    script->boxAnswers.pop_front();
    return answer;
}

class FileDialog : public HostTest {
protected:
    // SetUp creates pictures/old.bmp as the file that already exists. It installs chooseFile and
    // answerBox as the responder and zeroes both buffers before rebuilding ofn_.
    void SetUp() override {
        HostTest::SetUp();
        folder_ = root() + "/pictures";
        std::filesystem::create_directories(folder_);
        std::ofstream(folder_ + "/old.bmp") << "BM";
        DZHOSTRESPONDER responder = {};
        responder.context = &script_;
        responder.fileDialog = chooseFile;
        responder.messageBox = answerBox;
        dzhostSetResponder(&responder);
        std::memset(file_, 0, sizeof file_);
        std::memset(title_, 0, sizeof title_);
        ofn_ = OPENFILENAMEA{};
        ofn_.lStructSize = sizeof ofn_;
        // Pairs of description and pattern separated by zeros. The literal's own terminating zero
        // supplies the second zero that ends the list.
        ofn_.lpstrFilter = "Bitmap (*.bmp)\0*.bmp\0";
        ofn_.nFilterIndex = 1;
        ofn_.lpstrFile = file_;
        // file_ has 8 bytes beyond MAX_PATH, so any write past nMaxFile shows up.
        ofn_.nMaxFile = MAX_PATH;
        ofn_.lpstrFileTitle = title_;
        ofn_.nMaxFileTitle = 256;
        // The pointer is into folder_, which lives as long as the fixture.
        ofn_.lpstrInitialDir = folder_.c_str();
        // The default flags ask before replacing and keep the current folder, so only the last
        // test moves it.
        ofn_.Flags = OFN_OVERWRITEPROMPT | OFN_HIDEREADONLY | OFN_NOCHANGEDIR;
    }
    void TearDown() override {
        dzhostSetResponder(nullptr);
        HostTest::TearDown();
    }

    DialogScript script_;
    OPENFILENAMEA ofn_;
    char file_[MAX_PATH + 8];
    char title_[256];
    std::string folder_;
};

TEST_F(FileDialog, TheChoiceAsTheOsGivesIt) {
    struct Case {
        const char *typed;
        const char *defaultExtension;
        std::string path;
        const char *title;
        WORD extensionOffset; // from the start of the name
        bool extensionDifferent;
    };
    // extensionOffset counts from the start of the name. "picture.bmp" gives 8, the character
    // after the dot. "picture" gives 7, its terminating zero. ".jpeg" contributes only "jpe". A
    // typed ".gif" beats the default and sets OFN_EXTENSIONDIFFERENT. "picture." gives
    // nFileExtension 0. "../" is kept unresolved, and an absolute name ignores the initial folder.
    const Case cases[] = {
        {"picture.bmp", nullptr, folder_ + "/picture.bmp", "picture.bmp", 8, false},
        {"picture", nullptr, folder_ + "/picture", "picture", 7, false}, // at the terminating zero
        {"picture", "bmp", folder_ + "/picture.bmp", "picture.bmp", 8, false},
        {"picture", ".jpeg", folder_ + "/picture.jpe", "picture.jpe", 8, false}, // three characters
        {"picture.gif", "bmp", folder_ + "/picture.gif", "picture.gif", 8, true},
        {"picture.", nullptr, folder_ + "/picture.", "picture.", 0, false},
        {"../other.bmp", nullptr, folder_ + "/../other.bmp", "other.bmp", 6, false},
        {"/tmp/absolute.bmp", nullptr, "/tmp/absolute.bmp", "absolute.bmp", 9, false},
    };
    for (const Case &c : cases) {
        script_.typed = {c.typed};
        ofn_.lpstrDefExt = c.defaultExtension;
        ASSERT_TRUE(GetSaveFileNameA(&ofn_)) << c.typed;
        EXPECT_TRUE(script_.save);
        EXPECT_EQ(std::string(file_), c.path) << c.typed;
        EXPECT_STREQ(title_, c.title) << c.typed;
        // nFileOffset is where the title starts in the path. For example, folder_ + "/picture.bmp"
        // has it at its length minus the 11 characters of "picture.bmp".
        EXPECT_EQ(ofn_.nFileOffset, c.path.size() - std::strlen(c.title)) << c.typed;
        // The expected absolute offset is nFileOffset plus the case's offset, or 0 when the case
        // has none.
        WORD expectedExtension = c.extensionOffset ? ofn_.nFileOffset + c.extensionOffset : 0;
        EXPECT_EQ(ofn_.nFileExtension, expectedExtension) << c.typed;
        EXPECT_EQ((ofn_.Flags & OFN_EXTENSIONDIFFERENT) != 0, c.extensionDifferent) << c.typed;
        EXPECT_EQ(CommDlgExtendedError(), 0u);
    }
    EXPECT_TRUE(script_.boxes.empty());
}

TEST_F(FileDialog, ReplacingAFileIsAskedFirst) {
    // The first box answered No shows the dialog again; the second box answered Yes accepts
    // old.bmp.
    script_.typed = {"old.bmp", "old.bmp"};
    script_.boxAnswers = {IDNO, IDYES};
    ASSERT_TRUE(GetSaveFileNameA(&ofn_));
    EXPECT_EQ(script_.asked, 2) << "No lets the person choose again";
    ASSERT_EQ(script_.boxes.size(), 2u);
    EXPECT_EQ(script_.boxes[0], "Save As: old.bmp already exists.\nDo you want to replace it?");
    EXPECT_EQ(std::string(file_), folder_ + "/old.bmp");

    // The script is reset, and the flag is removed for the second part.
    script_ = DialogScript{};
    script_.typed = {"old.bmp"};
    ofn_.Flags &= ~OFN_OVERWRITEPROMPT;
    ASSERT_TRUE(GetSaveFileNameA(&ofn_));
    EXPECT_TRUE(script_.boxes.empty()) << "without the flag nobody asks";
}

TEST_F(FileDialog, WhatMustExistIsRefused) {
    ofn_.lpstrTitle = "Locate HTML";
    ofn_.Flags = OFN_FILEMUSTEXIST | OFN_NOCHANGEDIR;
    // "missing.bmp" gets "File not found", and "none/old.bmp" gets "Path does not exist" with its
    // full path. "" is asked again with no box, which is why there are four showings but two
    // boxes; "old.bmp" is accepted.
    script_.typed = {"missing.bmp", "none/old.bmp", "", "old.bmp"};
    ASSERT_TRUE(GetOpenFileNameA(&ofn_));
    EXPECT_FALSE(script_.save);
    EXPECT_EQ(script_.asked, 4);
    ASSERT_EQ(script_.boxes.size(), 2u);
    EXPECT_EQ(script_.boxes[0],
              "Locate HTML: missing.bmp\nFile not found.\nPlease verify the correct file name was given.");
    EXPECT_EQ(script_.boxes[1],
              "Locate HTML: " + folder_ +
                  "/none/old.bmp\nPath does not exist.\nPlease verify the correct path was given.");
    EXPECT_EQ(std::string(file_), folder_ + "/old.bmp");

    script_ = DialogScript{};
    script_.typed = {"none/new.bmp"};
    ofn_.Flags = OFN_PATHMUSTEXIST | OFN_NOCHANGEDIR;
    // The missing folder is refused with one box, then the empty queue cancels. A cancel leaves
    // the extended error at 0.
    EXPECT_FALSE(GetSaveFileNameA(&ofn_)) << "refused, then cancelled";
    EXPECT_EQ(script_.boxes.size(), 1u);
    EXPECT_EQ(CommDlgExtendedError(), 0u);

    script_ = DialogScript{};
    for (int i = 0; i < 20; ++i)
        script_.typed.push_back("missing.bmp");
    ofn_.Flags = OFN_FILEMUSTEXIST | OFN_NOCHANGEDIR;
    EXPECT_FALSE(GetOpenFileNameA(&ofn_)) << "a person who never gives up is cancelled at last";
}

TEST_F(FileDialog, ABufferTooSmallGetsTheSizeNeededAndNothingPastIt) {
    script_.typed = {"picture.bmp"};
    // The buffer is filled with 'x' so any byte the dialog writes shows up. file_[0] keeps the
    // starting name empty.
    std::memset(file_, 'x', sizeof file_);
    file_[0] = '\0';
    ofn_.nMaxFile = 10;
    EXPECT_FALSE(GetSaveFileNameA(&ofn_));
    EXPECT_EQ(CommDlgExtendedError(), static_cast<DWORD>(FNERR_BUFFERTOOSMALL));
    // On FNERR_BUFFERTOOSMALL, the first two bytes of lpstrFile hold the size needed as a WORD,
    // counting the zero. memcpy reads it without assuming alignment. For example, "/r/pictures"
    // gives 11 + 12 + 1 = 24.
    WORD needed;
    std::memcpy(&needed, file_, sizeof needed);
    EXPECT_EQ(needed, folder_.size() + std::strlen("/picture.bmp") + 1);
    // Only those two bytes may change; every byte from index 2 on must still be 'x'.
    for (size_t i = 2; i < sizeof file_; ++i)
        ASSERT_EQ(file_[i], 'x') << "byte " << i;

    std::memset(title_, 'y', sizeof title_);
    script_.typed = {"picture.bmp"};
    ofn_.nMaxFile = MAX_PATH;
    // With room for 5 bytes, the title keeps four characters and a zero; byte 5 stays untouched.
    ofn_.nMaxFileTitle = 5;
    ASSERT_TRUE(GetSaveFileNameA(&ofn_));
    EXPECT_STREQ(title_, "pict") << "the title cut to fit";
    EXPECT_EQ(title_[5], 'y');
}

TEST_F(FileDialog, CancelAndErrors) {
    // The filter index would be chosen, but the empty queue cancels first, so it never applies.
    script_.filterIndex = 2;
    EXPECT_FALSE(GetOpenFileNameA(&ofn_)) << "the person cancels";
    EXPECT_EQ(CommDlgExtendedError(), 0u);
    EXPECT_STREQ(file_, "");
    // A wrong lStructSize fails with CDERR_STRUCTSIZE before the responder is called, so `asked`
    // stays 1.
    ofn_.lStructSize = 12;
    EXPECT_FALSE(GetOpenFileNameA(&ofn_));
    EXPECT_EQ(CommDlgExtendedError(), static_cast<DWORD>(CDERR_STRUCTSIZE));
    EXPECT_EQ(script_.asked, 1) << "nothing is asked of a record that is not one";

    // With no responder, the headless dialog names on stderr what it would ask, using the initial
    // folder, and then cancels.
    dzhostSetResponder(nullptr);
    ofn_.lStructSize = sizeof ofn_;
    testing::internal::CaptureStderr();
    EXPECT_FALSE(GetSaveFileNameA(&ofn_)) << "headless without answers the dialog cancels";
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "Save As: a file in " + folder_ + "\n");
}

TEST_F(FileDialog, TheChosenFolderBecomesCurrentUnlessAskedNotTo) {
    // The current folder is kept so it can be restored at the end.
    std::string before = std::filesystem::current_path().string();
    std::filesystem::create_directories(folder_ + "/sub");
    script_.typed = {"sub/picture.bmp"};
    script_.filterIndex = 1;
    // Without OFN_NOCHANGEDIR, the current folder becomes the chosen file's folder, here
    // folder_/sub.
    ofn_.Flags = 0;
    ASSERT_TRUE(GetSaveFileNameA(&ofn_));
    EXPECT_EQ(std::filesystem::current_path().string(), folder_ + "/sub");
    // Later tests expect the current folder as it was, so it is restored here.
    std::filesystem::current_path(before);
}

} // namespace
