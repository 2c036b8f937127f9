// The simple geometry nodes: the face-normal rule, the box corners and faces, the primitive's
// vertex and normal order, and what each node draws at known pixels.
#include "render_fixture.h"

#include "interaction/camera.h"
#include "vxobj3d/face_normal.h"
#include "vxobj3d/visible/cbox3d.h"
#include "vxobj3d/visible/cpoint3d.h"
#include "vxobj3d/visible/cprimitive3d.h"

#include <functional>
#include <string>

namespace {

// Each component may differ by less than 1e-6, which absorbs rounding in normalisation.
bool sameVector(const Vec3 &a, const Vec3 &b) {
    return std::fabs(a.x - b.x) < 1e-6f && std::fabs(a.y - b.y) < 1e-6f && std::fabs(a.z - b.z) < 1e-6f;
}

float dot(const Vec3 &a, const Vec3 &b) {
    return a.x * b.x + a.y * b.y + a.z * b.z;
}

} // namespace

TEST(FaceNormal, CounterClockwiseCornersFaceTheViewer) {
    // Corners listed counter-clockwise as seen from +z give the normal (0, 0, 1); reversing two of
    // them gives (0, 0, -1).
    EXPECT_TRUE(sameVector(faceNormal({0, 0, 0}, {1, 0, 0}, {0, 1, 0}), {0, 0, 1}));
    EXPECT_TRUE(sameVector(faceNormal({0, 0, 0}, {0, 1, 0}, {1, 0, 0}), {0, 0, -1}));
    // Equal to (p1 − p0) × (p2 − p1), normalised, for any triangle.
    const Vec3 p0{0.3f, -1.2f, 2.0f}, p1{1.7f, 0.4f, -0.5f}, p2{-0.8f, 2.2f, 0.9f};
    // Equal to (p1 − p0) × (p2 − p0), since the two differ by (p1 − p0) × (p1 − p0), which is
    // zero.
    const Vec3 n = cross(p1 - p0, p2 - p1);
    const float length = std::sqrt(dot(n, n));
    EXPECT_TRUE(sameVector(faceNormal(p0, p1, p2), {n.x / length, n.y / length, n.z / length}));
}

// Corners are rebuilt from the per-axis minima and maxima, whatever order the opposite corners
// come in.
TEST(BoxNode, KeepsTheSameCornersWhicheverOppositeCornersItIsGiven) {
    cBox3D forward({1, 2, 3}, {11, 12, 13}, VX_OUTSIDE);
    cBox3D backward({11, 12, 13}, {1, 2, 3}, VX_OUTSIDE);
    cBox3D mixed({1, 12, 13}, {11, 2, 3}, VX_OUTSIDE);
    for (int i = 0; i < 8; ++i) {
        EXPECT_TRUE(sameVector(forward.corner[i], backward.corner[i])) << i;
        EXPECT_TRUE(sameVector(forward.corner[i], mixed.corner[i])) << i;
    }
    // Corner 0 is (min x, min y, max z) and corner 6 is (max x, max y, min z): (1, 2, 13) and (11,
    // 12, 3) here.
    EXPECT_TRUE(sameVector(forward.corner[0], {1, 2, 13}));
    EXPECT_TRUE(sameVector(forward.corner[6], {11, 12, 3}));
}

