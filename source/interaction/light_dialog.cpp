#include "interaction/light_dialog.h"

#include "interaction/dialog_fields.h"
#include "scene/cscene.h"
#include "settings_dialogs.h"

#include <Dizivava.h>

#include <algorithm>
#include <iterator>
#include <cstdio>

namespace {

constexpr int lightList = 101, lightOn = 112, worldPosBox = 140, parallelButton = 122, pointButton = 119;
constexpr int updateBox = 139;

// What a trackbar and its edit show: a colour component, the cut-off, the exponent or an
// attenuation factor.
enum class Kind { ambient, diffuse, specular, cutoff, exponent, attenuation };

struct Slider {
    int edit, bar;
    Kind kind;
    int index; // the colour component or attenuation factor
};

const Slider sliders[] = {
    {102, 114, Kind::ambient, 0},     {103, 115, Kind::ambient, 1},     {113, 116, Kind::ambient, 2},
    {133, 135, Kind::diffuse, 0},     {132, 136, Kind::diffuse, 1},     {131, 137, Kind::diffuse, 2},
    {104, 121, Kind::specular, 0},    {106, 124, Kind::specular, 1},    {123, 118, Kind::specular, 2},
    {126, 125, Kind::cutoff, 0},      {120, 138, Kind::exponent, 0},    {129, 141, Kind::attenuation, 0},
    {128, 142, Kind::attenuation, 1}, {127, 144, Kind::attenuation, 2},
};

// The "equal " box of each colour group.
constexpr int equalBoxes[3] = {117, 134, 130};

// Source position and target direction: x, y, z.
constexpr int positionEdits[3] = {107, 105, 108};
constexpr int directionEdits[3] = {110, 109, 111};

float *colour(cLight &light, Kind kind) {
    switch (kind) {
    case Kind::ambient:
        return light.ambient;
    case Kind::diffuse:
        return light.diffuse;
    default:
        return light.specular;
    }
}

BOOL &link(cLight &light, Kind kind) {
    switch (kind) {
    case Kind::ambient:
        return light.ambientLink;
    case Kind::diffuse:
        return light.diffuseLink;
    default:
        return light.specularLink;
    }
}

float &valueOf(cLight &light, const Slider &slider) {
    switch (slider.kind) {
    case Kind::cutoff:
        return light.spotCutoff;
    case Kind::exponent:
        return light.spotExponent;
    case Kind::attenuation:
        return light.attenuation[slider.index];
    default:
        return colour(light, slider.kind)[slider.index];
    }
}

// OpenGL takes a cut-off of 0 to 90 degrees, or 180 for no spot; between those it would refuse
// the value and keep the old one, so the light stores the nearest cone it can have.
float cutoffOf(float degrees) {
    const float clamped = std::clamp(degrees, 0.0f, 180.0f);
    return clamped > 90.0f && clamped < 180.0f ? 90.0f : clamped;
}

float limited(const Slider &slider, float value) {
    return slider.kind == Kind::cutoff ? cutoffOf(value) : std::clamp(value, 0.0f, 1.0f);
}

// The trackbar position of a value: the cut-off in degrees, the others in hundredths, truncated
// (a hair above the value, so that 0.29 held as 0.28999… is still 29).
int positionOf(const Slider &slider, float value) {
    const double scaled = slider.kind == Kind::cutoff ? value : value * 100.0;
    return static_cast<int>(scaled + 1e-3);
}

// The copy kept at opening and the restore of Cancel: the light exactly as it was, including what the
// assignment of lights leaves alone (how the position is sent, the alpha components, the position's w).
void restore(cLight &light, const cLight &saved) {
    light = saved;
    light.worldPos = saved.worldPos;
    light.ambient[3] = saved.ambient[3];
    light.diffuse[3] = saved.diffuse[3];
    light.specular[3] = saved.specular[3];
    light.position[3] = saved.position[3];
}

// One open light dialog: its scene, the light shown, and the scene's lights as they were when it
// opened. Kept in the dialog's DWLP_USER from WM_INITDIALOG until WM_DESTROY.
struct LightDialog {
    LightDialog(HWND dialog, cScene &scene) : dialog(dialog), scene(scene) {}

