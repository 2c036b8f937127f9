/*
 * Runs a scene's modeless view dialog. viewDialogProc keeps the scene pointer in the dialog's
 * DWLP_USER slot from WM_INITDIALOG until WM_DESTROY, and every later message reads it back from
 * there. refreshViewDialog copies the camera, zoom, frame rate, clip planes and action mode into
 * the fields while "Update" is checked. commitView reads the fields back into the scene and
 * renders. OK, the Update box, the zoom trackbar and edits losing the focus commit, and the mode
 * buttons switch the mode and refill the fields. In rotate mode the direction row holds the
 * rotation axis, and an angle edit replaces the up row.
 */
#include "interaction/view_dialog.h"

#include "interaction/camera.h"
#include "interaction/dialog_fields.h"
#include "scene/cscene.h"
#include "settings_dialogs.h"

#include <Dizivava.h>

#include <algorithm>
#include <iterator>

namespace {

constexpr int positionEdits[3] = {101, 102, 103};
constexpr int directionEdits[3] = {116, 117, 118}; // the rotation axis in rotate mode
constexpr int upEdits[3] = {119, 121, 122};
constexpr int upLabels[3] = {202, 203, 204};
constexpr int angleLabel = 205, angleEdit = 112;
constexpr int secondCaption = 200, thirdCaption = 201;
constexpr int zoomEdit = 110, zoomBar = 108, framesEdit = 109, nearEdit = 120, farEdit = 123;
// The button of a mode has the id rotateButton plus that mode's value, which the range check in
// command and CheckRadioButton both rely on.
constexpr int rotateButton = 1017; // then "Fly" and "Walk"
constexpr int updateBox = 111;

// The edits whose losing the focus commits; the up vector waits for OK or "Update".
constexpr int committingEdits[] = {101, 102, 103, 109, 110, 112, 116, 117, 118, 120, 123};

cScene *sceneOf(HWND dialog) {
    // Null before WM_INITDIALOG stores the pointer and after WM_DESTROY clears it.
    return reinterpret_cast<cScene *>(GetWindowLongPtrA(dialog, DWLP_USER));
}

void showVector(HWND dialog, const int (&ids)[3], const float vector[3]) {
    for (int i = 0; i < 3; ++i) {
        showValue(dialog, ids[i], "%6.2f", vector[i]);
    }
}

void readVector(HWND dialog, const int (&ids)[3], float vector[3]) {
    for (int i = 0; i < 3; ++i) {
        readValue(dialog, ids[i], vector[i]);
    }
}

void showItems(HWND dialog, std::initializer_list<int> ids, bool shown) {
    for (int id : ids) {
        ShowWindow(GetDlgItem(dialog, id), shown ? SW_SHOW : SW_HIDE);
    }
}

// Every control draws itself again: the dialog's background, erased where controls were
// hidden, reaches under the others.
void redrawControls(HWND dialog) {
    for (HWND control = GetWindow(dialog, GW_CHILD); control != nullptr;
         control = GetWindow(control, GW_HWNDNEXT)) {
        InvalidateRect(control, nullptr, TRUE);
    }
}

// The typed values into the scene, while "Update" is checked; fields without a number keep the
// scene's value.
void commitView(HWND dialog, cScene &scene) {
    // With Update unchecked, nothing typed reaches the scene, not even on OK.
    if (!isChecked(dialog, updateBox)) {
        return;
    }
    readVector(dialog, positionEdits, scene.eyePos);
    // The mode is taken before the radio buttons are read, so the direction row is read as an axis
    // or a view direction according to the mode the fields were filled for.
    const bool rotating = scene.actionMode == VX_ROTATE;
    if (rotating) {
        readVector(dialog, directionEdits, scene.rotAxis);
        readValue(dialog, angleEdit, scene.rotAngle);
    } else {
        readVector(dialog, directionEdits, scene.viewDir);
        readVector(dialog, upEdits, scene.viewUp);
    }
    readValue(dialog, nearEdit, scene.clipnear);
    readValue(dialog, farEdit, scene.clipfar);
    // Only a field that held a number is clamped, so a typed 200 becomes 180 and an empty field
    // keeps the scene's angle.
    if (readValue(dialog, zoomEdit, scene.angle)) {
        scene.angle = std::clamp(scene.angle, 0.0, 180.0);
    }
    // The first checked button wins.
    for (int mode : {VX_ROTATE, VX_FLY, VX_WALK}) {
        if (isChecked(dialog, rotateButton + mode)) {
            scene.actionMode = mode;
            break;
        }
    }
    // The render builds the orientation afresh from the typed axis and angle.
    if (scene.actionMode == VX_ROTATE) {
        scene.autoRotate = 0;
        scene.resetRotation();
    }
    scene.render();
    // The typed angle is cleared once this render has used it.
    scene.rotAngle = 0;
}

// The zoom angle's trackbar moved.
void trackView(HWND dialog, cScene &scene) {
    // The trackbar gives whole degrees. The edit always shows the position, but the scene takes it
    // only while Update is checked, and commitView then reads the edit back.
    const int position = static_cast<int>(SendDlgItemMessageA(dialog, zoomBar, TBM_GETPOS, 0, 0));
    if (isChecked(dialog, updateBox)) {
        scene.angle = position;
    }
    showValue(dialog, zoomEdit, "%3.2f", position);
    commitView(dialog, scene);
}

INT_PTR command(HWND dialog, cScene &scene, int id, int notification) {
    switch (id) {
    // OK commits and then closes. Cancel only closes, so values committed earlier stay in the
    // scene.
    case IDOK:
        commitView(dialog, scene);
        DestroyWindow(dialog);
        return TRUE;
    case IDCANCEL:
        DestroyWindow(dialog);
        return FALSE;
    case IDHELP:
        smOpenDocu("fsSettingView.html");
        return FALSE;
    case updateBox:
        commitView(dialog, scene);
        return FALSE;
    default:
        break;
    }
    // A mode click switches the scene at once, and the refresh swaps the up row and the angle row
    // to match.
    if (id >= rotateButton && id <= rotateButton + VX_WALK && notification == BN_CLICKED) {
        scene.setActionMode(id - rotateButton);
        refreshViewDialog(dialog);
    } else if (notification == EN_KILLFOCUS &&
               std::find(std::begin(committingEdits), std::end(committingEdits), id) !=
                   std::end(committingEdits)) {
        // The up edits are not in committingEdits, so they commit only with OK or the Update box.
        commitView(dialog, scene);
    }
    return FALSE;
}

INT_PTR CALLBACK viewDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_INITDIALOG) {
        // lParam carries the scene that openViewDialog passed.
        auto &scene = *reinterpret_cast<cScene *>(lParam);
        SetWindowLongPtrA(dialog, DWLP_USER, lParam);
        setChecked(dialog, updateBox, true);
        setTrackbarRange(dialog, zoomBar, 180, 30);
        // The fields are filled now: the scene may be at rest, and its render below does not
        // know the dialog yet.
        refreshViewDialog(dialog);
        scene.render();
        return TRUE;
    }
    // Messages before WM_INITDIALOG and after WM_DESTROY find no scene.
    cScene *scene = sceneOf(dialog);
    if (scene == nullptr) {
        return FALSE;
    }
    switch (message) {
    case WM_COMMAND:
        return command(dialog, *scene, LOWORD(wParam), HIWORD(wParam));
    case WM_HSCROLL:
        // Line and page steps and thumb dragging commit, while TB_THUMBPOSITION, TB_TOP, TB_BOTTOM
        // and TB_ENDTRACK are ignored.
        if (LOWORD(wParam) <= TB_PAGEDOWN || LOWORD(wParam) == TB_THUMBTRACK) {
            trackView(dialog, *scene);
        }
        return FALSE;
    case WM_DESTROY:
        SetWindowLongPtrA(dialog, DWLP_USER, 0);
        // The scene's handle is cleared only when it still names this dialog.
        if (scene->viewDialog == dialog) {
            scene->viewDialog = nullptr;
        }
        return FALSE;
    default:
        return FALSE;
    }
}

} // namespace

