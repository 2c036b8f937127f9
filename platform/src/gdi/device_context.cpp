// Device contexts: window, screen and memory DCs, their saved states, selection, and the
// pictures they draw on.
#include "gdi/device_context.h"

#include "host_kernel.h"
#include "user/paint.h"
#include "user/window.h"

#include <mutex>
#include <unordered_map>

namespace dzhost {
namespace {

// The one DC of each CS_OWNDC window.
std::mutex &ownDCMutex() {
    // Allocated once and never freed, so the mutex and map stay usable even while statics are
    // destroyed at exit.
    static auto *mutex = new std::mutex;
    return *mutex;
}
std::unordered_map<HWND, HDC> &ownDCs() {
    static auto *dcs = new std::unordered_map<HWND, HDC>;
    return *dcs;
}

// Memory DCs start with this 1 × 1 monochrome bitmap selected, as on the OS.
HBITMAP defaultBitmapHandle(std::shared_ptr<BitmapObject> *object = nullptr) {
    // Built on the first call only; marked stock, so selecting it never sets selectedInto and
    // releaseBitmap leaves it alone.
    static std::shared_ptr<BitmapObject> bitmap = [] {
        auto made = std::make_shared<BitmapObject>();
        made->stock = true;
        made->width = made->height = 1;
        made->bitsPixel = 1;
        made->pixels.assign(1, 0);
        return made;
    }();
    // Registered in the handle table once; every memory DC shares this handle and object.
    static HBITMAP handle = addHandle<HBITMAP>(bitmap);
    if (object)
        *object = bitmap;
    return handle;
}

// The starting selection is the stock black pen, white brush, system font and default palette;
// only memory DCs also get the default bitmap.
DeviceContextState defaultState(DeviceContext::Kind kind) {
    DeviceContextState state;
    state.penHandle = static_cast<HPEN>(stockHandle(BLACK_PEN));
    state.pen = findHandle<PenObject>(state.penHandle);
    state.brushHandle = static_cast<HBRUSH>(stockHandle(WHITE_BRUSH));
    state.brush = findHandle<BrushObject>(state.brushHandle);
    state.fontHandle = static_cast<HFONT>(stockHandle(SYSTEM_FONT));
    state.font = stockFont(SYSTEM_FONT);
    state.paletteHandle = static_cast<HPALETTE>(stockHandle(DEFAULT_PALETTE));
    state.palette = defaultPalette();
    if (kind == DeviceContext::Kind::Memory)
        state.bitmapHandle = defaultBitmapHandle(&state.bitmap);
    return state;
}

HDC makeDC(DeviceContext::Kind kind, HWND window, bool ownDC, bool wholeWindow = false) {
    auto dc = std::make_shared<DeviceContext>();
    dc->kind = kind;
    dc->wholeWindow = wholeWindow;
    dc->window = window;
    dc->ownDC = ownDC;
    dc->state = defaultState(kind);
    // The handle table holds the shared pointer; the DC keeps its own handle for later bookkeeping
    // such as selectedInto.
    dc->handle = addHandle<HDC>(dc);
    return dc->handle;
}

bool classOwnsDC(HWND handle) {
    UserLock lock(userMutex());
    auto window = findWindowLocked(handle);
    return window && window->windowClass && (window->windowClass->style & CS_OWNDC);
}

// Clearing selectedInto lets another memory DC select the bitmap; SelectObject checks it before
// allowing that.
void releaseBitmap(DeviceContextState &state) {
    if (state.bitmap && !state.bitmap->stock)
        state.bitmap->selectedInto = nullptr;
}

} // namespace

std::shared_ptr<DeviceContext> findDC(HDC dc) { return findHandle<DeviceContext>(dc); }

// Memory DCs draw on the whole selected bitmap at origin 0,0. Window DCs draw on the top-level
// surface, offset by where their area sits in the top-level window. For example, top-level window
// at (100,50), client at (108,80), client 200 × 100 on a 216 × 140 surface: origin (8,30) and clip
// (8,30,208,130). Screen DCs have no picture.
bool drawTargetOf(const DeviceContext &dc, DrawTarget &target) {
    target = DrawTarget{};
    if (dc.kind == DeviceContext::Kind::Memory) {
        auto &bitmap = dc.state.bitmap;
        if (!bitmap || bitmap->pixels.empty())
            return false;
        target.pixels = bitmap->pixels.data();
        target.width = bitmap->width;
        target.height = bitmap->height;
        target.clip = RECT{0, 0, bitmap->width, bitmap->height};
        target.monochrome = bitmap->bitsPixel == 1;
        return true;
    }
    if (dc.kind != DeviceContext::Kind::Window)
        return false;
    UserLock lock(userMutex());
    auto window = findWindowLocked(dc.window);
    if (!window)
        return false;
    auto top = topLevelOfLocked(window);
    if (!top || top->surface.pixels.empty())
        return false;
    // The picture is the top-level window's whole rectangle, its menu bar included.
    POINT topOrigin = windowOriginLocked(*top);
    // A GetWindowDC DC covers the whole window; other window DCs cover only the client area.
    POINT origin = dc.wholeWindow ? windowOriginLocked(*window) : clientOriginLocked(*window);
    target.pixels = top->surface.pixels.data();
    target.width = top->surface.width;
    target.height = top->surface.height;
    target.origin = POINT{origin.x - topOrigin.x, origin.y - topOrigin.y};
    int width = dc.wholeWindow ? window->width() : window->clientWidth();
    int height = dc.wholeWindow ? window->height() : window->clientHeight();
    RECT area{target.origin.x, target.origin.y, target.origin.x + width, target.origin.y + height};
    RECT picture{0, 0, target.width, target.height};
    // The clip is the DC's area cut to the surface, so a window partly outside its top-level
    // picture reads and writes only the overlap.
    IntersectRect(&target.clip, &area, &picture);
    target.window = top->handle;
    return true;
}

// Only window targets carry a window, so drawing into a memory bitmap notes nothing.
void finishDrawing(const DrawTarget &target) {
    if (target.window)
        noteSurfaceDrawn(target.window);
}

} // namespace dzhost

