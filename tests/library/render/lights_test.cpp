// The scene's lights: the three exports on the records, the copy the light dialog uses, and
// what reaches OpenGL before and after the view transform.
#include "render_fixture.h"

#include "interaction/camera.h"

#include <cstring>

class LightTest : public RenderTest {
protected:
    // light(i) returns a reference into the scene's own array, so writes change the scene
    // directly; i is not checked, and the tests here stay within 0 to 7.
    cLight &light(int i) { return scene_->lights[i]; }

    // Each channel is compared exactly, and the alpha must come out as 1 whatever colour is
    // checked.
    static void expectColour(const float *colour, float r, float g, float b) {
        EXPECT_EQ(colour[0], r);
        EXPECT_EQ(colour[1], g);
        EXPECT_EQ(colour[2], b);
        EXPECT_EQ(colour[3], 1.0f);
    }
};

// Only light 0 is on in a fresh scene, and its colours reach OpenGL with the render: 0.6 diffuse
// red and 0.1 ambient blue, not the 0.5 and 0.2 that smLightColor uses for null colours.
TEST_F(LightTest, ANewSceneRendersWithLightZeroOnly) {
    cube({0, 0, 0}, 0.2f);
    render();
    EXPECT_TRUE(glIsEnabled(GL_LIGHT0));
    for (int i = 1; i < 8; ++i) {
        EXPECT_FALSE(glIsEnabled(GL_LIGHT0 + i)) << i;
    }
    GLfloat diffuse[4], ambient[4];
    glGetLightfv(GL_LIGHT0, GL_DIFFUSE, diffuse);
    glGetLightfv(GL_LIGHT0, GL_AMBIENT, ambient);
    EXPECT_FLOAT_EQ(diffuse[0], 0.6f);
    EXPECT_FLOAT_EQ(ambient[2], 0.1f);
}

// Null colours fall back to grey defaults and keep every link; an orange diffuse, whose channels
// differ, clears only diffuseLink, and a later grey leaves it cleared.
TEST_F(LightTest, ColoursTakeDefaultsAndOnlyNonGreyColoursClearTheirLink) {
    smLightColor(0, nullptr, nullptr, nullptr);
    expectColour(light(0).ambient, 0.2f, 0.2f, 0.2f);
    expectColour(light(0).diffuse, 0.5f, 0.5f, 0.5f);
    expectColour(light(0).specular, 0.5f, 0.5f, 0.5f);
    EXPECT_TRUE(light(0).ambientLink && light(0).diffuseLink && light(0).specularLink);

    const float orange[3] = {1, 0.5f, 0}, grey[3] = {0.3f, 0.3f, 0.3f};
    smLightColor(1, grey, orange, nullptr);
    expectColour(light(1).diffuse, 1, 0.5f, 0);
    EXPECT_EQ(light(1).diffuseLink, 0);
    EXPECT_EQ(light(1).ambientLink, 1);
    smLightColor(1, grey, grey, grey);
    EXPECT_EQ(light(1).diffuseLink, 0) << "a grey colour never sets the link again";
}

// A null direction gives (0, 0, −1). The spot makes the light positional (w 1) without switching
// it on.
TEST_F(LightTest, ASpotTakesOnlyValuesInRangeAndMakesThePositionalLight) {
    smLightSpot(2, nullptr, 45, 0.5f);
    EXPECT_EQ(light(2).spotDirection[2], -1.0f);
    EXPECT_EQ(light(2).spotCutoff, 45.0f);
    EXPECT_EQ(light(2).spotExponent, 0.5f);
    EXPECT_EQ(light(2).pointLight, 1);
    EXPECT_EQ(light(2).position[3], 1.0f);
    EXPECT_EQ(light(2).on, 0);

    // Cutoff 200 and exponent 2 are both refused and the old 45 and 0.5 stay, but the new
    // direction is still taken.
    const float down[3] = {0, -1, 0};
    smLightSpot(2, down, 200, 2);
    EXPECT_EQ(light(2).spotDirection[1], -1.0f);
    EXPECT_EQ(light(2).spotCutoff, 45.0f);
    EXPECT_EQ(light(2).spotExponent, 0.5f);

    // A direction afterwards makes it directional again but keeps it a point light.
    smLightDirection(2, TRUE, FALSE, nullptr);
    // Called with TRUE, FALSE and no vector, the light ends up switched on, at x 1, directional
    // and with worldPos 0.
    EXPECT_EQ(light(2).position[0], 1.0f);
    EXPECT_EQ(light(2).position[3], 0.0f);
    EXPECT_EQ(light(2).pointLight, 1);
    EXPECT_EQ(light(2).on, 1);
    EXPECT_EQ(light(2).worldPos, 0);
}

