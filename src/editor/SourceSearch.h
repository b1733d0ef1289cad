// Searching and replacing in a source text, decided on a SourceBuffer so
// that every case can be tested without a window, and the search state that
// all editors of the process share: the last texts, the options and the two
// histories of entered texts.
//
// Occurrences never span a line end. Without case sensitivity only the
// ASCII letters are folded; with whole words an occurrence must not touch an
// ASCII letter, digit or underscore on either side (every other character,
// non-ASCII letters included, separates words).
#pragma once

#include "editor/SourceBuffer.h"
#include "editor/SourceEditing.h"

#include <wx/arrstr.h>

#include <functional>
#include <string>
#include <string_view>

struct SearchOptions
{
    bool caseSensitive = false;
    bool wholeWords = false;
    // Look before the caret instead of after it.
    bool backward = false;
    // Go on from the other end of the text up to the caret.
    bool wrap = false;
};

struct TextMatch
{
    long pos = -1;  // first byte of the occurrence, -1 when none was found
    long length = 0;
    // The occurrence lies on the far side of the text's end.
    bool wrapped = false;

    bool Found() const { return pos >= 0; }
};

// The first acceptable occurrence of pattern in line whose first byte lies
// at or after from, or std::string_view::npos. A candidate that fails the
// whole-word test does not end the scan: the next one is tried.
size_t FindInLine(std::string_view line, std::string_view pattern, size_t from, const SearchOptions& options);
// The last acceptable occurrence that begins before end, or npos.
size_t FindLastInLine(std::string_view line, std::string_view pattern, size_t end, const SearchOptions& options);

// The next occurrence after the caret: forward, it begins after the
// character at the caret (an occurrence at the caret itself is the one
// found last time); backward, it begins before the caret. An empty pattern
// finds nothing.
TextMatch FindNext(const SourceBuffer& buffer, TextSpot caret, std::string_view pattern,
                   const SearchOptions& options);

enum class ReplaceAnswer
{
    Yes,
    No,
    Cancel,
};

struct ReplaceOutcome
{
    int found = 0;
    int replaced = 0;
    bool cancelled = false;
};

// Replaces the next occurrence after the caret, or with all every following
// one to the end of the text (forward, without wrapping). Before each
// occurrence the caret moves onto it; confirm, when given, is asked about
// it. Every replacement is one undo step; the search goes on after the
// inserted text, so a replacement that holds the pattern is not replaced
// again.
ReplaceOutcome ReplaceOccurrences(SourceBuffer& buffer, SourceEditing& editing, std::string_view pattern,
                                  std::string_view replacement, const SearchOptions& options, bool all,
                                  const std::function<ReplaceAnswer(const TextMatch&)>& confirm);

// ---- The shared search state ---------------------------------------------------

struct SearchState
{
    // Entered texts, most recent first, each at most once.
    wxArrayString searchHistory;
    wxArrayString replaceHistory;
    wxString searchText;
    wxString replaceText;
    bool caseSensitive = false;
    bool wholeWords = false;
    bool replaceAll = false;
    bool confirm = true;

    SearchOptions Options() const
    {
        SearchOptions options;
        options.caseSensitive = caseSensitive;
        options.wholeWords = wholeWords;
        return options;
    }
};

// The one state of the process.
SearchState& SharedSearchState();

// Puts text first in the history, removing an equal entry (case counts).
void EnterIntoHistory(wxArrayString& history, const wxString& text);
