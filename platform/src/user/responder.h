// Where the host's questions to a person go: to the responder installed with
// dzhostSetResponder (a test's script), member by member, else to the display.
// The calls block until the answer comes and hold no host lock meanwhile.
#pragma once

#include "host_types.h"

#include <optional>
#include <string>

struct tagOFNA; // OPENFILENAMEA

namespace dzhost {

// The button chosen (IDOK, IDYES …); text and caption are Windows-1252.
int askMessageBox(HWND owner, const std::string &text, const std::string &caption, UINT style);
// The command chosen from `menu` shown at screen point (x, y); 0 when dismissed.
UINT askPopupMenu(HMENU menu, UINT flags, int x, int y, HWND owner);
// Lets the person act on a modal dialog that has just been shown; returns once they have
// (the dialog's modal loop then runs until it ends).
void askDialog(HWND dialog);
// The name a person chose in a file dialog, written into dialog.lpstrFile; false when cancelled.
bool askFileDialog(tagOFNA &dialog, bool save);
// The responder's result for a ShellExecuteA; nullopt when the shell itself is to act.
std::optional<int> askShellOpen(const char *verb, const char *file, const char *directory, int show);

} // namespace dzhost