// Every face of a box: its normal is the face's own (counter-clockwise) normal, and points out
// of the box for VX_OUTSIDE, into it for any other orientation.
TEST(BoxNode, FacesLookOutwardsOrInwardsByOrientation) {
    // 0 stands for any orientation other than VX_OUTSIDE, and is expected to face inwards like
    // VX_INSIDE.
    for (const int orientation : {VX_OUTSIDE, VX_INSIDE, 0}) {
        cBox3D box({-1, -2, -3}, {1, 2, 3}, orientation);
        VertexRecorder recorder;
        box.sendFaces(recorder);
        // Six faces, each a normal followed by four corners: 6 × 5 = 30 entries.
        ASSERT_EQ(recorder.sent.size(), 30u);
        const float outwards = orientation == VX_OUTSIDE ? 1.0f : -1.0f;
        for (size_t face = 0; face < 6; ++face) {
            const SentVertex *entries = &recorder.sent[face * 5];
            ASSERT_TRUE(entries[0].isNormal);
            const Vec3 n = entries[0].value;
            // Entries 1 and 3 are opposite corners of the face, so their midpoint is its centre;
            // with the box centred on the origin, centre·normal > 0 means outwards.
            const Vec3 centre{(entries[1].value.x + entries[3].value.x) / 2,
                              (entries[1].value.y + entries[3].value.y) / 2,
                              (entries[1].value.z + entries[3].value.z) / 2};
            EXPECT_GT(dot(n, centre) * outwards, 0.0f) << "orientation " << orientation << ", face " << face;
            // The sent normal must equal the one the face's first three corners give, so the
            // winding matches the normal.
            EXPECT_TRUE(sameVector(faceNormal(entries[1].value, entries[2].value, entries[3].value), n))
                << "orientation " << orientation << ", face " << face;
        }
    }
    // The bottom face comes first: corners 0, 3, 2, 1 outside, 0, 1, 2, 3 inside.
    cBox3D outside({0, 0, 0}, {1, 1, 1}, VX_OUTSIDE), inside({0, 0, 0}, {1, 1, 1}, VX_INSIDE);
    VertexRecorder out, in;
    outside.sendFaces(out);
    inside.sendFaces(in);
    // For the unit box the bottom normal is (0, -1, 0) outside and (0, 1, 0) inside.
    EXPECT_TRUE(sameVector(out.sent[0].value, {0, -1, 0}));
    EXPECT_TRUE(sameVector(in.sent[0].value, {0, 1, 0}));
    const int outsideOrder[4] = {0, 3, 2, 1}, insideOrder[4] = {0, 1, 2, 3};
    for (int i = 0; i < 4; ++i) {
        EXPECT_TRUE(sameVector(out.sent[1 + i].value, outside.corner[outsideOrder[i]]));
        EXPECT_TRUE(sameVector(in.sent[1 + i].value, inside.corner[insideOrder[i]]));
    }
}

// The primitive's sequence, written as "N012" (the face normal of V0, V1, V2) and "V3".
struct PrimitiveCase {
    const char *name;
    int mode;
    int count;
    // Tokens such as "N012" or "V3", in the order the primitive must send them.
    std::vector<std::string> sent;
};

class PrimitiveSequence : public ::testing::TestWithParam<PrimitiveCase> {
protected:
    // Points of a helix: no three of them lie on a line.
    static Vec3 vertex(int i) { return {std::cos(float(i)), std::sin(float(i)), 0.3f * i}; }

    static std::vector<SentVertex> expected(const std::vector<std::string> &tokens) {
        std::vector<SentVertex> result;
        for (const std::string &token : tokens) {
            // An N token names three vertices by single digits, so only indices up to 9 can be
            // written this way.
            if (token[0] == 'N') {
                result.push_back({true, faceNormal(vertex(token[1] - '0'), vertex(token[2] - '0'),
                                                   vertex(token[3] - '0'))});
            } else {
                result.push_back({false, vertex(std::stoi(token.substr(1)))});
            }
        }
        return result;
    }
};

TEST_P(PrimitiveSequence, SendsTheVerticesAndNormalsOfItsMode) {
    const PrimitiveCase &c = GetParam();
    std::vector<Vec3> vertices;
    for (int i = 0; i < c.count; ++i) {
        vertices.push_back(vertex(i));
    }
    cPrimitive3D primitive(c.mode, vertices.data(), c.count);
    VertexRecorder recorder;
    // sendVertices writes into the recorder, which keeps every normal and vertex in order.
    primitive.sendVertices(recorder);
    // The whole sequence must match, so an extra or missing entry fails as well as a wrong one.
    EXPECT_EQ(recorder.sent, expected(c.sent));
}

