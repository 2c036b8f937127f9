// Registration of this build with the host: at load the library becomes the module
// DZ_MODULE_NAME with its resource tables, so that LoadLibraryA of that name gives the
// library's own module handle; at unload it unregisters.
#include "scene/module.h"

#include "resources.h"

HMODULE libraryModule = nullptr;

void takeLibraryModule() {
    if (libraryModule == nullptr) {
        libraryModule = LoadLibraryA(DZ_MODULE_NAME);
    }
}

namespace {

const HOSTRESOURCES libraryResources = {sceneMenuResources,
                                        sceneMenuResourceCount,
                                        cursorResources,
                                        cursorResourceCount,
                                        iconResources,
                                        iconResourceCount,
                                        dialogResources,
                                        dialogResourceCount,
                                        nullptr,
                                        0,
                                        nullptr,
                                        0};

struct ModuleRegistration {
    HMODULE module = dzhostRegisterModule(DZ_MODULE_NAME, &libraryResources);
    ~ModuleRegistration() { dzhostUnregisterModule(module); }
};

const ModuleRegistration registration;

} // namespace
