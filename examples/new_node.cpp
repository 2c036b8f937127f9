/* new_node.cpp — a node class of the application's own: a C++ program derives from cNode, draws
 * with OpenGL in `draw`, and adds its nodes to the scene with smAddNode.
 *
 * cStar3D is a five-pointed star with depth, lit like the library's own shapes: it sends normals
 * and takes the current colour, so colour and transform nodes before it act on it as on any
 * node. cFrame2D is a 2D node: it draws a frame round the window with GDI after the 3D picture.
 * The scene owns the nodes once they are added and deletes them through cNode's virtual
 * destructor. Headless the program writes its picture to new_node.bmp.
 */
#include <DizivavaNode.h>

#include "scene_window.h"

#include <cmath>

/* A star of five points in the x–y plane, `depth` thick, outer radius 1. */
class cStar3D : public cNode {
public:
    static constexpr int classNumber = 1500; /* below 3000: a 3D node */

    cStar3D(float innerRadius, float depth) : cNode(classNumber), depth_(depth) {
        for (int i = 0; i < 10; ++i) {
            const float radius = i % 2 == 0 ? 1.0f : innerRadius;
            const float angle = 1.5707963f + float(i) * 3.14159265f / 5.0f;
            rim_[i][0] = radius * std::cos(angle);
            rim_[i][1] = radius * std::sin(angle);
        }
    }

    void draw() override {
        const float front = depth_ / 2, back = -depth_ / 2;
        for (int face = 0; face < 2; ++face) { /* the front and back faces, fans round the centre */
            const float z = face == 0 ? front : back;
            glNormal3f(0.0f, 0.0f, face == 0 ? 1.0f : -1.0f);
            glBegin(GL_TRIANGLE_FAN);
            glVertex3f(0.0f, 0.0f, z);
            for (int k = 0; k <= 10; ++k) {
                const int i = face == 0 ? k % 10 : (10 - k) % 10;
                glVertex3f(rim_[i][0], rim_[i][1], z);
            }
            glEnd();
        }
        glBegin(GL_QUADS); /* the sides */
        for (int i = 0; i < 10; ++i) {
            const float *a = rim_[i], *b = rim_[(i + 1) % 10];
            float normal[3] = {b[1] - a[1], a[0] - b[0], 0.0f};
            smNormalize(normal);
            glNormal3fv(normal);
            glVertex3f(a[0], a[1], back);
            glVertex3f(b[0], b[1], back);
            glVertex3f(b[0], b[1], front);
            glVertex3f(a[0], a[1], front);
        }
        glEnd();
    }

private:
    float depth_;
    float rim_[10][2];
};

/* A frame `width` pixels wide round the window's client area, in the given colour. */
class cFrame2D : public cNode {
public:
    static constexpr int classNumber = 3500; /* above 3000: a 2D node */

    cFrame2D(HWND window, COLORREF colour, int width) : cNode(classNumber), window_(window), width_(width) {
        brush_ = CreateSolidBrush(colour);
    }
    ~cFrame2D() override { DeleteObject(brush_); }

    void draw() override {
        RECT client, edge;
        HDC dc = GetDC(window_);
        GetClientRect(window_, &client);
        SetRect(&edge, 0, 0, client.right, width_);
        FillRect(dc, &edge, brush_);
        SetRect(&edge, 0, client.bottom - width_, client.right, client.bottom);
        FillRect(dc, &edge, brush_);
        SetRect(&edge, 0, 0, width_, client.bottom);
        FillRect(dc, &edge, brush_);
        SetRect(&edge, client.right - width_, 0, client.right, client.bottom);
        FillRect(dc, &edge, brush_);
        ReleaseDC(window_, dc);
    }

private:
    HWND window_;
    HBRUSH brush_;
    int width_;
};

static void buildScene(HWND window, int) {
    /* Two stars: a big golden one, and a small red one turned and moved aside. */
    snPushMatrix();
    snRotate(nullptr, -25.0f, vec3(1.0f, 1.0f, 0.0f), 0.0f);
    snColorRGB(nullptr, 1.0f, 0.8f, 0.15f);
    smAddNode(new cStar3D(0.45f, 0.35f));
    snPopMatrix();
    snPushMatrix();
    snTranslate(nullptr, vec3(1.6f, -0.9f, 0.5f));
    snRotate(nullptr, 40.0f, vec3(0.0f, 1.0f, 0.0f), 0.0f);
    snScale(nullptr, vec3(0.5f, 0.5f, 0.5f));
    snColorRGB(nullptr, 0.9f, 0.2f, 0.2f);
    smAddNode(new cStar3D(0.4f, 0.5f));
    snPopMatrix();

    smAddNode2D(new cFrame2D(window, RGB(60, 140, 255), 6));
}

int main(int argc, char **argv) {
    static const SceneExample example = {
        "new_node", "Dizivava: a node class of its own", 400, 300, 1, buildScene, nullptr};
    return runSceneExample(&example, argc, argv);
}
