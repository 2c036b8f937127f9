// GetTextMetricsA, GetTextExtentPoint32A and GetTextFaceA: the selected font measured.
#include "gdi/text_run.h"

#include <algorithm>
#include <cstring>

using namespace dzhost;

namespace {

// TEXTMETRICA's pitch bits: note that the first one set means a variable pitch.
constexpr BYTE kVariablePitchBit = 0x01;
constexpr BYTE kVectorBit = 0x02;
constexpr BYTE kTrueTypeBit = 0x04;
constexpr LONG kLogicalPixelsPerInch = 96;

} // namespace

BOOL GetTextMetricsA(HDC handle, LPTEXTMETRICA textMetrics) {
    auto dc = findDC(handle);
    if (!dc || !textMetrics)
        return FALSE;
    auto face = selectedFace(*dc);
    FontMetrics metrics = fontMetrics(*face);
    const FontDetails &details = fontDetails(*face);
    TEXTMETRICA result{};
    result.tmHeight = metrics.height;
    result.tmAscent = metrics.ascent;
    result.tmDescent = metrics.descent;
    result.tmInternalLeading = metrics.internalLeading;
    result.tmExternalLeading = metrics.externalLeading;
    result.tmAveCharWidth = metrics.aveCharWidth;
    result.tmMaxCharWidth = metrics.maxCharWidth;
    result.tmWeight = metrics.weight;
    result.tmDigitizedAspectX = kLogicalPixelsPerInch;
    result.tmDigitizedAspectY = kLogicalPixelsPerInch;
    result.tmFirstChar = 0x20;
    result.tmLastChar = 0xFF;
    // Below the first character: a code the face has no glyph for draws its missing-glyph shape.
    result.tmDefaultChar = 0x1F;
    result.tmBreakChar = ' ';
    result.tmItalic = metrics.italic ? 1 : 0;
    result.tmUnderlined = metrics.underline ? 1 : 0;
    result.tmStruckOut = metrics.strikeOut ? 1 : 0;
    bool fixed = (details.pitchAndFamily & 0x03) == FIXED_PITCH;
    result.tmPitchAndFamily = static_cast<BYTE>((details.pitchAndFamily & 0xF0) | kTrueTypeBit | kVectorBit |
                                                (fixed ? 0 : kVariablePitchBit));
    result.tmCharSet = ANSI_CHARSET;
    *textMetrics = result;
    return TRUE;
}

BOOL GetTextExtentPoint32A(HDC handle, LPCSTR text, int length, LPSIZE size) {
    auto dc = findDC(handle);
    if (!dc || !size || length < 0 || (!text && length > 0))
        return FALSE;
    auto face = selectedFace(*dc);
    size->cx = textWidth(*face, std::string_view(text ? text : "", static_cast<size_t>(length)));
    size->cy = fontMetrics(*face).height;
    return TRUE;
}

// The face actually used, which is what the OS reports for a face name it substituted.
int GetTextFaceA(HDC handle, int bufferSize, LPSTR faceName) {
    auto dc = findDC(handle);
    if (!dc)
        return 0;
    const std::string &family = fontDetails(*selectedFace(*dc)).family;
    int needed = static_cast<int>(family.size()) + 1;
    if (!faceName)
        return needed;
    if (bufferSize <= 0)
        return 0;
    int copied = std::min(needed - 1, bufferSize - 1);
    std::memcpy(faceName, family.data(), static_cast<size_t>(copied));
    faceName[copied] = '\0';
    return copied + 1;
}
