// SwapBuffers: the finished frame becomes the window's picture.
//
// The frame is read from the window's pbuffer straight into the window's surface (the picture
// GDI draws on and the display shows), rows turned top-down on the way, alpha cleared, and the
// display is told. GDI drawing after SwapBuffers lands over the frame.
//
// The frame is read with a context bound to the window: the calling thread's current one when it
// draws on this window, else the context that drew here last, borrowed for the read and then
// the thread's own binding put back. A frame whose context is current on another thread cannot
// be read from here: SwapBuffers fails. When the window's size has changed since its pbuffer was
// made, the frame of the old size is shown from the top left and the pbuffer follows the new size
// for the next frame (wglMakeCurrent also fits it).
#include "wgl/gl_context.h"

#include "gdi/device_context.h"
#include "host_kernel.h"
#include "wgl/egl_display.h"
#include "wgl/pixel_formats.h"

#include <GL/gl.h>
#include <GL/glext.h>

#include <algorithm>

using namespace dzhost;

namespace {

// Reading leaves these as OpenGL starts them, whatever the application set for its own
// glDrawPixels or glCopyPixels.
void neutralPixelTransfer() {
    const GLenum scales[] = {GL_RED_SCALE, GL_GREEN_SCALE, GL_BLUE_SCALE, GL_ALPHA_SCALE};
    const GLenum biases[] = {GL_RED_BIAS, GL_GREEN_BIAS, GL_BLUE_BIAS, GL_ALPHA_BIAS};
    for (GLenum scale : scales)
        glPixelTransferf(scale, 1.0f);
    for (GLenum bias : biases)
        glPixelTransferf(bias, 0.0f);
    glPixelTransferi(GL_MAP_COLOR, GL_FALSE);
}

void packRowsInto(int rowLength, bool invert) {
    glPixelStorei(GL_PACK_ALIGNMENT, 4);
    glPixelStorei(GL_PACK_ROW_LENGTH, rowLength);
    glPixelStorei(GL_PACK_SKIP_ROWS, 0);
    glPixelStorei(GL_PACK_SKIP_PIXELS, 0);
    glPixelStorei(GL_PACK_SWAP_BYTES, GL_FALSE);
    glPixelStorei(GL_PACK_LSB_FIRST, GL_FALSE);
    if (invert)
        glPixelStorei(GL_PACK_INVERT_MESA, GL_TRUE);
}

// The picture's pixels have no alpha. Blocks of a fixed length let GCC vectorise the pass at -O2,
// where it vectorises only loops whose trip count it knows.
void clearAlpha(uint32_t *pixels, int count) {
    constexpr int kBlock = 16;
    int blocked = count - count % kBlock;
    for (int at = 0; at < blocked; at += kBlock)
        for (int i = 0; i < kBlock; ++i)
            pixels[at + i] &= 0x00FFFFFFu;
    for (int at = blocked; at < count; ++at)
        pixels[at] &= 0x00FFFFFFu;
}

// Copies the frame (`frame` pixels, placed at the target's origin) into the target's picture
// where it is visible; glReadPixels waits for the frame's drawing to finish. GL_BGRA bytes are
// 0xAARRGGBB words on a little-endian machine.
void readFrame(SIZE frame, const DrawTarget &target) {
    RECT placed{target.origin.x, target.origin.y, target.origin.x + frame.cx, target.origin.y + frame.cy};
    RECT shown{};
    if (!IntersectRect(&shown, &placed, &target.clip))
        return;
    int width = shown.right - shown.left;
    int height = shown.bottom - shown.top;
    // Mesa turns rows top-down while it reads when it offers GL_MESA_pack_invert.
    static const bool invert =
        extensionListHas(reinterpret_cast<const char *>(glGetString(GL_EXTENSIONS)), "GL_MESA_pack_invert");
    glPushClientAttrib(GL_CLIENT_PIXEL_STORE_BIT);
    glPushAttrib(GL_PIXEL_MODE_BIT);
    packRowsInto(target.width, invert);
    neutralPixelTransfer();
    glReadBuffer(GL_BACK);
    glReadPixels(shown.left - placed.left, placed.bottom - shown.bottom, width, height, GL_BGRA,
                 GL_UNSIGNED_BYTE, target.at(shown.left, shown.top));
    glPopAttrib();
    glPopClientAttrib();
    for (int row = 0; !invert && row < height / 2; ++row)
        std::swap_ranges(target.at(shown.left, shown.top + row), target.at(shown.right, shown.top + row),
                         target.at(shown.left, shown.bottom - 1 - row));
    for (int y = shown.top; y < shown.bottom; ++y)
        clearAlpha(target.at(shown.left, y), width);
}

} // namespace

BOOL SwapBuffers(HDC dc) {
    auto drawable = drawableOfDC(dc);
    auto deviceContext = findDC(dc);
    if (!drawable || !deviceContext) {
        SetLastError(kErrorInvalidPixelFormat);
        return FALSE;
    }
    DrawTarget target;
    bool visible = drawTargetOf(*deviceContext, target);
    SIZE client = clientSizeOf(drawable->window);
    {
        std::lock_guard<std::mutex> lock(wglMutex());
        const ThreadBinding &binding = threadBinding();
        bool borrowed = binding.drawable != drawable;
        auto context = borrowed ? drawable->lastContext.lock() : binding.context;
        if (!context)
            return TRUE; // nothing has drawn here yet: the picture stays
        bool elsewhere =
            context->thread != std::thread::id() && context->thread != std::this_thread::get_id();
        if (elsewhere) {
            SetLastError(kErrorBusy);
            return FALSE;
        }
        if (!bindLocked(*context, *drawable, drawable->frame))
            return FALSE;
        if (visible)
            readFrame(drawable->frame, target);
        bindLocked(*context, *drawable, client); // the next frame is drawn at the window's size
        if (borrowed)
            restoreThreadBindingLocked();
    }
    if (visible)
        finishDrawing(target);
    return TRUE;
}
