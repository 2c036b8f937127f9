// DZ_ANSWERS: the answers of a person, written down beforehand for headless runs of whole
// programs. The setting is a comma-separated list, one entry per question in the order the
// questions come: a button ("ok", "cancel", "yes", "no", "retry", "ignore", "abort",
// "default") for a message box or a modal dialog, a path or "cancel" for a file dialog.
// When the list is used up the headless display's own answers apply again.
#pragma once

#include <optional>
#include <string>

namespace dzhost {

// Takes the next entry (spaces around it trimmed) and writes "answer: <entry>" to stderr after
// the question its caller wrote there; nullopt when the list is used up or not set. A changed
// DZ_ANSWERS starts over with the new list.
std::optional<std::string> nextScriptedAnswer();
// The button an entry names (IDOK … IDNO); nullopt for "default" and for anything else.
std::optional<int> buttonNamed(const std::string &answer);

} // namespace dzhost
