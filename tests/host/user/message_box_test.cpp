// MessageBoxA: the question goes to the responder; headless, the default button answers.
#include "host_fixture.h"

#include <host_test.h>
#include <windows.h>

#include <string>

namespace {

// What the message-box responder was asked, and what it answers.
struct BoxScript {
    // Returned on every call. asked counts the calls, so a test can show that the responder was
    // skipped.
    int answer = IDOK;
    int asked = 0;
    HWND owner = nullptr;
    std::string text;
    std::string caption;
    UINT style = 0;
};

// Fits the responder's messageBox slot. It records each argument in the BoxScript given as context
// and returns the scripted answer. Text and caption are copied into strings, so the checks do not
// depend on the caller's buffers.
int answerBox(void *context, HWND owner, const char *text, const char *caption, UINT style) {
    auto *script = static_cast<BoxScript *>(context);
    ++script->asked;
    script->owner = owner;
    script->text = text;
    script->caption = caption;
    script->style = style;
    return script->answer;
}

class MessageBoxTest : public HostTest {
protected:
    void TearDown() override {
        // Clearing the responder stops a pointer to this test's script_ from reaching later tests.
        dzhostSetResponder(nullptr);
        HostTest::TearDown();
    }
    void answerWith(int answer) {
        script_.answer = answer;
        DZHOSTRESPONDER responder = {};
        responder.context = &script_;
        responder.messageBox = answerBox;
        dzhostSetResponder(&responder);
    }
    // What the box printed on stderr, and its answer.
    std::string headlessOutput(LPCSTR text, LPCSTR caption, UINT style, int *answer) {
        // Capture must begin before MessageBoxA so that the headless line is caught.
        testing::internal::CaptureStderr();
        *answer = MessageBoxA(nullptr, text, caption, style);
        return testing::internal::GetCapturedStderr();
    }

    BoxScript script_;
};

TEST_F(MessageBoxTest, TheResponderIsAskedAndItsAnswerReturned) {
    answerWith(IDNO);
    EXPECT_EQ(MessageBoxA(nullptr, "Delete the viewpoint?", "Dizivava", MB_YESNO | MB_SETFOREGROUND), IDNO);
    EXPECT_EQ(script_.asked, 1);
    EXPECT_EQ(script_.owner, nullptr);
    EXPECT_EQ(script_.text, "Delete the viewpoint?");
    EXPECT_EQ(script_.caption, "Dizivava");
    EXPECT_EQ(script_.style, static_cast<UINT>(MB_YESNO | MB_SETFOREGROUND));
}

TEST_F(MessageBoxTest, NullTextIsEmptyAndANullCaptionReadsError) {
    answerWith(IDOK);
    // MessageBoxA puts "" in place of the null text and "Error" in place of the null caption
    // before the responder sees them.
    MessageBoxA(nullptr, nullptr, nullptr, MB_OK);
    EXPECT_EQ(script_.text, "");
    EXPECT_EQ(script_.caption, "Error");
}

TEST_F(MessageBoxTest, TheOwnerWindowIsPassedOnAndADestroyedOneRefused) {
    WNDCLASSA windowClass = {};
    windowClass.lpfnWndProc = DefWindowProcA;
    windowClass.lpszClassName = "MessageBoxOwner";
    ASSERT_NE(RegisterClassA(&windowClass), 0);
    HWND owner =
        CreateWindowExA(0, "MessageBoxOwner", "owner", 0, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr);
    ASSERT_NE(owner, nullptr);
    answerWith(IDRETRY);

    EXPECT_EQ(MessageBoxA(owner, "text", "caption", MB_RETRYCANCEL), IDRETRY);
    EXPECT_EQ(script_.owner, owner);

    DestroyWindow(owner);
    SetLastError(0);
    // A destroyed owner makes MessageBoxA return 0 with ERROR_INVALID_WINDOW_HANDLE before the
    // responder is asked, so asked stays at 1.
    EXPECT_EQ(MessageBoxA(owner, "text", "caption", MB_RETRYCANCEL), 0);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_WINDOW_HANDLE));
    EXPECT_EQ(script_.asked, 1);
    UnregisterClassA("MessageBoxOwner", nullptr);
}

TEST_F(MessageBoxTest, HeadlessTheDefaultButtonAnswers) {
    struct Case {
        UINT style;
        int expected;
    } cases[] = {
        {MB_OK, IDOK},
        {MB_OK | MB_DEFBUTTON2, IDOK}, // past the last button: the first
        {MB_OKCANCEL, IDOK},
        {MB_OKCANCEL | MB_DEFBUTTON2, IDCANCEL},
        {MB_ABORTRETRYIGNORE, IDABORT},
        {MB_ABORTRETRYIGNORE | MB_DEFBUTTON2, IDRETRY},
        {MB_ABORTRETRYIGNORE | MB_DEFBUTTON3, IDIGNORE},
        {MB_YESNOCANCEL | MB_ICONQUESTION, IDYES},
        {MB_YESNOCANCEL | MB_DEFBUTTON2, IDNO},
        {MB_YESNOCANCEL | MB_DEFBUTTON3, IDCANCEL},
        {MB_YESNO | MB_SETFOREGROUND, IDYES},
        {MB_YESNO | MB_DEFBUTTON2, IDNO},
        {MB_YESNO | MB_DEFBUTTON3, IDYES},
        {MB_RETRYCANCEL, IDRETRY},
        {MB_RETRYCANCEL | MB_DEFBUTTON2 | MB_ICONERROR, IDCANCEL},
    };
    // Every style prints the same "caption: text" line and answers with its default button.
    // std::hex labels failures with the style in hex.
    for (const Case &c : cases) {
        int answer = 0;
        EXPECT_EQ(headlessOutput("text", "caption", c.style, &answer), "caption: text\n")
            << std::hex << c.style;
        EXPECT_EQ(answer, c.expected) << std::hex << c.style;
    }
}

TEST_F(MessageBoxTest, HeadlessTheLineIsUtf8) {
    int answer = 0;
    // Windows-1252: 0xDF is "ß", 0x80 is "€", 0xC4 is "Ä".
    EXPECT_EQ(headlessOutput("Gr\xF6\xDF"
                             "e 5 \x80",
                             "\xC4rger", MB_OK, &answer),
              "\xC3\x84rger: Gr\xC3\xB6\xC3\x9F"
              "e 5 \xE2\x82\xAC\n");
    EXPECT_EQ(answer, IDOK);
}

TEST_F(MessageBoxTest, WithoutABoxAnswerTheDisplayAnswers) {
    // Has a context but no messageBox function, so the display answers just as it does with no
    // responder. The nullptr case then clears the responder outright.
    DZHOSTRESPONDER menusOnly = {};
    menusOnly.context = &script_;
    // script_ is registered first with IDCANCEL. An IDOK answer with asked still at 0 shows that
    // it was replaced, never consulted.
    answerWith(IDCANCEL);
    for (const DZHOSTRESPONDER *responder : {static_cast<const DZHOSTRESPONDER *>(&menusOnly), static_cast<const DZHOSTRESPONDER *>(nullptr)}) {
        dzhostSetResponder(responder);
        int answer = 0;
        EXPECT_EQ(headlessOutput("text", "caption", MB_OKCANCEL, &answer), "caption: text\n");
        EXPECT_EQ(answer, IDOK);
    }
    EXPECT_EQ(script_.asked, 0);
}

} // namespace
