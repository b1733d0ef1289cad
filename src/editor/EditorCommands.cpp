// The commands of the editor frames as rows (the code wizards' made from
// their rows), and the names context help tries for a word.
#include "editor/EditorFrames.h"
#include "editor/EditorWizards.h"
#include "editor/SourceClipboard.h"
#include "editor/SourceSearch.h"
#include "editor/SourceViews.h"

#include <wx/intl.h>

#include <vector>

namespace {

using Context = EditorCommandContext;

// One of the tests in the third slot of kEditorRows. It only asks the view and changes nothing,
// which matters because such tests run on idle events, over and over.
bool HasUndo(const Context& c)
{
    return c.view.CanUndo();
}

// Shared by the Cut, Copy and Delete rows, which all act on the selected text. Delete line has no
// such test.
bool HasSelection(const Context& c)
{
    return c.view.HasSelection();
}

// Never opens the clipboard: this runs on every idle event of every frame.
bool ClipboardHasText(const Context&)
{
    return SourceClipboardState::Get().OffersText();
}

// The context is ignored: the search text lives in one shared state, so a text searched for in one
// frame makes Search again and Search backwards available in the others too.
bool HasSearchText(const Context&)
{
    return !SharedSearchState().searchText.empty();
}

// A wizard's command works where the program has set the wizard and the
// frame shows a project file (a file opened on its own has no classes of
// the document to work on).
bool WizardReady(const Context& c)
{
    // The order of the tests matters: c.wizard may be null and has to be checked before its run
    // member is read.
    return c.wizard && c.wizard->run && c.frame.OffersWizards();
}

// Every wizard row shares this one action, and c.wizard tells which wizard is meant. WizardReady
// is asked again here because it also guarantees that the pointer dereferenced below is not null.
void RunWizard(Context& c)
{
    if (WizardReady(c))
        RunEditorWizard(*c.wizard, c);
}

// State of the header switch: true while the header is visible. A context without a C++ view
// (c.cpp is null) gives false.
bool HeaderShown(const Context& c)
{
    return c.cpp && !c.cpp->IsHeaderHidden();
}

bool SourceShown(const Context& c)
{
    return c.cpp && !c.cpp->IsSourceHidden();
}

// The header switch needs a header file.
bool HasHeader(const Context& c)
{
    return c.cpp && c.cpp->HasHeader();
}

void ToggleHeader(Context& c)
{
    // Flips the same flag that HeaderShown reads, so the switch and the view can't disagree.
    if (c.cpp)
        c.cpp->SetHeaderHidden(!c.cpp->IsHeaderHidden());
}

void ToggleSource(Context& c)
{
    if (c.cpp)
        c.cpp->SetSourceHidden(!c.cpp->IsSourceHidden());
}

// Makes a table action from a view method that takes no arguments. The lambda captures nothing and
// drops whatever the method returns.
#define VIEW(Name) [](Context& c) { c.view.Name(); }

// Each row holds the id, action, availability test, shown-state test, label and help text, then
// the frames it is for. EdSave stands twice with different help, so an id alone doesn't identify a
// row; the frame kind is needed too. wxTRANSLATE only marks a text for the catalog, so labels and
// help stay untranslated here and need translating where they are used. Both toggle rows depend on
// HasHeader, the source one included.
const EditorCommandRow kEditorRows[] = {
    {{EdSave, [](Context& c) { c.frame.Save(); }, nullptr, nullptr, wxTRANSLATE("Save\tCtrl-S"),
      wxTRANSLATE("Save source and header")},
     ForCppFrame},
    {{EdSave, [](Context& c) { c.frame.Save(); }, nullptr, nullptr, wxTRANSLATE("Save\tCtrl-S"),
      wxTRANSLATE("Save source")},
     ForScriptFrame},
    {{EdExit, [](Context& c) { c.frame.Close(false); }, nullptr, nullptr, wxTRANSLATE("E&xit\tCtrl-Q"),
      wxTRANSLATE("Close window")},
     ForBothFrames},
    {{EdToggleHeader, ToggleHeader, HasHeader, HeaderShown, "", wxTRANSLATE("Show/hide header file")}, ForCppFrame},
    {{EdToggleSource, ToggleSource, HasHeader, SourceShown, "", wxTRANSLATE("Show/hide source file")}, ForCppFrame},
    {{EdUndo, VIEW(Undo), HasUndo, nullptr, wxTRANSLATE("U&ndo\tCtrl-U"), ""}, ForBothFrames},
    {{EdIndent, VIEW(Indent), nullptr, nullptr, wxTRANSLATE("&Indent\tCtrl-I"), ""}, ForBothFrames},
    {{EdUnindent, VIEW(Unindent), nullptr, nullptr, wxTRANSLATE("&Unindent\tCtrl-L"), ""}, ForBothFrames},
    {{EdCut, VIEW(Cut), HasSelection, nullptr, wxTRANSLATE("Cu&t\tCtrl-X"), ""}, ForBothFrames},
    {{EdCopy, VIEW(Copy), HasSelection, nullptr, wxTRANSLATE("&Copy\tCtrl-C"), wxTRANSLATE("Copy to clipboard")},
     ForBothFrames},
    {{EdPaste, VIEW(Paste), ClipboardHasText, nullptr, wxTRANSLATE("&Paste\tCtrl-V"),
      wxTRANSLATE("Paste from clipboard")},
     ForBothFrames},
    {{EdDelete, VIEW(Delete), HasSelection, nullptr, wxTRANSLATE("&Delete"), ""}, ForBothFrames},
    {{EdDeleteLine, VIEW(DeleteLine), nullptr, nullptr, wxTRANSLATE("Delete &line\tCtrl-Y"), ""}, ForBothFrames},
    {{EdSearch, VIEW(Search), nullptr, nullptr, wxTRANSLATE("&Search\tF4"), ""}, ForBothFrames},
    {{EdSearchAgain, VIEW(SearchAgain), HasSearchText, nullptr, wxTRANSLATE("Search &again\tF3"), ""},
     ForBothFrames},
    {{EdSearchBackward, VIEW(SearchBackward), HasSearchText, nullptr, wxTRANSLATE("Search &backwards\tShift-F3"),
      wxTRANSLATE("Search the last text before the caret")},
     ForBothFrames},
    {{EdReplace, VIEW(Replace), nullptr, nullptr, wxTRANSLATE("&Replace\tF5"), ""}, ForBothFrames},
    {{EdContextHelp, [](Context& c) { c.frame.ContextHelp(); }, nullptr, nullptr,
      wxTRANSLATE("Context-sensitive help\tCtrl-F1"), ""},
     ForBothFrames},
    {{EdHelpCodeWizards, [](Context& c) { c.frame.DisplayHelp(kCodeWizardsHelpPage); }, nullptr, nullptr,
      wxTRANSLATE("Code &wizards help"),
      wxTRANSLATE("How the code wizards find their place in a file, and what to do when they change nothing")},
     ForBothFrames},
    {{EdHelpContents, [](Context& c) { c.frame.DisplayHelp("Contents"); }, nullptr, nullptr,
      wxTRANSLATE("wxWindows reference\tF1"), ""},
     ForBothFrames},
    {{EdHelpCategories, [](Context& c) { c.frame.DisplayHelp("Classes by category"); }, nullptr, nullptr,
      wxTRANSLATE("Classes by category"), ""},
     ForBothFrames},
    {{EdHelpAlphabetical, [](Context& c) { c.frame.DisplayHelp("Alphabetical class reference"); }, nullptr, nullptr,
      wxTRANSLATE("Alphabetical class reference"), ""},
     ForBothFrames},
};

#undef VIEW

// Where a member's name is looked for when the plain name is no entry.
const char* const kHelpPrefixes[] = {
    "wxApp::",          "wxWindow::",       "wxScrolledWindow::", "wxFrame::",     "wxDialog::",
    "wxString::",       "wxToolBar::",      "wxMenuBar::",        "wxDC::",        "wxTreeCtrl::",
    "wxListCtrl::",     "wxStream::",       "wxThread ::",        "wxSizer::",     "wxDataStream::",
    "wxEvent::",        "wxCommandEvent::", "wxKeyEvent::",       "wxMouseEvent::", "wxEvtHandler::",
    "wxDateTime::",     "wxCmdLineParser::", "wxDir::",           "wxFileName::",  "wxFFile::",
    "wxImage::",        "wxLog::",          "wxThread::",         "wxCondition::", "wxProcess::",
    "wxSplitterWindow::", "wxObject::",     "wxDb::",             "wxDbTable::",   "wxDbConnection::",
};

}  // namespace

