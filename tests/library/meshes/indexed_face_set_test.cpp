// The indexed face set: validation of its data, what its display list holds in each shade mode,
// and how it draws, culls, picks and lets go of its list in a scene.
#include "mesh_recorder.h"
#include "render_fixture.h"

#include "scene/enable_flags.h"
#include "scene/event_record.h"
#include "vxobj3d/visible/cindexedfaceset3d.h"

#include <algorithm>
#include <optional>

namespace {

// The arguments of snIndexedFaceSet; counts follow the vectors unless given.
struct FaceSetInput {
    std::vector<Vec3> coord;
    std::vector<int> index;
    float creaseAngle = 30;
    BOOL solid = 0;
    BOOL colorPerVertex = 0;
    std::vector<float> color; // R, G, B each
    std::vector<int> colorIndex;
    BOOL normalPerVertex = 0;
    std::vector<Vec3> normal;
    std::vector<int> normalIndex;
    std::optional<int> nCoord, nColor, nNormal;

    template <class T> static const T *data(const std::vector<T> &v) {
        return v.empty() ? nullptr : v.data();
    }
    int coordCount() const { return nCoord.value_or(static_cast<int>(coord.size())); }
    int colorCount() const { return nColor.value_or(static_cast<int>(color.size() / 3)); }
    int normalCount() const { return nNormal.value_or(static_cast<int>(normal.size())); }

    const char *applyTo(cIndexedFaceSet3D &node) const {
        return node.set(data(coord), coordCount(), data(index), static_cast<int>(index.size()), creaseAngle,
                        solid, colorPerVertex, data(color), colorCount(), data(colorIndex),
                        static_cast<int>(colorIndex.size()), normalPerVertex, data(normal), normalCount(),
                        data(normalIndex), static_cast<int>(normalIndex.size()));
    }
    cNode *create() const {
        return snIndexedFaceSet(nullptr, data(coord), coordCount(), data(index),
                                static_cast<int>(index.size()), creaseAngle, solid, colorPerVertex,
                                data(color), colorCount(), data(colorIndex),
                                static_cast<int>(colorIndex.size()), normalPerVertex, data(normal),
                                normalCount(), data(normalIndex), static_cast<int>(normalIndex.size()));
    }
};

// The unit square in the plane z = 0 as two counter-clockwise triangles.
FaceSetInput square() {
    FaceSetInput input;
    input.coord = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}};
    input.index = {0, 1, 2, -1, 0, 2, 3, -1};
    return input;
}

cIndexedFaceSet3D emptyFaceSet() {
    return cIndexedFaceSet3D(nullptr, 0, nullptr, 0, 0, 0, 0, nullptr, 0, nullptr, 0, 0, nullptr, 0, nullptr,
                             0);
}

std::vector<std::string> listOf(cIndexedFaceSet3D &node, int shadeMode, bool cullWasOn = false) {
    EXPECT_TRUE(node.prepare(shadeMode));
    MeshRecorder recorder;
    node.emit(recorder, shadeMode, cullWasOn);
    return recorder.calls;
}

struct ValidationCase {
    const char *name;
    void (*change)(FaceSetInput &);
    const char *message; // null: the data is taken
};

void PrintTo(const ValidationCase &c, std::ostream *out) {
    *out << c.name;
}

} // namespace

class FaceSetTest : public SceneTest {};

class FaceSetValidation : public FaceSetTest, public ::testing::WithParamInterface<ValidationCase> {};

