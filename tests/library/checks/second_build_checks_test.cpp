// The second build (Roverora20r): its pointer probes refuse arguments that cannot be read, with
// a message and no fault; its assertions end the program naming the condition and the file;
// and it finds its own module and resources, not the first build's.
#include "scene_fixture.h"

#include "scene/argument_checks.h"
#include "scene/module.h"
#include "scene/window_mode.h"
#include "windowmode/marshalled_calls.h"
#include "windowmode/thread.h"
#include "vxobj3d/visible/celevationgrid3d.h"
#include "vxobj3d/visible/cindexedfaceset3d.h"

#include <csignal>
#include <functional>

namespace {

// argumentChecks must be a compile-time true, so against a build where it is false this file does
// not compile.
static_assert(argumentChecks, "this suite runs against the second build");

// Both assertion lambdas and the parameterised fixtures reach these helpers from outside the class
// through a SecondBuildTest reference, hence the public using declarations.
class SecondBuildTest : public SceneTest {
public:
    using SceneTest::detachedScene; // for the assertion cases
    using SceneTest::sceneOnNewWindow;
};

// A 1 × 1 bitmap of 8 bits, which the bitmap nodes of the second build refuse.
HGLOBAL eightBitDib() {
    // Allocates room for the 40-byte header, a 256-entry table and 4 pixel bytes. GHND zeroes the
    // block, so the table and the pixel are all zero.
    HGLOBAL dib = GlobalAlloc(GHND, sizeof(BITMAPINFOHEADER) + 4 * 256 + 4);
    auto *header = static_cast<BITMAPINFOHEADER *>(GlobalLock(dib));
    *header = {sizeof(BITMAPINFOHEADER), 1, 1, 1, 8, BI_RGB, 4, 0, 0, 0, 0};
    GlobalUnlock(dib);
    return dib;
}

// One triangle, with its index list closed by -1, and a 2 × 2 grid of zero heights serve as the
// mesh inputs below.
const Vec3 triangle[3] = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}};
const int triangleIndex[4] = {0, 1, 2, -1};
const float flatGrid[4] = {0, 0, 0, 0};

// Builds the triangle's face set with no parent. The result comes back as a cNode, which the
// assertion case casts back to cIndexedFaceSet3D.
cNode *aFaceSet() {
    return snIndexedFaceSet(nullptr, triangle, 3, triangleIndex, 4, 0, TRUE, FALSE, nullptr, 0, nullptr, 0,
                            FALSE, nullptr, 0, nullptr, 0);
}

cNode *aGrid() {
    return snElevationGrid(nullptr, 2, 2, 1, 1, flatGrid, 0, TRUE, FALSE, nullptr, FALSE, nullptr);
}

// Makes the name of a mesh's list a display list of the current scene's context.
void occupy(const MeshList &list) {
    // The current scene's context is made current first, so the list is created in the context
    // whose names the mesh checks.
    wglMakeCurrent(CURRENT_SCENE->hdc, CURRENT_SCENE->hglrc);
    // Compiling an empty list under the mesh's name is enough for glIsList to report that name as
    // taken.
    glNewList(list.name(), GL_COMPILE);
    glEndList();
}

// A non-null pointer that the probes must report as unreadable, unlike the nullptr that some cases
// pass.
cNode *const unreadable = reinterpret_cast<cNode *>(0x10);

// text is the argument's name as it appears at the end of the message, after the fixed prefix.
struct ProbeCase {
    const char *text;
    std::function<bool()> refused; // calls the export; true when it returned 0 or null
};

// Lets gtest print a case by its text instead of its raw bytes.
void PrintTo(const ProbeCase &c, std::ostream *out) {
    *out << c.text;
}

class Probes : public SecondBuildTest, public testing::WithParamInterface<ProbeCase> {};

