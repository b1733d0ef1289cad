// The getter merge: a method of one of the user's classes that returns one
// control of its window, looked up by identifier and cast to the control's
// class. C++: an inline member below the class's method-declarations marker
// in the header; a script: a method below the blank line under the class's
// methods marker (directly below the marker when code follows it). Every
// line takes the indentation unit of the user's class. The newest getter
// stands nearest the marker.
#pragma once

#include "wizards/NameSpelling.h"
#include "wizards/WizardMerge.h"

struct GetterChoices
{
    wxString className;
    wxString controlType;  // "wxButton", or the user's own class
    wxString controlId;
    wxString method;
    wxString csharpClass;  // GetCSharpClassName of the document
};

// The C++ getter's head and body, from the fields as they are (empty
// fields give "wxWindow", "GetUnknown" and "ID_???", as the preview shows
// them).
// C++: the names as the speller of the header's line spells them; a
// control type of the user's own is written as typed. Without a speller,
// as a skeleton spells them (the preview).
//   "wxButton* GetOk()"
wxString CppGetterHead(const GetterChoices& choices, NameSpeller& speller);
wxString CppGetterHead(const GetterChoices& choices);
//   " { return (wxButton*) FindWindow( wxID_OK ); }"
wxString CppGetterBody(const GetterChoices& choices, NameSpeller& speller);
wxString CppGetterBody(const GetterChoices& choices);

// The getter method's lines in `language`, one indentation step deep (a
// Perl sub at none), as the merge inserts them before indenting them to the
// class; *caretRow is the row the caret goes to. Empty fields are written
// as the preview shows them.
SourceLines GetterMethodLines(CodeLanguage language, const GetterChoices& choices, NameSpeller& speller,
                              int* caretRow = nullptr);

// The method name the wizard suggests for a picked identifier: ID_MY_TEXT
// gives GetMyText; empty when the identifier holds no "ID_".
wxString SuggestedGetterName(const wxString& controlId);
// The same, made free of the names the class has or gets from elsewhere
// ("GetNameCtrl" where the toolkit's GetName stands), as the wizard's
// dialog proposes it.
wxString SuggestedFreeGetterName(const MergeTexts& texts, const wxString& className, const wxString& controlId);

// Why the choices cannot make a getter; empty when they can.
wxString GetterChoicesFault(CodeLanguage language, const GetterChoices& choices);

// The getter merged into the texts, or the refusal.
MergeResult MergeGetter(const MergeTexts& texts, const GetterChoices& choices);
