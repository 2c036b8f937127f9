// The bitmap utilities on 1024 × 1024 pictures, against the least the same work can cost and
// against a peer.
//
// Expansions and grey: dib8To24, dib16To24, dib32To24 and dibGray write a new bitmap; memcpy of
// as many bytes as each writes is its baseline (goal: at least 0.3 of memcpy's MB/s, so at most
// 3.33 times its time).
//
// Colour reduction: dibReduceColors(…, 8, 3) (median cut, error diffusion) on a
// photograph-like picture, against ImageMagick's `convert -dither FloydSteinberg -colors 256`
// on the same picture in the same run, single-threaded, with its own reading and writing (the same
// command without quantisation) taken off (goal: at most ImageMagick's time). The mean squared
// error of both results against the picture is reported beside them. Without ImageMagick the
// peer's benchmark reports an error and the ratio is not made.
#include <Dizivava.h>

#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>
#include <unistd.h>

namespace {

constexpr int kSide = 1024;

size_t strideOf(int width, int bitCount) {
    return (size_t(width) * bitCount + 31) / 32 * 4;
}

// A kSide × kSide bitmap of `bitCount` bits whose bytes vary, with a full table up to 8 bits.
HGLOBAL makePicture(int bitCount) {
    const size_t table = bitCount <= 8 ? 4u << bitCount : 0;
    const size_t data = strideOf(kSide, bitCount) * kSide;
    HGLOBAL handle = GlobalAlloc(GHND, 40 + table + data);
    auto *block = static_cast<BYTE *>(GlobalLock(handle));
    auto *header = reinterpret_cast<BITMAPINFOHEADER *>(block);
    header->biSize = 40;
    header->biWidth = kSide;
    header->biHeight = kSide;
    header->biPlanes = 1;
    header->biBitCount = WORD(bitCount);
    header->biSizeImage = DWORD(data);
    for (size_t i = 0; i < table + data; ++i)
        block[40 + i] = BYTE(i * 2654435761u >> 13);
    GlobalUnlock(handle);
    return handle;
}

// Smooth shading, soft shapes and a little grain, as in a photograph.
HGLOBAL makePhotographLike() {
    const size_t stride = strideOf(kSide, 24);
    HGLOBAL handle = GlobalAlloc(GHND, 40 + stride * kSide);
    auto *block = static_cast<BYTE *>(GlobalLock(handle));
    auto *header = reinterpret_cast<BITMAPINFOHEADER *>(block);
    *header = BITMAPINFOHEADER{40, kSide, kSide, 1, 24, BI_RGB, DWORD(stride * kSide), 2953, 2953, 0, 0};
    uint32_t grain = 12345;
    for (int y = 0; y < kSide; ++y)
        for (int x = 0; x < kSide; ++x) {
            const double u = double(x) / kSide, v = double(y) / kSide;
            const double sky = 0.5 + 0.5 * std::sin(3.1 * u + 1.7 * v);
            const double hill = std::exp(-((u - 0.6) * (u - 0.6) + (v - 0.3) * (v - 0.3)) * 12);
            const double shade = 0.5 + 0.5 * std::cos(9 * u * v + 2 * v);
            grain = grain * 1103515245u + 12345u;
            const double noise = double(grain >> 24) / 255.0 * 0.06 - 0.03;
            auto channel = [&](double value) {
                return BYTE(std::lround(255 * std::fmin(1, std::fmax(0, value + noise))));
            };
            BYTE *pixel = block + 40 + y * stride + 3 * x;
            pixel[0] = channel(0.3 * sky + 0.6 * shade * (1 - hill));
            pixel[1] = channel(0.2 + 0.5 * hill + 0.2 * shade);
            pixel[2] = channel(0.7 * sky * (1 - hill) + 0.3 * hill);
        }
    GlobalUnlock(handle);
    return handle;
}

template <HGLOBAL (*Convert)(HGLOBAL)> void convertPicture(benchmark::State &state, int fromBits) {
    HGLOBAL picture = makePicture(fromBits);
    for (auto _ : state) {
        HGLOBAL result = Convert(picture);
        benchmark::DoNotOptimize(result);
        GlobalFree(result);
    }
    GlobalFree(picture);
}

// memcpy of `bytes` into a new block each time, as the conversions write theirs.
void copyBytes(benchmark::State &state, size_t bytes) {
    std::vector<BYTE> from(bytes, 7);
    for (auto _ : state) {
        HGLOBAL to = GlobalAlloc(GHND, bytes);
        std::memcpy(GlobalLock(to), from.data(), bytes);
        benchmark::ClobberMemory();
        GlobalUnlock(to);
        GlobalFree(to);
    }
    state.SetBytesProcessed(int64_t(state.iterations() * bytes));
}

void BM_dib8To24(benchmark::State &state) {
    convertPicture<dib8To24>(state, 8);
}
void BM_dib16To24(benchmark::State &state) {
    convertPicture<dib16To24>(state, 16);
}
void BM_dib32To24(benchmark::State &state) {
    convertPicture<dib32To24>(state, 32);
}
void BM_dibGray(benchmark::State &state) {
    convertPicture<dibGray>(state, 24);
}
void BM_memcpy24BitPicture(benchmark::State &state) {
    copyBytes(state, strideOf(kSide, 24) * kSide);
}
void BM_memcpy8BitPicture(benchmark::State &state) {
    copyBytes(state, strideOf(kSide, 8) * kSide);
}
BENCHMARK(BM_dib8To24)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_dib16To24)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_dib32To24)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_dibGray)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_memcpy24BitPicture)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_memcpy8BitPicture)->Unit(benchmark::kMillisecond);

