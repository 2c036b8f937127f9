/* BuilderDemo.cpp — Dizivava from C++, linked with the build that checks its arguments
 * (Roverora20r): a pointer the library cannot read is refused with a message, a broken
 * precondition ends the program and names the condition.
 *
 * The scene is a ring of coloured cubes round a sphere, built by a small C++ class. Headless the
 * program writes its picture to BuilderDemo.bmp and ends.
 */
#include "scene_window.h"

#include <cmath>

class Ring {
public:
    explicit Ring(int cubes) : cubes_(cubes) {}

    void build() const {
        for (int i = 0; i < cubes_; ++i) {
            const float angle = float(i) * 6.2831853f / float(cubes_);
            snPushMatrix();
            snTranslate(nullptr, vec3(1.8f * std::cos(angle), 1.2f * std::sin(angle), 0.0f));
            snRotate(nullptr, 30.0f + 20.0f * float(i), vec3(1.0f, 1.0f, 0.0f), 0.0f);
            snColorRGB(nullptr, 0.5f + 0.5f * std::cos(angle), 0.5f + 0.5f * std::sin(angle), 0.6f);
            snBox(nullptr, vec3(-0.25f, -0.25f, -0.25f), vec3(0.25f, 0.25f, 0.25f), VX_OUTSIDE);
            snPopMatrix();
        }
        snColorRGB(nullptr, 0.9f, 0.9f, 0.95f);
        snSphere(nullptr, 0.6f, 32, 16, VX_FILL, VX_SMOOTH, VX_OUTSIDE);
    }

private:
    int cubes_;
};

int main(int argc, char **argv) {
    static const SceneExample example = {
        "BuilderDemo", "Dizivava C++ demo", 400, 300, 1, [](HWND, int) { Ring(10).build(); }, nullptr};
    return runSceneExample(&example, argc, argv);
}
