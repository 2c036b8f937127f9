// GDI drawing on a memory DC with a 1024 × 768 compatible bitmap, against the least the same work
// can cost.
//
// FillRect of the whole picture writes the same 3 MiB that memset writes: the ratio between the
// two is what the handle lookup, the clipping and the brush path cost on top of storing the
// bytes (goal: FillRect at least half as fast as memset, so at most twice its time). LineTo is
// measured on 10 000 random one-pixel segments inside the picture and reported in Mpixel/s.
#include "windows.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <random>
#include <vector>

namespace {

constexpr int kWidth = 1024;
constexpr int kHeight = 768;
constexpr size_t kBytes = static_cast<size_t>(kWidth) * kHeight * 4;

// A memory DC with a kWidth × kHeight bitmap compatible with the screen (32 bits a pixel).
class Picture {
public:
    Picture() {
        HDC screen = GetDC(nullptr);
        dc_ = CreateCompatibleDC(screen);
        bitmap_ = CreateCompatibleBitmap(screen, kWidth, kHeight);
        ReleaseDC(nullptr, screen);
        SelectObject(dc_, bitmap_);
    }
    ~Picture() {
        DeleteDC(dc_);
        DeleteObject(bitmap_);
    }
    Picture(const Picture &) = delete;
    Picture &operator=(const Picture &) = delete;

    HDC dc() const { return dc_; }

private:
    HDC dc_ = nullptr;
    HBITMAP bitmap_ = nullptr;
};

void BM_FillRect1024x768(benchmark::State &state) {
    Picture picture;
    HBRUSH brush = CreateSolidBrush(RGB(12, 34, 56));
    const RECT all{0, 0, kWidth, kHeight};
    for (auto _ : state) {
        FillRect(picture.dc(), &all, brush);
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * kBytes));
    DeleteObject(brush);
}
BENCHMARK(BM_FillRect1024x768);

void BM_Memset1024x768(benchmark::State &state) {
    std::vector<uint32_t> pixels(kBytes / 4);
    for (auto _ : state) {
        std::memset(pixels.data(), 0x5A, kBytes);
        benchmark::DoNotOptimize(pixels.data());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * kBytes));
}
BENCHMARK(BM_Memset1024x768);

void BM_LineTo10000Segments(benchmark::State &state) {
    struct Segment {
        POINT from;
        POINT to;
    };
    std::mt19937 random(20240601);
    std::uniform_int_distribution<int> column(0, kWidth - 1), row(0, kHeight - 1);
    std::vector<Segment> segments(10000);
    int64_t pixels = 0; // a one-pixel line lights one pixel per step of its longer axis
    for (Segment &segment : segments) {
        segment = Segment{{column(random), row(random)}, {column(random), row(random)}};
        pixels += std::max(std::abs(segment.to.x - segment.from.x), std::abs(segment.to.y - segment.from.y));
    }
    Picture picture;
    HPEN pen = CreatePen(PS_SOLID, 1, RGB(200, 0, 0));
    SelectObject(picture.dc(), pen);
    for (auto _ : state) {
        for (const Segment &segment : segments) {
            MoveToEx(picture.dc(), segment.from.x, segment.from.y, nullptr);
            LineTo(picture.dc(), segment.to.x, segment.to.y);
        }
        benchmark::ClobberMemory();
    }
    state.counters["Mpixel"] =
        benchmark::Counter(static_cast<double>(pixels) * static_cast<double>(state.iterations()) / 1e6,
                           benchmark::Counter::kIsRate);
    DeleteObject(pen);
}
BENCHMARK(BM_LineTo10000Segments)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv) {
    // Memory DCs only: no window is ever shown.
    setenv("DZ_DISPLAY", "headless", 1);
    benchmark::AddCustomContext("ratio: FillRect/memset", "BM_FillRect1024x768 / BM_Memset1024x768 <= 2.0");
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
