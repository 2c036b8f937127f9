// The settings file "Vovazuda20.ini": the default file byte for byte, where it is looked for,
// and how its keys are read (any order, LF or CR LF, values that do not convert, values that
// would break scene creation).
#include "scene_fixture.h"

#include "scene/settings.h"

#include <host_wgl.h>

#include <clocale>
#include <cstring>
#include <functional>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

// These are the exact bytes formatSettings produces: CR LF line ends, each key padded to an
// 18-character field, then the value and a description in parentheses, with floats given six
// decimals. The tests compare whole strings, so any change in spacing, line ending or precision
// fails them.
const char defaultFile[] =
    "Initialization Parameters for Dizivava (v2.000, 27-FEB-99)\r\n"
    "\r\n"
    "initDraw2D        1 (Boolean flag if 2D objects should be drawn after inserting)\r\n"
    "relToPos2D        1 (Boolean flag if 2D objects should be drawn relative to the current position)\r\n"
    "\r\n"
    "clipnear          0.010000 (Distance from the eye point to near cliping plane)\r\n"
    "clipfar           1000.000000 (Distance from the eye point to far cliping plane)\r\n"
    "angle             45.000000 (View angle)\r\n"
    "\r\n"
    "rotate_drot       15.000000 (Incremental rotation angle in VX_ROTATE mode)\r\n"
    "rotate_dpos       0.100000 (Incremental position translation in VX_ROTATE mode)\r\n"
    "fly_dspeed        0.005000 (Incremental speed increase (keyboard) in VX_FLY mode)\r\n"
    "walk_drot         5.000000 (Incremental rotation angle (keyboard) in VX_WALK mode)\r\n"
    "walk_dpos         0.100000 (Incremental position translation (keyboard) in VX_WALK mode)\r\n"
    "\r\n"
    "sensib_rotate     1.000000 (Mouse sensebility in VX_ROTATE mode)\r\n"
    "sensib_x_fly      1.000000 (Horizontal mouse sensebility in VX_FLY mode)\r\n"
    "sensib_y_fly      1.000000 (Vertical mouse sensebility in VX_FLY mode)\r\n"
    "sensib_x_walk     1.000000 (Horizontal mouse sensebility in VX_WALK mode)\r\n"
    "sensib_y_walk     1.000000 (Vertical mouse sensebility in VX_WALK mode)\r\n"
    "auto_delay        50 (Delay for continuous motion in VX_ROTATE mode)\r\n"
    "yaw_roll_ratio    0.000000 (Ratio between yaw and roll. 0.0 -> horiz. mouse movement is 100% yaw)\r\n"
    "yaw_around_y      1 (Boolean flag if yaw is around the world y axis. If FALSE yaw is around airplanes "
    "look up axis)\r\n"
    "steardelay        1.200000 (For future use)\r\n"
    "\r\n"
    "colorbits         24 (NO. of bits of OpenGL color buffer)\r\n"
    "depthbits         16 (NO. of bits of OpenGL depth buffer)\r\n"
    "pickvolume        2 (Rectangle size of the pick volume for selection mode)\r\n"
    "selectBufSize     64 (Size of selection buffer)\r\n"
    "\r\n"
    "action_mode       0 (0=VX_ROTATE, 1=VX_FLY, 2=VX_WALK)\r\n"
    "shade_mode        100000 (100000=SMOOTH, 100001=FLAT, 100002=NONE)\r\n"
    "draw_mode         100012 (100010=POINT, 100011=LINE, 100012=FILL)\r\n"
    "project_mode      0 (0=PERSPECTIVE, 1=ORTHOGONAL)\r\n"
    "\r\n"
    "BackColor_r       0.000000 (Background color: red)\r\n"
    "BackColor_g       0.000000 (Background color: green)\r\n"
    "BackColor_b       0.000000 (Background color: blue)\r\n"
    "lightmodelamb_r   0.200000 (Ambient light component: red)\r\n"
    "lightmodelamb_g   0.200000 (Ambient light component: green)\r\n"
    "lightmodelamb_b   0.200000 (Ambient light component: blue)\r\n"
    "\r\n"
    "iniVPName         Default (Initial viewpoint name)\r\n"
    "iniPos_x          0.000000 (Initial eye pos.x)\r\n"
    "iniPos_y          0.000000 (Initial eye pos.y)\r\n"
    "iniPos_z          5.000000 (Initial eye pos.z)\r\n"
    "iniRot            0.000000 (Initial rotation angle used in VX_ROTATE mode)\r\n"
    "iniAxis_x         0.000000 (Initial rotation axis.x used in VX_ROTATE mode)\r\n"
    "iniAxis_y         0.000000 (Initial rotation axis.y used in VX_ROTATE mode)\r\n"
    "iniAxis_z         0.000000 (Initial rotation axis.z used in VX_ROTATE mode)\r\n";

