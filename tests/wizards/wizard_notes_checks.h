// What every window test of the wizards' notes checks of a shown notes
// line: every word of the notes, wrapped inside the dialog, and the dialog
// whole on the display.
#pragma once

#include "wizards/MergeEditors.h"

#include <gtest/gtest.h>

#include <wx/arrstr.h>
#include <wx/dialog.h>
#include <wx/display.h>
#include <wx/stattext.h>

// The text without its blanks and line ends: what wrapping leaves as it was.
inline wxString WithoutBlanks(wxString text)
{
    text.Replace(" ", "");
    text.Replace("\n", "");
    return text;
}

// The notes' line shows every word of the notes, inside the dialog, and
// the dialog stands whole on the display.
inline void ExpectWholeNotes(wxDialog* dialog, wxStaticText* notes, const char* screenshot)
{
    EXPECT_TRUE(dialog->GetClientRect().Contains(notes->GetRect())) << screenshot;
    EXPECT_GE(notes->GetSize().x, notes->GetBestSize().x) << screenshot;
    const wxString label = notes->GetLabel();
    EXPECT_EQ(WithoutBlanks(label), WithoutBlanks(ShownWizardNotes(dialog))) << screenshot;
    EXPECT_FALSE(ShownWizardNotes(dialog).empty()) << screenshot;
    for (const wxString& line : wxSplit(label, '\n', '\0'))
        EXPECT_LE(notes->GetTextExtent(line).x, notes->GetSize().x) << screenshot << ": " << line;
    const int display = wxDisplay::GetFromWindow(dialog);
    ASSERT_NE(display, wxNOT_FOUND) << screenshot;
    EXPECT_TRUE(wxDisplay(static_cast<unsigned>(display)).GetGeometry().Contains(dialog->GetScreenRect()))
        << screenshot << ": " << dialog->GetScreenRect().width << " wide";
}
