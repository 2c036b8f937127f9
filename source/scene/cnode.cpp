/*
 * Releases a node's selection name when the node is destroyed.
 */
#include "scene/cnode.h"

#include "scene/selection_names.h"

cNode::~cNode() {
    dropSelectionName(this);
}
