// The help commands: pages opened from the registry's documentation folder, and the search for
// the folder when it is missing.
#include "commands_fixture.h"

#include <fstream>

namespace {

// Reads the DocuPath value back from the installation key, giving "(no key)" when the key cannot
// be opened and "(none)" when the value query fails, so a test can tell these cases apart from a
// stored folder.
std::string storedDocuPath() {
    HKEY key = nullptr;
    if (RegOpenKeyExA(HKEY_LOCAL_MACHINE, installationKey, 0, KEY_READ, &key) != ERROR_SUCCESS) {
        return "(no key)";
    }
    char value[MAX_PATH] = {};
    // One byte less than the 260-byte buffer is offered, so the zero-initialised last byte still
    // ends the string when the stored value carries no terminating zero of its own.
    DWORD size = sizeof value - 1;
    const LONG result = RegQueryValueExA(key, "DocuPath", nullptr, nullptr, reinterpret_cast<BYTE *>(value), &size);
    RegCloseKey(key);
    return result == ERROR_SUCCESS ? value : "(none)";
}

} // namespace

// Creates docs/pages under root() with a page x.html, giving the file dialog an existing file to
// choose.
class DocumentationTest : public CommandsTest {
protected:
    void SetUp() override {
        CommandsTest::SetUp();
        pages_ = std::filesystem::path(root()) / "docs" / "pages";
        std::filesystem::create_directories(pages_);
        std::ofstream(pages_ / "x.html") << "<html></html>";
    }
    // The trailing "/" matters, because this text is compared exactly with the folder passed to
    // the shell and with the value stored in the registry.
    std::string pagesFolder() const { return pages_.string() + "/"; }
    std::filesystem::path pages_;
};

TEST_F(DocumentationTest, EachHelpCommandOpensItsPageFromTheStoredFolder) {
    storeDocuPath(pagesFolder());
    const struct {
        int id;
        const char *page;
    } commands[] = {{20006, "fsSetting3D.html"}, {20007, "fsKeyboard.html"}, {20022, "fsWelcome_e.html"}};
    for (const auto &help : commands) {
        // Cleared on each turn so that the size check counts only this command's opening.
        opened_.clear();
        command(help.id);
        ASSERT_EQ(opened_.size(), 1u) << help.id;
        EXPECT_EQ(opened_[0].file, help.page);
        EXPECT_EQ(opened_[0].directory, pagesFolder());
        EXPECT_EQ(opened_[0].show, SW_SHOW);
    }
    EXPECT_TRUE(shown_.empty());
    EXPECT_EQ(fileDialogs_, 0);
}

TEST_F(DocumentationTest, TheHomePageIsTheInstalledWelcomePage) {
    storeDocuPath(pagesFolder());
    command(20008);
    ASSERT_EQ(opened_.size(), 1u);
    EXPECT_EQ(opened_[0].file.rfind("file:///", 0), 0u) << opened_[0].file;
    EXPECT_NE(opened_[0].file.find("/doc/dizivava/pages/fsWelcome_e.html"), std::string::npos);
}

// Without a stored folder the user is told, locates a page, and the folder is remembered.
TEST_F(DocumentationTest, AMissingFolderIsAskedForAndRemembered) {
    // The single answer is the full path of x.html, and its folder is what should be remembered as
    // DocuPath.
    typedNames_ = {(pages_ / "x.html").string()};
    smOpenDocu("fsKeyboard.html");
    ASSERT_EQ(shown_.size(), 1u);
    EXPECT_EQ(shown_[0].text, "HTML file not found.\nPlease check DocuPath in the registry");
    EXPECT_EQ(shown_[0].caption, "Dizivava Error Message");
    EXPECT_EQ(fileDialogs_, 1);
    EXPECT_EQ(storedDocuPath(), pagesFolder());
    ASSERT_EQ(opened_.size(), 1u);
    EXPECT_EQ(opened_[0].file, "fsKeyboard.html");
    EXPECT_EQ(opened_[0].directory, pagesFolder());
    EXPECT_EQ(opened_[0].show, SW_SHOWNORMAL);

    // The folder is stored now, so a second page opens with no box and no further file dialog.
    smOpenDocu("fsSetting3D.html");
    EXPECT_EQ(shown_.size(), 1u);
    EXPECT_EQ(fileDialogs_, 1);
    EXPECT_EQ(opened_.size(), 2u);
}