// The two header lines in LF form. readSettings always skips the first two lines, so tests prepend
// this to make their keys start on the third.
const char header[] = "Initialization Parameters for Dizivava (v2.000, 27-FEB-99)\n\n";

// Reading in binary keeps CR LF unchanged for the byte-for-byte comparison.
std::string readAll(const std::filesystem::path &path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream contents;
    contents << file.rdbuf();
    return contents.str();
}

// Writing in binary keeps LF-only content as LF. The temporary stream is flushed and closed at the
// end of the statement, before the next file operation.
void writeAll(const std::filesystem::path &path, const std::string &contents) {
    std::ofstream(path, std::ios::binary) << contents;
}

// SetUp creates the directory that GetWindowsDirectoryA reports and a work directory under root(),
// then makes the work directory current, so a settings file in the current directory is a file in
// work.
class SettingsFileTest : public SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        char buffer[MAX_PATH];
        GetWindowsDirectoryA(buffer, sizeof buffer);
        windowsDirectory_ = buffer;
        std::filesystem::create_directories(windowsDirectory_);
        previousDirectory_ = std::filesystem::current_path();
        currentDirectory_ = std::filesystem::path(root()) / "work";
        std::filesystem::create_directories(currentDirectory_);
        // The current directory is process-wide, so TearDown must restore it before the base
        // fixture tears down.
        std::filesystem::current_path(currentDirectory_);
    }
    void TearDown() override {
        std::filesystem::current_path(previousDirectory_);
        SceneTest::TearDown();
    }

    std::filesystem::path inWindowsDirectory() const { return windowsDirectory_ / settingsFileName; }
    std::filesystem::path inCurrentDirectory() const { return currentDirectory_ / settingsFileName; }

    std::filesystem::path windowsDirectory_;
    std::filesystem::path currentDirectory_;
    std::filesystem::path previousDirectory_;
};

// With neither file present, loadSettings returns 1 and resets every setting, so 999 becomes 64
// and the name becomes "Default". It writes only the Windows-directory copy and shows no box.
TEST_F(SettingsFileTest, WithoutAFileTheDefaultsAreWrittenToTheWindowsDirectoryByteForByte) {
    cScene scene;
    scene.selectBufSize = 999; // every setting is reset to its default, not kept
    std::strcpy(scene.iniVPName, "Elsewhere");
    EXPECT_EQ(loadSettings(scene), 1);
    EXPECT_EQ(readAll(inWindowsDirectory()), defaultFile);
    EXPECT_FALSE(std::filesystem::exists(inCurrentDirectory()));
    EXPECT_EQ(scene.selectBufSize, 64);
    EXPECT_STREQ(scene.iniVPName, "Default");
    // clipnear holds a float-precision value: 0.01 read as a float and widened to double, not the
    // double 0.01.
    EXPECT_EQ(scene.clipnear, static_cast<double>(0.01f));
    EXPECT_TRUE(boxes().empty());
}

// Under a locale that uses a decimal comma, the formatted text must still equal defaultFile with
// decimal points. The locale is restored before the skip or check so it cannot leak into later
// tests.
TEST_F(SettingsFileTest, TheDefaultFileIsWrittenInTheCLocaleWhateverTheProgramsLocale) {
    const char *german = std::setlocale(LC_NUMERIC, "de_DE.UTF-8");
    const std::string text = formatSettings(cScene());
    std::setlocale(LC_NUMERIC, "C");
    if (german == nullptr) {
        GTEST_SKIP() << "no German locale on this machine";
    }
    EXPECT_EQ(text, defaultFile);
}

// The current-directory file replaces the Windows copy wholesale: its missing selectBufSize stays
// at 64 instead of taking 128. Once it is removed, both values come from the Windows copy.
TEST_F(SettingsFileTest, AFileInTheCurrentDirectoryHidesTheOneInTheWindowsDirectory) {
    writeAll(inWindowsDirectory(), std::string(header) + "angle 30\nselectBufSize 128\n");
    writeAll(inCurrentDirectory(), std::string(header) + "angle 60\n");
    cScene scene;
    loadSettings(scene);
    EXPECT_EQ(scene.angle, 60.0);
    EXPECT_EQ(scene.selectBufSize, 64) << "no merging with the Windows directory's file";

    std::filesystem::remove(inCurrentDirectory());
    cScene fallback;
    loadSettings(fallback);
    EXPECT_EQ(fallback.angle, 30.0);
    EXPECT_EQ(fallback.selectBufSize, 128);
}