// Each violation shows one box with its message and leaves the node without data.
TEST_P(FaceSetValidation, ReportsTheFirstViolationAndEmptiesTheNode) {
    const ValidationCase &c = GetParam();
    FaceSetInput input = square();
    c.change(input);
    cIndexedFaceSet3D node = emptyFaceSet();
    boxes().clear();
    const char *message = input.applyTo(node);
    if (c.message == nullptr) {
        EXPECT_EQ(message, nullptr) << message;
        EXPECT_TRUE(boxes().empty());
        EXPECT_EQ(node.vertexCount, input.coordCount());
        return;
    }
    ASSERT_NE(message, nullptr);
    EXPECT_STREQ(message, c.message);
    ASSERT_EQ(boxes().size(), 1u);
    EXPECT_EQ(boxes()[0].text, std::string("Error in IndexedFaceSet:\n") + c.message);
    EXPECT_EQ(boxes()[0].caption, "Dizivava Error Message");
    EXPECT_EQ(boxes()[0].style, 0x10000u);
    EXPECT_EQ(node.vertices, nullptr);
    EXPECT_EQ(node.indices, nullptr);
    EXPECT_EQ(node.colors, nullptr);
    EXPECT_EQ(node.normals, nullptr);
    EXPECT_EQ(node.vertexCount + node.indexCount + node.faceCount + node.colorCount + node.normalCount, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FaceSetValidation,
    ::testing::Values(
        ValidationCase{"Square", [](FaceSetInput &) {}, nullptr},
        ValidationCase{"NoCoord", [](FaceSetInput &i) { i.coord.clear(); }, "Invalid input parameter"},
        ValidationCase{"NoIndex", [](FaceSetInput &i) { i.index.clear(); }, "Invalid input parameter"},
        ValidationCase{"IndexEqualToCoordCount", [](FaceSetInput &i) { i.index[5] = 4; },
                       "Coord index > number of coords"},
        // An index below −1 names no vertex.
        ValidationCase{"IndexBelowMinusOne", [](FaceSetInput &i) { i.index[1] = -2; }, "Coord index < -1"},
        ValidationCase{"NegativeCoordCount", [](FaceSetInput &i) { i.nCoord = -4; },
                       "Allocation of array ver failed"},
        ValidationCase{"ColorPerFace", [](FaceSetInput &i) { i.color = {1, 0, 0, 0, 1, 0}; }, nullptr},
        ValidationCase{"ColorsOtherThanFaces",
                       [](FaceSetInput &i) {
                           i.color = {1, 0, 0};
                       },
                       "Number of colors <> number of faces"},
        ValidationCase{"ColorPerVertex",
                       [](FaceSetInput &i) {
                           i.colorPerVertex = 1;
                           i.color.assign(12, 0.5f);
                       },
                       nullptr},
        ValidationCase{"ColorsOtherThanVertices",
                       [](FaceSetInput &i) {
                           i.colorPerVertex = 1;
                           i.color.assign(9, 0.5f);
                       },
                       "Number of colors <> number of vertices"},
        ValidationCase{"NegativeColorCount",
                       [](FaceSetInput &i) {
                           i.color = {1, 0, 0};
                           i.nColor = -1;
                       },
                       "Allocation of array col failed"},
        ValidationCase{"ColorIndexPerVertexOfOtherLength",
                       [](FaceSetInput &i) {
                           i.colorPerVertex = 1;
                           i.color = {1, 0, 0};
                           i.colorIndex = {0, 0, 0, -1};
                       },
                       "NO. of color indexes <> NO. of coord. indexes"},
        ValidationCase{"ColorIndexPerFaceOfOtherLength",
                       [](FaceSetInput &i) {
                           i.color = {1, 0, 0};
                           i.colorIndex = {0, 0, 0};
                       },
                       "NO. of colors <> NO. of faces"},
        ValidationCase{"ColorIndexTooLarge",
                       [](FaceSetInput &i) {
                           i.color = {1, 0, 0};
                           i.colorIndex = {0, 1};
                       },
                       "Color index > NO. of colors"},
        ValidationCase{"NormalsPerVertexAsManyAsVertices",
                       [](FaceSetInput &i) {
                           i.normalPerVertex = 1;
                           i.normal.assign(4, Vec3{0, 0, 1});
                       },
                       nullptr},
        ValidationCase{"NormalsPerVertexMoreThanVertices",
                       [](FaceSetInput &i) {
                           i.normalPerVertex = 1;
                           i.normal.assign(9, Vec3{0, 0, 1});
                       },
                       nullptr},
        ValidationCase{"NormalsPerVertexFewerThanVertices",
                       [](FaceSetInput &i) {
                           i.normalPerVertex = 1;
                           i.normal.assign(3, Vec3{0, 0, 1});
                       },
                       "Number of normals <> number of vertices"},
        ValidationCase{"NormalsOtherThanFaces",
                       [](FaceSetInput &i) {
                           i.normal.assign(3, Vec3{0, 0, 1});
                       },
                       "Number of normals <> number of faces"},
        ValidationCase{"NormalIndexPerVertexOfOtherLength",
                       [](FaceSetInput &i) {
                           i.normalPerVertex = 1;
                           i.normal.assign(1, Vec3{0, 0, 1});
                           i.normalIndex = {0, -1};
                       },
                       "NO. of normal indexes <> NO. of coord. indexes"},
        ValidationCase{"NormalIndexPerFaceOfOtherLength",
                       [](FaceSetInput &i) {
                           i.normal.assign(1, Vec3{0, 0, 1});
                           i.normalIndex = {0};
                       },
                       "NO. of normals <> NO. of faces"},
        ValidationCase{"NormalIndexTooLarge",
                       [](FaceSetInput &i) {
                           i.normal.assign(2, Vec3{0, 0, 1});
                           i.normalIndex = {0, 2};
                       },
                       "Normal index > number of normals"},
        // Only the first violation counts: the bad colour count is never reached.
        ValidationCase{"FirstViolationOnly",
                       [](FaceSetInput &i) {
                           i.index[0] = 7;
                           i.color = {1, 0, 0};
                       },
                       "Coord index > number of coords"}),
    [](const ::testing::TestParamInfo<ValidationCase> &info) { return std::string(info.param.name); });

TEST_F(FaceSetTest, OnlyRunsClosedByMinusOneAreFaces) {
    FaceSetInput input = square();
    cIndexedFaceSet3D node = emptyFaceSet();
    ASSERT_EQ(input.applyTo(node), nullptr);
    EXPECT_EQ(node.faceCount, 2);
    input.index.pop_back();
    ASSERT_EQ(input.applyTo(node), nullptr);
    EXPECT_EQ(node.faceCount, 1);
    // The open run is not drawn, and per-face colours are never read beyond the faces.
    input.color = {1, 0, 0};
    ASSERT_EQ(input.applyTo(node), nullptr);
    const std::vector<std::string> list = listOf(node, VX_FLAT);
    EXPECT_EQ(MeshRecorder{list}.only("begin").size(), 1u);
    EXPECT_EQ(MeshRecorder{list}.only("vertex").size(), 3u);
}

// Flat (and no) shading: the face normals, once per face, whatever normals were given; the shade
// model goes smooth inside the list and flat at its end, within the saved colour and normal.
TEST_F(FaceSetTest, FlatListSendsFaceNormalsAndPerFaceColours) {
    FaceSetInput input = square();
    input.color = {1, 0, 0, 0, 1, 0};
    input.normal = {{1, 0, 0}, {0, 1, 0}};
    cIndexedFaceSet3D node = emptyFaceSet();
    ASSERT_EQ(input.applyTo(node), nullptr);
    const std::vector<std::string> expected = {
        "push",         "shade smooth", "begin 9",      "color 1 0 0", "normal 0 0 1", "vertex 0 0 0",
        "vertex 1 0 0", "vertex 1 1 0", "end",          "begin 9",     "color 0 1 0",  "normal 0 0 1",
        "vertex 0 0 0", "vertex 1 1 0", "vertex 0 1 0", "end",         "shade flat",   "pop"};
    EXPECT_EQ(listOf(node, VX_FLAT), expected);
    EXPECT_EQ(listOf(node, VX_NONE), expected);
}

// Smooth shading with given normals: per face through the normal index list, or per corner with
// the index list stepping past its −1 entries; the list ends with the flat shade model.
TEST_F(FaceSetTest, SmoothListSendsTheGivenNormals) {
    FaceSetInput perFace = square();
    perFace.normal = {{1, 0, 0}, {0, 1, 0}};
    perFace.normalIndex = {1, 0};
    cIndexedFaceSet3D node = emptyFaceSet();
    ASSERT_EQ(perFace.applyTo(node), nullptr);
    std::vector<std::string> list = listOf(node, VX_SMOOTH);
    EXPECT_EQ(MeshRecorder{list}.only("normal"), (std::vector<std::string>{"normal 0 1 0", "normal 1 0 0"}));
    EXPECT_EQ(list.front(), "push");
    EXPECT_EQ(list[list.size() - 2], "shade flat");
    EXPECT_EQ(MeshRecorder{list}.only("shade").size(), 1u);

    FaceSetInput perCorner = square();
    perCorner.normalPerVertex = 1;
    perCorner.normal = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
    perCorner.normalIndex = {0, 1, 2, -1, 2, 1, 0, -1};
    ASSERT_EQ(perCorner.applyTo(node), nullptr);
    list = listOf(node, VX_SMOOTH);
    EXPECT_EQ(MeshRecorder{list}.only("normal"),
              (std::vector<std::string>{"normal 1 0 0", "normal 0 1 0", "normal 0 0 1", "normal 0 0 1",
                                        "normal 0 1 0", "normal 1 0 0"}));
    // Without an index list, the corner's vertex picks its normal.
    perCorner.normalIndex.clear();
    perCorner.normal = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}, {0, 0, -1}};
    ASSERT_EQ(perCorner.applyTo(node), nullptr);
    EXPECT_EQ(MeshRecorder{listOf(node, VX_SMOOTH)}.only("normal"),
              (std::vector<std::string>{"normal 1 0 0", "normal 0 1 0", "normal 0 0 1", "normal 1 0 0",
                                        "normal 0 0 1", "normal 0 0 -1"}));
}

