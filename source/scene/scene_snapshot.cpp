// The scene's picture as a bitmap handle: what the window shows (the last swapped 3D frame with
// the 2D nodes drawn over it), copied from the window's device context into a 24-bit DIB.
#include "scene/cscene.h"
#include "scene/scene_call.h"

namespace {

// The snapshot's size: the viewport of the context current on the thread, which is the scene's
// own after it has been rendered. While no context, or another scene's, is current, that viewport
// says nothing about this window: the scene's client area is used instead.
SIZE snapshotSize(const cScene &scene) {
    if (scene.hglrc == nullptr || wglGetCurrentContext() != scene.hglrc) {
        return {scene.clientRect.right, scene.clientRect.bottom};
    }
    GLint viewport[4] = {};
    glGetIntegerv(GL_VIEWPORT, viewport);
    return {viewport[2], viewport[3]};
}

// A memory device context and a bitmap selected into it, both released at the end of the scope.
class MemoryPicture {
public:
    MemoryPicture(HDC windowDC, SIZE size) : dc_(CreateCompatibleDC(windowDC)) {
        if (dc_ != nullptr) {
            bitmap_ = CreateCompatibleBitmap(windowDC, size.cx, size.cy);
        }
        BITMAP description = {};
        if (bitmap_ != nullptr && GetObjectA(bitmap_, sizeof description, &description) != 0) {
            size_ = {description.bmWidth, description.bmHeight};
            previous_ = SelectObject(dc_, bitmap_);
        }
    }
    ~MemoryPicture() {
        deselect();
        if (dc_ != nullptr) {
            DeleteDC(dc_);
        }
        if (bitmap_ != nullptr) {
            DeleteObject(bitmap_);
        }
    }
    MemoryPicture(const MemoryPicture &) = delete;
    MemoryPicture &operator=(const MemoryPicture &) = delete;

    bool ready() const { return previous_ != nullptr; }
    bool copyFrom(HDC windowDC) const {
        return BitBlt(dc_, 0, 0, size_.cx, size_.cy, windowDC, 0, 0, SRCCOPY) != 0;
    }
    // The bitmap, no longer selected (a bitmap's bits are read while it is in no DC).
    HBITMAP takeOut() {
        deselect();
        return bitmap_;
    }

private:
    void deselect() {
        if (previous_ != nullptr) {
            SelectObject(dc_, previous_);
            previous_ = nullptr;
        }
    }

    HDC dc_ = nullptr;
    HBITMAP bitmap_ = nullptr;
    HGDIOBJ previous_ = nullptr;
    SIZE size_ = {};
};

} // namespace

HGLOBAL cScene::snapshot() {
    MemoryPicture picture(hdc, snapshotSize(*this));
    if (!picture.ready() || !picture.copyFrom(hdc)) {
        return nullptr;
    }
    return dibDDBToDIB(picture.takeOut(), nullptr, 24, BI_RGB);
}

extern "C" HGLOBAL smDIBfromScene(void) {
    return sceneCall("smDIBCreateScene", msgDIBfromScene, 0, 0,
                     [](cScene &scene) { return scene.snapshot(); });
}
