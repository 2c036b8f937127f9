// Stock objects, creation of pens, brushes, fonts and palettes, selection and deletion.
#include "gdi/device_context.h"
#include "host_kernel.h"

#include <algorithm>
#include <cstring>
#include <mutex>

namespace dzhost {
namespace {

// A stock object makes DeleteObject report success while leaving the object in place.
template <class T> std::shared_ptr<T> makeObject(bool stock = false) {
    auto object = std::make_shared<T>();
    object->stock = stock;
    return object;
}

// A negative width is stored as 0. The colour keeps only its low 24 bits, so 0x02FF0000 is stored
// as 0xFF0000.
std::shared_ptr<PenObject> penOf(UINT style, int width, COLORREF color, bool stock = false) {
    auto pen = makeObject<PenObject>(stock);
    pen->logical.lopnStyle = style;
    pen->logical.lopnWidth.x = std::max(width, 0);
    pen->logical.lopnColor = color & 0xFFFFFF;
    return pen;
}

std::shared_ptr<BrushObject> brushOf(UINT style, COLORREF color, ULONG_PTR hatch, bool stock = false) {
    auto brush = makeObject<BrushObject>(stock);
    brush->logical.lbStyle = style;
    brush->logical.lbColor = color & 0xFFFFFF;
    brush->logical.lbHatch = hatch;
    return brush;
}

// The face name's last byte is forced to NUL, so a caller's unterminated name still ends inside
// the array.
std::shared_ptr<FontObject> fontOf(const LOGFONTA &logical, bool stock = false) {
    auto font = makeObject<FontObject>(stock);
    font->logical = logical;
    font->logical.lfFaceName[LF_FACESIZE - 1] = '\0';
    return font;
}

// A positive lfHeight is taken as cell height and a negative one as character height, so
// DEFAULT_GUI_FONT and ANSI_VAR_FONT ask for an 11-pixel character, while the others ask for a
// 16-pixel cell. The face names are resolved later by matchFont.
LOGFONTA stockFontDescription(int index) {
    LOGFONTA font{};
    font.lfHeight = 16;
    font.lfCharSet = ANSI_CHARSET;
    bool fixed = index == OEM_FIXED_FONT || index == ANSI_FIXED_FONT || index == SYSTEM_FIXED_FONT;
    // The system font is a bold sans; the fixed fonts are monospaced.
    font.lfWeight = index == SYSTEM_FONT ? FW_BOLD : FW_NORMAL;
    font.lfPitchAndFamily = fixed ? (FIXED_PITCH | FF_MODERN) : (VARIABLE_PITCH | FF_SWISS);
    const char *face = fixed ? "Liberation Mono" : (index == SYSTEM_FONT ? "DejaVu Sans" : "Liberation Sans");
    if (index == DEFAULT_GUI_FONT || index == ANSI_VAR_FONT)
        font.lfHeight = -11;
    // Copying at most LF_FACESIZE - 1 bytes leaves the last byte as the zero from
    // value-initialisation.
    std::strncpy(font.lfFaceName, face, LF_FACESIZE - 1);
    return font;
}

struct StockObjects {
    // Both arrays are indexed by stock object number. Numbers with no object keep a null pointer
    // and a null handle, which GetStockObject then returns.
    std::shared_ptr<GdiObject> objects[DEFAULT_GUI_FONT + 1];
    HGDIOBJ handles[DEFAULT_GUI_FONT + 1] = {};

