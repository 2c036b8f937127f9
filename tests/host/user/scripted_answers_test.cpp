// DZ_ANSWERS: the headless display answers its questions from the list, in order, prints each
// answer after its question, and gives its own answers once the list is used up.
#include "host_fixture.h"

#include <windows.h>

#include <cstdlib>
#include <cstring>
#include <string>

namespace {

// Each test sets DZ_ANSWERS before its first question. TearDown unsets it so later tests get the
// display's own answers.
class ScriptedAnswers : public HostTest {
protected:
    void TearDown() override {
        unsetenv("DZ_ANSWERS");
        HostTest::TearDown();
    }
    // Shows a box with a fixed caption, captures stderr around it and returns the answer. said
    // receives the printed lines when given.
    int box(const char *text, UINT style, std::string *said = nullptr) {
        testing::internal::CaptureStderr();
        int answer = MessageBoxA(nullptr, text, "Dizivava Setup", style);
        std::string output = testing::internal::GetCapturedStderr();
        if (said)
            *said = output;
        return answer;
    }
};

TEST_F(ScriptedAnswers, MessageBoxesAndFileDialogsInOrder) {
    // Entries are split on commas, with surrounding spaces dropped, even around the path. Each
    // question, box or file dialog, takes the next entry.
    setenv("DZ_ANSWERS", "cancel, no,default,retry,yes, /tmp/answers/picture.bmp ,cancel", 1);
    std::string said;
    EXPECT_EQ(box("This will install Dizivava", MB_OKCANCEL, &said), IDCANCEL);
    EXPECT_EQ(said, "Dizivava Setup: This will install Dizivava\nanswer: cancel\n");
    EXPECT_EQ(box("Run the examples?", MB_YESNO), IDNO);
    // "default" picks the box's default button, and DEFBUTTON2 of Yes/No is No.
    EXPECT_EQ(box("Again?", MB_YESNO | MB_DEFBUTTON2), IDNO) << "default: the box's default button";
    EXPECT_EQ(box("Finished.", MB_OK), IDOK) << "an answer that names no button of the box: the default";
    EXPECT_EQ(box("Look at the documentation?", MB_YESNO), IDYES);

    char file[MAX_PATH] = {};
    OPENFILENAMEA ofn = {};
    ofn.lStructSize = sizeof ofn;
    ofn.lpstrFile = file;
    ofn.nMaxFile = sizeof file;
    ofn.lpstrInitialDir = "/tmp";
    ofn.Flags = OFN_NOCHANGEDIR;
    testing::internal::CaptureStderr();
    // The Save As dialog takes the path entry, copies it into lpstrFile and prints both the
    // question and the answer.
    EXPECT_TRUE(GetSaveFileNameA(&ofn));
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "Save As: a file in /tmp\nanswer: /tmp/answers/picture.bmp\n");
    EXPECT_STREQ(file, "/tmp/answers/picture.bmp");
    // The "cancel" entry makes GetOpenFileNameA return FALSE.
    EXPECT_FALSE(GetOpenFileNameA(&ofn)) << "cancel";

    EXPECT_EQ(box("Used up.", MB_YESNO, &said), IDYES) << "the display's own answer again";
    // With the list used up, only the question is printed, with no answer line.
    EXPECT_EQ(said, "Dizivava Setup: Used up.\n");
}

TEST_F(ScriptedAnswers, ANewListStartsOver) {
    setenv("DZ_ANSWERS", "no,no", 1);
    EXPECT_EQ(box("First?", MB_YESNO), IDNO);
    // Setting a new list restarts from its first entry, though "no,no" still had one entry left.
    setenv("DZ_ANSWERS", "yes", 1);
    EXPECT_EQ(box("Second?", MB_YESNOCANCEL | MB_DEFBUTTON3), IDYES);
    // The one-entry list is used up, so the display answers with the default third button, Cancel.
    EXPECT_EQ(box("Third?", MB_YESNOCANCEL | MB_DEFBUTTON3), IDCANCEL);
}

} // namespace
