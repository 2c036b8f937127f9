// The file dialog as a window a person uses: a modal dialog of the host's controls.
#pragma once

struct tagOFNA; // OPENFILENAMEA

namespace dzhost {

// Shows the dialog for `dialog` and writes the full path the person chose into
// dialog.lpstrFile (at most nMaxFile bytes with the zero), and the filter into nFilterIndex;
// false when cancelled.
bool runFileDialogWindow(tagOFNA &dialog, bool save);

} // namespace dzhost
