// GetOpenFileNameA, GetSaveFileNameA and CommDlgExtendedError: what a file dialog does with the
// name a person chose (see host_commdlg.h). The choosing itself is the responder's or the
// display's (user/responder.h).
#include "host_commdlg.h"
#include "host_kernel.h"
#include "host_user.h"
#include "kernel/paths.h"
#include "user/responder.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

thread_local DWORD lastDialogError = 0;

// Room for what a person types, whatever the caller's buffer: the caller's buffer is filled
// only with the final path, and only when it fits.
constexpr size_t kTypedRoom = 32768;
// Refused choices after which a dialog gives up as cancelled, so a responder that keeps giving
// the same refused name cannot hold the program forever.
constexpr int kMaxRefusals = 10;

bool exists(const std::string &path, bool folder) {
    struct stat info;
    return stat(path.c_str(), &info) == 0 && (!folder || S_ISDIR(info.st_mode));
}

// The parts of a chosen path.
struct ChosenPath {
    std::string path;
    size_t nameOffset = 0;      // where the name starts
    size_t extensionOffset = 0; // after the name's last "."; path.size() without one; 0 for a final "."

    std::string folder() const { return nameOffset > 1 ? path.substr(0, nameOffset - 1) : "/"; }
    std::string name() const { return path.substr(nameOffset); }
};

ChosenPath choose(const std::string &typed, const OPENFILENAMEA &dialog) {
    ChosenPath chosen;
    if (!typed.empty() && typed[0] == '/') {
        chosen.path = typed;
    } else {
        std::string folder =
            dialog.lpstrInitialDir && *dialog.lpstrInitialDir ? dialog.lpstrInitialDir : dzhost::currentFolder();
        chosen.path = dzhost::absolutePath(folder + (folder.back() == '/' ? "" : "/") + typed);
    }
    chosen.nameOffset = chosen.path.find_last_of('/') + 1;
    size_t dot = chosen.path.find_last_of('.');
    bool hasExtension = dot != std::string::npos && dot >= chosen.nameOffset;
    if (!hasExtension && dialog.lpstrDefExt && *dialog.lpstrDefExt) {
        std::string extension = dialog.lpstrDefExt[0] == '.' ? dialog.lpstrDefExt + 1 : dialog.lpstrDefExt;
        chosen.path += "." + extension.substr(0, 3); // the OS appends three characters at most
        dot = chosen.path.size() - extension.substr(0, 3).size() - 1;
        hasExtension = true;
    }
    if (!hasExtension)
        chosen.extensionOffset = chosen.path.size();
    else
        chosen.extensionOffset = dot + 1 == chosen.path.size() ? 0 : dot + 1;
    return chosen;
}

// Tells the person why a choice was refused, or asks before replacing; true when it may stand.
bool choiceStands(const ChosenPath &chosen, const OPENFILENAMEA &dialog, bool save) {
    std::string caption = dialog.lpstrTitle ? dialog.lpstrTitle : (save ? "Save As" : "Open");
    HWND owner = dialog.hwndOwner && IsWindow(dialog.hwndOwner) ? dialog.hwndOwner : nullptr;
    auto tell = [&](const std::string &text, UINT style) {
        return dzhost::askMessageBox(owner, text, caption, style);
    };
    bool fileMustExist = !save && (dialog.Flags & OFN_FILEMUSTEXIST);
    if ((dialog.Flags & OFN_PATHMUSTEXIST || fileMustExist) && !exists(chosen.folder(), true)) {
        tell(chosen.path + "\nPath does not exist.\nPlease verify the correct path was given.", MB_OK | MB_ICONWARNING);
        return false;
    }
    if (fileMustExist && !exists(chosen.path, false)) {
        tell(chosen.name() + "\nFile not found.\nPlease verify the correct file name was given.",
             MB_OK | MB_ICONWARNING);
        return false;
    }
    if (save && (dialog.Flags & OFN_OVERWRITEPROMPT) && exists(chosen.path, false))
        return tell(chosen.name() + " already exists.\nDo you want to replace it?", MB_YESNO | MB_ICONWARNING) == IDYES;
    return true;
}

