#include "wizards/NoteLines.h"

#include <vector>

namespace {

// The longest head of `word` that fits (at least one character): up to its
// last '/' or '\' among those that fit, where that leaves the line at
// least half full ("../" alone on a line reads as a fault), else every
// character that fits.
// The widths of heads grow with their length: the last that fits is found
// by halving, so a path of thousands of characters is measured a few
// dozen times.
size_t FittingHead(const wxString& word, int width, const std::function<int(const wxString&)>& widthOf)
{
    size_t fits = 1;
    size_t over = word.length() + 1;
    while (over - fits > 1) {
        const size_t mid = fits + (over - fits) / 2;
        if (widthOf(word.Left(mid)) <= width)
            fits = mid;
        else
            over = mid;
    }
    for (size_t at = fits; at > 1 && 2 * at >= fits; --at)
        if (word[at - 1] == '/' || word[at - 1] == '\\')
            return at;
    return fits;
}

// One paragraph's lines, appended to `lines`.
void WrapParagraph(const wxString& paragraph, int width, const std::function<int(const wxString&)>& widthOf,
                   std::vector<wxString>& lines)
{
    wxString line;
    size_t at = 0;
    const size_t length = paragraph.length();
    while (at < length) {
        if (paragraph[at] == ' ') {
            ++at;
            continue;
        }
        const size_t end = paragraph.find(' ', at);
        wxString word = paragraph.Mid(at, end == wxString::npos ? wxString::npos : end - at);
        at = end == wxString::npos ? length : end;
        if (!line.empty()) {
            if (widthOf(line + " " + word) <= width) {
                line += " " + word;
                continue;
            }
            lines.push_back(line);
            line.clear();
        }
        // A word wider than a line: its heads on lines of their own.
        while (widthOf(word) > width && word.length() > 1) {
            const size_t head = FittingHead(word, width, widthOf);
            lines.push_back(word.Left(head));
            word = word.Mid(head);
        }
        line = word;
    }
    lines.push_back(line);
}

}  // namespace

wxString WrappedNoteText(const wxString& text, int width, const std::function<int(const wxString&)>& widthOf)
{
    std::vector<wxString> lines;
    size_t start = 0;
    for (;;) {
        const size_t end = text.find('\n', start);
        WrapParagraph(text.Mid(start, end == wxString::npos ? wxString::npos : end - start), width, widthOf, lines);
        if (end == wxString::npos)
            break;
        start = end + 1;
    }
    wxString wrapped;
    for (size_t i = 0; i < lines.size(); ++i)
        wrapped += (i ? wxString("\n") : wxString()) + lines[i];
    return wrapped;
}