// Strips give odd triangles the normal of (k, k+2, k+1) so all faces wind alike; quads are sent in
// strip order 0, 1, 3, 2; leftover vertices that make no complete face are dropped, e.g. 7 for
// triangles gives two.
INSTANTIATE_TEST_SUITE_P(
    Modes, PrimitiveSequence,
    ::testing::Values(
        PrimitiveCase{"Points", GL_POINTS, 3, {"V0", "V1", "V2"}},
        PrimitiveCase{"Lines", GL_LINES, 4, {"V0", "V1", "V2", "V3"}},
        PrimitiveCase{"LineLoop", GL_LINE_LOOP, 3, {"V0", "V1", "V2"}},
        PrimitiveCase{"TrianglesIgnoreTheSeventhVertex",
                      GL_TRIANGLES,
                      7,
                      {"N012", "V0", "V1", "V2", "N345", "V3", "V4", "V5"}},
        PrimitiveCase{"StripAlternatesTheNormalOrder",
                      GL_TRIANGLE_STRIP,
                      6,
                      {"N012", "V0", "V1", "V2", "N132", "V3", "N234", "V4", "N354", "V5"}},
        PrimitiveCase{"Fan", GL_TRIANGLE_FAN, 5, {"N012", "V0", "V1", "V2", "N023", "V3", "N034", "V4"}},
        PrimitiveCase{"QuadsInStripOrder",
                      GL_QUADS,
                      8,
                      {"N012", "V0", "V1", "V3", "V2", "N456", "V4", "V5", "V7", "V6"}},
        PrimitiveCase{"QuadsSkipAnIncompleteQuad", GL_QUADS, 7, {"N012", "V0", "V1", "V3", "V2"}},
        PrimitiveCase{"QuadStrip", GL_QUAD_STRIP, 7, {"N012", "V0", "V1", "V2", "V3", "N234", "V4", "V5"}},
        PrimitiveCase{"Polygon", GL_POLYGON, 5, {"N012", "V0", "V1", "V2", "V3", "V4"}},
        PrimitiveCase{"UnknownMode", 12, 4, {}},
        // Too few vertices for the mode: nothing, and nothing read beyond the vertices.
        PrimitiveCase{"TwoForTriangles", GL_TRIANGLES, 2, {}},
        PrimitiveCase{"TwoForAStrip", GL_TRIANGLE_STRIP, 2, {}},
        PrimitiveCase{"TwoForAFan", GL_TRIANGLE_FAN, 2, {}}, PrimitiveCase{"ThreeForQuads", GL_QUADS, 3, {}},
        PrimitiveCase{"ThreeForAQuadStrip", GL_QUAD_STRIP, 3, {}},
        PrimitiveCase{"TwoForAPolygon", GL_POLYGON, 2, {}},
        PrimitiveCase{"NoneForAPolygon", GL_POLYGON, 0, {}}),
    [](const ::testing::TestParamInfo<PrimitiveCase> &info) { return std::string(info.param.name); });

TEST(PrimitiveNode, DegenerateFacesSendNoNormal) {
    const Vec3 vertices[6] = {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {0, 0, 0}, {1, 0, 0}, {0, 1, 0}};
    // The first triangle is collinear, the second faces +z.
    cPrimitive3D primitive(GL_TRIANGLES, vertices, 6);
    VertexRecorder recorder;
    primitive.sendVertices(recorder);
    // Three vertices, then one normal and three vertices: 7 entries, since the collinear face
    // sends no normal.
    ASSERT_EQ(recorder.sent.size(), 7u);
    EXPECT_FALSE(recorder.sent[0].isNormal); // the collinear triangle keeps the previous normal
    EXPECT_TRUE(recorder.sent[3].isNormal);
    EXPECT_TRUE(sameVector(recorder.sent[3].value, {0, 0, 1}));
}

TEST(PrimitiveNode, WithoutVerticesOrWithANegativeCountItIsEmpty) {
    const Vec3 vertices[3] = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}};
    // A null vertex pointer and a negative count both give an empty primitive.
    for (const auto &[pointer, count] : {std::pair<const Vec3 *, int>{nullptr, 3}, {vertices, -1}}) {
        cPrimitive3D primitive(GL_TRIANGLES, pointer, count);
        EXPECT_EQ(primitive.count, 0);
        EXPECT_EQ(primitive.mode, 0);
        VertexRecorder recorder;
        primitive.sendVertices(recorder);
        EXPECT_TRUE(recorder.sent.empty());
    }
}

class GeometryNodeTest : public RenderTest {};

TEST_F(GeometryNodeTest, APrimitiveKeepsItsOwnCopyAndTakesNewDataInPlace) {
    Vec3 vertices[3] = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}};
    cNode *node = snPrimitive(nullptr, GL_TRIANGLES, vertices, 3);
    ASSERT_NE(node, nullptr);
    // Changing the caller's array after creation must not reach the node's copy.
    vertices[0] = {9, 9, 9};
    auto *primitive = static_cast<cPrimitive3D *>(node);
    EXPECT_TRUE(sameVector(primitive->vertices[0], {0, 0, 0}));
    // The change in place takes the new mode, count and data, copying them again.
    EXPECT_EQ(snPrimitive(node, GL_POINTS, vertices, 2), node);
    EXPECT_EQ(primitive->count, 2);
    EXPECT_EQ(primitive->mode, GL_POINTS);
    EXPECT_TRUE(sameVector(primitive->vertices[0], {9, 9, 9}));
}