// Per-corner colours come through the colour index list (stepping past −1) or by vertex number.
TEST_F(FaceSetTest, PerVertexColoursFollowTheirIndexListOrTheVertices) {
    FaceSetInput input = square();
    input.colorPerVertex = 1;
    input.color = {1, 0, 0, 0, 1, 0, 0, 0, 1, 1, 1, 1};
    cIndexedFaceSet3D node = emptyFaceSet();
    ASSERT_EQ(input.applyTo(node), nullptr);
    EXPECT_EQ(MeshRecorder{listOf(node, VX_FLAT)}.only("color"),
              (std::vector<std::string>{"color 1 0 0", "color 0 1 0", "color 0 0 1", "color 1 0 0",
                                        "color 0 0 1", "color 1 1 1"}));
    input.colorIndex = {3, 3, 3, -1, 0, 1, 2, -1};
    ASSERT_EQ(input.applyTo(node), nullptr);
    EXPECT_EQ(MeshRecorder{listOf(node, VX_FLAT)}.only("color"),
              (std::vector<std::string>{"color 1 1 1", "color 1 1 1", "color 1 1 1", "color 1 0 0",
                                        "color 0 1 0", "color 0 0 1"}));
    // Index lists whose −1 entries sit elsewhere than the faces' are never read beyond their end.
    input.colorIndex = {-1, -1, -1, -1, -1, -1, 0, 1};
    ASSERT_EQ(input.applyTo(node), nullptr);
    EXPECT_EQ(MeshRecorder{listOf(node, VX_FLAT)}.only("color"),
              (std::vector<std::string>{"color 1 0 0", "color 0 1 0"}));
}

