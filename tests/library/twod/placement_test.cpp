// The scene's 2D state and the placement of 2D nodes: what the state nodes record, coordinates
// relative to the pen position, the immediate draw, the pen colour of pixels and texts, and the
// 2D pass drawn over the swapped 3D picture.
#include "twod_fixture.h"

#include "twod/cobj_2d_lines.h"
#include "twod/cobj_2d_curves.h"
#include "twod/cobj_2d_state.h"
#include "twod/cobj_2d_placement.h"
#include "twod/cobj_2d_text.h"
#include "scene/window_mode.h"

using PlacementTest = TwoDTest;

// A fresh scene records the stock white pen, the stock black brush, the system font and the opaque
// background mode before any state node exists.
TEST_F(PlacementTest, AScenesTwoDStateStartsFromTheStockObjects) {
    EXPECT_EQ(scene_->curPen, GetStockObject(WHITE_PEN));
    EXPECT_EQ(scene_->curBrush, GetStockObject(BLACK_BRUSH));
    EXPECT_EQ(scene_->curFont, GetStockObject(SYSTEM_FONT));
    EXPECT_EQ(scene_->bkMode2D, OPAQUE);
}

// Each of the six state nodes is appended to the 2D list and writes its value into the scene at
// creation, without a render. The scene's has2D flag also becomes 1.
TEST_F(PlacementTest, StateNodesRecordTheirValueInTheScene) {
    HPEN redPen = pen(red);
    HBRUSH blueBrush = brush(blue);
    HFONT font = keep(CreateFontA(20, 0, 0, 0, 400, 0, 0, 0, 0, 0, 0, 0, 0, "Arial"));
    snPen2D(nullptr, redPen);
    snBrush2D(nullptr, blueBrush);
    snFont2D(nullptr, font);
    snBackColor2D(nullptr, 0.25f, 0.5f, 1);
    snBackMode2D(nullptr, TRANSPARENT);
    snForeMix2D(nullptr, R2_XORPEN);
    EXPECT_EQ(scene_->curPen, redPen);
    EXPECT_EQ(scene_->curBrush, blueBrush);
    EXPECT_EQ(scene_->curFont, font);
    // The back colour is kept as the floats given. It is converted to a COLORREF only when drawn.
    EXPECT_EQ(scene_->bkColor2D[0], 0.25f);
    EXPECT_EQ(scene_->bkColor2D[2], 1.0f);
    EXPECT_EQ(scene_->bkMode2D, TRANSPARENT);
    EXPECT_EQ(scene_->foreMix2D, R2_XORPEN);
    EXPECT_EQ(scene_->has2D, 1);
    EXPECT_EQ(childrenOf(*scene_->root2D).size(), 6u);
}

// The drawn state nodes act on the device context the render draws on.
TEST_F(PlacementTest, DrawnStateNodesSetTheDeviceContext) {
    HPEN redPen = pen(red);
    HFONT font = keep(CreateFontA(20, 0, 0, 0, 400, 0, 0, 0, 0, 0, 0, 0, 0, "Arial"));
    snPen2D(nullptr, redPen);
    snFont2D(nullptr, font);
    // The red 1.5 wraps to 382 minus 256, which is 126, and 0.5 truncates to 127. That gives
    // RGB(126,127,0) on the device context.
    snBackColor2D(nullptr, 1.5f, 0.5f, 0);
    snBackMode2D(nullptr, TRANSPARENT);
    snForeMix2D(nullptr, R2_NOT);
    snMoveTo2D(nullptr, 30, 40);
    render();
    const HDC dc = scene_->hdc;
    EXPECT_EQ(GetCurrentObject(dc, OBJ_PEN), redPen);
    EXPECT_EQ(GetCurrentObject(dc, OBJ_FONT), font);
    EXPECT_EQ(GetBkColor(dc), RGB(126, 127, 0));
    EXPECT_EQ(GetBkMode(dc), TRANSPARENT);
    EXPECT_EQ(GetROP2(dc), R2_NOT);
    POINT position = {};
    // The device context's own current position must agree with the scene's pos2D after the move
    // node is drawn.
    GetCurrentPositionEx(dc, &position);
    EXPECT_EQ(position.x, 30);
    EXPECT_EQ(position.y, 40);
    EXPECT_EQ(scene_->pos2D[0], 30);
    EXPECT_EQ(scene_->pos2D[1], 40);
}

