// Python's own line structure, read the way its tokenizer reads it: which
// physical lines begin a statement, and which statements open a block.
//
// A line that starts inside a string (triple quotes, or a quoted string
// continued by a backslash), inside brackets, or after a backslash
// continuation begins no statement: its indentation means nothing to
// Python, and its text (a docstring's column-0 line, a dict's entries)
// neither ends a class nor shows the file's indentation unit.
#pragma once

#include <string_view>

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
    PythonLine Next(std::string_view line);

private:
    int m_brackets = 0;
    char m_quote = 0;  // the open string's quote character, 0 outside strings
    bool m_triple = false;
    bool m_backslash = false;  // the last line ended in a continuation
};