// A face of fewer than three corners has no face normal: none is sent for it.
TEST_F(FaceSetTest, ShortFacesSendNoNormal) {
    FaceSetInput input = square();
    input.index = {0, 1, -1, -1, 0, 1, 2, -1};
    cIndexedFaceSet3D node = emptyFaceSet();
    ASSERT_EQ(input.applyTo(node), nullptr);
    for (const int mode : {VX_FLAT, VX_SMOOTH}) {
        const std::vector<std::string> list = listOf(node, mode);
        EXPECT_EQ(MeshRecorder{list}.only("begin").size(), 3u);
        for (const std::string &normal : MeshRecorder{list}.only("normal")) {
            EXPECT_EQ(normal, "normal 0 0 1");
        }
    }
}

struct CullCase {
    BOOL solid;
    bool wasOn;
    std::vector<std::string> first, last;
};

// Culling is read when the list is built; the list changes it for itself only when the node's
// Solid and the state differ, and sets it back at its end.
TEST_F(FaceSetTest, SolidDecidesCullingInsideTheList) {
    const CullCase cases[] = {{1, false, {"cull on", "push"}, {"pop", "cull off"}},
                              {0, true, {"cull off", "push"}, {"pop", "cull on"}},
                              {1, true, {"push"}, {"pop"}},
                              {0, false, {"push"}, {"pop"}}};
    for (const CullCase &c : cases) {
        FaceSetInput input = square();
        input.solid = c.solid;
        cIndexedFaceSet3D node = emptyFaceSet();
        ASSERT_EQ(input.applyTo(node), nullptr);
        const std::vector<std::string> list = listOf(node, VX_SMOOTH, c.wasOn);
        EXPECT_EQ(std::vector<std::string>(list.begin(), list.begin() + static_cast<long>(c.first.size())),
                  c.first);
        EXPECT_EQ(std::vector<std::string>(list.end() - static_cast<long>(c.last.size()), list.end()),
                  c.last);
    }
}

