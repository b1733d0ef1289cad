// C#: what a derived class gets of a type the file declares: the kind of
// the type, the bases its head names (as written), and of each member its
// name and kind with what the class deriving from it sees of it: whether
// it is visible there (not private), whether a new method of its name
// would hide a virtual one (virtual, abstract, or an override not sealed),
// and, of a property or an indexer, whether it has a setter (set or init):
// only then does it reserve set_NAME beside get_NAME.
//
// Read from the tokens of the build that takes the first branch of each
// #if group, at the names and lines the file's structure gives.
#pragma once

#include "reading/text/SourceStructure.h"

#include <vector>

struct CSharpBuildReading;
struct CsToken;

struct CSharpMemberShape
{
    wxString name;
    int line = -1;
    MemberKind kind = MemberKind::Unknown;
    // Public, protected or internal (a type's default is private); an
    // interface's members are all visible.
    bool visible = false;
    bool overridable = false;
    // A property's or an indexer's set or init accessor.
    bool setter = false;
};

struct CSharpTypeShape
{
    wxString name;
    int head = -1;
    // "class", "struct", "interface", "enum", "record", "delegate".
    wxString keyword;
    // The namespace and outer types it stands in ("Shop.Ui.Outer").
    wxString space;
    bool partial = false;
    // The base types of its head, each dotted as written without type
    // arguments nor "global::" ("Shop.ShopBase", "wx.Dialog").
    std::vector<wxString> bases;
    std::vector<CSharpMemberShape> members;
};

// Of every type of the structure (in its order), read from the build's
// tokens.
std::vector<CSharpTypeShape> ReadCSharpTypeShapes(const CSharpBuildReading& build, const SourceStructure& structure);

// The bases a type's head names, from the token past its name (its type
// parameters, a record's parameter list, then ": A.B<int>, C where ..."):
// each dotted as written, without type arguments nor "global::", with a
// record's base arguments skipped. The structure's type shapes and the
// program's type heads (ReadCSharpProgramNames) read them alike.
std::vector<wxString> CSharpHeadBases(const std::vector<CsToken>& tokens, size_t pastName);
