/*
 * Edits a spacer's width and height in two spin fields. The constructor lays out the form and
 * loads both fields from the item; TransferDataFromWindow, which wxDialog calls when OK is
 * pressed, writes them back. Cancel does not take that path, so the item keeps its size. The item
 * is held by plain pointer and must exist until OK has been handled.
 */
#include "propdlg/SpacerPropertyDialog.h"

#include "items/SpacerItem.h"
#include "propdlg/PropertyDialogSupport.h"

#include <wx/intl.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/statline.h>
#include <wx/stattext.h>

SpacerPropertyDialog::SpacerPropertyDialog(wxWindow* parent, SpacerItem* item, const EditorContext& context)
    : wxDialog(parent, wxID_ANY, _("Spacer dialog"), wxDefaultPosition, wxDefaultSize, wxDEFAULT_DIALOG_STYLE),
      m_item(item),
      m_context(context)
{
    m_topSizer = new wxBoxSizer(wxVERTICAL);
    auto* box = new wxStaticBoxSizer(new wxStaticBox(this, wxID_ANY, _("Dimension")), wxHORIZONTAL);
    AddTo(m_topSizer, box, 0, SizerGrow | SizerAll, 5);
    auto* grid = new wxFlexGridSizer(2, 10, 10);
    AddTo(box, grid, 0, SizerAll, 5);

    AddTo(grid, new wxStaticText(this, wxID_ANY, _("Width:")), 0, SizerAlignRight | SizerAlignCenterVertical, 0);
    // ShowStored here pairs with StoredValue in TransferDataFromWindow, so the two must be changed
    // together.
    m_widthSpin = new ValueSpin(this, wxID_ANY, 120, wxSP_ARROW_KEYS, 10, 10000);
    m_widthSpin->ShowStored(item->GetWidth());
    AddTo(grid, m_widthSpin, 0, SizerAlignCenterVertical, 0);
    AddTo(grid, new wxStaticText(this, wxID_ANY, _("Height:")), 0, SizerAlignRight | SizerAlignCenterVertical, 0);
    m_heightSpin = new ValueSpin(this, wxID_ANY, 120, wxSP_ARROW_KEYS, 10, 10000);
    m_heightSpin->ShowStored(item->GetHeight());
    AddTo(grid, m_heightSpin, 0, SizerAlignCenterVertical, 0);

    AddTo(m_topSizer, new wxStaticLine(this, wxID_ANY), 0, SizerGrow | SizerLeft | SizerRight | SizerTop, 10);
    AddTo(m_topSizer, CreateStdDialogButtonSizer(wxOK | wxCANCEL), 0, SizerGrow | SizerAll, 10);

    SetSizer(m_topSizer);
    m_topSizer->SetSizeHints(this);
    m_topSizer->Fit(this);
    Centre(wxBOTH);
}

bool SpacerPropertyDialog::TransferDataFromWindow()
{
    // Recorded first, while the item still holds its old size; once the setters have run the old
    // values are gone.
    RecordPropertyUndo(m_context, m_item, _("Edit spacer"));
    m_item->SetWidth(m_widthSpin->StoredValue());
    m_item->SetHeight(m_heightSpin->StoredValue());
    return true;
}