namespace {

// The corner normals of the smooth list, one per corner.
std::vector<std::string> smoothNormals(const FaceSetInput &input) {
    cIndexedFaceSet3D node = emptyFaceSet();
    EXPECT_EQ(input.applyTo(node), nullptr);
    return MeshRecorder{listOf(node, VX_SMOOTH)}.only("normal");
}

// Two quads meeting along the z axis, each sloping down from it by `degrees`.
FaceSetInput roof(float degrees, float creaseAngle) {
    const float radians = degrees * 3.14159265f / 180;
    const float x = std::cos(radians), y = -std::sin(radians);
    FaceSetInput input;
    input.coord = {{0, 0, 0}, {0, 0, -1}, {x, y, -1}, {x, y, 0}, {-x, y, 0}, {-x, y, -1}};
    input.index = {0, 3, 2, 1, -1, 0, 1, 5, 4, -1};
    input.creaseAngle = creaseAngle;
    return input;
}

} // namespace

// A roof folded by 20 degrees shares one normal along its ridge at crease angle 30, and stays
// sharp at crease angle 10.
TEST_F(FaceSetTest, CreaseAngleDecidesWhetherAFoldIsSmoothed) {
    const std::vector<std::string> smooth = smoothNormals(roof(10, 30));
    ASSERT_EQ(smooth.size(), 8u);
    // Corners 0 and 3 of the first face and 0 and 1 of the second lie on the ridge.
    EXPECT_EQ(smooth[0], "normal 0 1 0");
    EXPECT_EQ(smooth[3], "normal 0 1 0");
    EXPECT_EQ(smooth[4], "normal 0 1 0");
    EXPECT_EQ(smooth[5], "normal 0 1 0");
    EXPECT_NE(smooth[1], "normal 0 1 0"); // away from the ridge each face keeps its own normal
    const std::vector<std::string> sharp = smoothNormals(roof(10, 10));
    for (size_t corner = 0; corner < 4; ++corner) {
        EXPECT_EQ(sharp[corner], sharp[1]) << corner;
        EXPECT_EQ(sharp[4 + corner], sharp[5]) << corner;
    }
    EXPECT_NE(sharp[0], sharp[4]);
}

// A cube of eight vertices and six quads keeps flat faces in smooth shading at crease angle 30.
TEST_F(FaceSetTest, ACubeStaysFlatAtCreaseAngleThirty) {
    FaceSetInput cube;
    cube.coord = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}, {0, 0, 1}, {1, 0, 1}, {1, 1, 1}, {0, 1, 1}};
    cube.index = {0, 3, 2, 1, -1, 4, 5, 6, 7, -1, 0, 1, 5, 4, -1,
                  2, 3, 7, 6, -1, 0, 4, 7, 3, -1, 1, 2, 6, 5, -1};
    cube.creaseAngle = 30;
    const std::vector<std::string> normals = smoothNormals(cube);
    ASSERT_EQ(normals.size(), 24u);
    const char *faces[6] = {"normal 0 0 -1", "normal 0 0 1",  "normal 0 -1 0",
                            "normal 0 1 0",  "normal -1 0 0", "normal 1 0 0"};
    for (size_t corner = 0; corner < 24; ++corner) {
        EXPECT_EQ(normals[corner], faces[corner / 4]) << corner;
    }
}