TEST_F(PlacementTest, ARenderStartsTheListAtTheOriginWithTheCopyMix) {
    snPen2D(nullptr, pen(white));
    snLineTo2D(nullptr, 50, 0);
    // The device context is left with the no-op mix and a position of (100,100), and the scene's x
    // is set to 100. The render must reset all three, or the line-to would neither start at the
    // origin nor show.
    SetROP2(scene_->hdc, R2_NOP);
    MoveToEx(scene_->hdc, 100, 100, nullptr);
    scene_->pos2D[0] = 100;
    render();
    EXPECT_EQ(pixel(0, 0), white);
    EXPECT_EQ(pixel(49, 0), white);
    EXPECT_EQ(pixel(50, 0), black) << "the end point of a line is not drawn";
    EXPECT_EQ(GetROP2(scene_->hdc), R2_COPYPEN);
}

// With relToPos2D set, coordinates are offset by pos2D (100,50) once, at creation. The line's
// (0,0)-(10,10) becomes (100,50)-(110,60), and the line-to's (1,2) becomes (101,52).
TEST_F(PlacementTest, RelativeCoordinatesAddThePenPositionOnceWhenSet) {
    scene_->relToPos2D = 1;
    scene_->pos2D[0] = 100;
    scene_->pos2D[1] = 50;
    auto *line = static_cast<cLine2D *>(snLine2D(nullptr, 0, 0, 10, 10));
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->x1, 100);
    EXPECT_EQ(line->y1, 50);
    EXPECT_EQ(line->x2, 110);
    EXPECT_EQ(line->y2, 60);
    auto *lineTo = static_cast<cLineTo2D *>(snLineTo2D(nullptr, 1, 2));
    auto *moveTo = static_cast<cMoveTo2D *>(snMoveTo2D(nullptr, 1, 2));
    EXPECT_EQ(lineTo->x, 101);
    EXPECT_EQ(lineTo->y, 52);
    EXPECT_EQ(moveTo->x, 1) << "a move is never relative";
    EXPECT_EQ(moveTo->y, 2);

    // Only x of the position is reset. Resending data recomputes x1 as 0+0 while y1 keeps 0+50.
    scene_->pos2D[0] = 0;
    EXPECT_EQ(line->x1, 100) << "later positions do not move the node";
    snLine2D(line, 0, 0, 10, 10);
    EXPECT_EQ(line->x1, 0) << "new data is placed against the position of that moment";
    EXPECT_EQ(line->y1, 50);
}

// With the position at (7,3), every point is offset. The polyline's (2,2) becomes (9,5), the
// rectangle's x2 becomes 1+7, and the pie's yEnd becomes 3+3. The block's right and bottom become
// 10+7 and 10+3.
TEST_F(PlacementTest, EveryKindOfCoordinateIsRelative) {
    scene_->relToPos2D = 1;
    scene_->pos2D[0] = 7;
    scene_->pos2D[1] = 3;
    const POINT points[2] = {{1, 1}, {2, 2}};
    auto *polyline = static_cast<cPolyLine2D *>(snPolyLine2D(nullptr, points, 2, FALSE));
    auto *rectangle = static_cast<cRectangle2D *>(snRectangle2D(nullptr, 0, 0, 1, 1));
    auto *circle = static_cast<cCircle2D *>(snCircle2D(nullptr, 0, 0, 5, 0, 90));
    auto *pie = static_cast<cPie2D *>(snPie2D(nullptr, 0, 0, 1, 1, 2, 2, 3, 3));
    auto *pixelNode = static_cast<cPixel2D *>(snPixel2D(nullptr, 0, 0));
    auto *text = static_cast<cText2D *>(snText2D(nullptr, "a", 0, 0));
    auto *block = static_cast<cTextBlock2D *>(snTextBlock2D(nullptr, "a", 0, 0, 10, 10, 0));
    EXPECT_EQ(polyline->points.points()[1].x, 9);
    EXPECT_EQ(polyline->points.points()[1].y, 5);
    EXPECT_EQ(rectangle->x2, 8);
    EXPECT_EQ(circle->x, 7);
    EXPECT_EQ(circle->r, 5) << "the radius is a length";
    EXPECT_EQ(pie->yEnd, 6);
    EXPECT_EQ(pixelNode->y, 3);
    EXPECT_EQ(text->x, 7);
    EXPECT_EQ(block->rect.right, 17);
    EXPECT_EQ(block->rect.bottom, 13);
}

