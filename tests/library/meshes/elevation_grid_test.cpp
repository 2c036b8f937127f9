// The elevation grid: validation, the triangles of its cells, colours and normals per point or
// per cell, smoothing, and how it draws and culls in a scene.
#include "mesh_recorder.h"
#include "render_fixture.h"

#include "scene/enable_flags.h"
#include "vxobj3d/visible/celevationgrid3d.h"

#include <climits>

namespace {

std::vector<std::string> listOf(cElevationGrid3D &grid, int shadeMode, bool cullWasOn = false) {
    EXPECT_TRUE(grid.prepare(shadeMode));
    MeshRecorder recorder;
    grid.emit(recorder, shadeMode, cullWasOn);
    return recorder.calls;
}

std::vector<std::string> only(const std::vector<std::string> &calls, const std::string &prefix) {
    return MeshRecorder{calls}.only(prefix);
}

cElevationGrid3D grid(int x, int z, const std::vector<float> &heights, float creaseAngle = 30,
                      const float *color = nullptr, BOOL colorPerVertex = 0, const Vec3 *normal = nullptr,
                      BOOL normalPerVertex = 0, float spacingX = 1, float spacingZ = 1) {
    return cElevationGrid3D(x, z, spacingX, spacingZ, heights.empty() ? nullptr : heights.data(), creaseAngle,
                            0, colorPerVertex, color, normalPerVertex, normal);
}

struct GridCase {
    const char *name;
    int x, z;
    float xSpacing, zSpacing;
    bool withHeights;
};

void PrintTo(const GridCase &c, std::ostream *out) {
    *out << c.name;
}

} // namespace

class GridTest : public SceneTest {};

class InvalidGrid : public GridTest, public ::testing::WithParamInterface<GridCase> {};

TEST_P(InvalidGrid, ShowsTheBoxAndKeepsNoData) {
    const GridCase &c = GetParam();
    const std::vector<float> heights(16, 0.0f);
    boxes().clear();
    cElevationGrid3D node(c.x, c.z, c.xSpacing, c.zSpacing, c.withHeights ? heights.data() : nullptr, 30, 0,
                          0, nullptr, 0, nullptr);
    ASSERT_EQ(boxes().size(), 1u);
    EXPECT_EQ(boxes()[0].text, "Error in ElevationGrid:\nInvalid input parameter(s)");
    EXPECT_EQ(boxes()[0].caption, "Dizivava Error Message");
    EXPECT_EQ(boxes()[0].style, 0x10000u);
    EXPECT_FALSE(node.hasData());
    EXPECT_EQ(node.pointCount, 0);
}

INSTANTIATE_TEST_SUITE_P(Cases, InvalidGrid,
                         ::testing::Values(GridCase{"TwoPoints", 2, 1, 1, 1, true},
                                           GridCase{"NoHeights", 2, 2, 1, 1, false},
                                           GridCase{"ZeroSpacing", 2, 2, 0, 1, true},
                                           GridCase{"NegativeSpacing", 2, 2, 1, -1, true},
                                           // Two negative dimensions make a positive product.
                                           GridCase{"NegativeDimensions", -2, -2, 1, 1, true},
                                           GridCase{"OverflowingPointCount", 65536, 65537, 1, 1, true},
                                           GridCase{"ProductWrappingToFour", INT_MIN + 2, 2, 1, 1, true}),
                         [](const ::testing::TestParamInfo<GridCase> &info) {
                             return std::string(info.param.name);
                         });

// A 3 × 2 grid with spacings 1 and 2: four triangles, cell by cell, the first (0,0,0), (0,10,2), (1,1,0).
TEST_F(GridTest, CellsBecomeTwoTrianglesEach) {
    const std::vector<float> heights = {0, 1, 2, 10, 11, 12};
    cElevationGrid3D node = grid(3, 2, heights, 30, nullptr, 0, nullptr, 0, 1, 2);
    const std::vector<std::string> list = listOf(node, VX_FLAT);
    EXPECT_EQ(node.triangleCount, 4);
    EXPECT_EQ(only(list, "vertex"),
              (std::vector<std::string>{"vertex 0 0 0", "vertex 0 10 2", "vertex 1 1 0", "vertex 0 10 2",
                                        "vertex 1 11 2", "vertex 1 1 0", "vertex 1 1 0", "vertex 1 11 2",
                                        "vertex 2 2 0", "vertex 1 11 2", "vertex 2 12 2", "vertex 2 2 0"}));
    EXPECT_EQ(only(list, "begin"), (std::vector<std::string>{"begin 4"}));
    EXPECT_EQ(only(list, "shade"), (std::vector<std::string>{"shade smooth", "shade flat"}));
}

