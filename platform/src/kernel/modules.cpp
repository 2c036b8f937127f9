// Modules: dzhostRegisterModule, LoadLibraryA, FreeLibrary, GetModuleHandleA, GetProcAddress,
// GetModuleFileNameA, dzhostModuleResources.
//
// A module is a shared object (or the program) known by a name. The system's own libraries
// register themselves from a constructor when they load, with their resource tables; any other
// library LoadLibraryA opens gets a module that wraps its dlopen handle. Names compare without
// regard to case, with ".dll" optional, through one key: lower case, ".dll" dropped.
//
// Lock order: the module mutex, then the handle table's. dlopen and dlclose run without the
// module mutex, because the constructors and destructors they run register and unregister.
#include "host_kernel.h"
#include "kernel/handle_table.h"

#include <dlfcn.h>
#include <link.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <map>
#include <mutex>
#include <string>

namespace {

struct Module : dzhost::HostObject {
    // Guarded by moduleMutex().
    std::string key;
    std::string path; // the shared object's file
    const HOSTRESOURCES *resources = nullptr;
    void *library = nullptr;     // a dlopen reference this module holds, closed at the last FreeLibrary
    bool inProgram = false;      // symbols are the program's (dlopen(NULL))
    bool selfRegistered = false; // stays until dzhostUnregisterModule
    int loadCount = 0;           // LoadLibraryA references FreeLibrary has not yet released
};

std::mutex &moduleMutex() {
    static auto *mutex = new std::mutex;
    return *mutex;
}

// Registered and loaded modules by key; guarded by moduleMutex().
std::map<std::string, HMODULE> &modulesByKey() {
    static auto *modules = new std::map<std::string, HMODULE>;
    return *modules;
}

bool endsWithDll(const std::string &name) {
    return name.size() >= 4 && strcasecmp(name.c_str() + name.size() - 4, ".dll") == 0;
}

std::string withoutDll(std::string name) {
    if (endsWithDll(name))
        name.resize(name.size() - 4);
    return name;
}

std::string moduleKey(const char *name) {
    std::string key = withoutDll(name);
    std::transform(key.begin(), key.end(), key.begin(), [](unsigned char c) { return std::tolower(c); });
    return key;
}

std::string programPath() {
    char path[4096];
    ssize_t length = readlink("/proc/self/exe", path, sizeof path - 1);
    return length > 0 ? std::string(path, static_cast<size_t>(length)) : std::string();
}

// The program's module, registered on first use under the file name of the program.
HMODULE programModule() {
    static HMODULE program = nullptr; // guarded by moduleMutex()
    if (program)
        return program;
    auto module = std::make_shared<Module>();
    module->path = programPath();
    module->key = moduleKey(module->path.substr(module->path.find_last_of('/') + 1).c_str());
    module->inProgram = true;
    module->selfRegistered = true;
    program = dzhost::addHandle<HMODULE>(module);
    modulesByKey().emplace(module->key, program);
    return program;
}

// The module known by `key`, with the program's module among them; null for none.
std::shared_ptr<Module> findByKey(const std::string &key, HMODULE *handle) {
    programModule();
    auto found = modulesByKey().find(key);
    if (found == modulesByKey().end())
        return nullptr;
    *handle = found->second;
    return dzhost::findHandle<Module>(found->second);
}

std::shared_ptr<Module> findByPath(const std::string &path, HMODULE *handle) {
    for (const auto &entry : modulesByKey()) {
        auto module = dzhost::findHandle<Module>(entry.second);
        if (module && module->path == path) {
            *handle = entry.second;
            return module;
        }
    }
    return nullptr;
}

// The module of a handle; null module names the program.
std::shared_ptr<Module> findModule(HMODULE handle) {
    auto module = dzhost::findHandle<Module>(handle ? handle : programModule());
    if (!module)
        SetLastError(ERROR_INVALID_HANDLE);
    return module;
}

// The file a dlopen handle was loaded from.
std::string libraryPath(void *library) {
    link_map *map = nullptr;
    return dlinfo(library, RTLD_DI_LINKMAP, &map) == 0 && map && map->l_name ? map->l_name : "";
}

// What LoadLibraryA hands to dlopen: a path as it is, a name as "lib<name>.so".
std::string libraryFile(const char *name) {
    return std::strchr(name, '/') ? std::string(name) : "lib" + withoutDll(name) + ".so";
}

// A module for a library just opened: the one it registered while loading (or earlier, when it
// was already in the process), else a new module wrapping it. Holds moduleMutex(); sets
// `surplus` to a dlopen reference the caller must close.
HMODULE adoptLibrary(const std::string &key, void *library, void **surplus) {
    std::string path = libraryPath(library);
    HMODULE handle = nullptr;
    auto module = findByPath(path, &handle);
    if (!module)
        module = findByKey(key, &handle); // loaded by another thread meanwhile
    if (module) {
        if (module->library)
            *surplus = library;
        else
            module->library = library;
        ++module->loadCount;
        return handle;
    }
    module = std::make_shared<Module>();
    module->key = key;
    module->path = path;
    module->library = library;
    module->loadCount = 1;
    handle = dzhost::addHandle<HMODULE>(module);
    modulesByKey().emplace(key, handle);
    return handle;
}

// Looks `name` up in a module's library without holding a new reference to it.
FARPROC findSymbol(const Module &module, const char *name) {
    void *library = module.library;
    bool opened = false;
    if (!library && module.inProgram) {
        library = dlopen(nullptr, RTLD_LAZY);
        opened = true;
    } else if (!library) {
        library = dlopen(module.path.c_str(), RTLD_LAZY | RTLD_NOLOAD);
        opened = true;
    }
    void *symbol = library ? dlsym(library, name) : nullptr;
    if (opened && library)
        dlclose(library);
    return reinterpret_cast<FARPROC>(symbol);
}

} // namespace

