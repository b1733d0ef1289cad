/*
 * Edits the menu entry selected in the tree and writes each change to it at once. LoadItem copies
 * an entry into the controls; on an edit, StoreItem copies them back and StoreEdit compares the
 * entry's records from before and after to decide whether there is anything to report. m_loading
 * is raised during construction, while the panel is emptied and while a refused name is put back,
 * so that events from those steps store nothing. A refused ID name stays in its field, but out of
 * the entry, until EndIdNameTyping settles it. The tables kTypes and kGroups decide which controls
 * are enabled.
 */
#include "views/MenuItemPanel.h"

#include "items/BitmapItem.h"
#include "items/BitmapListsFolderItem.h"
#include "items/MenuEntryItem.h"
#include "layouts/LayoutIds.h"
#include "layouts/ProgramLayouts.h"
#include "model/Groups.h"
#include "model/ResourceDocument.h"
#include "model/UndoAction.h"
#include "pictures/ProgramBitmaps.h"
#include "views/BitmapChooserDialog.h"
#include "views/CodeNameEntry.h"
#include "views/DocumentTree.h"
#include "views/ToolBitmapPreviewCtrl.h"

#include <wx/checkbox.h>
#include <wx/combobox.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/spinctrl.h>
#include <wx/textctrl.h>
#include <wx/treectrl.h>

#include <vector>

wxBEGIN_EVENT_TABLE(MenuItemPanel, wxScrolledWindow)
    EVT_RADIOBUTTON(ID_ITEM_NORMAL, MenuItemPanel::OnTypeRadio)
    EVT_RADIOBUTTON(ID_ITEM_CHECKABLE, MenuItemPanel::OnTypeRadio)
    EVT_RADIOBUTTON(ID_ITEM_SEPARATOR, MenuItemPanel::OnTypeRadio)
    EVT_RADIOBUTTON(ID_ITEM_SUBMENU, MenuItemPanel::OnTypeRadio)
    EVT_RADIOBUTTON(ID_ITEM_RADIO, MenuItemPanel::OnTypeRadio)
    EVT_TEXT(ID_ITEM_LABEL, MenuItemPanel::OnLabelText)
    EVT_TEXT(ID_ITEM_ID_NAME, MenuItemPanel::OnIdNameText)
    EVT_SPINCTRL(ID_ITEM_ID_VALUE, MenuItemPanel::OnIdValueSpin)
    EVT_TEXT(ID_ITEM_SHORTCUT, MenuItemPanel::OnFieldChanged)
    EVT_CHECKBOX(ID_ITEM_ALT, MenuItemPanel::OnFieldChanged)
    EVT_CHECKBOX(ID_ITEM_CTRL, MenuItemPanel::OnFieldChanged)
    EVT_CHECKBOX(ID_ITEM_SHIFT, MenuItemPanel::OnFieldChanged)
    EVT_TEXT(ID_ITEM_HELP, MenuItemPanel::OnFieldChanged)
    EVT_CHECKBOX(ID_ITEM_NO_TRANSLATE, MenuItemPanel::OnFieldChanged)
    EVT_CHECKBOX(ID_ITEM_TEAR_OFF, MenuItemPanel::OnFieldChanged)
    EVT_BUTTON(ID_ITEM_CHOOSE_BITMAP, MenuItemPanel::OnChooseBitmap)
    EVT_CHECKBOX(ID_ITEM_USE_BITMAP, MenuItemPanel::OnUseBitmap)
wxEND_EVENT_TABLE()