// Flat shading: one face normal per triangle even when normals are given; a flat grid faces +y.
TEST_F(GridTest, FlatShadingSendsFaceNormals) {
    const std::vector<float> heights(9, 0.0f);
    const std::vector<Vec3> normals(9, Vec3{1, 0, 0});
    cElevationGrid3D node = grid(3, 3, heights, 30, nullptr, 0, normals.data(), 1);
    const std::vector<std::string> normalsSent = only(listOf(node, VX_FLAT), "normal");
    EXPECT_EQ(normalsSent, std::vector<std::string>(8, "normal 0 1 0"));
}

// Per-cell colours on a 3 × 3 grid go once per cell; per-point colours use colour i + 3j.
TEST_F(GridTest, ColoursPerCellAndPerPoint) {
    const std::vector<float> heights(9, 0.0f);
    std::vector<float> colors;
    for (int n = 0; n < 9; ++n) {
        colors.insert(colors.end(), {static_cast<float>(n), 0, 0});
    }
    cElevationGrid3D perCell = grid(3, 3, heights, 30, colors.data(), 0);
    EXPECT_EQ(only(listOf(perCell, VX_SMOOTH), "color"),
              (std::vector<std::string>{"color 0 0 0", "color 1 0 0", "color 2 0 0", "color 3 0 0"}));
    cElevationGrid3D perPoint = grid(3, 3, heights, 30, colors.data(), 1);
    const std::vector<std::string> sent = only(listOf(perPoint, VX_FLAT), "color");
    ASSERT_EQ(sent.size(), 24u);
    // The second cell (1, 0): points 1, 4, 2 and 4, 5, 2.
    EXPECT_EQ(std::vector<std::string>(sent.begin() + 6, sent.begin() + 12),
              (std::vector<std::string>{"color 1 0 0", "color 4 0 0", "color 2 0 0", "color 4 0 0",
                                        "color 5 0 0", "color 2 0 0"}));
}

// Smooth shading with given normals: per cell once before its first triangle, per point at every corner.
TEST_F(GridTest, SmoothShadingSendsTheGivenNormals) {
    const std::vector<float> heights(6, 0.0f);
    const std::vector<Vec3> perCell = {{1, 0, 0}, {0, 0, 1}};
    cElevationGrid3D node = grid(3, 2, heights, 30, nullptr, 0, perCell.data(), 0);
    std::vector<std::string> list = listOf(node, VX_SMOOTH);
    EXPECT_EQ(only(list, "normal"), (std::vector<std::string>{"normal 1 0 0", "normal 0 0 1"}));
    EXPECT_EQ(only(list, "shade"), (std::vector<std::string>{"shade smooth", "shade flat"}));
    std::vector<Vec3> perPoint;
    for (int p = 0; p < 6; ++p) {
        perPoint.push_back({static_cast<float>(p), 0, 0});
    }
    cElevationGrid3D pointNormals = grid(3, 2, heights, 30, nullptr, 0, perPoint.data(), 1);
    list = only(listOf(pointNormals, VX_SMOOTH), "normal");
    ASSERT_EQ(list.size(), 12u);
    EXPECT_EQ(list[0], "normal 0 0 0");
    EXPECT_EQ(list[1], "normal 3 0 0");
    EXPECT_EQ(list[2], "normal 1 0 0");
}

// A flat 3 × 3 grid with a raised centre: at crease angle 89 the centre gets (0, 1, 0) in all six
// triangles round it; at 30 every corner keeps its triangle's normal. Each triangle is a block.
TEST_F(GridTest, SmoothingRoundARaisedCentre) {
    const std::vector<float> heights = {0, 0, 0, 0, 1, 0, 0, 0, 0};
    cElevationGrid3D node = grid(3, 3, heights, 89);
    std::vector<std::string> list = listOf(node, VX_SMOOTH);
    EXPECT_EQ(only(list, "begin").size(), 8u);
    EXPECT_TRUE(only(list, "shade").empty());
    std::vector<std::string> normals = only(list, "normal"), vertices = only(list, "vertex");
    ASSERT_EQ(normals.size(), 24u);
    int atCentre = 0;
    for (size_t k = 0; k < vertices.size(); ++k) {
        if (vertices[k] == "vertex 1 1 1") {
            EXPECT_EQ(normals[k], "normal 0 1 0") << k;
            ++atCentre;
        }
    }
    EXPECT_EQ(atCentre, 6);
    cElevationGrid3D sharp = grid(3, 3, heights, 30);
    normals = only(listOf(sharp, VX_SMOOTH), "normal");
    for (size_t k = 0; k < normals.size(); ++k) {
        EXPECT_EQ(normals[k], normals[k / 3 * 3]) << k;
    }
}