// At a vertex where two coplanar faces meet two other coplanar faces at 60 degrees, each pair
// keeps its own normal at crease angle 30.
TEST_F(FaceSetTest, TwoCoplanarPairsKeepTheirOwnNormals) {
    const float c = 0.5f, s = std::sqrt(3.0f) / 2;
    FaceSetInput input;
    // Level on x < 0, rising by 60 degrees on x > 0; the shared vertex is 0.
    input.coord = {{0, 0, 0},  {0, 0, 1},  {-1, 0, 1}, {-1, 0, 0}, {-1, 0, -1},
                   {0, 0, -1}, {c, s, -1}, {c, s, 0},  {c, s, 1}};
    input.index = {0, 3, 2, 1, -1, 0, 5, 4, 3, -1, 0, 7, 6, 5, -1, 0, 1, 8, 7, -1};
    input.creaseAngle = 30;
    const std::vector<std::string> normals = smoothNormals(input);
    ASSERT_EQ(normals.size(), 16u);
    EXPECT_EQ(normals[0], "normal 0 1 0");
    EXPECT_EQ(normals[4], "normal 0 1 0");
    const std::string steep = MeshRecorder::line("normal", -s, c, 0);
    EXPECT_EQ(normals[8], steep);
    EXPECT_EQ(normals[12], steep);
}

class FaceSetSceneTest : public RenderTest {
protected:
    // A square of `half` × 2 round (cx, cy) in pixel terms, counter-clockwise or clockwise.
    FaceSetInput squareAt(int left, int top, int right, int bottom, bool clockwise) {
        FaceSetInput input;
        input.coord = {at(left, bottom), at(right, bottom), at(right, top), at(left, top)};
        input.index = clockwise ? std::vector<int>{3, 2, 1, 0, -1} : std::vector<int>{0, 1, 2, 3, -1};
        return input;
    }
};

// A face set draws its faces in its colours; the list is rebuilt for each new shade mode.
TEST_F(FaceSetSceneTest, DrawsItsFacesAndRebuildsForANewShadeMode) {
    unlit();
    FaceSetInput input = squareAt(10, 10, 40, 40, false);
    input.color = {0, 0, 1};
    auto *node = static_cast<cIndexedFaceSet3D *>(input.create());
    ASSERT_NE(node, nullptr);
    EXPECT_EQ(node->compiledShadeMode, 0) << "nothing is built before the first draw";
    render();
    EXPECT_EQ(pixel(25, 25), RGB(0, 0, 255));
    EXPECT_EQ(pixel(60, 60), RGB(0, 0, 0));
    EXPECT_EQ(node->compiledShadeMode, VX_NONE);
    EXPECT_TRUE(glIsList(node->IndexedFaceSetList.name()));
    scene_->shadeMode = VX_FLAT;
    render();
    EXPECT_EQ(node->compiledShadeMode, VX_FLAT);
    // New data in place: the next draw builds it.
    FaceSetInput moved = squareAt(50, 50, 90, 90, false);
    moved.color = {0, 1, 0};
    unlit();
    snIndexedFaceSet(node, moved.coord.data(), 4, moved.index.data(), 5, 30, 0, 0, moved.color.data(), 1,
                     nullptr, 0, 0, nullptr, 0, nullptr, 0);
    EXPECT_EQ(node->compiledShadeMode, 0);
    render();
    EXPECT_EQ(pixel(25, 25), RGB(0, 0, 0));
    EXPECT_EQ(pixel(70, 70), RGB(0, 255, 0));
}