namespace {

// The groups of controls that the entry's type enables.
enum ControlGroup : unsigned
{
    GroupTypes = 1,  // the four radios of plain entries
    // Only the submenu type enables this radio, and it leaves the other four disabled, so a
    // submenu and a plain entry can't be turned into each other here.
    GroupSubMenu = 2,
    GroupTearOff = 4,
    GroupId = 8,
    GroupLabel = 16,
    GroupHelp = 32,
    GroupNoTranslate = 64,
    GroupShortcut = 128,
    GroupBitmap = 256,
};

struct GroupControls
{
    ControlGroup group;
    std::vector<int> ids;
};

// No id stands in two groups: UpdateControls sets every control of every group, so the later group
// would win.
const GroupControls kGroups[] = {
    {GroupTypes, {ID_ITEM_NORMAL, ID_ITEM_CHECKABLE, ID_ITEM_RADIO, ID_ITEM_SEPARATOR}},
    {GroupSubMenu, {ID_ITEM_SUBMENU}},
    {GroupTearOff, {ID_ITEM_TEAR_OFF}},
    {GroupId, {ID_ITEM_ID_NAME_CAPTION, ID_ITEM_ID_NAME, ID_ITEM_ID_VALUE_CAPTION, ID_ITEM_ID_VALUE}},
    {GroupLabel, {ID_ITEM_LABEL_CAPTION, ID_ITEM_LABEL}},
    {GroupHelp, {ID_ITEM_HELP_CAPTION, ID_ITEM_HELP}},
    {GroupNoTranslate, {ID_ITEM_NO_TRANSLATE}},
    {GroupShortcut,
     {ID_ITEM_SHORTCUT_CAPTION, ID_ITEM_SHORTCUT, ID_ITEM_ALT, ID_ITEM_CTRL, ID_ITEM_SHIFT, ID_ITEM_NOTE}},
    {GroupBitmap, {ID_ITEM_BITMAP_CAPTION, ID_ITEM_USE_BITMAP, ID_ITEM_CHOOSE_BITMAP}},
};

// The bits add up to 1 + 8 + 16 + 32 + 64 + 128 = 249. A normal entry adds GroupBitmap for 505 and
// is the only type with the bitmap controls.
const unsigned kItemGroups = GroupTypes | GroupId | GroupLabel | GroupHelp | GroupNoTranslate | GroupShortcut;

// One row per entry type: its radio, the controls it enables, and the tree
// name it takes when its label is cleared (a separator's always).
struct EntryType
{
    int subKind;
    int radio;
    unsigned groups;
    // Kept untranslated, as wxTRANSLATE only marks the text; OnLabelText translates it on use.
    const char* defaultName;
    bool fixedName;
};

// In the order in which the radios are read back.
const EntryType kTypes[] = {
    {desMenuItemNormal, ID_ITEM_NORMAL, kItemGroups | GroupBitmap, wxTRANSLATE("Menu item"), false},
    {desMenuItemSeparator, ID_ITEM_SEPARATOR, GroupTypes, wxTRANSLATE("Menu separator"), true},
    {desMenuItemCheckable, ID_ITEM_CHECKABLE, kItemGroups, wxTRANSLATE("Menu check item"), false},
    {desMenuItemSubMenu, ID_ITEM_SUBMENU, GroupSubMenu | GroupTearOff | GroupId | GroupLabel | GroupHelp | GroupNoTranslate,
     wxTRANSLATE("Menu"), false},
    {desMenuItemRadio, ID_ITEM_RADIO, kItemGroups, wxTRANSLATE("Menu radio item"), false},
};

// Gives null for a sub kind without a row, so callers test the result.
const EntryType* TypeOf(int subKind)
{
    for (const EntryType& row : kTypes)
        if (row.subKind == subKind)
            return &row;
    return nullptr;
}

// The ID names that stand for a toolkit identifier: choosing one sets the
// value and locks it.
struct StockId
{
    const char* name;
    int value;
};

const StockId kStockIds[] = {
    {"wxID_EXIT", wxID_EXIT},
    {"wxID_ABOUT", wxID_ABOUT},
};

// The value older files stored for wxID_ABOUT, before the toolkit moved it.
const int kOldAboutValue = 5013;

}  // namespace

