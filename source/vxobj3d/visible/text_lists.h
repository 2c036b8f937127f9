// What the two text nodes share: their owned copy of the application's string, and the call of
// one display list per character of it.
#pragma once

#include <GL/gl.h>

#include <memory>

// A zero-terminated copy of `text`; null for a null text.
std::unique_ptr<char[]> copyText(const char *text);

// Calls list (listBase + c) for every character code c of `text`, with the attribute groups the
// glyph lists may change saved round the calls (mask 0x20F3F: lists, current, point, line,
// polygon, polygon stipple, pixel mode, depth buffer, accumulation buffer, stencil buffer and
// viewport), after `scale` has been applied to the matrix: (x, y, 1).
void callCharacterLists(GLuint listBase, const char *text, GLsizei length, const float *scale = nullptr);