using namespace dzhost;

// A null window gives a fresh screen DC each call, a dead window gives null, and a CS_OWNDC window
// gets its one cached DC.
HDC GetDC(HWND window) {
    if (!window)
        return makeDC(DeviceContext::Kind::Screen, nullptr, false);
    if (!IsWindow(window))
        return nullptr;
    if (!classOwnsDC(window))
        return makeDC(DeviceContext::Kind::Window, window, false);
    std::lock_guard<std::mutex> lock(ownDCMutex());
    HDC &own = ownDCs()[window];
    // A cached DC that DeleteDC removed no longer resolves, so a new one is made and cached in its
    // place.
    if (!findDC(own))
        own = makeDC(DeviceContext::Kind::Window, window, true);
    return own;
}

HDC GetWindowDC(HWND window) {
    if (!window)
        return GetDC(nullptr);
    if (!IsWindow(window))
        return nullptr;
    // Always a new, non-own DC, even for CS_OWNDC windows.
    return makeDC(DeviceContext::Kind::Window, window, false, true);
}

// Memory DCs fail with 0. Own DCs stay alive and still return 1; other DCs leave the handle table.
// The window argument is not checked.
int ReleaseDC(HWND window, HDC handle) {
    auto dc = findDC(handle);
    if (!dc || dc->kind == DeviceContext::Kind::Memory)
        return 0;
    if (!dc->ownDC)
        HandleTable::instance().remove(handle);
    return 1;
}

HWND WindowFromDC(HDC handle) {
    auto dc = findDC(handle);
    return dc ? dc->window : nullptr;
}

HDC BeginPaint(HWND window, LPPAINTSTRUCT paint) {
    RECT region{};
    bool erase = false;
    if (!paint || !takeUpdateRegion(window, region, erase))
        return nullptr;
    HDC dc = GetDC(window);
    *paint = PAINTSTRUCT{};
    paint->hdc = dc;
    paint->rcPaint = region;
    // fErase tells the painter whether the background still needs erasing.
    paint->fErase = erase && !SendMessageA(window, WM_ERASEBKGND, reinterpret_cast<WPARAM>(dc), 0);
    return dc;
}

BOOL EndPaint(HWND window, const PAINTSTRUCT *paint) {
    if (!paint)
        return FALSE;
    ReleaseDC(window, paint->hdc);
    return TRUE;
}

// The given DC only has to exist; null is accepted, and the new DC always starts with the default
// monochrome bitmap.
HDC CreateCompatibleDC(HDC dc) {
    if (dc && !findDC(dc))
        return nullptr;
    return makeDC(DeviceContext::Kind::Memory, nullptr, false);
}

BOOL DeleteDC(HDC handle) {
    auto dc = findDC(handle);
    if (!dc)
        return FALSE;
    // Bitmaps held by saved states are released too, otherwise they would stay marked as selected
    // into a DC that is gone.
    releaseBitmap(dc->state);
    for (auto &saved : dc->saved)
        releaseBitmap(saved);
    if (dc->ownDC) {
        std::lock_guard<std::mutex> lock(ownDCMutex());
        ownDCs().erase(dc->window);
    }
    HandleTable::instance().remove(handle);
    return TRUE;
}

int SaveDC(HDC handle) {
    auto dc = findDC(handle);
    if (!dc)
        return 0;
    // The whole state, selections included, is copied; the return value is the new depth, counting
    // from 1.
    dc->saved.push_back(dc->state);
    return static_cast<int>(dc->saved.size());
}

