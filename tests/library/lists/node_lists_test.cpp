// The node lists of a scene: where added nodes go (the cursor and its insert mode), what
// removing and clearing do to the cursor and the content flags, nested groups, and the
// selection names of nodes.
#include "scene_fixture.h"

#include "scene/selection_names.h"

#include <functional>

namespace {

constexpr int shape3D = 1003; // a box
constexpr int shape2D = 3005; // a 2D line

class NodeListsTest : public SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        scene_ = &detachedScene();
    }

    cNode *node3D(char label) { return new RecordingNode(shape3D, label, &drawn_); }
    cNode *added3D(char label) {
        cNode *node = node3D(label);
        EXPECT_EQ(smAddNode(node), 1);
        return node;
    }

    // The labels of the current 3D group's children, in order.
    std::string order() const {
        std::string labels;
        for (cNode *node : childrenOf(*scene_->group3D)) {
            labels += static_cast<RecordingNode *>(node)->label;
        }
        return labels;
    }

    cScene *scene_ = nullptr;
    std::string drawn_;
};

TEST_F(NodeListsTest, TheFirstNodeOfAnEmptyListSetsTheCursorAndTheContentFlag) {
    cNode *first = added3D('a');
    EXPECT_EQ(scene_->root3D->first, first);
    EXPECT_EQ(scene_->root3D->last, first);
    EXPECT_EQ(scene_->root3D->cursor, first);
    EXPECT_EQ(scene_->has3D, 1);
    EXPECT_EQ(scene_->has2D, 0);

    scene_->has3D = 0;
    added3D('b'); // a second node does not look at the flags
    EXPECT_EQ(scene_->has3D, 0);

    cNode *line = new RecordingNode(shape2D, 'l');
    EXPECT_EQ(smAddNode2D(line), 1);
    EXPECT_EQ(scene_->root2D->first, line);
    EXPECT_EQ(scene_->has2D, 1);
}

TEST_F(NodeListsTest, TheFlagFollowsTheNodesKindWhicheverListReceivesIt) {
    // A 2D node put first into the 3D list sets has2D: the flag belongs to the kind.
    smAddNode(new RecordingNode(shape2D, 'l'));
    EXPECT_EQ(scene_->has2D, 1);
    EXPECT_EQ(scene_->has3D, 0);
}

struct InsertCase {
    const char *name;
    std::function<void(NodeListsTest &, cNode *n1, cNode *n3)> moveCursor;
    const char *expected;
};

void PrintTo(const InsertCase &c, std::ostream *out) {
    *out << c.name;
}

class InsertModes : public NodeListsTest, public testing::WithParamInterface<InsertCase> {};

