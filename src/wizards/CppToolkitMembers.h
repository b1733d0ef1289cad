// The members of the toolkit's classes, as the installed toolkit's headers
// declare them: a user's class that derives from wxDialog has wxDialog's
// members, and those of its bases up to wxObject (wxDialogBase,
// wxTopLevelWindow, ..., wxWindow, wxEvtHandler). The headers are read with
// the program's own C++ reader, the platform's (GTK) classes standing for
// the "Native" names the common headers derive from; a template base that
// is its parameter ("wxNavigationEnabled<wxTopLevelWindow>") is the class
// its argument names.
//
// Read once per toolkit version and class (the numbers of its
// <wx/version.h>): kept in this process, and on disk through KeptAnswers.
// Members that a macro the reader doesn't know declares in a toolkit
// class's body are not seen.
#pragma once

#include "reading/text/SourceStructure.h"

#include <wx/string.h>

#include <optional>
#include <vector>

struct ToolkitMember
{
    wxString name;
    MemberKind kind = MemberKind::Unknown;
    bool isVirtual = false;
};

struct ToolkitClassMembers
{
    // Whether the class was found in the toolkit's headers; when not,
    // `missing` says why, as words that follow "because".
    bool found = false;
    wxString missing;
    // Its own and every base's, each name once (the nearest's).
    std::vector<ToolkitMember> members;
};

// The toolkit class's members ("wxDialog"; a template's with its
// arguments as written: "wxNavigationEnabled", {"wxPanel"}), from the
// headers of the toolkit's folder (the one holding "wx/window.h").
ToolkitClassMembers CppToolkitClassMembers(const wxString& className, const std::vector<wxString>& arguments = {});

// Whether the name is one of the toolkit's classes as the wizards take it:
// "wx" and a capital ("wxDialog", "wxPanel").
bool IsToolkitClassName(const wxString& name);

// Tests: the toolkit's headers' folder from now on (the one holding
// "wx/window.h"), in place of the build's; nullopt: the build's again.
// Forgets what was read in this process.
void SetToolkitHeadersFolderForTesting(std::optional<wxString> folder);
