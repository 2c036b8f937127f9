// Rendering contexts: creation on a window with a pixel format, one thread at a time, release
// and deletion.
#include "gl_window_fixture.h"

#include <condition_variable>
#include <cstring>
#include <mutex>
#include <thread>

namespace {

using ContextTest = GlWindowTest;

// The fixture leaves context_ current on dc_ for this thread, and glGetString must report a
// compatibility profile.
TEST_F(ContextTest, CurrentContextAndDCAreTheThreads) {
    EXPECT_EQ(wglGetCurrentContext(), context_);
    EXPECT_EQ(wglGetCurrentDC(), dc_);
    const char *version = reinterpret_cast<const char *>(glGetString(GL_VERSION));
    ASSERT_NE(version, nullptr);
    EXPECT_NE(std::strstr(version, "Compatibility"), nullptr) << version;

    // Preset to context_ so the check passes only if the other thread really saw no context:
    // bindings are per thread.
    HGLRC seenElsewhere = context_;
    std::thread([&] { seenElsewhere = wglGetCurrentContext(); }).join();
    EXPECT_EQ(seenElsewhere, nullptr);

    EXPECT_TRUE(wglMakeCurrent(nullptr, nullptr));
    EXPECT_EQ(wglGetCurrentContext(), nullptr);
    EXPECT_EQ(wglGetCurrentDC(), nullptr);
    EXPECT_EQ(glGetString(GL_VERSION), nullptr); // nothing is current for OpenGL either
}

TEST_F(ContextTest, ContextNeedsAWindowWithAPixelFormat) {
    HWND plain = makeWindow(WS_POPUP | WS_VISIBLE, kSize, kSize);
    HDC plainDC = GetDC(plain);
    // The plain window has no pixel format, so neither a new context nor binding context_ to it
    // works.
    EXPECT_EQ(wglCreateContext(plainDC), nullptr);
    EXPECT_FALSE(wglMakeCurrent(plainDC, context_));
    EXPECT_EQ(wglGetCurrentContext(), context_); // a failed call leaves the binding
    ReleaseDC(plain, plainDC);
}

TEST_F(ContextTest, ContextOfAnotherFormatIsRefused) {
    HWND deeper = makeGlWindow(32);
    HDC deeperDC = GetDC(deeper);
    // The window must get a format other than dc_'s, or the refusal below would prove nothing.
    ASSERT_NE(GetPixelFormat(deeperDC), GetPixelFormat(dc_));
    EXPECT_FALSE(wglMakeCurrent(deeperDC, context_));
    HGLRC deeperContext = wglCreateContext(deeperDC);
    ASSERT_NE(deeperContext, nullptr);
    EXPECT_TRUE(wglMakeCurrent(deeperDC, deeperContext));
    GLint alphaBits = 0;
    glGetIntegerv(GL_ALPHA_BITS, &alphaBits);
    EXPECT_EQ(alphaBits, 8);
    EXPECT_TRUE(wglDeleteContext(deeperContext));
    ReleaseDC(deeper, deeperDC);
}

TEST_F(ContextTest, ContextsShareNothing) {
    GLuint list = glGenLists(1);
    glNewList(list, GL_COMPILE);
    glEnd();
    glEndList();
    ASSERT_TRUE(glIsList(list));
    HGLRC second = wglCreateContext(dc_);
    ASSERT_TRUE(wglMakeCurrent(dc_, second));
    // Lists live per context: second, made without sharing, cannot see the list made in context_.
    EXPECT_FALSE(glIsList(list));
    EXPECT_TRUE(wglMakeCurrent(dc_, context_));
    EXPECT_TRUE(glIsList(list));
    EXPECT_TRUE(wglDeleteContext(second));
}

// A thread that makes the context current and keeps it until told to let go.
class OtherThread {
public:
    // The constructor blocks until the thread has tried wglMakeCurrent and set holding_, so
    // madeCurrent() is settled on return; the thread keeps the context until letGo, then releases
    // it before ending.
    OtherThread(HDC dc, HGLRC context)
        : thread_([this, dc, context] {
              std::unique_lock<std::mutex> lock(mutex_);
              madeCurrent_ = wglMakeCurrent(dc, context);
              holding_ = true;
              changed_.notify_all();
              changed_.wait(lock, [this] { return !holding_; });
              wglMakeCurrent(nullptr, nullptr);
          }) {
        std::unique_lock<std::mutex> lock(mutex_);
        changed_.wait(lock, [this] { return holding_; });
    }
    bool madeCurrent() const { return madeCurrent_; }
    // letGo must run before destruction, since destroying a joinable std::thread terminates the
    // program.
    void letGo() {
        {
            std::lock_guard<std::mutex> lock(mutex_);
            holding_ = false;
        }
        changed_.notify_all();
        thread_.join();
    }

private:
    std::mutex mutex_;
    std::condition_variable changed_;
    bool holding_ = false;
    bool madeCurrent_ = false;
    // Declared last so the mutex, condition variable and flags are constructed before the thread
    // that uses them starts.
    std::thread thread_;
};

TEST_F(ContextTest, ContextIsCurrentOnOneThreadAtATime) {
    ASSERT_TRUE(wglMakeCurrent(nullptr, nullptr));
    OtherThread other(dc_, context_);
    ASSERT_TRUE(other.madeCurrent());

    // While the other thread holds it, this thread can neither bind nor delete the context, and
    // stays without one.
    EXPECT_FALSE(wglMakeCurrent(dc_, context_));
    EXPECT_EQ(GetLastError(), 170u); // busy
    EXPECT_FALSE(wglDeleteContext(context_));
    EXPECT_EQ(wglGetCurrentContext(), nullptr);

    other.letGo();
    EXPECT_TRUE(wglMakeCurrent(dc_, context_));
}

TEST_F(ContextTest, ThreadThatEndsLetsItsContextGo) {
    ASSERT_TRUE(wglMakeCurrent(nullptr, nullptr));
    BOOL madeCurrent = FALSE;
    // The thread ends still holding the context; its end must release it for reuse here.
    std::thread([&] { madeCurrent = wglMakeCurrent(dc_, context_); }).join();
    ASSERT_TRUE(madeCurrent);
    EXPECT_TRUE(wglMakeCurrent(dc_, context_));
}

TEST_F(ContextTest, DeletingTheCurrentContextReleasesIt) {
    // Deleting the context this thread has current also unbinds it; afterwards the handle names no
    // context.
    EXPECT_TRUE(wglDeleteContext(context_));
    EXPECT_EQ(wglGetCurrentContext(), nullptr);
    EXPECT_EQ(wglGetCurrentDC(), nullptr);
    EXPECT_FALSE(wglMakeCurrent(dc_, context_));
    EXPECT_FALSE(wglDeleteContext(context_));
    context_ = nullptr;
}

TEST_F(ContextTest, SwitchingContextsFreesThePreviousOne) {
    HGLRC second = wglCreateContext(dc_);
    ASSERT_TRUE(wglMakeCurrent(dc_, second));
    HWND other = makeGlWindow(24);
    HDC otherDC = GetDC(other);
    BOOL madeCurrent = FALSE;
    std::thread([&] {
        // Binding second above released context_ from this thread, so another thread can bind it
        // to another window.
        madeCurrent = wglMakeCurrent(otherDC, context_);
        wglMakeCurrent(nullptr, nullptr);
    }).join();
    EXPECT_TRUE(madeCurrent);
    EXPECT_TRUE(wglDeleteContext(second));
    ReleaseDC(other, otherDC);
}

TEST_F(ContextTest, WindowIsDrawnOnByOneThreadAtATime) {
    HGLRC second = wglCreateContext(dc_);
    BOOL madeCurrent = TRUE;
    DWORD error = 0;
    std::thread([&] {
        // This thread already draws on dc_ with context_, so a second thread binding any context
        // to it fails.
        madeCurrent = wglMakeCurrent(dc_, second);
        error = GetLastError();
    }).join();
    EXPECT_FALSE(madeCurrent);
    EXPECT_EQ(error, 170u); // busy
    EXPECT_TRUE(wglDeleteContext(second));
}

} // namespace
