// The scene's background colour: the clear colour of the 3D frame, and the brush that fills the
// window of a scene without 3D content.
#include "scene/cscene.h"
#include "scene/scene_call.h"
#include "twod/colour_ref.h"

int cScene::setBackground(float red, float green, float blue) {
    backColor[0] = red;
    backColor[1] = green;
    backColor[2] = blue;
    // OpenGL clamps the clear colour; the brush wraps each component to its low 8 bits.
    HBRUSH brush = CreateSolidBrush(colorRefFromFloats(red, green, blue));
    if (backBrush != nullptr) {
        DeleteObject(backBrush);
    }
    backBrush = brush;
    return 1;
}

extern "C" int smBackground(float red, float green, float blue) {
    const float block[3] = {red, green, blue};
    return sceneCall("smBackground", msgBackground, reinterpret_cast<WPARAM>(block), 0,
                     [&](cScene &scene) { return scene.setBackground(red, green, blue); });
}