TEST_P(Probes, AnUnreadablePointerIsRefusedWithTheMessage) {
    // The detached scene is current before the call. The checks below show that it stays current
    // and that neither of its roots gains a node.
    cScene &scene = detachedScene();
    EXPECT_TRUE(GetParam().refused());
    // Each refused call shows exactly one message box.
    ASSERT_EQ(boxes().size(), 1u);
    EXPECT_EQ(boxes()[0].text, std::string("Pointer to inaccessible memory: ") + GetParam().text);
    EXPECT_EQ(boxes()[0].caption, "Dizivava Error Message");
    EXPECT_EQ(CURRENT_SCENE, &scene);
    EXPECT_EQ(scene.root3D->first, nullptr);
    EXPECT_EQ(scene.root2D->first, nullptr);
}

INSTANTIATE_TEST_SUITE_P(
    Exports, Probes,
    testing::Values(
        ProbeCase{"smAddNode(NodeToAdd)", [] { return smAddNode(unreadable) == 0; }},
        ProbeCase{"smAddNode2D(NodeToAdd)", [] { return smAddNode2D(nullptr) == 0; }},
        ProbeCase{"smDelNode2D(NodeToDelete)", [] { return smDelNode2D(unreadable) == nullptr; }},
        ProbeCase{"smInsertAfter2D(NodeBefore)", [] { return smInsertAfter2D(unreadable, 1) == 0; }},
        ProbeCase{"snPrimitive(vects)",
                  [] { return snPrimitive(nullptr, GL_POINTS, nullptr, 1) == nullptr; }},
        ProbeCase{"snUse(ParentNode)", [] { return snUse(unreadable) == nullptr; }},
        ProbeCase{"smCreateFont2D(font)",
                  [] { return smCreateFont2D(nullptr, 0, 400, FALSE, FALSE) == nullptr; }},
        ProbeCase{"snLine2D(CurrentScene)",
                  [] {
                      // This case probes the current scene itself. CURRENT_SCENE is cleared for
                      // the call and restored before returning, so the later check that the scene
                      // is still current still means something.
                      cScene *const current = CURRENT_SCENE;
                      CURRENT_SCENE = nullptr;
                      const bool refused = snLine2D(nullptr, 0, 0, 1, 1) == nullptr;
                      CURRENT_SCENE = current;
                      return refused;
                  }},
        ProbeCase{"snPolyLine2D(points)", [] { return snPolyLine2D(nullptr, nullptr, 2, FALSE) == nullptr; }},
        ProbeCase{"snPolyBezier2D(points)",
                  [] { return snPolyBezier2D(nullptr, nullptr, 4, FALSE) == nullptr; }},
        ProbeCase{"snPolygon2D(points)", [] { return snPolygon2D(nullptr, nullptr, 3, WINDING) == nullptr; }},
        ProbeCase{"snText2D(str)", [] { return snText2D(nullptr, nullptr, 0, 0) == nullptr; }},
        ProbeCase{"snTextBlock2D(str)",
                  [] { return snTextBlock2D(nullptr, nullptr, 0, 0, 9, 9, 0) == nullptr; }},
        ProbeCase{"swCreateScene(window)",
                  [] { return swCreateScene(reinterpret_cast<cWind *>(unreadable)) == nullptr; }},
        ProbeCase{"swShowWind(window)",
                  [] {
                      // The window calls return nothing, so these cases always count as refused,
                      // and only the message box is checked.
                      swShowWind(reinterpret_cast<cWind *>(unreadable));
                      return true;
                  }},
        ProbeCase{"swHideWind(window)",
                  [] {
                      swHideWind(reinterpret_cast<cWind *>(unreadable));
                      return true;
                  }},
        ProbeCase{"swSizeWind(window)",
                  [] {
                      swSizeWind(reinterpret_cast<cWind *>(unreadable), 0, 0, 1, 1);
                      return true;
                  }},
        ProbeCase{"swDeleteWind(window)",
                  [] {
                      swDeleteWind(reinterpret_cast<cWind *>(unreadable));
                      return true;
                  }},
        ProbeCase{"swResetConsole(title)",
                  [] {
                      swResetConsole(reinterpret_cast<const char *>(unreadable), 0, 0, 80, 25, 0, 0);
                      return true;
                  }},
        ProbeCase{"snTextBMP(text)", [] { return snTextBMP(nullptr, nullptr, 1000) == nullptr; }},
        ProbeCase{"snTextEXT(text)", [] { return snTextEXT(nullptr, nullptr, nullptr, 0, 0) == nullptr; }},
        ProbeCase{"smCurrentScene(scene)",
                  [] {
                      // Passes a scene pointer that cannot be read; the test then finds the
                      // detached scene still current.
                      smCurrentScene(reinterpret_cast<cScene *>(0x20));
                      return true;
                  }}),
    [](const testing::TestParamInfo<ProbeCase> &info) {
        // The test name is the text before its parenthesis, so smAddNode(NodeToAdd) becomes
        // smAddNode. Each case's prefix is distinct, as gtest requires unique names.
        std::string name;
        for (const char *c = info.param.text; *c != '(' && *c != '\0'; ++c) {
            name += *c;
        }
        return name;
    });

