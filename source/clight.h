// cLight: one of the eight OpenGL lights of a scene (record i drives GL_LIGHT0 + i), with the
// values a new scene starts from: switched off, a grey directional light shining from (1, 1, 1).
#pragma once

#include <windows.h>

struct cLight {
    BOOL on = 0;
    BOOL ambientLink = 1; // the ambient colour is a grey (R = G = B)
    BOOL diffuseLink = 1;
    BOOL specularLink = 1;
    BOOL worldPos = 1;   // how the position is sent to OpenGL
    BOOL pointLight = 0; // decides whether the spot direction is sent again after the view
    float ambient[4] = {0.1f, 0.1f, 0.1f, 1.0f};
    float diffuse[4] = {0.6f, 0.6f, 0.6f, 1.0f};
    float specular[4] = {0.5f, 0.5f, 0.5f, 1.0f};
    float position[4] = {1.0f, 1.0f, 1.0f, 0.0f}; // w 0: directional, 1: positional
    float spotDirection[3] = {0.0f, 0.0f, -1.0f};
    float spotCutoff = 180.0f; // degrees; 180 is no spot
    float spotExponent = 0.0f;
    float attenuation[3] = {1.0f, 0.0f, 0.0f}; // constant, linear, quadratic
};
