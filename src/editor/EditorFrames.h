// The editor frames: top-level windows beside the main frame, a SourceFrame
// for a C++ source and its header, a ScriptFrame for a Perl, Python or C#
// file of the document or any text file opened on its own. Each has File,
// Edit and Help menus, a toolbar and a status bar that follows the caret;
// its commands are the rows of one table (EditorCommandRows), the code
// wizards' entries, tools and commands made from their rows
// (EditorWizards.h). A frame asks before it closes with unsaved changes and
// remembers its position, size, caret and header setting for the file
// (EditorFrameState).
#pragma once

#include "editor/SourceColouring.h"
#include "views/CommandRows.h"

#include <wx/frame.h>

#include <functional>
#include <initializer_list>
#include <vector>

class CppSourceView;
class ResourceDocument;
class ScriptSourceView;
class SourceEditor;
class SourceView;

// The editor frames in existence; the main frame stays open while it is
// not 0.
extern int OpenEditorFrameCount;

struct EditorCommandContext;

// What the frames use of the main frame, set by it before it opens one.
// (The code wizards' run functions sit in their rows, EditorWizards.h.)
struct EditorFrameHost
{
    // The base name of the main frame's current document.
    std::function<wxString()> documentBaseName;
    // Shows a help page or entry of that name; false when there is none.
    std::function<bool(const wxString&)> displayHelp;
    // Puts a file opened on its own at the head of the file history.
    std::function<void(const wxString&)> addToFileHistory;
};
EditorFrameHost& GetEditorFrameHost();

// The frames' command ids, a numbering of their own. A code wizard has
// two, one in each frame kind (its row in EditorWizards.h); a new one takes
// its pair at the end.
enum EditorCommandId
{
    EdSave = 10000,
    EdExit,
    EdAddCppClass,
    EdAddCppHandler,
    EdAddCppMenuHandler,
    EdAddCppGetter,
    EdAddScriptClass,
    EdAddScriptHandler,
    EdAddScriptMenuHandler,
    EdAddScriptGetter,
    EdToggleHeader,
    EdToggleSource,
    EdUndo,
    EdIndent,
    EdUnindent,
    EdCut,
    EdCopy,
    EdPaste,
    EdDelete,
    EdDeleteLine,
    EdSearch,
    EdSearchAgain,
    EdReplace,
    EdContextHelp,
    EdSearchBackward,
    EdHelpContents,
    EdHelpCategories,
    EdHelpAlphabetical,
    EdHelpCodeWizards,
};

// The help page of the code wizards, its part on what to do when a wizard
// changes nothing (the refusals' Help button shows it), and its part on the
// names a wizard takes (the Help button of a name's refusal shows that).
inline constexpr const char* kCodeWizardsHelpPage = "code_wizards.html";
inline constexpr const char* kWizardRefusalHelpPage = "code_wizards.html#unsure";
inline constexpr const char* kWizardNamesHelpPage = "code_wizards.html#names";

class EditorFrame;
struct EditorWizardRow;

// What a frame command works on.
struct EditorCommandContext
{
    SourceView& view;
    CppSourceView* cpp;  // the C++ frame's view; null in a script frame
    EditorFrame& frame;
    const EditorWizardRow* wizard = nullptr;  // the wizard a wizard command runs
};

enum EditorFrameKind : unsigned
{
    ForCppFrame = 1,
    ForScriptFrame = 2,
    ForBothFrames = 3,
};

struct EditorCommandRow
{
    CommandRow<EditorCommandContext> command;
    unsigned frames;                          // EditorFrameKind bits
    const EditorWizardRow* wizard = nullptr;  // a wizard command's wizard
};

// Every command of both frames, one row each (Save twice: its help text
// names what each frame saves; each code wizard twice, from its row).
const EditorCommandRow* EditorCommandRows(size_t* count);

// The names context help tries for the word at the caret, in order.
wxArrayString HelpCandidates(const wxString& word, bool scriptFrame);

class EditorFrame : public wxFrame
{
public:
    ~EditorFrame() override;

    SourceView& View() const { return *m_sourceView; }
    // Writes every modified file; false when something was not written:
    // after one message naming every failure, or silently when the user
    // chose not to overwrite a file changed on disk.
    bool Save();
    void ContextHelp();
    void DisplayHelp(const wxString& name);
    // The status fields as the idle handler keeps them.
    void UpdateStatus();
    // Whether the frame's file belongs to the document's project, whose
    // classes the code wizards work on.
    virtual bool OffersWizards() const { return true; }
    // Runs every command with the disk checks held (see SourceEditor).
    bool ProcessEvent(wxEvent& event) override;

protected:
    EditorFrame(wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& pos, const wxSize& size,
                long style, const wxString& name, unsigned kind);
    // Icon, menus, toolbar and status bar (before the view), then the view.
    void Build(bool wizardMenu, CodeLanguage language, bool wizardTools);
    void SetView(SourceView* view, CppSourceView* cpp);
    // The remembered caret of the file.
    void RestoreCaret(const wxString& path, bool header);
    // The state that closing remembers; false when nothing is to be kept.
    virtual bool RemembersState() const { return true; }
    virtual wxString RememberedFileName() const = 0;
    void ReportLoadErrors(const std::vector<wxString>& errors);
    // Tells once what the user should know about how each file was read.
    void ReportLoadNotes(std::initializer_list<const SourceEditor*> editors);

    unsigned m_kind;
    CppSourceView* m_cppView = nullptr;
    wxString m_saveCaption;
    wxString m_closeCaption;
    wxString m_closeQuestion;

private:
    void OnClose(wxCloseEvent& event);
    void OnIdle(wxIdleEvent& event);
    void OnActivate(wxActivateEvent& event);
    void OnMenuHighlight(wxMenuEvent& event);

    SourceView* m_sourceView = nullptr;
};

class SourceFrame : public EditorFrame
{
public:
    SourceFrame(wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& pos, const wxSize& size,
                long style, ResourceDocument* document);

    // Loads both files and tells the user what went wrong. False when a
    // file is refused: the frame holds nothing to edit, and the caller
    // destroys it without showing it.
    bool LoadFile(const wxString& sourcePath, const wxString& headerPath);
    CppSourceView* GetView() const { return m_view; }

private:
    wxString RememberedFileName() const override;

    CppSourceView* m_view;
};

class ScriptFrame : public EditorFrame
{
public:
    ScriptFrame(wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& pos, const wxSize& size,
                long style, ResourceDocument* document, EditorLanguage language, bool projectFile);
    ~ScriptFrame() override;

    // As SourceFrame::LoadFile.
    bool LoadFile(const wxString& path);
    ScriptSourceView* GetView() const { return m_view; }
    EditorLanguage GetLanguage() const { return m_language; }
    bool IsProjectFile() const { return m_projectFile; }
    bool OffersWizards() const override { return m_projectFile; }

private:
    bool RemembersState() const override { return m_projectFile; }
    wxString RememberedFileName() const override;

    EditorLanguage m_language;
    bool m_projectFile;
    bool m_refused = false;  // its file was refused: the frame never opened
    ScriptSourceView* m_view;
};
