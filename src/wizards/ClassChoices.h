// What the class wizard's user chose, and what a plan of the new class is
// made of: the files it goes into and the lines that go into each. Shared
// by the plan (ClassGenerator), the line writers of each language
// (ClassTables) and the Python merge that places the class.
#pragma once

#include "codegen/Language.h"
#include "codegen/Markers.h"
#include "reading/csharp/CSharpNames.h"
#include "reading/python/PythonNames.h"
#include "reading/text/SourceStructure.h"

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
    // C#: the program's other files (reading/csharp/CSharpProgramFiles.h).
    CSharpProgramFiles csharpProgram = CSharpProgramFiles();
    // Python: the folder it stands in (MergeTexts::pythonFolder).
    PythonFolder pythonFolder = PythonFolder();
    // Perl: the file's path (MergeTexts::perlPath).
    wxString perlPath = wxString();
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
    // The message is a speller's (wizards/NameSpelling.h).
    bool spellingRefused = false;
    bool Ok() const { return message.empty(); }
};
