/*
 * Shows the makefile options and passes them on to the planning and writing functions. Two tables
 * drive it: the toolchain rows settle which platform boxes can be chosen, and the option rows link
 * each control to a field of MakefileOptions, so GetOptions and SetOptions are one loop each.
 * wxDialog calls TransferDataToWindow when the dialog opens and, on OK, Validate and then
 * TransferDataFromWindow. Validate refreshes m_project, which the writing step then uses, so that
 * order must be kept.
 */
#include "project/MakefileDialog.h"

#include "layouts/ProjectDialogLayouts.h"
#include "model/ResourceDocument.h"

#include <wx/checkbox.h>
#include <wx/config.h>
#include <wx/intl.h>
#include <wx/msgdlg.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/spinctrl.h>
#include <wx/textctrl.h>

namespace {

const char kCaption[] = "Panelsmith";

// False for a box that belongs to no toolchain, so GetOptions and SetOptions can ask about any
// check box.
bool IsLeftOut(int id)
{
    for (const ToolchainRow& row : Toolchains())
        if (row.checkId == id && !row.write)
            return true;
    return false;
}

}  // namespace

MakefileDialog::MakefileDialog(wxWindow* parent, wxWindowID id, const wxString& title, ResourceDocument* document,
                               const wxPoint& pos, const wxSize& size, long style)
    : wxDialog(parent, id, title, pos, size, style, "dialog"), m_document(document)
{
    MakefileDialogFunc(this, true, true);
    // A failed collection may leave the project half filled, so it is set back to an empty one. No
    // message is shown here; Validate gives the reason on OK.
    if (m_document && !CollectMakefileProject(*m_document, m_project, nullptr))
        m_project = MakefileProject();
    // A tool whose file wxWidgets 3.2 cannot use says so and cannot be chosen;
    // a file of another form than the layout names carries its own label.
    for (const ToolchainRow& row : Toolchains()) {
        wxCheckBox* check = dynamic_cast<wxCheckBox*>(FindWindow(row.checkId));
        if (!check)
            continue;
        if (row.label)
            check->SetLabel(row.label);
        if (!row.write) {
            check->SetValue(false);
            check->Disable();
            check->SetToolTip(wxGetTranslation(row.leftOut));
        }
    }
    // Comes after the labels are changed, so that the dialog is sized for the new texts.
    GetSizer()->SetSizeHints(this);
    Centre(wxBOTH);
}

void MakefileDialog::Run(wxWindow* parent, ResourceDocument& document)
{
    MakefileProject project;
    wxString error;
    // The project collected here serves only as a test, so that an unusable document is refused
    // before a dialog appears; the dialog collects its own.
    if (!CollectMakefileProject(document, project, &error)) {
        wxMessageBox(error, kCaption, wxOK | wxICON_EXCLAMATION, parent);
        return;
    }
    MakefileDialog dialog(parent, wxID_ANY, _("Create makefiles"), &document);
    dialog.ShowModal();
}

// An option whose control is missing keeps its default from MakefileOptions.
MakefileOptions MakefileDialog::GetOptions() const
{
    MakefileOptions options;
    for (const MakefileOptionRow& row : MakefileOptionRows()) {
        wxWindow* control = FindWindow(row.id);
        // A row fills one of flag, number and text, and the text is taken when the other two are
        // null. The radio button is tried before the check box, as both serve flags.
        if (row.flag) {
            if (auto* radio = dynamic_cast<wxRadioButton*>(control))
                options.*row.flag = radio->GetValue();
            else if (auto* check = dynamic_cast<wxCheckBox*>(control))
                options.*row.flag = check->GetValue() && !IsLeftOut(row.id);
        } else if (row.number) {
            if (auto* spin = dynamic_cast<wxSpinCtrl*>(control))
                options.*row.number = spin->GetValue();
        } else if (auto* text = dynamic_cast<wxTextCtrl*>(control)) {
            options.*row.text = text->GetValue();
        }
    }
    return options;
}

void MakefileDialog::SetOptions(const MakefileOptions& options)
{
    for (const MakefileOptionRow& row : MakefileOptionRows()) {
        wxWindow* control = FindWindow(row.id);
        if (row.flag) {
            const bool value = options.*row.flag;
            if (auto* radio = dynamic_cast<wxRadioButton*>(control)) {
                // Setting a button clears its partner; the partner is set
                // for false.
                if (value)
                    radio->SetValue(true);
                else if (auto* partner = dynamic_cast<wxRadioButton*>(FindWindow(row.partner)))
                    partner->SetValue(true);
            } else if (auto* check = dynamic_cast<wxCheckBox*>(control)) {
                // Options kept from earlier may still name a tool without a writer; its box stays
                // clear all the same.
                check->SetValue(value && !IsLeftOut(row.id));
            }
        } else if (row.number) {
            if (auto* spin = dynamic_cast<wxSpinCtrl*>(control))
                spin->SetValue(options.*row.number);
        } else if (auto* text = dynamic_cast<wxTextCtrl*>(control)) {
            // ChangeValue sends no text event, so filling the dialog does not look like typing.
            text->ChangeValue(options.*row.text);
        }
    }
}

bool MakefileDialog::TransferDataToWindow()
{
    // Later steps override earlier ones: the layout's own values, then this machine's defaults,
    // then the stored options. If gnuunix was stored as false, for example, the true set below is
    // undone by the load.
    MakefileOptions options = GetOptions();
    // Static is the first choice only where this machine has a static
    // build of the toolkit to link against; a stored choice still wins.
    options.dynamic = !ToolkitHasStaticBuild();
#if defined(__UNIX__) && !defined(__APPLE__)
    // The makefile this machine builds with is ticked for a first run.
    options.gnuunix = true;
#endif
    LoadMakefileOptions(*wxConfigBase::Get(), options);
    SetOptions(options);
    return true;
}

bool MakefileDialog::Validate()
{
    wxString error;
    if (!m_document || !CollectMakefileProject(*m_document, m_project, &error)) {
        wxMessageBox(error, kCaption, wxOK | wxICON_EXCLAMATION, this);
        return false;
    }
    // Planned only to find problems; nothing is written yet. TransferDataFromWindow plans again
    // from the same project and controls.
    const std::vector<PlannedMakefile> planned = PlanMakefiles(m_project, GetOptions());
    if (planned.empty()) {
        // OK would otherwise close having written nothing.
        wxMessageBox(_("No platform is ticked, so no makefile would be written.\nTick the makefiles you want."),
                     kCaption, wxOK | wxICON_EXCLAMATION, this);
        return false;
    }
    wxString foreign;
    for (const PlannedMakefile& file : planned)
        if (file.foreign)
            foreign << "\n" << file.path;
    if (foreign.empty())
        return true;
    // Only "Yes" lets OK go on; "No" is the default button and keeps the dialog open.
    return wxMessageBox(wxString::Format(_("These files were not written by Panelsmith:\n%s\n\nReplace them?"),
                                         foreign),
                        kCaption, wxYES_NO | wxNO_DEFAULT | wxICON_WARNING, this) == wxYES;
}

bool MakefileDialog::TransferDataFromWindow()
{
    const MakefileOptions options = GetOptions();
    wxString error;
    // One failed file does not stop the others, so some may be on disk when this returns false.
    // The options are then not stored.
    if (!WriteMakefiles(PlanMakefiles(m_project, options), &error)) {
        wxMessageBox(error, kCaption, wxOK | wxICON_ERROR, this);
        return false;
    }
    StoreMakefileOptions(*wxConfigBase::Get(), options);
    return true;
}
