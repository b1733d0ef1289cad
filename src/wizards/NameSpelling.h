// How a name the wizards write is spelled where it goes, so that the
// language reaches what the wizard means there, or why it can't be.
//
// A wizard's lines name four kinds of thing: the generated code's names (an
// identifier, a dialog function, the generated module or header itself),
// the toolkit's names (a base class, an event or control type, a binder, a
// constant), the user's class, and the object the new code runs on. Each
// language resolves a name by its own rules at the line where it stands (a
// C++ translation unit's declarations above it, C#'s namespaces before its
// using directives, Python's imports that run, Perl's packages), so each
// language has one speller, made by MakeNameSpeller, and no writer spells a
// name by itself. A speller answers each name with its spelling, or refuses
// (the first refusal is kept) naming the line of the file that decides; it
// may also need lines the file lacks to reach a name (an import beside the
// file's own), which it collects as blocks for the merge to add.
#pragma once

#include "wizards/WizardMerge.h"

#include <memory>
#include <vector>

enum class NameEntity
{
    // The names of the code the program generates from the document: an
    // identifier ("ID_BUY"; a stock one, "wxID_OK", is the toolkit's), a
    // dialog function ("BuyDialogFunc"), the generated module or header
    // itself (the name given is ignored: Python's "shop_pnx" as the file
    // binds it).
    GeneratedId,
    GeneratedFunction,
    GeneratedModule,
    // A name of the toolkit, given as its C++ headers spell it: a class
    // ("wxPanel", "wxPoint", "wxCommandEvent"), a constant
    // ("wxDefaultPosition", "wxID_OK", "wxDEFAULT_DIALOG_STYLE"), an event
    // binder ("EVT_BUTTON"); a name that only a script binding has, by that
    // binding's own spelling ("EventListener", "PaintDC").
    Toolkit,
    // The user's class the code belongs to (NamePlace::className): as the
    // code at the line names it (qualified by the namespaces or outer
    // classes that hold the class and not the line).
    UserClass,
    // The object the new code runs on at the line: "this", "self", "$self",
    // the variable that holds the new window in a static factory. The name
    // given is ignored.
    Object,
};

// Where the names go.
struct NamePlace
{
    // The file the lines go into, and the index of the line they are
    // inserted before (as the merge read the lines).
    MarkerFile file = MarkerFile::CppSource;
    int line = -1;
    // The user's class, as the wizard's choices name it.
    wxString className;
    // What the lines are: statements in the body of the method that holds
    // the line (a binding below the handler-declarations marker), a new
    // member of the class (a getter, a handler), or a new class at the
    // file's top level (the class wizard; className is the new class then).
    enum class Scope { Statements, NewMember, NewClass } scope = Scope::Statements;
    // C#: the class of the document's generated code that holds its
    // identifiers and dialog functions (GetCSharpClassName).
    wxString csharpClass;
    // C#: where the toolkit's stock identifiers are found as the binding
    // the line uses them in wants them: controls "Window.", menu entries
    // "(int)MenuIDs.".
    const char* csharpStock = "Window.";
    // The statements bind a menu's event, which goes to the frame that
    // holds the menu bar (Perl binds it there).
    bool menuEvent = false;
    // Python: a name the file's own "from MODULE import a, b" line can list
    // joins that line (an addition that replaces it); false: a line of its
    // own below it, for a wizard whose applier only inserts lines.
    bool extendImports = true;
};

class NameSpeller
{
public:
    virtual ~NameSpeller() = default;

    // The name as the code at the place reaches it; empty, with Refusal()
    // set, when the file can't reach it there.
    virtual wxString Spell(NameEntity entity, const wxString& name) = 0;

    // A member of the object the code runs on, as the code at the place
    // calls it: through the object as Spell names it ("self.Bind",
    // "dlg.OnOk"); bare where that is the code's own "this", which C++ and
    // C# leave unwritten (and where it can't be named: Refusal() says why).
    wxString ObjectMember(const wxString& member)
    {
        const wxString object = Spell(NameEntity::Object, wxString());
        return object.empty() || object == "this" ? member : object + "." + member;
    }

    // Perl: the handler METHOD as a binding at the place hands it to the
    // toolkit so that it runs on the class's object: "\&METHOD" where the
    // binding is made on that object (as a skeleton's is), else a closure
    // that calls the method on it (the Perl speller's).
    virtual wxString PerlHandler(const wxString& method) { return "\\&" + method; }