TEST_F(PlacementTest, SmRelToPos2DSwitchesTheCurrentScenesFlag) {
    smRelToPos2D(TRUE);
    EXPECT_EQ(scene_->relToPos2D, 1);
    smRelToPos2D(FALSE);
    EXPECT_EQ(scene_->relToPos2D, 0);
}

// The first render gives the window a frame. With initDraw2D set, each new or resent node is drawn
// on the spot, without another render.
TEST_F(PlacementTest, WithInitDrawANewNodeShowsBeforeTheNextRender) {
    render();
    scene_->initDraw2D = 1;
    snPen2D(nullptr, pen(white));
    snBrush2D(nullptr, brush(green));
    snRectangle2D(nullptr, 10, 10, 20, 20);
    EXPECT_EQ(pixel(15, 15), green);
    EXPECT_EQ(pixel(10, 10), white);
    // Modified in place, it is drawn again where its new data says.
    cNode *moved = snRectangle2D(nullptr, 40, 40, 50, 50);
    EXPECT_EQ(pixel(45, 45), green);
    snRectangle2D(moved, 60, 60, 70, 70);
    EXPECT_EQ(pixel(65, 65), green);
}

// Without initDraw2D, creating the node changes nothing until render. No brush node exists, so the
// fill is GDI's default.
TEST_F(PlacementTest, WithoutInitDrawANewNodeWaitsForTheRender) {
    render();
    snRectangle2D(nullptr, 10, 10, 20, 20);
    EXPECT_EQ(pixel(15, 15), black);
    render();
    EXPECT_EQ(pixel(15, 15), white) << "GDI's default white brush";
}

// The recorded pen and brush are not selected by the scene: until a pen or brush node is drawn,
// the device context draws with GDI's own defaults, and a pass keeps what the last one selected.
TEST_F(PlacementTest, TheDeviceContextKeepsItsSelectionsBetweenPasses) {
    cNode *rectangle = snRectangle2D(nullptr, 10, 10, 20, 20);
    render();
    EXPECT_EQ(pixel(10, 15), black) << "GDI's default black pen";
    EXPECT_EQ(pixel(15, 15), white) << "GDI's default white brush";
    // After smInsertAfter2D(rectangle, FALSE), the pen and brush nodes are placed after the
    // rectangle. The first render draws it before they are selected. The second pass starts with
    // the red pen and blue brush that the first left on the device context.
    smInsertAfter2D(rectangle, FALSE);
    snPen2D(nullptr, pen(red));
    snBrush2D(nullptr, brush(blue));
    render();
    EXPECT_EQ(pixel(10, 15), black) << "the pen comes after the rectangle in the list";
    render();
    EXPECT_EQ(pixel(10, 15), red) << "the previous pass left the red pen selected";
    EXPECT_EQ(pixel(15, 15), blue);
}

// In the window mode the window thread owns the device context: the node waits for the render.
TEST_F(PlacementTest, InTheWindowModeANewNodeIsNotDrawnAtOnce) {
    scene_->initDraw2D = 1;
    std::string drawn;
    // The recording node appends its letter to drawn each time it is drawn, which shows whether
    // drawIfImmediate drew it.
    RecordingNode node(3005, 'l', &drawn);
    // With windowModeFlag set, drawIfImmediate must draw nothing even though initDraw2D is 1. It
    // is cleared again before the second call.
    windowModeFlag = 1;
    drawIfImmediate(node);
    windowModeFlag = 0;
    EXPECT_EQ(drawn, "");
    drawIfImmediate(node);
    EXPECT_EQ(drawn, "l");
}

