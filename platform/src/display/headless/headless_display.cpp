/*
 * Answers the modal questions of the display without a screen. Each question is written as one
 * UTF-8 line to stderr, then the next scripted answer is taken if there is one. A message box
 * keeps its default button unless the answer names one of its buttons. A file dialog cancels
 * unless there is an answer.
 */
#include "display/headless/headless_display.h"

#include "host_commdlg.h"
#include "kernel/paths.h"
#include "kernel/text_encoding.h"
#include "user/dialogs/dialog.h"
#include "user/message_box_buttons.h"
#include "user/scripted_answers.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace dzhost {
namespace {

// One write for the whole line, so questions from several threads do not interleave.
void writeQuestion(const std::string &text) {
    // The newline is converted along with the text, so the single fwrite below carries the whole
    // line.
    std::string line = utf8FromWindows1252(text + "\n");
    std::fwrite(line.data(), 1, line.size(), stderr);
    std::fflush(stderr);
}

} // namespace

int HeadlessDisplay::messageBox(HWND, const std::string &text, const std::string &caption, UINT style) {
    writeQuestion(caption + ": " + text);
    int chosen = messageBoxDefaultButton(style);
    if (std::optional<std::string> answer = nextScriptedAnswer()) {
        std::vector<int> buttons = messageBoxButtons(style);
        std::optional<int> named = buttonNamed(*answer);
        // An answer that names no button of this box is the default one.
        if (named && std::find(buttons.begin(), buttons.end(), *named) != buttons.end())
            chosen = *named;
    }
    return chosen;
}

bool HeadlessDisplay::fileDialog(OPENFILENAMEA &dialog, bool save) {
    std::string title = dialog.lpstrTitle ? dialog.lpstrTitle : (save ? "Save As" : "Open");
    std::string folder = dialog.lpstrInitialDir && *dialog.lpstrInitialDir ? dialog.lpstrInitialDir : currentFolder();
    writeQuestion(title + ": a file in " + folder);
    std::optional<std::string> answer = nextScriptedAnswer();
    // The answer must fit with its terminating zero, so with nMaxFile 8 at most 7 characters are
    // accepted; a longer answer cancels rather than being cut short.
    if (!answer || *answer == "cancel" || answer->size() + 1 > dialog.nMaxFile)
        return false; // nobody to choose
    std::memcpy(dialog.lpstrFile, answer->c_str(), answer->size() + 1);
    return true;
}

// Every modal dialog is sent IDCANCEL before its loop runs.
void HeadlessDisplay::modalDialog(HWND dialog) { pressDialogButton(dialog, IDCANCEL); }

} // namespace dzhost
