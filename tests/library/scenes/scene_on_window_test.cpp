// Scenes on windows: what seOnCreate builds, the registry that finds a window's scene, and
// what seOnDestroy and the end of the process take down again.
#include "scene_fixture.h"

#include "scene/module.h"
#include "scene/selection_names.h"
#include "scene/window_mode.h"

#include <host_wgl.h>

#include <atomic>
#include <filesystem>
#include <thread>

namespace {

// Adds two helpers that read the global sceneRegistry directly, so the tests can see what
// seOnCreate and seOnDestroy add or remove without going through the library's own lookups.
class SceneOnWindowTest : public SceneTest {
protected:
    // The death-test style must be set before any EXPECT_EXIT below runs. Threadsafe style starts
    // the child by re-running the test binary rather than forking a process that already holds
    // windows and GL contexts.
    void SetUp() override {
        SceneTest::SetUp();
        // Each case in a process of its own where it counts scenes (the list ids).
        GTEST_FLAG_SET(death_test_style, "threadsafe");
    }

    // A successful find leaves the registry's current cursor on the matching entry, and the scene
    // is read through that cursor. The call therefore moves sceneRegistry.current, and a miss
    // yields null rather than whatever current held before.
    static cScene *registeredScene(HWND window) {
        return sceneRegistry.find(window) ? sceneRegistry.current->sp : nullptr;
    }
    // Walks the singly linked list from first through next, so a result of zero means every window
    // binding has been removed.
    static int registryLength() {
        int length = 0;
        for (cSPWH *entry = sceneRegistry.first; entry != nullptr; entry = entry->next) {
            ++length;
        }
        return length;
    }
};

TEST_F(SceneOnWindowTest, CreationBindsTheSceneToItsWindowAndMakesItCurrent) {
    HWND window = makeWindow(WS_POPUP | WS_VISIBLE, 200, 100);
    cScene *scene = seOnCreate(window, "first");
    ASSERT_NE(scene, nullptr);
    EXPECT_TRUE(boxes().empty());
    EXPECT_EQ(CURRENT_SCENE, scene);
    EXPECT_EQ(ActiveScene, scene);
    EXPECT_EQ(registeredScene(window), scene);
    EXPECT_STREQ(scene->name, "first");
    EXPECT_EQ(scene->window, window);
    EXPECT_NE(scene->hdc, nullptr);
    EXPECT_EQ(scene->clientRect.right, 200);
    EXPECT_EQ(scene->clientRect.bottom, 100);

    // The context was made current on the scene's device context, with the settings' depths.
    EXPECT_NE(scene->hglrc, nullptr);
    // The later glGetMaterialiv and glIsEnabled queries read whatever context is current, so they
    // check the scene's own state only because creation left its context current on this thread.
    EXPECT_EQ(wglGetCurrentContext(), scene->hglrc);
    PIXELFORMATDESCRIPTOR format = {};
    DescribePixelFormat(scene->hdc, GetPixelFormat(scene->hdc), sizeof format, &format);
    EXPECT_EQ(format.cColorBits, 24);
    EXPECT_TRUE(format.dwFlags & PFD_DOUBLEBUFFER);
    // Creation reads the settings, and with no file present it writes the defaults. The file
    // appearing under root()/windows shows that the settings step ran during seOnCreate.
    EXPECT_TRUE(std::filesystem::exists(std::filesystem::path(root()) / "windows" / "Vovazuda20.ini"));

    EXPECT_NE(scene->root3D, nullptr);
    // Both current groups start at their roots, so nodes added right after creation land at the
    // top level.
    EXPECT_EQ(scene->group3D, scene->root3D);
    EXPECT_EQ(scene->group2D, scene->root2D);
    EXPECT_EQ(scene->fontListBase, 1000u);
    EXPECT_EQ(scene->renderMode, static_cast<GLenum>(GL_RENDER));
    // Indices 4 and 5 start at zero and all the others at one, the same defaults the state-node
    // tests restore before each code.
    const BOOL flags[9] = {1, 1, 1, 1, 0, 0, 1, 1, 1};
    EXPECT_TRUE(std::equal(flags, flags + 9, scene->enableFlags));
    EXPECT_EQ(scene->lights[0].on, 1);
    EXPECT_EQ(scene->lights[1].on, 0);
    // Elements 0 and 15 are 1 and element 1 is 0, as in an identity 4x4 matrix.
    EXPECT_EQ(scene->rotMatrix[0], 1.0f);
    EXPECT_EQ(scene->rotMatrix[1], 0.0f);
    EXPECT_EQ(scene->rotMatrix[15], 1.0f);
    // The eye starts at z 5, matching the iniPos_z default in the settings file, and the home
    // direction points along minus z.
    EXPECT_EQ(scene->eyePos[2], 5.0f);
    EXPECT_EQ(scene->homeDir[2], -1.0f);
    EXPECT_NE(scene->selectBuffer, nullptr);
    GLint shininess = 0;
    glGetMaterialiv(GL_FRONT, GL_SHININESS, &shininess);
    EXPECT_EQ(shininess, 100);
    EXPECT_TRUE(glIsEnabled(GL_NORMALIZE));

    // The menu of the library's own module, with the initial viewpoint first in "Viewpoints".
    EXPECT_EQ(libraryModule, GetModuleHandleA("Ruzizuzi20d.dll"));
    // The viewpoint menu is the first submenu of the scene menu's first submenu. The initial
    // viewpoint sits at position 0, and its item id must match the head of the scene's viewpoint
    // list.
    HMENU viewpoints = GetSubMenu(GetSubMenu(scene->sceneMenu, 0), 0);
    ASSERT_NE(viewpoints, nullptr);
    EXPECT_EQ(GetMenuItemID(viewpoints, 0), 20200u);
    char itemText[64] = {};
    GetMenuStringA(viewpoints, 0, itemText, sizeof itemText, MF_BYPOSITION);
    EXPECT_STREQ(itemText, "Default");
    ASSERT_NE(scene->viewpoints.head, nullptr);
    EXPECT_EQ(scene->viewpoints.head->id, 20200);

    // Every cursor slot must be loaded. Slot 5 is the system arrow and is the cursor shown after
    // creation, while slot 0 comes from the library module's resources.
    for (HCURSOR cursor : scene->cursors) {
        EXPECT_NE(cursor, nullptr);
    }
    EXPECT_EQ(GetCursor(), scene->cursors[5]);
    EXPECT_EQ(scene->cursors[5], LoadCursorA(nullptr, IDC_ARROW));
    EXPECT_EQ(scene->cursors[0], LoadCursorA(libraryModule, MAKEINTRESOURCE(112)));
    EXPECT_NE(LoadIconA(libraryModule, MAKEINTRESOURCE(101)), nullptr);
}

// An 80-character name keeps only its first 63 characters.
TEST_F(SceneOnWindowTest, ALongNameIsCutTo63Characters) {
    const std::string name(80, 'n');
    cScene *scene = sceneOnNewWindow(name.c_str());
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(std::string(scene->name), name.substr(0, 63));
}

// A 120 by 0 client area is stored as 120 by 1: the height is raised to 1 and the width is kept.
TEST_F(SceneOnWindowTest, AClientHeightOfZeroBecomesOne) {
    HWND window = makeWindow(WS_POPUP | WS_VISIBLE, 120, 0);
    cScene *scene = seOnCreate(window, "flat");
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(scene->clientRect.right, 120);
    EXPECT_EQ(scene->clientRect.bottom, 1);
}

// Creating the second scene makes it current, while each window still finds its own scene through
// the registry.
TEST_F(SceneOnWindowTest, TwoScenesOnTwoWindowsAreFoundThroughTheirWindows) {
    HWND first = makeWindow(WS_POPUP | WS_VISIBLE, 100, 80);
    HWND second = makeWindow(WS_POPUP | WS_VISIBLE, 120, 90);
    cScene *sceneA = seOnCreate(first, "A");
    cScene *sceneB = seOnCreate(second, "B");
    ASSERT_NE(sceneA, nullptr);
    ASSERT_NE(sceneB, nullptr);
    EXPECT_EQ(registeredScene(first), sceneA);
    EXPECT_EQ(registeredScene(second), sceneB);
    EXPECT_EQ(CURRENT_SCENE, sceneB);

    // The direct path reads the current scene whatever scene it is given.
    EXPECT_EQ(smGetHWND(sceneA), second);
    smCurrentScene(sceneA);
    EXPECT_EQ(smGetHWND(sceneB), first);
    // With sceneA current, these two calls cannot show whether they read their argument or the
    // current scene.
    EXPECT_EQ(smGetHDC(sceneA), sceneA->hdc);
    EXPECT_EQ(smGetHGLRC(sceneA), sceneA->hglrc);

    // Destroying the first leaves the second registered and current-able.
    ActiveScene = sceneA;
    // ActiveScene is set first because seOnDestroy fails with a box when none is active. A return
    // of 0 means the scene was taken down.
    EXPECT_EQ(seOnDestroy(first), 0);
    EXPECT_EQ(registeredScene(first), nullptr);
    EXPECT_EQ(registeredScene(second), sceneB);
    // The current scene is cleared by the destruction, so the survivor has to be made current
    // again before nodes can be added.
    EXPECT_EQ(CURRENT_SCENE, nullptr);
    smCurrentScene(sceneB);
    // A return of 1 from smAddNode shows that the remaining scene still accepts nodes after the
    // other one was destroyed.
    EXPECT_EQ(smAddNode(new RecordingNode(1003, 'b')), 1);
    ActiveScene = sceneB;
    EXPECT_EQ(seOnDestroy(second), 0);
    EXPECT_EQ(registryLength(), 0);
}

// The child process starts with the scene counter at zero. The first scene gets list id 1, and the
// second gets 2 even though the first was destroyed, so ids are not reused. The child exits 0 only
// if both ids match.
TEST_F(SceneOnWindowTest, ListIdsCountScenesOfTheProcessAlsoAfterADestruction) {
    EXPECT_EXIT(
        {
            cScene *first = sceneOnNewWindow("one");
            const GLuint firstId = first->listId;
            seOnDestroy(first->window);
            cScene *second = sceneOnNewWindow("two");
            std::exit(firstId == 1 && second->listId == 2 ? 0 : 1);
        },
        testing::ExitedWithCode(0), "");
}

// Destruction posts WM_QUIT with code 0 to this thread's queue. The filtered PeekMessage removes
// it so it cannot end a message loop in a later test.
TEST_F(SceneOnWindowTest, DestroyingASceneQuitsTheLoopAndLeavesNoCurrentScene) {
    cScene *scene = sceneOnNewWindow();
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(seOnDestroy(scene->window), 0);
    EXPECT_EQ(CURRENT_SCENE, nullptr);
    EXPECT_EQ(ActiveScene, nullptr);
    EXPECT_EQ(registryLength(), 0);
    MSG message = {};
    ASSERT_TRUE(PeekMessageA(&message, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE));
    EXPECT_EQ(message.wParam, 0u);
}

// With no current scene left, smClearScene reaches the library's guard, which shows its box and
// exits with code 1. Without a responder, the headless display writes the box text to stderr,
// which the death test matches.
TEST_F(SceneOnWindowTest, AfterTheCurrentSceneIsDestroyedTheNextCallEndsInTheGuard) {
    cScene *scene = sceneOnNewWindow();
    ASSERT_NE(scene, nullptr);
    seOnDestroy(scene->window);
    dzhostSetResponder(nullptr); // the headless display prints the box on stderr
    EXPECT_EXIT(smClearScene(), testing::ExitedWithCode(1),
                "Dizivava Error Message: Unhandled exception in: smClearScene");
}

// With ActiveScene null, seOnDestroy returns 1, shows exactly one box and leaves the window's
// registry binding in place.
TEST_F(SceneOnWindowTest, DestroyingWithoutAnActiveSceneShowsTheBox) {
    cScene *scene = sceneOnNewWindow();
    ASSERT_NE(scene, nullptr);
    ActiveScene = nullptr;
    EXPECT_EQ(seOnDestroy(scene->window), 1);
    ASSERT_EQ(boxes().size(), 1u);
    EXPECT_EQ(boxes()[0].text, "No active scene found in seOnDestroy!");
    EXPECT_EQ(boxes()[0].caption, "Dizivava Error Message");
    EXPECT_EQ(registeredScene(scene->window), scene);
}

TEST_F(SceneOnWindowTest, TheEventHandlersRefuseTheLibrarysOwnWindows) {
    HWND window = makeWindow(WS_POPUP | WS_VISIBLE, 100, 100);
    // Setting windowModeFlag to 1 makes seOnCreate refuse the window. It is reset right after the
    // call so later code sees 0.
    windowModeFlag = 1;
    cScene *scene = seOnCreate(window, "refused");
    windowModeFlag = 0;
    EXPECT_EQ(scene, nullptr);
    ASSERT_EQ(boxes().size(), 1u);
    EXPECT_EQ(boxes()[0].text, "Don't use Dizivava event handlers with Dizivava windows!");
    EXPECT_EQ(registryLength(), 0);
}

TEST_F(SceneOnWindowTest, AContextThatCannotBeMadeCurrentLeavesNothingRegistered) {
    HWND window = makeWindow(WS_POPUP | WS_VISIBLE, 100, 100);
    // Another thread holds a context bound to the window, so the scene's cannot be bound.
    std::atomic<bool> tried{false}, bound{false}, release{false};
    std::thread holder([&] {
        HDC dc = GetDC(window);
        PIXELFORMATDESCRIPTOR descriptor = {};
        descriptor.nSize = sizeof descriptor;
        descriptor.nVersion = 1;
        descriptor.dwFlags = PFD_DRAW_TO_WINDOW | PFD_SUPPORT_OPENGL | PFD_DOUBLEBUFFER;
        descriptor.cColorBits = 24;
        descriptor.cDepthBits = 16;
        // A window's pixel format can be set only once, so seOnCreate must live with the format
        // the holder chose here.
        SetPixelFormat(dc, ChoosePixelFormat(dc, &descriptor), &descriptor);
        HGLRC context = wglCreateContext(dc);
        bound = wglMakeCurrent(dc, context) == TRUE;
        tried = true;
        while (!release) {
            std::this_thread::yield();
        }
        wglMakeCurrent(nullptr, nullptr);
        wglDeleteContext(context);
        ReleaseDC(window, dc);
    });
    while (!tried) {
        std::this_thread::yield();
    }
    EXPECT_TRUE(bound);
    cScene *scene = seOnCreate(window, "unbound");
    // The holder keeps its binding for the whole of seOnCreate. It is released and joined before
    // the checks so its context and DC are gone by teardown.
    release = true;
    holder.join();
    // The failure leaves nothing behind: no scene, one box, an empty registry, and no current or
    // active scene.
    EXPECT_EQ(scene, nullptr);
    ASSERT_EQ(boxes().size(), 1u);
    EXPECT_EQ(boxes()[0].text, "Scene creation failed in seOnCreate.");
    EXPECT_EQ(registryLength(), 0);
    EXPECT_EQ(CURRENT_SCENE, nullptr);
    EXPECT_EQ(ActiveScene, nullptr);
}

// The child exits with a scene, an open group and both 2D and 3D nodes still registered. The empty
// pattern matches any stderr, so only exit code 0 is checked.
TEST_F(SceneOnWindowTest, TheProcessEndsCleanlyWithScenesStillRegistered) {
    EXPECT_EXIT(
        {
            sceneOnNewWindow("left open");
            snGroup();
            smAddNode(new RecordingNode(1003, 'a'));
            smAddNode2D(new RecordingNode(3005, 'l'));
            std::exit(0);
        },
        testing::ExitedWithCode(0), "");
}

TEST_F(SceneOnWindowTest, ADisplayListHoldsTheCurrentGroup) {
    cScene *scene = sceneOnNewWindow();
    ASSERT_NE(scene, nullptr);
    std::string drawn;
    smAddNode(new RecordingNode(1003, 'a', &drawn));
    smAddNode(new RecordingNode(1003, 'b', &drawn));
    // smUseDisplayList compiles the current group, which draws the recording nodes once in
    // insertion order ("ab"), returns 0 and leaves listId naming a valid list.
    EXPECT_EQ(smUseDisplayList(), 0);
    EXPECT_EQ(drawn, "ab");
    EXPECT_EQ(scene->useDisplayList, 1);
    EXPECT_TRUE(glIsList(scene->listId));
    EXPECT_EQ(ActiveScene, scene);
    smClearScene();
    EXPECT_EQ(scene->useDisplayList, 1) << "nothing resets the display-list mode";
}

// The identity projection and modelview give the default view volume. Priming the name stack with
// 0 lets nodes drawn in selection mode replace the top name with their own.
TEST_F(SceneOnWindowTest, ASelectionHitNamesTheInnermostShapeAndReadsBackAsTheNode) {
    cScene *scene = sceneOnNewWindow();
    ASSERT_NE(scene, nullptr);
    snGroup();
    cNode *shape = new RecordingNode(1003, 's');
    smAddNode(shape);
    smGroupEnd();

    GLuint hits[64] = {};
    glSelectBuffer(64, hits);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glRenderMode(GL_SELECT);
    glInitNames();
    glPushName(0);
    // The scene's renderMode tells its nodes to load selection names. It is restored before
    // glRenderMode(GL_RENDER) returns the hit count.
    scene->renderMode = GL_SELECT;
    scene->root3D->draw();
    scene->renderMode = GL_RENDER;
    const GLint hitCount = glRenderMode(GL_RENDER);
    ASSERT_EQ(hitCount, 1);
    EXPECT_EQ(hits[0], 1u); // one name on the stack
    // An OpenGL hit record holds the name count, minimum depth and maximum depth, then the names,
    // so hits[3] is the only name. nodeForSelectionName maps it back to the innermost shape rather
    // than its group.
    EXPECT_EQ(nodeForSelectionName(hits[3]), shape);
}

} // namespace
