// Reading and writing "Vovazuda20.ini". One table holds the 41 keys in file order with their
// scene field, kind and comment; loading, saving and the default layout all follow it.
#include "scene/settings.h"

#include "scene/cscene.h"
#include "scene/error_box.h"

#include <windows.h>

#include <charconv>
#include <cstdio>
#include <cstring>
#include <system_error>

namespace {

// Decides how storeValue parses a value, how appendNumber writes it, and how many bytes
// loadSettings copies from the defaults.
enum class Kind {
    integer,     // decimal 32-bit integer
    real,        // single precision
    widenedReal, // read as single precision, kept as double
    text,        // one token
};

// field returns the address of the member that belongs to the key. Its real type follows kind
// (int, float, double or the char array), and each reader and writer casts by kind, so the two
// must agree.
struct SettingKey {
    const char *key;
    Kind kind;
    void *(*field)(cScene &scene);
    const char *comment;
    bool groupEnds; // an empty line follows
};

// A lambda without captures converts to the plain function pointer that field needs.
#define DZ_FIELD(expression) [](cScene &scene) -> void * { return &scene.expression; }

// The order of this table is the order of the saved file. Loading matches by key name, so a file
// with its lines in another order still loads.
const SettingKey settingKeys[] = {
    {"initDraw2D", Kind::integer, DZ_FIELD(initDraw2D),
     "(Boolean flag if 2D objects should be drawn after inserting)", false},
    {"relToPos2D", Kind::integer, DZ_FIELD(relToPos2D),
     "(Boolean flag if 2D objects should be drawn relative to the current position)", true},
    {"clipnear", Kind::widenedReal, DZ_FIELD(clipnear), "(Distance from the eye point to near cliping plane)",
     false},
    {"clipfar", Kind::widenedReal, DZ_FIELD(clipfar), "(Distance from the eye point to far cliping plane)",
     false},
    {"angle", Kind::widenedReal, DZ_FIELD(angle), "(View angle)", true},
    {"rotate_drot", Kind::real, DZ_FIELD(rotate_drot), "(Incremental rotation angle in VX_ROTATE mode)",
     false},
    {"rotate_dpos", Kind::real, DZ_FIELD(rotate_dpos), "(Incremental position translation in VX_ROTATE mode)",
     false},
    {"fly_dspeed", Kind::real, DZ_FIELD(fly_dspeed), "(Incremental speed increase (keyboard) in VX_FLY mode)",
     false},
    {"walk_drot", Kind::real, DZ_FIELD(walk_drot), "(Incremental rotation angle (keyboard) in VX_WALK mode)",
     false},
    {"walk_dpos", Kind::real, DZ_FIELD(walk_dpos),
     "(Incremental position translation (keyboard) in VX_WALK mode)", true},
    {"sensib_rotate", Kind::real, DZ_FIELD(sensib_rotate), "(Mouse sensebility in VX_ROTATE mode)", false},
    {"sensib_x_fly", Kind::real, DZ_FIELD(sensib_x_fly), "(Horizontal mouse sensebility in VX_FLY mode)",
     false},
    {"sensib_y_fly", Kind::real, DZ_FIELD(sensib_y_fly), "(Vertical mouse sensebility in VX_FLY mode)",
     false},
    {"sensib_x_walk", Kind::real, DZ_FIELD(sensib_x_walk), "(Horizontal mouse sensebility in VX_WALK mode)",
     false},
    {"sensib_y_walk", Kind::real, DZ_FIELD(sensib_y_walk), "(Vertical mouse sensebility in VX_WALK mode)",
     false},
    {"auto_delay", Kind::integer, DZ_FIELD(autoDelay), "(Delay for continuous motion in VX_ROTATE mode)",
     false},
    {"yaw_roll_ratio", Kind::real, DZ_FIELD(yawRollRatio),
     "(Ratio between yaw and roll. 0.0 -> horiz. mouse movement is 100% yaw)", false},
    {"yaw_around_y", Kind::integer, DZ_FIELD(yawAroundY),
     "(Boolean flag if yaw is around the world y axis. If FALSE yaw is around airplanes look up axis)",
     false},
    {"steardelay", Kind::real, DZ_FIELD(stearDelay), "(For future use)", true},
    {"colorbits", Kind::integer, DZ_FIELD(colorbits), "(NO. of bits of OpenGL color buffer)", false},
    {"depthbits", Kind::integer, DZ_FIELD(depthbits), "(NO. of bits of OpenGL depth buffer)", false},
    {"pickvolume", Kind::integer, DZ_FIELD(pickvolume),
     "(Rectangle size of the pick volume for selection mode)", false},
    {"selectBufSize", Kind::integer, DZ_FIELD(selectBufSize), "(Size of selection buffer)", true},
    {"action_mode", Kind::integer, DZ_FIELD(actionMode), "(0=VX_ROTATE, 1=VX_FLY, 2=VX_WALK)", false},
    {"shade_mode", Kind::integer, DZ_FIELD(shadeMode), "(100000=SMOOTH, 100001=FLAT, 100002=NONE)", false},
    {"draw_mode", Kind::integer, DZ_FIELD(drawMode), "(100010=POINT, 100011=LINE, 100012=FILL)", false},
    {"project_mode", Kind::integer, DZ_FIELD(projectMode), "(0=PERSPECTIVE, 1=ORTHOGONAL)", true},
    {"BackColor_r", Kind::real, DZ_FIELD(backColor[0]), "(Background color: red)", false},
    {"BackColor_g", Kind::real, DZ_FIELD(backColor[1]), "(Background color: green)", false},
    {"BackColor_b", Kind::real, DZ_FIELD(backColor[2]), "(Background color: blue)", false},
    {"lightmodelamb_r", Kind::real, DZ_FIELD(lightModelAmbient[0]), "(Ambient light component: red)", false},
    {"lightmodelamb_g", Kind::real, DZ_FIELD(lightModelAmbient[1]), "(Ambient light component: green)",
     false},
    {"lightmodelamb_b", Kind::real, DZ_FIELD(lightModelAmbient[2]), "(Ambient light component: blue)", true},
    {"iniVPName", Kind::text, DZ_FIELD(iniVPName), "(Initial viewpoint name)", false},
    {"iniPos_x", Kind::real, DZ_FIELD(iniPos[0]), "(Initial eye pos.x)", false},
    {"iniPos_y", Kind::real, DZ_FIELD(iniPos[1]), "(Initial eye pos.y)", false},
    {"iniPos_z", Kind::real, DZ_FIELD(iniPos[2]), "(Initial eye pos.z)", false},
    {"iniRot", Kind::real, DZ_FIELD(iniRot), "(Initial rotation angle used in VX_ROTATE mode)", false},
    {"iniAxis_x", Kind::real, DZ_FIELD(iniAxis[0]), "(Initial rotation axis.x used in VX_ROTATE mode)",
     false},
    {"iniAxis_y", Kind::real, DZ_FIELD(iniAxis[1]), "(Initial rotation axis.y used in VX_ROTATE mode)",
     false},
    {"iniAxis_z", Kind::real, DZ_FIELD(iniAxis[2]), "(Initial rotation axis.z used in VX_ROTATE mode)",
     false},
};

#undef DZ_FIELD

constexpr const char *header = "Initialization Parameters for Dizivava (v2.000, 27-FEB-99)";
// Keys shorter than this are padded with spaces to this width, then one more space is added.
// "angle" (5 characters) gets 12 spaces and then 1; longer keys stay whole.
constexpr size_t keyWidth = 17;
// Every line or token read takes at most this many characters; the rest of a longer line is
// read as the next line, a longer token as the next token.
constexpr size_t longestRead = 199;
// Counts the terminating NUL, so storeValue keeps at most one character fewer.
constexpr size_t iniVPNameSize = sizeof(cScene::iniVPName);

// The text as the settings reader consumes it: whole lines and whitespace-separated tokens.
class SettingsText {
public:
    // Holds only a view, so the text must outlive the reader.
    explicit SettingsText(std::string_view text) : text_(text) {}

