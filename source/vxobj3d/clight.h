// cLight: one of the eight OpenGL lights of a scene (record i drives GL_LIGHT0 + i), with the
// values a new scene starts from: switched off, a grey directional light shining from (1, 1, 1).
#pragma once

#include <windows.h>

struct cLight {
    cLight() = default;
    cLight(const cLight &) = default;
    // Copies the light as the light dialog keeps and restores it: everything except `worldPos`,
    // the alpha of the three colours and the position's w, which stay as they were.
    cLight &operator=(const cLight &other);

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

inline cLight &cLight::operator=(const cLight &other) {
    on = other.on;
    pointLight = other.pointLight;
    for (int i = 0; i < 3; ++i) {
        ambient[i] = other.ambient[i];
        diffuse[i] = other.diffuse[i];
        specular[i] = other.specular[i];
        position[i] = other.position[i];
        spotDirection[i] = other.spotDirection[i];
        attenuation[i] = other.attenuation[i];
    }
    spotCutoff = other.spotCutoff;
    spotExponent = other.spotExponent;
    ambientLink = other.ambientLink;
    diffuseLink = other.diffuseLink;
    specularLink = other.specularLink;
    return *this;
}
