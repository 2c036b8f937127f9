// Version and directories: GetVersionExA, GetCurrentDirectoryA, SetCurrentDirectoryA,
// GetWindowsDirectoryA, GetSystemDirectoryA.
#include "kernel/last_error.h"
#include "kernel/paths.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <string>

namespace {

// The OS's convention for returning a folder: the length copied (without the terminator), or
// when the buffer is too short the size it needs (with the terminator) and nothing copied.
DWORD copyFolderName(const std::string &folder, LPSTR buffer, DWORD bufferSize) {
    if (!buffer || bufferSize <= folder.size())
        return static_cast<DWORD>(folder.size() + 1);
    std::memcpy(buffer, folder.c_str(), folder.size() + 1);
    return static_cast<DWORD>(folder.size());
}

// A folder under the host root, made if missing.
std::string hostFolder(const char *relative) {
    std::string folder = std::string(dzhostRootDirectory()) + relative;
    std::error_code ignored; // left to fail where the folder is used
    std::filesystem::create_directories(folder, ignored);
    return folder;
}

} // namespace

BOOL GetVersionExA(LPOSVERSIONINFOA info) {
    if (!info || info->dwOSVersionInfoSize < sizeof(OSVERSIONINFOA)) {
        SetLastError(ERROR_INSUFFICIENT_BUFFER);
        return FALSE;
    }
    info->dwMajorVersion = 4;
    info->dwMinorVersion = 0;
    info->dwBuildNumber = 1381;
    info->dwPlatformId = VER_PLATFORM_WIN32_NT;
    std::memset(info->szCSDVersion, 0, sizeof info->szCSDVersion);
    return TRUE;
}

DWORD GetCurrentDirectoryA(DWORD bufferSize, LPSTR buffer) {
    std::string folder = dzhost::currentFolder();
    if (folder.empty()) {
        dzhost::setErrorFromErrno(errno);
        return 0;
    }
    return copyFolderName(folder, buffer, bufferSize);
}

BOOL SetCurrentDirectoryA(LPCSTR path) {
    if (!path) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    if (chdir(path) != 0) {
        dzhost::setErrorFromErrno(errno, path);
        return FALSE;
    }
    return TRUE;
}

UINT GetWindowsDirectoryA(LPSTR buffer, UINT bufferSize) {
    return copyFolderName(hostFolder("/windows"), buffer, bufferSize);
}

UINT GetSystemDirectoryA(LPSTR buffer, UINT bufferSize) {
    return copyFolderName(hostFolder("/windows/system"), buffer, bufferSize);
}
