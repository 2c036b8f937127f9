// The state nodes: colour and transforms leak forward in list order unless push and pop nodes
// scope them; snUse draws a node again; snEnable and snDisable drive the capability flags of
// the scene being drawn.
#include "render_fixture.h"

#include "scene/enable_flags.h"
#include "vxobj3d/visible/crotate3d.h"

#include <functional>

struct ScopeCase {
    const char *name;
    std::function<void()> build; // a state change, maybe scoped, then a box at the origin
    COLORREF atCentre;
    COLORREF atRight; // where the translation (0.6, 0, 0) moves the box
};

class StateScope : public RenderTest, public ::testing::WithParamInterface<ScopeCase> {};

TEST_P(StateScope, ReachesTheNodesAfterIt) {
    unlit();
    snColorRGB(nullptr, 1, 1, 1);
    GetParam().build();
    cube({0, 0, 0}, 0.2f);
    render();
    EXPECT_EQ(pixel(50, 50), GetParam().atCentre);
    EXPECT_EQ(pixel(80, 50), GetParam().atRight);
}

const COLORREF whitePixel = RGB(255, 255, 255), blackPixel = RGB(0, 0, 0), redPixel = RGB(255, 0, 0);

INSTANTIATE_TEST_SUITE_P(Nodes, StateScope,
                         ::testing::Values(ScopeCase{"TranslationLeaks",
                                                     [] {
                                                         snTranslate(nullptr, {0.6f, 0, 0});
                                                     },
                                                     blackPixel, whitePixel},
                                           ScopeCase{"TranslationLeaksOutOfAGroup",
                                                     [] {
                                                         snGroup();
                                                         snTranslate(nullptr, {0.6f, 0, 0});
                                                         smGroupEnd();
                                                     },
                                                     blackPixel, whitePixel},
                                           ScopeCase{"PushAndPopScopeATranslation",
                                                     [] {
                                                         snPushMatrix();
                                                         snTranslate(nullptr, {0.6f, 0, 0});
                                                         snPopMatrix();
                                                     },
                                                     whitePixel, blackPixel},
                                           ScopeCase{"ScaleLeaks",
                                                     [] {
                                                         snScale(nullptr, {4, 1, 1});
                                                     },
                                                     whitePixel, whitePixel},
                                           ScopeCase{"RotationLeaks",
                                                     [] {
                                                         snRotate(nullptr, 90, {0, 0, 1}, 0);
                                                     },
                                                     whitePixel, blackPixel},
                                           ScopeCase{"ColourLeaksOutOfAGroup",
                                                     [] {
                                                         snGroup();
                                                         snColorRGB(nullptr, 1, 0, 0);
                                                         smGroupEnd();
                                                     },
                                                     redPixel, blackPixel},
                                           ScopeCase{"PushAndPopDoNotScopeAColour",
                                                     [] {
                                                         snPushMatrix();
                                                         const float rgb[3] = {1, 0, 0};
                                                         snColor(nullptr, rgb);
                                                         snPopMatrix();
                                                     },
                                                     redPixel, blackPixel}),
                         [](const ::testing::TestParamInfo<ScopeCase> &info) {
                             return std::string(info.param.name);
                         });

class StateNodeTest : public RenderTest {};

TEST_F(StateNodeTest, UseDrawsItsTargetAgainAndNullMakesNoNode) {
    unlit();
    cNode *box = cube({0, 0, 0}, 0.2f);
    snTranslate(nullptr, {0.6f, 0, 0});
    cNode *use = snUse(box);
    ASSERT_NE(use, nullptr);
    const size_t nodes = childrenOf(*scene_->root3D).size();
    EXPECT_EQ(snUse(nullptr), nullptr);
    EXPECT_EQ(childrenOf(*scene_->root3D).size(), nodes);
    render();
    EXPECT_EQ(pixel(50, 50), white());
    EXPECT_EQ(pixel(80, 50), white());
}

