// Windows by their relation to another: children in creation order, siblings, the owner.
#include "host_dialogs.h"
#include "user/dialogs/dialog_order.h"
#include "user/window.h"

#include <algorithm>

namespace dzhost {

// Windows are appended as they are created, so the list order is creation order; windows being
// destroyed are left out.
std::vector<HWND> childrenOf(HWND parent) {
    UserLock lock(userMutex());
    std::vector<HWND> children;
    for (auto &window : windowList())
        if (window->isChild() && window->parent == parent && !window->destroying)
            children.push_back(window->handle);
    return children;
}

// Walks back to the nearest sibling with WS_GROUP, counting the control itself, and forward to
// just before the next one. With siblings A(group) B C D(group) E, groupOf(C) is A B C and
// groupOf(D) is D E. A control not found among its parent's children forms a group of its own.
std::vector<HWND> groupOf(HWND control) {
    std::vector<HWND> siblings = childrenOf(GetParent(control));
    auto at = std::find(siblings.begin(), siblings.end(), control);
    if (at == siblings.end())
        return {control};
    auto startsGroup = [](HWND window) { return (GetWindowLongA(window, GWL_STYLE) & WS_GROUP) != 0; };
    auto first = at;
    while (first != siblings.begin() && !startsGroup(*first))
        --first;
    auto last = at + 1;
    while (last != siblings.end() && !startsGroup(*last))
        ++last;
    return std::vector<HWND>(first, last);
}

} // namespace dzhost

using namespace dzhost;

HWND GetWindow(HWND handle, UINT relation) {
    if (!IsWindow(handle))
        return nullptr;
    if (relation == GW_CHILD) {
        std::vector<HWND> children = childrenOf(handle);
        return children.empty() ? nullptr : children.front();
    }
    if (relation == GW_OWNER) {
        // Child windows report no owner, even though the same slot holds their parent.
        UserLock lock(userMutex());
        auto window = findWindowLocked(handle);
        return window && !window->isChild() ? window->owner : nullptr;
    }
    std::vector<HWND> siblings;
    {
        UserLock lock(userMutex());
        auto window = findWindowLocked(handle);
        if (!window)
            return nullptr;
        // Siblings of a top-level window are the other top-level windows.
        for (auto &other : windowList())
            if (other->isChild() == window->isChild() && (!window->isChild() || other->parent == window->parent) &&
                !other->destroying)
                siblings.push_back(other->handle);
    }
    // The list includes the window itself, so first and last are taken from a non-empty list.
    auto at = std::find(siblings.begin(), siblings.end(), handle);
    switch (relation) {
    case GW_HWNDFIRST: return siblings.front();
    case GW_HWNDLAST: return siblings.back();
    case GW_HWNDNEXT: return at + 1 == siblings.end() ? nullptr : *(at + 1);
    case GW_HWNDPREV: return at == siblings.begin() ? nullptr : *(at - 1);
    default: return nullptr;
    }
}

// Follows the parent chain only through child windows, so the walk stops at the first top-level
// ancestor and never follows owner links.
BOOL IsChild(HWND parent, HWND handle) {
    UserLock lock(userMutex());
    auto window = findWindowLocked(handle);
    while (window && window->isChild()) {
        if (window->parent == parent)
            return TRUE;
        window = findWindowLocked(window->parent);
    }
    return FALSE;
}
