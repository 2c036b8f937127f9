// Modules: registration and lookup by name, loading real shared objects, the program's module.
#include "host_fixture.h"

#include <windows.h>

#include <dlfcn.h>
#include <unistd.h>

#include <climits>
#include <cmath>
#include <cstdlib>
#include <string>

namespace {

// Resolves links and relative parts so that two spellings of one file compare equal. A path that
// cannot be resolved gives an empty string, and free accepts the null that realpath returns in
// that case.
std::string realPath(const std::string &path) {
    char *real = realpath(path.c_str(), nullptr);
    std::string result = real ? real : "";
    std::free(real);
    return result;
}

// The file of the shared object that holds `address`.
std::string objectFile(const void *address) {
    Dl_info info;
    // dladdr fails for an address that lies in no loaded object, and dli_fname may be null. Both
    // cases give an empty string, which the caller asserts against.
    return dladdr(address, &info) && info.dli_fname ? info.dli_fname : "";
}

std::string moduleFile(HMODULE module) {
    char buffer[PATH_MAX];
    // The returned length counts the characters copied, without the zero, so the string is built
    // from that length rather than from the zero.
    DWORD length = GetModuleFileNameA(module, buffer, sizeof buffer);
    return std::string(buffer, length);
}

// Only the address of this object matters: the tests check that dzhostModuleResources hands back
// this same pointer for the module registered with it.
const HOSTRESOURCES testResources = {nullptr, 0, nullptr, 0, nullptr, 0, nullptr, 0, nullptr, 0, nullptr, 0};

} // namespace

class KernelModules : public HostTest {};

TEST_F(KernelModules, RegisteredNamesMatchWithoutCaseOrDll) {
    // The name is registered with its ".dll" ending. The loop below looks it up with and without
    // the ending, and in other letter cases.
    HMODULE module = dzhostRegisterModule("Kopanaz20t.dll", &testResources);
    ASSERT_NE(module, nullptr);
    for (const char *name :
         {"Kopanaz20t.dll", "Kopanaz20t", "kopanaz20t.DLL", "KOPANAZ20T", "kopanaz20t.Dll"}) {
        EXPECT_EQ(GetModuleHandleA(name), module) << name;
        // Each LoadLibraryA is paired with a FreeLibrary, so the loop leaves the registration's
        // count as it found it.
        HMODULE loaded = LoadLibraryA(name);
        EXPECT_EQ(loaded, module) << name;
        EXPECT_TRUE(FreeLibrary(loaded)) << name;
    }
    EXPECT_EQ(dzhostModuleResources(module), &testResources);
    EXPECT_EQ(GetModuleHandleA("Kopanaz20"), nullptr) << "a prefix is another name";

    // After unregistering, the handle is stale. Lookups by name fail with ERROR_MOD_NOT_FOUND,
    // resources come back null and FreeLibrary refuses the handle.
    dzhostUnregisterModule(module);
    // The error is cleared first, so the check below sees the error set by this lookup rather than
    // one left over from earlier.
    SetLastError(0);
    EXPECT_EQ(GetModuleHandleA("Kopanaz20t"), nullptr);
    EXPECT_EQ(GetLastError(), DWORD(ERROR_MOD_NOT_FOUND));
    EXPECT_EQ(dzhostModuleResources(module), nullptr) << "a stale module handle finds nothing";
    EXPECT_FALSE(FreeLibrary(module));
}

TEST_F(KernelModules, RegistrationRemembersTheCallersFile) {
    // Registered from the test program, so the module's file is the program's.
    HMODULE module = dzhostRegisterModule("Kopanaz20u", nullptr);
    // Both sides go through realPath because the module's recorded file and /proc/self/exe may be
    // different spellings of the same executable.
    EXPECT_EQ(realPath(moduleFile(module)), realPath("/proc/self/exe"));
    // The module was registered with null resources, so none are reported.
    EXPECT_EQ(dzhostModuleResources(module), nullptr);
    dzhostUnregisterModule(module);
}

TEST_F(KernelModules, UnknownNamesFail) {
    // Bare names, with and without ".dll", and a full path to a missing shared object must all
    // fail in the same way.
    for (const char *name : {"NoSuchModule20q", "NoSuchModule20q.dll", "/no/such/libfolder/libx.so"}) {
        // The error is cleared before each call, so a stale ERROR_MOD_NOT_FOUND from the previous
        // name cannot make the check pass.
        SetLastError(0);
        EXPECT_EQ(LoadLibraryA(name), nullptr) << name;
        EXPECT_EQ(GetLastError(), DWORD(ERROR_MOD_NOT_FOUND)) << name;
        SetLastError(0);
        EXPECT_EQ(GetModuleHandleA(name), nullptr) << name;
        EXPECT_EQ(GetLastError(), DWORD(ERROR_MOD_NOT_FOUND)) << name;
    }
}

