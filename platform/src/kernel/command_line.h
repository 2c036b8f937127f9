// The rules that split a command line into arguments, shared by CreateProcessA and
// dzhostSplitCommandLine.
//
//  - blanks (space, tab) separate arguments, except inside double quotes;
//  - a double quote starts or ends a quoted part; "" inside a quoted part is a literal quote;
//  - 2n backslashes before a quote become n backslashes and the quote does its usual work;
//    2n+1 backslashes before a quote become n backslashes and a literal quote;
//  - backslashes anywhere else are literal.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace dzhost {

std::vector<std::string> splitCommandLine(std::string_view line);

} // namespace dzhost
