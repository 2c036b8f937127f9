// The quadric nodes and the axis cross: what they draw at known pixels, the cylinder's caps and
// their facing, and the axis cross's lines.
#include "render_fixture.h"

#include "scene/enable_flags.h"
#include "vxobj3d/visible/caxis3d.h"
#include "vxobj3d/visible/ccylinder3d.h"

#include <GL/glu.h>

namespace {

bool sameVector(const Vec3 &a, const Vec3 &b) {
    return std::fabs(a.x - b.x) < 1e-6f && std::fabs(a.y - b.y) < 1e-6f && std::fabs(a.z - b.z) < 1e-6f;
}

} // namespace

class QuadricTest : public RenderTest {
protected:
    // Flat colours with culling on: only faces towards the eye (+z) are drawn.
    void culledWithoutLight() {
        scene_->shadeMode = VX_FLAT;
        enableFlag(*scene_, VX_CULLFACE) = 1;
        enableFlag(*scene_, VX_LIGHTING) = 0;
    }
};

TEST_F(QuadricTest, ASphereFillsItsDiskOfTheWindow) {
    unlit();
    snColorRGB(nullptr, 1, 1, 1);
    snSphere(nullptr, 0.5f, 16, 16, GLU_FILL, GLU_SMOOTH, GLU_OUTSIDE);
    render();
    EXPECT_EQ(pixel(50, 50), white());
    EXPECT_EQ(pixel(50, 30), white());
    EXPECT_EQ(pixel(50, 10), RGB(0, 0, 0));
}

// A ring sector from 0 to 90 degrees (GLU measures from +y towards +x) covers the upper right
// quadrant between radii 0.5 and 1 only.
TEST_F(QuadricTest, ADiskSweepOfNinetyDegreesIsAQuarterRing) {
    unlit();
    snColorRGB(nullptr, 1, 1, 1);
    snDisk(nullptr, 0.5f, 1, 32, 2, 0, 90, GLU_FILL, GLU_SMOOTH, GLU_OUTSIDE);
    render();
    EXPECT_EQ(pixel(76, 23), white());
    EXPECT_EQ(pixel(23, 23), RGB(0, 0, 0));
    EXPECT_EQ(pixel(76, 76), RGB(0, 0, 0));
    EXPECT_EQ(pixel(55, 45), RGB(0, 0, 0)) << "inside the inner radius";
}

struct CapCase {
    BOOL bottom, top;
    int orientation;
    bool seenFromAbove; // a cap faces +z, towards the eye
};

// Seen along the axis from +z (the side is edge-on): an outward cylinder's top cap faces +z and
// its bottom cap −z; an inward one's caps face into it.
TEST_F(QuadricTest, CylinderCapsFaceAwayFromItOrIntoIt) {
    culledWithoutLight();
    const CapCase cases[] = {{0, 1, GLU_OUTSIDE, true},
                             {1, 0, GLU_OUTSIDE, false},
                             {0, 1, GLU_INSIDE, false},
                             {1, 0, GLU_INSIDE, true}};
    for (const CapCase &c : cases) {
        scene_->root3D->clear();
        snColorRGB(nullptr, 1, 1, 1);
        snCylinder(nullptr, 0.5f, 0.5f, 0.5f, c.bottom, c.top, 16, 1, GLU_FILL, GLU_SMOOTH, c.orientation);
        render();
        EXPECT_EQ(pixel(50, 50), c.seenFromAbove ? white() : RGB(0, 0, 0))
            << "bottom " << c.bottom << ", top " << c.top << ", orientation " << c.orientation;
    }
}