TEST_F(KernelModules, LoadsASystemLibraryByPath) {
    // The mathematics library is in every C++ program; its file is found through one of its functions.
    double (*cosine)(double) = ::cos;
    // Taking the address of ::cos and asking dladdr which object holds it gives the library's path
    // without naming the file.
    std::string path = objectFile(reinterpret_cast<const void *>(cosine));
    ASSERT_FALSE(path.empty());

    HMODULE library = LoadLibraryA(path.c_str());
    ASSERT_NE(library, nullptr);
    // The second load returns the same handle and raises its count to two. The two FreeLibrary
    // calls below undo that one step at a time.
    EXPECT_EQ(LoadLibraryA(path.c_str()), library) << "loading again counts, the module is the same";
    EXPECT_EQ(GetModuleHandleA(path.c_str()), library);
    EXPECT_EQ(realPath(moduleFile(library)), realPath(path));
    EXPECT_EQ(dzhostModuleResources(library), nullptr);

    auto loadedCosine = reinterpret_cast<double (*)(double)>(GetProcAddress(library, "cos"));
    ASSERT_NE(loadedCosine, nullptr);
    // cos(0.0) is exactly 1.0, so an exact comparison shows that the looked-up pointer reached the
    // real function.
    EXPECT_EQ(loadedCosine(0.0), 1.0);
    SetLastError(0);
    EXPECT_EQ(GetProcAddress(library, "no_such_function_here"), nullptr);
    EXPECT_EQ(GetLastError(), DWORD(ERROR_PROC_NOT_FOUND));

    EXPECT_TRUE(FreeLibrary(library));
    EXPECT_EQ(GetModuleHandleA(path.c_str()), library) << "one reference left";
    EXPECT_TRUE(FreeLibrary(library));
    EXPECT_EQ(GetModuleHandleA(path.c_str()), nullptr) << "gone with the last reference";
    // A third release, made after the count has reached zero, fails with ERROR_INVALID_HANDLE.
    EXPECT_FALSE(FreeLibrary(library));
    EXPECT_EQ(GetLastError(), DWORD(ERROR_INVALID_HANDLE));
}

TEST_F(KernelModules, ProgramModule) {
    // A null name stands for the program itself, and asking twice yields the same handle.
    HMODULE program = GetModuleHandleA(nullptr);
    ASSERT_NE(program, nullptr);
    EXPECT_EQ(GetModuleHandleA(nullptr), program);
    std::string file = moduleFile(program);
    EXPECT_EQ(realPath(file), realPath("/proc/self/exe"));
    EXPECT_EQ(moduleFile(nullptr), file) << "a null module is the program";

    // The base name is whatever follows the last slash, e.g. "/a/b/prog" gives "prog". It is then
    // found both as it is and with ".dll" appended.
    std::string name = file.substr(file.find_last_of('/') + 1);
    EXPECT_EQ(GetModuleHandleA(name.c_str()), program) << "known by its file name";
    EXPECT_EQ(GetModuleHandleA((name + ".dll").c_str()), program);
    // The program was never loaded, so FreeLibrary has no count to lower. It reports success, and
    // the handle stays valid.
    EXPECT_TRUE(FreeLibrary(program)) << "never loaded, nothing to release, still there";
    EXPECT_EQ(GetModuleHandleA(nullptr), program);

    // The program's symbols include the libraries it links.
    EXPECT_EQ(reinterpret_cast<void *>(GetProcAddress(program, "GetTickCount")),
              reinterpret_cast<void *>(&GetTickCount));
    // Exports are looked up only by name. MAKEINTRESOURCEA(1) asks by number and finds nothing.
    EXPECT_EQ(GetProcAddress(program, MAKEINTRESOURCEA(1)), nullptr) << "no exports by number";
}

TEST_F(KernelModules, ModuleFileNameIsCutToFit) {
    std::string file = moduleFile(nullptr);
    char small[8];
    SetLastError(0);
    // With 8 bytes, the call copies 7 characters plus a zero and returns 8, the buffer size, while
    // setting ERROR_INSUFFICIENT_BUFFER. For example, "/a/b/c/prog" would come back as "/a/b/c/".
    EXPECT_EQ(GetModuleFileNameA(nullptr, small, sizeof small), DWORD(sizeof small));
    EXPECT_EQ(GetLastError(), DWORD(ERROR_INSUFFICIENT_BUFFER));
    EXPECT_EQ(std::string(small), file.substr(0, sizeof small - 1));
}
