#include "wizards/MergeEditors.h"

#include "codegen/FileWriters.h"
#include "editor/EditorFrames.h"
#include "editor/SourceEditor.h"
#include "editor/SourceViews.h"
#include "model/ResourceDocument.h"
#include "reading/CSharpProgramFiles.h"
#include "reading/CompileCommands.h"
#include "reading/PythonNames.h"
#include "reading/RegularFiles.h"
#include "reading/SourceDecoding.h"

#include <wx/filename.h>
#include <wx/intl.h>
#include <wx/msgdlg.h>

#include <string_view>

SourceLines EditorLines(const SourceEditor& editor)
{
    SourceLines lines;
    const int count = editor.GetLineCount();
    lines.reserve(static_cast<size_t>(count));
    // The text at once, read line by line: asking the control for each line
    // costs a message and a conversion each, on every line of a big file.
    const char* text = editor.GetCharacterPointer();
    for (int i = 0; i < count; ++i) {
        const int start = editor.PositionFromLine(i);
        const std::string_view bytes(text + start, static_cast<size_t>(editor.GetLineEndPosition(i) - start));
        // Not the control's line text, which ends at a NUL: the compilers
        // and perl read on past one.
        lines.push_back(SourceLineText(bytes));
    }
    return lines;
}

IncludedFiles IncludedBeside(const CppSourceView& view)
{
    const wxFileName source(view.GetSourceFileName());
    const wxFileName header(view.HasHeader() ? view.GetHeaderFileName() : wxString());
    const SourceLines headerLines = view.HasHeader() ? EditorLines(*view.GetHeaderEditor()) : SourceLines();
    return IncludedFilesOfBuild(source.IsAbsolute() ? source.GetFullPath() : wxString(),
                                [header, headerLines](const wxString& path, SourceLines* lines) {
                                    if (!header.IsOk() || !header.IsAbsolute() || !wxFileName(path).SameAs(header))
                                        return false;
                                    *lines = headerLines;
                                    return true;
                                });
}

namespace {

// The lines of the file as a C# editor that has it open holds them,
// unsaved edits too; false where none has.
bool OpenEditorLines(const wxString& path, SourceLines* lines)
{
    for (wxWindow* window : wxTopLevelWindows) {
        const auto* frame = dynamic_cast<const ScriptFrame*>(window);
        if (frame && frame->GetLanguage() == CodeLanguage::CSharp && frame->GetView() &&
            wxFileName(frame->GetView()->GetFileName()).SameAs(wxFileName(path))) {
            *lines = EditorLines(*frame->GetView()->GetEditor());
            return true;
        }
    }
    return false;
}

bool DecodedFileLines(const wxString& path, SourceLines* lines)
{
    // The program's files are bounded together by the reader; one file
    // past this is no source a person writes.
    const size_t kMaxBytes = 32 * 1024 * 1024;
    std::string bytes;
    return ReadRegularFile(path, kMaxBytes, &bytes) && DecodedSourceLines(std::move(bytes), lines);
}

}  // namespace

CSharpProgramFiles CSharpProgramOf(const wxString& path)
{
    if (!wxFileName(path).IsAbsolute())
        return CSharpProgramFiles();
    return [path] {
        return ReadCSharpProgram(path, [](const wxString& other, SourceLines* lines) {
            return OpenEditorLines(other, lines) || DecodedFileLines(other, lines);
        });
    };
}

MergeTarget MergeTarget::ForCpp(CppSourceView& view)
{
    MergeTarget target;
    target.m_language = CodeLanguage::Cpp;
    target.m_cpp = &view;
    return target;
}

struct MergeTarget::CSharpProgramKept
{
    std::shared_ptr<const CSharpProgramNames> names;
};

MergeTarget MergeTarget::ForScript(ScriptSourceView& view, CodeLanguage language)
{
    MergeTarget target;
    target.m_language = language;
    target.m_script = &view;
    if (language == CodeLanguage::CSharp)
        target.m_csharpKept = std::make_shared<CSharpProgramKept>();
    return target;
}

ResourceDocument* MergeTarget::Document() const
{
    return m_cpp ? m_cpp->GetDocument() : m_script->GetDocument();
}

wxString MergeTarget::CSharpClass() const
{
    const ResourceDocument* doc = Document();
    return doc ? GetCSharpClassName(*doc) : wxString();
}