    bool atEnd() const { return position_ >= text_.size(); }

    // Up to and including the next line feed, at most longestRead characters.
    void skipLine() {
        // Stops after the line feed, at the end of the text, or after longestRead characters. A
        // 250-character line therefore leaves 51 characters for the next call.
        size_t taken = 0;
        while (!atEnd() && taken < longestRead) {
            ++taken;
            if (text_[position_++] == '\n') {
                return;
            }
        }
    }

    // The next token after white space (empty at the end of the text).
    std::string_view token() {
        // White space before a token, line feeds included, is skipped without limit. This is how
        // blank lines between groups get passed over.
        while (!atEnd() && isSpace(text_[position_])) {
            ++position_;
        }
        const size_t start = position_;
        // A token ends at white space or after longestRead characters; the rest comes back from
        // the next call.
        while (!atEnd() && !isSpace(text_[position_]) && position_ - start < longestRead) {
            ++position_;
        }
        return text_.substr(start, position_ - start);
    }

private:
    // The same six characters that isspace accepts in the C locale, checked without a locale
    // lookup.
    static bool isSpace(char c) {
        return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
    }

    std::string_view text_;
    size_t position_ = 0;
};

// The whole token as a number, or false; a leading '+' is taken as the C library takes it.
template <class Number> bool convert(std::string_view token, Number &value) {
    // from_chars rejects a leading '+', which the C library's conversions accept. The sign is
    // dropped unless '-' follows, so "+5" reads as 5, while "+-5" keeps its '+' and fails.
    if (token.size() > 1 && token[0] == '+' && token[1] != '-') {
        token.remove_prefix(1);
    }
    const char *end = token.data() + token.size();
    const auto [stop, error] = std::from_chars(token.data(), end, value);
    // The whole token must be consumed. For an int, "1.5" stops after the "1" and fails. An
    // out-of-range value sets an error, so the field keeps its value.
    return error == std::errc() && stop == end;
}

// The field is written only after a parse succeeds, so a bad value leaves whatever the scene held
// before. readSettings ignores the result.
bool storeValue(cScene &scene, const SettingKey &setting, std::string_view value) {
    void *field = setting.field(scene);
    switch (setting.kind) {
    case Kind::integer: {
        int number = 0;
        if (!convert(value, number)) {
            return false;
        }
        *static_cast<int *>(field) = number;
        return true;
    }
    case Kind::real: {
        float number = 0;
        if (!convert(value, number)) {
            return false;
        }
        *static_cast<float *>(field) = number;
        return true;
    }
    // Parsed as a float and then widened, so "0.1" stores 0.100000001490116..., the float's
    // nearest value, not the double 0.1.
    case Kind::widenedReal: {
        float number = 0;
        if (!convert(value, number)) {
            return false;
        }
        *static_cast<double *>(field) = number;
        return true;
    }
    case Kind::text: {
        // The name ends at a NUL byte in the token; a name that ends before it begins would be
        // written back as no token at all.
        const size_t length =
            strnlen(value.data(), value.size() < iniVPNameSize - 1 ? value.size() : iniVPNameSize - 1);
        // The token is cut to at most iniVPNameSize − 1 characters, so the NUL always fits.
        if (length == 0) {
            return false;
        }
        char *name = static_cast<char *>(field);
        std::memcpy(name, value.data(), length);
        name[length] = '\0';
        return true;
    }
    }
    // Reached only with a kind value outside the enumerators.
    return false;
}

// Values that would break scene creation: a selection buffer too small for one hit record,
// buffer depths no pixel format has.
void keepUsableValues(cScene &scene, const cScene &before) {
    // Four words is the smallest hit record: name count, minimum depth, maximum depth and one
    // name.
    if (scene.selectBufSize < 4) {
        scene.selectBufSize = before.selectBufSize;
    }
    // Out-of-range counts fall back to the value in before. readSettings passes a
    // default-constructed scene as before, not the values held before reading.
    if (scene.colorbits < 1 || scene.colorbits > 32) {
        scene.colorbits = before.colorbits;
    }
    if (scene.depthbits < 1 || scene.depthbits > 32) {
        scene.depthbits = before.depthbits;
    }
}

// Integers are written in plain decimal, and both real kinds in fixed notation with six decimals.
// So 0.5f becomes 0.500000, and anything below 0.0000005 reads back as 0.
void appendNumber(std::string &line, const SettingKey &setting, const cScene &scene) {
    // The const_cast is needed only because field takes a non-const scene; the member is only read
    // here.
    void *field = setting.field(const_cast<cScene &>(scene));
    char number[64];
    std::to_chars_result written{};
    switch (setting.kind) {
    case Kind::integer:
        written = std::to_chars(number, number + sizeof number, *static_cast<const int *>(field));
        break;
    case Kind::real:
        written = std::to_chars(number, number + sizeof number,
                                static_cast<double>(*static_cast<const float *>(field)),
                                std::chars_format::fixed, 6);
        break;
    case Kind::widenedReal:
        written = std::to_chars(number, number + sizeof number, *static_cast<const double *>(field),
                                std::chars_format::fixed, 6);
        break;
    // The name is appended up to its NUL. storeValue only ever stores a single token, so a stored
    // name holds no white space.
    case Kind::text:
        line += static_cast<const char *>(field);
        return;
    }
    // A double too large for the buffer cannot come from a float; other values always fit.
    line.append(number, written.ec == std::errc() ? written.ptr : number);
}

// settingsFileName comes from settings.h. An empty directory, as the helpers below return on
// failure, gives a path that starts at "/".
std::string settingsPath(const std::string &directory) {
    return directory + "/" + settingsFileName;
}

std::string currentDirectory() {
    // The first call returns the size with the NUL, and the second returns the length without it,
    // so on success the resize drops the NUL. A failure (0), or a directory that grew between the
    // calls (length ≥ needed), leaves the string empty.
    const DWORD needed = GetCurrentDirectoryA(0, nullptr);
    std::string directory(needed, '\0');
    const DWORD length = GetCurrentDirectoryA(needed, directory.data());
    directory.resize(length < needed ? length : 0);
    return directory;
}

std::string windowsDirectory() {
    // Uses the same two-call sizing as currentDirectory, with the same empty result on failure.
    const UINT needed = GetWindowsDirectoryA(nullptr, 0);
    std::string directory(needed, '\0');
    const UINT length = GetWindowsDirectoryA(directory.data(), needed);
    directory.resize(length < needed ? length : 0);
    return directory;
}

// Appends to contents. Only a failed open gives false, and it touches nothing, so loadSettings can
// try a second path with the same empty string. A read error ends the loop the way end of file
// does.
bool readFile(const std::string &path, std::string &contents) {
    FILE *file = std::fopen(path.c_str(), "rb");
    if (file == nullptr) {
        return false;
    }
    char block[4096];
    size_t length;
    while ((length = std::fread(block, 1, sizeof block, file)) > 0) {
        contents.append(block, length);
    }
    std::fclose(file);
    return true;
}

} // namespace