BOOL RestoreDC(HDC handle, int savedDC) {
    auto dc = findDC(handle);
    if (!dc)
        return FALSE;
    int levels = static_cast<int>(dc->saved.size());
    // Negative values count back from the newest save: with 3 saved states, -1 gives level 3,
    // restoring saved[2] and leaving 2 saved; 2 restores saved[1] and leaves 1.
    int level = savedDC < 0 ? levels + 1 + savedDC : savedDC;
    if (level < 1 || level > levels)
        return FALSE;
    // The bitmap's selectedInto follows the swap: the current one is released and the restored one
    // is claimed for this DC.
    if (dc->state.bitmap != dc->saved[level - 1].bitmap) {
        releaseBitmap(dc->state);
        if (auto &bitmap = dc->saved[level - 1].bitmap; bitmap && !bitmap->stock)
            bitmap->selectedInto = handle;
    }
    dc->state = dc->saved[level - 1];
    dc->saved.resize(level - 1);
    return TRUE;
}

int GetDeviceCaps(HDC handle, int index) {
    auto dc = findDC(handle);
    if (!dc)
        return 0;
    // Only a memory DC with a 1-bit bitmap reports monochrome; every other DC reports 32 bits.
    bool monochrome = dc->kind == DeviceContext::Kind::Memory && dc->state.bitmap && dc->state.bitmap->bitsPixel == 1;
    switch (index) {
    case BITSPIXEL: return monochrome ? 1 : 32;
    case PLANES: return 1;
    case NUMCOLORS: return -1; // more than 256: true colour
    case SIZEPALETTE: return 0;
    case RASTERCAPS: return RC_BITBLT | RC_DI_BITMAP | RC_STRETCHBLT | RC_STRETCHDIB;
    case LOGPIXELSX:
    case LOGPIXELSY: return 96;
    case HORZRES: return 1920;
    case VERTRES: return 1080;
    default: return 0;
    }
}

HGDIOBJ SelectObject(HDC handle, HGDIOBJ object) {
    auto dc = findDC(handle);
    auto gdi = findHandle<GdiObject>(object);
    if (!dc || !gdi)
        return nullptr;
    DeviceContextState &state = dc->state;
    // The object's kind is found by cast; each branch swaps the object and its handle and returns
    // the previous handle.
    if (auto pen = std::dynamic_pointer_cast<PenObject>(gdi)) {
        HGDIOBJ previous = state.penHandle;
        state.pen = pen;
        state.penHandle = static_cast<HPEN>(object);
        return previous;
    }
    if (auto brush = std::dynamic_pointer_cast<BrushObject>(gdi)) {
        HGDIOBJ previous = state.brushHandle;
        state.brush = brush;
        state.brushHandle = static_cast<HBRUSH>(object);
        return previous;
    }
    if (auto font = std::dynamic_pointer_cast<FontObject>(gdi)) {
        HGDIOBJ previous = state.fontHandle;
        state.font = font;
        state.fontHandle = static_cast<HFONT>(object);
        return previous;
    }
    if (auto bitmap = std::dynamic_pointer_cast<BitmapObject>(gdi)) {
        if (dc->kind != DeviceContext::Kind::Memory)
            return nullptr;
        // A bitmap still held by another live memory DC is refused; if that DC has been deleted,
        // the stale selectedInto is ignored.
        if (!bitmap->stock && bitmap->selectedInto && bitmap->selectedInto != handle && findDC(bitmap->selectedInto))
            return nullptr; // one memory DC at a time
        HGDIOBJ previous = state.bitmapHandle;
        // The outgoing bitmap is released before the new one is recorded, so reselecting it
        // elsewhere works later.
        releaseBitmap(state);
        state.bitmap = bitmap;
        state.bitmapHandle = static_cast<HBITMAP>(object);
        if (!bitmap->stock)
            bitmap->selectedInto = handle;
        return previous;
    }
    // Any other kind, palettes included, is refused and the state is left unchanged.
    return nullptr; // palettes go through SelectPalette
}

HGDIOBJ GetCurrentObject(HDC handle, UINT type) {
    auto dc = findDC(handle);
    if (!dc)
        return nullptr;
    switch (type) {
    case OBJ_PEN: return dc->state.penHandle;
    case OBJ_BRUSH: return dc->state.brushHandle;
    case OBJ_FONT: return dc->state.fontHandle;
    case OBJ_PAL: return dc->state.paletteHandle;
    case OBJ_BITMAP: return dc->state.bitmapHandle;
    default: return nullptr;
    }
}

HPALETTE SelectPalette(HDC handle, HPALETTE palette, BOOL forceBackground) {
    auto dc = findDC(handle);
    auto object = findHandle<PaletteObject>(palette);
    if (!dc || !object)
        return nullptr;
    // forceBackground has no effect; the palette is only recorded for GetCurrentObject and later
    // calls.
    HPALETTE previous = dc->state.paletteHandle;
    dc->state.palette = object;
    dc->state.paletteHandle = palette;
    return previous;
}

UINT RealizePalette(HDC handle) {
    // True-colour pictures need no mapping of palette entries to the device.
    return findDC(handle) ? 0 : static_cast<UINT>(-1);
}