    // Why a name can't be reached: the file, the line that decides (counted
    // from 1) and the reason; empty while every name could be.
    const wxString& Refusal() const { return m_refusal; }
    bool Refused() const { return !m_refusal.empty(); }
    // Lines the file needs so that the names spelled reach what they mean
    // (an import beside the file's own), for the merge to add with its own.
    const std::vector<MergeBlock>& Additions() const { return m_additions; }

protected:
    // Keeps the first refusal only: it names the line that decides first.
    void Refuse(const wxString& refusal)
    {
        if (m_refusal.empty())
            m_refusal = refusal;
    }
    std::vector<MergeBlock> m_additions;

private:
    wxString m_refusal;
};

// The place of lines that go into the class before the line with that
// index, as the merges name it (C#'s fields as the struct gives them).
inline NamePlace ClassPlace(MarkerFile file, int line, const wxString& className,
                            NamePlace::Scope scope = NamePlace::Scope::Statements)
{
    NamePlace place;
    place.file = file;
    place.line = line;
    place.className = className;
    place.scope = scope;
    return place;
}

// The speller of the texts' language at the place.
std::unique_ptr<NameSpeller> MakeNameSpeller(const MergeTexts& texts, const NamePlace& place);

// Each language's speller (one file each).
std::unique_ptr<NameSpeller> MakeCppNameSpeller(const MergeTexts& texts, const NamePlace& place);
std::unique_ptr<NameSpeller> MakeCSharpNameSpeller(const MergeTexts& texts, const NamePlace& place);
std::unique_ptr<NameSpeller> MakePythonNameSpeller(const MergeTexts& texts, const NamePlace& place);
std::unique_ptr<NameSpeller> MakePerlNameSpeller(const MergeTexts& texts, const NamePlace& place);

// C#: why the toolkit's names are written in full in the file's types,
// where a directive does that: an import of a namespace that the program's
// files don't declare (a package's) may hold a type of any name, and so
// may the members a "using static" of a type that isn't read brings, so
// beside "using wx;" the toolkit's names are ambiguous there. One note for each
// such import, naming its file and line, its project file's Using item, or
// the SDK's implicit usings; the wizards show them under the preview.
std::vector<wxString> CSharpToolkitNameNotes(const MergeTexts& texts);

// Python: where the file gets the generated module's names through one of
// the project's packages, and a line of the package's __init__.py keeps a
// name from it (binds it again, deletes it, may bind any name, may fail
// before the package's import of it), or the package answers names it
// doesn't bind through __getattr__, which isn't read: the names are written
// through the module, and one note for each such line names it, with the
// names of `names` (those the wizard writes) that it keeps long, and no
// other. The wizards show them under the preview.
std::vector<wxString> PythonGeneratedNameNotes(const MergeTexts& texts, const std::vector<wxString>& names);

// ---- The spelling a skeleton uses ---------------------------------------------------

// The names as a skeleton the program writes spells them, whatever the file
// says: bare generated names (C#: through the resource class), "wx." and
// "Wx::" prefixes, "self", "$this", "this", the class as chosen. The checks
// of the wizards' output run the wizards with it to see that they notice
// what it gets wrong (UseSkeletonSpelling).
class SkeletonNameSpeller : public NameSpeller
{
public:
    SkeletonNameSpeller(CodeLanguage language, const NamePlace& place);
    wxString Spell(NameEntity entity, const wxString& name) override;

private:
    CodeLanguage m_language;
    NamePlace m_place;
};

// For the checks only: while on, MakeNameSpeller makes skeleton spellers.
void UseSkeletonSpelling(bool on);

// A control or menu identifier as a skeleton spells it (the skeleton
// speller's GeneratedId; the Perl speller spells a stock one so too): a
// user's name as the generated code defines it (C++ and Python as typed,
// Perl "$main::NAME" (where "use warnings" can't take it for a typo), C#
// "RESCLASS.NAME"); a stock identifier as the language spells it (wx.ID_OK
// in Python; in Perl a call of the toolkit's constant, which needs no
// import in the class's package; in C# behind csharpStock); a value where
// the language's binding has no name for it.
wxString UserIdentifier(CodeLanguage language, const wxString& id, const wxString& csharpClass,
                        const char* csharpStock);
