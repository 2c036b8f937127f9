// Every example program runs headless as a user would start it (in a folder of its own, no
// arguments), ends by itself with exit code 0, and leaves its picture "<name>.bmp"; chosen pixels
// of the picture show what the example is about.
#include "host_fixture.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <ostream>
#include <string>
#include <vector>

namespace {

// Colour channels in red, green, blue order, each from 0 to 255 as read from the picture's bytes;
// the table below gives its colours in this order too.
struct Rgb {
    int r, g, b;
};

// A 24-bit bottom-up BMP file as the examples write it.
class Picture {
public:
    // Reads the whole file, then keeps width and height at 0 unless the headers fit in 54 bytes
    // (the 14-byte file header and the 40-byte info header), the file starts with "BM" and the bit
    // count at offset 28 is 24; a 0 × 0 picture fails the test's size assertions, so at() is never
    // reached on a rejected file.
    explicit Picture(const std::string &path) {
        std::ifstream file(path, std::ios::binary);
        // A missing file leaves the vector empty, which the size check below turns into a 0 × 0
        // picture.
        bytes_.assign(std::istreambuf_iterator<char>(file), {});
        if (bytes_.size() < 54 || bytes_[0] != 'B' || bytes_[1] != 'M' || word(28) != 24) {
            return;
        }
        // Little-endian header fields: the start of the pixel rows at offset 10, the width at 18
        // and the height at 22; a negative height fails the check below.
        offset_ = dword(10);
        width_ = int(dword(18));
        height_ = int(dword(22));
        // Each row is padded to a multiple of 4 bytes: a width of 5 gives 15 bytes, (15 + 3) & ~3
        // = 16; a width of 400 gives 1200, already aligned.
        stride_ = (size_t(width_) * 3 + 3) & ~size_t(3);
        // The pixel rows must lie wholly inside the file, so at() stays inside bytes_ for any x in
        // [0, width) and y in [0, height).
        if (width_ <= 0 || height_ <= 0 || offset_ + stride_ * size_t(height_) > bytes_.size()) {
            width_ = height_ = 0;
        }
    }
    int width() const { return width_; }
    int height() const { return height_; }
    // Takes y counted down from the top; no bounds check, so the caller keeps x and y inside the
    // picture.
    Rgb at(int x, int y) const {
        // Rows are stored bottom-up, so y 0 is the file's last row: with a height of 300, y 0
        // reads row 299.
        const size_t o = offset_ + size_t(height_ - 1 - y) * stride_ + size_t(x) * 3;
        // Each pixel is stored blue, green, red, hence the reversed offsets.
        return {bytes_[o + 2], bytes_[o + 1], bytes_[o]};
    }

private:
    // Little-endian 32-bit read; only called after the constructor has checked that the 54 header
    // bytes are present.
    uint32_t dword(size_t at) const {
        return uint32_t(bytes_[at]) | uint32_t(bytes_[at + 1]) << 8 | uint32_t(bytes_[at + 2]) << 16 |
               uint32_t(bytes_[at + 3]) << 24;
    }
    unsigned word(size_t at) const { return bytes_[at] | unsigned(bytes_[at + 1]) << 8; }

    // The whole file; offset_ is where the pixel rows start and stride_ is the padded length of
    // one row in bytes.
    std::vector<unsigned char> bytes_;
    size_t offset_ = 0, stride_ = 0;
    int width_ = 0, height_ = 0;
};

// Each channel is compared on its own: (33, 74, 157) against (50, 60, 170) differs by 17, 14 and
// 13, all within 24, so they match.
bool near(Rgb a, Rgb b, int tolerance) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance &&
           std::abs(a.b - b.b) <= tolerance;
}

// A colour expected at a point, or somewhere in a rectangle (text, thin lines).
struct Expected {
    // The name printed when the colour is not found.
    const char *what;
    // Inclusive bounds in picture coordinates, y down from the top, as at() takes them.
    int left, top, right, bottom; // right == left and bottom == top: the one pixel
    Rgb colour;
};

