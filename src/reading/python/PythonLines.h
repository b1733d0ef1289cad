// Python's own line structure, read the way its tokenizer reads it: which
// physical lines begin a statement, which statements open a block, and
// which class or function body holds each statement. Every reading of a
// user's Python file goes through these, so that quotes and brackets are
// counted in one place.
//
// A line that starts inside a string (triple quotes, or a quoted string
// continued by a backslash), inside brackets, or after a backslash
// continuation begins no statement: its indentation means nothing to
// Python, and its text (a docstring's column-0 line, a dict's entries)
// neither ends a class nor shows the file's indentation unit.
#pragma once

#include "reading/text/CharClasses.h"

#include <string>
#include <string_view>
#include <vector>

// What a string's bytes read as in a line's code (PythonLineScanner::Next).
constexpr char kPythonStringByte = '\x01';

struct PythonLine
{
    // The line continues a statement begun above (string, bracket or
    // backslash): no statement starts here.
    bool continued = false;
    // Not continued and nothing but blanks and a comment: Python skips it.
    bool blank = false;
    // The statement ends on this line with a colon outside brackets and
    // strings: an indented block follows.
    bool opensBlock = false;
    // A quoted string (not triple-quoted) that the line ends without a
    // backslash: Python refuses it; here it ends with the line.
    bool unclosedString = false;

    // The line begins a statement: its indentation is a level.
    bool StartsStatement() const { return !continued && !blank; }
};

// Reads a file's lines one by one, in their order (each without its line
// end). Every string prefix (r, b, u, f and their pairs) reads like a plain
// string here: a backslash keeps the next character inside the string in
// raw strings too.
class PythonLineScanner
{
public:
    // With `code`, also the line's code alone: every byte of a string
    // (quotes and prefix-less contents) becomes kPythonStringByte, the
    // comment and a continuation's backslash are dropped, so that what is
    // left reads as tokens.
    PythonLine Next(std::string_view line, std::string* code = nullptr);
    // A string, brackets or a backslash continuation still open: at the end
    // of a file, Python rejects it.
    bool Open() const { return m_quote != 0 || m_brackets > 0 || m_backslash; }

private:
    // Inside a string: the character at `i`, which may end it; returns
    // where the next one starts.
    size_t ReadStringCharacter(std::string_view line, size_t i);
    // The quote at `i` opens a string (a triple-quoted one with three);
    // returns where its contents start.
    size_t OpenString(std::string_view line, size_t i);
    void CountBracket(char c);

    int m_brackets = 0;
    char m_quote = 0;  // the open string's quote character, 0 outside strings
    bool m_triple = false;
    bool m_backslash = false;  // the last line ended in a continuation
};

// A name as Python reads it: in its compatibility form (NFKC), so that a
// name spelt with fullwidth letters, ligatures ("OnConﬁrm" with U+FB01) or
// mathematical letters is the plain name it folds into. Names of ASCII
// come back as they are.
std::string PythonNameFolded(std::string_view name);

// What a statement defines: "class NAME", "def NAME" or "async def NAME"
// at its start (blanks in front aside). Decorators, assignments and other
// statements define nothing here.
enum class PythonDefinitionKind
{
    None,
    Class,
    Function,
};

struct PythonDefinition
{
    PythonDefinitionKind kind = PythonDefinitionKind::None;
    std::string_view name;  // a view into the statement's line
};

// The statement's first line as Python reads its head.
PythonDefinition PythonDefinitionOf(std::string_view statement);

// Where a line's statement stands in the file's blocks: which class or
// function body holds it directly. A block inside that body that is no
// scope (if, for, while, try, with, else...) still holds its statements in
// the same scope: a method defined under "if" is the class's all the same,
// a method of a class nested in it is not.
struct PythonScopedLine
{
    PythonLine line;
    // Only for a line that starts a statement: the index of the line that
    // begins the "class" or "def" whose body holds the statement, -1 at
    // module level.
    int scope = -1;
    // Only for a line that starts a statement: its indentation in columns
    // (a tab to the next multiple of eight, as Python counts).
    int columns = 0;
};

// Reads a file's lines one by one, in their order, and tells each line's
// scope. The blocks come from the indentation of the statements, as in
// Python; lines inside strings, brackets and continuations don't end one.
class PythonScopeReader
{
public:
    PythonScopedLine Next(std::string_view line, std::string* code = nullptr);
    // See PythonLineScanner::Open.
    bool Open() const { return m_scanner.Open(); }

private:
    struct Block
    {
        int columns;  // the indentation of the statement that opens it
        int head;     // that statement's first line
        bool scope;   // a class or function body
    };

    PythonLineScanner m_scanner;
    std::vector<Block> m_blocks;
    Block m_statement{0, -1, false};  // the statement being read
    int m_index = -1;                 // the line just read
};
