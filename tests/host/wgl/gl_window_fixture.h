// A headless window with an OpenGL context current on it: pixel format chosen for 24 colour and
// 16 depth bits, as the library asks by default. Pixels are llvmpipe's, so exact values hold.
#pragma once

#include "window_fixture.h"

#include <GL/gl.h>
#include <GL/glu.h>

#include <cstdlib>

inline PIXELFORMATDESCRIPTOR pixelFormatRequest(BYTE colorBits, BYTE depthBits) {
    PIXELFORMATDESCRIPTOR request{};
    request.nSize = sizeof(request);
    request.nVersion = 1;
    request.dwFlags = PFD_DRAW_TO_WINDOW | PFD_SUPPORT_OPENGL | PFD_DOUBLEBUFFER;
    request.iPixelType = PFD_TYPE_RGBA;
    request.cColorBits = colorBits;
    request.cDepthBits = depthBits;
    request.iLayerType = PFD_MAIN_PLANE;
    return request;
}

class GlWindowTest : public WindowTest {
protected:
    static constexpr int kSize = 64; // the window's client width and height

    void SetUp() override {
        // Before EGL first looks for a driver: a GPU would give other pixels.
        setenv("LIBGL_ALWAYS_SOFTWARE", "1", 1);
        WindowTest::SetUp();
        window_ = makeGlWindow(24);
        ASSERT_NE(window_, nullptr);
        dc_ = GetDC(window_);
        context_ = wglCreateContext(dc_);
        ASSERT_NE(context_, nullptr);
        ASSERT_TRUE(wglMakeCurrent(dc_, context_));
    }

    void TearDown() override {
        wglMakeCurrent(nullptr, nullptr);
        if (context_)
            wglDeleteContext(context_);
        ReleaseDC(window_, dc_);
        WindowTest::TearDown();
    }

    // A borderless window of kSize × kSize with the closest format to `colorBits` and 16 depth bits.
    HWND makeGlWindow(BYTE colorBits) {
        HWND window = makeWindow(WS_POPUP | WS_VISIBLE, kSize, kSize);
        HDC dc = GetDC(window);
        PIXELFORMATDESCRIPTOR request = pixelFormatRequest(colorBits, 16);
        bool set = SetPixelFormat(dc, ChoosePixelFormat(dc, &request), &request);
        ReleaseDC(window, dc);
        return set ? window : nullptr;
    }

    // Clears the frame to an 8-bit colour.
    static void clearTo(int red, int green, int blue) {
        glClearColor(red / 255.0f, green / 255.0f, blue / 255.0f, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    }

    HWND window_ = nullptr;
    HDC dc_ = nullptr;
    HGLRC context_ = nullptr;
};
