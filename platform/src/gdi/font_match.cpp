// A LOGFONTA resolved to a face file through fontconfig. The system's configuration maps the
// OS's face names to metric-compatible faces ("Arial" → Liberation Sans, "Courier New" →
// Liberation Mono); names it does not know fall back to the generic family the font's pitch and
// family ask for, and so to the default sans.
#include "gdi/font_internal.h"

#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <map>
#include <tuple>

namespace dzhost {
namespace {

// Bytes go through unsigned char because std::tolower takes an int that must be EOF or a value an
// unsigned char can hold, so a byte above 127 held in a negative char would be undefined.
std::string lowercase(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// Faces of the OS that fontconfig has no alias for: the dialog faces by the metric sans whose
// widths dialog layouts were made with, the others by the generic family they belong to.
const char *standInForOsFace(const std::string &lowercaseName) {
    static const std::pair<const char *, const char *> faces[] = {
        {"ms sans serif", "Arial"}, {"ms shell dlg", "Arial"}, {"ms shell dlg 2", "Arial"}, {"helv", "Arial"},
        {"system", "sans-serif"},   {"ms serif", "serif"},     {"fixedsys", "monospace"},  {"terminal", "monospace"},
    };
    for (auto &face : faces)
        if (lowercaseName == face.first)
            return face.second;
    return nullptr;
}

// The low two bits hold the pitch and the high nibble the family. Pitch is tested first, so
// FIXED_PITCH | FF_ROMAN gives "monospace", while VARIABLE_PITCH | FF_ROMAN (0x12) gives "serif".
const char *genericFor(BYTE pitchAndFamily) {
    if ((pitchAndFamily & 0x03) == FIXED_PITCH || (pitchAndFamily & 0xF0) == FF_MODERN)
        return "monospace";
    if ((pitchAndFamily & 0xF0) == FF_ROMAN)
        return "serif";
    return "sans-serif";
}

FontMatch resultOf(FcPattern *found, BYTE requestedPitchAndFamily) {
    FontMatch match;
    FcChar8 *text = nullptr;
    if (FcPatternGetString(found, FC_FILE, 0, &text) == FcResultMatch)
        match.file = reinterpret_cast<const char *>(text);
    if (FcPatternGetString(found, FC_FAMILY, 0, &text) == FcResultMatch)
        match.family = reinterpret_cast<const char *>(text);
    FcPatternGetInteger(found, FC_INDEX, 0, &match.index);
    FcBool embolden = FcFalse;
    FcPatternGetBool(found, FC_EMBOLDEN, 0, &embolden);
    match.embolden = embolden;
    FcMatrix *matrix = nullptr;
    // The fontconfig matrix holds doubles and FT_Matrix holds 16.16 fixed point, so each entry is
    // scaled by 65536: a shear of 0.2 becomes 13107.
    if (FcPatternGetMatrix(found, FC_MATRIX, 0, &matrix) == FcResultMatch)
        match.slant =
            FT_Matrix{static_cast<FT_Fixed>(matrix->xx * 65536), static_cast<FT_Fixed>(matrix->xy * 65536),
                      static_cast<FT_Fixed>(matrix->yx * 65536), static_cast<FT_Fixed>(matrix->yy * 65536)};
    int slant = FC_SLANT_ROMAN;
    FcPatternGetInteger(found, FC_SLANT, 0, &slant);
    match.italicFace = slant != FC_SLANT_ROMAN;
    int spacing = FC_PROPORTIONAL;
    FcPatternGetInteger(found, FC_SPACING, 0, &spacing);
    bool fixed = spacing == FC_MONO || spacing == FC_CHARCELL;
    // The family nibble the caller asked for is kept. Only FF_DONTCARE gets one chosen, from the
    // matched face's spacing; the pitch bits always follow the face found.
    BYTE family = requestedPitchAndFamily & 0xF0;
    if (family == FF_DONTCARE)
        family = fixed ? FF_MODERN : FF_SWISS;
    match.pitchAndFamily = static_cast<BYTE>(family | (fixed ? FIXED_PITCH : VARIABLE_PITCH));
    return match;
}

FontMatch queryFontconfig(const std::string &name, bool bold, bool italic, BYTE pitchAndFamily) {
    FcPattern *pattern = FcPatternCreate();
    const char *generic = standInForOsFace(lowercase(name));
    // An aliased OS face is not added under its own name. Any other non-empty name goes first, and
    // the generic family follows as the weaker choice. An empty name gets only the generic family.
    if (!generic && !name.empty())
        FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8 *>(name.c_str()));
    FcPatternAddString(pattern, FC_FAMILY,
                       reinterpret_cast<const FcChar8 *>(generic ? generic : genericFor(pitchAndFamily)));
    FcPatternAddInteger(pattern, FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
    FcPatternAddInteger(pattern, FC_SLANT, italic ? FC_SLANT_ITALIC : FC_SLANT_ROMAN);
    FcPatternAddBool(pattern, FC_OUTLINE, FcTrue);
    // Configuration rules run first, then the defaults fill in what is still unset; FcFontMatch
    // expects a pattern that has been through both.
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern *found = FcFontMatch(nullptr, pattern, &result);
    // The strings copied into the FontMatch come from `found`, so resultOf must run before `found`
    // is destroyed.
    FcPatternDestroy(pattern);
    if (!found)
        return FontMatch{};
    FontMatch match = resultOf(found, pitchAndFamily);
    FcPatternDestroy(found);
    return match;
}

} // namespace

FontMatch matchFont(const LOGFONTA &logical) {
    using Key = std::tuple<std::string, bool, bool, BYTE>;
    static std::mutex lock;
    // Allocated and never freed, so the cache can still be used while static objects are being
    // destroyed.
    static auto *matches = new std::map<Key, FontMatch>;
    std::string name(logical.lfFaceName, strnlen(logical.lfFaceName, LF_FACESIZE));
    // Weight becomes a yes/no at FW_SEMIBOLD (600), so 600 and 900 share one entry. Height is not
    // in the key, so every size of a face shares one match.
    Key key{lowercase(name), logical.lfWeight >= FW_SEMIBOLD, logical.lfItalic != 0,
            logical.lfPitchAndFamily};
    // The lock is held across the fontconfig query too, so concurrent misses run one at a time.
    std::lock_guard<std::mutex> hold(lock);
    auto found = matches->find(key);
    if (found != matches->end())
        return found->second;
    FontMatch match = queryFontconfig(name, std::get<1>(key), std::get<2>(key), logical.lfPitchAndFamily);
    // Only matches with a file are cached, so a failed lookup is tried again on the next call.
    if (!match.file.empty())
        (*matches)[key] = match;
    return match;
}

} // namespace dzhost
