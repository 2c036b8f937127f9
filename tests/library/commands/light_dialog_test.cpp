// The light dialog driven with its own messages: trackbars and linked colours, typed values and
// their limits, the light type, the list, OK and Cancel, "Update", Help, and that each dialog
// keeps to the scene it was opened for.
#include "settings_dialog_fixture.h"

#include <cstring>

namespace {

constexpr int lightList = 101, lightOn = 112, worldPosBox = 140, parallelButton = 122, pointButton = 119;
constexpr int ambientEqual = 117, updateBox = 139;
constexpr int ambientRed = 102, ambientGreen = 103, ambientBlue = 113;
constexpr int ambientRedBar = 114, ambientGreenBar = 115, ambientBlueBar = 116;
constexpr int diffuseRedBar = 135, cutoffEdit = 126, cutoffBar = 125, exponentEdit = 120, constantEdit = 129;
constexpr int positionX = 107;

bool sameLight(const cLight &a, const cLight &b) {
    return std::memcmp(&a, &b, sizeof a) == 0;
}

} // namespace

class LightDialogTest : public SettingsDialogTest {
protected:
    void SetUp() override {
        SettingsDialogTest::SetUp();
        command(20009);
        dialog_ = scene_->lightDialog;
        ASSERT_TRUE(IsWindow(dialog_));
    }

    cLight &light(int i = 0) { return scene_->lights[i]; }

    HWND dialog_ = nullptr;
};

TEST_F(LightDialogTest, OpensOnLightZeroWithItsValuesAndTheRanges) {
    EXPECT_EQ(SendDlgItemMessageA(dialog_, lightList, LB_GETCOUNT, 0, 0), 8);
    char item[32] = {};
    SendDlgItemMessageA(dialog_, lightList, LB_GETTEXT, 7, reinterpret_cast<LPARAM>(item));
    EXPECT_STREQ(item, " LIGHT 7");
    EXPECT_EQ(SendDlgItemMessageA(dialog_, lightList, LB_GETITEMDATA, 7, 0), 7);
    EXPECT_EQ(SendDlgItemMessageA(dialog_, lightList, LB_GETCURSEL, 0, 0), 0);
    EXPECT_EQ(GetFocus(), GetDlgItem(dialog_, lightList));
    EXPECT_TRUE(isOn(dialog_, lightOn));
    EXPECT_TRUE(isOn(dialog_, updateBox));
    EXPECT_TRUE(isOn(dialog_, parallelButton));
    EXPECT_FALSE(isOn(dialog_, pointButton));
    EXPECT_EQ(textOf(dialog_, 133), "0.60");
    EXPECT_EQ(positionOf(dialog_, 135), 60);
    EXPECT_EQ(textOf(dialog_, cutoffEdit), "180.00");
    EXPECT_EQ(SendDlgItemMessageA(dialog_, cutoffBar, TBM_GETRANGEMAX, 0, 0), 180);
    EXPECT_EQ(SendDlgItemMessageA(dialog_, diffuseRedBar, TBM_GETRANGEMAX, 0, 0), 100);
    // A second command brings no second dialog.
    command(20009);
    EXPECT_EQ(scene_->lightDialog, dialog_);
}

TEST_F(LightDialogTest, AnEqualColourMovesAllThreeComponents) {
    slide(dialog_, ambientRedBar, 40);
    for (int i = 0; i < 3; ++i) {
        EXPECT_FLOAT_EQ(light().ambient[i], 0.40f) << i;
    }
    for (int edit : {ambientRed, ambientGreen, ambientBlue}) {
        EXPECT_EQ(textOf(dialog_, edit), "0.40") << edit;
    }
    EXPECT_EQ(positionOf(dialog_, ambientGreenBar), 40);
    EXPECT_EQ(positionOf(dialog_, ambientBlueBar), 40);

    // Unlinked, the red trackbar moves red alone.
    click(dialog_, ambientEqual);
    EXPECT_EQ(light().ambientLink, 0);
    EXPECT_FALSE(isOn(dialog_, ambientEqual));
    slide(dialog_, ambientRedBar, 70);
    EXPECT_FLOAT_EQ(light().ambient[0], 0.70f);
    EXPECT_FLOAT_EQ(light().ambient[1], 0.40f);
    EXPECT_EQ(positionOf(dialog_, ambientRedBar), 70);
}