void readSettings(cScene &scene, std::string_view text) {
    // A default-constructed scene supplies the fallbacks for keepUsableValues.
    const cScene before;
    SettingsText reader(text);
    // Skips the header line and the blank line that formatSettings writes, whatever they hold.
    reader.skipLine();
    reader.skipLine();
    while (!reader.atEnd()) {
        // A line is read as key, value, then the rest up to the line feed (the comment), which is
        // skipped.
        const std::string_view key = reader.token();
        const std::string_view value = reader.token();
        reader.skipLine();
        // An empty token only comes at the end of the text. Keys that match no entry are ignored,
        // and a key given twice keeps the later value.
        if (key.empty() || value.empty()) {
            continue;
        }
        for (const SettingKey &setting : settingKeys) {
            if (key == setting.key) {
                storeValue(scene, setting, value);
                break;
            }
        }
    }
    keepUsableValues(scene, before);
}

// Lines end in CR LF; after the header come the padded key, the value and the comment.
std::string formatSettings(const cScene &scene) {
    std::string text = header;
    text += "\r\n\r\n";
    for (const SettingKey &setting : settingKeys) {
        std::string line = setting.key;
        line.resize(keyWidth < line.size() ? line.size() : keyWidth, ' ');
        line += ' ';
        appendNumber(line, setting, scene);
        line += ' ';
        line += setting.comment;
        line += "\r\n";
        // The extra blank line separates groups; token's skipping of white space passes over it
        // when the file is read.
        if (setting.groupEnds) {
            line += "\r\n";
        }
        text += line;
    }
    return text;
}