    HWND dialog;
    cScene &scene;
    int selected = 0;
    cLight backup[8];
    bool closing = false; // OK or Cancel is destroying the dialog: edits losing the focus commit nothing

    cLight &light() { return scene.lights[selected]; }

    void renderIfUpdating() {
        if (isChecked(dialog, updateBox)) {
            scene.render();
        }
    }

    void showTrackbars() {
        for (const Slider &slider : sliders) {
            setTrackbarPosition(dialog, slider.bar, positionOf(slider, valueOf(light(), slider)));
        }
    }

    // The light `selected` in every control. The list takes the focus only when asked (opening
    // and a new selection), so a commit after an edit lost the focus leaves the focus where the
    // person put it.
    void show(bool focusList) {
        cLight &shown = light();
        SendDlgItemMessageA(dialog, lightList, LB_SETCURSEL, static_cast<WPARAM>(selected), 0);
        setChecked(dialog, lightOn, shown.on != 0);
        setChecked(dialog, worldPosBox, shown.worldPos != 0);
        showTrackbars();
        for (Kind kind : {Kind::ambient, Kind::diffuse, Kind::specular}) {
            setChecked(dialog, equalBoxes[static_cast<int>(kind)], link(shown, kind) != 0);
        }
        setChecked(dialog, parallelButton, shown.pointLight == 0);
        setChecked(dialog, pointButton, shown.pointLight != 0);
        for (const Slider &slider : sliders) {
            showValue(dialog, slider.edit, "%3.2f", valueOf(shown, slider));
        }
        for (int axis = 0; axis < 3; ++axis) {
            showValue(dialog, positionEdits[axis], "%3.2f", shown.position[axis]);
            showValue(dialog, directionEdits[axis], "%3.2f", shown.spotDirection[axis]);
        }
        if (focusList) {
            SetFocus(GetDlgItem(dialog, lightList));
        }
        renderIfUpdating();
    }

    // The edits into the light `selected`; a field that holds no number leaves its value.
    void commit() {
        cLight &edited = light();
        for (const Slider &slider : sliders) {
            float value = valueOf(edited, slider);
            if (readValue(dialog, slider.edit, value)) {
                valueOf(edited, slider) = limited(slider, value);
            }
        }
        for (int axis = 0; axis < 3; ++axis) {
            readValue(dialog, positionEdits[axis], edited.position[axis]);
            readValue(dialog, directionEdits[axis], edited.spotDirection[axis]);
        }
    }

    // A trackbar moved: its value (and a linked colour's other components) into the light and
    // the edits.
    void track(int bar) {
        const Slider *moved = std::find_if(std::begin(sliders), std::end(sliders),
                                           [bar](const Slider &slider) { return slider.bar == bar; });
        if (moved == std::end(sliders)) {
            return;
        }
        cLight &edited = light();
        const int position = static_cast<int>(SendDlgItemMessageA(dialog, bar, TBM_GETPOS, 0, 0));
        const double v = position * 0.01;
        if (moved->kind == Kind::cutoff) {
            edited.spotCutoff = cutoffOf(static_cast<float>(v * 100.0));
            showValue(dialog, moved->edit, "%3.1f", edited.spotCutoff);
        } else {
            const bool linked = moved->kind <= Kind::specular && link(edited, moved->kind) != 0;
            for (const Slider &slider : sliders) {
                if (&slider == moved || (linked && slider.kind == moved->kind)) {
                    valueOf(edited, slider) = static_cast<float>(v);
                    showValue(dialog, slider.edit, "%3.2f", v);
                }
            }
        }
        showTrackbars();
        renderIfUpdating();
    }

    void open() {
        SendDlgItemMessageA(dialog, lightList, LB_RESETCONTENT, 0, 0);
        for (int i = 0; i < 8; ++i) {
            restore(backup[i], scene.lights[i]);
            char item[16];
            std::snprintf(item, sizeof item, " LIGHT %d", i);
            const LRESULT index =
                SendDlgItemMessageA(dialog, lightList, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(item));
            SendDlgItemMessageA(dialog, lightList, LB_SETITEMDATA, static_cast<WPARAM>(index), i);
        }
        setChecked(dialog, updateBox, true);
        for (const Slider &slider : sliders) {
            if (slider.kind == Kind::cutoff) {
                setTrackbarRange(dialog, slider.bar, 180, 15);
            } else {
                setTrackbarRange(dialog, slider.bar, 100, 10);
            }
        }
        selected = 0;
        show(true);
    }