// A use of the group that holds it draws the group's other nodes once more, and ends there.
TEST_F(StateNodeTest, AUseOfItsOwnGroupDoesNotRecurse) {
    unlit();
    cNode *group = snGroup();
    cube({-0.6f, 0, 0}, 0.1f);
    snTranslate(nullptr, {0.6f, 0, 0});
    snUse(group);
    smGroupEnd();
    render();
    EXPECT_EQ(pixel(20, 50), white());
    EXPECT_EQ(pixel(50, 50), white()); // the group drawn again, moved by its own translation
}

TEST_F(StateNodeTest, ARotationTurnsAStepFurtherOnEveryDraw) {
    auto *rotation = static_cast<cRotate3D *>(snRotate(nullptr, 0, {0, 1, 0}, 10));
    ASSERT_NE(rotation, nullptr);
    snUse(rotation);
    render();
    EXPECT_EQ(rotation->angle, 20.0f); // drawn in the list and through the use
    render();
    EXPECT_EQ(rotation->angle, 40.0f);
}

// Each capability code switches its own flag, and the flags are stored in the order depth,
// culling, lighting, colour material, selection, animation, mouse, keys, menu.
TEST_F(StateNodeTest, EachCodeSwitchesItsOwnFlag) {
    const int storedAt[10] = {-1, 2, 1, 0, 3, 4, 5, 6, 7, 8};
    for (int code = 0; code <= 10; ++code) {
        scene_->root3D->clear();
        const BOOL defaults[9] = {1, 1, 1, 1, 0, 0, 1, 1, 1};
        std::copy(defaults, defaults + 9, scene_->enableFlags);
        cNode *node = snDisable(nullptr, code);
        ASSERT_NE(node, nullptr);
        render();
        for (int index = 0; index < 9; ++index) {
            const bool switched = code >= 1 && code <= 9 && storedAt[code] == index;
            EXPECT_EQ(scene_->enableFlags[index], switched ? 0 : defaults[index])
                << "code " << code << ", flag " << index;
        }
        // The same node turned into an enabling one.
        EXPECT_EQ(snEnable(node, code), node);
        render();
        if (code >= 1 && code <= 9) {
            EXPECT_EQ(enableFlag(*scene_, code), 1) << "code " << code;
        }
    }
    EXPECT_EQ(snDisable(snColorRGB(nullptr, 1, 1, 1), VX_LIGHTING), nullptr);
}

// Lighting switched off by a node takes effect from the next frame.
TEST_F(StateNodeTest, DisabledLightingShowsFromTheSecondFrame) {
    snColorRGB(nullptr, 1, 0, 0);
    snDisable(nullptr, VX_LIGHTING);
    cube({0, 0, 0}, 0.2f);
    render();
    const COLORREF lit = pixel(50, 50);
    render();
    EXPECT_NE(lit, redPixel);
    EXPECT_EQ(pixel(50, 50), redPixel);
}

// The flags changed are those of the scene being drawn, not of the current scene.
TEST_F(StateNodeTest, EnableNodesChangeTheSceneBeingDrawn) {
    cScene *other = sceneOnNewWindow("other", 50, 50);
    ASSERT_NE(other, nullptr);
    snDisable(nullptr, VX_DEPTHTEST); // into the other scene, now current
    smCurrentScene(scene_);
    other->render();
    EXPECT_EQ(enableFlag(*other, VX_DEPTHTEST), 0);
    EXPECT_EQ(enableFlag(*scene_, VX_DEPTHTEST), 1);
    EXPECT_EQ(CURRENT_SCENE, scene_);
}

// A cull node switches culling at once for the nodes after it.
TEST_F(StateNodeTest, ACullNodeSwitchesCullingAtOnce) {
    unlit();
    snEnable(nullptr, VX_CULLFACE);
    snTetragon(nullptr, at(10, 10), at(40, 10), at(40, 40), at(10, 40)); // clockwise
    snDisable(nullptr, VX_CULLFACE);
    snTetragon(nullptr, at(60, 10), at(90, 10), at(90, 40), at(60, 40)); // clockwise
    render();
    EXPECT_EQ(pixel(25, 25), blackPixel);
    EXPECT_EQ(pixel(75, 25), white());
}
