// The table behind the selection names: the name is the node's slot in a table of nodes, and
// the node keeps its own name, so both directions take constant time. Names of deleted nodes
// are given out again.
#include "scene/selection_names.h"

#include "scene/cnode.h"

#include <new>
#include <vector>

namespace {

struct SelectionNames {
    std::vector<cNode *> nodes{nullptr}; // by name; name 0 belongs to no node
    std::vector<GLuint> freeNames;
};

// Never destroyed: nodes of scenes still registered are deleted while the library unloads.
SelectionNames &names() {
    static SelectionNames *const table = new SelectionNames;
    return *table;
}

} // namespace

GLuint assignSelectionName(cNode *node) {
    if (node->pickName != 0) {
        return node->pickName;
    }
    SelectionNames &table = names();
    GLuint name;
    if (!table.freeNames.empty()) {
        name = table.freeNames.back();
        table.freeNames.pop_back();
        table.nodes[name] = node;
    } else {
        // The free list can hold every name, so dropping a name (in a node's destructor) never
        // allocates. Without memory for the table the node goes without a name.
        try {
            table.nodes.push_back(node);
            table.freeNames.reserve(table.nodes.capacity());
        } catch (const std::bad_alloc &) {
            if (!table.nodes.empty() && table.nodes.back() == node) {
                table.nodes.pop_back();
            }
            return 0;
        }
        name = static_cast<GLuint>(table.nodes.size() - 1);
    }
    node->pickName = name;
    return name;
}

GLuint selectionName(const cNode *node) {
    return node->pickName;
}

cNode *nodeForSelectionName(GLuint name) {
    const SelectionNames &table = names();
    return name < table.nodes.size() ? table.nodes[name] : nullptr;
}

void dropSelectionName(cNode *node) {
    if (node->pickName == 0) {
        return;
    }
    SelectionNames &table = names();
    table.nodes[node->pickName] = nullptr;
    table.freeNames.push_back(node->pickName);
    node->pickName = 0;
}
