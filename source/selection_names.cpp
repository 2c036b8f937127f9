// The table behind the selection names: two maps kept in step, and the next name to try.
#include "selection_names.h"

#include <unordered_map>

namespace {

struct SelectionNames {
    std::unordered_map<const cNode *, GLuint> byNode;
    std::unordered_map<GLuint, cNode *> byName;
    GLuint nextName = 1;
};

// Never destroyed: nodes of scenes still registered are deleted while the library unloads.
SelectionNames &names() {
    static SelectionNames *const table = new SelectionNames;
    return *table;
}

} // namespace

GLuint assignSelectionName(cNode *node) {
    SelectionNames &table = names();
    const auto found = table.byNode.find(node);
    if (found != table.byNode.end()) {
        return found->second;
    }
    // After 2^32 − 1 names the counter wraps; names still held are skipped.
    while (table.nextName == 0 || table.byName.count(table.nextName) != 0) {
        ++table.nextName;
    }
    const GLuint name = table.nextName++;
    table.byNode.emplace(node, name);
    table.byName.emplace(name, node);
    return name;
}

GLuint selectionName(const cNode *node) {
    const auto found = names().byNode.find(node);
    return found == names().byNode.end() ? 0 : found->second;
}

cNode *nodeForSelectionName(GLuint name) {
    const auto found = names().byName.find(name);
    return found == names().byName.end() ? nullptr : found->second;
}

void dropSelectionName(const cNode *node) {
    SelectionNames &table = names();
    const auto found = table.byNode.find(node);
    if (found != table.byNode.end()) {
        table.byName.erase(found->second);
        table.byNode.erase(found);
    }
}
