// The Help menu: the About box and the sections of the help books.
#include "app/CommandContext.h"
#include "app/CommandIds.h"
#include "app/ToolkitReference.h"
#include "layouts/ProgramLayouts.h"

#include <wx/app.h>
#include <wx/frame.h>
#include <wx/filename.h>
#include <wx/html/helpctrl.h>
#include <wx/log.h>
#include <wx/msgdlg.h>

namespace {

struct HelpSection
{
    int id;
    const char* name;
    bool translated;  // the name is looked up in the catalog
    bool reference;   // the section is in the toolkit's reference
};

const HelpSection kHelpSections[] = {
    {CmdHelp, "About", false, false},
    {CmdHelpAboutPanelsmith, wxTRANSLATE("About Panelsmith"), true, false},
    {CmdHelpAboutWxWidgets, wxTRANSLATE("About wxWidgets"), true, false},
    {CmdHelpSizerOverview, wxTRANSLATE("wxSizer overview"), true, false},
    {CmdHelpPanelsmithOverview, wxTRANSLATE("Panelsmith overview"), true, false},
    {CmdHelpRadOverview, wxTRANSLATE("RAD overview"), true, false},
    {CmdHelpTutorial, wxTRANSLATE("Panelsmith tutorial"), true, false},
    {CmdHelpWxReference, "Contents", false, true},
    {CmdHelpClassesByCategory, "Classes by category", false, true},
    {CmdHelpClassReference, "Alphabetical class reference", false, true},
};

// Loads the toolkit's reference when no book holds it yet (the frame loads
// it at start when it is installed; it may have come since): from the
// Debian documentation package, through a book file written over its
// pages. False, after saying so, when the reference is not installed.
bool EnsureReference(wxWindow* parent, wxHtmlHelpController& help)
{
    if (!help.GetHelpData()->FindPageByName(kReferenceSections[2].name).empty())
        return true;
    if (!HasReferencePages(kDebianReferenceDirectory)) {
        wxMessageBox(_("The wxWidgets reference is not installed.\n"
                       "On Debian it comes with the package wx3.2-doc."),
                     "Panelsmith", wxOK | wxICON_INFORMATION, parent);
        return false;
    }
    wxString error;
    // Generated files go to the cache directory (apart from the settings
    // file), or a temporary folder when none can be made there.
    const wxString book = InstalledReferenceBook(wxTheApp ? wxTheApp->GetAppName() : "Panelsmith", &error);
    wxLogNull quiet;
    if (book.empty() || !help.AddBook(wxFileName(book), false)) {
        wxMessageBox(error.empty() ? _("The wxWidgets reference could not be opened.") : error, "Panelsmith",
                     wxOK | wxICON_ERROR, parent);
        return false;
    }
    return true;
}

void ShowSection(CommandContext& c, int id)
{
    for (const HelpSection& section : kHelpSections)
        if (section.id == id) {
            if (section.reference && !EnsureReference(c.Window(), c.frame->Help()))
                return;
            c.frame->Help().Display(section.translated ? wxGetTranslation(section.name) : wxString(section.name));
            return;
        }
}

template <int id>
void Show(CommandContext& c)
{
    ShowSection(c, id);
}

const MainCommandRow kHelpRows[] = {
    {{wxID_ABOUT, [](CommandContext& c) { ShowAboutBox(c.Window()); }, nullptr, nullptr, wxTRANSLATE("&About..."),
      wxTRANSLATE("Show about dialog")}},
    {{CmdHelp, Show<CmdHelp>, nullptr, nullptr, wxTRANSLATE("Panelsmith &help\tF1"), ""}},
    {{CmdHelpAboutPanelsmith, Show<CmdHelpAboutPanelsmith>, nullptr, nullptr, wxTRANSLATE("About Panelsmith"), ""}},
    {{CmdHelpAboutWxWidgets, Show<CmdHelpAboutWxWidgets>, nullptr, nullptr, wxTRANSLATE("About wxWidgets"), ""}},
    {{CmdHelpSizerOverview, Show<CmdHelpSizerOverview>, nullptr, nullptr, wxTRANSLATE("wxSizer overview"), ""}},
    {{CmdHelpPanelsmithOverview, Show<CmdHelpPanelsmithOverview>, nullptr, nullptr,
      wxTRANSLATE("Panelsmith overview"), ""}},
    {{CmdHelpRadOverview, Show<CmdHelpRadOverview>, nullptr, nullptr, wxTRANSLATE("RAD overview"), ""}},
    {{CmdHelpTutorial, Show<CmdHelpTutorial>, nullptr, nullptr, wxTRANSLATE("Panelsmith tutorial"), ""}},
    {{CmdHelpWxReference, Show<CmdHelpWxReference>, nullptr, nullptr, wxTRANSLATE("wxWindows reference"), ""}},
    {{CmdHelpClassesByCategory, Show<CmdHelpClassesByCategory>, nullptr, nullptr,
      wxTRANSLATE("Classes by category"), ""}},
    {{CmdHelpClassReference, Show<CmdHelpClassReference>, nullptr, nullptr,
      wxTRANSLATE("Alphabetical class reference"), ""}},
};

const MenuLayoutEntry kHelpEntries[] = {
    {wxID_ABOUT, nullptr},
    {0, nullptr},
    {CmdHelp, nullptr},
    {CmdHelpAboutPanelsmith, nullptr},
    {CmdHelpAboutWxWidgets, nullptr},
    {CmdHelpSizerOverview, nullptr},
    {CmdHelpPanelsmithOverview, nullptr},
    {CmdHelpRadOverview, nullptr},
    {CmdHelpTutorial, nullptr},
    {0, nullptr},
    {CmdHelpWxReference, nullptr},
    {CmdHelpClassesByCategory, nullptr},
    {CmdHelpClassReference, nullptr},
};
const MenuLayout kHelpLayout = {wxTRANSLATE("&Help"), kHelpEntries, WXSIZEOF(kHelpEntries), true};

}  // namespace

const MainMenu& HelpMenu()
{
    static const MainMenu menu = {&kHelpLayout, kHelpRows, WXSIZEOF(kHelpRows)};
    return menu;
}
