// Helpers of the render pass that stand on their own.
#pragma once

#include <windows.h>
#include <GL/gl.h>

// The selection name of the nearest hit in a selection buffer of `bufferSize` words that holds
// `hits` records (name count, minimum depth, maximum depth, names): the record with the smallest
// minimum depth, compared unsigned, the earliest among equals; the first record when the buffer
// overflowed (hits −1). 0 when there is no record to read.
GLuint nearestHitName(const GLuint *buffer, int bufferSize, GLint hits);
