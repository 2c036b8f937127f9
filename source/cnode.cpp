/*
 * A node's destructor hands the node to dropSelectionName.
 */
#include "cnode.h"

#include "selection_names.h"

cNode::~cNode() {
    dropSelectionName(this);
}