HMODULE dzhostRegisterModule(LPCSTR name, const HOSTRESOURCES *resources) {
    if (!name) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    // The caller's shared object is the module's file; the program has no name of its own there.
    Dl_info info;
    link_map *map = nullptr;
    bool found =
        dladdr1(__builtin_return_address(0), &info, reinterpret_cast<void **>(&map), RTLD_DL_LINKMAP);
    bool inProgram = !found || !map || !map->l_name || !map->l_name[0];

    std::lock_guard<std::mutex> lock(moduleMutex());
    std::string key = moduleKey(name);
    HMODULE handle = nullptr;
    auto module = findByKey(key, &handle);
    if (!module) {
        module = std::make_shared<Module>();
        module->key = key;
        handle = dzhost::addHandle<HMODULE>(module);
        modulesByKey()[key] = handle;
    }
    module->path = inProgram ? programPath() : map->l_name;
    module->inProgram = inProgram;
    module->resources = resources;
    module->selfRegistered = true;
    return handle;
}

void dzhostUnregisterModule(HMODULE handle) {
    std::lock_guard<std::mutex> lock(moduleMutex());
    auto module = dzhost::findHandle<Module>(handle);
    if (!module || handle == programModule())
        return;
    auto entry = modulesByKey().find(module->key);
    if (entry != modulesByKey().end() && entry->second == handle)
        modulesByKey().erase(entry);
    dzhost::HandleTable::instance().remove(handle);
}

HMODULE LoadLibraryA(LPCSTR name) {
    if (!name || !name[0]) {
        SetLastError(ERROR_MOD_NOT_FOUND);
        return nullptr;
    }
    std::string key = moduleKey(name);
    {
        std::lock_guard<std::mutex> lock(moduleMutex());
        HMODULE handle = nullptr;
        if (auto module = findByKey(key, &handle)) {
            ++module->loadCount;
            return handle;
        }
    }
    void *library = dlopen(libraryFile(name).c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!library) {
        SetLastError(ERROR_MOD_NOT_FOUND);
        return nullptr;
    }
    void *surplus = nullptr;
    HMODULE handle;
    {
        std::lock_guard<std::mutex> lock(moduleMutex());
        handle = adoptLibrary(key, library, &surplus);
    }
    if (surplus)
        dlclose(surplus);
    return handle;
}

BOOL FreeLibrary(HMODULE handle) {
    void *library = nullptr;
    {
        std::lock_guard<std::mutex> lock(moduleMutex());
        auto module = dzhost::findHandle<Module>(handle);
        if (!module) {
            SetLastError(ERROR_INVALID_HANDLE);
            return FALSE;
        }
        // A module nobody loaded (the program, a library it links) has nothing to release.
        if (module->loadCount == 0 || --module->loadCount > 0)
            return TRUE;
        std::swap(library, module->library);
        if (!module->selfRegistered) {
            modulesByKey().erase(module->key);
            dzhost::HandleTable::instance().remove(handle);
        }
    }
    // Unloading runs the library's destructors, which unregister its module.
    if (library)
        dlclose(library);
    return TRUE;
}

HMODULE GetModuleHandleA(LPCSTR name) {
    std::lock_guard<std::mutex> lock(moduleMutex());
    if (!name)
        return programModule();
    HMODULE handle = nullptr;
    if (!findByKey(moduleKey(name), &handle)) {
        SetLastError(ERROR_MOD_NOT_FOUND);
        return nullptr;
    }
    return handle;
}

FARPROC GetProcAddress(HMODULE handle, LPCSTR name) {
    std::lock_guard<std::mutex> lock(moduleMutex());
    auto module = findModule(handle);
    if (!module)
        return nullptr;
    // Exports by number do not exist on Linux.
    FARPROC symbol = IS_INTRESOURCE(name) ? nullptr : findSymbol(*module, name);
    if (!symbol)
        SetLastError(ERROR_PROC_NOT_FOUND);
    return symbol;
}

// Copies as much as fits (always terminated); a cut name returns bufferSize and
// ERROR_INSUFFICIENT_BUFFER.
DWORD GetModuleFileNameA(HMODULE handle, LPSTR buffer, DWORD bufferSize) {
    std::string path;
    {
        std::lock_guard<std::mutex> lock(moduleMutex());
        auto module = findModule(handle);
        if (!module)
            return 0;
        path = module->path;
    }
    if (!buffer || bufferSize == 0) {
        SetLastError(ERROR_INSUFFICIENT_BUFFER);
        return 0;
    }
    size_t kept = std::min<size_t>(path.size(), bufferSize - 1);
    std::memcpy(buffer, path.data(), kept);
    buffer[kept] = '\0';
    if (kept < path.size()) {
        SetLastError(ERROR_INSUFFICIENT_BUFFER);
        return bufferSize;
    }
    return static_cast<DWORD>(kept);
}

const HOSTRESOURCES *dzhostModuleResources(HMODULE handle) {
    std::lock_guard<std::mutex> lock(moduleMutex());
    auto module = findModule(handle);
    return module ? module->resources : nullptr;
}