// Hands the choice to the caller; false with FNERR_BUFFERTOOSMALL when the path does not fit.
bool giveChoice(const ChosenPath &chosen, OPENFILENAMEA &dialog) {
    if (chosen.path.size() + 1 > dialog.nMaxFile) {
        if (dialog.nMaxFile >= 2) { // the size needed, in the buffer's first two bytes
            WORD needed = static_cast<WORD>(std::min<size_t>(chosen.path.size() + 1, 0xFFFF));
            std::memcpy(dialog.lpstrFile, &needed, sizeof needed);
        }
        lastDialogError = FNERR_BUFFERTOOSMALL;
        return false;
    }
    std::memcpy(dialog.lpstrFile, chosen.path.c_str(), chosen.path.size() + 1);
    if (dialog.lpstrFileTitle && dialog.nMaxFileTitle > 0) {
        std::string name = chosen.name().substr(0, dialog.nMaxFileTitle - 1);
        std::memcpy(dialog.lpstrFileTitle, name.c_str(), name.size() + 1);
    }
    dialog.nFileOffset = static_cast<WORD>(std::min<size_t>(chosen.nameOffset, 0xFFFF));
    dialog.nFileExtension = static_cast<WORD>(std::min<size_t>(chosen.extensionOffset, 0xFFFF));
    dialog.Flags &= ~OFN_EXTENSIONDIFFERENT;
    if (dialog.lpstrDefExt && chosen.extensionOffset &&
        strcasecmp(chosen.path.c_str() + chosen.extensionOffset, dialog.lpstrDefExt) != 0)
        dialog.Flags |= OFN_EXTENSIONDIFFERENT;
    if (!(dialog.Flags & OFN_NOCHANGEDIR) && chdir(chosen.folder().c_str()) != 0) {
        // The choice stands even where the folder cannot become the current one.
    }
    return true;
}

BOOL runFileDialog(LPOPENFILENAMEA dialog, bool save) {
    lastDialogError = 0;
    if (!dialog || dialog->lStructSize != sizeof(OPENFILENAMEA)) {
        lastDialogError = CDERR_STRUCTSIZE;
        return FALSE;
    }
    if (!dialog->lpstrFile || dialog->nMaxFile == 0) {
        lastDialogError = CDERR_INITIALIZATION;
        return FALSE;
    }
    // The person sees the dialog's own copy: the caller's name to start with, room to type.
    std::vector<char> typed(kTypedRoom, '\0');
    std::memcpy(typed.data(), dialog->lpstrFile, strnlen(dialog->lpstrFile, dialog->nMaxFile));
    typed[kTypedRoom - 1] = '\0';
    OPENFILENAMEA shown = *dialog;
    shown.lpstrFile = typed.data();
    shown.nMaxFile = static_cast<DWORD>(kTypedRoom);
    shown.lpstrFileTitle = nullptr;
    shown.nMaxFileTitle = 0;
    for (int refusals = 0; refusals < kMaxRefusals;) {
        if (!dzhost::askFileDialog(shown, save))
            return FALSE;
        typed[kTypedRoom - 1] = '\0';
        // OK with no name does nothing: the dialog stays, as after a refused name.
        ChosenPath chosen;
        if (!typed[0] || !choiceStands(chosen = choose(typed.data(), *dialog), *dialog, save)) {
            ++refusals;
            continue;
        }
        dialog->nFilterIndex = shown.nFilterIndex;
        return giveChoice(chosen, *dialog) ? TRUE : FALSE;
    }
    return FALSE;
}

} // namespace

BOOL GetOpenFileNameA(LPOPENFILENAMEA ofn) { return runFileDialog(ofn, false); }

BOOL GetSaveFileNameA(LPOPENFILENAMEA ofn) { return runFileDialog(ofn, true); }

DWORD CommDlgExtendedError(void) { return lastDialogError; }
