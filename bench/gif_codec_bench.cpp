// The GIF codec against giflib on the same 2000 × 2000 8-bit pictures: a photograph-like one
// (smooth shading with grain, which fills the code table quickly) and a screenshot-like one
// (flat areas, lines and text-like specks).
//
// Decoding: dibReadGIF against DGifSlurp, both reading the file giflib wrote. Encoding:
// dibWriteGIF of an 8-bit bitmap against EGifSpew of the same indices and table. Goals: ours at
// least as fast (ratio of times at most 1.0). The files' sizes are given as counters.
#include <Dizivava.h>
#include <gif_lib.h>

#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>
#include <sys/stat.h>
#include <vector>

namespace {

constexpr int kSide = 2000;
// Held as int64_t so that `iterations() * kPixels`, with 4 000 000 pixels a pass, does not
// overflow int.
constexpr int64_t kPixels = int64_t(kSide) * kSide;

using Bytes = std::vector<unsigned char>;

Bytes photographLike() {
    // A fixed seed gives the same picture on every run.
    std::mt19937 random(7);
    Bytes out(kPixels);
    for (int y = 0; y < kSide; ++y)
        for (int x = 0; x < kSide; ++x) {
            // The base shade is 0 to 199, and noise of 0 to 23 brings the top to 222. For x = 40
            // and y = 16 the shade is 3 + 1 + 0 = 4.
            const int shade = (x * 3 / 40 + y / 16 + (x * y) / 90000) % 200;
            out[size_t(y) * kSide + x] = static_cast<unsigned char>(shade + random() % 24);
        }
    return out;
}

Bytes screenshotLike() {
    std::mt19937 random(9);
    Bytes out(kPixels);
    for (int y = 0; y < kSide; ++y)
        for (int x = 0; x < kSide; ++x) {
            // Cells are 250 × 180 and take values 0 to 11. x = 500, y = 360 gives (2 + 2 × 8) % 12
            // = 6.
            unsigned char value = static_cast<unsigned char>(((x / 250) + (y / 180) * 8) % 12); // windows
            if (y % 180 < 20)
                value = 200; // title bars
            else if ((y % 18) < 10 && (x % 250) > 20 && (x % 250) < 230 && random() % 3 == 0)
                value = 255; // text
            out[size_t(y) * kSide + x] = value;
        }
    return out;
}

// Both writers use this one table, so both files carry the same colours. Blue wraps to a byte: i =
// 100 gives 500, stored as 244.
std::vector<GifColorType> tableColours() {
    std::vector<GifColorType> colours(256);
    for (int i = 0; i < 256; ++i)
        colours[i] = GifColorType{static_cast<GifByteType>(i), static_cast<GifByteType>(255 - i),
                                  static_cast<GifByteType>(i * 5)};
    return colours;
}

std::string scratchPath(const char *name) {
    // The process id in the name keeps runs made at the same time from writing to one file.
    return "/tmp/gif_codec_bench-" + std::to_string(getpid()) + "-" + name;
}

long fileSize(const std::string &path) {
    struct stat status;
    // Gives −1 when stat fails, and that value goes into the "file bytes" counter.
    return stat(path.c_str(), &status) == 0 ? long(status.st_size) : -1;
}

// Writes `indices` with EGifSpew; false on an error.
bool spew(const std::string &path, const Bytes &indices) {
    int error = 0;
    GifFileType *gif = EGifOpenFileName(path.c_str(), false, &error);
    if (!gif)
        return false;
    std::vector<GifColorType> colours = tableColours();
    gif->SWidth = kSide;
    gif->SHeight = kSide;
    gif->SColorResolution = 8;
    gif->SBackGroundColor = 0;
    gif->SColorMap = GifMakeMapObject(256, colours.data());
    SavedImage *image = GifMakeSavedImage(gif, nullptr);
    // The image covers the whole screen at (0, 0), is not interlaced and has no local colour
    // table.
    image->ImageDesc = GifImageDesc{0, 0, kSide, kSide, false, nullptr};
    // Copied into malloc'd memory because EGifSpew frees what it was given.
    image->RasterBits = static_cast<GifByteType *>(std::malloc(indices.size()));
    std::memcpy(image->RasterBits, indices.data(), indices.size());
    // EGifSpew closes the file and frees what it was given.
    return EGifSpew(gif) == GIF_OK;
}

// An 8-bit bitmap handle of `indices` (rows top-down) with the same table.
HGLOBAL bitmapOf(const Bytes &indices) {
    // Rows are padded to 4 bytes. 2000 is already a multiple of 4, so the stride is 2000.
    const size_t stride = (kSide + 3) / 4 * 4;
    // A 40-byte header plus 256 × 4 table bytes put the pixels at offset 1064. GHND zeroes the
    // fourth byte of each table entry.
    HGLOBAL dib = GlobalAlloc(GHND, 40 + 1024 + stride * kSide);
    auto *block = static_cast<unsigned char *>(GlobalLock(dib));
    BITMAPINFOHEADER header{};
    header.biSize = 40;
    header.biWidth = kSide;
    header.biHeight = kSide;
    header.biPlanes = 1;
    header.biBitCount = 8;
    header.biSizeImage = DWORD(stride * kSide);
    header.biClrUsed = 256;
    std::memcpy(block, &header, sizeof header);
    const std::vector<GifColorType> colours = tableColours();
    for (int i = 0; i < 256; ++i) {
        block[40 + 4 * i] = colours[i].Blue;
        block[40 + 4 * i + 1] = colours[i].Green;
        block[40 + 4 * i + 2] = colours[i].Red;
    }
    // The bitmap is stored bottom-up, so picture row y goes to row kSide − 1 − y.
    for (int y = 0; y < kSide; ++y)
        std::memcpy(block + 1064 + stride * size_t(kSide - 1 - y), indices.data() + size_t(y) * kSide, kSide);
    GlobalUnlock(dib);
    return dib;
}

const Bytes &pictureOf(bool photograph) {
    // Both pictures are built on the first call and reused by every benchmark.
    static const Bytes photo = photographLike(), screen = screenshotLike();
    return photograph ? photo : screen;
}

// The file giflib wrote of the picture, made once.
const std::string &peerFile(bool photograph) {
    static const std::string photo = scratchPath("photo.gif"), screen = scratchPath("screen.gif");
    // The files are written only on the first call. With `&&`, the screenshot file is not written
    // if the photograph one fails. Every read benchmark needs both files, so the run aborts
    // instead.
    static const bool made = spew(photo, pictureOf(true)) && spew(screen, pictureOf(false));
    if (!made)
        std::abort();
    return photograph ? photo : screen;
}

// This reads the file giflib wrote. The loop stops at the first failure, so the skipped benchmark
// still frees nothing it did not get.
void BM_ReadOurs(benchmark::State &state, bool photograph) {
    const std::string &path = peerFile(photograph);
    for (auto _ : state) {
        HGLOBAL dib = dibReadGIF(path.c_str());
        if (!dib) {
            state.SkipWithError("dibReadGIF failed");
            break;
        }
        GlobalFree(dib);
    }
    // Throughput is counted in pixels, not file bytes, so both decoders are compared over the same
    // 4 000 000 pixels a pass.
    state.SetBytesProcessed(state.iterations() * kPixels);
    state.counters["file bytes"] = double(fileSize(path));
}

void BM_ReadGiflib(benchmark::State &state, bool photograph) {
    const std::string &path = peerFile(photograph);
    for (auto _ : state) {
        int error = 0;
        GifFileType *gif = DGifOpenFileName(path.c_str(), &error);
        if (!gif || DGifSlurp(gif) != GIF_OK) {
            state.SkipWithError("DGifSlurp failed");
            break;
        }
        // Closing frees the slurped images. Each iteration therefore includes opening, decoding
        // and freeing.
        DGifCloseFile(gif, &error);
    }
    state.SetBytesProcessed(state.iterations() * kPixels);
    state.counters["file bytes"] = double(fileSize(path));
}

void BM_WriteOurs(benchmark::State &state, bool photograph) {
    HGLOBAL dib = bitmapOf(pictureOf(photograph));
    const std::string path = scratchPath("ours.gif");
    // Every iteration overwrites the same file. The size counter then reads the last write, and
    // the file is removed at the end.
    for (auto _ : state) {
        if (!dibWriteGIF(path.c_str(), dib, 89, FALSE)) {
            state.SkipWithError("dibWriteGIF failed");
            break;
        }
    }
    state.SetBytesProcessed(state.iterations() * kPixels);
    state.counters["file bytes"] = double(fileSize(path));
    GlobalFree(dib);
    std::remove(path.c_str());
}

void BM_WriteGiflib(benchmark::State &state, bool photograph) {
    const std::string path = scratchPath("giflib.gif");
    for (auto _ : state) {
        // Each pass also builds the colour map and copies the raster inside spew, so that setup is
        // timed along with EGifSpew.
        if (!spew(path, pictureOf(photograph))) {
            state.SkipWithError("EGifSpew failed");
            break;
        }
    }
    state.SetBytesProcessed(state.iterations() * kPixels);
    state.counters["file bytes"] = double(fileSize(path));
    std::remove(path.c_str());
}

// The capture names Photo and Screen make up the names the ratio strings in main refer to.
BENCHMARK_CAPTURE(BM_ReadOurs, Photo, true)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_ReadGiflib, Photo, true)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_ReadOurs, Screen, false)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_ReadGiflib, Screen, false)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_WriteOurs, Photo, true)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_WriteGiflib, Photo, true)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_WriteOurs, Screen, false)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_WriteGiflib, Screen, false)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char **argv) {
    // Set before any benchmark runs, so the library starts without a display.
    setenv("DZ_DISPLAY", "headless", 1);
    benchmark::AddCustomContext("ratio: GIF decoding, photograph",
                                "BM_ReadOurs/Photo / BM_ReadGiflib/Photo <= 1.0");
    benchmark::AddCustomContext("ratio: GIF decoding, screenshot",
                                "BM_ReadOurs/Screen / BM_ReadGiflib/Screen <= 1.0");
    benchmark::AddCustomContext("ratio: GIF encoding, photograph",
                                "BM_WriteOurs/Photo / BM_WriteGiflib/Photo <= 1.0");
    benchmark::AddCustomContext("ratio: GIF encoding, screenshot",
                                "BM_WriteOurs/Screen / BM_WriteGiflib/Screen <= 1.0");
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    // If no read benchmark ran, this call writes both files first and then removes them.
    std::remove(peerFile(true).c_str());
    std::remove(peerFile(false).c_str());
    return 0;
}
