// The indentation of a source file, found from its lines: the source editor
// indents in it (Tab, Indent, Unindent) and the code wizards write their
// lines in it, so both must reach the same answer for the same file.
#pragma once

#include "reading/text/BraceLines.h"
#include "reading/python/PythonLines.h"
#include "model/CodeLanguages.h"

#include <map>
#include <string>
#include <string_view>

// How a file indents: with tabs, or with its own number of spaces.
struct IndentStyle
{
    // The columns between two tab stops, and the spaces of a level while a
    // file shows none of its own.
    static constexpr int kTabWidth = 4;
    // A deeper step than this is an alignment (arguments under an open
    // bracket, a continued expression), not a level.
    static constexpr int kLargestStep = 8;

    bool tabs = false;
    int spaces = kTabWidth;

    // One level of indentation.
    std::string Unit() const { return tabs ? std::string("\t") : std::string(static_cast<size_t>(spaces), ' '); }
    // Its width in columns.
    int Columns() const { return tabs ? kTabWidth : spaces; }
    bool operator==(const IndentStyle& other) const { return tabs == other.tabs && spaces == other.spaces; }
};

// What the lines' structure shows of their levels.
enum class IndentSyntax
{
    // Nothing known: every line counts.
    Plain,
    // Python: a level is the step from a statement that opens a block
    // (a colon at its end) to the statement below it. Lines that begin no
    // statement (inside brackets, strings or after a backslash) don't count
    // at all: continued calls and dicts are aligned as their author likes.
    Python,
    // C++ (Braces), C# and Perl: a level is the step from a line whose code
    // ends with an opening brace (a comment may follow) to the next line of
    // the body; labels ("public:", "case 1:") sit where their author likes
    // and don't count for the step, nor do lines that start inside a string,
    // comment or documentation (BraceLineScanner of the language).
    Braces,
    CSharpBraces,
    PerlBraces
};

inline IndentSyntax IndentSyntaxOf(CodeLanguage language)
{
    switch (language) {
    case CodeLanguage::Python: return IndentSyntax::Python;
    case CodeLanguage::CSharp: return IndentSyntax::CSharpBraces;
    case CodeLanguage::Perl: return IndentSyntax::PerlBraces;
    case CodeLanguage::Cpp: break;
    }
    return IndentSyntax::Braces;
}

// Finds the style of lines given one by one, in their order (each without
// its line end). Blank lines don't count, nor do the inner lines of a block
// comment (" * text"), which sit one blank in whatever unit the file has,
// nor, with a syntax, the lines that begin no statement (a Python
// continuation; a line inside a braces language's string, comment or
// documentation that spans lines).
//
// Style() applies its rules in this order, the first that answers wins:
//  1. Tabs, when at least as many indented lines start with a tab as with a
//     space: in a file that mixes both, more tabs are the safer guess for
//     Python, and a tab-indented file often aligns a few lines with spaces.
//  2. The most frequent step into a block (IndentSyntax; at most
//     kLargestStep blanks), the smaller on a tie.
//  3. The most frequent step (at most kLargestStep) by which a
//     space-indented line is deeper than the counted line before it, when
//     that line was indented with spaces too (or not at all); the smaller on
//     a tie.
//  4. The smallest indentation of a line, if it is no more than
//     kLargestStep; else kTabWidth.
class IndentDetector
{
public:
    explicit IndentDetector(IndentSyntax syntax = IndentSyntax::Plain);

    void AddLine(std::string_view line);
    // A line of a Python file (IndentSyntax::Python) as a PythonLineScanner
    // of the whole file read it: the same as AddLine, without reading the
    // line again. A detector takes all its lines through the one or the other.
    void AddScannedPythonLine(std::string_view line, const PythonLine& python);

    // False while no counted line is indented: the style is still open.
    bool Found() const { return m_tabLines > 0 || m_spaceLines > 0; }
    // The style found; the default style while none is found.
    IndentStyle Style() const;

private:
    // A line (after a Python indentation's form feed) with what the
    // Python scanner read of it (nothing for the other syntaxes).
    void AddLineRead(std::string_view line, const PythonLine& python);
    // The counted line's indentation, after its block opener's.
    void AddBlockStep(std::string_view indent);
    // Whether the line's code opens a block of the braces languages, or is a label.
    static bool OpensBrace(std::string_view code);
    static bool IsLabel(std::string_view code);

    IndentSyntax m_syntax;
    PythonLineScanner m_python;
    BraceLineScanner m_braces;
    // The indentation of the last block opener (its statement's first line),
    // while the line it waits for has not come.
    std::string m_opener;
    bool m_opened = false;
    std::string m_statement;  // the indentation of the Python statement being read
    std::map<int, int> m_blockSteps;  // into a block by so many spaces, how often
    int m_tabLines = 0;
    int m_spaceLines = 0;
    int m_smallest = 0;   // the fewest spaces an indented line starts with
    int m_previous = -1;  // the spaces of the last counted line; -1: unknown or tabs
    std::map<int, int> m_steps;  // deeper by so many spaces, how often
};