MenuItemPanel::MenuItemPanel(wxWindow* parent, const EditorContext& context, wxWindowID id, const wxPoint& pos,
                             const wxSize& size, long style)
    : m_context(context)
{
    // Scrolled: a main window narrower or lower than the layout still
    // reaches every field.
    wxScrolledWindow::Create(parent, id, pos, size, style | wxHSCROLL | wxVSCROLL);
    // Creating and filling the controls may send events that the event table would pass on to the
    // store.
    m_loading = true;
    auto* preview = new ToolBitmapPreviewCtrl(this, ID_ITEM_BITMAP_PREVIEW);
    preview->m_bitmap = OwnBitmapsFunc(1);
    wxSizer* sizer = MenuItemPanelFunc(this, false, true);
    // Needs the preview and the layout in place, since it finds its controls by id and uses them
    // without a null test.
    ShowNoEntry();
    auto* idName = static_cast<wxComboBox*>(FindWindow(ID_ITEM_ID_NAME));
    idName->ChangeValue("ID_MENU");
    // Bound to the combo box itself, because focus events do not travel up to the panel's event
    // table.
    idName->Bind(wxEVT_KILL_FOCUS, &MenuItemPanel::OnIdNameFocusLost, this);
    sizer->Fit(this);
    SetScrollRate(10, 10);
    m_loading = false;
}

ToolBitmapPreviewCtrl* MenuItemPanel::GetPreview() const
{
    return static_cast<ToolBitmapPreviewCtrl*>(FindWindow(ID_ITEM_BITMAP_PREVIEW));
}

MenuEntryItem* MenuItemPanel::GetEntry() const
{
    const ResourceItem* group = m_context.document ? m_context.document->menuBars.get() : nullptr;
    return static_cast<MenuEntryItem*>(m_menuEntry.Get(group));
}

// The loaded entry counts as editable only while the tree's selection shows it, so an event that
// arrives after the selection has moved on does not write to the entry left behind.
MenuEntryItem* MenuItemPanel::EditableEntry() const
{
    MenuEntryItem* entry = GetEntry();
    if (!entry || !m_context.tree || IsBeingDeleted())
        return nullptr;
    return ItemOfNode(m_context.tree, m_context.tree->GetSelection()) == entry ? entry : nullptr;
}

void MenuItemPanel::ShowBitmap(BitmapItem* bitmap)
{
    ToolBitmapPreviewCtrl* preview = GetPreview();
    // Without a bitmap the preview falls back to the program picture it got in the constructor.
    preview->m_bitmap = bitmap ? wxBitmap(bitmap->GetImage()) : OwnBitmapsFunc(1);
    preview->Refresh(true);
}

void MenuItemPanel::ShowNoEntry()
{
    // Must run before m_menuEntry is cleared, because a pending name is settled against the entry
    // still held.
    FinishIdName();
    // Restored at the end instead of being set to false, so that the call in the constructor does
    // not end its loading early.
    const bool loading = m_loading;
    m_loading = true;
    m_menuEntry.Clear();
    // ChangeValue, unlike SetValue, sends no text event.
    for (int id : {ID_ITEM_LABEL, ID_ITEM_SHORTCUT, ID_ITEM_HELP})
        static_cast<wxTextCtrl*>(FindWindow(id))->ChangeValue(wxString());
    static_cast<wxComboBox*>(FindWindow(ID_ITEM_ID_NAME))->ChangeValue(wxString());
    static_cast<wxSpinCtrl*>(FindWindow(ID_ITEM_ID_VALUE))->SetValue(-1);
    for (int id : {ID_ITEM_ALT, ID_ITEM_CTRL, ID_ITEM_SHIFT, ID_ITEM_TEAR_OFF, ID_ITEM_NO_TRANSLATE, ID_ITEM_USE_BITMAP})
        static_cast<wxCheckBox*>(FindWindow(id))->SetValue(false);
    ShowBitmap(nullptr);
    for (const GroupControls& group : kGroups)
        for (int id : group.ids)
            FindWindow(id)->Disable();
    m_loading = loading;
}

