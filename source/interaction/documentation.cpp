// smOpenDocu: a page of the HTML documentation opened with the program the system associates
// with it. The documentation folder is the registry value "DocuPath" that the setup writes;
// when it is missing or the page cannot be opened there, the user is asked to locate an HTML
// file, and its folder is remembered.
#include "scene/current_scene.h"
#include "scene/cscene.h"
#include "scene/error_box.h"
#include "scene/guard.h"

#include <cstring>
#include <string>

namespace {

constexpr const char *installationKey = "Software\\Rivazode Zevuzaru\\Dizivava\\ViraridoZuro";
constexpr const char *docuPathValue = "DocuPath";

// The key, created when missing; a user who may not change it still reads it.
HKEY openInstallationKey() {
    HKEY key = nullptr;
    if (RegCreateKeyExA(HKEY_LOCAL_MACHINE, installationKey, 0, nullptr, REG_OPTION_NON_VOLATILE,
                        KEY_ALL_ACCESS, nullptr, &key, nullptr) == ERROR_SUCCESS) {
        return key;
    }
    if (RegOpenKeyExA(HKEY_LOCAL_MACHINE, installationKey, 0, KEY_READ, &key) == ERROR_SUCCESS) {
        return key;
    }
    return nullptr;
}

// "DocuPath", terminated within the buffer whatever the stored data holds (a value stored
// without its zero, even one that fills the buffer); empty when missing.
void readDocuPath(HKEY key, char (&directory)[MAX_PATH]) {
    DWORD size = sizeof directory;
    DWORD type = 0;
    if (RegQueryValueExA(key, docuPathValue, nullptr, &type, reinterpret_cast<BYTE *>(directory), &size) !=
            ERROR_SUCCESS ||
        (type != REG_SZ && type != REG_EXPAND_SZ)) {
        size = 0;
    }
    directory[size < sizeof directory ? size : sizeof directory - 1] = '\0';
}

HWND currentSceneWindow() {
    return CURRENT_SCENE != nullptr ? CURRENT_SCENE->window : nullptr;
}

// Asks for an HTML file of the documentation; its folder (ending with the separator) is stored
// as "DocuPath". Empty when the user cancels.
void locateDocumentation(HKEY key, char (&directory)[MAX_PATH]) {
    char file[MAX_PATH] = {};
    char title[MAX_PATH] = {};
    char current[MAX_PATH] = {};
    GetCurrentDirectoryA(sizeof current, current);
    OPENFILENAMEA dialog = {};
    dialog.lStructSize = sizeof dialog;
    dialog.hwndOwner = currentSceneWindow();
    dialog.lpstrFilter = "HTML-File (*.html)\0*.html\0";
    dialog.nFilterIndex = 1;
    dialog.lpstrFile = file;
    dialog.nMaxFile = sizeof file;
    dialog.lpstrFileTitle = title;
    dialog.nMaxFileTitle = sizeof title;
    dialog.lpstrInitialDir = current;
    // Only an existing file is taken, so no missing folder is ever stored.
    dialog.Flags = OFN_OVERWRITEPROMPT | OFN_SHOWHELP | OFN_FILEMUSTEXIST;
    directory[0] = '\0';
    if (!GetOpenFileNameA(&dialog)) {
        return;
    }
    const size_t folderLength = dialog.nFileOffset < sizeof directory ? dialog.nFileOffset : 0;
    std::memcpy(directory, file, folderLength);
    directory[folderLength] = '\0';
    RegSetValueExA(key, docuPathValue, 0, REG_SZ, reinterpret_cast<const BYTE *>(directory),
                   static_cast<DWORD>(folderLength + 1));
}

void reportShellResult(INT_PTR result) {
    switch (result) {
    case 0:
        showErrorBox("\a The operatingsystem is out of memory!");
        break;
    case SE_ERR_FNF:
        showErrorBox("File not found!");
        break;
    case SE_ERR_PNF:
        showErrorBox("Path not found!");
        break;
    default:
        break;
    }
}

} // namespace

extern "C" void smOpenDocu(const char *file) {
    guarded("smOpenDocu", [&] {
        HKEY key = openInstallationKey();
        if (key == nullptr) {
            return 0;
        }
        char directory[MAX_PATH];
        readDocuPath(key, directory);
        if (directory[0] != '\0') {
            const auto opened = reinterpret_cast<INT_PTR>(
                ShellExecuteA(currentSceneWindow(), "open", file, nullptr, directory, SW_SHOW));
            if (opened > 32) {
                RegCloseKey(key);
                return 0;
            }
        }
        showErrorBox("HTML file not found.\nPlease check DocuPath in the registry");
        locateDocumentation(key, directory);
        RegCloseKey(key);
        if (directory[0] != '\0') {
            reportShellResult(
                reinterpret_cast<INT_PTR>(ShellExecuteA(nullptr, "open", file, nullptr, directory, SW_SHOWNORMAL)));
        }
        return 0;
    });
}
