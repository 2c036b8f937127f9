/*
 * Maps each marshalled call code to an operation that unpacks wParam and lParam into pointers,
 * handles, flags or integers and runs it on the current scene, on a cWind, or on a scene passed in
 * wParam. runMarshalledCall finds the table row for a code and runs its operation inside guarded,
 * under that row's export name. Scene operations mostly go through sceneOfCall, so they need a
 * current scene. Window operations and handle getters take their object from wParam and answer 0
 * when it is null. Pointer results travel back cast to LRESULT.
 */
#include "windowmode/marshalled_calls.h"

#include "interaction/light_dialog.h"
#include "interaction/view_dialog.h"
#include "scene/argument_checks.h"
#include "scene/cscene.h"
#include "scene/cspwhlist.h"
#include "scene/current_scene.h"
#include "scene/guard.h"
#include "scene/message_codes.h"
#include "scene/window_mode.h"
#include "vxobj3d/visible/cgroup.h"
#include "windowmode/cwind.h"

#include <new>

namespace {

using Operation = LRESULT (*)(WPARAM, LPARAM);

// One row of the code table; a code should appear once, since the lookup stops at the first row
// that matches.
struct MarshalledCall {
    UINT code;
    const char *guardName; // the export's, for a fault on the window thread
    Operation run;
};

// The scene a call acts on; the second build asserts that there is one.
cScene &sceneOfCall() {
    DZ_ASSERT(CURRENT_SCENE != NULL);
    return currentScene();
}

cNode *nodeOf(WPARAM wParam) {
    return reinterpret_cast<cNode *>(wParam);
}

cScene *sceneOf(WPARAM wParam) {
    return reinterpret_cast<cScene *>(wParam);
}

// The scene in wParam; a null one means the current scene, as in the direct path.
cScene &sceneOrCurrent(WPARAM wParam) {
    return sceneOf(wParam) != nullptr ? *sceneOf(wParam) : sceneOfCall();
}

// The pointer carried in a parameter is read as an array of Value; each caller decides how many
// elements it reads, for example three floats for a background and nine for a look-at.
template <class Value> const Value *blockOf(uintptr_t parameter) {
    return reinterpret_cast<const Value *>(parameter);
}

LRESULT pointerResult(const void *pointer) {
    return reinterpret_cast<LRESULT>(pointer);
}

// A window operation on the cWind in wParam; a null window does nothing.
template <int (cWind::*operation)()> LRESULT onWindow(WPARAM wParam, LPARAM) {
    // Each cWind member that takes no arguments gets its own instantiation; the member's int
    // result becomes the LRESULT.
    cWind *window = reinterpret_cast<cWind *>(wParam);
    return window != nullptr ? (window->*operation)() : 0;
}

LRESULT sizeWindow(WPARAM wParam, LPARAM lParam) {
    cWind *window = reinterpret_cast<cWind *>(wParam);
    // The int block in lParam is handed to cWind::size as it is; how many ints it reads is up to
    // that method.
    return window != nullptr ? window->size(blockOf<int>(lParam)) : 0;
}

// A scene on the window, made current and active; null when it cannot be created.
LRESULT createScene(WPARAM wParam, LPARAM) {
    cWind *window = reinterpret_cast<cWind *>(wParam);
    cScene *scene = new (std::nothrow) cScene;
    // Both globals are assigned before any check, so a failed allocation leaves them null rather
    // than pointing at an older scene.
    ActiveScene = CURRENT_SCENE = scene;
    if (scene == nullptr || window == nullptr || !scene->create(window->hwnd, window->title)) {
        // A scene without a usable rendering context is not kept.
        if (scene != nullptr && !sceneRegistry.removeScene(scene)) {
            forgetScene(scene);
            delete scene;
        }
        return 0;
    }
    // CURRENT_SCENE still holds the scene that was just created, so the caller receives its
    // pointer.
    return pointerResult(CURRENT_SCENE);
}

// A handle of the scene in wParam; none for a null scene.
template <class Handle> LRESULT sceneHandle(Handle cScene::*field, WPARAM wParam) {
    const cScene *scene = sceneOf(wParam);
    // The field is chosen by member pointer, so one function serves hdc, window and hglrc; the
    // handle is returned cast to LRESULT.
    return scene != nullptr ? reinterpret_cast<LRESULT>(scene->*field) : 0;
}

// The operations of the table of codes, in code order.
const MarshalledCall marshalledCalls[] = {
    {msgAddNode2D, "smAddNode2D",
     [](WPARAM w, LPARAM) -> LRESULT {
         // add gives no result, so success is reported as a fixed 1.
         sceneOfCall().group2D->add(nodeOf(w));
         return 1;
     }},
    {msgAddNode, "smAddNode",
     [](WPARAM w, LPARAM) -> LRESULT {
         sceneOfCall().group3D->add(nodeOf(w));
         return 1;
     }},
    {msgDelNode2D, "smDelNode2D",
     [](WPARAM w, LPARAM) { return pointerResult(sceneOfCall().group2D->remove(nodeOf(w))); }},
    {msgDelNode, "smDelNode",
     [](WPARAM w, LPARAM) { return pointerResult(sceneOfCall().group3D->remove(nodeOf(w))); }},
    {msgInsertAfter2D, "smInsertAfter2D",
     [](WPARAM w, LPARAM l) -> LRESULT {
         // lParam carries a BOOL flag for setCursor; the node comes from wParam.
         sceneOfCall().group2D->setCursor(nodeOf(w), static_cast<BOOL>(l));
         return 1;
     }},
    {msgInsertAfter, "smInsertAfter",
     [](WPARAM w, LPARAM l) -> LRESULT {
         sceneOfCall().group3D->setCursor(nodeOf(w), static_cast<BOOL>(l));
         return 1;
     }},
    {msgCreateWindow, "swCreateWind", onWindow<&cWind::create>},
    {msgCreateScene, "swCreateScene", createScene},
    {msgShowWindow, "swShowWind", onWindow<&cWind::show>},
    {msgHideWindow, "swHideWind", onWindow<&cWind::hide>},
    {msgDeleteWindow, "swDeleteWind", onWindow<&cWind::remove>},
    {msgRefreshScene, "smRefreshScene",
     [](WPARAM w, LPARAM) -> LRESULT { return sceneOf(w) != nullptr ? sceneOf(w)->render() : 0; }},
    {msgBackground, "smBackground",
     [](WPARAM w, LPARAM) -> LRESULT {
         // This block comes from wParam, unlike the projection block, which comes from lParam;
         // three floats are read.
         const float *block = blockOf<float>(w);
         return sceneOfCall().setBackground(block[0], block[1], block[2]);
     }},
    {msgSizeWindow, "swSizeWind", sizeWindow},
    {msgGetHDC, "smGetHDC", [](WPARAM w, LPARAM) { return sceneHandle(&cScene::hdc, w); }},
    {msgGetHWND, "smGetHWND", [](WPARAM w, LPARAM) { return sceneHandle(&cScene::window, w); }},
    {msgGetHGLRC, "smGetHGLRC", [](WPARAM w, LPARAM) { return sceneHandle(&cScene::hglrc, w); }},
    {msgUseDisplayList, "smUseDisplayList",
     [](WPARAM, LPARAM) -> LRESULT { return sceneOfCall().compileDisplayList(); }},
    {msgCreateFontBMP, "smCreateFontBMP",
     [](WPARAM w, LPARAM) -> LRESULT { return sceneOfCall().createFontBMP(reinterpret_cast<HFONT>(w)); }},
    {msgCreateFontEXT, "smCreateFontEXT",
     [](WPARAM w, LPARAM l) -> LRESULT {
         return sceneOfCall().createFontEXT(reinterpret_cast<HFONT>(w), reinterpret_cast<FontEXTInfo *>(l));
     }},
    {msgResetPos, "smResetPos", [](WPARAM, LPARAM) -> LRESULT { return sceneOfCall().resetPosition(); }},
    {msgStopMotion, "smStopMotion", [](WPARAM, LPARAM) -> LRESULT { return sceneOfCall().stopMotion(); }},
    {msgClearScene2D, "smClearScene2D",
     [](WPARAM, LPARAM) -> LRESULT { return sceneOfCall().clearScene2D(); }},
    {msgClearScene, "smClearScene", [](WPARAM, LPARAM) -> LRESULT { return sceneOfCall().clearScene(); }},
    {msgDrawMode, "smDrawMode",
     [](WPARAM w, LPARAM) -> LRESULT { return sceneOfCall().setDrawMode(static_cast<int>(w)); }},
    {msgShadeMode, "smShadeMode",
     [](WPARAM w, LPARAM) -> LRESULT { return sceneOfCall().setShadeMode(static_cast<int>(w)); }},
    {msgProjectionMode, "smProjectionMode",
     [](WPARAM w, LPARAM l) -> LRESULT {
         // wParam holds the mode and lParam points to three doubles.
         const double *block = blockOf<double>(l);
         return sceneOfCall().setProjectionMode(static_cast<int>(w), block[0], block[1], block[2]);
     }},
    {msgActionMode, "smActionMode",
     [](WPARAM w, LPARAM) -> LRESULT { return sceneOfCall().setActionMode(static_cast<int>(w)); }},
    {msgTranslation, "smTranslation",
     [](WPARAM w, LPARAM) -> LRESULT {
         const float *block = blockOf<float>(w);
         return sceneOfCall().setTranslation(block[0], block[1], block[2]);
     }},
    {msgRotation, "smRotation",
     [](WPARAM w, LPARAM l) -> LRESULT {
         const float *axis = blockOf<float>(l);
         // The angle is decoded from wParam by rotationAngleFromParameter, and the axis is three
         // floats from lParam.
         return sceneOfCall().setRotation(rotationAngleFromParameter(w), axis[0], axis[1], axis[2]);
     }},
    {msgLookAt, "smLookAt",
     [](WPARAM w, LPARAM) -> LRESULT {
         const float *block = blockOf<float>(w);
         // The block holds nine floats: eye at 0–2, target at 3–5, and up at 6–8.
         return sceneOfCall().setLookAt(block, block + 3, block + 6);
     }},
    {msgRelToPos2D, "smRelToPos2D",
     [](WPARAM w, LPARAM) -> LRESULT {
         sceneOfCall().relToPos2D = static_cast<BOOL>(w);
         // The stored BOOL is read back, so the caller sees the value the scene now holds.
         return sceneOfCall().relToPos2D;
     }},
    {msgLightDialog, "smLightDialog", [](WPARAM w, LPARAM) -> LRESULT { return openLightDialog(sceneOrCurrent(w)); }},
    {msgViewDialog, "smViewDialog", [](WPARAM w, LPARAM) -> LRESULT { return openViewDialog(sceneOrCurrent(w)); }},
    {msgDIBfromScene, "smDIBCreateScene",
     [](WPARAM, LPARAM) { return pointerResult(sceneOfCall().snapshot()); }},
    {msgViewpointAdd, "smViewpointAdd",
     [](WPARAM w, LPARAM l) -> LRESULT {
         // wParam points to the viewpoint description, and lParam points to its name as a char
         // string.
         return sceneOfCall().addViewpoint(blockOf<ViewpointDescription>(w), blockOf<char>(l));
     }},
    {msgViewpointDel, "smViewpointDel",
     [](WPARAM w, LPARAM) -> LRESULT { return sceneOfCall().deleteViewpoint(blockOf<char>(w)); }},
    {msgViewpointSet, "smViewpointSet",
     [](WPARAM w, LPARAM) -> LRESULT { return sceneOfCall().setViewpoint(blockOf<char>(w)); }},
    // The queue codes answer "none" while no scene is current.
    {msgGetEvent, "swGetEvent",
     [](WPARAM w, LPARAM) {
         // wParam is passed to take as a UINT; the returned record pointer, or null, is handed
         // back as the result.
         return pointerResult(CURRENT_SCENE != nullptr ? CURRENT_SCENE->events.take(static_cast<UINT>(w))
                                                       : nullptr);
     }},
    {msgEventExists, "swEventExists",
     [](WPARAM w, LPARAM) -> LRESULT {
         // The boolean converts to 0 or 1.
         return CURRENT_SCENE != nullptr && CURRENT_SCENE->events.exists(static_cast<UINT>(w));
     }},
};

} // namespace

// The lookup is a linear scan over the table; on false, result is left untouched.
bool runMarshalledCall(UINT code, WPARAM wParam, LPARAM lParam, LRESULT &result) {
    for (const MarshalledCall &call : marshalledCalls) {
        if (call.code == code) {
            // A fault inside the operation is caught and reported under the row's guard name, and
            // whatever guarded returns becomes the result.
            result = guarded(call.guardName, [&] { return call.run(wParam, lParam); });
            return true;
        }
    }
    return false;
}
