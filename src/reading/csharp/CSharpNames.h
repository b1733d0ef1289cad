// C#: what a simple name written at a line of a file can mean, as far as
// the file tells: the namespaces the line stands in with the using
// directives of their declarations around it, the types and namespaces the
// file declares in each namespace, and the method whose body holds the line
// (static or not, its locals). The C# wizards spell each name they write
// from it (wizards/CSharpNameSpelling.cpp).
#pragma once

#include "reading/csharp/CSharpTypeShapes.h"
#include "reading/text/SourceStructure.h"

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <vector>

// "using wx;", "using static wx.Window;", "using W = wx;",
// "global using System.Drawing;".
struct CSharpUsing
{
    wxString alias;   // "W"; empty for a namespace's import
    wxString target;  // as written without "global::" and blanks: "wx", "wx.Event"
    bool isStatic = false;
    int line = -1;
    // A directive the reading can't take apart ("using static
    // Shop.Audit<int>;"): what it brings into scope is unknown.
    bool unread = false;
    // Where it is written, where that is not the file itself: another
    // file of the program (by its name), a project file (by its path in
    // the project's tree), or the SDK whose implicit usings give it.
    wxString file;
    wxString sdk;
};

// One namespace a line stands in, and the using directives that the
// declaration of it around the line holds (a "namespace A.B" declaration
// holds them for A.B, none for A).
struct CSharpNamespaceLevel
{
    wxString path;  // "Shop.Ui"; empty for the global namespace
    std::vector<CSharpUsing> usings;
};

// The member (a method, a constructor, an accessor) whose body holds a
// line.
struct CSharpMemberAt
{
    bool found = false;
    bool isStatic = false;
    int head = -1;  // the line of its first word
    wxString name;  // the word before its parameter list; a property's name
};

// A type the file declares (a nested one too) and the base types its head
// names ("class BuyDialog : Shop.ShopDialog<int>, IDisposable": ShopDialog,
// IDisposable), each by its last name without type arguments.
struct CSharpTypeHead
{
    wxString name;
    int line = -1;
    std::vector<wxString> bases;
};

struct CSharpNamesAt
{
    // Innermost first; the global namespace last, with the compilation
    // unit's using directives and every "global using" of the file.
    std::vector<CSharpNamespaceLevel> levels;
    // The types (delegates too) and namespaces the file declares directly
    // in each namespace, by the namespace's path ("" for the global one),
    // in every declaration of it, above the line or below: a type's kind
    // is MemberKind::Type, a namespace's Unknown.
    std::map<wxString, std::vector<DeclaredName>> declared;
    // Whether the line stands in a type's body (its members, nested types
    // and base types count there too).
    bool inType = false;
    // Every type head of the file, in the order of their lines.
    std::vector<CSharpTypeHead> heads;
    // The member whose body holds the line.
    CSharpMemberAt member;
    // The names a simple name at the line reaches before the types': the
    // member's parameters and the locals its blocks still open at the line
    // declare (in declaration statements), above the line or below.
    std::vector<DeclaredName> localNames;
    // The locals of the blocks still open at the line (in the member's
    // body) that hold an object of the type asked for (its last part) when
    // the line runs: declared above the line with that type
    // ("BuyDialog dlg = ...", "Shop.BuyDialog dlg;" assigned later above the
    // line) or as "var dlg = new BuyDialog(...)". The nearest above the line
    // last.
    std::vector<DeclaredName> locals;
    // The locals of those blocks that are declared above the line with
    // another type and initialised with a new object of the type asked for
    // ("Dialog dlg = new BuyDialog(...)"): the name (the local's type, as
    // written, in `typeWritten`), nearest above the line last.
    struct OtherTyped
    {
        DeclaredName local;
        wxString typeWritten;
    };
    std::vector<OtherTyped> otherTyped;
};

