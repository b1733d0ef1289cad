// The C# reader's tokens (reading/csharp/CSharpStructure.cpp, reading/csharp/CSharpLocals.cpp):
// a file's code lines, the builds its #if groups make, and the tokens of
// one build.
#pragma once

#include "reading/text/SourceStructure.h"

#include <string>
#include <vector>

struct CsToken
{
    std::string text;
    int line = -1;
    bool word = false;
};

// A line's code as read for the structure.
struct CsCodeLine
{
    std::string code;
    bool continued = false;
    std::string directive;  // "if", "else", "region", ... for a preprocessor line
};

std::vector<CsCodeLine> ReadCsCodeLines(const SourceLines& lines);

// The #if groups: for every line, whether a reading that takes branch
// `choice` of each group (the last one written where a group has fewer)
// reads it.
// Also checks the groups' braces (with `doubts`, at choice 0) and counts
// the most branches a group has.
class CsPreprocessor
{
public:
    CsPreprocessor(const std::vector<CsCodeLine>& lines, std::vector<StructureDoubt>* doubts);

    int MostBranches() const { return m_most; }

    // The groups whose branches leave the braces at different depths (an
    // #if without #else: its lines and none), each from its #if line to
    // its #endif line, for the reader to bound or to doubt the file.
    struct Uneven
    {
        int ifLine;
        int endifLine;
        wxString reason;
    };
    const std::vector<Uneven>& UnevenGroups() const { return m_uneven; }

    // With `none`, an #if without #else is read as a build that takes none
    // of its branches.
    std::vector<bool> Active(int choice, bool none = false) const;

    static void AddDoubt(std::vector<StructureDoubt>* doubts, int line, const wxString& reason);

private:
    const std::vector<CsCodeLine>* m_lines = nullptr;
    std::vector<int> m_branchCount;  // at each #if line
    std::vector<bool> m_hasElse;     // at each #if line
    std::vector<Uneven> m_uneven;
    int m_most = 1;
};

// The byte of a token that is no word ("{", ";"), else 0: a bracket is
// told without comparing strings.
inline char CsByteOf(const CsToken& token)
{
    return token.word ? '\0' : token.text[0];
}

// Past the bracket group that opens at `open` (the index after the bracket
// that closes it), all brackets counted alike; tokens.size() where it
// never closes.
size_t CsGroupEnd(const std::vector<CsToken>& tokens, size_t open);

// The tokens of the lines `active` marks: words (a name's escapes read as
// the letters they spell, such a word kept as "@" and its letters, as a
// verbatim name is) and single other bytes.
std::vector<CsToken> CsTokens(const std::vector<CsCodeLine>& lines, const std::vector<bool>& active);

// A word's name, without the "@" of a verbatim name.
wxString CsNameOf(const CsToken& token);

// A member's body in brackets (a method's, an accessor list, a bracket
// group of a field's initializer or of an "=> expression": a lambda's
// body, a collection): the indexes of its opening and closing tokens.
struct CsBody
{
    size_t open;
    size_t close;
};

// Whether every build reads the member's body (the token indexes of one
// build's reading) from the same "{" to the same "}": for each way of
// defining the symbols that the conditions of the #if groups between them
// name, the brackets the build reads there close at that "}" and not
// before. False where a group starts or ends outside the body, where a
// condition is none the compiler reads, or where there are too many
// symbols to try every build.
bool CsBodyReadAlikeInEveryBuild(const std::vector<CsCodeLine>& lines, const std::vector<CsToken>& tokens,
                                 const CsBody& body);

// The reading of the build that takes the first branch of each #if group,
// made once for a file's lines (ReadCSharpBuild, reading/csharp/CSharpNames.h):
// the structure, the names at a line and the local functions at a line
// are all read from its tokens.
struct CSharpBuildReading
{
    std::vector<CsCodeLine> code;
    std::vector<CsToken> tokens;
    // The members' bodies in brackets, as token indexes.
    std::vector<CsBody> bodies;
    // What the build declares, before the other builds' names and the #if
    // groups' doubts are added (ReadCSharpStructure).
    SourceStructure structure;
};
