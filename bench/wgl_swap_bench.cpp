// SwapBuffers of a 640 × 480 frame against the least a read-back can cost: one glReadPixels of
// the same frame into a buffer of the program's own.
//
// SwapBuffers reads the window's pbuffer into the window's picture (rows turned top-down while
// reading), clears the alpha bits and tells the display; the ratio between the two is what the
// binding adds on top of the read itself. The frame is drawn once: both measure the read, not
// the rendering. Both run on llvmpipe with the library's default pixel format (24 colour bits,
// 16 depth bits).
#include "host_test.h"
#include "windows.h"

#include <GL/gl.h>
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdlib>
#include <vector>

namespace {

constexpr int kWidth = 640;
constexpr int kHeight = 480;

// One window with a context current on the main thread and a frame drawn, for the whole run.
class FrameWindow {
public:
    FrameWindow() {
        WNDCLASSA windowClass = {};
        windowClass.lpfnWndProc = DefWindowProcA;
        windowClass.lpszClassName = "DzBenchSwapBuffers";
        RegisterClassA(&windowClass);
        window_ = CreateWindowExA(0, windowClass.lpszClassName, "swap", WS_POPUP | WS_VISIBLE, 0, 0, kWidth,
                                  kHeight, nullptr, nullptr, nullptr, nullptr);
        dc_ = GetDC(window_);
        PIXELFORMATDESCRIPTOR request = {};
        request.nSize = sizeof(request);
        request.nVersion = 1;
        request.dwFlags = PFD_DRAW_TO_WINDOW | PFD_SUPPORT_OPENGL | PFD_DOUBLEBUFFER;
        request.cColorBits = 24;
        request.cDepthBits = 16;
        if (!SetPixelFormat(dc_, ChoosePixelFormat(dc_, &request), &request))
            return;
        context_ = wglCreateContext(dc_);
        if (!wglMakeCurrent(dc_, context_))
            return;
        glClearColor(0.2f, 0.4f, 0.6f, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        glBegin(GL_TRIANGLES);
        glColor3f(1, 0, 0);
        glVertex2f(-0.9f, -0.9f);
        glColor3f(0, 1, 0);
        glVertex2f(0.9f, -0.9f);
        glColor3f(0, 0, 1);
        glVertex2f(0, 0.9f);
        glEnd();
        glFinish();
        ready_ = true;
    }
    ~FrameWindow() {
        wglMakeCurrent(nullptr, nullptr);
        wglDeleteContext(context_);
        ReleaseDC(window_, dc_);
        DestroyWindow(window_);
    }
    bool ready() const { return ready_; }
    HDC dc() const { return dc_; }

private:
    HWND window_ = nullptr;
    HDC dc_ = nullptr;
    HGLRC context_ = nullptr;
    bool ready_ = false;
};

FrameWindow *frameWindow = nullptr;

void BM_SwapBuffers(benchmark::State &state) {
    if (!frameWindow->ready()) {
        state.SkipWithError("no OpenGL window");
        return;
    }
    for (auto _ : state) {
        if (!SwapBuffers(frameWindow->dc())) {
            state.SkipWithError("SwapBuffers failed");
            break;
        }
    }
    state.SetBytesProcessed(state.iterations() * kWidth * kHeight * 4);
}
BENCHMARK(BM_SwapBuffers)->UseRealTime();

void BM_ReadPixels(benchmark::State &state) {
    if (!frameWindow->ready()) {
        state.SkipWithError("no OpenGL window");
        return;
    }
    std::vector<uint32_t> frame(static_cast<size_t>(kWidth) * kHeight);
    for (auto _ : state) {
        glReadPixels(0, 0, kWidth, kHeight, GL_BGRA, GL_UNSIGNED_BYTE, frame.data());
        benchmark::DoNotOptimize(frame.data());
    }
    state.SetBytesProcessed(state.iterations() * kWidth * kHeight * 4);
}
BENCHMARK(BM_ReadPixels)->UseRealTime();

} // namespace

int main(int argc, char **argv) {
    // A read-back is measured, not a display; llvmpipe's even where a GPU is.
    setenv("DZ_DISPLAY", "headless", 1);
    setenv("LIBGL_ALWAYS_SOFTWARE", "1", 1);
    benchmark::AddCustomContext("ratio: SwapBuffers/glReadPixels", "BM_SwapBuffers / BM_ReadPixels <= 1.2");
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    FrameWindow window;
    frameWindow = &window;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
