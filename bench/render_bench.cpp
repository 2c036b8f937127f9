// Rendering a scene of 10 000 lit boxes (a 100 × 100 grid) on a headless 320 × 240 window:
// the library's render against a hand-written frame that issues the same OpenGL calls on the
// same context (clear, capabilities, light 0, projection, camera, the boxes' quads, swap), both
// walking the boxes and through one display list. Also the time of one pick frame of the scene.
//
// Ratios: render / hand loop (goal ≤ 1.10), display-list render / hand loop in a list (goal
// ≤ 1.05). The pick frame is reported in ms.
#include "scene/current_scene.h"
#include "scene_bench.h"

#include <GL/glu.h>

namespace {

constexpr int gridSide = 100;
constexpr float boxHalf = 0.012f;

struct Box {
    Vec3 low, high;
};

struct Bench {
    HWND window = nullptr;
    cScene *scene = nullptr;
    std::vector<Box> boxes;
    GLuint handList = 0;
};

Bench &bench() {
    static Bench instance;
    return instance;
}

// The window, its scene and the boxes, once for every benchmark.
bool setUp() {
    Bench &b = bench();
    b.scene = scene_bench::openScene("DizivavaRenderBench", &b.window);
    if (b.scene == nullptr) {
        return false;
    }
    for (int row = 0; row < gridSide; ++row) {
        for (int column = 0; column < gridSide; ++column) {
            const float x = -2.0f + 4.0f * column / (gridSide - 1), y = -1.5f + 3.0f * row / (gridSide - 1);
            const Box box{{x - boxHalf, y - boxHalf, -boxHalf}, {x + boxHalf, y + boxHalf, boxHalf}};
            b.boxes.push_back(box);
            snBox(nullptr, box.low, box.high, VX_OUTSIDE);
        }
    }
    return true;
}

// The quads of one box with its outward normals, as a program would write them.
void handBox(const Box &box) {
    const float x0 = box.low.x, y0 = box.low.y, z0 = box.low.z, x1 = box.high.x, y1 = box.high.y,
                z1 = box.high.z;
    glBegin(GL_QUADS);
    glNormal3f(0, -1, 0);
    glVertex3f(x0, y0, z1), glVertex3f(x0, y0, z0), glVertex3f(x1, y0, z0), glVertex3f(x1, y0, z1);
    glNormal3f(0, 1, 0);
    glVertex3f(x0, y1, z1), glVertex3f(x1, y1, z1), glVertex3f(x1, y1, z0), glVertex3f(x0, y1, z0);
    glNormal3f(0, 0, 1);
    glVertex3f(x0, y1, z1), glVertex3f(x0, y0, z1), glVertex3f(x1, y0, z1), glVertex3f(x1, y1, z1);
    glNormal3f(1, 0, 0);
    glVertex3f(x1, y1, z1), glVertex3f(x1, y0, z1), glVertex3f(x1, y0, z0), glVertex3f(x1, y1, z0);
    glNormal3f(0, 0, -1);
    glVertex3f(x1, y1, z0), glVertex3f(x1, y0, z0), glVertex3f(x0, y0, z0), glVertex3f(x0, y1, z0);
    glNormal3f(-1, 0, 0);
    glVertex3f(x0, y1, z0), glVertex3f(x0, y0, z0), glVertex3f(x0, y0, z1), glVertex3f(x0, y1, z1);
    glEnd();
}

void handBoxes() {
    for (const Box &box : bench().boxes) {
        handBox(box);
    }
}

// One frame written by hand with the calls the library's render makes for this scene.
void handFrame(bool throughList) {
    const cScene &s = *bench().scene;
    const cLight &light = s.lights[0];
    wglMakeCurrent(s.hdc, s.hglrc);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glLightModelfv(GL_LIGHT_MODEL_AMBIENT, s.lightModelAmbient);
    for (const GLenum capability : {GL_DEPTH_TEST, GL_CULL_FACE, GL_LIGHTING, GL_COLOR_MATERIAL}) {
        glEnable(capability);
    }
    glPolygonMode(GL_FRONT_AND_BACK, GL_FILL);
    glShadeModel(GL_SMOOTH);
    glEnable(GL_LIGHT0);
    glLightfv(GL_LIGHT0, GL_AMBIENT, light.ambient);
    glLightfv(GL_LIGHT0, GL_DIFFUSE, light.diffuse);
    glLightfv(GL_LIGHT0, GL_SPECULAR, light.specular);
    glPushMatrix();
    glTranslated(-s.iniPos[0], -s.iniPos[1], -s.iniPos[2]);
    glLightfv(GL_LIGHT0, GL_POSITION, light.position);
    glPopMatrix();
    glLightfv(GL_LIGHT0, GL_SPOT_DIRECTION, light.spotDirection);
    glLightf(GL_LIGHT0, GL_SPOT_CUTOFF, light.spotCutoff);
    glLightf(GL_LIGHT0, GL_SPOT_EXPONENT, light.spotExponent);
    glLightf(GL_LIGHT0, GL_CONSTANT_ATTENUATION, light.attenuation[0]);
    glLightf(GL_LIGHT0, GL_LINEAR_ATTENUATION, light.attenuation[1]);
    glLightf(GL_LIGHT0, GL_QUADRATIC_ATTENUATION, light.attenuation[2]);
    for (int i = 1; i < 8; ++i) {
        glDisable(GL_LIGHT0 + i);
    }
    glPushMatrix();
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glViewport(0, 0, s.clientRect.right, s.clientRect.bottom);
    gluPerspective(s.angle, double(s.clientRect.right) / s.clientRect.bottom, s.clipnear, s.clipfar);
    glMatrixMode(GL_MODELVIEW);
    glPushMatrix();
    glTranslatef(-s.eyePos[0], -s.eyePos[1], -s.eyePos[2]);
    glMultMatrixf(s.rotMatrix);
    glTranslatef(-s.pivotOffset[0], -s.pivotOffset[1], -s.pivotOffset[2]);
    if (throughList) {
        glCallList(bench().handList);
    } else {
        handBoxes();
    }
    glPopMatrix();
    SwapBuffers(s.hdc);
    glPopMatrix();
}

void BM_LibraryRender(benchmark::State &state) {
    bench().scene->useDisplayList = 0;
    for (auto _ : state) {
        bench().scene->render();
    }
}
BENCHMARK(BM_LibraryRender)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_HandLoop(benchmark::State &state) {
    for (auto _ : state) {
        handFrame(false);
    }
}
BENCHMARK(BM_HandLoop)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_LibraryDisplayList(benchmark::State &state) {
    smUseDisplayList();
    for (auto _ : state) {
        bench().scene->render();
    }
    bench().scene->useDisplayList = 0;
}
BENCHMARK(BM_LibraryDisplayList)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_HandLoopInAList(benchmark::State &state) {
    Bench &b = bench();
    wglMakeCurrent(b.scene->hdc, b.scene->hglrc);
    if (b.handList == 0) {
        b.handList = glGenLists(1);
        glNewList(b.handList, GL_COMPILE);
        handBoxes();
        glEndList();
    }
    for (auto _ : state) {
        handFrame(true);
    }
}
BENCHMARK(BM_HandLoopInAList)->Unit(benchmark::kMillisecond)->UseRealTime();

// One pick frame at the middle of the window, which hits the box there.
void BM_PickFrame(benchmark::State &state) {
    cScene &scene = *bench().scene;
    for (auto _ : state) {
        scene.clickX = scene.clientRect.right / 2;
        scene.clickY = scene.clientRect.bottom / 2;
        scene.renderMode = GL_SELECT;
        scene.render();
    }
}
BENCHMARK(BM_PickFrame)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char **argv) {
    return scene_bench::run(argc, argv, setUp,
                            {{"ratio: render/hand loop", "BM_LibraryRender / BM_HandLoop <= 1.10"},
                             {"ratio: display-list render/hand loop in a list",
                              "BM_LibraryDisplayList / BM_HandLoopInAList <= 1.05"}});
}
