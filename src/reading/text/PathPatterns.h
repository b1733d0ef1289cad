// Path patterns as MSBuild reads an item's wildcards ("Legacy/**",
// "../Shared/**/*.cs", "**/*.Designer.cs"): a pattern's parts stand between
// '/'; "**" stands for any number of folders (a run of them for one), "*"
// for any run of a name's characters and "?" for one.
//
// A pattern is matched as a small automaton over its parts, one path part
// at a time, and paths that share leading folders share those steps: the
// files of a folder cost their own names only. Each name against each part
// of the pattern is one pass over a table of the two's characters, so that
// no pattern ("**/**/**/x*/**/*.cs") backtracks: matching takes time linear
// in the paths' parts times the pattern's length.
#pragma once

#include <wx/string.h>

#include <cstddef>
#include <vector>

class PathPattern
{
public:
    // `parts`: the pattern's parts, in order ("." and ".." already taken).
    explicit PathPattern(std::vector<wxString> parts);

    // The positions reached after some path parts: reached[i] says the
    // pattern's first i parts match them.
    using Reached = std::vector<char>;
    // Before any part of a path.
    Reached Start() const;
    // After one more part of a path.
    void Step(const Reached& from, const wxString& part, Reached* to) const;
    // Whether the parts so far match the whole pattern.
    bool Whole(const Reached& reached) const { return reached.back() != 0; }
    // Whether no path that goes on from the parts so far can match.
    static bool Dead(const Reached& reached);

private:
    void Close(Reached* reached) const;
    std::vector<wxString> m_parts;
    std::vector<char> m_any;  // the part is "**"
};

// The parts of a path or a pattern, '/' between them: "." dropped, ".."
// taking the plain part before it.
std::vector<wxString> PathPatternParts(const wxString& path);

// Whether each path of `sorted` (absolute, '/' between parts, in sorted
// order) matches `pattern`: matched[i] for sorted[i].
std::vector<char> MatchSortedPaths(const PathPattern& pattern, const std::vector<wxString>& sorted);
// The same of the paths' parts (PathPatternParts of each), split once for
// all the patterns matched against them.
std::vector<char> MatchSortedParts(const PathPattern& pattern, const std::vector<std::vector<wxString>>& sorted);

// The matcher's steps on this thread so far: a pattern's character against
// a name's, or a part of the pattern looked at for a path part. The tests
// hold them linear in the paths times the pattern.
size_t PathPatternSteps();
