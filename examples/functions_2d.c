/* functions_2d.c — the 2D functions: every 2D drawing node, pens, brushes, fonts and mix modes.
 *
 * A scene without 3D content: its 2D list alone makes the picture. State nodes (pen, brush,
 * font, background colour and mode, mix mode, position) act on every drawing node after them,
 * as GDI's selected objects do; text takes the colour of the last pen node created before it.
 * Headless the program writes its picture to functions_2d.bmp and ends.
 */
#include "scene_window.h"

static void label(const char *text, int x, int y) {
    snText2D(NULL, text, x, y);
}

static void buildScene(HWND window, int index) {
    static const POINT zigzag[] = {{20, 200}, {45, 170}, {70, 200}, {95, 170}, {120, 200}};
    static const POINT wave[] = {{150, 200}, {180, 130}, {220, 250}, {250, 180}};
    static const POINT star[] = {{330, 130}, {345, 195}, {290, 155}, {370, 155}, {315, 195}};
    HPEN white = smCreatePen2D(1.0f, 1.0f, 1.0f, 1, PS_SOLID);

    /* Coordinates are window pixels, not offsets from the current position. */
    smRelToPos2D(FALSE);

    /* Pens: width and style; lines, a line-to chain from a moved position, a rectangle. */
    snPen2D(NULL, smCreatePen2D(1.0f, 0.3f, 0.3f, 5, PS_SOLID));
    snLine2D(NULL, 20, 40, 120, 40);
    snPen2D(NULL, smCreatePen2D(0.3f, 1.0f, 0.3f, 1, PS_DASH));
    snMoveTo2D(NULL, 20, 60);
    snLineTo2D(NULL, 70, 100);
    snLineTo2D(NULL, 120, 60);

    /* Brushes: a solid and a hatched fill, framed by the current pen. */
    snPen2D(NULL, white);
    snBrush2D(NULL, smCreateBrush2D(0.2f, 0.4f, 1.0f, BS_SOLID, 0));
    snRectangle2D(NULL, 150, 30, 230, 100);
    snBrush2D(NULL, smCreateBrush2D(1.0f, 0.8f, 0.1f, BS_HATCHED, HS_DIAGCROSS));
    snPie2D(NULL, 250, 30, 330, 110, 330, 70, 290, 30);

    /* Arcs and circles: a full circle, a quarter of one, an arc of an ellipse. */
    snPen2D(NULL, smCreatePen2D(0.9f, 0.5f, 1.0f, 3, PS_SOLID));
    snCircle2D(NULL, 360, 60, 25, 0.0f, 360.0f);
    snCircle2D(NULL, 360, 60, 12, 0.0f, 90.0f);
    snArc2D(NULL, 20, 110, 120, 160, 120, 135, 20, 135);

    /* Poly nodes: a polyline, a Bezier curve, and a star filled by the winding rule. */
    snPen2D(NULL, smCreatePen2D(0.3f, 1.0f, 1.0f, 2, PS_SOLID));
    snPolyLine2D(NULL, zigzag, 5, FALSE);
    snPolyBezier2D(NULL, wave, 4, FALSE);
    snPen2D(NULL, white);
    snBrush2D(NULL, smCreateBrush2D(1.0f, 0.5f, 0.0f, BS_SOLID, 0));
    snPolygon2D(NULL, star, 5, WINDING);

    /* A row of pixels. */
    for (index = 0; index < 40; index += 2) {
        snPixel2D(NULL, 20 + index * 2, 220);
    }

    /* Mix mode: an inverting bar across the blue rectangle and the pie. */
    snForeMix2D(NULL, R2_NOT);
    snBrush2D(NULL, smCreateBrush2D(1.0f, 1.0f, 1.0f, BS_SOLID, 0));
    snRectangle2D(NULL, 140, 60, 340, 75);
    snForeMix2D(NULL, R2_COPYPEN);

    /* Fonts and text: opaque text on a background colour, a block of wrapped text. */
    snFont2D(NULL, smCreateFont2D("Arial", 20, FW_BOLD, TRUE, FALSE));
    snPen2D(NULL, smCreatePen2D(0.1f, 0.1f, 0.1f, 1, PS_SOLID));
    snBackMode2D(NULL, OPAQUE);
    snBackColor2D(NULL, 1.0f, 0.9f, 0.3f);
    label("Dizivava 2D", 20, 240);
    snFont2D(NULL, smCreateFont2D("Arial", 14, FW_NORMAL, FALSE, TRUE));
    snPen2D(NULL, white);
    snBackMode2D(NULL, TRANSPARENT);
    snTextBlock2D(NULL, "Pens, brushes, fonts and mix modes over lines, arcs, pies, polygons and text.", 200,
                  230, 390, 290, DT_WORDBREAK | DT_CENTER);
}

int main(int argc, char **argv) {
    static const SceneExample example = {
        "functions_2d", "Dizivava: the 2D functions", 400, 300, 1, buildScene, NULL};
    return runSceneExample(&example, argc, argv);
}