TEST_F(GeometryNodeTest, ANodeOfAnotherClassIsNotChanged) {
    const float red[3] = {1, 0, 0};
    cNode *point = snPoint(nullptr, {0, 0, 0}, red);
    ASSERT_NE(point, nullptr);
    // A point node is not a box, so snBox refuses it.
    EXPECT_EQ(snBox(point, {0, 0, 0}, {1, 1, 1}, VX_OUTSIDE), nullptr);
    // A null colour on change clears hasColor, so the point then draws in the current colour.
    EXPECT_EQ(snPoint(point, {1, 2, 3}, nullptr), point);
    EXPECT_EQ(static_cast<cPoint3D *>(point)->hasColor, 0);
    EXPECT_TRUE(sameVector(static_cast<cPoint3D *>(point)->position, {1, 2, 3}));
}

// Each node drawn alone in green, flat and unlit: a pixel it covers and one it does not.
struct CoverageCase {
    const char *name;
    // Runs after the green colour node is added, so the node it builds draws in green unless it
    // sets its own colour.
    std::function<void()> build;
    POINT covered;
    POINT uncovered;
};

class NodeCoverage : public RenderTest, public ::testing::WithParamInterface<CoverageCase> {};

TEST_P(NodeCoverage, DrawsAtItsPlace) {
    // Unlit, so a covered pixel is exactly the node's colour.
    unlit();
    snColorRGB(nullptr, 0, 1, 0);
    GetParam().build();
    render();
    const POINT in = GetParam().covered, out = GetParam().uncovered;
    EXPECT_EQ(pixel(in.x, in.y), RGB(0, 255, 0));
    EXPECT_EQ(pixel(out.x, out.y), RGB(0, 0, 0));
}

INSTANTIATE_TEST_SUITE_P(
    Nodes, NodeCoverage,
    ::testing::Values(
        CoverageCase{"Point", [] { snPoint(nullptr, RenderTest::at(30, 40), nullptr); }, {30, 40}, {31, 40}},
        CoverageCase{"Line",
                     [] { snLine(nullptr, RenderTest::at(10, 50), RenderTest::at(90, 50)); },
                     {50, 50},
                     {50, 45}},
        CoverageCase{"Triangle",
                     [] {
                         snTriangle(nullptr, RenderTest::at(10, 90), RenderTest::at(90, 90),
                                    RenderTest::at(50, 10));
                     },
                     {50, 60},
                     {10, 20}},
        CoverageCase{"Tetragon",
                     [] {
                         snTetragon(nullptr, RenderTest::at(20, 80), RenderTest::at(80, 80),
                                    RenderTest::at(80, 20), RenderTest::at(20, 20));
                     },
                     {70, 30},
                     {90, 50}},
        CoverageCase{"Box",
                     [] {
                         // A cube centred on (0.5, 0.5, 0): by (x+1)×50 and (1−y)×50 its centre
                         // lands on pixel (75, 25).
                         RenderTest::cube({0.5f, 0.5f, 0}, 0.2f);
                     },
                     {75, 25},
                     {50, 50}},
        CoverageCase{"Primitive",
                     [] {
                         const Vec3 quad[4] = {RenderTest::at(10, 90), RenderTest::at(40, 90),
                                               RenderTest::at(10, 60), RenderTest::at(40, 60)};
                         snPrimitive(nullptr, GL_QUADS, quad, 4);
                     },
                     {25, 75},
                     {60, 75}},
        CoverageCase{"PointColourStaysForTheNodesAfterIt",
                     [] {
                         // The point's own green stays current, so the line after it draws green
                         // although red was set before.
                         const float green[3] = {0, 1, 0};
                         snColorRGB(nullptr, 1, 0, 0);
                         snPoint(nullptr, RenderTest::at(5, 5), green);
                         snLine(nullptr, RenderTest::at(10, 50), RenderTest::at(90, 50));
                     },
                     {50, 50},
                     {50, 60}}),
    [](const ::testing::TestParamInfo<CoverageCase> &info) { return std::string(info.param.name); });