TEST_F(LightDialogTest, TypedValuesAreLimited) {
    struct Case {
        int edit;
        const char *typed;
        float cLight::*field;
        int index;
        float stored;
        const char *shown;
    };
    // Colours, exponent and attenuation 0..1; the cut-off 0..90 or 180 (what OpenGL takes);
    // position and direction as typed; a field that is not a number keeps its value.
    const Case cases[] = {
        {ambientRed, "1.7", nullptr, 0, 1.0f, "1.00"},
        {ambientRed, "-3", nullptr, 0, 0.0f, "0.00"},
        {ambientRed, "abc", nullptr, 0, 0.0f, "0.00"},
        {cutoffEdit, "200", &cLight::spotCutoff, 0, 180.0f, "180.00"},
        {cutoffEdit, "45", &cLight::spotCutoff, 0, 45.0f, "45.00"},
        {cutoffEdit, "120", &cLight::spotCutoff, 0, 90.0f, "90.00"},
        {cutoffEdit, "nan", &cLight::spotCutoff, 0, 90.0f, "90.00"},
        {exponentEdit, "0.5", &cLight::spotExponent, 0, 0.5f, "0.50"},
        {constantEdit, "", nullptr, 3, 1.0f, "1.00"},
        {positionX, "-7.5", nullptr, 4, -7.5f, "-7.50"},
    };
    for (const Case &c : cases) {
        type(dialog_, c.edit, c.typed);
        const float value = c.field != nullptr ? light().*c.field
                            : c.index == 0     ? light().ambient[0]
                            : c.index == 3     ? light().attenuation[0]
                                               : light().position[0];
        EXPECT_FLOAT_EQ(value, c.stored) << c.edit << " " << c.typed;
        EXPECT_EQ(textOf(dialog_, c.edit), c.shown) << c.edit << " " << c.typed;
    }
    // The trackbar follows: 90 degrees on the cut-off's, and from the trackbar no cone between
    // 90 and 180 either.
    EXPECT_EQ(positionOf(dialog_, cutoffBar), 90);
    slide(dialog_, cutoffBar, 135);
    EXPECT_EQ(light().spotCutoff, 90.0f);
    EXPECT_EQ(textOf(dialog_, cutoffEdit), "90.0");
    slide(dialog_, cutoffBar, 30);
    EXPECT_EQ(light().spotCutoff, 30.0f);
}

TEST_F(LightDialogTest, PointAndParallelSetTheTypeOfTheLight) {
    click(dialog_, pointButton);
    EXPECT_EQ(light().pointLight, 1);
    EXPECT_EQ(light().position[3], 1.0f);
    EXPECT_TRUE(isOn(dialog_, pointButton));
    type(dialog_, cutoffEdit, "45");
    click(dialog_, parallelButton);
    EXPECT_EQ(light().pointLight, 0);
    EXPECT_EQ(light().position[3], 0.0f);
    EXPECT_EQ(light().spotCutoff, 180.0f);
    EXPECT_EQ(textOf(dialog_, cutoffEdit), "180.00");
    EXPECT_TRUE(isOn(dialog_, parallelButton));
    EXPECT_FALSE(isOn(dialog_, pointButton));
}

TEST_F(LightDialogTest, TheListShowsEachLight) {
    scene_->lights[2].on = 1;
    scene_->lights[2].diffuse[0] = 0.25f;
    clickItem(dialog_, lightList, 1);
    EXPECT_FALSE(isOn(dialog_, lightOn));
    clickItem(dialog_, lightList, 2);
    EXPECT_TRUE(isOn(dialog_, lightOn));
    EXPECT_EQ(textOf(dialog_, 133), "0.25");
    EXPECT_EQ(GetFocus(), GetDlgItem(dialog_, lightList));
    // " Light on" and " Worldpos." switch the light shown.
    click(dialog_, lightOn);
    click(dialog_, worldPosBox);
    EXPECT_EQ(scene_->lights[2].on, 0);
    EXPECT_EQ(scene_->lights[2].worldPos, 0);
    EXPECT_FALSE(isOn(dialog_, lightOn));
    EXPECT_EQ(light().on, 1);
}

// Cancel puts back all eight lights exactly as they were, the type of the light included; OK
// keeps the changes, the field still being typed in too.
TEST_F(LightDialogTest, CancelRestoresEveryLightAndOkKeepsTheChanges) {
    cLight before[8];
    for (int i = 0; i < 8; ++i) {
        std::memcpy(static_cast<void *>(&before[i]), &scene_->lights[i], sizeof(cLight)); // every byte
    }
    slide(dialog_, ambientRedBar, 80);
    type(dialog_, cutoffEdit, "30");
    type(dialog_, constantEdit, "0.5");
    clickItem(dialog_, lightList, 5);
    click(dialog_, lightOn);
    click(dialog_, pointButton);
    click(dialog_, worldPosBox);
    slide(dialog_, diffuseRedBar, 10);
    ASSERT_FALSE(sameLight(light(5), before[5]));
    click(dialog_, IDCANCEL);
    EXPECT_FALSE(IsWindow(dialog_));
    for (int i = 0; i < 8; ++i) {
        EXPECT_TRUE(sameLight(scene_->lights[i], before[i])) << i;
    }

    command(20009);
    HWND again = scene_->lightDialog;
    ASSERT_TRUE(IsWindow(again));
    slide(again, diffuseRedBar, 20);
    SetFocus(GetDlgItem(again, exponentEdit));
    SetDlgItemTextA(again, exponentEdit, "0.75");
    click(again, IDOK);
    EXPECT_FALSE(IsWindow(again));
    EXPECT_FLOAT_EQ(light().diffuse[2], 0.20f);
    EXPECT_FLOAT_EQ(light().spotExponent, 0.75f);
}

