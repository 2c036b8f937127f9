// Text leaves the process as UTF-8 (the terminal, X11 titles and boxes) but lives inside it as
// 8-bit Windows-1252, the character set of the original system.
#pragma once

#include <string>
#include <string_view>

namespace dzhost {

// UTF-8 for Windows-1252 text. The five codes 1252 leaves undefined (0x81, 0x8D, 0x8F, 0x90,
// 0x9D) become U+FFFD, so the result never holds a C1 control.
std::string utf8FromWindows1252(std::string_view text);
// The Windows-1252 character of a UTF-16 unit; '?' for what 1252 has not.
char windows1252FromUtf16(char16_t unit);

} // namespace dzhost
