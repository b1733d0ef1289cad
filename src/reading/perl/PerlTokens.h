// Perl code as tokens, and the subs it defines: the one reading of Perl's
// code that every question about a Perl file asks (the packages and the
// names they bind, the variable that holds a window in a constructor).
// The tokens are read from the code lines that reading/text/BraceLines leaves
// (strings, comments, documentation, here-documents and formats are
// blanks), so nothing a string holds is ever a token.
#pragma once

#include "codegen/Markers.h"
#include "reading/text/BraceLines.h"
#include "reading/text/SourceStructure.h"

#include <string>
#include <vector>

enum class PerlTokenKind
{
    Word,   // a name, perhaps qualified ("Wx::Dialog", Perl 4's "main'ID" as "main::ID"), or a number
    Punct,  // one character of code, or "=>", "->", "==", "=~"
};

struct PerlToken
{
    PerlTokenKind kind;
    std::string text;
    int line;
    size_t column;
    size_t end;  // the column after it
};

// The tokens of the code lines (BraceCodeLines of a Perl file), in order. A
// variable is its sigil and its name, touching ("$" "self"); "$]" (perl's
// version) is one word; a format's head ends with a ";" of its own; a
// statement's label ("LINE:") is no token.
std::vector<PerlToken> ReadPerlTokens(const SourceLines& code);

// The tokens of a Perl file's lines.
std::vector<PerlToken> PerlFileTokens(const SourceLines& lines);
// A file read once for every question about it: the scanner's pass over
// its lines and the tokens of the code the pass leaves.
struct PerlFileReading
{
    BraceScan scan;
    std::vector<PerlToken> tokens;
};
PerlFileReading ReadPerlFile(const SourceLines& lines);
// ReadPerlStructure (reading/text/SourceStructure.h) of the lines the reading
// read, without reading them again.
SourceStructure ReadPerlStructure(const SourceLines& lines, const PerlFileReading& file);

// "$NAME" when the tokens at `at` are a scalar variable (the sigil touching
// its name), else empty.
std::string PerlScalarAt(const std::vector<PerlToken>& tokens, size_t at);

// Whether a statement starts at the token after `before`: after ";", "{" or
// "}", or at the file's first token (`before` null).
bool PerlStatementStartsAfter(const PerlToken* before);

// 1 for an opening bracket ("{", "(", "["), -1 for a closing one, else 0.
int PerlBracketStep(const PerlToken& token);

// The index of the bracket that closes the one at `open` ("{", "(" or "["),
// or tokens.size() when none does.
size_t PerlClosingBracket(const std::vector<PerlToken>& tokens, size_t open);

// The file's text from the end of token `first` to the start of token
// `last` (the strings, comments and blanks the tokens leave out), its
// lines joined by "\n"; `lines` the lines the tokens were read from.
std::string PerlTextBetween(const SourceLines& lines, const PerlToken& first, const PerlToken& last);

// A sub with a body: "sub NAME {", "sub {" (an anonymous one, empty name),
// either with a prototype or a signature before its body ("sub new ($class,
// %args) {").
struct PerlSub
{
    std::string name;
    size_t head = 0;       // the index of "sub"
    size_t signature = 0;  // the index of the "(" of its prototype or signature, or 0: none
    size_t open = 0;       // the index of its body's "{"
    size_t close = 0;      // the index of its body's "}", or tokens.size() when it never closes
};

// Every sub with a body, in the order of their heads (a sub inside
// another's body after it).
std::vector<PerlSub> ReadPerlSubs(const std::vector<PerlToken>& tokens);

// The package in effect at lines asked in increasing order (PackageAt of
// the structure, which must outlive the walk): each class of the structure
// is looked at once over the whole walk.
class PerlPackageWalk
{
public:
    explicit PerlPackageWalk(const SourceStructure& structure) : m_classes(structure.classes) {}
    wxString At(int line);

private:
    const std::vector<DeclaredClass>& m_classes;
    std::vector<size_t> m_open;  // the classes begun above the line and not ended, innermost last
    size_t m_next = 0;           // the first class not begun
};