TEST_F(LightDialogTest, UpdateDecidesWhetherChangesRender) {
    int before = presented();
    slide(dialog_, ambientRedBar, 30);
    EXPECT_EQ(presented(), before + 1);

    click(dialog_, updateBox); // unchecked: this click renders once, the moves after it none
    EXPECT_FALSE(isOn(dialog_, updateBox));
    before = presented();
    slide(dialog_, ambientRedBar, 50);
    type(dialog_, cutoffEdit, "20");
    EXPECT_EQ(presented(), before);
    EXPECT_FLOAT_EQ(light().ambient[0], 0.50f);
    click(dialog_, updateBox);
    EXPECT_EQ(presented(), before + 1);
}

TEST_F(LightDialogTest, TheDiffuseTrackbarDarkensThePicture) {
    const int lit = brightness(pixel(50, 50));
    ASSERT_GT(lit, 60);
    slide(dialog_, diffuseRedBar, 0);
    EXPECT_LT(brightness(pixel(50, 50)), lit - 40);
}

TEST_F(LightDialogTest, HelpOpensTheLightPage) {
    EXPECT_EQ(helpPage(dialog_), "fsSettingLight.html");
    EXPECT_TRUE(IsWindow(dialog_));
}

// After a commit the focus stays where the person put it: Tab and clicks go from field to field.
TEST_F(LightDialogTest, LeavingAnEditKeepsTheFocusWhereItWent) {
    type(dialog_, ambientRed, "0.3", ambientGreen);
    EXPECT_EQ(GetFocus(), GetDlgItem(dialog_, ambientGreen));
    SetFocus(GetDlgItem(dialog_, positionX));
    pressKey(GetFocus(), VK_TAB);
    EXPECT_EQ(GetFocus(), GetDlgItem(dialog_, 105));
}

TEST_F(LightDialogTest, EnterThroughTheLoopPressesOk) {
    SetFocus(GetDlgItem(dialog_, ambientRed));
    SetDlgItemTextA(dialog_, ambientRed, "0.9");
    pressKey(GetFocus(), VK_RETURN);
    EXPECT_FALSE(IsWindow(dialog_));
    EXPECT_FLOAT_EQ(light().ambient[0], 0.9f);
}

// Each dialog edits the scene it was opened for, whichever scene drew last, and Cancel puts back
// only its own scene's lights.
TEST_F(LightDialogTest, EachDialogKeepsToItsScene) {
    cScene *other = secondScene();
    ASSERT_NE(other, nullptr);
    ASSERT_EQ(smLightDialog(other), 1); // the direct path opens it for the current scene
    EXPECT_EQ(other->lightDialog, nullptr);
    CURRENT_SCENE = other;
    ASSERT_EQ(smLightDialog(other), 1);
    CURRENT_SCENE = scene_;
    HWND otherDialog = other->lightDialog;
    ASSERT_TRUE(IsWindow(otherDialog));
    ASSERT_NE(otherDialog, dialog_);

    other->render(); // the other scene is the active one now
    slide(dialog_, ambientRedBar, 60);
    slide(otherDialog, ambientRedBar, 20);
    EXPECT_FLOAT_EQ(light().ambient[0], 0.60f);
    EXPECT_FLOAT_EQ(other->lights[0].ambient[0], 0.20f);

    click(otherDialog, IDCANCEL);
    EXPECT_FLOAT_EQ(other->lights[0].ambient[0], 0.10f);
    EXPECT_FLOAT_EQ(light().ambient[0], 0.60f);
    click(dialog_, IDCANCEL);
    EXPECT_FLOAT_EQ(light().ambient[0], 0.10f);
}

TEST_F(LightDialogTest, TheDialogGoesWithItsScenesWindow) {
    cScene *other = secondScene();
    ASSERT_NE(other, nullptr);
    CURRENT_SCENE = other;
    smLightDialog(other);
    smViewDialog(other);
    CURRENT_SCENE = scene_;
    HWND light = other->lightDialog, view = other->viewDialog;
    ASSERT_TRUE(IsWindow(light));
    ASSERT_TRUE(IsWindow(view));
    DestroyWindow(other->window);
    EXPECT_FALSE(IsWindow(light));
    EXPECT_FALSE(IsWindow(view));
    EXPECT_EQ(other->lightDialog, nullptr);
    EXPECT_EQ(other->viewDialog, nullptr);
}

TEST_F(LightDialogTest, AnEmptySceneOpensNoDialog) {
    click(dialog_, IDCANCEL);
    smClearScene();
    command(20009);
    EXPECT_EQ(scene_->lightDialog, nullptr);
}
