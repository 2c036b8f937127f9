// The settings file "Vovazuda20.ini": every scene reads its start-up settings from it (view
// volume, navigation steps, buffer depths, initial modes, colours and viewpoint). The file in
// the current directory wins; else the one in the Windows directory; when neither exists the
// defaults are written to the Windows directory, so the user finds a commented file to edit.
// Files are written with CR LF line ends; readers take LF and CR LF alike. Numbers are read
// and written in the C locale, whatever the program's locale.
#pragma once

#include <string>
#include <string_view>

struct cScene;

inline constexpr const char *settingsFileName = "Vovazuda20.ini";

// Fills the scene's settings fields from the file, writing a default file when there is none;
// returns 1.
int loadSettings(cScene &scene);
// Writes all settings of the scene to `path`; shows "Save Dizivava.ini file failed" when the
// file cannot be written completely. Returns 1 either way.
int saveSettings(const cScene &scene, const char *path);

// The settings of one file's text: keys that match take their value when it converts. The
// first two lines are the header and are skipped. Out-of-range values that would break scene
// creation (a selection buffer below 4 words, colour or depth bits outside 1..32) keep the
// scene's value.
void readSettings(cScene &scene, std::string_view text);
// The text of a settings file for the scene, byte for byte as saveSettings writes it.
std::string formatSettings(const cScene &scene);
