// Opening a dialog of 90 controls (the size of the light dialog) — made from its template,
// shown, painted whole and destroyed — against one render of a 640 × 480 scene of 1 000 boxes
// on the same machine; and the time of SetDlgItemTextA on an edit with its repaint.
//
// Ratio: dialog open / scene render (goal ≤ 1.0: opening a dialog costs less than a frame).
#include "scene_bench.h"

#include <host_test.h>

#include <cstdio>
#include <string>

namespace {

// The first of the 26 edit identifiers, 200 to 225. BM_SetDlgItemText drives this edit, the first
// one the template adds.
constexpr int kEditId = 200;

// State shared by setUp and every benchmark. `dialog` keeps `items.data()` and `resources.dialogs`
// points at `dialog`, so `items` must not grow after buildTemplate has finished.
struct Bench {
    HMODULE module = nullptr;
    cScene *scene = nullptr;
    HWND owner = nullptr;
    std::vector<std::string> texts;
    std::vector<HOSTDIALOGITEM> items;
    HOSTDIALOGRESOURCE dialog{};
    HOSTRESOURCES resources{};
};

// A function-local static, so setUp and each benchmark reach the same Bench.
Bench &bench() {
    static Bench instance;
    return instance;
}

// A list, 26 edits with their labels, 14 trackbars, 6 check and radio boxes, group boxes and
// the three buttons: 90 controls on 305 × 182 dialog units.
void buildTemplate(Bench &b) {
    // Every control gets WS_VISIBLE on top of its own style. The identifier is narrowed to WORD,
    // so ids must stay within 0 to 65535.
    auto add = [&](const char *className, const char *text, int id, DWORD style, short x, short y, short cx,
                   short cy) {
        b.items.push_back(HOSTDIALOGITEM{className, text, static_cast<WORD>(id), style | WS_VISIBLE, 0, x, y, cx, cy});
    };
    // The count comes to 90: 1 list, 4 groups, 6 check and radio boxes, 26 labels and 26 edits, 14
    // trackbars, 10 labels and 3 buttons. setUp checks that total.
    add("LISTBOX", "", 101, LBS_NOTIFY | WS_BORDER | WS_TABSTOP, 4, 4, 50, 80);
    for (int i = 0; i < 4; ++i)
        add("BUTTON", "Group", 300 + i, BS_GROUPBOX, static_cast<short>(60 + 60 * i), 4, 58, 120);
    // The first four are check boxes and the last two are radio buttons, 12 units apart: i = 5
    // gives y = 148.
    for (int i = 0; i < 6; ++i)
        add("BUTTON", " Light on", 110 + i, (i < 4 ? BS_AUTOCHECKBOX : BS_AUTORADIOBUTTON) | WS_TABSTOP, 4,
            static_cast<short>(88 + 12 * i), 50, 10);
    for (int i = 0; i < 26; ++i) {
        // Four edits to a row: i = 25 gives x = 64 + 60 × 1 = 124 and y = 14 + 16 × 6 = 110. Its
        // label sits at y = 112 and the edit at x = 136.
        short x = static_cast<short>(64 + 60 * (i % 4)), y = static_cast<short>(14 + 16 * (i / 4));
        add("STATIC", "R:", 400 + i, SS_LEFT, x, static_cast<short>(y + 2), 10, 8);
        add("EDIT", "0.50", kEditId + i, ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP, static_cast<short>(x + 12), y, 40,
            12);
    }
    // Two columns, at x = 64 and x = 184. i = 13 gives x = 184 and y = 126 + 4 × 6 = 150.
    for (int i = 0; i < 14; ++i)
        add(TRACKBAR_CLASSA, "", 500 + i, TBS_AUTOTICKS | WS_TABSTOP, static_cast<short>(64 + 120 * (i % 2)),
            static_cast<short>(126 + 4 * (i / 2)), 110, 14);
    for (int i = 0; i < 10; ++i)
        add("STATIC", "Label", 600 + i, SS_LEFT, static_cast<short>(4 + 27 * i), 172, 25, 8);
    add("BUTTON", "OK", IDOK, BS_DEFPUSHBUTTON | WS_TABSTOP, 150, 160, 40, 14);
    add("BUTTON", "Cancel", IDCANCEL, BS_PUSHBUTTON | WS_TABSTOP, 200, 160, 40, 14);
    add("BUTTON", "Help", IDHELP, BS_PUSHBUTTON | WS_TABSTOP, 250, 160, 40, 14);
    // Resource identifier 1 is the one openDialog asks for with MAKEINTRESOURCEA(1).
    b.dialog = HOSTDIALOGRESOURCE{1, DS_SETFONT | WS_POPUP | WS_CAPTION | WS_VISIBLE, 0, 0, 0, 305, 182,
                                  "Light Settings", "MS Sans Serif", 8, b.items.data(),
                                  static_cast<int>(b.items.size())};
    b.resources.dialogs = &b.dialog;
    b.resources.dialogCount = 1;
}

// Returns TRUE only for WM_INITDIALOG and FALSE for every other message, so those are left to the
// default dialog handling.
INT_PTR CALLBACK dialogProcedure(HWND, UINT message, WPARAM, LPARAM) { return message == WM_INITDIALOG; }

LRESULT CALLBACK ownerProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    return DefWindowProcA(window, message, wParam, lParam);
}

