// Selection names: OpenGL names are 32 bits, node addresses are not. Every node gets a name of
// its own when it is added to a list; a hit reads back as the node through this table. The name
// is dropped when the node is deleted. Name 0 belongs to no node.
#pragma once

#include <windows.h>
#include <GL/gl.h>

struct cNode;

GLuint assignSelectionName(cNode *node);  // the node's name, assigned on first use
GLuint selectionName(const cNode *node);  // 0 when the node has none
cNode *nodeForSelectionName(GLuint name); // null for a name no live node holds
void dropSelectionName(cNode *node);
