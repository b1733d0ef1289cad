/*
 * Links dialog controls to style bits, and works out which dialogs a page or pane may show.
 * StyleControls keeps a list of controls, each with one bit set per state. Remember notes the
 * states as a baseline, and Apply later rewrites just the bits of controls that moved since, so it
 * needs Remember to run after the controls show the item's values. For pages and panes,
 * OfferedPageDialogs builds the list, FillDialogChoice puts it into a choice and ChosenDialog
 * reads the pick back through the entry's client data.
 */
#include "propdlg/WindowDialogSupport.h"

#include "items/DialogResourceItem.h"
#include "items/ItemReferences.h"
#include "items/WindowItem.h"
#include "model/FlagTable.h"
#include "model/Groups.h"
#include "model/ResourceDocument.h"
#include "propdlg/PropertyDialog.h"

#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/intl.h>
#include <wx/radiobut.h>

#include <unordered_map>
#include <unordered_set>

// ---- Style controls -------------------------------------------------------------

int StyleControls::Bits(const char* styleName) const
{
    const FlagTableEntry* entry = m_item.GetStyleTable().FindByName(styleName);
    // An unknown name raises an assertion in debug builds and yields 0, a value that matches no
    // style and changes none.
    wxCHECK_MSG(entry, 0, wxString::Format("%s is not in the style table of %s", styleName, m_item.GetName()));
    return entry->value;
}

bool StyleControls::Holds(const char* styleName) const
{
    // True if any of the bits is set, which matters for names that stand for several.
    return (m_item.GetStyle() & Bits(styleName)) != 0;
}

wxCheckBox* StyleControls::Check(wxWindow* parent, const char* styleName, bool mswOnly, const char* offName)
{
    return Check(parent, styleName, PropertyDialog::StyleCheckLabel(styleName, mswOnly), offName);
}

wxCheckBox* StyleControls::Check(wxWindow* parent, const char* styleName, const wxString& label,
                                 const char* offName)
{
    auto* check = new wxCheckBox(parent, wxID_ANY, label);
    check->SetValue(Holds(styleName));
    // Without an off name, unticking only clears the on bits.
    AddCheck(check, Bits(styleName), offName ? Bits(offName) : 0);
    return check;
}

wxRadioButton* StyleControls::Radio(wxWindow* parent, const char* styleName, const wxString& label,
                                    bool startsGroup)
{
    auto* radio =
        new wxRadioButton(parent, wxID_ANY, label, wxDefaultPosition, wxDefaultSize, startsGroup ? wxRB_GROUP : 0);
    AddRadio(radio, Bits(styleName));
    return radio;
}

wxRadioButton* StyleControls::Radio(wxWindow* parent, const char* styleName, bool startsGroup)
{
    return Radio(parent, styleName, PropertyDialog::StyleCheckLabel(styleName, false), startsGroup);
}

void StyleControls::AddCheck(wxCheckBox* check, int onBits, int offBits)
{
    // The order inside the braces matters: State returns 0 or 1 for a box and that number indexes
    // this list.
    m_controls.push_back({check, {offBits, onBits}});
}

void StyleControls::AddChoice(wxChoice* choice, std::vector<int> entryBits)
{
    // Entry n of the choice uses entryBits[n], so the list must follow the order of the choice's
    // entries.
    m_controls.push_back({choice, std::move(entryBits)});
}

void StyleControls::AddRadio(wxRadioButton* radio, int bits)
{
    m_controls.push_back({radio, {0, bits}});
}

// Gives the index into the control's bits. A choice without a selection gives wxNOT_FOUND, which
// is -1, so callers must check the range.
int StyleControls::State(const Control& control)
{
    if (auto* check = dynamic_cast<wxCheckBox*>(control.window))
        return check->IsChecked() ? 1 : 0;
    if (auto* choice = dynamic_cast<wxChoice*>(control.window))
        return choice->GetSelection();
    // The cast is unchecked; it relies on the Add methods taking nothing but check boxes, choices
    // and radio buttons.
    return static_cast<wxRadioButton*>(control.window)->GetValue() ? 1 : 0;
}

// Call it after the last control is added and filled, or Apply will take the loading of values for
// a change by the user.
void StyleControls::Remember()
{
    for (Control& control : m_controls)
        control.initial = State(control);
}

