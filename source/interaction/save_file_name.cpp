/*
 * Asks for a bitmap file name. chooseName shows one save dialog, and askSaveFileName appends
 * ".bmp" when the name lacks it. The dialog's overwrite check saw only the typed name, so
 * askSaveFileName asks again about an existing file that has the extension. When the user
 * declines, it shows the dialog again.
 */
#include "interaction/save_file_name.h"

#include "scene/cscene.h"
#include "scene/current_scene.h"
#include "scene/error_box.h"

#include <cstring>
#include <filesystem>
#include <string>

namespace {

constexpr char extension[] = ".bmp";
// The length is four, because sizeof also counts the terminating zero.
constexpr size_t extensionLength = sizeof extension - 1;

bool endsWithExtension(const char *name, size_t length) {
    // The comparison is case-sensitive, so "a.BMP" does not match and becomes "a.BMP.bmp".
    return length >= extensionLength && std::strcmp(name + length - extensionLength, extension) == 0;
}

bool fileExists(const char *path) {
    std::error_code error;
    // With the error_code overload, a path that cannot be checked counts as absent and nothing is
    // thrown.
    return std::filesystem::exists(path, error);
}

// The save dialog once; false when the user cancelled.
bool chooseName(const char *filter, char (&file)[MAX_PATH], char (&title)[256]) {
    char current[MAX_PATH] = {};
    // The dialog starts in the process's current directory.
    GetCurrentDirectoryA(sizeof current, current);
    file[0] = title[0] = '\0';
    OPENFILENAMEA dialog = {};
    dialog.lStructSize = sizeof dialog;
    dialog.hwndOwner = CURRENT_SCENE != nullptr ? CURRENT_SCENE->window : nullptr;
    dialog.lpstrFilter = filter;
    dialog.nFilterIndex = 1;
    dialog.lpstrFile = file;
    dialog.nMaxFile = sizeof file;
    dialog.lpstrFileTitle = title;
    dialog.nMaxFileTitle = sizeof title;
    dialog.lpstrInitialDir = current;
    dialog.Flags = OFN_OVERWRITEPROMPT | OFN_HIDEREADONLY;
    return GetSaveFileNameA(&dialog) != FALSE;
}

} // namespace

void askSaveFileName(const char *filter, char (&name)[MAX_PATH]) {
    name[0] = '\0';
    for (;;) {
        char file[MAX_PATH];
        char title[256];
        if (!chooseName(filter, file, title)) {
            return;
        }
        const size_t length = std::strlen(file);
        if (endsWithExtension(file, length)) {
            // The dialog has already asked before returning an existing file.
            std::memcpy(name, file, length + 1);
            return;
        }
        // For example, with MAX_PATH 260, a 256-character path plus 4 comes to 260 and leaves no
        // room for the terminator, so the name is refused.
        if (length + extensionLength >= sizeof name) {
            showErrorBox("askSaveFileName: The file name is too long!");
            return;
        }
        std::memcpy(name, file, length);
        std::memcpy(name + length, extension, extensionLength + 1);
        // The dialog asked about the name as typed; the file really written is the one with ".bmp".
        const std::string question =
            std::string(title) + extension + " already exists.\nDo you want to replace it?";
        if (!fileExists(name) ||
            MessageBoxA(CURRENT_SCENE != nullptr ? CURRENT_SCENE->window : nullptr, question.c_str(), "Save As",
                        MB_YESNO | MB_ICONWARNING) == IDYES) {
            return;
        }
        // A "No" clears the name and loops back to the save dialog.
        name[0] = '\0';
    }
}