struct Example {
    // The program's file name, which is also the base of its picture "<program>.bmp" and the
    // test's name; width and height are the picture size the test asserts.
    const char *program;
    int width, height;
    std::vector<Expected> expected;
    // An entry "bitmaps-grey.bmp:BM" is split at its first colon: the file bitmaps-grey.bmp must
    // begin with the bytes "BM".
    std::vector<std::string> leaves = {}; // further files it writes, each named with its first bytes
};

constexpr Rgb black{0, 0, 0};
// The largest difference allowed in each channel separately.
constexpr int tolerance = 24;

// A rectangle is used where the exact pixel varies, as with text: "the yellow greeting" of hello
// passes if any pixel from (20, 16) to (220, 46) is near (255, 229, 51).
const Example examples[] = {
    {"hello",
     400,
     300,
     {{"the blue sphere", 200, 150, 200, 150, {33, 74, 157}},
      {"the yellow greeting", 20, 16, 220, 46, {255, 229, 51}},
      {"the black background", 5, 295, 5, 295, black}}},
    {"Win32Demo",
     480,
     360,
     {{"the red ball", 195, 125, 195, 125, {149, 25, 17}},
      {"the blue cone", 300, 150, 300, 150, {32, 57, 154}},
      {"the brown table", 150, 190, 150, 190, {114, 76, 38}},
      {"the white caption", 8, 8, 300, 24, {255, 255, 255}}}},
    {"MfcDemo",
     500,
     331, // 350 less the menu bar
     {{"the lit front of \"Dizivava\"", 80, 40, 90, 90, {182, 117, 51}},
      {"the lit front of \"with\"", 180, 150, 330, 180, {182, 117, 51}},
      {"the lit front of \"MFC in VC++\"", 35, 234, 100, 276, {182, 117, 51}},
      {"an unlit side of a letter", 100, 96, 200, 102, {51, 51, 51}},
      {"the black background", 250, 10, 250, 10, black}}},
    {"ConsoleDemo",
     400,
     300,
     {{"the red box", 90, 150, 90, 150, {146, 34, 26}},
      {"the green sphere", 200, 150, 200, 150, {35, 119, 51}},
      {"the blue box", 290, 150, 290, 150, {34, 68, 153}},
      {"the black background", 5, 295, 5, 295, black}}},
    {"several_windows",
     780,
     220,
     {{"the red box of the first window", 130, 110, 130, 110, {134, 30, 22}},
      {"the green sphere of the second", 390, 110, 390, 110, {33, 132, 49}},
      {"the blue cone of the third", 650, 120, 650, 120, {46, 73, 182}},
      {"the caption of the third", 528, 8, 600, 24, {255, 255, 255}}}},
    {"functions_2d",
     400,
     300,
     {{"the wide red pen", 70, 40, 70, 40, {255, 76, 76}},
      {"the solid blue brush", 190, 40, 190, 40, {51, 102, 255}},
      {"the star filled by the winding rule", 330, 165, 330, 165, {255, 127, 0}},
      {"the inverting mix mode over black", 240, 67, 240, 67, {255, 255, 255}},
      {"the inverting mix mode over blue", 190, 67, 190, 67, {204, 153, 0}},
      {"the dashed green pen", 20, 60, 120, 100, {76, 255, 76}},
      {"the hatched yellow brush", 250, 30, 330, 110, {255, 204, 25}},
      {"the text on its yellow background", 20, 240, 130, 262, {255, 229, 76}}}},
    {"colour_cube",
     400,
     300,
     {{"the white corner in front", 200, 150, 200, 150, {235, 223, 255}},
      {"the cyan side", 100, 100, 100, 100, {64, 235, 255}},
      {"the yellow side", 300, 100, 300, 100, {255, 225, 62}},
      {"the magenta corner", 250, 250, 250, 250, {255, 17, 162}}}},
    {"primitives",
     400,
     300,
     {{"the triangle", 200, 90, 200, 90, {157, 58, 33}},
      {"the tetragon", 340, 85, 340, 85, {49, 132, 58}},
      {"the box", 60, 220, 60, 220, {46, 76, 153}},
      {"the triangle strip", 200, 215, 200, 215, {148, 66, 148}},
      {"the fan", 340, 210, 340, 210, {33, 140, 148}},
      {"the line loop, white under the light", 305, 225, 375, 275, {165, 165, 165}}}},
    {"face_sets",
     400,
     300,
     {{"the faceted prism", 60, 150, 60, 150, {147, 90, 33}},
      {"the smooth prism", 200, 150, 200, 150, {24, 83, 94}},
      {"the pyramid of corner colours", 370, 170, 370, 170, {164, 147, 106}}}},
    {"elevation_grid",
     400,
     300,
     {{"a green meadow", 200, 260, 200, 260, {41, 108, 33}},
      {"a brown slope", 260, 150, 260, 150, {131, 104, 79}},
      {"a snowy top in shade", 148, 100, 148, 100, {123, 121, 126}},
      {"the sky above", 150, 20, 150, 20, black}}},
    {"quadrics",
     400,
     300,
     {{"the sphere", 60, 90, 60, 90, {159, 53, 44}},
      {"the cylinder", 200, 90, 200, 90, {33, 83, 39}},
      {"the cone", 340, 110, 340, 110, {45, 68, 151}},
      {"the ring", 40, 215, 40, 215, {157, 132, 33}},
      {"the hole of the ring", 63, 215, 63, 215, black},
      {"the three-quarter disk", 200, 230, 200, 230, {148, 74, 148}}}},
    {"selection",
     400,
     300,
     {{"the clicked sphere, highlighted", 200, 150, 200, 150, {165, 165, 33}},
      {"the box, not highlighted", 60, 170, 60, 170, {138, 23, 23}},
      {"the cone, not highlighted", 340, 170, 340, 170, {34, 52, 172}},
      {"the caption naming the pick", 10, 10, 200, 26, {255, 255, 255}}}},
    {"lights",
     400,
     300,
     {{"the magenta spot", 50, 200, 50, 200, {215, 119, 244}},
      {"the warm spot", 200, 215, 200, 215, {229, 203, 162}},
      {"the cyan spot", 340, 220, 340, 220, {113, 198, 237}},
      {"the middle ball", 200, 150, 200, 150, {190, 184, 185}}}},
    {"new_node",
     400,
     300,
     {{"the frame, a 2D node of the application", 2, 150, 2, 150, {60, 140, 255}},
      {"the golden star, a 3D node of the application", 200, 150, 200, 150, {157, 125, 23}},
      {"the small red star", 330, 215, 330, 215, {181, 40, 40}}}},
    {"bitmaps",
     400,
     400,
     {{"the sun of the BMP read back", 100, 65, 100, 65, {255, 210, 40}},
      {"the sun of the GIF read back", 230, 65, 230, 65, {248, 208, 40}},
      {"the sun in 16 colours", 360, 65, 360, 65, {248, 208, 40}},
      {"the hill", 60, 100, 60, 100, {60, 150, 60}},
      {"the sun in grey", 340, 200, 340, 200, {147, 147, 147}},
      {"the sun of the picture in 3D", 233, 320, 233, 320, {255, 210, 40}},
      {"the hill of the picture in 3D", 160, 370, 160, 370, {60, 150, 60}},
      {"beside the picture in 3D", 120, 370, 120, 370, black}},
     {"bitmaps-original.bmp:BM", "bitmaps-grey.bmp:BM", "bitmaps-original.gif:GIF89a",
      "bitmaps-16.gif:GIF89a"}},
    {"fractal_landscape",
     400,
     300,
     {{"the sea", 150, 280, 150, 280, {28, 56, 150}},
      {"green lowland", 200, 110, 200, 110, {55, 97, 37}},
      {"rock", 180, 200, 180, 200, {69, 63, 48}},
      {"the sky", 20, 20, 20, 20, black}}},
};

