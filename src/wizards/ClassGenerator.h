// The class adder: a whole new class, written into the user's source below
// its new-class marker, in C++ (a header part and a source part) or in one
// of the script languages. The class carries its own marker comments, so
// the handler, menu-handler and getter wizards find it afterwards.
//
// Everything here is a plain function of the user's choices and the file's
// lines: the dialog (ClassDialog) only collects the choices, and the editor
// views only insert the lines a plan gives them. Nothing is inserted when
// the plan has a message: a name that no compiler would take, a class that
// the file already has, a missing or doubled marker.
#pragma once

#include "codegen/Language.h"
#include "codegen/Markers.h"
#include "reading/SourceStructure.h"

#include <wx/string.h>

#include <cstddef>
#include <memory>
#include <vector>

class NameSpeller;

// The base class the user derives from, in the order of the dialog's
// radio buttons; Other takes the name the user typed.
enum class ClassBase { Dialog, Frame, Panel, ScrolledWindow, Window, TextCtrl, Other };

// The methods a class can override, in the order of the dialog's check
// boxes: three virtual methods, then nine event handlers.
enum class ClassOverride
{
    Validate,
    TransferDataToWindow,
    TransferDataFromWindow,
    OnSize,
    OnIdle,
    OnPaint,
    OnChar,
    OnMouse,
    OnOk,
    OnCancel,
    OnSetFocus,
    OnKillFocus,
    Count
};

constexpr size_t kClassOverrideCount = static_cast<size_t>(ClassOverride::Count);

// True for the nine overrides that are event handlers (bound to an event).
bool IsHandlerOverride(ClassOverride override);

// What the user chose in the class wizard.
struct ClassChoices
{
    wxString className;
    ClassBase base = ClassBase::Dialog;
    wxString otherBase;       // the base's name when base is Other, as the language writes it
    wxString dialogFunction;  // the dialog function that fills the window; empty: none
    bool callFit = true;      // the dialog function fits the window to its sizer
    // What a C++ class contains; a script class always has exactly its
    // one constructor and nothing else of these.
    bool constructor = true;
    bool defaultConstructor = false;
    bool destructor = false;
    bool rttiMacros = false;
    bool eventTableMacros = true;
    bool overrides[kClassOverrideCount] = {};
    // The class of the document's generated C# code that holds the dialog
    // functions (GetCSharpClassName); only C# uses it.
    wxString csharpResourceClass;
    // The package in effect where a Perl class goes (PlanClass reads it
    // from the file): the class ends by returning to it, so that the code
    // below stays in its own package.
    wxString perlOuterPackage = "main";
    // Python: the module the program generates from the document
    // ("shop_pnx"; MergeTexts::pythonModule), and how the class's code
    // calls the dialog function (PlanClass reads it from the file: "ui.
    // BuyDialogFunc" where the file imports the module as ui); empty: by
    // its name.
    wxString pythonModule;
    wxString pythonDialogCall;
    // The speller of the place the class goes (PlanClass makes it from the
    // file), through which the class's lines spell every name they write;
    // none: as a file of nothing but the class reaches them (previews).
    std::shared_ptr<NameSpeller> speller;

    bool Has(ClassOverride override) const { return overrides[static_cast<size_t>(override)]; }
    void Set(ClassOverride override, bool on = true) { overrides[static_cast<size_t>(override)] = on; }
};

// The base's name as the language writes it (wxDialog, wx.Dialog, Dialog,
// Wx::Dialog; the typed name for Other).
wxString ClassBaseName(CodeLanguage language, const ClassChoices& choices);

// Why the choices cannot make a class of that language, as one sentence;
// empty when they can. The class name must be an identifier of every
// generated language (a Perl package may join several with "::"), a typed
// base a (qualified) name of the language, the dialog function an
// identifier.
wxString ClassChoicesFault(CodeLanguage language, const ClassChoices& choices);

// The lines of the new class that go into one file, in reading order, for
// the header and the source of a C++ class or the file of a script class.
// The choices are taken as they are (ClassChoicesFault checks them).
SourceLines GenerateClassLines(MarkerFile file, const ClassChoices& choices);

// Where among its lines the caret goes after the class is inserted: the
// line that declares the class (the C++ source: the line after the
// comment block).
int ClassCaretOffset(MarkerFile file);

// ---- Planning the insertion ---------------------------------------------------------

// One file the class goes into: its kind, its current lines and the name
// that messages give it. A C++ class needs the header and the source.
struct ClassTarget
{
    MarkerFile file;
    const SourceLines* lines;
    wxString fileName;
    // C++: the files it includes by a quoted path, whose macros it uses.
    IncludedFiles included = IncludedFiles();
};

// The lines to insert into one target: before the line with index insertAt
// (directly below the new-class marker), and the caret line afterwards.
struct ClassInsertion
{
    size_t target;  // index into the targets
    int insertAt = -1;
    SourceLines lines;
    int caretLine = -1;
};

// All insertions of one class, or the message why there are none. They go
// in one after the other, each into the lines as the ones before it left
// them (a Python file may get a second: an import of the dialog function).
struct ClassPlan
{
    std::vector<ClassInsertion> insertions;
    wxString message;
    // The message refuses a name (one no generated code may take, or one a
    // file already declares): the help's part on names explains it.
    bool nameRefused = false;
    bool Ok() const { return message.empty(); }
};

// ClassChoicesFault for the targets' language; a refused class name that a
// target already declares also names that file's line ("shop.h, line 11
// already declares \"Colour\" too.").
wxString ClassChoicesFault(const std::vector<ClassTarget>& targets, const ClassChoices& choices);

// Whether every target has its new-class marker exactly once: the message
// for the first that has not, or empty. Asked before the dialog opens.
wxString ClassMarkersFault(const std::vector<ClassTarget>& targets);

// What a plan reads of each target's lines: the lines as the marker search
// reads them, the reader's structure of the file and the file's
// indentation unit. The class wizard
// plans twice on the same lines (its dialog's check on OK, then the plan it
// applies): handed the same readings, the second plan reads nothing again.
// They hold for the lines as they stood when first read.
struct ClassTargetReadings
{
    std::vector<SourceLines> markerLines;
    std::vector<SourceStructure> structures;
    std::vector<wxString> indentUnits;
};

// Checks the markers, the choices, that each target can be read for sure and
// that no target has a class of that name yet (by its markers, or any name
// the file declares where classes go: SourceStructure::topNames), then
// builds the lines for each target, indented as that file is (a tab, or its
// number of blanks); a Perl class returns to the package in effect at its
// marker; a C++ source names the class as its marker's place reaches the
// header's (qualified by the namespaces only the header's marker stands in),
// and a source marker in a namespace that doesn't hold the class is refused;
// a Python class stands at the depth of the module's block its marker stands
// in, whatever the marker's column, and calls its dialog function as the
// file imports the generated module. All or nothing.
ClassPlan PlanClass(const std::vector<ClassTarget>& targets, const ClassChoices& choices,
                    ClassTargetReadings* readings = nullptr);
