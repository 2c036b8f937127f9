// Named viewpoints: the list and its menu items, the name prompt, deleting with and without a
// name, and going back to a stored camera.
#include "commands_fixture.h"

#include <cstring>
#include <vector>

using Items = std::vector<std::string>;

// A new scene starts with "Default" at id 20200. The next add returns 1 and takes 20201. The menu
// lists the viewpoints in order, then a separator and the two commands.
TEST_F(CommandsTest, ANewSceneListsItsInitialViewpointAndAddsBelowIt) {
    ASSERT_NE(scene_->viewpoints.head, nullptr);
    EXPECT_EQ(scene_->viewpoints.head->id, 20200);
    EXPECT_STREQ(scene_->viewpoints.head->name, "Default");
    EXPECT_EQ(smViewpointAdd("Second", nullptr), 1);
    EXPECT_EQ(scene_->viewpoints.tail->id, 20201);
    EXPECT_EQ(viewpointItems(), (Items{"Default", "Second", "-", "Add Viewpoint", "Delete Viewpoint"}));
}

// Ids rise along the list and are never given twice, so each item applies and deletes its own
// viewpoint; an emptied list starts at 20200 again.
TEST_F(CommandsTest, ViewpointIdsStayUniqueAfterDeletions) {
    // Trace: A gets 20201 and B gets 20202. After A is deleted, C gets 20203, not 20201. Each menu
    // item's id is its viewpoint's id.
    smViewpointAdd("A", nullptr);
    smViewpointAdd("B", nullptr);
    EXPECT_EQ(smViewpointDel("A"), 1);
    smViewpointAdd("C", nullptr);
    std::vector<int> ids;
    for (const cViewpoint *v = scene_->viewpoints.head; v != nullptr; v = v->next) {
        ids.push_back(v->id);
    }
    EXPECT_EQ(ids, (std::vector<int>{20200, 20202, 20203}));
    EXPECT_EQ(viewpointItems(), (Items{"Default", "B", "C", "-", "Add Viewpoint", "Delete Viewpoint"}));
    HMENU popup = GetSubMenu(GetSubMenu(scene_->sceneMenu, 0), 0);
    EXPECT_EQ(GetMenuItemID(popup, 1), 20202u);
    EXPECT_EQ(GetMenuItemID(popup, 2), 20203u);

    // Deleting every entry empties both ends of the list, so the next add starts again at 20200.
    for (const char *name : {"Default", "B", "C"}) {
        EXPECT_EQ(smViewpointDel(name), 1) << name;
    }
    EXPECT_EQ(scene_->viewpoints.head, nullptr);
    EXPECT_EQ(scene_->viewpoints.tail, nullptr);
    smViewpointAdd("again", nullptr);
    EXPECT_EQ(scene_->viewpoints.head->id, 20200);
}

// Both a given name and a description's name are read up to 63 characters, so an 80-character name
// and an unterminated one both end at 63. The description's viewAngle of 50 is stored too.
TEST_F(CommandsTest, NamesAreCutTo63Characters) {
    const std::string longName(80, 'n');
    smViewpointAdd(longName.c_str(), nullptr);
    EXPECT_EQ(std::string(scene_->viewpoints.tail->name), longName.substr(0, 63));

    ViewpointDescription description;
    std::memset(&description, 'd', sizeof description.name); // no terminating zero at all
    description.position[0] = description.position[1] = description.position[2] = 1;
    description.axis[0] = 1, description.axis[1] = description.axis[2] = 0;
    description.angle = 30;
    description.viewAngle = 50;
    smViewpointAdd(nullptr, &description);
    EXPECT_EQ(std::string(scene_->viewpoints.tail->name), std::string(63, 'd'));
    EXPECT_EQ(scene_->viewpoints.tail->viewAngle, 50.0);
}

TEST_F(CommandsTest, WithoutANameThePromptAsksAndTakesAtMost49Characters) {
    // With neither a name nor a description, a prompt asks for the name. Sixty typed characters
    // keep 49, and command 20001 goes through the same prompt.
    answerDialog_ = typeName(std::string(60, 'x'));
    EXPECT_EQ(smViewpointAdd(nullptr, nullptr), 1);
    EXPECT_EQ(std::string(scene_->viewpoints.tail->name), std::string(49, 'x'));

    answerDialog_ = typeName("Tower");
    command(20001);
    EXPECT_STREQ(scene_->viewpoints.tail->name, "Tower");
}

