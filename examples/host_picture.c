/* host_picture.c — a picture drawn through the host alone: OpenGL for the 3D part, GDI over it.
 *
 * Opens a 320×240 window "Dizivava demo" with a double-buffered OpenGL context, and on every
 * WM_PAINT draws a lit sphere and a flat triangle, swaps, then writes a caption and frames the
 * picture with GDI on the same window DC. Headless it writes the window's picture to a BMP file
 * (the first argument, else "demo.bmp"), prints its path and closes itself; on a real display it
 * stays until the window is closed.
 *
 * Exits 0 on success, 1 when a step fails (the step is named on standard error).
 */
#include <windows.h>
#include <host_test.h>

#include "window_picture.h"

#include <GL/gl.h>
#include <GL/glu.h>

#include <stdio.h>
#include <string.h>

#define WIDTH 320
#define HEIGHT 240

static HGLRC context;
static const char *picturePath = "demo.bmp";
static int failed;

static void fail(const char *step) {
    fprintf(stderr, "host_picture: %s failed\n", step);
    failed = 1;
}

static BOOL createContext(HDC dc) {
    PIXELFORMATDESCRIPTOR format;
    int index;

    memset(&format, 0, sizeof format);
    format.nSize = sizeof format;
    format.nVersion = 1;
    format.dwFlags = PFD_DRAW_TO_WINDOW | PFD_SUPPORT_OPENGL | PFD_DOUBLEBUFFER;
    format.iPixelType = PFD_TYPE_RGBA;
    format.cColorBits = 24;
    format.cDepthBits = 24;
    index = ChoosePixelFormat(dc, &format);
    if (index == 0 || !SetPixelFormat(dc, index, &format)) {
        return FALSE;
    }
    context = wglCreateContext(dc);
    return context != NULL && wglMakeCurrent(dc, context);
}

/* The 3D part: a red sphere lit from the upper left, a green triangle beside it. */
static void drawScene(int width, int height) {
    static const GLfloat lightPosition[] = {-1.0f, 1.0f, 1.0f, 0.0f};
    static const GLfloat red[] = {0.9f, 0.15f, 0.1f, 1.0f};
    GLUquadric *quadric;

    glViewport(0, 0, width, height);
    glClearColor(0.1f, 0.15f, 0.35f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glEnable(GL_DEPTH_TEST);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    gluPerspective(40.0, (double)width / (double)(height > 0 ? height : 1), 1.0, 20.0);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    gluLookAt(0.0, 0.0, 6.0, 0.0, 0.0, 0.0, 0.0, 1.0, 0.0);

    glEnable(GL_LIGHTING);
    glEnable(GL_LIGHT0);
    glLightfv(GL_LIGHT0, GL_POSITION, lightPosition);
    glMaterialfv(GL_FRONT, GL_AMBIENT_AND_DIFFUSE, red);
    glPushMatrix();
    glTranslatef(-0.8f, 0.0f, 0.0f);
    quadric = gluNewQuadric();
    gluSphere(quadric, 1.0, 48, 24);
    gluDeleteQuadric(quadric);
    glPopMatrix();

    glDisable(GL_LIGHTING);
    glColor3f(0.2f, 0.8f, 0.3f);
    glBegin(GL_TRIANGLES);
    glVertex3f(0.6f, -1.0f, 0.0f);
    glVertex3f(2.0f, -1.0f, 0.0f);
    glVertex3f(1.3f, 1.0f, 0.0f);
    glEnd();
}

/* The 2D part, over the swapped frame: a caption and a yellow frame round the picture. */
static void drawOverlay(HDC dc, int width, int height) {
    HFONT font = CreateFontA(-18, 0, 0, 0, FW_BOLD, 0, 0, 0, ANSI_CHARSET, 0, 0, 0, 0, "Arial");
    HGDIOBJ oldFont = SelectObject(dc, font);
    HPEN pen = CreatePen(PS_SOLID, 3, RGB(255, 220, 0));
    HGDIOBJ oldPen = SelectObject(dc, pen);
    HGDIOBJ oldBrush = SelectObject(dc, GetStockObject(NULL_BRUSH));

    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, RGB(255, 255, 255));
    SetTextAlign(dc, TA_CENTER | TA_TOP);
    TextOutA(dc, width / 2, 8, "Dizivava", 8);
    Rectangle(dc, 2, 2, width - 2, height - 2);

    SelectObject(dc, oldBrush);
    SelectObject(dc, oldPen);
    SelectObject(dc, oldFont);
    DeleteObject(pen);
    DeleteObject(font);
}

static LRESULT CALLBACK windowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_CREATE: {
        HDC dc = GetDC(window);
        BOOL made = createContext(dc);
        ReleaseDC(window, dc);
        if (!made) {
            fail("creating the OpenGL context");
            return -1;
        }
        return 0;
    }
    case WM_PAINT: {
        RECT client;
        HDC dc = GetDC(window);
        GetClientRect(window, &client);
        wglMakeCurrent(dc, context);
        drawScene(client.right, client.bottom);
        SwapBuffers(dc);
        drawOverlay(dc, client.right, client.bottom);
        ReleaseDC(window, dc);
        ValidateRect(window, NULL);
        if (!writePictureIfHeadless("host_picture", window, picturePath, writeWindowPicture)) {
            fail("writing the picture");
        }
        return 0;
    }
    case WM_DESTROY:
        wglMakeCurrent(NULL, NULL);
        wglDeleteContext(context);
        PostQuitMessage(0);
        return 0;
    default:
        return DefWindowProcA(window, message, wParam, lParam);
    }
}

int main(int argc, char **argv) {
    if (argc > 1) {
        picturePath = argv[1];
    }
    return runPictureWindow("host_picture", "DizivavaHostPicture", windowProcedure, WIDTH, HEIGHT) || failed;
}
