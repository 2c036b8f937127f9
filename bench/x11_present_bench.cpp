// Showing a 1024×768 window on X11, against the least it can cost: a plain memcpy of the same
// pixels.
//
// A present hands the window's 32-bit surface to the X server: through a shared-memory segment
// (MIT-SHM, one copy into the segment, the server reads it from there) when the server offers
// it, else through the socket (XPutImage). Each way is measured in a helper process of its own,
// because the host chooses its display once per process: one helper talks to an Xvfb with
// MIT-SHM, the other to one started without it. A helper times each present itself and reports
// it, so the pipe to the helper is not measured. The baseline runs here, in the same run.
#define DZ_XVFB_SERVER_ONLY
#include "../tests/support/xvfb_fixture.h"

#include "host_test.h"
#include "windows.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <cstring>
#include <vector>

namespace {

constexpr int kWidth = 1024;
constexpr int kHeight = 768;
constexpr size_t kBytes = size_t(kWidth) * kHeight * 4;
const char kHelperFlag[] = "--present-helper";

// ---- the helper: one window, one present per request --------------------------------------------

// Reads a byte per request on stdin and answers with the nanoseconds one present took (8 bytes).
int runPresentHelper() {
    setenv("DZ_DISPLAY", "x11", 1);
    if (std::strcmp(dzhostDisplayName(), "x11") != 0)
        return 1;
    WNDCLASSA windowClass = {};
    windowClass.lpfnWndProc = DefWindowProcA;
    windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1);
    windowClass.lpszClassName = "DzBenchPresent";
    RegisterClassA(&windowClass);
    HWND window = CreateWindowExA(0, "DzBenchPresent", "present", WS_POPUP | WS_VISIBLE, 0, 0, kWidth, kHeight,
                                  nullptr, nullptr, nullptr, nullptr);
    if (!window)
        return 1;
    dzhostPumpMessages(100); // the first paint
    char request;
    while (read(STDIN_FILENO, &request, 1) == 1) {
        auto start = std::chrono::steady_clock::now();
        UpdateWindow(window); // nothing to paint: only the present
        int64_t nanoseconds = std::chrono::duration_cast<std::chrono::nanoseconds>(
                                  std::chrono::steady_clock::now() - start)
                                  .count();
        if (write(STDOUT_FILENO, &nanoseconds, sizeof nanoseconds) != sizeof nanoseconds)
            return 1;
    }
    return 0;
}

// A helper with an Xvfb of its own, started on first use.
class PresentHelper {
public:
    explicit PresentHelper(bool sharedMemory) {
        std::vector<std::string> options;
        if (!sharedMemory)
            options = {"-extension", "MIT-SHM"};
        if (!server_.start(options))
            return;
        int requests[2], answers[2];
        if (pipe2(requests, O_CLOEXEC) != 0 || pipe2(answers, O_CLOEXEC) != 0)
            return;
        pid_ = fork();
        if (pid_ == 0) {
            dup2(requests[0], STDIN_FILENO);
            dup2(answers[1], STDOUT_FILENO);
            setenv("DISPLAY", server_.displayName().c_str(), 1);
            execl("/proc/self/exe", "x11_present_bench", kHelperFlag, static_cast<char *>(nullptr));
            _exit(127);
        }
        close(requests[0]);
        close(answers[1]);
        requests_ = requests[1];
        answers_ = answers[0];
    }
    ~PresentHelper() {
        if (requests_ >= 0)
            close(requests_); // the helper ends when its requests do
        if (pid_ > 0)
            waitpid(pid_, nullptr, 0);
        if (answers_ >= 0)
            close(answers_);
    }

    // Seconds one present took; negative when the helper is gone.
    double present() {
        const char request = 1;
        int64_t nanoseconds = 0;
        if (requests_ < 0 || write(requests_, &request, 1) != 1 ||
            read(answers_, &nanoseconds, sizeof nanoseconds) != sizeof nanoseconds)
            return -1;
        return static_cast<double>(nanoseconds) * 1e-9;
    }

private:
    XvfbServer server_; // outlives the helper
    pid_t pid_ = -1;
    int requests_ = -1;
    int answers_ = -1;
};

void measurePresents(benchmark::State &state, PresentHelper &helper) {
    if (helper.present() < 0) {
        state.SkipWithError("no Xvfb or no X11 display in the helper");
        return;
    }
    for (auto _ : state) {
        double seconds = helper.present();
        if (seconds < 0) {
            state.SkipWithError("the helper ended");
            break;
        }
        state.SetIterationTime(seconds);
    }
    state.SetItemsProcessed(state.iterations());
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * kBytes));
}

void BM_PresentSharedMemory(benchmark::State &state) {
    static PresentHelper helper(true);
    measurePresents(state, helper);
}
BENCHMARK(BM_PresentSharedMemory)->UseManualTime();

void BM_PresentPutImage(benchmark::State &state) {
    static PresentHelper helper(false);
    measurePresents(state, helper);
}
BENCHMARK(BM_PresentPutImage)->UseManualTime();

// ---- the baseline ------------------------------------------------------------------------------

void BM_CopyPixels(benchmark::State &state) {
    std::vector<uint32_t> surface(size_t(kWidth) * kHeight, 0x00336699u);
    std::vector<uint32_t> copy(surface.size());
    for (auto _ : state) {
        std::memcpy(copy.data(), surface.data(), kBytes);
        benchmark::DoNotOptimize(copy.data());
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations());
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * kBytes));
}
BENCHMARK(BM_CopyPixels)->UseRealTime();

} // namespace

int main(int argc, char **argv) {
    if (argc == 2 && std::strcmp(argv[1], kHelperFlag) == 0)
        return runPresentHelper();
    benchmark::AddCustomContext("ratio: present with MIT-SHM/memcpy",
                                "BM_PresentSharedMemory/manual_time / BM_CopyPixels");
    benchmark::AddCustomContext("ratio: present with XPutImage/memcpy", "BM_PresentPutImage/manual_time / BM_CopyPixels");
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