// Found by Google Test in this namespace and used to print a parameter, so a failing case shows
// the program's name instead of the struct's bytes.
void PrintTo(const Example &example, std::ostream *out) {
    *out << example.program;
}

// Joins HostTest's per-test folder root() to one row of the examples table.
class ExampleTest : public HostTest, public ::testing::WithParamInterface<Example> {
protected:
    // Runs the program in the test's folder, as setup does: its path as its only argument.
    int run(const std::string &program) {
        // The program is looked up in DZ_EXAMPLES_DIR but run with root() as its working folder,
        // so its picture and further files land in root(), where the test reads them.
        const std::string path = std::string(DZ_EXAMPLES_DIR) + "/" + program;
        const pid_t child = fork();
        if (child == 0) {
            if (chdir(root().c_str()) == 0) {
                // argv[0] is the path, with nothing after it, so the program runs without
                // arguments.
                execl(path.c_str(), path.c_str(), static_cast<char *>(nullptr));
            }
            // Reached only when chdir or execl fails; _exit leaves the forked copy of the test
            // process without running its exit handlers, and 127 is a non-zero code the assertion
            // reports.
            _exit(127);
        }
        int status = 0;
        // A failed fork or wait gives -1, which never equals the expected 0.
        if (child < 0 || waitpid(child, &status, 0) != child) {
            return -1;
        }
        // A normal end gives the program's own code; death by a signal gives 128 plus its number,
        // SIGSEGV (11) giving 139.
        return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    }
};