TEST_F(SecondBuildTest, AReadablePointerPassesTheProbe) {
    cScene &scene = detachedScene();
    // A node the scene can read; once it is added, it becomes the first node of the 2D root.
    cNode *node = new RecordingNode(3005, 'l');
    EXPECT_EQ(smAddNode2D(node), 1);
    EXPECT_EQ(scene.root2D->first, node);
    EXPECT_TRUE(boxes().empty());
    // isReadable is the probe itself: it returns true for a live object and false for nullptr.
    EXPECT_TRUE(isReadable(&scene));
    EXPECT_FALSE(isReadable(nullptr));
}

TEST_F(SecondBuildTest, A2DInsertionWithoutACurrentSceneShowsTheMessageAndInsertsNothing) {
    // With no current scene, the 2D insertion shows its own message rather than the pointer text,
    // even though the node is readable.
    CURRENT_SCENE = nullptr;
    RecordingNode node(3005, 'l');
    EXPECT_EQ(smAddNode2D(&node), 0);
    ASSERT_EQ(boxes().size(), 1u);
    EXPECT_EQ(boxes()[0].text, "Current Scene is not defined!");
    // next stays null, so the stack node was linked into nothing.
    EXPECT_EQ(node.next, nullptr);
}

// message is a regular expression matched against the dying child's output, so its literal
// parentheses are escaped. name becomes the test name.
struct AssertionCase {
    const char *name;
    std::function<void(SecondBuildTest &)> call;
    const char *message;
};

void PrintTo(const AssertionCase &c, std::ostream *out) {
    *out << c.name;
}

class Assertions : public SecondBuildTest, public testing::WithParamInterface<AssertionCase> {};

TEST_P(Assertions, EndTheProgramWithTheConditionAndTheFile) {
    // EXPECT_EXIT runs the call in a child process and passes only when the child dies by SIGABRT
    // with output matching the message.
    EXPECT_EXIT(GetParam().call(*this), testing::KilledBySignal(SIGABRT), GetParam().message);
}