// A file's tokens as the build that takes the first branch of each #if
// group reads them, with that build's declarations (reading/csharp/CSharpTokens.h).
// Read once for the lines as they stand, it answers the structure and the
// names at any line without tokenizing the file again.
struct CSharpBuildReading;
std::shared_ptr<const CSharpBuildReading> ReadCSharpBuild(const SourceLines& lines);
// ReadCSharpStructure (reading/text/SourceStructure.h) of the build's lines.
SourceStructure ReadCSharpStructure(const CSharpBuildReading& build);

// Read as the first branch of each #if group is, in one pass of the file's
// tokens; `localsOf`: the type whose locals are wanted (none when empty).
CSharpNamesAt ReadCSharpNamesAt(const CSharpBuildReading& build, int line, const wxString& localsOf = wxString());
CSharpNamesAt ReadCSharpNamesAt(const SourceLines& lines, int line, const wxString& localsOf = wxString());

// ---- The program's other files ---------------------------------------------------------

// The other files that one compile of the program takes with the file the
// wizards write into (reading/csharp/CSharpProgramFiles.h), as far as they were
// read: a name is written short only where every declaration that could
// take it was read.
// Compiled: given to the compiler with the file. Beside: maybe given to it,
// maybe not (it may lengthen a name, never shorten one). Referenced: a file
// of a library the program references.
enum class CSharpFileRole
{
    Compiled,
    Beside,
    Referenced
};
struct CSharpProgramFile
{
    wxString path;
    SourceLines lines;
    CSharpFileRole role = CSharpFileRole::Compiled;
};
struct CSharpProgram
{
    std::vector<CSharpProgramFile> files;
    // The "global using" directives its project files give every file
    // (Using items, the SDK's implicit ones): those compiled with the file
    // surely, and those that may be or not.
    std::vector<CSharpUsing> globalUsings;
    std::vector<CSharpUsing> besideUsings;
    // Why the program is not all read (a file that can't be read, more files
    // or bytes than are read); empty when it is.
    wxString unread;
};
// Asked once, when a speller first needs the program.
using CSharpProgramFiles = std::function<CSharpProgram()>;

// A type of the program and the names its body binds (its nested types
// among them), one entry for each part of a partial type, with the file
// that holds it.
struct CSharpTypeMembers
{
    wxString name;
    std::vector<DeclaredName> members;
    wxString path = wxString();
    CSharpFileRole role = CSharpFileRole::Compiled;
    // Its head says "partial": a part of the type of its name that the
    // file being written declares partial too, in the same namespace and
    // outer types (DeclaredClass::space).
    bool partial = false;
    wxString space = wxString();
    // What a class deriving from it gets of it: its bases, its members'
    // visibility and accessors.
    CSharpTypeShape shape = CSharpTypeShape();
};

// What the program's other files declare that a name in the file can
// reach: the types and namespaces of each namespace (by its path), their
// "global using" directives (which hold in every file of the program), the
// heads of their types with their bases, and each type's members.
struct CSharpProgramNames
{
    std::map<wxString, std::vector<DeclaredName>> declared;
    // The namespaces that files the compiler is surely given (or a library
    // referenced) declare: only those are known to hold just what the
    // program declares in them.
    std::set<wxString> knownSpaces;
    // The "global using" directives of the files compiled with the file,
    // and those of the files that may be or not (they may take a name,
    // never give one).
    std::vector<CSharpUsing> globalUsings;
    std::vector<CSharpUsing> besideUsings;
    std::vector<CSharpTypeHead> heads;
    std::vector<CSharpTypeMembers> types;
    // The types each file declares in the global namespace (a class "wx"
    // there takes the toolkit's namespace's name from every file).
    struct GlobalType
    {
        wxString path;
        DeclaredName type;
    };
    std::vector<GlobalType> globalTypes;
    // Why not every declaration of the program is known: the program's
    // own reason (CSharpProgram::unread), or a file whose reading has a
    // doubt about what it declares. Empty when all are known.
    wxString unread;
};
CSharpProgramNames ReadCSharpProgramNames(const CSharpProgram& program);
