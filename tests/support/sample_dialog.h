// One dialog drawn the same way by the headless tests and the X11 tests, so that the X window's
// pixels can be held against the headless picture: a check box, an edit and a trackbar, set to
// fixed values.
#pragma once

#include "template_writer.h"

#include <host_test.h>

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

namespace sample_dialog {

constexpr int kCheck = 100;
constexpr int kEdit = 101;
constexpr int kTrackbar = 102;
// Where the headless test writes its picture when the X11 test asks for it.
constexpr const char *kPictureVariable = "DZ_SAMPLE_DIALOG_PICTURE";

inline TemplateWriter dialogTemplate(const char *caption) {
    TemplateWriter writer(DS_SETFONT | WS_POPUP | WS_CAPTION | WS_VISIBLE, 30, 40, 160, 80, caption,
                          "MS Sans Serif", 8, 3);
    writer.item(0x0080, " Light on", kCheck, BS_AUTOCHECKBOX | WS_TABSTOP | WS_VISIBLE, 8, 8, 80, 10);
    writer.item(0x0081, "", kEdit, ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP | WS_VISIBLE, 8, 24, 80, 12);
    writer.item(TRACKBAR_CLASSA, "", kTrackbar, TBS_AUTOTICKS | WS_TABSTOP | WS_VISIBLE, 8, 44, 140, 20);
    return writer;
}

// The values of the picture; the focus stays on the check box, where WM_INITDIALOG put it.
inline void fillIn(HWND dialog) {
    CheckDlgButton(dialog, kCheck, BST_CHECKED);
    SetDlgItemTextA(dialog, kEdit, "12.50");
    SendDlgItemMessageA(dialog, kTrackbar, TBM_SETTICFREQ, 10, 0);
    SendDlgItemMessageA(dialog, kTrackbar, TBM_SETPOS, TRUE, 40);
}

// The picture as width, height and the pixels 0x00RRGGBB.
struct Picture {
    int width = 0;
    int height = 0;
    std::vector<uint32_t> pixels;
};

inline Picture pictureOf(HWND dialog) {
    Picture picture;
    const uint32_t *pixels = dzhostSurfacePixels(dialog, &picture.width, &picture.height);
    if (pixels)
        picture.pixels.assign(pixels, pixels + static_cast<size_t>(picture.width) * picture.height);
    return picture;
}

inline bool write(const Picture &picture, const std::string &path) {
    FILE *file = std::fopen(path.c_str(), "wb");
    if (!file)
        return false;
    bool written = std::fwrite(&picture.width, sizeof picture.width, 1, file) == 1 &&
                   std::fwrite(&picture.height, sizeof picture.height, 1, file) == 1 &&
                   std::fwrite(picture.pixels.data(), sizeof(uint32_t), picture.pixels.size(), file) ==
                       picture.pixels.size();
    return std::fclose(file) == 0 && written;
}

inline bool read(Picture &picture, const std::string &path) {
    FILE *file = std::fopen(path.c_str(), "rb");
    if (!file)
        return false;
    bool ok = std::fread(&picture.width, sizeof picture.width, 1, file) == 1 &&
              std::fread(&picture.height, sizeof picture.height, 1, file) == 1 && picture.width > 0 &&
              picture.height > 0 && picture.width < 10000 && picture.height < 10000;
    if (ok) {
        picture.pixels.resize(static_cast<size_t>(picture.width) * picture.height);
        ok = std::fread(picture.pixels.data(), sizeof(uint32_t), picture.pixels.size(), file) == picture.pixels.size();
    }
    std::fclose(file);
    return ok;
}

} // namespace sample_dialog