INSTANTIATE_TEST_SUITE_P(
    Exports, Assertions,
    testing::Values(
        AssertionCase{"seOnCreateWithoutAWindow", [](SecondBuildTest &) { seOnCreate(nullptr, "scene"); },
                      "Assertion failed: hWnd != NULL, file .*cscene_wm_create.cpp"},
        AssertionCase{"seOnCreateWithoutAName",
                      [](SecondBuildTest &test) { seOnCreate(reinterpret_cast<HWND>(1), nullptr); },
                      "Assertion failed: scenename != NULL, file .*cscene_wm_create.cpp"},
        AssertionCase{"seOnDestroyWithoutAWindow", [](SecondBuildTest &) { seOnDestroy(nullptr); },
                      "Assertion failed: hWnd != NULL"},
        AssertionCase{"smGetHDCWithoutAScene", [](SecondBuildTest &) { smGetHDC(nullptr); },
                      "Assertion failed: scene != NULL, file .*user_scene.cpp"},
        AssertionCase{"smRefreshSceneWithoutAScene", [](SecondBuildTest &) { smRefreshScene(nullptr); },
                      "Assertion failed: SceneToRefresh != NULL, file .*render_exports.cpp"},
        AssertionCase{"ALightNumberOutsideTheEight",
                      [](SecondBuildTest &) { smLightColor(8, nullptr, nullptr, nullptr); },
                      "Assertion failed: LightNo>=0 && LightNo <8, file .*scene_lights.cpp"},
        AssertionCase{"ABitmap2DWithoutABitmap",
                      [](SecondBuildTest &test) {
                          // The bitmap cases first make a detached scene current, so the assertion
                          // they reach is the one about the bitmap.
                          test.detachedScene();
                          snBitmap2D(nullptr, nullptr, 0, 0, 0, 0, FALSE);
                      },
                      "Assertion failed: hDIB!=NULL, file .*cobj_2d_bitmap.cpp"},
        AssertionCase{"ABitmap2DOfEightBits",
                      [](SecondBuildTest &test) {
                          test.detachedScene();
                          // eightBitDib passes the null check but holds 8 bits where 24 are
                          // asserted.
                          snBitmap2D(nullptr, eightBitDib(), 0, 0, 0, 0, FALSE);
                      },
                      "Assertion failed: lpBMI->bmiHeader.biBitCount == 24, file .*cobj_2d_bitmap.cpp"},
        AssertionCase{"TheDispatcherWithoutACurrentScene",
                      [](SecondBuildTest &) {
                          // The dispatcher runs with no current scene, which its assertion
                          // rejects.
                          CURRENT_SCENE = nullptr;
                          LRESULT result = 0;
                          runMarshalledCall(WM_USER + 208, VX_LINE, 0, result);
                      },
                      "Assertion failed: CURRENT_SCENE != NULL, file .*marshalled_calls.cpp"},
        AssertionCase{"ABitmap3DWithoutABitmap",
                      [](SecondBuildTest &test) {
                          test.detachedScene();
                          snBitmap(nullptr, nullptr, 1, 0, GL_RGB, GL_UNSIGNED_BYTE);
                      },
                      "Assertion failed: hDIB!=NULL, file .*cbitmap3d.cpp"},
        AssertionCase{"ABitmap3DOfEightBits",
                      [](SecondBuildTest &test) {
                          test.detachedScene();
                          snBitmap(nullptr, eightBitDib(), 1, 0, GL_RGB, GL_UNSIGNED_BYTE);
                      },
                      "Assertion failed: lpBMI->bmiHeader.biBitCount == 24, file .*cbitmap3d.cpp"},
        AssertionCase{"ABitmapFontWithoutAFont", [](SecondBuildTest &) { smCreateFontBMP(nullptr); },
                      "Assertion failed: font != NULL, file .*scene_fonts.cpp"},
        AssertionCase{"AnOutlineFontWithoutAFont",
                      [](SecondBuildTest &) { smCreateFontEXT(nullptr, 0.1f, VX_FONT_POLYGONS); },
                      "Assertion failed: font != NULL, file .*scene_fonts.cpp"},
        AssertionCase{"AnOutlineFontThatCannotBeMade",
                      [](SecondBuildTest &test) {
                          test.sceneOnNewWindow();
                          // The stock system font with this mode is expected to make creating the
                          // outline font fail, which the assertion then reports.
                          smCreateFontEXT(static_cast<HFONT>(GetStockObject(SYSTEM_FONT)), 0.1f, 2);
                      },
                      "Assertion failed: FontCreation==TRUE, file .*scene_fonts.cpp"},
        AssertionCase{"AFaceSetWhoseListNameIsTaken",
                      [](SecondBuildTest &test) {
                          // A real window gives the scene an OpenGL context, which occupy needs to
                          // compile the blocking list.
                          test.sceneOnNewWindow();
                          auto *mesh = static_cast<cIndexedFaceSet3D *>(aFaceSet());
                          // The mesh's own list name is taken before checkListFree asserts that it
                          // is free.
                          occupy(mesh->IndexedFaceSetList);
                          mesh->checkListFree();
                      },
                      "Assertion failed: !glIsList\\(IndexedFaceSetList\\), file .*cindexedfaceset3d.cpp"},
        AssertionCase{"AGridWhoseListNameIsTaken",
                      [](SecondBuildTest &test) {
                          test.sceneOnNewWindow();
                          auto *mesh = static_cast<cElevationGrid3D *>(aGrid());
                          occupy(mesh->ElevationGridList);
                          mesh->checkListFree();
                      },
                      "Assertion failed: !glIsList\\(ElevationGridList\\), file .*celevationgrid3d.cpp"},
        AssertionCase{"TheRegistryWithoutAWindow", [](SecondBuildTest &) { sceneRegistry.find(nullptr); },
                      "Assertion failed: HWNDtoFind != NULL, file .*cspwhlist.cpp"}),
    [](const testing::TestParamInfo<AssertionCase> &info) { return info.param.name; });