// Always returns 1, so a failed open, a short write or a failed close shows only in the error box.
int saveSettings(const cScene &scene, const char *path) {
    const std::string text = formatSettings(scene);
    FILE *file = std::fopen(path, "wb");
    bool written = file != nullptr && std::fwrite(text.data(), 1, text.size(), file) == text.size();
    // fclose flushes buffered data, so a failure here can mean the text never fully reached the
    // file.
    if (file != nullptr && std::fclose(file) != 0) {
        written = false;
    }
    if (!written) {
        // A partly written file would be read back as settings next time.
        if (file != nullptr) {
            std::remove(path);
        }
        showErrorBox("Save Dizivava.ini file failed");
    }
    return 1;
}

int loadSettings(cScene &scene) {
    // The current directory is tried first and the Windows directory second; the first file that
    // opens is read.
    const std::string inCurrentDirectory = settingsPath(currentDirectory());
    const std::string inWindowsDirectory = settingsPath(windowsDirectory());
    std::string contents;
    // When neither file opens, each field in the table is reset to its default value and the
    // result is written to the Windows directory.
    if (!readFile(inCurrentDirectory, contents) && !readFile(inWindowsDirectory, contents)) {
        const cScene defaults;
        for (const SettingKey &setting : settingKeys) {
            void *field = setting.field(scene);
            const void *defaultField = setting.field(const_cast<cScene &>(defaults));
            // The real kind copies sizeof(int) bytes, which is the size of a float on Windows.
            std::memcpy(field, defaultField,
                        setting.kind == Kind::text          ? iniVPNameSize
                        : setting.kind == Kind::widenedReal ? sizeof(double)
                                                            : sizeof(int));
        }
        // Returns saveSettings' result, which is 1; the defaults stay in the scene even when the
        // save fails.
        return saveSettings(scene, inWindowsDirectory.c_str());
    }
    readSettings(scene, contents);
    return 1;
}
