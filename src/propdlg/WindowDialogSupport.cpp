#include "propdlg/WindowDialogSupport.h"

#include "items/DialogResourceItem.h"
#include "items/ItemReferences.h"
#include "items/WindowItem.h"
#include "model/FlagTable.h"
#include "model/Groups.h"
#include "model/ResourceDocument.h"

#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/intl.h>
#include <wx/radiobut.h>
#include <wx/spinctrl.h>

#include <unordered_map>
#include <unordered_set>

// ---- Style controls -------------------------------------------------------------

void StyleBits::AddCheck(wxCheckBox* check, int onBits, int offBits)
{
    m_controls.push_back({check, {offBits, onBits}});
}

void StyleBits::AddChoice(wxChoice* choice, std::vector<int> entryBits)
{
    m_controls.push_back({choice, std::move(entryBits)});
}

void StyleBits::AddRadio(wxRadioButton* radio, int bits)
{
    m_controls.push_back({radio, {0, bits}});
}

int StyleBits::State(const Control& control)
{
    if (auto* check = wxDynamicCast(control.window, wxCheckBox))
        return check->IsChecked() ? 1 : 0;
    if (auto* choice = wxDynamicCast(control.window, wxChoice))
        return choice->GetSelection();
    return static_cast<wxRadioButton*>(control.window)->GetValue() ? 1 : 0;
}

void StyleBits::Remember()
{
    for (Control& control : m_controls)
        control.initial = State(control);
}

int StyleBits::Apply(int style) const
{
    int mask = 0;
    int chosen = 0;
    bool changed = false;
    for (const Control& control : m_controls) {
        for (int bits : control.bits)
            mask |= bits;
        const int state = State(control);
        changed = changed || state != control.initial;
        if (state >= 0 && state < static_cast<int>(control.bits.size()))
            chosen |= control.bits[state];
    }
    if (!changed)
        return style;
    return (style & ~mask) | chosen;
}

void SpinValues::Show(wxSpinCtrl* spin, int value)
{
    spin->SetValue(value);
    m_shown.push_back({spin, value, spin->GetValue()});
}

int SpinValues::Stored(const wxSpinCtrl* spin) const
{
    for (const Shown& shown : m_shown)
        if (shown.spin == spin && spin->GetValue() == shown.shown)
            return shown.stored;
    return spin->GetValue();
}

int StyleNameBits(const WindowItem& item, const char* styleName)
{
    const FlagTableEntry* entry = item.GetStyleTable().FindByName(styleName);
    wxCHECK_MSG(entry, 0, wxString::Format("%s is not in the style table of %s", styleName, item.GetName()));
    return entry->value;
}

// ---- Dialogs a page or pane may show ----------------------------------------------

std::vector<DialogResourceItem*> OfferedPageDialogs(const ResourceItem* element, const ResourceDocument* doc)
{
    std::vector<DialogResourceItem*> offered;
    if (!doc || !doc->dialogs)
        return offered;
    const DialogResourceItem* holder = ContainingDialog(element);

    // Who shows whom, turned round: for each dialog, the dialogs whose
    // pages or panes show it. Then every dialog from which the holder can
    // be reached is found in one walk from the holder.
    std::unordered_map<const ResourceItem*, std::vector<const ResourceItem*>> shownBy;
    for (const ResourceItem* dialog : doc->dialogs->GetChildren()) {
        std::vector<DialogResourceItem*> shown;
        CollectShownDialogs(dialog, shown);
        for (const DialogResourceItem* target : shown)
            shownBy[target].push_back(dialog);
    }
    std::unordered_set<const ResourceItem*> reachesHolder;
    std::vector<const ResourceItem*> todo;
    if (holder) {
        reachesHolder.insert(holder);
        todo.push_back(holder);
    }
    while (!todo.empty()) {
        const ResourceItem* dialog = todo.back();
        todo.pop_back();
        auto it = shownBy.find(dialog);
        if (it == shownBy.end())
            continue;
        for (const ResourceItem* viewer : it->second)
            if (reachesHolder.insert(viewer).second)
                todo.push_back(viewer);
    }

    for (ResourceItem* child : doc->dialogs->GetChildren())
        if (child->GetKind() == desDialog && !reachesHolder.count(child))
            offered.push_back(static_cast<DialogResourceItem*>(child));
    return offered;
}

void FillDialogChoice(wxChoice* choice, const std::vector<DialogResourceItem*>& offered,
                      DialogResourceItem* selected)
{
    choice->Append(_("(None)"));
    for (DialogResourceItem* dialog : offered)
        choice->Append(dialog->GetFunctionName(), static_cast<void*>(dialog));
    const int entry = DialogChoiceEntry(choice, selected);
    if (entry != wxNOT_FOUND)
        choice->SetSelection(entry);
}

DialogResourceItem* ChosenDialog(const wxChoice* choice)
{
    const int entry = choice->GetSelection();
    if (entry <= 0)
        return nullptr;
    return static_cast<DialogResourceItem*>(choice->GetClientData(entry));
}

int DialogChoiceEntry(const wxChoice* choice, const DialogResourceItem* dialog)
{
    if (!dialog)
        return choice->GetCount() > 0 ? 0 : wxNOT_FOUND;
    for (unsigned entry = 1; entry < choice->GetCount(); ++entry)
        if (choice->GetClientData(entry) == dialog)
            return static_cast<int>(entry);
    return wxNOT_FOUND;
}

ResourceDocument* DocumentFor(const ResourceItem* element, ResourceDocument* contextDocument)
{
    return contextDocument ? contextDocument : DocumentOf(element);
}
