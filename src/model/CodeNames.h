// The names a document gives generated code, and the checks made on all of
// them together: each name under the rule of model/Identifiers.h, and no two
// items claiming one name in a way the outputs cannot hold.
//
// One name space holds every function, identifier constant and sizer
// variable of a generated file (the C++ globals, the Python module, the C#
// class), so within it:
//  - function names differ, also in more than the case of their letters;
//  - items may share an identifier name only when they give it one value
//    (all automatic, or the same fixed value): a file declares the name
//    once, and any other value would be lost;
//  - an identifier name is no function or variable name, and no two sizers
//    name one variable.
// Stock identifiers ("wxID_OK") are the toolkit's and may be shared freely.
// An identifier name with a fixed value must not be empty: no constant
// could carry the value.
//
// Dialogs and prompts ask FindNameClash before they accept a typed name; the
// writers ask FindCodeNameFault and write nothing while it finds one.
#pragma once

#include "model/Identifiers.h"

#include <wx/arrstr.h>
#include <wx/string.h>

#include <utility>
#include <vector>

class ResourceDocument;
class ResourceItem;

// What the code name walk reports, item by item in document order.
class CodeNameVisitor
{
public:
    virtual ~CodeNameVisitor() = default;
    // A name item gives generated code. value is the identifier value of an
    // identifier name (-1: automatic) and is -1 for every other kind.
    virtual void Name(const ResourceItem& item, CodeNameKind kind, const wxString& name, int value) = 0;
    // The extra style text of a control.
    virtual void StyleText(const ResourceItem& item, const wxString& text) {}
    // A stored toolkit name (a colour, a font family) the writers would
    // write as code but the program does not know: what, and the name.
    virtual void UnknownToolkitName(const ResourceItem& item, const wxString& what, const wxString& name) {}
    // Something the writers leave out of every output, with the message
    // that says what and why (a growable row outside its grid).
    virtual void LeftOut(const ResourceItem& item, const wxString& message) {}
};

// How messages name an item: "the wxButton in dialog "MyDialogFunc"",
// "dialog "MyDialogFunc"", "the menu item "Open" in menubar "MyMenuBarFunc"".
wxString DescribeItem(const ResourceItem& item);

// A name that cannot be accepted, the item that is in the way (null when
// the name itself is at fault) and the message that says so. Empty: none.
struct NameProblem
{
    const ResourceItem* item = nullptr;
    wxString message;
    explicit operator bool() const { return !message.empty(); }
};

// Whether item may take name as a name of this kind, with value for an
// identifier name: the rule of the name itself, then every other item of
// the document (or, without one, below root) it would clash with. except is
// the item the name is meant for: its own present names never clash.
NameProblem CheckNewName(const ResourceDocument& document, CodeNameKind kind, const wxString& name, int value,
                         const ResourceItem* except);
NameProblem CheckNewName(const ResourceItem& root, CodeNameKind kind, const wxString& name, int value,
                         const ResourceItem* except);

// What the writers find in a document's names before they write.
struct CodeNameCheck
{
    // The first item whose names cannot be written: a name against the
    // rule, an identifier value without a name, a style text or toolkit
    // name that cannot be written, or two items whose names clash. The
    // message names the item (and the other one of a clash). The writers
    // write nothing while there is one.
    NameProblem fault;
    // What every output leaves out, one message each.
    wxArrayString leftOut;
    // Identifier names that one item gives a fixed value and another an
    // automatic one, with the fixed value: the automatic one takes it,
    // whichever of them a file writes first.
    std::vector<std::pair<wxString, int>> sharedFixedValues;
};
CodeNameCheck CheckCodeNames(const ResourceDocument& document);