    StockObjects() {
        objects[WHITE_BRUSH] = brushOf(BS_SOLID, RGB(255, 255, 255), 0, true);
        objects[LTGRAY_BRUSH] = brushOf(BS_SOLID, RGB(192, 192, 192), 0, true);
        objects[GRAY_BRUSH] = brushOf(BS_SOLID, RGB(128, 128, 128), 0, true);
        objects[DKGRAY_BRUSH] = brushOf(BS_SOLID, RGB(64, 64, 64), 0, true);
        objects[BLACK_BRUSH] = brushOf(BS_SOLID, RGB(0, 0, 0), 0, true);
        objects[NULL_BRUSH] = brushOf(BS_NULL, 0, 0, true);
        objects[WHITE_PEN] = penOf(PS_SOLID, 1, RGB(255, 255, 255), true);
        objects[BLACK_PEN] = penOf(PS_SOLID, 1, RGB(0, 0, 0), true);
        objects[NULL_PEN] = penOf(PS_NULL, 1, 0, true);
        for (int font : {OEM_FIXED_FONT, ANSI_FIXED_FONT, ANSI_VAR_FONT, SYSTEM_FONT, DEVICE_DEFAULT_FONT,
                         SYSTEM_FIXED_FONT, DEFAULT_GUI_FONT})
            objects[font] = fontOf(stockFontDescription(font), true);
        auto palette = makeObject<PaletteObject>(true);
        palette->entries = systemPaletteEntries();
        objects[DEFAULT_PALETTE] = palette;
        // Handles are added only after every object exists; indexes with no object are skipped.
        for (int i = 0; i <= DEFAULT_GUI_FONT; ++i)
            if (objects[i])
                handles[i] = HandleTable::instance().add(objects[i]);
    }

    // The twenty colours every palette device reserves.
    static std::vector<PALETTEENTRY> systemPaletteEntries() {
        static const BYTE colors[20][3] = {
            {0, 0, 0},       {128, 0, 0},     {0, 128, 0},     {128, 128, 0},   {0, 0, 128},
            {128, 0, 128},   {0, 128, 128},   {192, 192, 192}, {192, 220, 192}, {166, 202, 240},
            {255, 251, 240}, {160, 160, 164}, {128, 128, 128}, {255, 0, 0},     {0, 255, 0},
            {255, 255, 0},   {0, 0, 255},     {255, 0, 255},   {0, 255, 255},   {255, 255, 255}};
        std::vector<PALETTEENTRY> entries;
        for (auto &color : colors)
            entries.push_back(PALETTEENTRY{color[0], color[1], color[2], 0});
        return entries;
    }
};

StockObjects &stockObjects() {
    // Built on first call under the thread-safe initialisation of function-local statics, and
    // never destroyed.
    static StockObjects *stock = new StockObjects;
    return *stock;
}

// Brushes for system colours are made once per colour index.
std::shared_ptr<BrushObject> systemColorBrush(int index) {
    // Each brush takes GetSysColor at its first request and keeps it. These brushes are never
    // added to the handle table, so resolveBrush is the only way to reach them.
    static std::mutex mutex;
    static std::shared_ptr<BrushObject> brushes[COLOR_BTNHIGHLIGHT + 1];
    std::lock_guard<std::mutex> lock(mutex);
    // The index is not range-checked here; resolveBrush only passes 0 through COLOR_BTNHIGHLIGHT.
    if (!brushes[index])
        brushes[index] = brushOf(BS_SOLID, GetSysColor(index), 0, true);
    return brushes[index];
}

// A null object gives a null handle instead of a table entry.
template <class T, class Handle> Handle addObject(std::shared_ptr<T> object) {
    return object ? addHandle<Handle>(std::move(object)) : nullptr;
}

} // namespace

HGDIOBJ stockHandle(int index) { return stockObjects().handles[index]; }

std::shared_ptr<FontObject> stockFont(int index) {
    return std::static_pointer_cast<FontObject>(stockObjects().objects[index]);
}

std::shared_ptr<PaletteObject> defaultPalette() {
    return std::static_pointer_cast<PaletteObject>(stockObjects().objects[DEFAULT_PALETTE]);
}

std::shared_ptr<BrushObject> resolveBrush(HBRUSH brush) {
    auto value = reinterpret_cast<uintptr_t>(brush);
    // Small values are a colour index plus one: COLOR_WINDOW + 1, which is 6, gives the brush for
    // index 5. Anything else is looked up as a brush handle.
    if (value >= 1 && value <= COLOR_BTNHIGHLIGHT + 1)
        return systemColorBrush(static_cast<int>(value - 1));
    return findHandle<BrushObject>(brush);
}

} // namespace dzhost

