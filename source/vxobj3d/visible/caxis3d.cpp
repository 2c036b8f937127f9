/*
 * Builds the axes from stored sizes and draws them in two passes. segments() turns the lengths
 * into line pairs. draw() sends all of them as one GL_LINES batch, coloured per axis, then adds
 * six arrow heads made with the two quadrics. set only stores numbers, so the segments are
 * recomputed on every draw.
 */
#include "vxobj3d/visible/caxis3d.h"

#include "scene/node_frame.h"

namespace {

// Rows are indexed by Segment::axis: red for x, green for y, blue for z.
const GLfloat axisColours[3][3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};

} // namespace

void cAxis3D::set(float newXLength, float newYLength, float newZLength, float newArrowLength,
                  float newArrowRadius, float newLetterSize) {
    xLength = newXLength;
    yLength = newYLength;
    zLength = newZLength;
    arrowLength = newArrowLength;
    arrowRadius = newArrowRadius;
    letterSize = newLetterSize;
}

std::vector<cAxis3D::Segment> cAxis3D::segments() const {
    // Each shaft stops arrowLength short of half its length, where the base of the arrow head
    // sits. Each letter starts letterSize beyond the tip. With xLength 10, A 1 and L 0.5, the
    // shaft runs from -4 to 4, the heads reach ±5, and the X fills x 5.5 … 6.
    const float A = arrowLength, L = letterSize;
    const float x = xLength / 2, y = yLength / 2, z = zLength / 2;
    return {
        {0, {A - x, 0, 0}, {x - A, 0, 0}},
        {0, {x + L, L / 2, 0}, {x + 2 * L, -L / 2, 0}},
        {0, {x + 2 * L, L / 2, 0}, {x + L, -L / 2, 0}},
        {1, {0, A - y, 0}, {0, y - A, 0}},
        {1, {0, y + L, 0}, {0, y + 1.5f * L, 0}},
        {1, {0, y + 1.5f * L, 0}, {-L / 2, y + 2 * L, 0}},
        {1, {0, y + 1.5f * L, 0}, {L / 2, y + 2 * L, 0}},
        {2, {0, 0, A - z}, {0, 0, z - A}},
        {2, {0, L / 2, z + L}, {0, -L / 2, z + 2 * L}},
        {2, {0, L / 2, z + L}, {0, L / 2, z + 2 * L}},
        {2, {0, -L / 2, z + L}, {0, -L / 2, z + 2 * L}},
    };
}

// A four-sided pyramid of height arrowLength with its base, pointing outwards along the axis
// that the rotation turns +z into, ending at length / 2.
void cAxis3D::drawArrowHead(float angle, float axisX, float axisY, float length) const {
    glPushMatrix();
    // The +z head needs no turn. 180 about y turns it to -z, 90 and 270 about y turn it to +x and
    // -x, and 270 and 90 about x turn it to +y and -y.
    if (angle != 0) {
        glRotatef(angle, axisX, axisY, 0);
    }
    // The base lands at length / 2 - arrowLength, so the apex, arrowLength further on, ends
    // exactly at length / 2.
    glTranslatef(0, 0, length / 2 - arrowLength);
    // A top radius of 0 with four slices turns the GLU cylinder into a square pyramid.
    gluCylinder(arrow.get(), arrowRadius, 0, arrowLength, 4, 1);
    // The disk closes the pyramid's base; GLU_INSIDE, set in draw, makes it face back along the
    // axis, away from the tip.
    gluDisk(arrowBase.get(), 0, arrowRadius, 4, 1);
    glPopMatrix();
}

void cAxis3D::draw() {
    glPushAttrib(GL_CURRENT_BIT);
    glBegin(GL_LINES);
    // -1 matches no axis, so the first segment always sets a colour; after that glColor is sent
    // only when the axis changes, once per axis in the ordered list.
    int colour = -1;
    for (const Segment &segment : segments()) {
        if (segment.axis != colour) {
            colour = segment.axis;
            glColor3fv(axisColours[colour]);
        }
        glVertex3f(segment.from.x, segment.from.y, segment.from.z);
        glVertex3f(segment.to.x, segment.to.y, segment.to.z);
    }
    glEnd();
    // If either quadric could not be made, only the shafts and letters are drawn.
    if (arrow != nullptr && arrowBase != nullptr) {
        gluQuadricDrawStyle(arrow.get(), GLU_FILL);
        gluQuadricOrientation(arrowBase.get(), GLU_INSIDE);
        glColor3fv(axisColours[2]);
        drawArrowHead(0, 0, 0, zLength);
        drawArrowHead(180, 0, 1, zLength);
        glColor3fv(axisColours[0]);
        drawArrowHead(90, 0, 1, xLength);
        drawArrowHead(270, 0, 1, xLength);
        glColor3fv(axisColours[1]);
        drawArrowHead(270, 1, 0, yLength);
        drawArrowHead(90, 1, 0, yLength);
    }
    // Restores the colour that was current before, so the axis colours do not carry over to later
    // nodes.
    glPopAttrib();
}

extern "C" cNode *snAxis(cNode *Node, float xLength, float yLength, float zLength, float arrowLength,
                         float arrowRadius, float letterSize) {
    return createOrModify<cAxis3D>("snAxis", Node, xLength, yLength, zLength, arrowLength, arrowRadius,
                                   letterSize);
}
