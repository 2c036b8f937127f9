// The library's modal name prompt (dialog 122, "Input Dialog"): a line of text, an edit field,
// OK and Cancel. The reply belongs to the caller, so prompts of several scenes or threads never
// share a buffer.
#pragma once

#include <windows.h>

// The prompt takes at most 49 characters of what the user typed.
constexpr int nameReplySize = 50;

// Asks with `prompt`, owned by `owner`; true when the user confirmed a name that is not empty.
bool askName(HWND owner, const char *prompt, char (&reply)[nameReplySize]);