void refreshViewDialog(HWND dialog) {
    const cScene *scene = sceneOf(dialog);
    // While Update is unchecked, the fields keep what the user typed.
    if (scene == nullptr || !isChecked(dialog, updateBox)) {
        return;
    }
    float axis[3], turned;
    matrixToAxisAngle(scene->rotMatrix, axis, turned);
    setTrackbarPosition(dialog, zoomBar, static_cast<int>(scene->angle));
    showValue(dialog, zoomEdit, "%3.2f", scene->angle);
    // For example, a frameTime of 20 ms shows 50.00.
    showValue(dialog, framesEdit, "%3.2f",
              1000.0 / std::max(scene->frameTime, 1)); // 0 before the first frame
    showVector(dialog, positionEdits, scene->eyePos);
    const bool rotating = scene->actionMode == VX_ROTATE;
    // Rows are hidden and shown only when the angle edit's visibility disagrees with the mode, so
    // repeated refreshes in one mode neither toggle nor redraw them.
    if ((IsWindowVisible(GetDlgItem(dialog, angleEdit)) != FALSE) != rotating) {
        showItems(dialog, {upEdits[0], upEdits[1], upEdits[2], upLabels[0], upLabels[1], upLabels[2]},
                  !rotating);
        showItems(dialog, {angleEdit, angleLabel}, rotating);
        redrawControls(dialog);
    }
    SetDlgItemTextA(dialog, secondCaption, rotating ? "Rotation Axis" : "Look at");
    SetDlgItemTextA(dialog, thirdCaption, rotating ? "Rotation Angle" : "Look up");
    if (rotating) {
        showVector(dialog, directionEdits, axis);
        showValue(dialog, angleEdit, "%6.2f", turned);
    } else {
        showVector(dialog, directionEdits, scene->viewDir);
        showVector(dialog, upEdits, scene->viewUp);
    }
    CheckRadioButton(dialog, rotateButton, rotateButton + VX_WALK, rotateButton + scene->actionMode);
    showValue(dialog, nearEdit, "%6.2f", scene->clipnear);
    showValue(dialog, farEdit, "%7.1f", scene->clipfar);
}

int openViewDialog(cScene &scene) {
    openSceneDialog(scene, scene.viewDialog, viewDialogId, viewDialogProc, reinterpret_cast<LPARAM>(&scene));
    return 1;
}