// Formatting a changed scene, reading that text into a fresh scene and formatting again gives the
// same text, so every key written is read back into the same field.
TEST_F(SettingsFileTest, TheDefaultFileReadsBackAsTheDefaults) {
    cScene changed;
    changed.colorbits = 16;
    changed.backColor[1] = 0.5f;
    std::strcpy(changed.iniVPName, "Home");
    cScene read;
    readSettings(read, formatSettings(changed));
    EXPECT_EQ(formatSettings(read), formatSettings(changed));
}

struct ReadCase {
    const char *name;
    const char *lines; // after the two header lines
    std::function<void(const cScene &)> check;
};

// Lets gtest print a case by its name instead of dumping the raw bytes of a struct that holds a
// std::function.
void PrintTo(const ReadCase &c, std::ostream *out) {
    *out << c.name;
}

class ReadingKeys : public SettingsFileTest, public testing::WithParamInterface<ReadCase> {};

// Each case runs twice, once with LF and once with every LF turned into CR LF, on a fresh scene
// each time. The trace labels failures with the line ending in use.
TEST_P(ReadingKeys, LoadsWhatTheFileSays) {
    for (const char *lineEnd : {"\n", "\r\n"}) {
        std::string text = std::string(header) + GetParam().lines;
        if (std::string(lineEnd) == "\r\n") {
            std::string crlf;
            for (char c : text) {
                crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
            }
            text = crlf;
        }
        cScene scene;
        readSettings(scene, text);
        SCOPED_TRACE(lineEnd[0] == '\r' ? "CR LF" : "LF");
        GetParam().check(scene);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Files, ReadingKeys,
    testing::Values(
        ReadCase{"KeysInAnyOrderAndIndented",
                 "   draw_mode 100011 (c)\n\tcolorbits   16\nangle 30.5 (view)\n",
                 [](const cScene &s) {
                     // Leading spaces or tabs and a trailing comment in parentheses do not stop a
                     // key from being read, whatever its position.
                     EXPECT_EQ(s.drawMode, 100011);
                     EXPECT_EQ(s.colorbits, 16);
                     EXPECT_EQ(s.angle, 30.5);
                 }},
        ReadCase{"AnUnknownKeyIsSkippedWithItsLine", "colour 3 (x y z)\nauto_delay 70 (ms)\n",
                 [](const cScene &s) { EXPECT_EQ(s.autoDelay, 70); }},
        ReadCase{"ClipnearIsReadAsASingle", "clipnear 0.3\n",
                 [](const cScene &s) { EXPECT_EQ(s.clipnear, static_cast<double>(0.3f)); }},
        ReadCase{"KeysAreCaseSensitive", "ANGLE 10\nbackcolor_r 1\n",
                 [](const cScene &s) {
                     // Neither upper-case key matches, so angle keeps its default 45 and the red
                     // background stays 0.
                     EXPECT_EQ(s.angle, static_cast<double>(45.0f));
                     EXPECT_EQ(s.backColor[0], 0.0f);
                 }},
        ReadCase{"TheLastOfTwoValuesWins", "pickvolume 3\npickvolume 5\n",
                 [](const cScene &s) { EXPECT_EQ(s.pickvolume, 5); }},
        ReadCase{"AMissingKeyKeepsItsDefault", "iniPos_x 2\n",
                 [](const cScene &s) {
                     // Only iniPos_x changes; z keeps 5, and keys that are absent keep their
                     // defaults.
                     EXPECT_EQ(s.iniPos[0], 2.0f);
                     EXPECT_EQ(s.iniPos[2], 5.0f);
                     EXPECT_EQ(s.selectBufSize, 64);
                     EXPECT_EQ(s.depthbits, 16);
                     EXPECT_EQ(s.clipfar, 1000.0);
                 }},
        ReadCase{"AValueThatDoesNotConvertKeepsTheDefault", "angle wide\nauto_delay 12ms\ncolorbits 1e3\n",
                 [](const cScene &s) {
                     // Values with trailing text or an exponent are rejected whole: "12ms" does
                     // not give 12 and "1e3" does not give 1, so the defaults 50 and 24 stay.
                     EXPECT_EQ(s.angle, 45.0);
                     EXPECT_EQ(s.autoDelay, 50);
                     EXPECT_EQ(s.colorbits, 24);
                 }},
        ReadCase{"ValuesThatWouldBreakTheSceneKeepTheDefault", "selectBufSize 3\ncolorbits 0\ndepthbits 33\n",
                 [](const cScene &s) {
                     // A selectBufSize of 3, a colorbits of 0 and a depthbits of 33 are refused.
                     // The next case shows 4, 32 and 1 are taken, so 3 lies just below the
                     // smallest buffer accepted.
                     EXPECT_EQ(s.selectBufSize, 64);
                     EXPECT_EQ(s.colorbits, 24);
                     EXPECT_EQ(s.depthbits, 16);
                 }},
        ReadCase{"UsableExtremesAreTaken", "selectBufSize 4\ncolorbits 32\ndepthbits 1\nangle -7\n",
                 [](const cScene &s) {
                     EXPECT_EQ(s.selectBufSize, 4);
                     EXPECT_EQ(s.colorbits, 32);
                     EXPECT_EQ(s.depthbits, 1);
                     // A negative angle is accepted, because values are rejected only where they
                     // would break scene creation.
                     EXPECT_EQ(s.angle, -7.0) << "no range test beyond the scene's needs";
                 }}),
    [](const testing::TestParamInfo<ReadCase> &info) { return info.param.name; });

// The name is read as one whitespace-delimited token of at most 99 characters: 150 v's give 99,
// and "Front Door" gives "Front". The second read overwrites the first on the same scene.
TEST_F(SettingsFileTest, AViewpointNameIsOneTokenCutTo99Characters) {
    cScene scene;
    readSettings(scene, std::string(header) + "iniVPName " + std::string(150, 'v') + " (name)\n");
    EXPECT_EQ(std::string(scene.iniVPName), std::string(99, 'v'));
    readSettings(scene, std::string(header) + "iniVPName Front Door\n");
    EXPECT_STREQ(scene.iniVPName, "Front");
}

// The first two lines are skipped whatever they hold, so of the three angle lines only 30 is read.
// A header alone leaves every default, which formats back to defaultFile.
TEST_F(SettingsFileTest, TheFirstTwoLinesAreAlwaysSkipped) {
    cScene scene;
    readSettings(scene, "angle 10\nangle 20\nangle 30\n");
    EXPECT_EQ(scene.angle, 30.0);
    cScene onlyHeader;
    readSettings(onlyHeader, header);
    EXPECT_EQ(formatSettings(onlyHeader), defaultFile);
}

// At scene creation, the refused selectBufSize 0 and colorbits 99 fall back to 64 and 24, the
// pixel format gets 24 colour bits, and the accepted angle 30 is kept without any box.
TEST_F(SettingsFileTest, ASceneIsCreatedWithTheDefaultsOfKeysAFileBreaksOrLeavesOut) {
    writeAll(inCurrentDirectory(), std::string(header) + "selectBufSize 0\ncolorbits 99\nangle 30\n");
    cScene *scene = sceneOnNewWindow();
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(scene->angle, 30.0);
    EXPECT_EQ(scene->selectBufSize, 64);
    EXPECT_EQ(scene->depthbits, 16);
    PIXELFORMATDESCRIPTOR format = {};
    DescribePixelFormat(scene->hdc, GetPixelFormat(scene->hdc), sizeof format, &format);
    EXPECT_EQ(format.cColorBits, 24);
    EXPECT_TRUE(boxes().empty());
}

TEST_F(SettingsFileTest, AWindowsDirectoryThatCannotBeWrittenShowsTheBoxAndKeepsTheDefaults) {
    // A plain file put where the Windows directory belongs means the default file cannot be
    // written. loadSettings still returns 1 and keeps the defaults, showing one foreground box.
    std::filesystem::remove_all(windowsDirectory_);
    writeAll(windowsDirectory_, "a file where the directory belongs");
    cScene scene;
    EXPECT_EQ(loadSettings(scene), 1);
    ASSERT_EQ(boxes().size(), 1u);
    EXPECT_EQ(boxes()[0].text, "Save Dizivava.ini file failed");
    EXPECT_EQ(boxes()[0].caption, "Dizivava Error Message");
    EXPECT_EQ(boxes()[0].style, static_cast<UINT>(MB_SETFOREGROUND));
    EXPECT_EQ(scene.selectBufSize, 64);
}

} // namespace
