#include "wizards/MergeEditors.h"

#include "codegen/FileWriters.h"
#include "editor/EditorFrames.h"
#include "editor/SourceEditor.h"
#include "editor/SourceViews.h"
#include "layouts/LayoutIds.h"
#include "model/ResourceDocument.h"
#include "reading/csharp/CSharpProgramFiles.h"
#include "reading/cppbuild/CompileCommands.h"
#include "reading/python/PythonNames.h"
#include "reading/text/RegularFiles.h"
#include "reading/text/SourceDecoding.h"
#include "wizards/CppBuildNotes.h"
#include "wizards/NameSpelling.h"
#include "wizards/NoteLines.h"

#include <wx/filename.h>
#include <wx/intl.h>
#include <wx/msgdlg.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

#include <algorithm>
#include <map>
#include <optional>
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

// The pair's header as its editor holds it, which the reader of the
// included files hands out for the header's path; `given` tells the reader
// that it did.
struct CppPairHeader
{
    wxFileName path;
    SourceLines lines;
    bool given = false;
};

namespace {

std::shared_ptr<CppPairHeader> HeaderOf(const CppSourceView& view)
{
    auto header = std::make_shared<CppPairHeader>();
    if (view.HasHeader()) {
        header->path = wxFileName(view.GetHeaderFileName());
        header->lines = EditorLines(*view.GetHeaderEditor());
    }
    return header;
}

IncludedFiles IncludedOfPair(const CppSourceView& view, std::shared_ptr<CppPairHeader> header, BuildNotes* notes)
{
    const wxFileName source(view.GetSourceFileName());
    return IncludedFilesOfBuild(
        source.IsAbsolute() ? source.GetFullPath() : wxString(),
        [header](const wxString& path, SourceLines* lines) {
            if (!header->path.IsOk() || !header->path.IsAbsolute() || !wxFileName(path).SameAs(header->path))
                return false;
            *lines = header->lines;
            header->given = true;
            return true;
        },
        notes);
}

// The files `build` finds, each looked up and read from the disk once for
// as long as the result is kept: a merge applied changes the pair's lines,
// which then read the same #includes again. The header is asked for each
// time: its editor's lines are the ones a merge changes.
IncludedFiles IncludedOnce(const IncludedFiles& build, std::shared_ptr<CppPairHeader> header)
{
    struct Once
    {
        IncludedFiles build;
        std::map<std::pair<wxString, wxString>, IncludeFound> found;
        // nullopt: a file that couldn't be read.
        std::map<wxString, std::optional<SourceLines>> read;
    };
    auto once = std::make_shared<Once>();
    once->build = build;
    // Everything the build's reading knows besides its files: the compiler
    // asked over the file's lines decides an #if below a header not read.
    return build.WithAccess(
        [once](const wxString& including, const wxString& written) {
            const auto key = std::make_pair(including, written);
            auto at = once->found.find(key);
            if (at == once->found.end())
                at = once->found.emplace(key, once->build.Find(including, written)).first;
            return at->second;
        },
        [once, header](const wxString& path, SourceLines* lines) {
            if (const auto at = once->read.find(path); at != once->read.end()) {
                if (at->second)
                    *lines = *at->second;
                return at->second.has_value();
            }
            header->given = false;
            const bool read = once->build(path, lines);
            if (!header->given)
                once->read.emplace(path, read ? std::optional<SourceLines>(*lines) : std::nullopt);
            return read;
        });
}

// `read`, each name's answer kept after the first time it is asked.
std::function<bool(const wxString&, SourceLines*)> ReadEachOnce(std::function<bool(const wxString&, SourceLines*)> read)
{
    if (!read)
        return read;
    auto kept = std::make_shared<std::map<wxString, std::optional<SourceLines>>>();
    return [read, kept](const wxString& name, SourceLines* lines) {
        auto at = kept->find(name);
        if (at == kept->end()) {
            SourceLines got;
            const bool ok = read(name, &got);
            at = kept->emplace(name, ok ? std::optional<SourceLines>(std::move(got)) : std::nullopt).first;
        }
        if (at->second)
            *lines = *at->second;
        return at->second.has_value();
    };
}

}  // namespace

