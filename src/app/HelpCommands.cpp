// The Help menu: the About box and the sections of the help books.
#include "app/CommandIds.h"
#include "app/MainFrame.h"
#include "app/ToolkitReference.h"
#include "layouts/ProgramLayouts.h"

#include <wx/app.h>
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

// Loads the toolkit's reference when no book holds it yet: from the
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
    // Generated files go to the cache directory; the settings file's path
    // must stay free for the settings.
    const wxString bookDirectory = UserReferenceBookDirectory(wxTheApp ? wxTheApp->GetAppName() : "Panelsmith");
    if (bookDirectory.empty()) {
        wxMessageBox(_("The wxWidgets reference needs a cache directory apart from the settings file "
                       "(see XDG_CACHE_HOME)."),
                     "Panelsmith", wxOK | wxICON_ERROR, parent);
        return false;
    }
    const wxString book = WriteReferenceBook(kDebianReferenceDirectory, bookDirectory, &error);
    wxLogNull quiet;
    if (book.empty() || !help.AddBook(wxFileName(book), false)) {
        wxMessageBox(error.empty() ? _("The wxWidgets reference could not be opened.") : error, "Panelsmith",
                     wxOK | wxICON_ERROR, parent);
        return false;
    }
    return true;
}

void ShowSection(MainFrame& frame, int id)
{
    for (const HelpSection& section : kHelpSections)
        if (section.id == id) {
            if (section.reference && !EnsureReference(&frame, *frame.m_help))
                return;
            frame.m_help->Display(section.translated ? wxGetTranslation(section.name) : wxString(section.name));
            return;
        }
}

}  // namespace

void MainFrame::OnAbout(wxCommandEvent&)
{
    ShowAboutBox(this);
}

void MainFrame::OnHelp(wxCommandEvent&)
{
    ShowSection(*this, CmdHelp);
}

void MainFrame::OnHelpAboutPanelsmith(wxCommandEvent&)
{
    ShowSection(*this, CmdHelpAboutPanelsmith);
}

void MainFrame::OnHelpAboutWxWidgets(wxCommandEvent&)
{
    ShowSection(*this, CmdHelpAboutWxWidgets);
}

void MainFrame::OnHelpSizerOverview(wxCommandEvent&)
{
    ShowSection(*this, CmdHelpSizerOverview);
}

void MainFrame::OnHelpPanelsmithOverview(wxCommandEvent&)
{
    ShowSection(*this, CmdHelpPanelsmithOverview);
}

void MainFrame::OnHelpRadOverview(wxCommandEvent&)
{
    ShowSection(*this, CmdHelpRadOverview);
}

void MainFrame::OnHelpTutorial(wxCommandEvent&)
{
    ShowSection(*this, CmdHelpTutorial);
}

void MainFrame::OnHelpWxReference(wxCommandEvent&)
{
    ShowSection(*this, CmdHelpWxReference);
}

void MainFrame::OnHelpClassesByCategory(wxCommandEvent&)
{
    ShowSection(*this, CmdHelpClassesByCategory);
}

void MainFrame::OnHelpClassReference(wxCommandEvent&)
{
    ShowSection(*this, CmdHelpClassReference);
}