TEST_F(CommandsTest, ACancelledOrEmptyPromptAddsNothing) {
    // An empty answer function and an empty typed name both return 0. head equal to tail means
    // only "Default" is left.
    for (auto answer : {std::function<void(HWND)>(), typeName("")}) {
        answerDialog_ = answer;
        EXPECT_EQ(smViewpointAdd(nullptr, nullptr), 0);
        EXPECT_EQ(scene_->viewpoints.head, scene_->viewpoints.tail);
    }
}

// Command 20002 asks about the current viewpoint. No keeps it and Yes deletes it. A named delete
// of an unknown name returns 0 without any box.
TEST_F(CommandsTest, DeletingAsksForTheCurrentViewpointUnlessNamed) {
    smViewpointAdd("Bridge", nullptr);
    boxAnswer_ = IDNO;
    command(20002);
    ASSERT_EQ(shown_.size(), 1u);
    EXPECT_EQ(shown_[0].text, "Do you want to delete viewpoint: Bridge");
    EXPECT_EQ(shown_[0].caption, "Delete Viewpoint");
    EXPECT_EQ(shown_[0].style, UINT(MB_YESNO | MB_SETFOREGROUND));
    EXPECT_STREQ(scene_->viewpoints.tail->name, "Bridge");

    boxAnswer_ = IDYES;
    command(20002);
    EXPECT_STREQ(scene_->viewpoints.tail->name, "Default");
    EXPECT_EQ(viewpointItems(), (Items{"Default", "-", "Add Viewpoint", "Delete Viewpoint"}));

    shown_.clear();
    EXPECT_EQ(smViewpointDel("nowhere"), 0);
    EXPECT_TRUE(shown_.empty());
}

// With no viewpoint left, the box has only MB_SETFOREGROUND, so it shows just an OK button.
TEST_F(CommandsTest, DeletingFromAnEmptyListSaysSo) {
    smViewpointDel("Default");
    command(20002);
    ASSERT_EQ(shown_.size(), 1u);
    EXPECT_EQ(shown_[0].text, "No viewpoint to delete.");
    EXPECT_EQ(shown_[0].caption, "Delete Viewpoint");
    EXPECT_EQ(shown_[0].style, UINT(MB_SETFOREGROUND));
}

// A viewpoint stored while flying brings back the same picture after flying elsewhere.
TEST_F(CommandsTest, AViewpointStoredInFlyModeRestoresThePicture) {
    // 20201 is the id of "here", the entry after "Default". Applying it after looking elsewhere
    // must give the same pixels as the stored view.
    smActionMode(VX_FLY);
    smLookAt(0.2f, 0.1f, 4, 0.05f, 0, -1, 0, 1, 0);
    smViewpointAdd("here", nullptr);
    render();
    int width = 0, height = 0;
    const uint32_t *pixels = dzhostSurfacePixels(scene_->window, &width, &height);
    const std::vector<uint32_t> stored(pixels, pixels + width * height);

    smLookAt(0.5f, 0, 3, 0, 0.1f, -1, 0, 1, 0);
    ASSERT_NE(std::vector<uint32_t>(pixels, pixels + width * height), stored);
    command(20201);
    pixels = dzhostSurfacePixels(scene_->window, &width, &height);
    EXPECT_EQ(std::vector<uint32_t>(pixels, pixels + width * height), stored);
}

// "Default" brings back the initial field of view and eye. An unknown name and a null name both
// return 0.
TEST_F(CommandsTest, TheInitialViewpointRestoresTheFieldOfView) {
    const double initialAngle = scene_->viewpoints.head->viewAngle;
    scene_->angle = 80;
    smTranslation(3, 3, 3);
    EXPECT_EQ(smViewpointSet("Default"), 1);
    EXPECT_EQ(scene_->angle, initialAngle);
    EXPECT_EQ(scene_->eyePos[2], scene_->iniPos[2]);
    EXPECT_EQ(smViewpointSet("unknown"), 0);
    EXPECT_EQ(smViewpointSet(nullptr), 0);
}
