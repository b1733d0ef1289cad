#include "wizards/ClassWizard.h"

#include "codegen/FileWriters.h"
#include "editor/EditorFrames.h"
#include "editor/SourceEditor.h"
#include "editor/SourceViews.h"
#include "model/ResourceDocument.h"
#include "model/ResourceItem.h"
#include "reading/python/PythonNames.h"
#include "wizards/ClassDialog.h"
#include "wizards/CppBuildNotes.h"
#include "wizards/NameSpelling.h"
#include "wizards/MergeEditors.h"

#include <wx/filename.h>
#include <wx/intl.h>
#include <wx/msgdlg.h>

namespace {

// The language of a script frame's file (the frames' language codes).
bool ScriptFile(EditorLanguage language, MarkerFile* file)
{
    if (!language || *language == CodeLanguage::Cpp)
        return false;
    *file = ScriptMarkerFile(*language);
    return true;
}

wxString ShownName(const wxString& path, const wxString& fallback)
{
    const wxString name = wxFileName(path).GetFullName();
    return name.empty() ? fallback : name;
}

// The editors and files the class goes into.
struct ClassFiles
{
    std::vector<SourceEditor*> editors;
    std::vector<MarkerFile> kinds;
    std::vector<wxString> names;
};

bool FindClassFiles(EditorCommandContext& context, ClassFiles* files)
{
    if (CppSourceView* cpp = context.cpp) {
        files->editors = {cpp->GetHeaderEditor(), cpp->GetSourceEditor()};
        files->kinds = {MarkerFile::CppHeader, MarkerFile::CppSource};
        files->names = {ShownName(cpp->GetHeaderFileName(), _("header file")),
                        ShownName(cpp->GetSourceFileName(), _("source file"))};
        return true;
    }
    auto* frame = dynamic_cast<ScriptFrame*>(&context.frame);
    MarkerFile kind;
    if (!frame || !ScriptFile(frame->GetLanguage(), &kind))
        return false;
    files->editors = {frame->GetView()->GetEditor()};
    files->kinds = {kind};
    files->names = {ShownName(frame->GetView()->GetFileName(), _("source file"))};
    return true;
}

}  // namespace

void ApplyClassPlan(const ClassPlan& plan, const std::vector<SourceEditor*>& editors)
{
    if (!plan.Ok())
        return;
    // One run is one undo step in each file it changes.
    SourceEditorUndoGroups groups;
    for (const ClassInsertion& insertion : plan.insertions) {
        SourceEditor* editor = editors[insertion.target];
        groups.Add(*editor);
        for (size_t i = insertion.lines.size(); i-- > 0;)
            editor->InsertLine(insertion.lines[i], insertion.insertAt);
        editor->AdjustScrollbars();
        editor->Refresh(true);
        editor->SetCaret(0, insertion.caretLine, false, true);
    }
}

