// Fuzzes the settings-file reader: the text of "Vovazuda20.ini" comes from the user's disk.
//
// Input: the file's bytes.
//
// Invariants checked:
// - reading never leaves values that break scene creation: a selection buffer of at least 4
//   words, colour and depth depths in 1..32, a terminated viewpoint name of at most 99
//   characters;
// - the settings written for the scene have the file's fixed shape (header, empty line, 41
//   settings and 7 empty lines between the groups, CR LF ends);
// - reading that written file back gives the same integers and the same viewpoint name.
#include "scene/cscene.h"
#include "scene/settings.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

namespace {

void fail(const char *what) {
    std::fprintf(stderr, "settings_file_fuzzer: %s\n", what);
    std::abort();
}

size_t countOf(const std::string &text, std::string_view piece) {
    size_t count = 0;
    for (size_t at = text.find(piece); at != std::string::npos; at = text.find(piece, at + piece.size())) {
        ++count;
    }
    return count;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    cScene scene;
    readSettings(scene, std::string_view(reinterpret_cast<const char *>(data), size));
    if (scene.selectBufSize < 4 || scene.colorbits < 1 || scene.colorbits > 32 || scene.depthbits < 1 ||
        scene.depthbits > 32) {
        fail("a value that breaks scene creation was kept");
    }
    if (std::memchr(scene.iniVPName, '\0', sizeof scene.iniVPName) == nullptr) {
        fail("the viewpoint name is not terminated");
    }

    const std::string written = formatSettings(scene);
    if (countOf(written, "\r\n") != 50 || countOf(written, "\r\n\r\n") != 8 ||
        written.compare(0, 60, "Initialization Parameters for Dizivava (v2.000, 27-FEB-99)\r\n") != 0) {
        fail("the written file does not have the file's shape");
    }
    cScene reread;
    readSettings(reread, written);
    if (reread.selectBufSize != scene.selectBufSize || reread.colorbits != scene.colorbits ||
        reread.depthbits != scene.depthbits || reread.autoDelay != scene.autoDelay ||
        reread.drawMode != scene.drawMode || reread.pickvolume != scene.pickvolume ||
        std::strcmp(reread.iniVPName, scene.iniVPName) != 0) {
        fail("the written file reads back differently");
    }
    return 0;
}