using namespace dzhost;

HGDIOBJ GetStockObject(int index) {
    // The range check keeps the index inside the stock arrays; numbers without an object still
    // yield null.
    if (index < 0 || index > DEFAULT_GUI_FONT)
        return nullptr;
    return stockHandle(index);
}

HPEN CreatePen(int style, int width, COLORREF color) {
    // Only the style bits are checked, and any other bits are kept in the pen. Styles past
    // PS_INSIDEFRAME, such as PS_USERSTYLE, fail.
    if ((style & PS_STYLE_MASK) > PS_INSIDEFRAME) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    return addObject<PenObject, HPEN>(penOf(static_cast<UINT>(style), width, color));
}

HPEN CreatePenIndirect(const LOGPEN *pen) {
    // Only lopnWidth.x is used; the y part is ignored.
    return pen ? CreatePen(static_cast<int>(pen->lopnStyle), pen->lopnWidth.x, pen->lopnColor) : nullptr;
}

HBRUSH CreateSolidBrush(COLORREF color) { return addObject<BrushObject, HBRUSH>(brushOf(BS_SOLID, color, 0)); }

HBRUSH CreateHatchBrush(int hatch, COLORREF color) {
    // Outside the hatch range the call fails without setting a last error.
    if (hatch < HS_HORIZONTAL || hatch > HS_DIAGCROSS)
        return nullptr;
    return addObject<BrushObject, HBRUSH>(brushOf(BS_HATCHED, color, static_cast<ULONG_PTR>(hatch)));
}

HBRUSH CreateBrushIndirect(const LOGBRUSH *brush) {
    if (!brush)
        return nullptr;
    // Only solid, null and hatched styles are accepted; every other style fails with
    // ERROR_INVALID_PARAMETER.
    switch (brush->lbStyle) {
    case BS_SOLID: return CreateSolidBrush(brush->lbColor);
    case BS_NULL: return addObject<BrushObject, HBRUSH>(brushOf(BS_NULL, 0, 0));
    case BS_HATCHED: return CreateHatchBrush(static_cast<int>(brush->lbHatch), brush->lbColor);
    default: SetLastError(ERROR_INVALID_PARAMETER); return nullptr;
    }
}

HFONT CreateFontIndirectA(const LOGFONTA *font) {
    return font ? addObject<FontObject, HFONT>(fontOf(*font)) : nullptr;
}

HFONT CreateFontA(int height, int width, int escapement, int orientation, int weight, DWORD italic,
                  DWORD underline, DWORD strikeOut, DWORD charSet, DWORD outputPrecision, DWORD clipPrecision,
                  DWORD quality, DWORD pitchAndFamily, LPCSTR faceName) {
    LOGFONTA font{};
    font.lfHeight = height;
    font.lfWidth = width;
    font.lfEscapement = escapement;
    font.lfOrientation = orientation;
    font.lfWeight = weight;
    // Any nonzero flag is stored as 1.
    font.lfItalic = static_cast<BYTE>(italic != 0);
    font.lfUnderline = static_cast<BYTE>(underline != 0);
    font.lfStrikeOut = static_cast<BYTE>(strikeOut != 0);
    font.lfCharSet = static_cast<BYTE>(charSet);
    font.lfOutPrecision = static_cast<BYTE>(outputPrecision);
    font.lfClipPrecision = static_cast<BYTE>(clipPrecision);
    font.lfQuality = static_cast<BYTE>(quality);
    font.lfPitchAndFamily = static_cast<BYTE>(pitchAndFamily);
    // A null face name leaves the name empty, which matchFont resolves to the generic family for
    // the pitch and family.
    if (faceName)
        std::strncpy(font.lfFaceName, faceName, LF_FACESIZE - 1);
    return CreateFontIndirectA(&font);
}

