// The line structure of the braces languages (C++, C#, Perl), read the way
// their compilers read it: which characters of a line are code, and which
// belong to a string, a comment or documentation, over as many lines as
// those span.
//
// C++: // and /* */ comments, string and character literals (a string
// continued by a backslash at the line's end goes on), raw strings
// R"delim(...)delim" with any of the prefixes u8, u, U and L; a quote
// between digits is a digit separator.
// C#: // and /* */ comments, strings and characters, verbatim strings
// @"..." ("" inside), interpolated strings $"..." and the verbatim ones
// $@"..." and @$"..." (whose holes {expr,width:format} may hold strings of
// every kind, interpolated ones too, over lines where the outer string is
// verbatim), raw strings of three or more quotes; a preprocessor line
// (#region Joe's) opens no string.
// Perl: # comments (not $#), strings '...', "..." and `...` (which may span
// lines), the quote-like operators q qq qw qr m s tr y with any delimiter,
// a match /.../ where an operand is due, here-documents (<<"EOT", <<'EOT',
// <<EOT, <<\EOT, <<~EOT, several on one line), documentation (POD, from a
// line "=word" to the line "=cut"), formats (from "format NAME =" to the line
// "."), and everything after __END__ or __DATA__. A comment may stand between
// the two parts of s{}{} and tr{}{}; a quote between a name's words is Perl
// 4's package separator ("$main'ID", "sub Shop'OnHelp"), no string.
//
// A NUL in code is a blank, as the compilers and perl read it.
//
// A plain reading, not a parser: it knows no macros, and in Perl it tells a
// match from a division by the token before the slash (after the brace that
// closes a statement's block, such as a sub's or an if's, a match is due).
#pragma once

#include "codegen/Markers.h"
#include "model/CodeLanguages.h"

#include <string>
#include <string_view>
#include <vector>

struct BraceLine
{
    // The line with every byte that is no code (the quotes and the inside of
    // a string or character literal, a comment, documentation, a
    // here-document's lines) turned into a blank: only code is left to read.
    std::string code;
    // The line starts inside a string, comment or documentation that a line
    // above opened (a here-document's and a POD block's lines included): no
    // statement starts on it, and its indentation means nothing.
    bool continued = false;
    // Where a line comment ("#" in Perl, "//" in C++ and C#) begins on the
    // line (npos: none).
    size_t comment = std::string::npos;
};

// Reads a file's lines one by one, in their order (each without its line
// end, in UTF-8).
class BraceLineScanner
{
public:
    explicit BraceLineScanner(CodeLanguage language) : m_language(language) {}

    BraceLine Next(std::string_view line);
    // Perl, after Next(): the line (counted from 0) where the string or
    // quote that goes on past this line's end began, or -1.
    int OpenQuoteLine() const;
    // Perl, after Next(): the line where the string, quote or here-document
    // still open began, or -1 (no text of that kind is open).
    int OpenTextLine() const;

private:
    enum class State
    {
        Code,
        BlockComment,   // /* ... */
        LineComment,    // C++: a // comment that a backslash at its line's end goes on with onto the next
        String,         // a quoted string going on (m_close ends it; m_escapes: a backslash keeps the next)
        RawString,      // C++ R"delim( ... )delim"
        Verbatim,       // C# @"..."
        Interpolated,   // C# $"...", $@"...": m_csharpTexts holds what is open
        RawQuotes,      // C# """ ... """
        PerlQuote,      // a Perl quote-like operator's part, or a match
        PerlSecondOpen, // between the two parts of s{}{} and tr{}{}, waiting for the second opener
        Pod,            // Perl documentation up to =cut
        Heredoc,        // a Perl here-document's lines
        Format,         // a Perl format's picture and argument lines, up to the line "."
        End             // Perl after __END__ / __DATA__
    };