// A solid face set culls its back faces though the scene's culling is off, and culling is off
// again for the nodes after it.
TEST_F(FaceSetSceneTest, SolidCullsOnlyItself) {
    scene_->shadeMode = VX_FLAT;
    enableFlag(*scene_, VX_CULLFACE) = 0;
    enableFlag(*scene_, VX_LIGHTING) = 0;
    snColorRGB(nullptr, 1, 1, 1);
    FaceSetInput back = squareAt(10, 10, 40, 40, true);
    back.solid = 1;
    ASSERT_NE(back.create(), nullptr);
    snTetragon(nullptr, at(60, 10), at(90, 10), at(90, 40), at(60, 40)); // clockwise, after
    render();
    EXPECT_EQ(pixel(25, 25), RGB(0, 0, 0));
    EXPECT_EQ(pixel(75, 25), white());
}

// A pick frame hits the face set (drawn directly, not from its list).
TEST_F(FaceSetSceneTest, APickHitsTheFaceSet) {
    unlit();
    cNode *node = squareAt(10, 10, 40, 40, false).create();
    ASSERT_NE(node, nullptr);
    render();
    eventRecord = EventRecord{};
    scene_->clickX = 25;
    scene_->clickY = 25;
    scene_->renderMode = GL_SELECT;
    render();
    EXPECT_EQ(eventRecord.hits, 1);
    EXPECT_EQ(eventRecord.picked, node);
}

// After a failed change the node keeps no data, and the list it built before is still drawn.
TEST_F(FaceSetSceneTest, AFailedChangeKeepsDrawingTheEarlierList) {
    unlit();
    FaceSetInput input = squareAt(10, 10, 40, 40, false);
    auto *node = static_cast<cIndexedFaceSet3D *>(input.create());
    render();
    snIndexedFaceSet(node, input.coord.data(), 4, input.index.data(), 5, 30, 0, 0, nullptr, 0, nullptr, 0, 0,
                     nullptr, 0, nullptr, 0);
    input.index[0] = 9;
    snIndexedFaceSet(node, input.coord.data(), 4, input.index.data(), 5, 30, 0, 0, nullptr, 0, nullptr, 0, 0,
                     nullptr, 0, nullptr, 0);
    EXPECT_EQ(node->vertexCount, 0);
    render();
    EXPECT_EQ(pixel(25, 25), white());
}

// Deleting the node deletes its list in the scene's context; destroying the scene lets the lists
// go with the context.
TEST_F(FaceSetSceneTest, DeletingTheNodeDeletesItsList) {
    cNode *first = squareAt(10, 10, 40, 40, false).create();
    cNode *second = squareAt(50, 50, 90, 90, false).create();
    render();
    const GLuint firstList = static_cast<cIndexedFaceSet3D *>(first)->IndexedFaceSetList.name();
    const GLuint secondList = static_cast<cIndexedFaceSet3D *>(second)->IndexedFaceSetList.name();
    EXPECT_NE(firstList, secondList);
    EXPECT_NE(firstList, scene_->listId);
    smDelNode(first);
    EXPECT_FALSE(glIsList(firstList));
    EXPECT_TRUE(glIsList(secondList));
}

// Pick frames draw directly with geometry prepared for their own shade mode, whatever the list
// was built for; the list is neither rebuilt nor forgotten.
TEST_F(FaceSetSceneTest, PicksInAnotherShadeModeThanTheList) {
    scene_->shadeMode = VX_FLAT;
    auto *node = static_cast<cIndexedFaceSet3D *>(squareAt(10, 10, 40, 40, false).create());
    render();
    for (const int mode : {VX_SMOOTH, VX_FLAT, VX_SMOOTH}) {
        scene_->shadeMode = mode;
        eventRecord = EventRecord{};
        scene_->clickX = 25;
        scene_->clickY = 25;
        scene_->renderMode = GL_SELECT;
        render();
        EXPECT_EQ(eventRecord.picked, node) << mode;
    }
    EXPECT_EQ(node->compiledShadeMode, VX_FLAT);
}

