// The sample dialog drawn headless; its picture is written to a file when the X11 tests ask
// (DZ_SAMPLE_DIALOG_PICTURE), so that they can hold their X window against it.
#include "host_fixture.h"
#include "sample_dialog.h"

#include <cstdlib>

namespace {

INT_PTR CALLBACK focusFirst(HWND, UINT message, WPARAM, LPARAM) { return message == WM_INITDIALOG; }

class SamplePictureTest : public HostTest {};

TEST_F(SamplePictureTest, IsDrawnAndWrittenWhenAsked) {
    HWND dialog =
        CreateDialogIndirectParamA(nullptr, sample_dialog::dialogTemplate("sample").get(), nullptr, focusFirst, 0);
    ASSERT_NE(dialog, nullptr);
    sample_dialog::fillIn(dialog);
    dzhostPumpMessages(10000);
    sample_dialog::Picture picture = sample_dialog::pictureOf(dialog);
    ASSERT_FALSE(picture.pixels.empty());
    EXPECT_EQ(picture.pixels[static_cast<size_t>(picture.height / 2) * picture.width + picture.width - 2], 0xC0C0C0u)
        << "the dialog's face";
    if (const char *path = std::getenv(sample_dialog::kPictureVariable)) {
        EXPECT_TRUE(sample_dialog::write(picture, path));
    }
    DestroyWindow(dialog);
}

} // namespace