// Each rebuild of a mesh's list (a new shade mode) discards the old list first, so the check
// before the build passes.
TEST_F(SecondBuildTest, MeshListsAreRebuiltWithoutStopping) {
    // The scene sits on a real window, so render draws with a live context.
    cScene *scene = sceneOnNewWindow();
    ASSERT_NE(scene, nullptr);
    aFaceSet();
    aGrid();
    // Switching smooth, flat, smooth rebuilds each mesh's list on every render. A list name still
    // in use would trip the assertion and end the process.
    for (int shadeMode : {VX_SMOOTH, VX_FLAT, VX_SMOOTH}) {
        scene->shadeMode = shadeMode;
        scene->render();
    }
    // No message box appears either.
    EXPECT_TRUE(boxes().empty());
}

TEST_F(SecondBuildTest, TheBuildFindsItsOwnModuleAndResources) {
    cScene *scene = sceneOnNewWindow();
    ASSERT_NE(scene, nullptr);
    // libraryModule is this build's DLL, and the first build's DLL is not loaded at all.
    EXPECT_EQ(libraryModule, GetModuleHandleA("Roverora20r.dll"));
    EXPECT_EQ(GetModuleHandleA("Ruzizuzi20d.dll"), nullptr) << "the first build was not loaded";
    EXPECT_NE(scene->sceneMenu, nullptr);
    // LoadCursorA returns the same shared handle for the same resource of the same module, so
    // equal handles show that the scene's first cursor came from this build.
    EXPECT_EQ(scene->cursors[0], LoadCursorA(libraryModule, MAKEINTRESOURCE(112)));
    EXPECT_NE(scene->cursors[0], nullptr);
}

// The window thread of this build takes this build's module for its classes and resources.
TEST_F(SecondBuildTest, TheWindowThreadLoadsItsOwnBuild) {
    // Creating a window starts this build's window thread.
    cWind *window = swCreateWind("second build", 100, 100, 0, 0, WS_OVERLAPPEDWINDOW);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(libraryModule, GetModuleHandleA("Roverora20r.dll"));
    EXPECT_EQ(GetModuleHandleA("Ruzizuzi20d.dll"), nullptr);
    WNDCLASSA sceneClass = {};
    // The scene window class is registered under this build's module handle.
    EXPECT_TRUE(GetClassInfoA(libraryModule, "DIZIVAVA", &sceneClass));
    // Deleting the only window stops the thread, as the next line checks.
    swDeleteWind(window);
    EXPECT_FALSE(windowThreadRunning());
    windowModeFlag = 0;
}

} // namespace
