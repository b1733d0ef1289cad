// The wizards' notes as the dialog shows them: wrapped to the width the
// dialog has without them, so that a long note (a path, several reasons)
// never widens the dialog past the screen and every word of it is seen.
#pragma once

#include <wx/string.h>

#include <functional>

// The text broken into lines no wider than `width` (as `widthOf` measures
// a line): each line of the text (a note) is a paragraph of its own,
// broken between words; a word wider than a whole line (a long path) is
// broken after its last '/' or '\' that fits in the second half of the
// line, else after its last character that fits. Every line holds at least one character, so no
// width is too narrow. The blanks a break takes are left out; the words
// stand in their order, none dropped.
wxString WrappedNoteText(const wxString& text, int width, const std::function<int(const wxString&)>& widthOf);
