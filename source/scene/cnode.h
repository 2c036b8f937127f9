// cNode: the base of every node, in the definition applications see (DizivavaNode.h). The list
// that holds a node links it through `next` and owns it; `pickName` belongs to the selection
// names (selection_names.h).
#pragma once

#include <DizivavaNode.h>
