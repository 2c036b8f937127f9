// The file dialog window: the folder's subfolders ("[name]", ".." first) and the files that
// match the chosen filter's patterns in a list, a file-name edit, the filter list, OK and
// Cancel. A double click or Enter on a folder opens it; on a file, or Enter in the edit,
// chooses. A typed folder opens too.
#include "user/file_dialog_window.h"

#include "host_commdlg.h"
#include "host_kernel.h"
#include "host_user.h"
#include "host_controls.h"
#include "host_dialogs.h"
#include "kernel/paths.h"

#include <dirent.h>
#include <fnmatch.h>
#include <strings.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace dzhost {
namespace {

// The controls' identifiers are those of the OS's own file dialog.
enum : WORD { kFolderText = 1090, kEntries = 1120, kFilters = 1136, kName = 1152, kLabel = 0xFFFF };

// Positions and sizes are in dialog units of the 8-point font the resource names. Both labels
// share kLabel because nothing looks them up; the list boxes start with no text.
const HOSTDIALOGITEM kItems[] = {
    {"STATIC", "", kFolderText, SS_LEFT | WS_VISIBLE, 0, 7, 7, 246, 8},
    {"LISTBOX", nullptr, kEntries, LBS_NOTIFY | WS_BORDER | WS_VSCROLL | WS_TABSTOP | WS_VISIBLE, 0, 7, 18,
     246, 100},
    {"STATIC", "File name:", kLabel, SS_LEFT | WS_VISIBLE, 0, 7, 124, 50, 8},
    {"EDIT", "", kName, ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP | WS_VISIBLE, 0, 60, 122, 136, 12},
    {"STATIC", "Files of type:", kLabel, SS_LEFT | WS_VISIBLE, 0, 7, 140, 50, 8},
    {"LISTBOX", nullptr, kFilters, LBS_NOTIFY | WS_BORDER | WS_VSCROLL | WS_TABSTOP | WS_VISIBLE, 0, 60, 138,
     136, 28},
    {"BUTTON", "OK", IDOK, BS_DEFPUSHBUTTON | WS_TABSTOP | WS_VISIBLE, 0, 203, 121, 50, 14},
    {"BUTTON", "Cancel", IDCANCEL, BS_PUSHBUTTON | WS_TABSTOP | WS_VISIBLE, 0, 203, 139, 50, 14},
};
// The one dialog of kResources; runFileDialogWindow asks for it by this number.
constexpr WORD kDialogId = 1;
const HOSTDIALOGRESOURCE kDialogs[] = {
    {kDialogId, DS_MODALFRAME | DS_SETFONT | WS_POPUP | WS_CAPTION | WS_SYSMENU, 0, 0, 0, 260, 172, "Open",
     "MS Sans Serif", 8, kItems, static_cast<int>(sizeof kItems / sizeof kItems[0])}};
// A resource table whose only non-empty part is the dialog list, with one dialog in it.
const HOSTRESOURCES kResources = {nullptr, 0, nullptr, 0, nullptr, 0, kDialogs, 1, nullptr, 0, nullptr, 0};

// Registers the table as a module on the first call only, since the static local is set once;
// later calls reuse that handle.
HMODULE dialogModule() {
    static HMODULE module = dzhostRegisterModule("dzhost-file-dialog", &kResources);
    return module;
}

// One row of the "Files of type" list: the text shown and the patterns taken from its
// ";"-separated list.
struct Filter {
    std::string text;
    std::vector<std::string> patterns;
};

struct Entry {
    std::string name;
    bool folder = false;
};

// Shared by runFileDialogWindow and procedure through DWLP_USER. The entries are in the same order
// as the rows of the entries list, which has no LBS_SORT, so a list index is also an index into
// entries.
struct FileDialogWindow {
    OPENFILENAMEA *ofn = nullptr;
    bool save = false;
    std::string folder;
    std::vector<Filter> filters;
    std::vector<Entry> entries;
};

bool isFolder(const std::string &path) {
    struct stat info;
    return stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

// Avoids a double slash at the root: "/" and "usr" give "/usr", while "/home" and "a" give
// "/home/a".
std::string joined(const std::string &folder, const std::string &name) {
    return folder == "/" ? "/" + name : folder + "/" + name;
}

// Reads pairs of zero-ended strings (text, then patterns) up to an empty text. For
// "Text\0*.txt;*.doc\0\0" it gives one filter with patterns "*.txt" and "*.doc".
std::vector<Filter> filtersOf(const char *pairs) {
    std::vector<Filter> filters;
    for (const char *text = pairs; text && *text;) {
        const char *patterns = text + std::strlen(text) + 1;
        Filter filter{text, {}};
        std::string list = patterns;
        // The `<=` lets the last piece count, and the end > start check skips empty pieces, so
        // "*.a;;*.b" gives two patterns.
        for (size_t start = 0; start <= list.size();) {
            size_t end = std::min(list.find(';', start), list.size());
            if (end > start)
                filter.patterns.push_back(list.substr(start, end - start));
            start = end + 1;
        }
        filters.push_back(filter);
        // A text with no patterns ends the list, because the empty string there may be the list's
        // end and reading past it would leave the table.
        if (!*patterns)
            break;
        text = patterns + std::strlen(patterns) + 1;
    }
    // A null or empty filter table still offers one filter that shows every file.
    if (filters.empty())
        filters.push_back(Filter{"All Files (*.*)", {"*"}});
    return filters;
}

// "*.*" is taken to mean every name, including names with no dot, which fnmatch alone would not
// match. FNM_CASEFOLD ignores case.
bool matches(const Filter &filter, const std::string &name) {
    for (const std::string &pattern : filter.patterns)
        if (pattern == "*.*" || fnmatch(pattern.c_str(), name.c_str(), FNM_CASEFOLD) == 0)
            return true;
    return false;
}

void fill(HWND dialog, FileDialogWindow &window) {
    window.entries.clear();
    std::vector<Entry> folders, files;
    if (DIR *listing = opendir(window.folder.c_str())) {
        // nFilterIndex counts from 1, and 0 means the first filter; a number past the end is held
        // to the last, so 5 with 3 filters picks index 2.
        const Filter &filter = window.filters[std::min<size_t>(
            window.ofn->nFilterIndex ? window.ofn->nFilterIndex - 1 : 0, window.filters.size() - 1)];
        while (dirent *entry = readdir(listing)) {
            std::string name = entry->d_name;
            // Hidden names are never listed. ".." is added apart from the others below, and
            // folders skip the filter.
            if (name == "." || name == ".." || name[0] == '.')
                continue;
            if (isFolder(joined(window.folder, name)))
                folders.push_back({name, true});
            else if (matches(filter, name))
                files.push_back({name, false});
        }
        closedir(listing);
    }
    auto byName = [](const Entry &a, const Entry &b) {
        return strcasecmp(a.name.c_str(), b.name.c_str()) < 0;
    };
    std::sort(folders.begin(), folders.end(), byName);
    std::sort(files.begin(), files.end(), byName);
    // The root has no parent row. A folder that cannot be opened shows only "..".
    if (window.folder != "/")
        window.entries.push_back({"..", true});
    window.entries.insert(window.entries.end(), folders.begin(), folders.end());
    window.entries.insert(window.entries.end(), files.begin(), files.end());
    HWND list = GetDlgItem(dialog, kEntries);
    SendMessageA(list, LB_RESETCONTENT, 0, 0);
    for (const Entry &entry : window.entries) {
        std::string shown = entry.folder ? "[" + entry.name + "]" : entry.name;
        SendMessageA(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(shown.c_str()));
    }
    SetDlgItemTextA(dialog, kFolderText, window.folder.c_str());
}

// realpath folds "..", "." and links, so "/home/a/.." becomes "/home". When the path does not
// resolve, the folder and the list stay as they were.
void openFolder(HWND dialog, FileDialogWindow &window, const std::string &path) {
    char resolved[4096];
    if (!realpath(path.c_str(), resolved))
        return;
    window.folder = resolved;
    SetDlgItemTextA(dialog, kName, "");
    fill(dialog, window);
}

// The entry the list has selected, or null.
const Entry *selectedEntry(HWND dialog, const FileDialogWindow &window) {
    // LB_GETCURSEL gives a negative value when nothing is selected, which the range check turns
    // into null.
    LRESULT index = SendDlgItemMessageA(dialog, kEntries, LB_GETCURSEL, 0, 0);
    return index >= 0 && static_cast<size_t>(index) < window.entries.size() ? &window.entries[index]
                                                                            : nullptr;
}

// OK: a typed folder or a selected one opens; a name is the choice.
void accept(HWND dialog, FileDialogWindow &window) {
    // Enter on a folder of the list, or with no name typed, opens the folder selected.
    const Entry *entry = selectedEntry(dialog, window);
    char typed[4096] = {};
    GetDlgItemTextA(dialog, kName, typed, sizeof typed);
    // The selected folder opens when no name is typed or the list has the focus, so Enter in the
    // list opens the folder even when a name is typed.
    if (entry && entry->folder && (!typed[0] || GetFocus() == GetDlgItem(dialog, kEntries))) {
        openFolder(dialog, window, joined(window.folder, entry->name));
        return;
    }
    if (!typed[0])
        return;
    // A typed name that does not start with "/" is taken inside the folder shown, and it is not
    // resolved the way folders are.
    std::string path = typed[0] == '/' ? typed : joined(window.folder, typed);
    if (isFolder(path)) {
        openFolder(dialog, window, path);
        return;
    }
    // A path too long for the caller's buffer leaves the dialog open, and nothing is written.
    if (path.size() + 1 > window.ofn->nMaxFile)
        return; // no room: the person shortens it
    std::memcpy(window.ofn->lpstrFile, path.c_str(), path.size() + 1);
    // This is the only place the dialog ends with IDOK, and it runs only after the path is
    // written.
    EndDialog(dialog, IDOK);
}

INT_PTR CALLBACK procedure(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    // This is null until WM_INITDIALOG stores the pointer, and any message before then is ignored.
    auto *window = reinterpret_cast<FileDialogWindow *>(GetWindowLongPtrA(dialog, DWLP_USER));
    if (message == WM_INITDIALOG) {
        window = reinterpret_cast<FileDialogWindow *>(lParam);
        SetWindowLongPtrA(dialog, DWLP_USER, lParam);
        const OPENFILENAMEA &ofn = *window->ofn;
        SetWindowTextA(dialog, ofn.lpstrTitle ? ofn.lpstrTitle : (window->save ? "Save As" : "Open"));
        for (const Filter &filter : window->filters)
            SendDlgItemMessageA(dialog, kFilters, LB_ADDSTRING, 0,
                                reinterpret_cast<LPARAM>(filter.text.c_str()));
        // The filter list is 0-based while nFilterIndex counts from 1.
        SendDlgItemMessageA(dialog, kFilters, LB_SETCURSEL, ofn.nFilterIndex ? ofn.nFilterIndex - 1 : 0, 0);
        SetDlgItemTextA(dialog, kName, ofn.lpstrFile);
        fill(dialog, *window);
        SetFocus(GetDlgItem(dialog, kName)); // the person types a name first
        // Returns FALSE, as a dialog procedure does after setting the focus itself.
        return FALSE;
    }
    if (message != WM_COMMAND || !window)
        return FALSE;
    WORD id = LOWORD(wParam), code = HIWORD(wParam);
    // Selecting a file copies its name into the edit, so a double click on a file accepts that
    // name. A double click on a folder opens it.
    if (id == kEntries && (code == LBN_SELCHANGE || code == LBN_DBLCLK)) {
        const Entry *entry = selectedEntry(dialog, *window);
        if (entry && !entry->folder)
            SetDlgItemTextA(dialog, kName, entry->name.c_str());
        if (entry && code == LBN_DBLCLK) {
            if (!entry->folder)
                accept(dialog, *window);
            else
                openFolder(dialog, *window, joined(window->folder, entry->name));
        }
    } else if (id == kFilters && code == LBN_SELCHANGE) {
        // With no selection LB_GETCURSEL is negative, so the sum is 0, which fill takes as the
        // first filter.
        window->ofn->nFilterIndex =
            static_cast<DWORD>(SendDlgItemMessageA(dialog, kFilters, LB_GETCURSEL, 0, 0) + 1);
        fill(dialog, *window);
    } else if (id == IDOK) {
        accept(dialog, *window);
    } else if (id == IDCANCEL) {
        EndDialog(dialog, IDCANCEL);
    } else {
        // Other commands are left unhandled.
        return FALSE;
    }
    return TRUE;
}

} // namespace

bool runFileDialogWindow(OPENFILENAMEA &dialog, bool save) {
    // The state lives on this stack frame, which lasts for the whole modal DialogBoxParamA call,
    // so the pointer kept in DWLP_USER stays valid.
    FileDialogWindow window;
    window.ofn = &dialog;
    window.save = save;
    window.filters = filtersOf(dialog.lpstrFilter);
    std::string start =
        dialog.lpstrInitialDir && *dialog.lpstrInitialDir ? dialog.lpstrInitialDir : currentFolder();
    char resolved[4096];
    // A start folder that does not resolve falls back to the current folder, as given.
    window.folder = realpath(start.c_str(), resolved) ? resolved : currentFolder();
    HWND owner = dialog.hwndOwner && IsWindow(dialog.hwndOwner) ? dialog.hwndOwner : nullptr;
    return DialogBoxParamA(dialogModule(), MAKEINTRESOURCEA(kDialogId), owner, procedure,
                           reinterpret_cast<LPARAM>(&window)) == IDOK;
}

} // namespace dzhost