// Lit from the viewer, each visible face of a turned box is as bright as its normal faces the
// light: the front face (turned 30° away) before the top (tilted 60° away) before the left face.
TEST_F(GeometryNodeTest, BoxFacesAreLitByTheirNormals) {
    const float towardsViewer[3] = {0, 0, 1};
    // The light shines along the view direction, so a face's brightness follows how directly its
    // normal faces the viewer.
    smLightDirection(0, TRUE, TRUE, towardsViewer);
    snColorRGB(nullptr, 1, 1, 1);
    cube({0, 0, 0}, 0.5f);
    // The model turned 30° about y, then tilted 30° about x.
    const float yAxis[3] = {0, 1, 0}, xAxis[3] = {1, 0, 0};
    float turn[16], tilt[16];
    rotationMatrix(yAxis, 30, turn);
    rotationMatrix(xAxis, 30, tilt);
    // tilt × turn applies the turn about y first, then the tilt about x.
    multiplyMatrices(tilt, turn, scene_->rotMatrix);
    render();
    const auto facePixel = [&](Vec3 centre) {
        // The face centre is rotated as the model is, then mapped to a pixel: (0, 0) lands on (50,
        // 50).
        const Vec3 seen = rotateVector(scene_->rotMatrix, centre);
        return pixel(int((seen.x + 1) * 50), int((1 - seen.y) * 50));
    };
    const int front = brightness(facePixel({0, 0, 0.5f}));
    const int top = brightness(facePixel({0, 0.5f, 0}));
    const int left = brightness(facePixel({-0.5f, 0, 0}));
    EXPECT_GT(front, top);
    EXPECT_GT(top, left);
    EXPECT_GT(left, 0);
}

// With culling, a box is seen from the side its faces look to: a room (VX_INSIDE) round the eye
// shows its far wall, a box (VX_OUTSIDE) round the eye shows nothing.
TEST_F(GeometryNodeTest, CullingShowsABoxFromTheSideItsFacesLookTo) {
    for (const int orientation : {VX_INSIDE, VX_OUTSIDE}) {
        scene_->root3D->clear();
        snColorRGB(nullptr, 1, 1, 1);
        // A cube of size 10 encloses the eye, so only faces seen from inside can show.
        cube({0, 0, 0}, 10.0f, orientation);
        render();
        if (orientation == VX_INSIDE) {
            // The room's far wall faces the eye and is drawn.
            EXPECT_GT(brightness(pixel(50, 50)), 0);
        } else {
            // Every face of an outside box faces away from an eye inside it, so culling removes
            // all of them.
            EXPECT_EQ(pixel(50, 50), RGB(0, 0, 0));
        }
    }
}

// A triangle switches culling on for the nodes after it: a clockwise tetragon drawn after it
// disappears although the scene's culling flag is off.
TEST_F(GeometryNodeTest, ATriangleLeavesCullingOnForTheRestOfTheFrame) {
    unlit();
    snColorRGB(nullptr, 0, 1, 0);
    // Drawn before the triangle, it shows although clockwise.
    snTetragon(nullptr, at(10, 10), at(40, 10), at(40, 40), at(10, 40)); // clockwise, before
    snTriangle(nullptr, at(60, 90), at(90, 90), at(75, 60));
    snTetragon(nullptr, at(10, 60), at(40, 60), at(40, 90), at(10, 90)); // clockwise, after
    render();
    EXPECT_EQ(pixel(25, 25), RGB(0, 255, 0));
    EXPECT_EQ(pixel(75, 80), RGB(0, 255, 0));
    // The same clockwise tetragon after the triangle is culled.
    EXPECT_EQ(pixel(25, 75), RGB(0, 0, 0));
}

// A degenerate face leaves a finite normal current in OpenGL.
TEST_F(GeometryNodeTest, ADegenerateTriangleLeavesAFiniteNormal) {
    // Two equal corners make a zero cross product, which cannot be normalised.
    snTriangle(nullptr, {0, 0, 0}, {0, 0, 0}, {1, 1, 1});
    render();
    GLfloat normal[3] = {};
    glGetFloatv(GL_CURRENT_NORMAL, normal);
    // The current normal must hold no NaN or infinity after the frame.
    EXPECT_TRUE(isFinite({normal[0], normal[1], normal[2]}));
}