TEST_F(LightTest, ALightNumberOutsideZeroToSevenOrNoSceneChangesNothing) {
    cLight before[8];
    // A byte snapshot rather than an assignment, because cLight's assignment skips some members,
    // as the copy test below shows.
    std::memcpy(static_cast<void *>(before), scene_->lights, sizeof before);
    const float colour[3] = {1, 0, 0};
    for (const int number : {-1, 8, 1000}) {
        smLightDirection(number, TRUE, TRUE, colour);
        smLightColor(number, colour, colour, colour);
        smLightSpot(number, colour, 10, 0.5f);
    }
    EXPECT_EQ(std::memcmp(before, scene_->lights, sizeof before), 0);
    // With no current scene every call returns before touching the lights.
    CURRENT_SCENE = nullptr;
    smLightDirection(0, TRUE, TRUE, colour);
    smLightColor(0, colour, colour, colour);
    smLightSpot(0, colour, 10, 0.5f);
    EXPECT_EQ(std::memcmp(before, scene_->lights, sizeof before), 0);
}

// A default target has worldPos 1, alpha 1 and w 0. The assignment copies the rest of the source
// but keeps these three, so source values 0, 0.25 and 1 do not arrive.
TEST_F(LightTest, TheCopyLeavesWorldPosAlphasAndWOfTheTarget) {
    cLight source, target;
    source.on = 1;
    source.worldPos = 0;
    source.diffuseLink = 0;
    source.ambient[0] = 0.9f;
    source.ambient[3] = 0.25f;
    source.position[0] = 7;
    source.position[3] = 1;
    source.spotCutoff = 30;
    source.attenuation[2] = 0.5f;
    target = source;
    EXPECT_EQ(target.on, 1);
    EXPECT_EQ(target.diffuseLink, 0);
    EXPECT_EQ(target.ambient[0], 0.9f);
    EXPECT_EQ(target.position[0], 7.0f);
    EXPECT_EQ(target.spotCutoff, 30.0f);
    EXPECT_EQ(target.attenuation[2], 0.5f);
    EXPECT_EQ(target.worldPos, 1);
    EXPECT_EQ(target.ambient[3], 1.0f);
    EXPECT_EQ(target.position[3], 0.0f);
}

// Where a positional light stands in eye coordinates: fixed to the eye and offset by the
// initial eye position with worldPos 1, turned with the model with worldPos 0.
TEST_F(LightTest, ThePositionIsSentBeforeOrAfterTheView) {
    struct {
        BOOL worldPos;
        float expected[4];
    } const cases[] = {{1, {1, 0, -5, 1}}, {0, {0, 0, -6, 1}}};
    const float yAxis[3] = {0, 1, 0};
    cube({0, 0, 0}, 0.2f);
    for (const auto &c : cases) {
        light(0).worldPos = c.worldPos;
        const float position[4] = {1, 0, 0, 1};
        std::memcpy(light(0).position, position, sizeof position);
        rotationMatrix(yAxis, 90, scene_->rotMatrix);
        render();
        GLfloat sent[4];
        glGetLightfv(GL_LIGHT0, GL_POSITION, sent);
        for (int i = 0; i < 4; ++i) {
            EXPECT_NEAR(sent[i], c.expected[i], 1e-5) << "worldPos " << c.worldPos << ", " << i;
        }
    }
}

// Shade mode NONE leaves the switches alone but still sends positions after the view.
TEST_F(LightTest, WithoutShadingPositionsAreStillSent) {
    // Light 3 stays off, yet its position (0, 0, 0) still arrives moved by the eye to z −5, and
    // its spot direction arrives unturned.
    scene_->shadeMode = VX_NONE;
    light(3).worldPos = 0;
    light(3).pointLight = 1;
    const float position[4] = {0, 0, 0, 1}, direction[3] = {0, -1, 0};
    std::memcpy(light(3).position, position, sizeof position);
    std::memcpy(light(3).spotDirection, direction, sizeof direction);
    cube({0, 0, 0}, 0.2f);
    render();
    EXPECT_FALSE(glIsEnabled(GL_LIGHT3));
    GLfloat sent[4], spot[3];
    glGetLightfv(GL_LIGHT3, GL_POSITION, sent);
    glGetLightfv(GL_LIGHT3, GL_SPOT_DIRECTION, spot);
    EXPECT_NEAR(sent[2], -5.0f, 1e-5);
    EXPECT_NEAR(spot[1], -1.0f, 1e-5);
}