void MenuItemPanel::LoadItem(MenuEntryItem* entry)
{
    if (!entry) {
        ShowNoEntry();
        return;
    }
    // Settles a refused name while the previous entry and the typed text are both still in place.
    FinishIdName();
    m_menuEntry.Set(m_context.tree, entry);
    static_cast<wxTextCtrl*>(FindWindow(ID_ITEM_HELP))->ChangeValue(entry->GetHelpText());
    static_cast<wxCheckBox*>(FindWindow(ID_ITEM_SHIFT))->SetValue(entry->GetShift());
    static_cast<wxCheckBox*>(FindWindow(ID_ITEM_CTRL))->SetValue(entry->GetCtrl());
    static_cast<wxCheckBox*>(FindWindow(ID_ITEM_ALT))->SetValue(entry->GetAlt());
    static_cast<wxTextCtrl*>(FindWindow(ID_ITEM_LABEL))->ChangeValue(entry->GetLabel());
    static_cast<wxTextCtrl*>(FindWindow(ID_ITEM_SHORTCUT))->ChangeValue(entry->GetShortcutKey());
    int idValue = entry->GetIdValue();
    // An entry with wxID_ABOUT and 5013 shows the toolkit's present value. The entry itself keeps
    // 5013 until the next store reads the spin control back.
    if (entry->GetIdName() == "wxID_ABOUT" && idValue == kOldAboutValue)
        idValue = wxID_ABOUT;
    static_cast<wxSpinCtrl*>(FindWindow(ID_ITEM_ID_VALUE))->SetValue(idValue);
    static_cast<wxComboBox*>(FindWindow(ID_ITEM_ID_NAME))->ChangeValue(entry->GetIdName());
    static_cast<wxCheckBox*>(FindWindow(ID_ITEM_TEAR_OFF))->SetValue(entry->IsTearOff());
    static_cast<wxCheckBox*>(FindWindow(ID_ITEM_NO_TRANSLATE))->SetValue(entry->GetNoTranslate());
    static_cast<wxCheckBox*>(FindWindow(ID_ITEM_USE_BITMAP))->SetValue(entry->GetBitmap() != nullptr);
    ShowBitmap(entry->GetBitmap());
    if (const EntryType* type = TypeOf(entry->GetSubKind()))
        static_cast<wxRadioButton*>(FindWindow(type->radio))->SetValue(true);
    // Comes after the radio is marked, because it reads the type from the radios and not from the
    // entry.
    UpdateControls();
}

// Copies every control, whichever one was edited, so the panel must have been loaded from this
// same entry; a stale control would overwrite the entry's value.
void MenuItemPanel::StoreItem(MenuEntryItem* entry)
{
    if (!entry)
        return;
    // An unticked box drops the bitmap. A ticked one sets none, since the bitmap itself comes from
    // the chooser.
    if (!static_cast<wxCheckBox*>(FindWindow(ID_ITEM_USE_BITMAP))->GetValue())
        entry->SetBitmap(nullptr);
    entry->SetHelpText(static_cast<wxTextCtrl*>(FindWindow(ID_ITEM_HELP))->GetValue());
    entry->SetShift(static_cast<wxCheckBox*>(FindWindow(ID_ITEM_SHIFT))->GetValue());
    entry->SetCtrl(static_cast<wxCheckBox*>(FindWindow(ID_ITEM_CTRL))->GetValue());
    entry->SetAlt(static_cast<wxCheckBox*>(FindWindow(ID_ITEM_ALT))->GetValue());
    entry->SetLabel(static_cast<wxTextCtrl*>(FindWindow(ID_ITEM_LABEL))->GetValue());
    entry->SetShortcutKey(static_cast<wxTextCtrl*>(FindWindow(ID_ITEM_SHORTCUT))->GetValue());
    entry->SetIdValue(static_cast<wxSpinCtrl*>(FindWindow(ID_ITEM_ID_VALUE))->GetValue());
    // While the name is refused the entry keeps the last one it accepted, though the other fields,
    // the ID value among them, are still stored.
    if (!m_idNameRefused)
        entry->SetIdName(static_cast<wxComboBox*>(FindWindow(ID_ITEM_ID_NAME))->GetValue());
    entry->SetTearOff(static_cast<wxCheckBox*>(FindWindow(ID_ITEM_TEAR_OFF))->GetValue());
    entry->SetNoTranslate(static_cast<wxCheckBox*>(FindWindow(ID_ITEM_NO_TRANSLATE))->GetValue());
    // With no radio marked the entry keeps the type it has.
    for (const EntryType& type : kTypes)
        if (static_cast<wxRadioButton*>(FindWindow(type.radio))->GetValue())
            entry->SetType(desMenuItem, type.subKind, 0);
}