    // C#: a string or character literal open inside an interpolated string,
    // or the interpolated string itself with the state of its hole.
    struct CSharpText
    {
        char kind = '"';       // '"' string, '\'' character, '@' verbatim, '$' interpolated
        bool verbatim = false; // '$': $@"..." or @$"..."
        bool hole = false;     // '$': inside a hole {...}
        bool format = false;   // '$': in the hole's format clause {x:0.00}
        int depth = 0;         // '$': brackets open in the hole
    };

    struct Heredoc
    {
        std::string terminator;
        bool indented = false;  // <<~: the terminator may stand behind blanks
    };

    // Perl: a line that holds no code (a here-document's, documentation's,
    // a format's, the data's after __END__), or the __END__ line; true when
    // the line is read so.
    bool ReadPerlTextLine(std::string_view line, BraceLine& out);
    // Perl: a line of the open here-documents; the last one's terminator
    // ends them.
    void ReadHeredocLine(std::string_view line);
    // Perl: whether the line is a format's head where a statement may start.
    bool FormatHeadDue(std::string_view line) const;
    // What ends with the line: a text that can't go on to the next.
    void EndLine(std::string_view line);
    // Reads code from `at`; returns where the code stops (a text opened or
    // the line's end). Turns text characters into blanks in code.
    void ReadCode(std::string_view line, std::string& code, size_t& at);
    void ReadCppCode(std::string_view line, std::string& code, size_t& at);
    void ReadCSharpCode(std::string_view line, std::string& code, size_t& at);
    void ReadPerlCode(std::string_view line, std::string& code, size_t& at);
    // C++ and C#: a "//" or "/*" comment at `at`, blanked and entered.
    bool ReadSlashComment(std::string_view line, std::string& code, size_t& at);
    // A quote at `at` that opens a string with escapes, ending at `close`.
    void OpenString(std::string& code, size_t& at, char close);
    // Reads text from `at` in the open state; returns with the state back
    // at Code after the text's end, or at the line's end.
    void ReadText(std::string_view line, std::string& code, size_t& at);
    // A comment or raw string that ends with `end`.
    void ReadTextUpTo(std::string_view line, std::string& code, size_t& at, std::string_view end);
    // C#: a verbatim string, whose "" is an escaped quote.
    void ReadVerbatimString(std::string_view line, std::string& code, size_t& at);
    void ReadString(std::string_view line, std::string& code, size_t& at);
    // Perl: between the parts of s{a}{b}, up to the second part's opening.
    void ReadPerlSecondOpen(std::string_view line, std::string& code, size_t& at);
    void ReadPerlQuote(std::string_view line, std::string& code, size_t& at);
    // Perl: after a quote-like part's closing delimiter (`at` past it): the
    // next part, or the operator's end with its modifiers.
    void EndPerlQuotePart(std::string_view line, size_t& at);
    void StartPerlQuote(char open, int parts);
    // C#: a literal whose opening quote is at `at`, its prefix ($, @, $@,
    // @$) just before it; pushed on m_csharpTexts.
    void PushCSharpText(std::string_view line, size_t at);
    void ReadCSharpTexts(std::string_view line, std::string& code, size_t& at);
    // C#: one character of the innermost text, by its kind: a plain string
    // or character, a verbatim or interpolated string's body, or a hole's
    // code. The first two return the bytes it takes (an escape takes two).
    size_t ReadCSharpQuoted(char c);
    size_t ReadCSharpStringBody(std::string_view line, size_t at);
    void ReadCSharpHole(std::string_view line, size_t at);
    // C#: at a line's end, what can't go on to the next line ends.
    void EndCSharpLine();
    // Perl: a here-document's head at `at` ("<<EOT", "<<~'EOT'",
    // "<<\EOT"), noted to be read from the next line on; false if none.
    bool ReadHeredocHead(std::string_view line, size_t& at);
    // Perl: whether a "{" here opens a statement's block (a sub's, an if's,
    // a bare block), after whose "}" a term (a match) is due.
    bool OpensStatementBlock() const;
    // Perl: whether the code before ends with an operand (an operator is due).
    bool OperandBefore() const;
    // Perl: an operand (a variable, a string) was read.
    void NoteOperand();
    // Perl: the word at `at` (a name joined by "::" or "'"), or the
    // quote-like operator it starts; true when a quote opened (the line's
    // code ends), else `at` is left on the word's last byte.
    bool ReadPerlWord(std::string_view line, std::string& code, size_t& at);
    // Perl: the "/" at `at`: a match where an operand is due (true: it
    // opened), else a division or "//" (`at` on its last "/").
    bool ReadPerlSlash(std::string_view line, std::string& code, size_t& at);