// ---- colour reduction against ImageMagick --------------------------------------------------------

std::string scratchFolder() {
    static std::string folder = [] {
        char pattern[] = "/tmp/dib-bench-XXXXXX";
        return std::string(mkdtemp(pattern) ? pattern : "/tmp");
    }();
    return folder;
}

std::vector<BYTE> readFile(const std::string &path) {
    std::ifstream in(path, std::ios::binary);
    return std::vector<BYTE>(std::istreambuf_iterator<char>(in), {});
}

// Mean squared error, per channel, of red-green-blue rows top-down against the picture.
double meanSquaredError(HGLOBAL picture, const std::vector<BYTE> &rgb) {
    const auto *block = static_cast<const BYTE *>(GlobalLock(picture));
    const size_t stride = strideOf(kSide, 24);
    double sum = 0;
    for (int y = 0; y < kSide; ++y)
        for (int x = 0; x < kSide; ++x) {
            const BYTE *pixel = block + 40 + (kSide - 1 - y) * stride + 3 * x;
            const BYTE *theirs = rgb.data() + 3 * (size_t(y) * kSide + x);
            for (int c = 0; c < 3; ++c) {
                const double d = double(pixel[2 - c]) - theirs[c];
                sum += d * d;
            }
        }
    GlobalUnlock(picture);
    return sum / (3.0 * kSide * kSide);
}

// The reduction's pixels as red-green-blue rows top-down.
std::vector<BYTE> rgbOfReduction(HGLOBAL reduced) {
    const auto *block = static_cast<const BYTE *>(GlobalLock(reduced));
    const size_t stride = strideOf(kSide, 8);
    std::vector<BYTE> rgb;
    rgb.reserve(size_t(kSide) * kSide * 3);
    for (int y = kSide - 1; y >= 0; --y)
        for (int x = 0; x < kSide; ++x) {
            const BYTE *colour = block + 40 + 4 * block[1064 + y * stride + x];
            rgb.insert(rgb.end(), {colour[2], colour[1], colour[0]});
        }
    GlobalUnlock(reduced);
    return rgb;
}

void BM_dibReduceColors_8_3(benchmark::State &state) {
    HGLOBAL picture = makePhotographLike();
    HGLOBAL reduced = nullptr;
    for (auto _ : state) {
        if (reduced)
            GlobalFree(reduced);
        reduced = dibReduceColors(picture, 8, 3);
    }
    state.counters["mse"] = meanSquaredError(picture, rgbOfReduction(reduced));
    GlobalFree(reduced);
    GlobalFree(picture);
}

double secondsOf(const std::string &command) {
    const auto start = std::chrono::steady_clock::now();
    if (std::system(command.c_str()) != 0)
        return -1;
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// The quantisation alone: each iteration times the command with and without it.
void BM_ImageMagickQuantize(benchmark::State &state) {
    HGLOBAL picture = makePhotographLike();
    const std::string input = scratchFolder() + "/picture.bmp", output = scratchFolder() + "/reduced.bmp";
    dibWrite(input.c_str(), picture);
    const std::string convert = "convert -limit thread 1 '" + input + "' ";
    const std::string quantize = convert + "-dither FloydSteinberg -colors 256 'BMP3:" + output + "'";
    const std::string plain = convert + "'BMP3:" + output + "'";
    if (secondsOf("command -v convert >/dev/null") < 0) {
        state.SkipWithError("ImageMagick's convert is not installed");
        GlobalFree(picture);
        return;
    }
    for (auto _ : state) {
        const double withQuantize = secondsOf(quantize + " 2>/dev/null");
        const double without = secondsOf(plain + " 2>/dev/null");
        state.SetIterationTime(std::fmax(withQuantize - without, 1e-6));
    }
    secondsOf(quantize);
    const std::string raw = scratchFolder() + "/reduced.rgb";
    secondsOf("convert '" + output + "' -depth 8 'rgb:" + raw + "'");
    state.counters["mse"] = meanSquaredError(picture, readFile(raw));
    GlobalFree(picture);
}

BENCHMARK(BM_dibReduceColors_8_3)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ImageMagickQuantize)->Unit(benchmark::kMillisecond)->UseManualTime();

} // namespace

int main(int argc, char **argv) {
    setenv("DZ_DISPLAY", "headless", 1);
    benchmark::AddCustomContext("ratio: dib8To24/memcpy", "BM_dib8To24 / BM_memcpy24BitPicture <= 3.33");
    benchmark::AddCustomContext("ratio: dib16To24/memcpy", "BM_dib16To24 / BM_memcpy24BitPicture <= 3.33");
    benchmark::AddCustomContext("ratio: dib32To24/memcpy", "BM_dib32To24 / BM_memcpy24BitPicture <= 3.33");
    benchmark::AddCustomContext("ratio: dibGray/memcpy", "BM_dibGray / BM_memcpy8BitPicture <= 3.33");
    benchmark::AddCustomContext("ratio: dibReduceColors/ImageMagick",
                                "BM_dibReduceColors_8_3 / BM_ImageMagickQuantize/manual_time <= 1.0");
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    std::string folder = scratchFolder();
    std::remove((folder + "/picture.bmp").c_str());
    std::remove((folder + "/reduced.bmp").c_str());
    std::remove((folder + "/reduced.rgb").c_str());
    rmdir(folder.c_str());
    return 0;
}
