// Icons of registered modules, each image loaded once and shared for the life of the process (as
// the OS shares icons loaded from resources: DestroyIcon leaves them be). An icon resource has a
// 32 × 32 image and may have a 16 × 16 one; a handle stands for one image of it.
#include "host_gdi.h"
#include "host_kernel.h"
#include "host_user.h"
#include "kernel/handle_table.h"
#include "user/module_resources.h"

#include <cstdlib>
#include <map>
#include <mutex>
#include <tuple>
#include <vector>

namespace dzhost {
namespace {

constexpr int kLargeSize = 32;
constexpr int kSmallSize = 16;

struct IconObject : HostObject {
    int size = 0;              // square, in pixels
    std::vector<BYTE> andMask; // rows of size / 8 bytes, most significant bit leftmost
    std::vector<DWORD> pixels; // 0x00RRGGBB, rows top-down

    bool shows(int x, int y) const {
        BYTE maskByte = andMask[static_cast<size_t>(y * size + x) / 8];
        return !(maskByte & (0x80 >> (x % 8)));
    }
};

struct Icons {
    std::mutex mutex;
    std::map<std::tuple<HMODULE, WORD, int>, HICON> ofModules; // by module, number and image size
};

Icons &icons() {
    // Never destroyed, like the cursors: libraries unloaded at exit may still hold icons.
    static Icons *state = new Icons;
    return *state;
}

const HOSTICONRESOURCE *findIcon(HINSTANCE module, LPCSTR name) {
    const HOSTICONRESOURCE *resource =
        module && IS_INTRESOURCE(name)
            ? findModuleResource(module, &HOSTRESOURCES::icons, &HOSTRESOURCES::iconCount, LOWORD(name))
            : nullptr;
    if (!resource)
        SetLastError(ERROR_RESOURCE_NAME_NOT_FOUND);
    return resource;
}

// The image size of the resource nearest `wanted` pixels.
int nearestImageSize(const HOSTICONRESOURCE &resource, int wanted) {
    if (!resource.smallImage)
        return kLargeSize;
    return std::abs(wanted - kSmallSize) < std::abs(wanted - kLargeSize) ? kSmallSize : kLargeSize;
}

// A copy: the module's tables go away when it is unloaded, its icon handles do not.
std::shared_ptr<IconObject> copyImage(const HOSTICONRESOURCE &resource, int size) {
    auto object = std::make_shared<IconObject>();
    object->size = size;
    const BYTE *mask = size == kSmallSize ? resource.smallImage->andMask : resource.andMask;
    const DWORD *pixels = size == kSmallSize ? resource.smallImage->pixels : resource.pixels;
    object->andMask.assign(mask, mask + size * size / 8);
    object->pixels.assign(pixels, pixels + size * size);
    return object;
}

HICON loadImage(HMODULE module, const HOSTICONRESOURCE &resource, int size) {
    Icons &state = icons();
    std::lock_guard<std::mutex> lock(state.mutex);
    HICON &icon = state.ofModules[{module, resource.id, size}];
    if (!icon)
        icon = addHandle<HICON>(copyImage(resource, size));
    return icon;
}

} // namespace
} // namespace dzhost

using namespace dzhost;

HICON LoadIconA(HINSTANCE module, LPCSTR name) {
    const HOSTICONRESOURCE *resource = findIcon(module, name);
    return resource ? loadImage(module, *resource, nearestImageSize(*resource, GetSystemMetrics(SM_CXICON)))
                    : nullptr;
}

HANDLE LoadImageA(HINSTANCE module, LPCSTR name, UINT type, int cx, int cy, UINT flags) {
    if (type != IMAGE_ICON || cx < 0 || cy < 0) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    const HOSTICONRESOURCE *resource = findIcon(module, name);
    if (!resource)
        return nullptr;
    int wanted = cx ? cx : (flags & LR_DEFAULTSIZE) ? GetSystemMetrics(SM_CXICON) : kLargeSize;
    return loadImage(module, *resource, nearestImageSize(*resource, wanted));
}

BOOL DestroyIcon(HICON icon) {
    if (!findHandle<IconObject>(icon)) {
        SetLastError(ERROR_INVALID_ICON_HANDLE);
        return FALSE;
    }
    return TRUE;
}

BOOL DrawIconEx(HDC dc, int x, int y, HICON handle, int width, int height, UINT step, HBRUSH flickerFreeBrush,
                UINT flags) {
    auto icon = findHandle<IconObject>(handle);
    if (!icon) {
        SetLastError(ERROR_INVALID_ICON_HANDLE);
        return FALSE;
    }
    int defaultSize = (flags & DI_DEFAULTSIZE) ? GetSystemMetrics(SM_CXICON) : icon->size;
    width = width ? width : defaultSize;
    height = height ? height : defaultSize;
    // Nearest neighbour: icons are drawn at their own size or a multiple of it.
    for (int row = 0; row < height; ++row) {
        int imageY = row * icon->size / height;
        for (int column = 0; column < width; ++column) {
            int imageX = column * icon->size / width;
            if (!icon->shows(imageX, imageY))
                continue;
            DWORD pixel = icon->pixels[static_cast<size_t>(imageY * icon->size + imageX)];
            if (SetPixel(dc, x + column, y + row, RGB(pixel >> 16, pixel >> 8, pixel)) == CLR_INVALID)
                return FALSE;
        }
    }
    return TRUE;
}

BOOL DrawIcon(HDC dc, int x, int y, HICON icon) {
    return DrawIconEx(dc, x, y, icon, 0, 0, 0, nullptr, DI_NORMAL | DI_DEFAULTSIZE);
}