void MenuItemPanel::UpdateControls()
{
    unsigned enabled = 0;
    for (const EntryType& type : kTypes)
        if (static_cast<wxRadioButton*>(FindWindow(type.radio))->GetValue())
            enabled = type.groups;
    // For a separator enabled is 1, so GroupTypes (1 & 1) stays on and GroupId (1 & 8) goes off.
    // With no radio marked it is 0 and everything is disabled.
    for (const GroupControls& group : kGroups)
        for (int id : group.ids)
            FindWindow(id)->Enable((enabled & group.group) != 0);
}

// Empties the panel only when its entry can no longer be found; an entry that still exists stays
// loaded.
void MenuItemPanel::ClearItem()
{
    FinishIdName();
    if (!GetEntry())
        ShowNoEntry();
}

void MenuItemPanel::StoreSelectedEntry(int field)
{
    // The record is taken before StoreItem writes. Handlers that change the entry themselves
    // first, such as OnLabelText, take their own earlier record and call StoreEdit directly.
    if (MenuEntryItem* entry = EditableEntry())
        StoreEdit(entry, field, RecordOf(*entry));
}

void MenuItemPanel::StoreEdit(MenuEntryItem* entry, int field, const std::string& before)
{
    if (!entry)
        return;
    StoreItem(entry);
    // An event that leaves the record as it was makes no undo step and does not mark the document
    // modified.
    if (RecordOf(*entry) == before)
        return;
    // The field lets repeated edits merge: typing four letters into the label sends four edits
    // with ID_ITEM_LABEL, which become one undo step.
    if (m_context.recordEdit)
        m_context.recordEdit(UndoMenuEntryContent, entry, before, field, _("Edit menu item"));
    if (m_context.setModified)
        m_context.setModified();
}

void MenuItemPanel::StoreUnlessLoading(int field)
{
    if (!m_loading)
        StoreSelectedEntry(field);
}

void MenuItemPanel::OnTypeRadio(wxCommandEvent&)
{
    // Without an entry to edit, UpdateControls must not run, or it would enable controls that
    // ShowNoEntry disabled.
    if (m_loading || !EditableEntry())
        return;
    UpdateControls();
    // The radios are one field.
    StoreSelectedEntry(ID_ITEM_NORMAL);
}

void MenuItemPanel::OnLabelText(wxCommandEvent& event)
{
    MenuEntryItem* entry = m_loading ? nullptr : EditableEntry();
    if (!entry)
        return;
    // Taken ahead of SetName, so that the comparison in StoreEdit starts from the entry as it was
    // before this event.
    const std::string before = RecordOf(*entry);
    if (const EntryType* type = TypeOf(entry->GetSubKind())) {
        const wxString text = event.GetString();
        // The condition covers both tests before the question mark. Clearing a check item's label
        // names it "Menu check item" in translation, while a separator takes its default name
        // whatever the text.
        entry->SetName(type->fixedName || text.empty() ? wxGetTranslation(type->defaultName) : text);
    }
    UpdateNodeLabel(m_context.tree, entry);
    StoreEdit(entry, ID_ITEM_LABEL, before);
}

// Judges what the controls hold, not what the entry has stored. An empty result means the name may
// be stored.
wxString MenuItemPanel::IdNameRefusal(const MenuEntryItem& entry) const
{
    // The check the property dialogs make on OK, with the value the entry
    // would take along.
    return CodeNameRefusal(m_context, &entry, CodeNameKind::IdName,
                           static_cast<wxComboBox*>(FindWindow(ID_ITEM_ID_NAME))->GetValue(),
                           static_cast<wxSpinCtrl*>(FindWindow(ID_ITEM_ID_VALUE))->GetValue());
}

