#include "xrcimport/XrcImportDialog.h"

#include "items/SizerItem.h"
#include "layouts/LayoutIds.h"
#include "layouts/XrcImportLayout.h"
#include "model/ResourceDocument.h"
#include "xrcimport/XrcNames.h"

#include <wx/button.h>
#include <wx/choice.h>
#include <wx/intl.h>
#include <wx/msgdlg.h>
#include <wx/panel.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

namespace {

const wxSize kPreviewSize(550, 350);
const int kScrollUnit = 10;

// An entry of the object list: the name, or the class and position of an
// object without one.
wxString EntryText(const XrcTopObject& object, size_t index)
{
    if (!object.name.empty())
        return object.name;
    return wxString::Format(_("(%s without a name, #%d)"), object.className, static_cast<int>(index + 1));
}

}  // namespace

XrcPreviewWindow::XrcPreviewWindow(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size,
                                   long style)
    : wxScrolledWindow(parent, id, pos, size, style, "panel")
{
}

XrcImportDialog::XrcImportDialog(wxWindow* parent, XrcDocument document, const ResourceDocument& target,
                                 XrcImportApply apply)
    : wxDialog(parent, wxID_ANY, _("Import XML"), wxDefaultPosition, wxDefaultSize, wxDEFAULT_DIALOG_STYLE,
               "dialog"),
      m_document(std::move(document)), m_target(target), m_apply(std::move(apply))
{
    m_objects = m_document.ImportableObjects();
    m_previewWindow = new XrcPreviewWindow(this, ID_IMPORT_PREVIEW, wxDefaultPosition, kPreviewSize,
                                           wxHSCROLL | wxVSCROLL);
    XrcImportDialogFunc(this, true, true);
    Centre(wxBOTH);
    // Dialog units of the imported sizes become pixels of this font.
    m_options.dialogUnits = ConvertDialogToPixels(wxSize(4, 8));
    wxChoice* choice = ObjectChoice();
    for (size_t i = 0; i < m_objects.size(); ++i)
        choice->Append(EntryText(m_objects[i], i));

    Bind(wxEVT_CHOICE, &XrcImportDialog::OnChoice, this, ID_IMPORT_OBJECT);
    Bind(wxEVT_BUTTON, &XrcImportDialog::OnPreview, this, ID_IMPORT_SHOW);
    Bind(wxEVT_BUTTON, &XrcImportDialog::OnImport, this, ID_IMPORT_PANEL);
}

XrcImportDialog::~XrcImportDialog() = default;

wxChoice* XrcImportDialog::ObjectChoice() const
{
    return static_cast<wxChoice*>(FindWindow(ID_IMPORT_OBJECT));
}

wxTextCtrl* XrcImportDialog::NameField() const
{
    return static_cast<wxTextCtrl*>(FindWindow(ID_IMPORT_NAME));
}

void XrcImportDialog::Message(const wxString& text, long icon)
{
    wxMessageDialog box(this, text, _("Import XML"), wxOK | icon);
    box.ShowModal();
}

XrcConversion XrcImportDialog::ConvertChosen() const
{
    const int chosen = ObjectChoice()->GetSelection();
    if (chosen == wxNOT_FOUND || static_cast<size_t>(chosen) >= m_objects.size()) {
        XrcConversion none;
        none.refusal = _("No dialog selected or the dialog is malformed.");
        return none;
    }
    return ConvertXrcObject(m_document, m_objects[chosen].node, m_options);
}

void XrcImportDialog::ShowObject(int index)
{
    ObjectChoice()->SetSelection(index);
    // The old preview goes before the items it was built from. It was built
    // as a throwaway copy: no item refers to its windows.
    if (m_previewPanel) {
        m_previewPanel->Destroy();
        m_previewPanel = nullptr;
    }
    m_previewWindow->SetScrollbars(kScrollUnit, kScrollUnit, 0, 0, 0, 0);
    m_shown = ConvertChosen();

    m_previewPanel = new wxPanel(m_previewWindow, wxID_ANY);
    wxSizer* sizer = nullptr;
    if (m_shown.root) {
        sizer = m_shown.root->CreatePreview(m_previewPanel, nullptr, false, true);
    } else {
        sizer = new wxBoxSizer(wxVERTICAL);
        auto* why = new wxStaticText(m_previewPanel, wxID_ANY, m_shown.refusal);
        why->Wrap(kPreviewSize.x - 40);
        sizer->Add(why, 0, wxALL, 10);
    }
    if (sizer) {
        m_previewPanel->SetSizer(sizer);
        sizer->SetSizeHints(m_previewPanel);
    }
    m_previewPanel->Move(0, 0);
    const wxSize size = m_previewPanel->GetSize();
    m_previewWindow->SetScrollbars(kScrollUnit, kScrollUnit, size.x / kScrollUnit + 4, size.y / kScrollUnit + 4, 0, 0);

    // The object's own name when it can name a dialog; a name of another
    // object must not stay behind.
    const wxString& name = m_objects[index].name;
    NameField()->ChangeValue(IsImportableName(name, CodeNameKind::FunctionName) ? name : wxString());
}

void XrcImportDialog::OnChoice(wxCommandEvent& event)
{
    ShowObject(event.GetSelection());
}

void XrcImportDialog::ShowTestDialog()
{
    XrcConversion conversion = ConvertChosen();
    if (!conversion.root)
        return;
    wxDialog test(this, wxID_ANY, _("Test dialog"), wxDefaultPosition, wxDefaultSize, wxDEFAULT_DIALOG_STYLE);
    wxSizer* sizer = conversion.root->CreatePreview(&test, nullptr, false, true);
    if (sizer) {
        test.SetSizer(sizer, true);
        test.SetAutoLayout(true);
        sizer->Fit(&test);
    }
    test.Centre(wxBOTH);
    test.ShowModal();
}

void XrcImportDialog::OnPreview(wxCommandEvent&)
{
    ShowTestDialog();
}

bool XrcImportDialog::ImportChosen()
{
    XrcConversion conversion = ConvertChosen();
    if (!conversion.root) {
        Message(conversion.refusal, wxICON_EXCLAMATION);
        return false;
    }
    const wxString name = NameField()->GetValue();
    if (const wxString fault = IdentifierFault(name, CodeNameKind::FunctionName); !fault.empty()) {
        Message(fault, wxICON_EXCLAMATION);
        NameField()->SetFocus();
        return false;
    }
    if (!m_target.IsFunctionNameFree(name)) {
        Message(_("Dialog name already in use, choose a different one."), wxICON_EXCLAMATION);
        NameField()->SetFocus();
        return false;
    }
    const wxString summary = XrcImportSummary(name, conversion);
    m_apply(conversion.root.release(), name);
    Message(summary, wxICON_INFORMATION);
    return true;
}

void XrcImportDialog::OnImport(wxCommandEvent&)
{
    ImportChosen();
}

void RunXrcImport(wxWindow* parent, const wxString& path, const ResourceDocument& target, XrcImportApply apply)
{
    XrcDocument document = XrcDocument::FromFile(path);
    wxString problem = document.Error();
    if (document.Ok() && document.ImportableObjects().empty())
        problem = _("The file holds no dialog or panel to import.");
    if (!problem.empty()) {
        wxMessageDialog box(parent, problem, _("Import XML"), wxOK | wxICON_EXCLAMATION);
        box.ShowModal();
        return;
    }
    XrcImportDialog dialog(parent, std::move(document), target, std::move(apply));
    dialog.ShowModal();
}
