// The members of wxPython's classes as the installed toolkit lists them:
// python3 (found on PATH, as the user's program runs) is asked once, with
// fixed code that imports wx and prints each class's own names and its
// bases, and the answer is kept (programs/KeptAnswers.h) under the wx
// version it gave, so that a machine asks once per toolkit version. None
// of the user's code runs.
#pragma once

#include "reading/text/SourceStructure.h"

#include <wx/string.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

struct PythonToolkitMembers
{
    // "wx.Dialog" (as the modules wx, wx.adv, wx.grid, ... name their
    // classes): each class's names, its bases' too, with what each is.
    std::map<std::string, std::map<std::string, MemberKind>> classes;
    std::string version;  // wx.version()
    std::string init;     // the path of wx's __init__.py
    // Not empty: the members couldn't be had, and why, as a clause
    // ("python3 can't import wx").
    wxString unread;

    // The member `name` of the class `dotted` has; false where it has none
    // or the class isn't listed.
    bool Has(const std::string& dotted, const std::string& name, MemberKind* kind = nullptr) const;
    bool Lists(const std::string& dotted) const { return classes.count(dotted) > 0; }
};

// Reads the fixed code's output; unread set where it isn't whole.
PythonToolkitMembers ReadPythonToolkitAnswer(const std::string& answer);

// The toolkit's members: from this process's memory, the kept answer, or
// python3 asked (within `seconds`). Shared: the answer is asked once.
std::shared_ptr<const PythonToolkitMembers> AskPythonToolkitMembers(int seconds = 20);

// The fixed code python3 runs (for tests and the members check).
const char* PythonToolkitQuestion();

// Tests: the answer python3 would give (its output), asked of no program;
// nullptr: python3 is asked again (and this process's memory of the
// answer forgotten).
void SetPythonToolkitAnswerForTesting(const std::string* answer);
