// Splitting, prefix resolution and word wrapping for DrawTextA.
#include "gdi/text_layout.h"
#include "gdi/text_run.h"

namespace dzhost {
namespace {

bool isLineEnd(char c) {
    return c == '\r' || c == '\n';
}

// The paragraphs between "\r\n", "\n" or "\r"; one line end at the very end adds no paragraph.
// A single line keeps everything on one line, line ends shown as nothing.
std::vector<std::string> paragraphsOf(std::string_view text, bool singleLine) {
    if (singleLine) {
        std::string joined;
        for (char c : text)
            if (!isLineEnd(c))
                joined += c;
        return {joined};
    }
    std::vector<std::string> paragraphs;
    size_t position = 0;
    do {
        size_t end = position;
        while (end < text.size() && !isLineEnd(text[end]))
            ++end;
        paragraphs.emplace_back(text.substr(position, end - position));
        position = end;
        if (position < text.size())
            position += text.compare(position, 2, "\r\n") == 0 ? 2 : 1;
    } while (position < text.size());
    return paragraphs;
}

// "&x" shows x underlined, "&&" shows '&', a final lone '&' shows nothing. The last prefix of
// the paragraph is the one underlined.
LayoutLine resolvePrefixes(const std::string &paragraph) {
    LayoutLine line;
    for (size_t i = 0; i < paragraph.size(); ++i) {
        if (paragraph[i] != '&') {
            line.text += paragraph[i];
            continue;
        }
        if (++i == paragraph.size())
            break;
        if (paragraph[i] != '&')
            line.mnemonic = static_cast<int>(line.text.size());
        line.text += paragraph[i];
    }
    return line;
}

// The end of the word after `position`, the spaces before it included.
size_t wordEnd(const std::string &text, size_t position) {
    while (position < text.size() && text[position] == ' ')
        ++position;
    while (position < text.size() && text[position] != ' ')
        ++position;
    return position;
}

void wrap(FontFace &face, const LayoutLine &paragraph, int width, int tabWidth,
          std::vector<LayoutLine> &lines) {
    const std::string &text = paragraph.text;
    size_t start = 0;
    do {
        size_t end = wordEnd(text, start);
        while (end < text.size()) {
            size_t longer = wordEnd(text, end);
            if (textWidth(face, std::string_view(text).substr(start, longer - start), tabWidth) > width)
                break;
            end = longer;
        }
        LayoutLine line;
        line.text = text.substr(start, end - start);
        if (paragraph.mnemonic >= static_cast<int>(start) && paragraph.mnemonic < static_cast<int>(end))
            line.mnemonic = paragraph.mnemonic - static_cast<int>(start);
        lines.push_back(std::move(line));
        // The spaces where a line breaks are not shown.
        start = end;
        while (start < text.size() && text[start] == ' ')
            ++start;
    } while (start < text.size());
}

} // namespace

std::vector<LayoutLine> layoutText(FontFace &face, std::string_view text, UINT format, int width,
                                   int tabWidth) {
    bool singleLine = format & DT_SINGLELINE;
    std::vector<LayoutLine> lines;
    for (const std::string &paragraph : paragraphsOf(text, singleLine)) {
        LayoutLine resolved =
            format & DT_NOPREFIX ? LayoutLine{paragraph, -1, 0} : resolvePrefixes(paragraph);
        if ((format & DT_WORDBREAK) && !singleLine)
            wrap(face, resolved, width, tabWidth, lines);
        else
            lines.push_back(std::move(resolved));
    }
    for (LayoutLine &line : lines)
        line.width = textWidth(face, line.text, tabWidth);
    return lines;
}

} // namespace dzhost