HPALETTE CreatePalette(const LOGPALETTE *palette) {
    if (!palette || palette->palNumEntries == 0)
        return nullptr;
    auto object = makeObject<PaletteObject>();
    // Copies exactly palNumEntries entries from the caller's trailing array.
    object->entries.assign(palette->palPalEntry, palette->palPalEntry + palette->palNumEntries);
    return addObject<PaletteObject, HPALETTE>(object);
}

UINT GetPaletteEntries(HPALETTE palette, UINT start, UINT count, LPPALETTEENTRY entries) {
    auto object = findHandle<PaletteObject>(palette);
    if (!object)
        return 0;
    UINT size = static_cast<UINT>(object->entries.size());
    // A null buffer asks for the entry count rather than the entries.
    if (!entries)
        return size;
    if (start >= size)
        return 0;
    // The copy is cut to the entries left after start: 20 entries, start 16 and count 10 copy 4.
    UINT copied = std::min(count, size - start);
    std::copy_n(object->entries.begin() + start, copied, entries);
    return copied;
}

DWORD GetObjectType(HGDIOBJ object) {
    if (auto gdi = findHandle<GdiObject>(object))
        return gdi->objectType();
    // DCs are not GdiObjects, so a handle the object table does not hold is tried as a DC next.
    if (auto dc = findDC(static_cast<HDC>(object)))
        return dc->kind == DeviceContext::Kind::Memory ? OBJ_MEMDC : OBJ_DC;
    return 0;
}

int GetObjectA(HGDIOBJ handle, int bufferSize, LPVOID buffer) {
    auto object = findHandle<GdiObject>(handle);
    if (!object)
        return 0;
    // With no buffer this returns the full record size. Otherwise it copies at most bufferSize
    // bytes, and a size of zero or less copies nothing and returns 0.
    auto copyOut = [&](const void *record, int size) {
        if (!buffer)
            return size;
        int copied = std::min(size, bufferSize);
        if (copied <= 0)
            return 0;
        std::memcpy(buffer, record, static_cast<size_t>(copied));
        return copied;
    };
    if (auto pen = std::dynamic_pointer_cast<PenObject>(object))
        return copyOut(&pen->logical, sizeof(LOGPEN));
    if (auto brush = std::dynamic_pointer_cast<BrushObject>(object))
        return copyOut(&brush->logical, sizeof(LOGBRUSH));
    if (auto font = std::dynamic_pointer_cast<FontObject>(object))
        return copyOut(&font->logical, sizeof(LOGFONTA));
    if (auto palette = std::dynamic_pointer_cast<PaletteObject>(object)) {
        // A palette reports only its entry count, as one WORD.
        WORD count = static_cast<WORD>(palette->entries.size());
        return copyOut(&count, sizeof count);
    }
    if (auto bitmap = std::dynamic_pointer_cast<BitmapObject>(object)) {
        BITMAP record{};
        record.bmWidth = bitmap->width;
        record.bmHeight = bitmap->height;
        record.bmPlanes = 1;
        record.bmBitsPixel = static_cast<WORD>(bitmap->bitsPixel);
        // Rows of a device bitmap are padded to 16 bits.
        record.bmWidthBytes = ((bitmap->width * bitmap->bitsPixel + 15) / 16) * 2;
        return copyOut(&record, sizeof record);
    }
    return 0;
}

BOOL DeleteObject(HGDIOBJ handle) {
    auto object = findHandle<GdiObject>(handle);
    if (!object)
        return FALSE;
    // Stock objects report success but stay in the table.
    if (object->stock)
        return TRUE;
    // Deleting a bitmap fails while the DC it is selected into still exists; once that DC is gone,
    // deletion goes ahead.
    if (auto bitmap = std::dynamic_pointer_cast<BitmapObject>(object))
        if (bitmap->selectedInto && findDC(bitmap->selectedInto))
            return FALSE;
    // Removing the handle drops only the table's reference; a DC that holds the object goes on
    // using it.
    HandleTable::instance().remove(handle);
    return TRUE;
}
