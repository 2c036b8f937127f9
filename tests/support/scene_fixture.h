// The fixture of the library's tests: headless windows, a host root of their own, the message
// boxes the library shows (recorded, answered with OK), a node class that records its drawing,
// and scenes either detached (just the lists, no window) or created on a window.
#pragma once

#include "window_fixture.h"

#include <host_test.h>

#include "scene/cscene.h"
#include "scene/cspwhlist.h"
#include "scene/current_scene.h"
#include "vxobj3d/visible/cgroup.h"

#include <Dizivava.h>

#include <string>
#include <vector>

struct ShownBox {
    std::string text;
    std::string caption;
    UINT style;
};

// A node of any type number; drawing appends its label to `drawn` and, for a 3D node, puts a
// point at the origin (so a selection render hits it).
struct RecordingNode : cNode {
    RecordingNode(int type, char label, std::string *drawn = nullptr)
        : cNode(type), label(label), drawn(drawn) {}
    void draw() override {
        if (drawn != nullptr) {
            *drawn += label;
        }
        if (is3D()) {
            glBegin(GL_POINTS);
            glVertex3f(0, 0, 0);
            glEnd();
        }
    }
    char label;
    std::string *drawn;
};

class SceneTest : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        boxes().clear();
        DZHOSTRESPONDER responder = {};
        responder.messageBox = recordBox;
        dzhostSetResponder(&responder);
    }

    void TearDown() override {
        sceneRegistry.clear();
        delete detached_;
        detached_ = nullptr;
        CURRENT_SCENE = ActiveScene = nullptr;
        dzhostSetResponder(nullptr);
        WindowTest::TearDown();
    }

    // A scene with its two empty root lists and no window, made current.
    cScene &detachedScene() {
        delete detached_;
        detached_ = new cScene;
        detached_->root2D = detached_->group2D = new cGroup;
        detached_->root3D = detached_->group3D = new cGroup;
        CURRENT_SCENE = ActiveScene = detached_;
        return *detached_;
    }

    // The scene of a new window, created as an application's WM_CREATE handling does.
    cScene *sceneOnNewWindow(const char *name = "test scene", int width = 200, int height = 100) {
        HWND window = makeWindow(WS_POPUP | WS_VISIBLE, width, height);
        return window ? seOnCreate(window, name) : nullptr;
    }

    static std::vector<ShownBox> &boxes() {
        static std::vector<ShownBox> shown;
        return shown;
    }

private:
    static int recordBox(void *, HWND, const char *text, const char *caption, UINT style) {
        boxes().push_back(ShownBox{text, caption, style});
        return IDOK;
    }

    cScene *detached_ = nullptr;
};

// The children of a group, in list order.
inline std::vector<cNode *> childrenOf(const cGroup &group) {
    std::vector<cNode *> children;
    for (cNode *node = group.first; node != nullptr; node = node->next) {
        children.push_back(node);
    }
    return children;
}
