#include "propdlg/PropertyDialogSupport.h"

#include "items/LiveStyle.h"
#include "model/ResourceDocument.h"
#include "model/ResourceItem.h"
#include "model/UndoAction.h"

#include <wx/intl.h>
#include <wx/msgdlg.h>
#include <wx/sizer.h>

#include <algorithm>
#include <iterator>

namespace
{

const StockIdName kStockIdNames[] = {
    {"wxID_OK", wxID_OK},
    {"wxID_CANCEL", wxID_CANCEL},
    {"wxID_YES", wxID_YES},
};

ResourceItem* DialogResourceOf(ResourceItem* element)
{
    for (ResourceItem* item = element; item; item = item->GetParent())
        if (item->GetKind() == desDialog)
            return item;
    return nullptr;
}

LiveSizerKind KindOfSizer(wxSizer* sizer)
{
    if (wxDynamicCast(sizer, wxGridSizer))
        return LiveSizerKind::Grid;
    if (auto* box = wxDynamicCast(sizer, wxBoxSizer))
        return box->GetOrientation() == wxVERTICAL ? LiveSizerKind::VerticalBox : LiveSizerKind::HorizontalBox;
    return LiveSizerKind::Grid;
}

}  // namespace

bool RecordPropertyUndo(const EditorContext& context, ResourceItem* element, const wxString& description)
{
    ResourceItem* dialog = DialogResourceOf(element);
    if (!dialog || !context.pushUndo)
        return false;
    return context.pushUndo(UndoDialogContent, dialog, description);
}

const StockIdName* FindStockIdName(const wxString& name)
{
    for (const StockIdName& stock : kStockIdNames)
        if (name == stock.name)
            return &stock;
    return nullptr;
}

wxArrayString StockIdNames()
{
    wxArrayString names;
    for (const StockIdName& stock : kStockIdNames)
        names.Add(stock.name);
    return names;
}

ValueSpin::ValueSpin(wxWindow* parent, wxWindowID id, int width, long style, int min, int max)
    : wxSpinCtrl(parent, id, wxEmptyString, wxDefaultPosition, wxDefaultSize, style, min, max, min)
{
    SetInitialSize(wxSize(std::max(width, GetBestSize().x), -1));
    ShowStored(min);
}

void ValueSpin::ShowStored(int value)
{
    m_values.Show(this, value);
}

int ValueSpin::StoredValue() const
{
    return m_values.Stored(this);
}

void AddTo(wxSizer* sizer, wxWindow* window, int proportion, int modelFlags, int border)
{
    sizer->Add(window, proportion, LiveSizerFlags(modelFlags, KindOfSizer(sizer)), border);
}

void AddTo(wxSizer* sizer, wxSizer* child, int proportion, int modelFlags, int border)
{
    sizer->Add(child, proportion, LiveSizerFlags(modelFlags, KindOfSizer(sizer)), border);
}

void AddSpacerTo(wxSizer* sizer, int width, int height)
{
    sizer->Add(width, height, 0, 0, 0);
}

void SetFieldWidth(wxWindow* field, int width)
{
    field->SetInitialSize(wxSize(std::max(width, field->GetBestSize().x), -1));
}

bool CheckIdNameFree(wxWindow* dialog, wxWindow* nameField, const EditorContext& context,
                     const ResourceItem* item, const wxString& name)
{
    const bool taken = context.document ? context.document->IsIdNameUsed(name, item)
                                        : item->GetRoot()->IsIdNameUsed(name, item);
    if (!taken)
        return true;
    wxMessageBox(_("ID name already used in this resource."), _("Panelsmith message"), wxOK | wxICON_EXCLAMATION,
                 dialog);
    if (nameField)
        nameField->SetFocus();
    return false;
}
