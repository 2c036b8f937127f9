// The scene's eight lights: how they reach OpenGL on every frame, and the three exports that
// set them. The exports work on the current scene directly, on the caller's thread.
#include "scene/argument_checks.h"
#include "scene/cscene.h"
#include "scene/current_scene.h"

#include <Dizivava.h>

namespace {

constexpr int lightCount = 8;

GLenum lightName(int index) {
    return static_cast<GLenum>(GL_LIGHT0 + index);
}

// The light record `LightNo` of the current scene; null for a number outside 0 … 7 or without a
// current scene (the call then changes nothing). The second build stops at a number outside.
cLight *currentLight(int LightNo) {
    // clang-format off
    DZ_ASSERT(LightNo>=0 && LightNo <8);
    // clang-format on
    if (CURRENT_SCENE == nullptr || LightNo < 0 || LightNo >= lightCount) {
        return nullptr;
    }
    return &CURRENT_SCENE->lights[LightNo];
}

void setColor(float *target, const float *rgb, float defaultGrey, BOOL &link) {
    if (rgb == nullptr) {
        target[0] = target[1] = target[2] = defaultGrey;
    } else {
        target[0] = rgb[0];
        target[1] = rgb[1];
        target[2] = rgb[2];
        if (!(rgb[0] == rgb[1] && rgb[0] == rgb[2])) {
            link = 0;
        }
    }
    target[3] = 1.0f;
}

void setDirection(float *target, const float *xyz, float x, float y, float z) {
    target[0] = xyz != nullptr ? xyz[0] : x;
    target[1] = xyz != nullptr ? xyz[1] : y;
    target[2] = xyz != nullptr ? xyz[2] : z;
}

} // namespace

void cScene::applyLightsBeforeView() {
    if (shadeMode == VX_NONE) {
        return;
    }
    for (int i = 0; i < lightCount; ++i) {
        const cLight &light = lights[i];
        const GLenum name = lightName(i);
        if (light.on == 0) {
            glDisable(name);
            continue;
        }
        glEnable(name);
        glLightfv(name, GL_AMBIENT, light.ambient);
        glLightfv(name, GL_DIFFUSE, light.diffuse);
        glLightfv(name, GL_SPECULAR, light.specular);
        if (light.worldPos == 1) {
            // Fixed to the eye, offset by the initial eye position.
            glPushMatrix();
            glTranslated(-iniPos[0], -iniPos[1], -iniPos[2]);
            glLightfv(name, GL_POSITION, light.position);
            glPopMatrix();
        }
        glLightfv(name, GL_SPOT_DIRECTION, light.spotDirection);
        glLightf(name, GL_SPOT_CUTOFF, light.spotCutoff);
        glLightf(name, GL_SPOT_EXPONENT, light.spotExponent);
        glLightf(name, GL_CONSTANT_ATTENUATION, light.attenuation[0]);
        glLightf(name, GL_LINEAR_ATTENUATION, light.attenuation[1]);
        glLightf(name, GL_QUADRATIC_ATTENUATION, light.attenuation[2]);
    }
}

void cScene::applyLightsAfterView() {
    for (int i = 0; i < lightCount; ++i) {
        const cLight &light = lights[i];
        if (light.worldPos == 0) {
            glLightfv(lightName(i), GL_POSITION, light.position);
            if (light.pointLight == 1) {
                glLightfv(lightName(i), GL_SPOT_DIRECTION, light.spotDirection);
            }
        }
    }
}

extern "C" {

void smLightDirection(int LightNo, BOOL on, BOOL worldPos, const float *direction) {
    cLight *light = currentLight(LightNo);
    if (light == nullptr) {
        return;
    }
    setDirection(light->position, direction, 1.0f, 1.0f, 1.0f);
    light->position[3] = 0.0f;
    light->on = on;
    light->worldPos = worldPos;
}

void smLightColor(int LightNo, const float *ambient, const float *diffuse, const float *specular) {
    cLight *light = currentLight(LightNo);
    if (light == nullptr) {
        return;
    }
    setColor(light->ambient, ambient, 0.2f, light->ambientLink);
    setColor(light->diffuse, diffuse, 0.5f, light->diffuseLink);
    setColor(light->specular, specular, 0.5f, light->specularLink);
}

void smLightSpot(int LightNo, const float *direction, float cutoff, float exponent) {
    cLight *light = currentLight(LightNo);
    if (light == nullptr) {
        return;
    }
    setDirection(light->spotDirection, direction, 0.0f, 0.0f, -1.0f);
    if (cutoff >= 0.0f && cutoff <= 180.0f) {
        light->spotCutoff = cutoff;
    }
    if (exponent >= 0.0f && exponent <= 1.0f) {
        light->spotExponent = exponent;
    }
    light->pointLight = 1;
    light->position[3] = 1.0f;
}

} // extern "C"
