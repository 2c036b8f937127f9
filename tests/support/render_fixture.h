// The fixture of the render tests: one scene on a 100 × 100 headless window, looked at through
// an orthogonal projection in which the square −1 … 1 of the plane z = 0 fills the window, so
// that pixel (px, py) shows the point at(px, py). Pixels are read from the window's picture.
#pragma once

#include "scene_fixture.h"

#include <cmath>
#include <vector>

class RenderTest : public SceneTest {
public:
    static constexpr int size = 100;

    // The point of the plane z = 0 at the centre of pixel (px, py).
    static Vec3 at(int px, int py, float z = 0.0f) {
        return {-1.0f + (px + 0.5f) / 50.0f, 1.0f - (py + 0.5f) / 50.0f, z};
    }

    // A box of edge 2 × half round `centre`.
    static cNode *cube(Vec3 centre, float half, int orientation = VX_OUTSIDE) {
        return snBox(nullptr, {centre.x - half, centre.y - half, centre.z - half},
                     {centre.x + half, centre.y + half, centre.z + half}, orientation);
    }

protected:
    void SetUp() override {
        SceneTest::SetUp();
        scene_ = sceneOnNewWindow("render test", size, size);
        ASSERT_NE(scene_, nullptr);
        orthogonalView(*scene_);
    }

    // Half the visible height is 1 at the eye's distance of 5.
    static void orthogonalView(cScene &scene) {
        scene.projectMode = VX_ORTHOGONAL;
        scene.angle = 2.0 * std::atan(0.2) * 180.0 / 3.14159265358979323846;
        scene.eyePos[0] = scene.eyePos[1] = 0.0f;
        scene.eyePos[2] = 5.0f;
        scene.clipnear = 0.1;
        scene.clipfar = 100.0;
    }

    // Flat colours: no lighting, no depth test, no culling.
    void unlit() { scene_->shadeMode = VX_NONE; }

    void render() { scene_->render(); }

    COLORREF pixel(int px, int py) const { return dzhostSurfacePixel(scene_->window, px, py); }

    static COLORREF white() { return RGB(255, 255, 255); }

    static int brightness(COLORREF colour) {
        return GetRValue(colour) + GetGValue(colour) + GetBValue(colour);
    }

    cScene *scene_ = nullptr;
};

// Records what a node sends between glBegin and glEnd.
struct SentVertex {
    bool isNormal;
    Vec3 value;
    bool operator==(const SentVertex &other) const {
        return isNormal == other.isNormal && value.x == other.value.x && value.y == other.value.y &&
               value.z == other.value.z;
    }
};

struct VertexRecorder {
    void normal(const Vec3 &n) { sent.push_back({true, n}); }
    void vertex(const Vec3 &v) { sent.push_back({false, v}); }
    std::vector<SentVertex> sent;
};
