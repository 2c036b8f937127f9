// The operations that end or undo the scene's motion: stopMotion, resetPosition, resetRotation.
// None of them renders; the change shows with the next render.
#include "interaction/camera.h"
#include "scene/cscene.h"

#include <algorithm>

int cScene::stopMotion() {
    autoRotate = 0;
    rotAngle = 0;
    deltaYaw = deltaPitch = 0;
    pitchRate = yawRate = rollRate = 0;
    speed = 0;
    return 1;
}

int cScene::resetPosition() {
    rotAngle = iniRot;
    std::copy(iniAxis, iniAxis + 3, rotAxis);
    std::copy(iniPos, iniPos + 3, eyePos);
    std::copy(homeDir, homeDir + 3, viewDir);
    std::copy(homeUp, homeUp + 3, viewUp);
    std::copy(homeSide, homeSide + 3, viewSide);
    deltaYaw = deltaPitch = 0;
    speed = 0;
    pitchRate = rollRate = yawRate = 0;
    autoRotate = 0;
    return resetRotation();
}

int cScene::resetRotation() {
    // Set directly: whatever context is current (another scene's, or none after a scene was
    // destroyed) has nothing to say about this scene's rotation.
    identityMatrix(rotMatrix);
    // The base of the scene's own modelview stack is the identity again.
    if (hglrc != nullptr && wglMakeCurrent(hdc, hglrc)) {
        glMatrixMode(GL_MODELVIEW);
        glLoadIdentity();
    }
    return 1;
}
