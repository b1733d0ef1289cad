// Where the code wizards' merges go: the editors of the view that opened
// the wizard. A target reads the files' current text (unsaved edits
// included) for a merge and applies the merge's result through the
// editors' line interface: every block from the highest index down, one
// line at a time, each line one undo step; then it puts the carets where
// the result says. A refused merge is shown, never applied.
#pragma once

#include "editor/EditorFrames.h"
#include "editor/EditorWizards.h"
#include "reading/cppbuild/CompileCommands.h"
#include "wizards/WizardMerge.h"

class CppSourceView;
class ResourceDocument;
class ScriptSourceView;
class SourceEditor;
class wxWindow;

// The editor's lines, without line ends.
SourceLines EditorLines(const SourceEditor& editor);
// The files a C++ pair includes, found as the source's build finds them
// (reading/cppbuild/CompileCommands.h): the header's text as its editor holds it
// (unsaved edits too), any other from the disk. For files never saved,
// only the compiler's own headers are found. `notes` (when given) gets a
// line for each thing of the build that couldn't be read or asked
// (wizards/CppBuildNotes.h makes the wizard's notes of them).
IncludedFiles IncludedBeside(const CppSourceView& view, BuildNotes* notes = nullptr);
// C#: the other files of the program the file at `path` belongs to
// (reading/csharp/CSharpProgramFiles.h): each as a C# editor that has it open
// holds it (unsaved edits too), else from the disk, decoded as the editor
// decodes a file. None for a file never saved.
CSharpProgramFiles CSharpProgramOf(const wxString& path);
// The wizards' note on a C# program not all read (CSharpProgram::unread,
// CSharpProgramNames::unread): names are written in full then.
wxString CSharpProgramNote(const wxString& unread);

class MergeTarget
{
public:
    static MergeTarget ForCpp(CppSourceView& view);
    static MergeTarget ForScript(ScriptSourceView& view, CodeLanguage language);

    // What a wizard's window works on while it is up: the editors' text,
    // and what the user's other files say (the files the C++ pair includes
    // and the build that finds them, a Python file's folder, a C# file's
    // program), read at the first Read and shared by every copy of the
    // target. The window is modal, so the editors hold that text until it
    // applies a merge; each Read after the first hands back what was read
    // (a keystroke in a field only spells the lines again), and a merge
    // applied reads the editors' lines again, never the files on the disk.
    CodeLanguage Language() const { return m_language; }
    // The document whose classes the view's files hold.
    ResourceDocument* Document() const;
    // The class of the document's generated C# code; empty without one.
    wxString CSharpClass() const;
    const MergeTexts& Read() const;
    // One line for each thing of the user's files the first Read couldn't
    // read or ask, and for C++ each #include that keeps names long
    // (wizards/CppBuildNotes.h), and for Python each line of a package that
    // keeps one of `generatedNames` (the generated module's names the
    // window writes) long, and for C++ each #if that keeps one of them long
    // where the generated header isn't written yet: the window shows them.
    // What the first call makes is kept (for each set of names).
    const std::vector<wxString>& Notes(const std::vector<wxString>& generatedNames = {}) const;
    // Shows a refusal (caption: the wizard's title) and returns false, or
    // applies the result and returns true.
    bool Apply(const MergeResult& result, wxWindow* parent, const wxString& caption) const;

private:
    SourceEditor* EditorOf(MarkerFile file) const;
    // The lines of the editors a merge went into, into the texts kept.
    void ReadEditors(const MergeResult& applied) const;

    CodeLanguage m_language = CodeLanguage::Cpp;
    CppSourceView* m_cpp = nullptr;
    ScriptSourceView* m_script = nullptr;
    struct Kept;
    std::shared_ptr<Kept> m_kept;
};

// The help part a refusal's Help button shows: the part on names for a
// name's refusal, the part on names the file can't reach for a speller's,
// else the part on what to do when a wizard changes nothing.
const char* RefusalHelpPage(bool nameRefused, bool spellingRefused);
inline const char* RefusalHelpPage(const MergeResult& result)
{
    return RefusalHelpPage(result.nameRefused, result.spellingRefused);
}

// Shows the notes in the wizard's line of notes (ID_WIZARD_NOTES), each on
// lines of its own wrapped to the dialog's width (WrappedNoteText), or
// hides it when there are none, and fits the dialog's height to them: the
// dialog is as wide as what it shows besides them.
void ShowWizardNotes(wxWindow* dialog, const std::vector<wxString>& notes);
// The notes ShowWizardNotes shows in the dialog, one a line, as given
// (before they are wrapped); empty when it shows none.
wxString ShownWizardNotes(wxWindow* dialog);

// The toolkit's modal message box of the wizards: OK and the exclamation icon.
void ShowWizardMessage(wxWindow* parent, const wxString& message, const wxString& caption);
// The same for a refusal to change the user's files (a doubt of the
// reading, a marker missing or out of place), with a Help button beside OK
// while the program's help is there: it shows the wizards' help page on
// what to do when a wizard changes nothing, or the part given
// (RefusalHelpPage). The help stays open beside the wizard.
void ShowWizardRefusal(wxWindow* parent, const wxString& message, const wxString& caption,
                       const char* helpPage = kWizardRefusalHelpPage);