// typedNames_ is empty, so answerFileDialog returns FALSE as if the person pressed Cancel.
TEST_F(DocumentationTest, CancellingTheSearchOpensNothing) {
    smOpenDocu("fsKeyboard.html");
    EXPECT_EQ(shown_.size(), 1u);
    EXPECT_EQ(fileDialogs_, 1);
    EXPECT_TRUE(opened_.empty());
    EXPECT_EQ(storedDocuPath(), "(none)");
}

// Only an existing file is taken: a name in a folder that does not exist stores nothing.
TEST_F(DocumentationTest, TheSearchTakesOnlyAnExistingFile) {
    // The folder "missing" is never created, so the chosen name does not exist.
    typedNames_ = {(pages_ / "missing" / "y.html").string()};
    smOpenDocu("fsKeyboard.html");
    EXPECT_TRUE(opened_.empty());
    EXPECT_EQ(storedDocuPath(), "(none)");
}

TEST_F(DocumentationTest, ShellFailuresOfTheSecondAttemptAreReported) {
    const struct {
        int result;
        const char *message; // null: nothing more shown
    } cases[] = {{0, "\a The operatingsystem is out of memory!"},
                 {SE_ERR_FNF, "File not found!"},
                 {SE_ERR_PNF, "Path not found!"},
                 {SE_ERR_NOASSOC, nullptr}};
    // The box list, dialog count, typed name and stored folder are reset on each turn because the
    // fixture keeps them between turns.
    for (const auto &failure : cases) {
        storeDocuPath(pagesFolder());
        shown_.clear();
        fileDialogs_ = 0;
        typedNames_ = {(pages_ / "x.html").string()};
        shellResult_ = failure.result;
        smOpenDocu("fsKeyboard.html");
        // Expects a second box only when a message is given; SE_ERR_NOASSOC adds none.
        ASSERT_EQ(shown_.size(), failure.message != nullptr ? 2u : 1u) << failure.result;
        EXPECT_EQ(shown_[0].text, "HTML file not found.\nPlease check DocuPath in the registry");
        if (failure.message != nullptr) {
            EXPECT_EQ(shown_[1].text, failure.message);
            EXPECT_EQ(shown_[1].caption, "Dizivava Error Message");
        }
    }
}

// A folder stored without its terminating zero (as older setups wrote it) is read whole; one too
// long for the 260-byte buffer with its zero is not taken, so the user is asked.
TEST_F(DocumentationTest, AStoredFolderIsReadWithinItsBuffer) {
    // Stores the folder without its terminating zero.
    storeDocuPath(pagesFolder(), pagesFolder().size());
    smOpenDocu("fsKeyboard.html");
    ASSERT_EQ(opened_.size(), 1u);
    EXPECT_EQ(opened_[0].directory, pagesFolder());
    EXPECT_TRUE(shown_.empty());

    // For a folder of n characters, 259 − n letters 'q' and a "/" make 260 characters, 261 with
    // the zero; the folder is created so that only its length can make it rejected.
    const std::string filling = pagesFolder() + std::string(MAX_PATH - 1 - pagesFolder().size(), 'q') + "/";
    std::filesystem::create_directories(filling);
    storeDocuPath(filling, filling.size());
    opened_.clear();
    smOpenDocu("fsKeyboard.html");
    // Rejected: nothing opens, and the person is asked exactly once.
    EXPECT_TRUE(opened_.empty());
    EXPECT_EQ(shown_.size(), 1u);
    EXPECT_EQ(fileDialogs_, 1);
}
