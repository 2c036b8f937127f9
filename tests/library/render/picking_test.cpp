// The nearest hit of a selection buffer, and pick frames rendered through the scene object.
#include "render_fixture.h"

#include "scene/event_record.h"
#include "scene/render.h"

#include <initializer_list>

struct HitCase {
    const char *name;
    std::vector<GLuint> buffer;
    GLint hits;
    GLuint expected;
};

class NearestHit : public ::testing::TestWithParam<HitCase> {};

TEST_P(NearestHit, IsTheRecordWithTheSmallestMinimumDepth) {
    const HitCase &c = GetParam();
    EXPECT_EQ(nearestHitName(c.buffer.data(), static_cast<int>(c.buffer.size()), c.hits), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Records, NearestHit,
    ::testing::Values(HitCase{"SecondOfThree", {1, 500, 600, 11, 1, 300, 900, 22, 1, 400, 401, 33}, 3, 22},
                      HitCase{"EarliestOfEqualMinima", {1, 300, 600, 11, 1, 300, 400, 22}, 2, 11},
                      HitCase{"DepthsCompareUnsigned", {1, 0xFFFFFFF0u, 0xFFFFFFF0u, 11, 1, 7, 9, 22}, 2, 22},
                      HitCase{"OverflowTakesTheFirst", {1, 500, 600, 11, 1, 100, 200, 22}, -1, 11},
                      HitCase{"OneRecord", {1, 5, 6, 44}, 1, 44}, HitCase{"NoRecord", {0, 0, 0, 0}, 0, 0},
                      // Hits beyond the buffer's end are not read.
                      HitCase{"TruncatedBuffer", {1, 500, 600, 11, 1, 100}, 2, 11}),
    [](const ::testing::TestParamInfo<HitCase> &info) { return std::string(info.param.name); });

class PickTest : public RenderTest {
protected:
    void SetUp() override {
        RenderTest::SetUp();
        eventRecord = EventRecord{};
    }

    void pickAt(int x, int y) {
        scene_->clickX = x;
        scene_->clickY = y;
        scene_->renderMode = GL_SELECT;
        render();
    }
};

// The front one of two overlapping boxes is picked, whichever is drawn first, and the depth test
// of the scene is off during the pick.
TEST_F(PickTest, TheFrontOfTwoOverlappingBoxesIsPicked) {
    for (const bool frontFirst : {true, false}) {
        scene_->root3D->clear();
        cNode *front = nullptr, *back = nullptr;
        if (frontFirst) {
            front = cube({0, 0, 1}, 0.3f);
            back = cube({0.2f, 0, -1}, 0.3f);
        } else {
            back = cube({0.2f, 0, -1}, 0.3f);
            front = cube({0, 0, 1}, 0.3f);
        }
        ASSERT_NE(front, nullptr);
        ASSERT_NE(back, nullptr);
        const int presented = dzhostPresentCount(scene_->window);
        pickAt(55, 50);
        EXPECT_EQ(eventRecord.hits, 2);
        EXPECT_EQ(eventRecord.picked, front) << (frontFirst ? "front first" : "back first");
        EXPECT_EQ(scene_->renderMode, static_cast<GLenum>(GL_RENDER));
        EXPECT_EQ(dzhostPresentCount(scene_->window), presented) << "a pick frame is not shown";
    }
}

TEST_F(PickTest, AMissLeavesThePickedNodeAndCountsNoHit) {
    cNode *box = cube({0, 0, 0}, 0.2f);
    pickAt(50, 50);
    ASSERT_EQ(eventRecord.picked, box);
    pickAt(5, 5);
    EXPECT_EQ(eventRecord.hits, 0);
    EXPECT_EQ(eventRecord.picked, box);
}

// The compiled list carries no names: a pick frame walks the tree and still finds the node.
TEST_F(PickTest, PicksInDisplayListMode) {
    cube({0.6f, 0, 0}, 0.2f);
    cNode *centre = cube({0, 0, 0}, 0.2f);
    ASSERT_EQ(smUseDisplayList(), 0);
    pickAt(50, 50);
    EXPECT_EQ(eventRecord.hits, 1);
    EXPECT_EQ(eventRecord.picked, centre);
}

// A shape drawn through a cUse3D is reported under the cUse3D's name.
TEST_F(PickTest, AShapeDrawnThroughAUseIsPickedAsTheUse) {
    snPushMatrix();
    cNode *box = cube({0, 0, 0}, 0.2f);
    snPopMatrix();
    snTranslate(nullptr, {0.6f, 0, 0});
    cNode *use = snUse(box);
    ASSERT_NE(use, nullptr);
    pickAt(80, 50);
    EXPECT_EQ(eventRecord.picked, use);
    pickAt(50, 50);
    EXPECT_EQ(eventRecord.picked, box);
}
