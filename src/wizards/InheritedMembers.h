// What a class gets from outside its own file: its bases', roles', mixins'
// and imports' members wherever the program declares them, the members of
// the toolkit classes it derives from, its language's root class's, and
// (Python) the attributes its methods set. A wizard that adds a method of
// such a name writes over one of them (or overrides a base's method), so
// the name is refused, saying where the member comes from. Where a source
// of members can't be read (a module not found, a base of an installed
// package outside the toolkit, names made at run time), the class is left
// alone, saying which and why.
//
// Each language answers in its own file (one row per language below); the
// class's own members are asked first (FindExistingMethod), so these are
// asked only for a name the class's own file doesn't give it.
#pragma once

#include "reading/text/SourceStructure.h"

#include <wx/string.h>

#include <optional>

class MergeTexts;

struct InheritedMember
{
    // Where the member comes from, for the refusal: a file and line of the
    // program ("Shop/Base.pm, line 4"), the toolkit's class ("wxDialog::Show"),
    // the language's root ("UNIVERSAL::can", "object.ToString").
    wxString where;
    MemberKind kind = MemberKind::Unknown;
    // The new method would override a base's method (a virtual one, a Perl
    // or Python base's) rather than add one: a wizard never does.
    bool overrides = false;
};

struct InheritedMembersAnswer
{
    std::optional<InheritedMember> found;
    // Not empty: a source of the class's members can't be read; the class
    // is left alone and this says which and why, as a whole sentence.
    wxString unread;
};

// The language's answer for the name `method` in `className` (as the
// wizards' merges name the class: the class the markers stand in).
InheritedMembersAnswer FindInheritedMember(const MergeTexts& texts, const wxString& className,
                                           const wxString& method);

// The refusal of a name the class gets from elsewhere.
wxString InheritedMemberMessage(const wxString& className, const wxString& method, const InheritedMember& member);

// The rows: one per language, each in its own file.
InheritedMembersAnswer FindCppInheritedMember(const MergeTexts& texts, const wxString& className,
                                              const wxString& method);
InheritedMembersAnswer FindPerlInheritedMember(const MergeTexts& texts, const wxString& className,
                                               const wxString& method);
InheritedMembersAnswer FindPythonInheritedMember(const MergeTexts& texts, const wxString& className,
                                                 const wxString& method);
InheritedMembersAnswer FindCSharpInheritedMember(const MergeTexts& texts, const wxString& className,
                                                 const wxString& method);
