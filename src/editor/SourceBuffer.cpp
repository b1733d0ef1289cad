/*
 * Maps byte positions in UTF-8 text to lines and shown columns and back. The line and column
 * functions use only the SourceBuffer interface, which PlainSourceBuffer implements with one
 * string and an index of line starts. Insert and Delete clamp their range, change the string,
 * shift anchor and caret through MoveSpot and then rebuild the index.
 */
#include "editor/SourceBuffer.h"

#include <algorithm>
#include <cstring>

namespace {

bool IsContinuationByte(char c)
{
    // UTF-8 continuation bytes have the bit form 10xxxxxx; any other byte starts a character.
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

// How the styled text control moves a spot when text is inserted or
// deleted, so that the plain buffer keeps its caret the same way.
void MoveSpot(TextSpot& spot, bool insertion, long start, long length)
{
    if (insertion) {
        // Text inserted at the spot first uses up its virtual space: with pos 10 and virtual space
        // 3, inserting 5 bytes gives pos 13 and virtual space 0. Without virtual space the spot
        // stays in front of the new text.
        if (spot.pos == start) {
            const int taken = static_cast<int>(std::min<long>(length, spot.virtualSpace));
            spot.virtualSpace -= taken;
            spot.pos += taken;
        } else if (spot.pos > start) {
            spot.pos += length;
        }
        return;
    }
    if (spot.pos == start)
        spot.virtualSpace = 0;
    if (spot.pos > start) {
        // Deleting 4 bytes at 5 moves a spot from 12 to 8, while a spot at 7, inside the range,
        // falls back to 5.
        if (spot.pos > start + length) {
            spot.pos -= length;
        } else {
            spot.pos = start;
            spot.virtualSpace = 0;
        }
    }
}

}  // namespace

std::string_view LineText(const SourceBuffer& buffer, int line)
{
    const long start = buffer.LineStart(line);
    return buffer.Text(start, buffer.LineEnd(line) - start);
}

std::string_view LineEndText(const SourceBuffer& buffer, int line)
{
    const long end = buffer.LineEnd(line);
    const long next = line + 1 < buffer.LineCount() ? buffer.LineStart(line + 1) : buffer.Length();
    return buffer.Text(end, next - end);
}

long CharLengthAt(std::string_view text, long pos)
{
    // The first byte counts whatever it is, so the result is at least 1 and a loop stepping by it
    // always advances.
    long end = pos + 1;
    while (end < static_cast<long>(text.size()) && IsContinuationByte(text[end]))
        ++end;
    return end - pos;
}

long CharStartBefore(std::string_view text, long pos)
{
    long start = pos - 1;
    while (start > 0 && IsContinuationByte(text[start]))
        --start;
    // At pos 0 the start would be -1; the result is held at 0.
    return std::max(start, 0L);
}

int ColumnOfSpot(const SourceBuffer& buffer, TextSpot spot)
{
    const int line = buffer.LineOfPosition(spot.pos);
    const std::string_view text = LineText(buffer, line);
    // A position within the line end counts as the end of the line's text.
    const long upTo = std::min<long>(spot.pos - buffer.LineStart(line), static_cast<long>(text.size()));
    // Asked after every key (the status bar shows it), so the stretches
    // between tabs are counted in one go: on a line of a few hundred
    // thousand characters a byte-by-byte walk shows.
    int column = 0;
    long i = 0;
    while (i < upTo) {
        const void* tab = std::memchr(text.data() + i, '\t', static_cast<size_t>(upTo - i));
        const long stretchEnd = tab ? static_cast<const char*>(tab) - text.data() : upTo;
        // Characters are the stretch's bytes less its continuation bytes.
        long characters = stretchEnd - i;
        for (long j = i; j < stretchEnd; ++j)
            characters -= IsContinuationByte(text[j]) ? 1 : 0;
        column += static_cast<int>(characters);
        if (!tab)
            break;
        // With stops every 4 columns, a tab at column 5 leads to 8, and one at column 4 also leads
        // to 8.
        column = (column / SourceTabWidth + 1) * SourceTabWidth;
        i = stretchEnd + 1;
    }
    return column + spot.virtualSpace;
}

TextSpot SpotAtColumn(const SourceBuffer& buffer, int line, int column)
{
    line = std::clamp(line, 0, buffer.LineCount() - 1);
    column = std::max(column, 0);
    const long start = buffer.LineStart(line);
    const std::string_view text = LineText(buffer, line);
    int at = 0;
    long i = 0;
    while (i < static_cast<long>(text.size())) {
        // For a tab followed by x, column 2 lies in the tab's cell and gives the spot before the
        // tab, column 4 gives the x, and column 7 gives the line end plus 2 columns of virtual
        // space.
        const int next = text[i] == '\t' ? (at / SourceTabWidth + 1) * SourceTabWidth : at + 1;
        if (next > column)
            return {start + i, 0};
        at = next;
        i += CharLengthAt(text, i);
    }
    return {start + i, column - at};
}

TextSpot ClampSpot(const SourceBuffer& buffer, TextSpot spot)
{
    // The position is brought into the text first, because the line lookup and the line-end test
    // below depend on it.
    spot.pos = std::clamp(spot.pos, 0L, buffer.Length());
    spot.virtualSpace = std::max(spot.virtualSpace, 0);
    const int line = buffer.LineOfPosition(spot.pos);
    if (spot.pos != buffer.LineEnd(line)) {
        spot.virtualSpace = 0;
        // Never inside a character's bytes or between CR and LF.
        const std::string_view text = LineText(buffer, line);
        long offset = std::min<long>(spot.pos - buffer.LineStart(line), static_cast<long>(text.size()));
        while (offset > 0 && offset < static_cast<long>(text.size()) && IsContinuationByte(text[offset]))
            --offset;
        spot.pos = buffer.LineStart(line) + offset;
    }
    return spot;
}

// ---- PlainSourceBuffer ------------------------------------------------------------

PlainSourceBuffer::PlainSourceBuffer(std::string text) : m_text(std::move(text))
{
    IndexLines();
}

void PlainSourceBuffer::SetString(std::string text)
{
    m_text = std::move(text);
    m_caret = CaretState();
    IndexLines();
}

// The line count, line bounds and line lookup all read m_lineStarts, so each change of m_text must
// end with this call.
void PlainSourceBuffer::IndexLines()
{
    m_lineStarts.assign(1, 0);
    const long n = Length();
    for (long i = 0; i < n; ++i) {
        // Stepping over the CR lets the pair count as one line end: "a", CR, LF, "b" gives the
        // starts 0 and 3.
        if (m_text[i] == '\r' && i + 1 < n && m_text[i + 1] == '\n')
            ++i;
        if (m_text[i] == '\n' || m_text[i] == '\r')
            m_lineStarts.push_back(i + 1);
    }
}

long PlainSourceBuffer::LineStart(int line) const
{
    if (line < 0)
        return 0;
    if (line >= LineCount())
        return Length();
    return m_lineStarts[line];
}

long PlainSourceBuffer::LineEnd(int line) const
{
    if (line < 0)
        return 0;
    if (line + 1 >= LineCount())
        return Length();
    // This is the last byte of the line end; for CR LF the text ends one byte earlier. The
    // comparison with the line's start keeps the look back within this line.
    long end = m_lineStarts[line + 1] - 1;
    if (end > m_lineStarts[line] && m_text[end] == '\n' && m_text[end - 1] == '\r')
        --end;
    return end;
}

int PlainSourceBuffer::LineOfPosition(long pos) const
{
    const auto it = std::upper_bound(m_lineStarts.begin(), m_lineStarts.end(), pos);
    return std::max(0, static_cast<int>(it - m_lineStarts.begin()) - 1);
}

std::string_view PlainSourceBuffer::Text(long pos, long length) const
{
    pos = std::clamp(pos, 0L, Length());
    length = std::clamp(length, 0L, Length() - pos);
    return std::string_view(m_text).substr(pos, length);
}

void PlainSourceBuffer::Insert(long pos, std::string_view text)
{
    pos = std::clamp(pos, 0L, Length());
    m_text.insert(static_cast<size_t>(pos), text);
    MoveSpot(m_caret.anchor, true, pos, static_cast<long>(text.size()));
    MoveSpot(m_caret.caret, true, pos, static_cast<long>(text.size()));
    IndexLines();
}

void PlainSourceBuffer::Delete(long pos, long length)
{
    pos = std::clamp(pos, 0L, Length());
    length = std::clamp(length, 0L, Length() - pos);
    m_text.erase(static_cast<size_t>(pos), static_cast<size_t>(length));
    // The spots move by the clamped range, which is what was really erased.
    MoveSpot(m_caret.anchor, false, pos, length);
    MoveSpot(m_caret.caret, false, pos, length);
    IndexLines();
}