// Changing a cylinder with both cap flags 0 deletes its cap quadrics, and the caps disappear.
TEST_F(QuadricTest, ChangingACylinderWithoutCapsRemovesThem) {
    culledWithoutLight();
    snColorRGB(nullptr, 1, 1, 1);
    auto *cylinder = static_cast<cCylinder3D *>(
        snCylinder(nullptr, 0.5f, 0.5f, 0.5f, 1, 1, 16, 1, GLU_FILL, GLU_NONE, GLU_OUTSIDE));
    ASSERT_NE(cylinder, nullptr);
    EXPECT_NE(cylinder->topCap, nullptr);
    EXPECT_NE(cylinder->bottomCap, nullptr);
    render();
    EXPECT_EQ(pixel(50, 50), white());
    EXPECT_EQ(snCylinder(cylinder, 0.5f, 0.5f, 0.5f, 0, 0, 16, 1, GLU_FILL, GLU_NONE, GLU_OUTSIDE), cylinder);
    EXPECT_EQ(cylinder->topCap, nullptr);
    EXPECT_EQ(cylinder->bottomCap, nullptr);
    render();
    EXPECT_EQ(pixel(50, 50), RGB(0, 0, 0));
}

// Caps keep smooth normals even when the side has none: the top cap, drawn last, leaves its own
// normal +z current, not the −z of the clockwise triangle drawn before.
TEST_F(QuadricTest, CapsKeepTheirNormalsWhenTheSideHasNone) {
    scene_->shadeMode = VX_SMOOTH;
    const Vec3 clockwise[3] = {{5, 5, 0}, {6, 5, 0}, {5, 4, 0}};
    snPrimitive(nullptr, GL_TRIANGLES, clockwise, 3);
    snCylinder(nullptr, 0.5f, 0.5f, 0.5f, 0, 1, 16, 1, GLU_FILL, GLU_NONE, GLU_OUTSIDE);
    render();
    GLfloat normal[3] = {};
    glGetFloatv(GL_CURRENT_NORMAL, normal);
    EXPECT_TRUE(sameVector({normal[0], normal[1], normal[2]}, {0, 0, 1}));
}

TEST(AxisNode, ShaftsStopAnArrowShortOfTheEndsAndLettersStandBeyond) {
    const cAxis3D axis(10, 20, 30, 1, 0.25f, 2);
    const std::vector<cAxis3D::Segment> lines = axis.segments();
    ASSERT_EQ(lines.size(), 11u);
    EXPECT_TRUE(sameVector(lines[0].from, {-4, 0, 0}) && sameVector(lines[0].to, {4, 0, 0}));
    EXPECT_TRUE(sameVector(lines[1].from, {7, 1, 0}) && sameVector(lines[1].to, {9, -1, 0}));
    EXPECT_TRUE(sameVector(lines[2].from, {9, 1, 0}) && sameVector(lines[2].to, {7, -1, 0}));
    EXPECT_TRUE(sameVector(lines[3].from, {0, -9, 0}) && sameVector(lines[3].to, {0, 9, 0}));
    EXPECT_TRUE(sameVector(lines[7].from, {0, 0, -14}) && sameVector(lines[7].to, {0, 0, 14}));
    EXPECT_TRUE(sameVector(lines[8].from, {0, 1, 17}) && sameVector(lines[8].to, {0, -1, 19}));
    const int axes[11] = {0, 0, 0, 1, 1, 1, 1, 2, 2, 2, 2};
    for (size_t i = 0; i < lines.size(); ++i) {
        EXPECT_EQ(lines[i].axis, axes[i]) << i;
    }
}

// Red x and green y shafts with their arrow heads; the colour before the axis is current after it.
TEST_F(QuadricTest, TheAxisCrossDrawsColouredShaftsAndKeepsTheColour) {
    unlit();
    snColorRGB(nullptr, 0.2f, 0.4f, 0.6f);
    snTranslate(nullptr, {0.01f, 0.01f, 0});
    snAxis(nullptr, 1.6f, 1.6f, 1.6f, 0.1f, 0.05f, 0.05f);
    render();
    EXPECT_EQ(pixel(30, 49), RGB(255, 0, 0));
    EXPECT_EQ(pixel(86, 49), RGB(255, 0, 0)) << "the arrow head at +x";
    EXPECT_EQ(pixel(50, 30), RGB(0, 255, 0));
    EXPECT_EQ(pixel(50, 13), RGB(0, 255, 0)) << "the arrow head at +y";
    GLfloat colour[4] = {};
    glGetFloatv(GL_CURRENT_COLOR, colour);
    EXPECT_FLOAT_EQ(colour[0], 0.2f);
    EXPECT_FLOAT_EQ(colour[2], 0.6f);
}
