/*
 * Small helpers shared by the property dialogs: they find the dialog resource an undo snapshot has
 * to cover, size fields, and put windows into sizers with flags filtered for the receiving sizer.
 * The undo helper is meant to run before a dialog writes its first value, because the snapshot
 * must hold the old state. ValueSpin hands both showing and reading to its SpinValues member, so a
 * number outside the range survives until the user edits it.
 */
#include "propdlg/PropertyDialogSupport.h"

#include "items/LiveStyle.h"
#include "model/CodeNames.h"
#include "model/ResourceDocument.h"
#include "model/ResourceItem.h"
#include "model/UndoAction.h"

#include <wx/control.h>
#include <wx/intl.h>
#include <wx/msgdlg.h>
#include <wx/sizer.h>

#include <algorithm>
#include <iterator>

namespace
{

const char* const kOfferedStockIdNames[] = {"wxID_OK", "wxID_CANCEL", "wxID_YES"};

// The walk starts at element itself, so a dialog resource passed in is its own answer. Null means
// that no ancestor is a dialog.
ResourceItem* DialogResourceOf(ResourceItem* element)
{
    for (ResourceItem* item = element; item; item = item->GetParent())
        if (item->GetKind() == desDialog)
            return item;
    return nullptr;
}

// wxFlexGridSizer derives from wxGridSizer and wxStaticBoxSizer from wxBoxSizer, so two casts
// cover all four. A sizer of another class is treated as a grid.
LiveSizerKind KindOfSizer(wxSizer* sizer)
{
    if (dynamic_cast<wxGridSizer*>(sizer))
        return LiveSizerKind::Grid;
    if (auto* box = dynamic_cast<wxBoxSizer*>(sizer))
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

wxArrayString StockIdNames()
{
    wxArrayString names;
    for (const char* name : kOfferedStockIdNames)
        names.Add(name);
    return names;
}

// Calling ShowStored here gives m_values a number to return even when the caller never shows one
// of its own.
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
    // The flags are filtered by the sizer that receives the window, since what is allowed depends
    // on the parent's layout direction.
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

void SetIdentifierFieldWidth(wxControl* field, int width)
{
    // Capitals, as identifiers are mostly written, of a width that most
    // capitals and digits do not exceed.
    static const char kLongestShown[] = "ID_NNNNNNNNNNNNNNNNNNNNN";
    static_assert(sizeof kLongestShown == 24 + 1, "an identifier of 24 characters");
    // GetSizeFromTextSize adds the control's own borders and button to the bare text width.
    const int needed = field->GetSizeFromTextSize(field->GetTextExtent(kLongestShown).x).x;
    field->SetInitialSize(wxSize(std::max({width, needed, field->GetBestSize().x}), -1));
}

// Empty text passes without a check. Otherwise a fault goes to RefuseEntry, whose result becomes
// the answer.
bool AcceptStyleText(wxWindow* dialog, wxWindow* field, const wxString& text)
{
    const wxString fault = text.empty() ? wxString() : StyleTextFault(text);
    return fault.empty() || RefuseEntry(dialog, field, fault);
}