// Inside the scene's own display list the face set's geometry is compiled with it (a list cannot
// be built within another), and the nodes after it are kept.
TEST_F(FaceSetSceneTest, IsCompiledIntoTheScenesDisplayList) {
    unlit();
    snColorRGB(nullptr, 0, 0, 1);
    squareAt(10, 10, 40, 40, false).create();
    snColorRGB(nullptr, 0, 1, 0);
    snTetragon(nullptr, at(60, 90), at(90, 90), at(90, 60), at(60, 60));
    smUseDisplayList();
    render();
    EXPECT_EQ(pixel(25, 25), RGB(0, 0, 255));
    EXPECT_EQ(pixel(75, 75), RGB(0, 255, 0));
}

// While the library unloads a scene lets go of its memory only: the face set's destructor makes
// no OpenGL call, so its list is still there in the context the scene leaves behind.
TEST_F(FaceSetSceneTest, UnloadingDeletesNoListThroughOpenGL) {
    auto *node = static_cast<cIndexedFaceSet3D *>(squareAt(10, 10, 40, 40, false).create());
    render();
    const GLuint list = node->IndexedFaceSetList.name();
    const HDC hdc = scene_->hdc;
    const HGLRC hglrc = scene_->hglrc;
    scene_->destroy(cScene::Release::memoryOnly);
    EXPECT_EQ(scene_->root3D, nullptr);
    ASSERT_TRUE(wglMakeCurrent(hdc, hglrc));
    EXPECT_TRUE(glIsList(list));
    wglMakeCurrent(nullptr, nullptr);
    wglDeleteContext(hglrc);
    ReleaseDC(scene_->window, hdc);
}

// Whatever index lists pass the checks (short faces, repeated vertices, −1 entries anywhere in
// the colour and normal index lists, an open last run), building every variant stays within the
// arrays; the sanitizer build shows any read beyond them.
TEST_F(FaceSetTest, ArbitraryAcceptedIndexListsStayWithinTheArrays) {
    srandstd(7);
    const auto entry = [](int count) {
        return static_cast<int>(randstd(static_cast<unsigned>(count) + 1)) - 1;
    };
    for (int round = 0; round < 200; ++round) {
        FaceSetInput input;
        const int vertices = 1 + static_cast<int>(randstd(6));
        for (int v = 0; v < vertices; ++v) {
            input.coord.push_back({static_cast<float>(randstd(5)), static_cast<float>(randstd(5)),
                                   static_cast<float>(randstd(5))});
        }
        const int corners = 1 + static_cast<int>(randstd(14));
        for (int k = 0; k < corners; ++k) {
            input.index.push_back(entry(vertices));
        }
        const int faces = static_cast<int>(std::count(input.index.begin(), input.index.end(), -1));
        input.colorPerVertex = static_cast<BOOL>(randstd(2));
        input.normalPerVertex = static_cast<BOOL>(randstd(2));
        const int indexLength = input.colorPerVertex ? corners : faces;
        input.color.assign(9, 0.5f);
        input.normal.assign(3, Vec3{0, 0, 1});
        for (int k = 0; k < indexLength; ++k) {
            input.colorIndex.push_back(entry(3));
        }
        for (int k = 0; k < (input.normalPerVertex ? corners : faces); ++k) {
            input.normalIndex.push_back(entry(3));
        }
        input.creaseAngle = static_cast<float>(randstd(180));
        cIndexedFaceSet3D node = emptyFaceSet();
        if (input.colorIndex.empty() || input.normalIndex.empty()) {
            continue; // no face to give a per-face value to
        }
        ASSERT_EQ(input.applyTo(node), nullptr) << "round " << round;
        for (const int mode : {VX_SMOOTH, VX_FLAT, VX_NONE}) {
            const std::vector<std::string> list = listOf(node, mode);
            EXPECT_EQ(MeshRecorder{list}.only("begin").size(), static_cast<size_t>(faces));
        }
        node.normals.reset(); // smoothing instead of the given normals
        node.normalCount = 0;
        EXPECT_EQ(MeshRecorder{listOf(node, VX_SMOOTH)}.only("begin").size(), static_cast<size_t>(faces));
    }
}