// Hands out one array for both frame kinds, so the caller has to pick rows by their kind. count
// must not be null.
const EditorCommandRow* EditorCommandRows(size_t* count)
{
    // Built on the first call and never changed afterwards, so the returned pointer stays valid
    // for later calls.
    static const std::vector<EditorCommandRow> rows = [] {
        std::vector<EditorCommandRow> all(std::begin(kEditorRows), std::end(kEditorRows));
        // Each wizard gives two rows, one per frame kind, because its id differs between them. The
        // loop must bind by reference: the row stores the address of wizard, and a copy would be
        // gone after the loop.
        for (const EditorWizardRow& wizard : EditorWizards)
            for (const unsigned kind : {ForCppFrame, ForScriptFrame})
                all.push_back({{wizard.IdIn(kind), RunWizard, WizardReady, nullptr, wizard.label, wizard.help},
                               kind,
                               &wizard});
        return all;
    }();
    *count = rows.size();
    return rows.data();
}

// Returns the candidates in a fixed order, the plain name ahead of the qualified ones. For "Show"
// in a C++ frame that is "Show", "::Show", "wxApp::Show", "wxWindow::Show" and so on; a script
// frame puts "wxShow" in front. An empty word gives an empty list.
wxArrayString HelpCandidates(const wxString& word, bool scriptFrame)
{
    wxArrayString names;
    if (word.empty())
        return names;
    wxString name = word;
    // This has to come before the "wx" test below: "Config" in a script frame becomes
    // "wxConfigBase" and then gets no second prefix.
    if (name == "wxConfig" || (scriptFrame && name == "Config"))
        name = "wxConfigBase";
    // Perl, Python and C# write the toolkit's classes without "wx".
    if (scriptFrame && ((name.length() > 2 && name[0] != 'w') || name.length() < 2 || name[1] != 'x'))
        names.Add("wx" + name);
    names.Add(name);
    names.Add("::" + name);
    // No prefix is checked against the word, so names that don't exist, such as "wxApp::wxFrame",
    // are in the list as well.
    for (const char* prefix : kHelpPrefixes)
        names.Add(prefix + name);
    return names;
}