IncludedFiles IncludedBeside(const CppSourceView& view, BuildNotes* notes)
{
    return IncludedOfPair(view, HeaderOf(view), notes);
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

wxString CSharpProgramNote(const wxString& unread)
{
    return wxString::Format(_("Not all of the C# program is read (%s); names are written in full."), unread);
}

struct MergeTarget::Kept
{
    std::optional<MergeTexts> texts;
    std::vector<wxString> notes;
    // C++: what the build couldn't tell, made into the notes once the
    // files are read.
    BuildNotes build;
    bool cppNoted = false;
    // Python, and C++ where the generated header isn't written yet: the
    // notes with those on each set of generated names the window writes,
    // made at its first ask of them.
    std::map<std::vector<wxString>, std::vector<wxString>> namedNotes;
    // C++: the header as the included files' reader hands it out.
    std::shared_ptr<CppPairHeader> header;
};

MergeTarget MergeTarget::ForCpp(CppSourceView& view)
{
    MergeTarget target;
    target.m_language = CodeLanguage::Cpp;
    target.m_cpp = &view;
    target.m_kept = std::make_shared<Kept>();
    return target;
}

MergeTarget MergeTarget::ForScript(ScriptSourceView& view, CodeLanguage language)
{
    MergeTarget target;
    target.m_language = language;
    target.m_script = &view;
    target.m_kept = std::make_shared<Kept>();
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

const MergeTexts& MergeTarget::Read() const
{
    if (m_kept->texts)
        return *m_kept->texts;
    MergeTexts& texts = m_kept->texts.emplace();
    texts.language = m_language;
    // The module the program writes from the document ("shop_pnx.py").
    if (const ResourceDocument* doc = Document(); doc && !doc->path.empty() && m_language == CodeLanguage::Python)
        texts.pythonModule = wxFileName(OutputPath(*doc, OutputKind::Python)).GetName();
    if (m_script) {
        texts.SetLines(texts.SourceFile(), EditorLines(*m_script->GetEditor()));
        texts.sourceName = wxFileName(m_script->GetFileName()).GetFullName();
        // Perl: where the modules the file uses are looked for; read now,
        // with the window, and kept with the texts.
        if (m_language == CodeLanguage::Perl) {
            texts.perlPath = m_script->GetFileName();
            texts.PerlUsedModuleLoadsGeneratedCode();
        }
        if (m_language == CodeLanguage::Python) {
            texts.pythonFolder = PythonFolderOf(m_script->GetFileName());
            texts.pythonFolder.readInit = ReadEachOnce(std::move(texts.pythonFolder.readInit));
            texts.pythonFolder.readModule = ReadEachOnce(std::move(texts.pythonFolder.readModule));
            texts.pythonModules = PythonProjectModulesOf(m_script->GetFileName());
        }
        // Read now, with the window, and kept with the texts: what of it
        // isn't known is a note.
        if (m_language == CodeLanguage::CSharp) {
            texts.csharpProgram = CSharpProgramOf(m_script->GetFileName());
            if (const wxString unread = texts.CSharpProgramRead()->unread; !unread.empty())
                m_kept->notes.push_back(CSharpProgramNote(unread));
            for (const wxString& note : CSharpToolkitNameNotes(texts))
                m_kept->notes.push_back(note);
        }
        return texts;
    }
    m_kept->header = HeaderOf(*m_cpp);
    texts.SetLines(texts.SourceFile(), EditorLines(*m_cpp->GetSourceEditor()));
    texts.SetLines(MarkerFile::CppHeader, m_kept->header->lines);
    texts.sourceName = wxFileName(m_cpp->GetSourceFileName()).GetFullName();
    texts.included = IncludedOnce(IncludedOfPair(*m_cpp, m_kept->header, &m_kept->build), m_kept->header);
    // A pair without a header still names it in the messages.
    texts.headerName = m_cpp->HasHeader() ? wxFileName(m_cpp->GetHeaderFileName()).GetFullName() : _("the header file");
    return texts;
}

const std::vector<wxString>& MergeTarget::Notes(const std::vector<wxString>& generatedNames) const
{
    const MergeTexts& texts = Read();
    if (m_cpp && !m_kept->cppNoted) {
        m_kept->cppNoted = true;
        m_kept->notes = CppPairNoteLines(m_kept->build, texts);
    }
    if (generatedNames.empty() || (m_language != CodeLanguage::Python && !m_cpp))
        return m_kept->notes;
    const auto [kept, added] = m_kept->namedNotes.try_emplace(generatedNames, m_kept->notes);
    if (added)
        for (const wxString& note : m_cpp ? CppPairUnreadGeneratedNoteLines(texts, generatedNames)
                                          : PythonGeneratedNameNotes(texts, generatedNames))
            kept->second.push_back(note);
    return kept->second;
}

void MergeTarget::ReadEditors(const MergeResult& applied) const
{
    if (!m_kept->texts)
        return;
    MergeTexts& texts = *m_kept->texts;
    for (MarkerFile file : {texts.SourceFile(), MarkerFile::CppHeader}) {
        const bool changed = std::any_of(applied.blocks.begin(), applied.blocks.end(),
                                         [file](const MergeBlock& block) { return block.file == file; });
        if (!changed || (file == MarkerFile::CppHeader && !m_cpp))
            continue;
        SourceLines lines = EditorLines(*EditorOf(file));
        if (file == MarkerFile::CppHeader && m_kept->header)
            m_kept->header->lines = lines;
        texts.SetLines(file, std::move(lines));
    }
}

bool MergeTarget::Apply(const MergeResult& result, wxWindow* parent, const wxString& caption) const
{
    if (!result.Ok()) {
        ShowWizardRefusal(parent, result.message, caption, RefusalHelpPage(result));
        return false;
    }
    const MarkerFile files[] = {MarkerFile::CppHeader, MarkerFile::CppSource, MarkerFile::Perl, MarkerFile::Python,
                                MarkerFile::CSharp};
    // All or nothing: a block that doesn't fit the text would leave a part.
    const auto lineCount = [this](MarkerFile file) { return static_cast<size_t>(EditorOf(file)->GetLineCount()); };
    if (!BlocksFit(result, lineCount)) {
        ShowWizardRefusal(parent, _("The lines to add don't fit the file as it stands now; nothing was changed."),
                          caption);
        return false;
    }
    {
        // One run is one undo step in each file it changes.
        SourceEditorUndoGroups groups;
        for (MarkerFile file : files) {
            for (const MergeBlock* block : BlocksInApplyOrder(result, file)) {
                SourceEditor* editor = EditorOf(file);
                groups.Add(*editor);
                editor->ReplaceLines(block->at, block->replaced, block->lines);
            }
        }
    }
    ReadEditors(result);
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

namespace {

// The notes as given, and the width they were last wrapped to, kept on
// the notes' line: a dialog made wider wraps them anew.
struct WizardNotesText : wxClientData
{
    wxString text;
    int width = -1;
};

// The width the notes' line has in the dialog as laid out without it: the
// width of the box that holds it, less its borders.
int NotesWidth(wxStaticText* shown)
{
    wxSizer* box = shown->GetContainingSizer();
    if (!box)
        return shown->GetSize().x;
    int width = box->GetSize().x;
    if (const wxSizerItem* item = box->GetItem(shown)) {
        if (item->GetFlag() & wxLEFT)
            width -= item->GetBorder();
        if (item->GetFlag() & wxRIGHT)
            width -= item->GetBorder();
    }
    return width;
}

// Wraps the notes to `width`, as the line's own font measures them.
void WrapNotes(wxStaticText* shown, WizardNotesText& notes, int width)
{
    notes.width = width;
    shown->SetLabelText(
        WrappedNoteText(notes.text, width, [shown](const wxString& line) { return shown->GetTextExtent(line).x; }));
}

}  // namespace

void ShowWizardNotes(wxWindow* dialog, const std::vector<wxString>& notes)
{
    auto* shown = wxDynamicCast(dialog->FindWindow(ID_WIZARD_NOTES), wxStaticText);
    if (!shown)
        return;
    auto* kept = static_cast<WizardNotesText*>(shown->GetClientObject());
    if (!kept) {
        kept = new WizardNotesText;
        shown->SetClientObject(kept);
        // A dialog the user makes wider (or narrower, down to the width it
        // opened with) shows the notes wrapped to its width.
        shown->Bind(wxEVT_SIZE, [shown, dialog](wxSizeEvent& event) {
            event.Skip();
            auto* notes = static_cast<WizardNotesText*>(shown->GetClientObject());
            if (!notes || !shown->IsShown() || event.GetSize().x <= 0 || notes->width == event.GetSize().x)
                return;
            WrapNotes(shown, *notes, event.GetSize().x);
            dialog->CallAfter([dialog] { dialog->Layout(); });
        });
    }
    kept->text.clear();
    for (const wxString& note : notes)
        kept->text += (kept->text.empty() ? wxString() : wxString("\n")) + note;
    // The dialog's width is what it shows besides the notes: they are
    // wrapped to it, never widen it. Not the label's markup: a path may
    // hold '&' or '<'.
    shown->SetLabelText(wxString());
    shown->Hide();
    wxSizer* sizer = dialog->GetSizer();
    if (sizer) {
        sizer->SetSizeHints(dialog);
        dialog->Layout();
    }
    if (notes.empty())
        return;
    shown->Show();
    // A dialog not laid out yet has no width to wrap to: the notes stand as
    // given until it has one.
    if (const int width = NotesWidth(shown); width > 0)
        WrapNotes(shown, *kept, width);
    else
        shown->SetLabelText(kept->text);
    if (sizer)
        sizer->SetSizeHints(dialog);
}

wxString ShownWizardNotes(wxWindow* dialog)
{
    auto* shown = wxDynamicCast(dialog->FindWindow(ID_WIZARD_NOTES), wxStaticText);
    const auto* notes = shown ? static_cast<const WizardNotesText*>(shown->GetClientObject()) : nullptr;
    return notes && shown->IsShown() ? notes->text : wxString();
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