TEST_P(InsertModes, AddsXThenYWhereTheCursorSays) {
    cNode *n1 = added3D('1');
    added3D('2');
    cNode *n3 = added3D('3');
    GetParam().moveCursor(*this, n1, n3);
    added3D('X');
    added3D('Y');
    EXPECT_EQ(order(), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cursor, InsertModes,
    testing::Values(InsertCase{"Appending", [](NodeListsTest &, cNode *, cNode *) {}, "123XY"},
                    // Insert mode: every node goes in right after N1, so a run comes out reversed.
                    InsertCase{"AfterFirstInInsertMode",
                               [](NodeListsTest &, cNode *n1, cNode *) { smInsertAfter(n1, 1); }, "1YX23"},
                    // Normal mode: only the next node goes after N1; the cursor then returns to the end.
                    InsertCase{"AfterFirstOnce",
                               [](NodeListsTest &, cNode *n1, cNode *) { smInsertAfter(n1, 0); }, "1X23Y"},
                    // On the last node insertion degenerates to appending in order.
                    InsertCase{"AfterLastInInsertMode",
                               [](NodeListsTest &, cNode *, cNode *n3) { smInsertAfter(n3, 1); }, "123XY"}),
    [](const testing::TestParamInfo<InsertCase> &info) { return info.param.name; });

TEST_F(NodeListsTest, InsertingAfterTheLastNodeMovesTheCursorWithTheNewNodes) {
    added3D('1');
    cNode *n3 = added3D('3');
    smInsertAfter(n3, 1);
    cNode *x = added3D('X');
    EXPECT_EQ(scene_->group3D->cursor, x);
    cNode *y = added3D('Y');
    EXPECT_EQ(scene_->group3D->cursor, y);
    EXPECT_EQ(scene_->group3D->last, y);
}

struct RemoveCase {
    const char *name;
    int removed;       // index of the node removed from a, b, c (-1: a node of no list)
    int cursorBefore;  // index of the cursor node (insert mode) before
    const char *after; // the list afterwards
    int returned;      // index of the node returned, -1 for null
    int cursorAfter;   // index of the cursor node afterwards
};

void PrintTo(const RemoveCase &c, std::ostream *out) {
    *out << c.name;
}

class Removal : public NodeListsTest, public testing::WithParamInterface<RemoveCase> {};

TEST_P(Removal, UnlinksTheNodeAndKeepsTheCursorOnTheList) {
    const RemoveCase &c = GetParam();
    cNode *nodes[3] = {added3D('a'), added3D('b'), added3D('c')};
    smInsertAfter(nodes[c.cursorBefore], 1);
    cNode *foreign = node3D('f');
    cNode *returned = smDelNode(c.removed < 0 ? foreign : nodes[c.removed]);
    EXPECT_EQ(order(), c.after);
    EXPECT_EQ(returned, c.returned < 0 ? nullptr : nodes[c.returned]);
    EXPECT_EQ(scene_->group3D->cursor, nodes[c.cursorAfter]);
    EXPECT_EQ(scene_->group3D->insertMode, 1);
    delete foreign;
}

INSTANTIATE_TEST_SUITE_P(
    Nodes, Removal,
    testing::Values(RemoveCase{"TheCursorNodeStepsBackToItsPredecessor", 1, 1, "ac", 2, 0},
                    RemoveCase{"TheLastNodeMakesItsPredecessorLast", 2, 0, "ab", -1, 0},
                    RemoveCase{"TheLastNodeUnderTheCursor", 2, 2, "ab", -1, 1},
                    RemoveCase{"TheFirstNodeReturnsTheNewFirst", 0, 2, "bc", 1, 2},
                    RemoveCase{"TheFirstNodeUnderTheCursorMovesItToTheSecond", 0, 0, "bc", 1, 1},
                    RemoveCase{"ANodeOfNoListChangesNothing", -1, 1, "abc", -1, 1}),
    [](const testing::TestParamInfo<RemoveCase> &info) { return info.param.name; });

TEST_F(NodeListsTest, RemovingTheLastNodeOfAListEmptiesItAndEndsInsertMode) {
    cNode *only = added3D('a');
    smInsertAfter(only, 1);
    EXPECT_EQ(smDelNode(only), nullptr);
    EXPECT_EQ(scene_->group3D->first, nullptr);
    EXPECT_EQ(scene_->group3D->last, nullptr);
    EXPECT_EQ(scene_->group3D->cursor, nullptr);
    EXPECT_EQ(scene_->group3D->insertMode, 0);
    RecordingNode foreign(shape3D, 'x');
    EXPECT_EQ(smDelNode(&foreign), nullptr) << "nothing to remove from an empty list";
    EXPECT_EQ(smDelNode(nullptr), nullptr);
}

TEST_F(NodeListsTest, DeletingNodesOneByOneLeavesTheContentFlagSet) {
    smDelNode(added3D('a'));
    EXPECT_EQ(scene_->has3D, 1);
}

TEST_F(NodeListsTest, GroupsNestAndCloseOneLevelAtATime) {
    EXPECT_EQ(smGroupEnd(), scene_->root3D) << "closing at the root changes nothing";
    cNode *outer = snGroup();
    ASSERT_NE(outer, nullptr);
    EXPECT_EQ(outer->type, 1007);
    EXPECT_EQ(scene_->group3D, outer);
    EXPECT_EQ(scene_->root3D->first, outer);
    cNode *inner = snGroup();
    EXPECT_EQ(static_cast<cGroup *>(inner)->parent, outer);
    EXPECT_EQ(static_cast<cGroup *>(outer)->first, inner);
    EXPECT_EQ(smGroupEnd(), outer);
    EXPECT_EQ(scene_->group3D, outer);
    EXPECT_EQ(smGroupEnd(), scene_->root3D);
    EXPECT_EQ(smGroupEnd(), scene_->root3D);
}

TEST_F(NodeListsTest, OnlyTheCurrentGroupIsSearchedForANodeToDelete) {
    cNode *group = snGroup();
    cNode *inside = added3D('i');
    smGroupEnd();
    EXPECT_EQ(smDelNode(inside), nullptr);
    EXPECT_EQ(static_cast<cGroup *>(group)->first, inside);

    scene_->group3D = static_cast<cGroup *>(group); // the group current again
    EXPECT_EQ(smDelNode(inside), nullptr);          // it had no following node
    EXPECT_EQ(static_cast<cGroup *>(group)->first, nullptr);
}

TEST_F(NodeListsTest, ClearingWithAGroupOpenEmptiesOnlyThatGroupButClearsTheFlag) {
    cNode *outside = added3D('o');
    cGroup *group = static_cast<cGroup *>(snGroup());
    added3D('i');
    added3D('j');
    EXPECT_EQ(smClearScene(), 1);
    EXPECT_EQ(group->first, nullptr);
    EXPECT_EQ(group->cursor, nullptr);
    EXPECT_EQ(childrenOf(*scene_->root3D), (std::vector<cNode *>{outside, group}));
    EXPECT_EQ(scene_->has3D, 0);

    smAddNode2D(new RecordingNode(shape2D, 'l'));
    EXPECT_EQ(smClearScene2D(), 1);
    EXPECT_EQ(scene_->root2D->first, nullptr);
    EXPECT_EQ(scene_->has2D, 0);
}

TEST_F(NodeListsTest, DrawingAGroupDrawsItsSubtreeInListOrder) {
    added3D('a');
    snGroup();
    added3D('b');
    smGroupEnd();
    added3D('c');
    scene_->root3D->draw();
    EXPECT_EQ(drawn_, "abc");
}

TEST_F(NodeListsTest, AddedNodesHaveSelectionNamesUntilTheyAreDeleted) {
    cNode *a = added3D('a');
    cNode *b = added3D('b');
    const GLuint nameA = selectionName(a);
    const GLuint nameB = selectionName(b);
    EXPECT_NE(nameA, 0u);
    EXPECT_NE(nameA, nameB);
    EXPECT_EQ(nodeForSelectionName(nameA), a);
    EXPECT_EQ(nodeForSelectionName(nameB), b);

    smDelNode(a);
    EXPECT_EQ(nodeForSelectionName(nameA), nullptr);
    smClearScene();
    EXPECT_EQ(nodeForSelectionName(nameB), nullptr);
    EXPECT_EQ(nodeForSelectionName(0), nullptr);
}

} // namespace
