// Fonts, snapshots and text on headless windows:
// - making the 256 outline glyphs of "Arial" (smCreateFontEXT) against its 256 bitmap glyphs
//   (smCreateFontBMP);
// - the snapshot of a rendered 640 × 480 scene (smDIBfromScene) against glReadPixels of the
//   same frame into memory of the same size;
// - rendering a scene of 200 extruded text nodes against the same scene compiled into one
//   display list (the same glyphs, without the walk over the nodes).
//
// Ratios: outline font / bitmap font (reported), snapshot / glReadPixels (goal ≤ 1.5), text
// nodes / one list (goal ≤ 1.10).
#include "scene_bench.h"

#include <cstdio>
#include <cstdlib>

namespace {

constexpr int textCount = 200;

struct Bench {
    cScene *fontScene = nullptr;
    HFONT arial = nullptr;
    cScene *pictureScene = nullptr;
    cScene *textScene = nullptr;
};

Bench &bench() {
    static Bench instance;
    return instance;
}

HFONT makeArial() {
    return CreateFontA(-24, 0, 0, 0, FW_NORMAL, 0, 0, 0, ANSI_CHARSET, 0, 0, 0, 0, "Arial");
}

// A lit scene of a few boxes filling the 640 × 480 window, rendered once.
bool setUpPicture(Bench &b) {
    b.pictureScene = scene_bench::openScene("DizivavaSnapshotBench", nullptr, 640, 480);
    if (b.pictureScene == nullptr) {
        return false;
    }
    for (int i = 0; i < 5; ++i) {
        const float x = -2.0f + i;
        snColorRGB(nullptr, 0.2f * i, 0.5f, 1.0f - 0.2f * i);
        snBox(nullptr, {x - 0.3f, -0.3f, -0.3f}, {x + 0.3f, 0.3f, 0.3f}, VX_OUTSIDE);
    }
    b.pictureScene->render();
    return true;
}

// 200 extruded texts in a grid of 10 × 20, each in its own pushed matrix.
bool setUpText(Bench &b) {
    b.textScene = scene_bench::openScene("DizivavaTextBench");
    if (b.textScene == nullptr) {
        return false;
    }
    const FontEXTInfo *font = smCreateFontEXT(b.arial, 0.1f, VX_FONT_POLYGONS);
    if (font == nullptr) {
        return false;
    }
    for (int i = 0; i < textCount; ++i) {
        char text[16];
        std::snprintf(text, sizeof text, "Text %d", i);
        snPushMatrix();
        snTranslate(nullptr, {-2.0f + 0.4f * (i % 10), -1.5f + 0.15f * (i / 10), 0});
        snTextEXT(nullptr, text, font, 0.35f, 0);
        snPopMatrix();
    }
    // The record stays with the benchmark for the program's life, as an application keeps it.
    return true;
}

bool setUp() {
    Bench &b = bench();
    b.arial = makeArial();
    b.fontScene = scene_bench::openScene("DizivavaFontBench");
    return b.arial != nullptr && b.fontScene != nullptr && setUpPicture(b) && setUpText(b);
}

// The 256 lists of the font just made go again, outside the timing, so that the context does
// not fill up with fonts.
void dropFont(benchmark::State &state, GLuint base) {
    state.PauseTiming();
    glDeleteLists(base, 256);
    state.ResumeTiming();
}

void BM_CreateFontBMP(benchmark::State &state) {
    smCurrentScene(bench().fontScene);
    for (auto _ : state) {
        dropFont(state, smCreateFontBMP(bench().arial));
    }
}
BENCHMARK(BM_CreateFontBMP)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_CreateFontEXT(benchmark::State &state) {
    smCurrentScene(bench().fontScene);
    for (auto _ : state) {
        FontEXTInfo *record = smCreateFontEXT(bench().arial, 0.1f, VX_FONT_POLYGONS);
        dropFont(state, record->listBase);
        std::free(record);
    }
}
BENCHMARK(BM_CreateFontEXT)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_DIBfromScene(benchmark::State &state) {
    smCurrentScene(bench().pictureScene);
    for (auto _ : state) {
        HGLOBAL picture = smDIBfromScene();
        benchmark::DoNotOptimize(picture);
        GlobalFree(picture);
    }
}
BENCHMARK(BM_DIBfromScene)->Unit(benchmark::kMillisecond)->UseRealTime();

// The same frame read with OpenGL: 24-bit rows padded to 4 bytes, as in the bitmap.
void BM_ReadPixels(benchmark::State &state) {
    const cScene &scene = *bench().pictureScene;
    wglMakeCurrent(scene.hdc, scene.hglrc);
    const int width = scene.clientRect.right, height = scene.clientRect.bottom;
    const size_t stride = (static_cast<size_t>(width) * 3 + 3) / 4 * 4;
    glPixelStorei(GL_PACK_ALIGNMENT, 4);
    glReadBuffer(GL_FRONT);
    for (auto _ : state) {
        HGLOBAL picture =
            GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, sizeof(BITMAPINFOHEADER) + stride * height);
        auto *header = static_cast<BITMAPINFOHEADER *>(GlobalLock(picture));
        glReadPixels(0, 0, width, height, GL_BGR, GL_UNSIGNED_BYTE, header + 1);
        GlobalUnlock(picture);
        benchmark::DoNotOptimize(picture);
        GlobalFree(picture);
    }
}
BENCHMARK(BM_ReadPixels)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_TextNodes(benchmark::State &state) {
    cScene &scene = *bench().textScene;
    scene.useDisplayList = 0;
    for (auto _ : state) {
        scene.render();
    }
}
BENCHMARK(BM_TextNodes)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_TextInOneList(benchmark::State &state) {
    cScene &scene = *bench().textScene;
    smCurrentScene(&scene);
    smUseDisplayList();
    for (auto _ : state) {
        scene.render();
    }
    scene.useDisplayList = 0;
}
BENCHMARK(BM_TextInOneList)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char **argv) {
    return scene_bench::run(argc, argv, setUp,
                            {{"ratio: outline font/bitmap font", "BM_CreateFontEXT / BM_CreateFontBMP"},
                             {"ratio: snapshot/glReadPixels", "BM_DIBfromScene / BM_ReadPixels <= 1.5"},
                             {"ratio: text nodes/one list", "BM_TextNodes / BM_TextInOneList <= 1.10"}});
}