// Only the pen's colour is read back, when a text or pixel node is made.
TEST_F(PlacementTest, TextsAndPixelsTakeTheRecordedPensColourAtCreation) {
    // The text and the pixel made before any pen node take the white of the recorded stock pen.
    // Those made after the red pen node take red.
    auto *firstText = static_cast<cText2D *>(snText2D(nullptr, "W", 10, 10));
    auto *firstPixel = static_cast<cPixel2D *>(snPixel2D(nullptr, 5, 5));
    cNode *penNode = snPen2D(nullptr, pen(red));
    auto *laterText = static_cast<cText2D *>(snText2D(nullptr, "W", 10, 40));
    auto *laterBlock = static_cast<cTextBlock2D *>(snTextBlock2D(nullptr, "W", 10, 70, 100, 100, 0));
    auto *laterPixel = static_cast<cPixel2D *>(snPixel2D(nullptr, 6, 6));
    EXPECT_EQ(firstText->colour, white);
    EXPECT_EQ(firstPixel->colour, white);
    EXPECT_EQ(laterText->colour, red);
    EXPECT_EQ(laterBlock->colour, red);
    EXPECT_EQ(laterPixel->colour, red);

    // A pen put before an existing text afterwards does not change it.
    smInsertAfter2D(penNode, FALSE);
    snPen2D(nullptr, pen(blue));
    EXPECT_EQ(childrenOf(*scene_->root2D)[3]->type, cPen2D::typeNumber);
    EXPECT_EQ(laterText->colour, red);
}

// Resending to a node of another class returns null and changes nothing. Resending to a line
// returns the line with its new data. In either case no node is added, so the list keeps its two
// children.
TEST_F(PlacementTest, ACreatingExportRefusesANodeOfAnotherClass) {
    cNode *line = snLine2D(nullptr, 0, 0, 1, 1);
    cNode *pixelNode = snPixel2D(nullptr, 0, 0);
    EXPECT_EQ(snRectangle2D(line, 1, 2, 3, 4), nullptr);
    EXPECT_EQ(snPolyLine2D(pixelNode, nullptr, 0, FALSE), nullptr);
    EXPECT_EQ(snPolyBezier2D(line, nullptr, 0, FALSE), nullptr) << "polyline and Bezier are two classes";
    EXPECT_EQ(snArc2D(line, 0, 0, 0, 0, 0, 0, 0, 0), nullptr);
    EXPECT_EQ(snPie2D(line, 0, 0, 0, 0, 0, 0, 0, 0), nullptr);
    EXPECT_EQ(snPen2D(line, nullptr), nullptr);
    EXPECT_EQ(snBrush2D(line, nullptr), nullptr) << "pen, brush and font are three classes";
    EXPECT_EQ(snLine2D(line, 5, 6, 7, 8), line);
    EXPECT_EQ(static_cast<cLine2D *>(line)->y2, 8);
    EXPECT_EQ(childrenOf(*scene_->root2D).size(), 2u);
}

// The 3D picture is swapped to the window first; the 2D list then draws over it.
TEST_F(PlacementTest, TwoDNodesAreDrawnOverTheSwappedThreeDPicture) {
    // Green in the 3D picture outside the rectangle, and blue and white inside it, show that the
    // 2D list is drawn after the 3D picture and not cleared by it.
    scene_->backColor[1] = 1.0f; // the 3D picture is green
    snColorRGB(nullptr, 1, 1, 1);
    snPen2D(nullptr, pen(white));
    snBrush2D(nullptr, brush(blue));
    snRectangle2D(nullptr, 20, 20, 60, 60);
    render();
    EXPECT_EQ(pixel(100, 100), green);
    EXPECT_EQ(pixel(40, 40), blue);
    EXPECT_EQ(pixel(20, 40), white);
    render();
    EXPECT_EQ(pixel(40, 40), blue) << "every frame draws the 2D list again";
}