SourceEditor* MergeTarget::EditorOf(MarkerFile file) const
{
    if (m_script)
        return m_script->GetEditor();
    return file == MarkerFile::CppHeader ? m_cpp->GetHeaderEditor() : m_cpp->GetSourceEditor();
}

MergeTexts MergeTarget::Read() const
{
    MergeTexts texts;
    texts.language = m_language;
    // The module the program writes from the document ("shop_pnx.py").
    if (const ResourceDocument* doc = Document(); doc && !doc->path.empty() && m_language == CodeLanguage::Python)
        texts.pythonModule = wxFileName(OutputPath(*doc, OutputKind::Python)).GetName();
    if (m_script) {
        texts.SetLines(texts.SourceFile(), EditorLines(*m_script->GetEditor()));
        texts.sourceName = wxFileName(m_script->GetFileName()).GetFullName();
        if (m_language == CodeLanguage::Python)
            texts.pythonFolder = PythonFolderOf(m_script->GetFileName());
        if (m_csharpKept) {
            texts.csharpProgram = CSharpProgramOf(m_script->GetFileName());
            if (!m_csharpKept->names)
                m_csharpKept->names = texts.CSharpProgramRead();
            texts.SetCSharpProgramRead(m_csharpKept->names);
        }
        return texts;
    }
    texts.SetLines(texts.SourceFile(), EditorLines(*m_cpp->GetSourceEditor()));
    texts.SetLines(MarkerFile::CppHeader, EditorLines(*m_cpp->GetHeaderEditor()));
    texts.sourceName = wxFileName(m_cpp->GetSourceFileName()).GetFullName();
    texts.included = IncludedBeside(*m_cpp);
    // A pair without a header still names it in the messages.
    texts.headerName = m_cpp->HasHeader() ? wxFileName(m_cpp->GetHeaderFileName()).GetFullName() : _("the header file");
    return texts;
}

bool MergeTarget::Apply(const MergeResult& result, wxWindow* parent, const wxString& caption) const
{
    if (!result.Ok()) {
        ShowWizardRefusal(parent, result.message, caption, RefusalHelpPage(result));
        return false;
    }
    const MarkerFile files[] = {MarkerFile::CppHeader, MarkerFile::CppSource, MarkerFile::Perl, MarkerFile::Python,
                                MarkerFile::CSharp};
    {
        // One run is one undo step in each file it changes.
        SourceEditorUndoGroups groups;
        for (MarkerFile file : files) {
            for (const MergeBlock* block : BlocksInApplyOrder(result, file)) {
                SourceEditor* editor = EditorOf(file);
                groups.Add(*editor);
                for (auto line = block->lines.rbegin(); line != block->lines.rend(); ++line)
                    editor->InsertLine(*line, block->at);
            }
        }
    }
    for (const MergeCaret& caret : result.carets) {
        SourceEditor* editor = EditorOf(caret.file);
        editor->AdjustScrollbars();
        editor->SetCaret(caret.column, MergedCaretLine(result, caret), false, true);
        const bool hidden = m_cpp && (caret.file == MarkerFile::CppHeader ? m_cpp->IsHeaderHidden()
                                                                          : m_cpp->IsSourceHidden());
        if (!hidden)
            editor->Refresh();
    }
    return true;
}

const char* RefusalHelpPage(bool nameRefused, bool spellingRefused)
{
    return nameRefused ? kWizardNamesHelpPage : spellingRefused ? kWizardSpellingHelpPage : kWizardRefusalHelpPage;
}

void ShowWizardMessage(wxWindow* parent, const wxString& message, const wxString& caption)
{
    wxMessageDialog box(parent, message, caption, wxOK | wxICON_EXCLAMATION);
    box.ShowModal();
}

void ShowWizardRefusal(wxWindow* parent, const wxString& message, const wxString& caption, const char* helpPage)
{
    const std::function<bool(const wxString&)>& displayHelp = GetEditorFrameHost().displayHelp;
    wxMessageDialog box(parent, message, caption, wxOK | wxICON_EXCLAMATION | (displayHelp ? wxHELP : 0));
    if (box.ShowModal() == wxID_HELP && displayHelp)
        displayHelp(helpPage);
}