// The template is built before the module is registered, because the module is given
// `&b.resources`. The owner window is made before the scene, because seOnCreate takes it.
bool setUp() {
    Bench &b = bench();
    buildTemplate(b);
    b.module = dzhostRegisterModule("DialogBench.dll", &b.resources);
    WNDCLASSA windowClass{};
    windowClass.lpfnWndProc = ownerProcedure;
    windowClass.lpszClassName = "DizivavaDialogBench";
    RegisterClassA(&windowClass);
    b.owner = CreateWindowExA(0, "DizivavaDialogBench", "bench", WS_POPUP | WS_VISIBLE, 0, 0, 640, 480, nullptr,
                              nullptr, nullptr, nullptr);
    b.scene = b.owner ? seOnCreate(b.owner, "bench") : nullptr;
    // Any failure is written to stderr and the run ends without benchmarks.
    if (!b.module || !b.scene || b.items.size() != 90) {
        std::fprintf(stderr, "dialog_bench: %s\n", !b.module ? "no module" : !b.scene ? "no scene" : "not 90 controls");
        return false;
    }
    // 40 × 25 = 1 000 cubes of side 0.06 spread over x −2 to 2 and y −1.5 to 1.5. Column 39 and
    // row 24 give the corner (2.0, 1.5).
    for (int row = 0; row < 25; ++row) // 40 × 25 boxes
        for (int column = 0; column < 40; ++column) {
            float x = -2.0f + 4.0f * column / 39, y = -1.5f + 3.0f * row / 24, half = 0.03f;
            snBox(nullptr, {x - half, y - half, -half}, {x + half, y + half, half}, VX_OUTSIDE);
        }
    return true;
}

HWND openDialog() {
    // This uses the template registered in setUp with the bench window as owner. It returns null
    // if the dialog cannot be made.
    HWND dialog = CreateDialogParamA(bench().module, MAKEINTRESOURCEA(1), bench().owner, dialogProcedure, 0);
    dzhostPumpMessages(100000); // every control paints
    return dialog;
}

void BM_DialogOpen(benchmark::State &state) {
    // Each timed iteration covers creation, the message pumping and DestroyWindow, so the whole
    // open-and-close cost is counted.
    for (auto _ : state) {
        HWND dialog = openDialog();
        if (!dialog) {
            state.SkipWithError("no dialog");
            return;
        }
        DestroyWindow(dialog);
    }
}
BENCHMARK(BM_DialogOpen)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_SceneRender(benchmark::State &state) {
    for (auto _ : state)
        bench().scene->render();
}
BENCHMARK(BM_SceneRender)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_SetDlgItemText(benchmark::State &state) {
    // The dialog is opened once, outside the timed loop, so only the text change and its paint are
    // measured.
    HWND dialog = openDialog();
    HWND edit = GetDlgItem(dialog, kEditId);
    const char *texts[] = {"12.50", "0.75"};
    int turn = 0;
    for (auto _ : state) {
        // `turn ^= 1` alternates 1, 0, 1, …, so the text flips between "0.75" and "12.50" and
        // every call really changes it.
        SetDlgItemTextA(dialog, kEditId, texts[turn ^= 1]);
        UpdateWindow(edit); // the repaint
    }
    DestroyWindow(dialog);
}
BENCHMARK(BM_SetDlgItemText)->Unit(benchmark::kMicrosecond)->UseRealTime();

} // namespace

int main(int argc, char **argv) {
    // The ratio is recorded as context for the reader. Its strings name the two benchmarks above.
    return scene_bench::run(argc, argv, setUp, {{"ratio: dialog open/scene render", "BM_DialogOpen / BM_SceneRender <= 1.0"}});
}
