// The modes and colours a DC keeps between drawing calls.
#include "gdi/device_context.h"

using namespace dzhost;

namespace {

// Sets a field of the DC's state if `valid`; the previous value, or `failure`.
template <class Value, class Field> Value exchange(HDC handle, Field field, Value value, Value failure, bool valid = true) {
    // A missing DC or an invalid value leaves the state untouched and returns `failure`:
    // SetBkMode(dc, 5) returns 0 and the mode stays as it was.
    auto dc = findDC(handle);
    if (!dc || !valid)
        return failure;
    Value previous = dc->state.*field;
    dc->state.*field = value;
    return previous;
}

template <class Value, class Field> Value read(HDC handle, Field field, Value failure) {
    auto dc = findDC(handle);
    return dc ? dc->state.*field : failure;
}

} // namespace

COLORREF SetTextColor(HDC dc, COLORREF color) {
    // Only the low 24 bits are stored, so any high byte of the COLORREF is dropped and
    // GetTextColor returns 0x00BBGGRR.
    return exchange(dc, &DeviceContextState::textColor, color & 0xFFFFFF, CLR_INVALID);
}
COLORREF GetTextColor(HDC dc) { return read(dc, &DeviceContextState::textColor, CLR_INVALID); }
COLORREF SetBkColor(HDC dc, COLORREF color) {
    return exchange(dc, &DeviceContextState::bkColor, color & 0xFFFFFF, CLR_INVALID);
}
COLORREF GetBkColor(HDC dc) { return read(dc, &DeviceContextState::bkColor, CLR_INVALID); }
int SetBkMode(HDC dc, int mode) {
    return exchange(dc, &DeviceContextState::bkMode, mode, 0, mode == TRANSPARENT || mode == OPAQUE);
}
int GetBkMode(HDC dc) { return read(dc, &DeviceContextState::bkMode, 0); }
int SetROP2(HDC dc, int mode) {
    // The range check relies on R2_BLACK … R2_WHITE being consecutive values.
    return exchange(dc, &DeviceContextState::rop2, mode, 0, mode >= R2_BLACK && mode <= R2_WHITE);
}
int GetROP2(HDC dc) { return read(dc, &DeviceContextState::rop2, 0); }
int SetPolyFillMode(HDC dc, int mode) {
    return exchange(dc, &DeviceContextState::polyFillMode, mode, 0, mode == ALTERNATE || mode == WINDING);
}
int GetPolyFillMode(HDC dc) { return read(dc, &DeviceContextState::polyFillMode, 0); }
int SetStretchBltMode(HDC dc, int mode) {
    // The stretch modes BLACKONWHITE … HALFTONE are consecutive, so this admits exactly those
    // four.
    return exchange(dc, &DeviceContextState::stretchMode, mode, 0, mode >= BLACKONWHITE && mode <= HALFTONE);
}
int GetStretchBltMode(HDC dc) { return read(dc, &DeviceContextState::stretchMode, 0); }
UINT SetTextAlign(HDC dc, UINT align) {
    // Any alignment is accepted; the failure value is (UINT)-1, returned only for an unknown DC.
    return exchange(dc, &DeviceContextState::textAlign, align, static_cast<UINT>(-1));
}
UINT GetTextAlign(HDC dc) { return read(dc, &DeviceContextState::textAlign, static_cast<UINT>(-1)); }

BOOL MoveToEx(HDC handle, int x, int y, LPPOINT previous) {
    auto dc = findDC(handle);
    if (!dc)
        return FALSE;
    // The old position is copied out before it is overwritten; a null `previous` just skips the
    // copy.
    if (previous)
        *previous = dc->state.position;
    dc->state.position = POINT{x, y};
    return TRUE;
}

BOOL GetCurrentPositionEx(HDC handle, LPPOINT position) {
    auto dc = findDC(handle);
    if (!dc || !position)
        return FALSE;
    *position = dc->state.position;
    return TRUE;
}