    CodeLanguage m_language;
    State m_state = State::Code;
    char m_open = 0;   // Perl: the delimiter that opens (nests with brackets)
    char m_close = 0;  // the character that ends the open text
    bool m_escapes = true;
    int m_depth = 0;   // Perl: brackets open inside the quote-like's part
    int m_parts = 0;   // Perl: parts still to come after this one (s, tr, y)
    std::string m_delimiter;  // C++ raw string: ")delim\""; C#: the run of quotes
    std::vector<CSharpText> m_csharpTexts;  // C#: innermost last
    std::vector<Heredoc> m_heredocs;  // opened on the current line, read from the next
    size_t m_heredoc = 0;              // the one being read
    char m_lastCode = 0;      // Perl: the last non-blank code character of the statement
    std::string m_lastWord;   // Perl: the word it ended, if it was one
    std::string m_wordBefore; // Perl: the word right before that one ("sub" of "sub NAME")
    std::vector<bool> m_statementBlocks;  // Perl: for each open "{", whether it opened a statement's block
    size_t m_comment = std::string::npos;  // Perl: where the line's "#" comment begins
    int m_line = 0;           // the lines read so far, the one being read too
    std::string m_nulsBlanked; // a line that holds a NUL, each a blank
    int m_quoteStart = -1;    // Perl: the line where the open string or quote began
    int m_heredocStart = -1;  // Perl: the line whose here-documents are read
};

// Perl: where texts that run over lines begin.
struct BraceOpenTexts
{
    // For each line, the line where the string or quote that goes on past
    // its end began, or -1.
    std::vector<int> quoteStart;
    // The line where a string, quote or here-document still open at the
    // file's end began, or -1.
    int openAtEnd = -1;
};
BraceOpenTexts BracePerlOpenTexts(const SourceLines& lines);

// C++: whether the line ends in a backslash, perhaps followed by blanks,
// which joins the next line to it (the compiler accepts the blanks with a
// warning), before strings and comments are read: a directive, a string or
// a "//" comment goes on over it.
bool EndsInSplice(std::string_view line);

// The lines of a file of the language with every character that is no code
// (BraceLine::code) turned into a blank, character for character, so that
// positions in a line stay where they are. Python files come back as they are.
SourceLines BraceCodeLines(CodeLanguage language, const SourceLines& lines);
// The UTF-8 bytes of one line of BraceCodeLines, made from the line as the
// scanner read it (`read`, of its bytes utf8; ascii as AssignUtf8 told), for
// a reader that reads bytes and goes over a file once.
void BraceCodeBytes(const wxString& line, bool ascii, const std::string& utf8, const BraceLine& read,
                    std::string* out);

// Perl: one pass of the scanner over a file, kept: each line as read and
// the texts open past each line's end. The readings of one file that each
// scan it (its code lines, the lines the marker search reads, the open
// texts) are made from it without scanning the file again.
struct BraceScan
{
    std::vector<BraceLine> lines;
    BraceOpenTexts texts;
};
BraceScan ScanPerlLines(const SourceLines& lines);
// BraceCodeLines of the lines the scan read.
SourceLines BraceCodeLines(const SourceLines& lines, const BraceScan& scan);