// The exit code and the size are asserted first, so the pixel lookups below stay inside the
// picture.
TEST_P(ExampleTest, RunsHeadlessAndItsPictureShowsWhatItIsAbout) {
    const Example &example = GetParam();
    ASSERT_EQ(run(example.program), 0);
    const Picture picture(root() + "/" + example.program + ".bmp");
    ASSERT_EQ(picture.width(), example.width);
    ASSERT_EQ(picture.height(), example.height);
    for (const Expected &expected : example.expected) {
        bool found = false;
        // Only the rectangle's top-left pixel is kept for the failure message, even when the
        // search covers a whole rectangle.
        Rgb seen = picture.at(expected.left, expected.top);
        // The inclusive bounds make a single-pixel entry run the loops once; both loops stop at
        // the first near match.
        for (int y = expected.top; y <= expected.bottom && !found; ++y) {
            for (int x = expected.left; x <= expected.right && !found; ++x) {
                found = near(picture.at(x, y), expected.colour, tolerance);
            }
        }
        EXPECT_TRUE(found) << expected.what << ": expected (" << expected.colour.r << ", "
                           << expected.colour.g << ", " << expected.colour.b << ") at (" << expected.left
                           << ", " << expected.top << ")"
                           << (expected.right > expected.left ? " or in its rectangle" : "") << ", seen ("
                           << seen.r << ", " << seen.g << ", " << seen.b << ")";
    }
    // A missing or shorter file leaves `first` holding '\0' bytes, so the comparison fails and
    // names the file.
    for (const std::string &file : example.leaves) {
        // Without a colon, find gives npos, and npos + 1 wraps to 0, so name and start would both
        // be the whole entry.
        const std::string name = file.substr(0, file.find(':')), start = file.substr(file.find(':') + 1);
        std::ifstream written(root() + "/" + name, std::ios::binary);
        std::string first(start.size(), '\0');
        written.read(first.data(), std::streamsize(first.size()));
        EXPECT_EQ(first, start) << name;
    }
}

// Names each instance after its program, as in
// Examples/ExampleTest.RunsHeadlessAndItsPictureShowsWhatItIsAbout/hello; the table's names hold
// only letters, digits and underscores, as Google Test requires.
std::string programName(const ::testing::TestParamInfo<Example> &info) {
    return info.param.program;
}

// One test for each row of the examples table.
INSTANTIATE_TEST_SUITE_P(Examples, ExampleTest, ::testing::ValuesIn(examples), programName);

} // namespace