void MenuItemPanel::LockStockValue(const wxString& name)
{
    wxSpinCtrl* value = static_cast<wxSpinCtrl*>(FindWindow(ID_ITEM_ID_VALUE));
    bool stock = false;
    for (const StockId& id : kStockIds) {
        // The stock names differ, so at most one row matches: wxID_ABOUT sets the field to that
        // identifier and disables it.
        if (name == id.name) {
            value->SetValue(id.value);
            value->Disable();
            stock = true;
        }
    }
    if (!stock && !value->IsEnabled())
        value->Enable();
}

wxString MenuItemPanel::EndIdNameTyping()
{
    if (!m_idNameRefused)
        return wxString();
    // Lowered before the store below, because StoreItem leaves the name out as long as the flag is
    // up.
    m_idNameRefused = false;
    MenuEntryItem* entry = GetEntry();
    if (!entry)
        return wxString();
    // Checked again because the value may have changed since the name was typed, and the check
    // depends on both.
    const wxString refusal = IdNameRefusal(*entry);
    if (refusal.empty()) {
        StoreSelectedEntry(ID_ITEM_ID_NAME);
        return wxString();
    }
    const bool loading = m_loading;
    m_loading = true;
    static_cast<wxComboBox*>(FindWindow(ID_ITEM_ID_NAME))->ChangeValue(entry->GetIdName());
    // The lock follows the name put back: returning to wxID_EXIT sets and locks its value, while
    // returning to an ordinary name unlocks the field.
    LockStockValue(entry->GetIdName());
    m_loading = loading;
    return refusal;
}

void MenuItemPanel::FinishIdName()
{
    const wxString refusal = EndIdNameTyping();
    // Said once the focus has moved: a modal box while GTK moves it would
    // take it from where the user put it.
    if (!refusal.empty())
        CallAfter([this, refusal] { RefuseEntry(this, nullptr, refusal); });
}

void MenuItemPanel::OnIdNameText(wxCommandEvent& event)
{
    MenuEntryItem* entry = m_loading ? nullptr : EditableEntry();
    if (!entry)
        return;
    // A stock name sets its value and locks it; any other name unlocks the
    // value as it stands. The store then takes the value along at once; a
    // name the dialogs would refuse waits for the end of its typing.
    LockStockValue(event.GetString());
    // Set after LockStockValue, since the check reads the value, and before the store, since
    // StoreItem reads the flag.
    m_idNameRefused = !IdNameRefusal(*entry).empty();
    StoreSelectedEntry(ID_ITEM_ID_NAME);
}

void MenuItemPanel::OnIdNameFocusLost(wxFocusEvent& event)
{
    // Lets the combo box do its own handling of the lost focus as well.
    event.Skip();
    FinishIdName();
}

void MenuItemPanel::OnIdValueSpin(wxSpinEvent& event)
{
    StoreUnlessLoading(event.GetId());
}

void MenuItemPanel::OnFieldChanged(wxCommandEvent& event)
{
    // The control's id serves as the field, so edits of one control can merge while a change in
    // another starts a new undo step.
    StoreUnlessLoading(event.GetId());
}

void MenuItemPanel::OnChooseBitmap(wxCommandEvent&)
{
    MenuEntryItem* entry = EditableEntry();
    if (!entry || !m_context.document)
        return;
    // The chooser sets the entry's bitmap itself.
    const std::string before = RecordOf(*entry);
    BitmapChooserDialog chooser(this, wxID_ANY, "Choose bitmap", m_context.document->bitmapLists.get(), nullptr,
                                entry);
    if (chooser.ShowModal() != wxID_OK)
        return;
    // The box must follow the chosen bitmap before StoreEdit runs: StoreItem would take an
    // unticked box as the wish to have none and drop the choice.
    static_cast<wxCheckBox*>(FindWindow(ID_ITEM_USE_BITMAP))->SetValue(entry->GetBitmap() != nullptr);
    ShowBitmap(entry->GetBitmap());
    // kOwnStep never merges, so two choices in a row are undone one at a time.
    StoreEdit(entry, EditorContext::kOwnStep, before);
}

void MenuItemPanel::OnUseBitmap(wxCommandEvent& event)
{
    // Unticking reaches the entry through StoreItem, which then clears its bitmap.
    StoreUnlessLoading(event.GetId());
}