// Level first column of cells, steep second column (heights 0, 0, 5 in every row), crease 30: at
// the centre the level triangles share (0, 1, 0) and the steep ones their own normal.
TEST_F(GridTest, LevelAndSteepTrianglesKeepApartAtTheCentre) {
    const std::vector<float> heights = {0, 0, 5, 0, 0, 5, 0, 0, 5};
    cElevationGrid3D node = grid(3, 3, heights, 30);
    const std::vector<std::string> list = listOf(node, VX_SMOOTH);
    const std::vector<std::string> normals = only(list, "normal"), vertices = only(list, "vertex");
    const float length = std::sqrt(26.0f);
    const std::string steep = MeshRecorder::line("normal", -5 / length, 1 / length, 0);
    for (size_t k = 0; k < vertices.size(); ++k) {
        if (vertices[k] == "vertex 1 0 1") {
            const bool levelCell = (k / 6) % 2 == 0;
            EXPECT_EQ(normals[k], levelCell ? "normal 0 1 0" : steep) << k;
        }
    }
}

// Grids of one point along an axis pass the point-count test and have no cells: nothing is drawn.
TEST_F(GridTest, AGridWithoutCellsDrawsNoTriangle) {
    const std::vector<float> heights(4, 0.0f);
    cElevationGrid3D node = grid(4, 1, heights);
    EXPECT_TRUE(boxes().empty());
    EXPECT_TRUE(only(listOf(node, VX_SMOOTH), "vertex").empty());
    EXPECT_TRUE(only(listOf(node, VX_FLAT), "vertex").empty());
}

class GridSceneTest : public RenderTest {};

// A solid grid turned away from the eye is culled though culling is off; nodes after it are not.
TEST_F(GridSceneTest, SolidCullsOnlyItselfAndAFailedChangeDrawsNothing) {
    scene_->shadeMode = VX_FLAT;
    enableFlag(*scene_, VX_CULLFACE) = 0;
    enableFlag(*scene_, VX_LIGHTING) = 0;
    snColorRGB(nullptr, 1, 1, 1);
    snPushMatrix();
    snRotate(nullptr, 90, {1, 0, 0}, 0); // the grid's +y side towards the eye
    snTranslate(nullptr, {-0.8f, 0, -0.8f});
    const std::vector<float> heights(4, 0.0f);
    cNode *front = snElevationGrid(nullptr, 2, 2, 0.5f, 0.5f, heights.data(), 30, 1, 0, nullptr, 0, nullptr);
    snPopMatrix();
    snPushMatrix();
    snRotate(nullptr, -90, {1, 0, 0}, 0);
    snTranslate(nullptr, {0.2f, 0, 0.2f}); // the +y side away from the eye
    snElevationGrid(nullptr, 2, 2, 0.5f, 0.5f, heights.data(), 30, 1, 0, nullptr, 0, nullptr);
    snPopMatrix();
    snTetragon(nullptr, at(60, 60), at(90, 60), at(90, 90), at(60, 90)); // clockwise, after
    render();
    EXPECT_EQ(pixel(25, 25), white()) << "the grid facing the eye";
    EXPECT_EQ(pixel(72, 28), RGB(0, 0, 0)) << "the grid turned away";
    EXPECT_EQ(pixel(75, 75), white()) << "culling is off again after the grids";
    // Invalid data: the grid draws nothing, not even its earlier list.
    snElevationGrid(front, 1, 1, 0.5f, 0.5f, heights.data(), 30, 1, 0, nullptr, 0, nullptr);
    render();
    EXPECT_EQ(pixel(25, 25), RGB(0, 0, 0));
}

// Every accepted grid size, with colours and normals per point or per cell, builds every variant
// within its arrays (the sanitizer build shows any read beyond them): two triangles per cell.
TEST_F(GridTest, EverySmallGridStaysWithinItsArrays) {
    for (int x = 1; x <= 5; ++x) {
        for (int z = 1; z <= 5; ++z) {
            if (x * z < 4) {
                continue;
            }
            const int points = x * z, cells = (x - 1) * (z - 1);
            std::vector<float> heights(static_cast<size_t>(points));
            for (int p = 0; p < points; ++p) {
                heights[static_cast<size_t>(p)] = static_cast<float>((p * 7) % 5) * 0.3f;
            }
            for (const BOOL perPoint : {0, 1}) {
                const std::vector<float> colors(3 * static_cast<size_t>(perPoint ? points : cells), 0.5f);
                const std::vector<Vec3> normals(static_cast<size_t>(perPoint ? points : cells),
                                                Vec3{0, 1, 0});
                cElevationGrid3D given =
                    grid(x, z, heights, 40, colors.data(), perPoint, normals.data(), perPoint);
                cElevationGrid3D smoothed = grid(x, z, heights, 40, colors.data(), perPoint);
                for (const int mode : {VX_SMOOTH, VX_FLAT, VX_NONE}) {
                    EXPECT_EQ(only(listOf(given, mode), "vertex").size(), 6u * static_cast<size_t>(cells));
                    EXPECT_EQ(only(listOf(smoothed, mode), "vertex").size(), 6u * static_cast<size_t>(cells));
                }
            }
        }
    }
    EXPECT_TRUE(boxes().empty());
}