int StyleControls::Apply(int style) const
{
    // Units that change together: a check box, a choice, or a set of radio
    // buttons (a run of them, split where one starts a new group), whose
    // bits are all rewritten when its selection moves, so that only the
    // chosen button's bits remain. Where a unit left alone shares bits with
    // a changed one, its state still counts.
    int changedMask = 0;
    int changedOn = 0;
    int keptOn = 0;
    size_t unit = 0;
    while (unit < m_controls.size()) {
        size_t end = unit + 1;
        // A run ends at the first control that is not a radio button or that carries wxRB_GROUP,
        // so two neighbouring groups stay separate.
        if (dynamic_cast<wxRadioButton*>(m_controls[unit].window))
            while (end < m_controls.size() && dynamic_cast<wxRadioButton*>(m_controls[end].window) &&
                   !m_controls[end].window->HasFlag(wxRB_GROUP))
                ++end;
        bool changed = false;
        int mask = 0;
        int on = 0;
        for (size_t i = unit; i < end; ++i) {
            const Control& control = m_controls[i];
            const int state = State(control);
            changed = changed || state != control.initial;
            // The mask takes in the bits of all states, not just the current one, so the previous
            // state's bits are cleared too.
            for (int bits : control.bits)
                mask |= bits;
            // Skips a choice with nothing selected, which then contributes no bits.
            if (state >= 0 && state < static_cast<int>(control.bits.size()))
                on |= control.bits[state];
        }
        if (changed) {
            changedMask |= mask;
            changedOn |= on;
        } else {
            keptOn |= on;
        }
        unit = end;
    }
    // Returns the style untouched, including combinations the controls cannot show and bits that
    // belong to no control.
    if (changedMask == 0)
        return style;
    // Take style 0x13 and a box with on bits 0x2 and off bits 0x4 that was just unticked: the mask
    // is 0x6, so 0x11 remains and 0x4 is added, giving 0x15. If an unchanged ticked box has bits
    // 0x3, its share within the mask, 0x2, is put back and the result is 0x17.
    return (style & ~changedMask) | changedOn | (keptOn & changedMask);
}

// ---- Dialogs a page or pane may show ----------------------------------------------

std::vector<DialogResourceItem*> OfferedPageDialogs(const ResourceItem* element, const ResourceDocument* doc)
{
    std::vector<DialogResourceItem*> offered;
    if (!doc || !doc->dialogs)
        return offered;
    // If there is no holding dialog the walk below has no start, and no dialog is excluded.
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
    // If A shows B and B shows C, and the holder is C, the walk finds B and then A. None of the
    // three is offered, since showing A inside C would close a loop.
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
        // The insert succeeds only for a dialog not seen before, so the walk ends even if the
        // stored references already form a circle.
        for (const ResourceItem* viewer : it->second)
            if (reachesHolder.insert(viewer).second)
                todo.push_back(viewer);
    }

    // The kind check is what makes the cast valid, and the result keeps the document's order.
    for (ResourceItem* child : doc->dialogs->GetChildren())
        if (child->GetKind() == desDialog && !reachesHolder.count(child))
            offered.push_back(static_cast<DialogResourceItem*>(child));
    return offered;
}

void FillDialogChoice(wxChoice* choice, const std::vector<DialogResourceItem*>& offered,
                      DialogResourceItem* selected)
{
    // Expects an empty choice: "(None)" has to be entry 0, which puts offered[0] at entry 1. The
    // other two functions depend on this layout.
    choice->Append(_("(None)"));
    for (DialogResourceItem* dialog : offered)
        choice->Append(dialog->GetFunctionName(), static_cast<void*>(dialog));
    const int entry = DialogChoiceEntry(choice, selected);
    // A dialog that is not offered leaves the choice without a selection, so callers can tell it
    // from "(None)".
    if (entry != wxNOT_FOUND)
        choice->SetSelection(entry);
}

DialogResourceItem* ChosenDialog(const wxChoice* choice)
{
    const int entry = choice->GetSelection();
    // Covers both "(None)" and no selection; a caller that must tell them apart checks
    // GetSelection itself, as the splitter dialog does.
    if (entry <= 0)
        return nullptr;
    return static_cast<DialogResourceItem*>(choice->GetClientData(entry));
}

int DialogChoiceEntry(const wxChoice* choice, const DialogResourceItem* dialog)
{
    // Null stands for "(None)", but an unfilled choice has no such entry to point to.
    if (!dialog)
        return choice->GetCount() > 0 ? 0 : wxNOT_FOUND;
    // Compares the stored pointers, not the names, so dialogs with equal names are not confused.
    // Entry 0 holds no dialog and is passed over.
    for (unsigned entry = 1; entry < choice->GetCount(); ++entry)
        if (choice->GetClientData(entry) == dialog)
            return static_cast<int>(entry);
    return wxNOT_FOUND;
}

ResourceDocument* DocumentFor(const ResourceItem* element, ResourceDocument* contextDocument)
{
    // The document given by the context takes precedence; the element's own is looked up only when
    // there is none.
    return contextDocument ? contextDocument : DocumentOf(element);
}