    void close() {
        closing = true;
        DestroyWindow(dialog);
    }

    INT_PTR command(int id, int notification) {
        const bool clicked = notification == BN_CLICKED;
        switch (id) {
        case IDOK:
            commit();
            close();
            return TRUE;
        case IDCANCEL:
            for (int i = 0; i < 8; ++i) {
                restore(scene.lights[i], backup[i]);
            }
            renderIfUpdating();
            close();
            return FALSE;
        case IDHELP:
            smOpenDocu("fsSettingLight.html");
            return FALSE;
        case updateBox:
            scene.render();
            return FALSE;
        case lightList:
            if (notification == LBN_SELCHANGE) {
                commit();
                const LRESULT chosen = SendDlgItemMessageA(dialog, lightList, LB_GETCURSEL, 0, 0);
                selected = chosen >= 0 && chosen < 8 ? static_cast<int>(chosen) : 0;
                show(true);
            }
            return FALSE;
        default:
            break;
        }
        if (notification == EN_KILLFOCUS && isEdit(id)) {
            if (!closing) {
                commit();
                show(false);
            }
            return FALSE;
        }
        if (!clicked) {
            return FALSE;
        }
        cLight &edited = light();
        switch (id) {
        case lightOn:
            edited.on = !edited.on;
            break;
        case worldPosBox:
            edited.worldPos = !edited.worldPos;
            break;
        case pointButton:
            edited.pointLight = 1;
            edited.position[3] = 1.0f;
            break;
        case parallelButton:
            edited.pointLight = 0;
            edited.position[3] = 0.0f;
            edited.spotCutoff = 180.0f;
            break;
        default:
            for (Kind kind : {Kind::ambient, Kind::diffuse, Kind::specular}) {
                if (id == equalBoxes[static_cast<int>(kind)]) {
                    link(edited, kind) = !link(edited, kind);
                    setChecked(dialog, id, link(edited, kind) != 0);
                }
            }
            return FALSE;
        }
        show(false);
        return FALSE;
    }

    static bool isEdit(int id) {
        return std::any_of(std::begin(sliders), std::end(sliders),
                           [id](const Slider &s) { return s.edit == id; }) ||
               std::find(std::begin(positionEdits), std::end(positionEdits), id) != std::end(positionEdits) ||
               std::find(std::begin(directionEdits), std::end(directionEdits), id) !=
                   std::end(directionEdits);
    }
};

INT_PTR CALLBACK lightDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_INITDIALOG) {
        auto *state = new LightDialog(dialog, *reinterpret_cast<cScene *>(lParam));
        SetWindowLongPtrA(dialog, DWLP_USER, reinterpret_cast<LONG_PTR>(state));
        state->open();
        return TRUE;
    }
    // Messages before WM_INITDIALOG and after WM_DESTROY find no dialog state.
    auto *state = reinterpret_cast<LightDialog *>(GetWindowLongPtrA(dialog, DWLP_USER));
    if (state == nullptr) {
        return FALSE;
    }
    switch (message) {
    case WM_COMMAND:
        return state->command(LOWORD(wParam), HIWORD(wParam));
    case WM_HSCROLL:
        // Let go of the thumb, or of the key, moves nothing further.
        if (LOWORD(wParam) <= TB_PAGEDOWN || LOWORD(wParam) == TB_THUMBTRACK) {
            state->track(GetDlgCtrlID(reinterpret_cast<HWND>(lParam)));
        }
        return FALSE;
    case WM_DESTROY:
        SetWindowLongPtrA(dialog, DWLP_USER, 0);
        if (state->scene.lightDialog == dialog) {
            state->scene.lightDialog = nullptr;
        }
        delete state;
        return FALSE;
    default:
        return FALSE;
    }
}

} // namespace

int openLightDialog(cScene &scene) {
    openSceneDialog(scene, scene.lightDialog, lightDialogId, lightDialogProc,
                    reinterpret_cast<LPARAM>(&scene));
    return 1;
}