void RunClassWizard(EditorCommandContext& context)
{
    ClassFiles files;
    if (!FindClassFiles(context, &files))
        return;
    const CodeLanguage language = LanguageOfMarkerFile(files.kinds.front());
    const wxString caption = ClassDialog::TitleFor(language);
    wxWindow* parent = context.view.Window();

    std::vector<SourceLines> lines;
    for (SourceEditor* editor : files.editors)
        lines.push_back(EditorLines(*editor));
    std::vector<ClassTarget> targets;
    for (size_t i = 0; i < lines.size(); ++i)
        targets.push_back({files.kinds[i], &lines[i], files.names[i]});
    // The build is read once for both files of the pair.
    std::vector<wxString> notes;
    BuildNotes build;
    if (context.cpp) {
        const IncludedFiles included = IncludedBeside(*context.cpp, &build);
        for (ClassTarget& target : targets)
            target.included = included;
    }
    if (auto* frame = dynamic_cast<ScriptFrame*>(&context.frame); frame && files.kinds.front() == MarkerFile::CSharp) {
        // Read now, once: what of it isn't known is a note.
        if (const CSharpProgramFiles read = CSharpProgramOf(frame->GetView()->GetFileName())) {
            const CSharpProgram program = read();
            if (!program.unread.empty())
                notes.push_back(CSharpProgramNote(program.unread));
            targets.front().csharpProgram = [program] { return program; };
            MergeTexts texts;
            texts.language = CodeLanguage::CSharp;
            texts.sourceName = files.names.front();
            texts.SetLines(MarkerFile::CSharp, lines.front());
            texts.csharpProgram = targets.front().csharpProgram;
            for (const wxString& note : CSharpToolkitNameNotes(texts))
                notes.push_back(note);
        }
    }
    if (auto* frame = dynamic_cast<ScriptFrame*>(&context.frame); frame && files.kinds.front() == MarkerFile::Python) {
        targets.front().pythonFolder = PythonFolderOf(frame->GetView()->GetFileName());
        // What of the packages the file reads names through keeps a name
        // long is a note.
        MergeTexts texts;
        texts.language = CodeLanguage::Python;
        texts.sourceName = files.names.front();
        texts.SetLines(MarkerFile::Python, lines.front());
        texts.pythonFolder = targets.front().pythonFolder;
        // The names it writes of the generated module: the dialogs'
        // functions.
        std::vector<wxString> written;
        if (const ResourceDocument* document = context.view.GetDocument()) {
            if (!document->path.empty())
                texts.pythonModule = wxFileName(OutputPath(*document, OutputKind::Python)).GetName();
            for (const ResourceItem* dialog : document->Dialogs().GetChildren())
                written.push_back(dialog->GetName());
        }
        for (const wxString& note : PythonGeneratedNameNotes(texts, written))
            notes.push_back(note);
    }
    if (auto* frame = dynamic_cast<ScriptFrame*>(&context.frame); frame && files.kinds.front() == MarkerFile::Perl)
        targets.front().perlPath = frame->GetView()->GetFileName();

    // The files don't change while the wizard runs: what the check of the
    // markers, the dialog's check on OK and the plan applied read of them
    // is read once.
    ClassTargetReadings readings;
    // A file without its new-class marker gets no wizard at all.
    const wxString markerFault = ClassMarkersFault(targets, &readings);
    if (!markerFault.empty()) {
        ShowWizardRefusal(parent, markerFault, caption);
        return;
    }
    if (context.cpp) {
        // Of the files as read for the plans: which #include keeps the
        // class's names long.
        std::vector<CppNotedFile> noted;
        for (size_t i = 0; i < targets.size(); ++i)
            noted.push_back({targets[i].fileName, targets[i].lines, &readings.texts[i].Reading(targets[i].file)});
        notes = CppBuildNoteLines(build, noted);
    }

    wxArrayString functions;
    wxString resourceClass;
    wxString pythonModule;
    if (const ResourceDocument* document = context.view.GetDocument()) {
        for (const ResourceItem* dialog : document->Dialogs().GetChildren())
            functions.Add(dialog->GetName());
        resourceClass = GetCSharpClassName(*document);
        // The module the program writes from the document ("shop_pnx.py").
        if (!document->path.empty())
            pythonModule = wxFileName(OutputPath(*document, OutputKind::Python)).GetName();
    }
    // The choices as the plan takes them: what the dialog shows, and what
    // the document says. The check on OK plans with the same choices as
    // the plan applied, so that it refuses whatever that would refuse.
    const auto planned = [&](ClassChoices choices) {
        choices.csharpResourceClass = resourceClass;
        choices.pythonModule = pythonModule;
        return choices;
    };
    ClassDialog dialog(parent, language, functions, [&](const ClassChoices& choices) {
        return PlanClass(targets, planned(choices), &readings);
    });
    ShowWizardNotes(&dialog, notes);
    dialog.Centre(wxBOTH);
    if (dialog.ShowModal() != wxID_OK)
        return;
    const ClassPlan plan = PlanClass(targets, planned(dialog.GetChoices()), &readings);
    // A run that changes nothing says why.
    if (!plan.Ok() || plan.insertions.empty()) {
        ShowWizardRefusal(parent,
                          plan.Ok() ? _("The class wizard found nothing to add to the file.") : plan.message,
                          caption, RefusalHelpPage(plan.nameRefused, plan.spellingRefused));
        return;
    }
    ApplyClassPlan(plan, files.editors);
}
