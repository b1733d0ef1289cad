// The content windows of the two editor frames. A view owns its editors and
// is the one way in to them: every editing command goes to the editor the
// user worked in last, the status queries follow the keyboard focus.
//
// CppSourceView shows a C++ source and its header in a splitter (the header
// above); either pane may be hidden, never both. ScriptSourceView holds one
// editor for a Perl, Python or C# file, or any text file opened on its own.
#pragma once

#include "editor/SourceColouring.h"

#include <wx/panel.h>
#include <wx/splitter.h>

#include <vector>

class ResourceDocument;
class SourceEditor;

// What saving a view's files came to.
struct SourceSaveOutcome
{
    // The messages of the files that failed.
    std::vector<wxString> errors;
    // The user chose not to overwrite a file changed on disk.
    bool declined = false;
    bool Saved() const { return errors.empty() && !declined; }
};

// What the frames ask of either view.
// What loading a view's files came to.
struct SourceLoadOutcome
{
    // Why a file could not be read or a new file starts empty, one message
    // each.
    std::vector<wxString> messages;
    // A file is refused (unreadable, a folder, a coding the editor cannot
    // read): the view holds nothing to edit and must not be shown.
    bool refused = false;
};

class SourceView
{
public:
    virtual ~SourceView() = default;

    // The editor commands go to the editor worked in last (none: nothing).
    virtual SourceEditor* ActiveEditor() const = 0;
    // The editor whose caret, mode and file the status bar shows.
    virtual SourceEditor* StatusEditor() const = 0;
    virtual wxString StatusFileName() const = 0;
    virtual bool IsModified() const = 0;
    // Writes every modified editor, each on its own.
    virtual SourceSaveOutcome SaveFiles() = 0;
    virtual void CheckFilesOnDisk() = 0;
    // The remembered caret goes into the main editor (clamped to its text).
    virtual void SetCaret(int column, int line) = 0;
    virtual int GetCaretColumn() const = 0;
    virtual int GetCaretLine() const = 0;
    virtual wxWindow* Window() = 0;
    // The resource document whose classes the code wizards work on; null
    // for a file opened on its own.
    virtual ResourceDocument* GetDocument() const = 0;
    // Every editor of the view, in the order the panes stand (a C++ view:
    // the header, then the source).
    virtual std::vector<SourceEditor*> Editors() const = 0;
    // The editor where the program put the caret for the user to go on
    // typing becomes the one worked in and gets the keyboard (unless its
    // pane is hidden).
    virtual void GiveKeyboardTo(SourceEditor* editor) = 0;

    // Forwarders to the active editor.
    void Indent();
    void Unindent();
    void Cut();
    void Copy();
    void Delete();
    void DeleteLine();
    void Paste();
    void Search();
    void SearchAgain();
    void SearchBackward();
    void Replace();
    void Undo();
    bool CanUndo() const;
    bool HasSelection() const;
    bool IsOverwriteMode() const;
    wxString GetWordAtCaret() const;
};

class CppSourceView : public wxSplitterWindow, public SourceView
{
public:
    CppSourceView(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size, long style,
                  ResourceDocument* document);

    // Loads both files; a missing one starts as a new file with a skeleton.
    // An empty header path leaves the header pane unused: it stays hidden,
    // empty and unmodified, and is never saved.
    SourceLoadOutcome LoadFiles(const wxString& sourcePath, const wxString& headerPath);

    SourceEditor* ActiveEditor() const override { return m_activeEditor; }
    SourceEditor* StatusEditor() const override;
    wxString StatusFileName() const override;
    bool IsModified() const override;
    SourceSaveOutcome SaveFiles() override;
    void CheckFilesOnDisk() override;
    void SetCaret(int column, int line) override;
    int GetCaretColumn() const override;
    int GetCaretLine() const override;
    wxWindow* Window() override { return this; }
    ResourceDocument* GetDocument() const override { return m_document; }
    std::vector<SourceEditor*> Editors() const override { return {m_headerEditor, m_sourceEditor}; }
    void GiveKeyboardTo(SourceEditor* editor) override;

    void SetHeaderHidden(bool hide);
    void SetSourceHidden(bool hide);
    bool IsHeaderHidden() const { return m_headerHidden; }
    bool IsSourceHidden() const { return m_sourceHidden; }
    bool HasHeader() const { return !m_headerFileName.empty(); }
    void SetActiveEditor(SourceEditor* editor) { m_activeEditor = editor; }
    SourceEditor* GetHeaderEditor() const { return m_headerEditor; }
    SourceEditor* GetSourceEditor() const { return m_sourceEditor; }
    const wxString& GetSourceFileName() const { return m_sourceFileName; }
    const wxString& GetHeaderFileName() const { return m_headerFileName; }

private:
    void OnEditorFocused(wxCommandEvent& event);
    void OnSetFocus(wxFocusEvent& event);
    bool HeaderHasFocus() const;

    wxString m_sourceFileName;
    wxString m_headerFileName;
    SourceEditor* m_headerEditor = nullptr;
    SourceEditor* m_sourceEditor = nullptr;
    SourceEditor* m_activeEditor = nullptr;
    bool m_sourceHidden = false;
    bool m_headerHidden = true;
    ResourceDocument* m_document;
};

class ScriptSourceView : public wxPanel, public SourceView
{
public:
    ScriptSourceView(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size, long style,
                     ResourceDocument* document, EditorLanguage language, bool projectFile);

    // Loads the file; a missing file of the document's source entries
    // starts with its language's skeleton, any other missing file empty.
    SourceLoadOutcome LoadFile(const wxString& path);
    const wxString& GetFileName() const { return m_fileName; }
    SourceEditor* GetEditor() const { return m_editor; }

    SourceEditor* ActiveEditor() const override { return m_editor; }
    SourceEditor* StatusEditor() const override { return m_editor; }
    wxString StatusFileName() const override { return m_fileName; }
    bool IsModified() const override;
    SourceSaveOutcome SaveFiles() override;
    void CheckFilesOnDisk() override;
    void SetCaret(int column, int line) override;
    int GetCaretColumn() const override;
    int GetCaretLine() const override;
    wxWindow* Window() override { return this; }
    ResourceDocument* GetDocument() const override { return m_document; }
    std::vector<SourceEditor*> Editors() const override { return {m_editor}; }
    void GiveKeyboardTo(SourceEditor* editor) override;

private:
    wxString m_fileName;
    SourceEditor* m_editor = nullptr;
    ResourceDocument* m_document;
    EditorLanguage m_language;
    bool m_projectFile;
};

