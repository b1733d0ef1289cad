// The text of a source editor as the editing commands see it: UTF-8 bytes
// split into lines at CR LF, LF or CR, a caret and a selection anchor. The
// editor window implements it on its styled text control; PlainSourceBuffer
// implements it on a string, so that every editing decision can be tested
// without a window.
#pragma once

#include <string>
#include <string_view>
#include <vector>

// Tabs are kept in the text and shown at stops of this many columns.
constexpr int SourceTabWidth = 4;

// A place in the text: a byte position, plus a number of columns past the
// end of its line when the caret stands in the empty space there (only at a
// line end is virtualSpace above 0).
struct TextSpot
{
    long pos = 0;
    int virtualSpace = 0;

    bool operator==(const TextSpot& other) const
    {
        return pos == other.pos && virtualSpace == other.virtualSpace;
    }
    bool operator!=(const TextSpot& other) const { return !(*this == other); }
    bool operator<(const TextSpot& other) const
    {
        return pos < other.pos || (pos == other.pos && virtualSpace < other.virtualSpace);
    }
};

// The selection is the stream between anchor and caret; it is empty when the
// two are equal.
struct CaretState
{
    TextSpot anchor;
    TextSpot caret;

    bool HasSelection() const { return anchor != caret; }
    TextSpot First() const { return anchor < caret ? anchor : caret; }
    TextSpot Last() const { return anchor < caret ? caret : anchor; }
};

class SourceBuffer
{
public:
    virtual ~SourceBuffer() = default;

    virtual long Length() const = 0;
    // Always at least 1: an empty text is one empty line.
    virtual int LineCount() const = 0;
    virtual long LineStart(int line) const = 0;
    // Where the line's line end begins (the text's end for the last line).
    virtual long LineEnd(int line) const = 0;
    virtual int LineOfPosition(long pos) const = 0;
    // The bytes of a range; valid until the text changes.
    virtual std::string_view Text(long pos, long length) const = 0;

    // Change the text. Like the styled text control, they move the caret and
    // the anchor with the text around them.
    virtual void Insert(long pos, std::string_view text) = 0;
    virtual void Delete(long pos, long length) = 0;

    virtual CaretState Caret() const = 0;
    virtual void SetCaret(const CaretState& state) = 0;
};

// ---- Reading positions --------------------------------------------------------

// A line's text without its line end.
std::string_view LineText(const SourceBuffer& buffer, int line);
// The bytes between the end of a line's text and the next line's start
// ("" on the last line).
std::string_view LineEndText(const SourceBuffer& buffer, int line);
// The column at which a spot is shown: tabs reach the next stop, every
// other character takes one column, virtual space adds its columns.
int ColumnOfSpot(const SourceBuffer& buffer, TextSpot spot);
// The spot at a column of a line: inside the text, the character whose cell
// holds the column; past the text, the line end plus virtual space.
TextSpot SpotAtColumn(const SourceBuffer& buffer, int line, int column);
// A spot that lies within the text, with virtual space only at a line end.
TextSpot ClampSpot(const SourceBuffer& buffer, TextSpot spot);
// Byte length of the UTF-8 character starting at pos within text.
long CharLengthAt(std::string_view text, long pos);
// Start of the UTF-8 character that ends at pos within text.
long CharStartBefore(std::string_view text, long pos);

// ---- A buffer on a string -----------------------------------------------------

class PlainSourceBuffer : public SourceBuffer
{
public:
    explicit PlainSourceBuffer(std::string text = std::string());

    const std::string& String() const { return m_text; }
    void SetString(std::string text);

    long Length() const override { return static_cast<long>(m_text.size()); }
    int LineCount() const override { return static_cast<int>(m_lineStarts.size()); }
    long LineStart(int line) const override;
    long LineEnd(int line) const override;
    int LineOfPosition(long pos) const override;
    std::string_view Text(long pos, long length) const override;
    void Insert(long pos, std::string_view text) override;
    void Delete(long pos, long length) override;
    CaretState Caret() const override { return m_caret; }
    void SetCaret(const CaretState& state) override { m_caret = state; }

private:
    void IndexLines();

    std::string m_text;
    std::vector<long> m_lineStarts;
    CaretState m_caret;
};
