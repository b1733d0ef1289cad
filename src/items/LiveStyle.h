// The one mapping from the model's style and sizer-flag values (the classic
// values of the item tables) to the values wxWidgets 3.2 takes, for live
// objects only: preview controls, live sizers, test frames. Documents and
// generated code hold names, so nothing else needs 3.2 numbers.
#pragma once

#include <wx/arrstr.h>
#include <wx/string.h>

#include <cstddef>

class FlagTable;

// The 3.2 value of a style, extra-style or sizer-flag name of the item
// tables. A name that 3.2 no longer has, or that is 0 there, gives 0.
// *known (when given) tells whether the name is in the mapping at all;
// an unknown name also gives 0.
long LiveStyleValue(const wxString& name, bool* known = nullptr);

// The 3.2 style of a model value: the OR of the 3.2 values of the names the
// table writes for that value (every entry with a bit set in it).
long ToLiveStyle(const FlagTable& table, int modelValue);

enum class LiveSizerKind { VerticalBox, HorizontalBox, Grid };

// The 3.2 flags of a live sizer entry for the model's sizer flags, reduced
// to what 3.2 accepts in that kind of sizer without an assert, keeping the
// layout 3.2 would give the full set: the old minimum-size bit is dropped,
// wxEXPAND beside wxSHAPED is dropped (it asserts with a proportion and
// changes nothing), alignment beside wxEXPAND is dropped, a box sizer loses the alignment its
// orientation ignores, and of two alignments of one direction (centre and
// right, centre and bottom) only the one the sizer honours stays: the end
// alignment in box sizers, the centre in grid sizers. Static box sizers
// are box sizers of their orientation; flex grid sizers are grids.
int LiveSizerFlags(int modelFlags, LiveSizerKind kind);

// The live font of the Advanced page's (and a static box label's) font
// settings: a family name (wxROMAN, wxSWISS, wxMODERN, wxSCRIPT; any other
// is roman), a style name (wxNORMAL, wxBOLD or wxITALIC: slant and weight
// in one) and a size kept within what the toolkit draws (live controls ask
// no more than maxSize). Null when the toolkit has no such font.
class wxFont;
wxFont* LiveFont(const wxString& family, const wxString& styleName, int size, int maxSize = 500);

// The most characters of one text a live control shows: the window system
// lays a text out in time that grows with the square of its length (a
// label of 3 MB kept the main window busy for 10 s at every build of its
// preview). Labels, values, entries and titles longer than that show their
// beginning live; documents and generated code keep them whole.
constexpr size_t kMaxLiveText = 20000;

// The text as a live control shows it: its first kMaxLiveText characters.
wxString LiveText(const wxString& text);
// The same for every entry of a list.
wxArrayString LiveTexts(const wxArrayString& texts);
