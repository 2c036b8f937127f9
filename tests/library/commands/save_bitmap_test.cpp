// "Bitmap File *.bmp": the scene's picture written under the name the user chose, with ".bmp"
// added where it is missing, and never over an existing file without asking about that file.
#include "commands_fixture.h"

#include <fstream>
#include <iterator>

namespace {

std::string readAll(const std::filesystem::path &path) {
    std::ifstream file(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), {});
}

} // namespace

class SaveBitmapTest : public CommandsTest {
protected:
    void SetUp() override {
        CommandsTest::SetUp();
        folder_ = std::filesystem::path(root()) / "pictures";
        std::filesystem::create_directories(folder_);
        std::filesystem::current_path(folder_);
    }
    std::filesystem::path folder_;
};

TEST_F(SaveBitmapTest, TheSavedFileIsTheScenesSnapshot) {
    render();
    HGLOBAL picture = smDIBfromScene();
    ASSERT_NE(picture, nullptr);
    ASSERT_TRUE(dibWrite((folder_ / "expected.bmp").c_str(), picture));
    GlobalFree(picture);

    typedNames_ = {"picture"};
    command(20017);
    EXPECT_EQ(readAll(folder_ / "picture.bmp"), readAll(folder_ / "expected.bmp"));
}

TEST_F(SaveBitmapTest, TheExtensionIsAddedUnlessTheNameEndsInLowerCaseBmp) {
    const struct {
        const char *typed;
        const char *written;
    } names[] = {{"a", "a.bmp"}, {"b.bmp", "b.bmp"}, {"c.BMP", "c.BMP.bmp"}, {"d.bm", "d.bm.bmp"}};
    for (const auto &name : names) {
        fileDialogs_ = 0;
        typedNames_ = {name.typed};
        command(20017);
        EXPECT_TRUE(std::filesystem::exists(folder_ / name.written)) << name.typed;
    }
    EXPECT_FALSE(std::filesystem::exists(folder_ / "c.BMP"));
}

// "picture" is written as "picture.bmp": an existing "picture.bmp" is asked about first, and
// No returns to the dialog.
TEST_F(SaveBitmapTest, TheFileReallyWrittenIsAskedAboutBeforeItIsReplaced) {
    std::ofstream(folder_ / "picture.bmp") << "keep me";
    boxAnswer_ = IDNO;
    typedNames_ = {"picture", ""};
    command(20017);
    ASSERT_EQ(shown_.size(), 1u);
    EXPECT_EQ(shown_[0].text, "picture.bmp already exists.\nDo you want to replace it?");
    EXPECT_EQ(fileDialogs_, 2);
    EXPECT_EQ(readAll(folder_ / "picture.bmp"), "keep me");

    boxAnswer_ = IDYES;
    fileDialogs_ = 0;
    typedNames_ = {"picture"};
    command(20017);
    EXPECT_EQ(readAll(folder_ / "picture.bmp").substr(0, 2), "BM");
}

// A name that fits the dialog's buffer but not with ".bmp" added is refused, not cut.
TEST_F(SaveBitmapTest, ANameTooLongForTheExtensionIsRefused) {
    const std::string prefix = folder_.string() + "/";
    const std::string name(MAX_PATH - 2 - prefix.size(), 'n');
    typedNames_ = {prefix + name};
    command(20017);
    ASSERT_EQ(shown_.size(), 1u);
    EXPECT_EQ(shown_[0].caption, "Dizivava Error Message");
    EXPECT_TRUE(std::filesystem::is_empty(folder_));
}

TEST_F(SaveBitmapTest, CancellingWritesNothing) {
    command(20017);
    EXPECT_EQ(fileDialogs_, 1);
    EXPECT_TRUE(std::filesystem::is_empty(folder_));
}
