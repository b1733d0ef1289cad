/*
 * Edits the toolbar tool selected in the document tree. LoadTool fills the controls from a tool
 * and StoreTool writes them back; field edits pass through RefreshSelectedTool, and kind changes
 * through SetKind, to StoreEdit, which stores the pane, relabels the node, offers an undo step if
 * the tool's record changed and marks the document modified. While m_loading is set, the field and
 * kind handlers ignore changes. An identifier name that would be refused is held back by
 * m_idNameRefused until its typing ends; EndIdNameTyping then stores it or puts the tool's own
 * name back.
 */
#include "views/ToolPanel.h"

#include "items/BitmapItem.h"
#include "items/BitmapListsFolderItem.h"
#include "items/ItemKinds.h"
#include "items/ToolItem.h"
#include "items/ToolKinds.h"
#include "items/WindowItem.h"
#include "layouts/LayoutIds.h"
#include "layouts/ProgramLayouts.h"
#include "model/Groups.h"
#include "model/Record.h"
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

// Two radios have identifiers whose names do not match their use: ID_IMPORT_OBJECT picks the
// choice kind and ID_IMPORT_NAME the text control kind. Both must agree with the rows of kKinds.
wxBEGIN_EVENT_TABLE(ToolPanel, wxScrolledWindow)
    EVT_SET_FOCUS(ToolPanel::OnSetFocus)
    EVT_KILL_FOCUS(ToolPanel::OnKillFocus)
    EVT_BUTTON(ID_TOOL_CHOOSE_BITMAP, ToolPanel::OnChooseBitmap)
    EVT_BUTTON(ID_TOOL_CONFIGURE_CHOICE, ToolPanel::OnConfigureChoice)
    EVT_BUTTON(ID_TOOL_CONFIGURE_COMBOBOX, ToolPanel::OnConfigureComboBox)
    EVT_BUTTON(ID_TOOL_CONFIGURE_TEXTCTRL, ToolPanel::OnConfigureTextCtrl)
    EVT_BUTTON(ID_TOOL_CONFIGURE_SPINCTRL, ToolPanel::OnConfigureSpinCtrl)
    EVT_RADIOBUTTON(ID_TOOL_SPACER, ToolPanel::OnSpacer)
    EVT_RADIOBUTTON(ID_TOOL_BUTTON, ToolPanel::OnButton)
    EVT_RADIOBUTTON(ID_TOOL_TOGGLE, ToolPanel::OnToggleButton)
    EVT_RADIOBUTTON(ID_IMPORT_OBJECT, ToolPanel::OnChoice)
    EVT_RADIOBUTTON(ID_TOOL_COMBOBOX, ToolPanel::OnComboBox)
    EVT_RADIOBUTTON(ID_IMPORT_NAME, ToolPanel::OnTextCtrl)
    EVT_RADIOBUTTON(ID_TOOL_SPINCTRL, ToolPanel::OnSpinCtrl)
    EVT_TEXT(ID_TEXT, ToolPanel::OnLabelText)
    EVT_TEXT(ID_ITEM_ID_NAME, ToolPanel::OnIdName)
    EVT_SPINCTRL(ID_ITEM_ID_VALUE, ToolPanel::OnIdValue)
    EVT_TEXT(ID_ITEM_HELP, ToolPanel::OnHelpText)
    EVT_CHECKBOX(ID_DISABLED, ToolPanel::OnDisableCheck)
    EVT_CHECKBOX(ID_NO_TRANSLATE, ToolPanel::OnNoTranslateCheck)
    EVT_CHECKBOX(ID_TOOL_TOGGLED, ToolPanel::OnToggleCheck)
    EVT_TEXT(ID_TOOL_TOOLTIP, ToolPanel::OnTooltipText)
wxEND_EVENT_TABLE()

namespace {

// One row per tool kind: its radio, the "Configure..." button of its
// embedded control (0: none), and which of the optional controls it uses.
struct ToolKindControls
{
    int subKind;
    int radio;
    int configure;
    bool bitmap;      // "Choose bitmap..."
    bool toggle;      // "Toggle initially"
    bool properties;  // the "Properties" box
};

// In the order in which the radios are read back.
const ToolKindControls kKinds[] = {
    {desSpaceItem, ID_TOOL_SPACER, 0, false, false, false},
    {desButtonItem, ID_TOOL_BUTTON, 0, true, false, true},
    {desToggleButtonItem, ID_TOOL_TOGGLE, 0, true, true, true},
    {desChoiceItem, ID_IMPORT_OBJECT, ID_TOOL_CONFIGURE_CHOICE, false, false, false},
    {desComboBoxItem, ID_TOOL_COMBOBOX, ID_TOOL_CONFIGURE_COMBOBOX, false, false, false},
    {desTextCtrlItem, ID_IMPORT_NAME, ID_TOOL_CONFIGURE_TEXTCTRL, false, false, false},
    {desSpinCtrlItem, ID_TOOL_SPINCTRL, ID_TOOL_CONFIGURE_SPINCTRL, false, false, false},
};

// The fields and captions of the "Properties" box.
const int kPropertyControls[] = {
    ID_NO_TRANSLATE,         ID_DISABLED,          ID_TEXT,          ID_ITEM_HELP,
    ID_TOOL_TOOLTIP,         ID_ITEM_ID_VALUE,     ID_ITEM_ID_NAME,  ID_ITEM_ID_NAME_CAPTION,
    ID_ITEM_ID_VALUE_CAPTION, ID_ITEM_LABEL_CAPTION, ID_ITEM_SHORTCUT_CAPTION, ID_ITEM_NOTE,
};

// Returns a pointer into kKinds, so callers may compare row addresses. It is null for a sub-kind
// without a row; UpdateControls then disables the controls that depend on the kind.
const ToolKindControls* KindRow(int subKind)
{
    for (const ToolKindControls& row : kKinds)
        if (row.subKind == subKind)
            return &row;
    return nullptr;
}

}  // namespace

ToolPanel::ToolPanel(wxWindow* parent, const EditorContext& context, wxWindowID id, const wxPoint& pos,
                     const wxSize& size, long style)
    : m_context(context)
{
    // Scrolled: a main window narrower or lower than the layout still
    // reaches every field.
    wxScrolledWindow::Create(parent, id, pos, size, style | wxHSCROLL | wxVSCROLL);
    // Set before any control exists, so that events sent while the layout creates and fills them
    // store nothing.
    m_loading = true;
    auto* preview = new ToolBitmapPreviewCtrl(this, ID_TOOL_BITMAP_PREVIEW);
    preview->m_bitmap = OwnBitmapsFunc(1);
    wxSizer* sizer = ToolPanelFunc(this, false, true);
    // Focus events do not travel up to the parent window, so the panel's own EVT_KILL_FOCUS entry
    // would not see the combo box lose the focus.
    FindWindow(ID_ITEM_ID_NAME)->Bind(wxEVT_KILL_FOCUS, &ToolPanel::OnIdNameFocusLost, this);
    sizer->Fit(this);
    SetScrollRate(10, 10);
    ShowNoTool();
    m_loading = false;
}

ToolBitmapPreviewCtrl* ToolPanel::GetPreview() const
{
    return static_cast<ToolBitmapPreviewCtrl*>(FindWindow(ID_TOOL_BITMAP_PREVIEW));
}

// Looks the tool up under the document's toolbar group at each call instead of keeping a bare
// pointer. The result can be null, and callers check for it. The cast holds because LoadTool sets
// m_tool from a ToolItem.
ToolItem* ToolPanel::GetTool() const
{
    const ResourceItem* group = m_context.document ? m_context.document->toolBars.get() : nullptr;
    return static_cast<ToolItem*>(m_tool.Get(group));
}

// The gate for user edits: it gives the pane's tool only while that tool is also the tree's
// selected item. A late event, such as a focus loss after the selection has moved or while the
// window is being destroyed, therefore gets null and writes nothing.
ToolItem* ToolPanel::EditableTool() const
{
    ToolItem* tool = GetTool();
    if (!tool || !m_context.tree || IsBeingDeleted())
        return nullptr;
    return ItemOfNode(m_context.tree, m_context.tree->GetSelection()) == tool ? tool : nullptr;
}

// A null bitmap brings back the same stock picture that the constructor shows.
void ToolPanel::ShowBitmap(BitmapItem* bitmap)
{
    ToolBitmapPreviewCtrl* preview = GetPreview();
    preview->m_bitmap = bitmap ? wxBitmap(bitmap->GetImage()) : OwnBitmapsFunc(1);
    preview->Refresh(true);
}

void ToolPanel::ShowNoTool()
{
    // Must come before m_tool.Clear(): a name still being typed can be stored or refused only
    // while its tool can be found.
    FinishIdName();
    // The old value is restored at the end instead of false, because the constructor calls this
    // with loading already on and needs it to stay on.
    const bool loading = m_loading;
    m_loading = true;
    m_tool.Clear();
    for (int id : {ID_TEXT, ID_ITEM_HELP, ID_TOOL_TOOLTIP})
        static_cast<wxTextCtrl*>(FindWindow(id))->ChangeValue(wxString());
    static_cast<wxComboBox*>(FindWindow(ID_ITEM_ID_NAME))->ChangeValue(wxString());
    // ChangeValue sends no text event, but a spin control has no such variant; m_loading covers
    // whatever event SetValue may raise.
    static_cast<wxSpinCtrl*>(FindWindow(ID_ITEM_ID_VALUE))->SetValue(-1);
    for (int id : {ID_TOOL_TOGGLED, ID_DISABLED, ID_NO_TRANSLATE})
        static_cast<wxCheckBox*>(FindWindow(id))->SetValue(false);
    ShowBitmap(nullptr);
    for (const ToolKindControls& row : kKinds)
        FindWindow(row.radio)->Disable();
    UpdateControls();
    m_loading = loading;
}

void ToolPanel::LoadTool(ToolItem* tool)
{
    if (!tool) {
        ShowNoTool();
        return;
    }
    // Ends the typing of the previous tool's name while m_tool still refers to that tool and the
    // combo box still holds its text. Once the fields below are overwritten, the typed name is
    // lost.
    FinishIdName();
    static_cast<wxCheckBox*>(FindWindow(ID_TOOL_TOGGLED))->SetValue(tool->IsToggled());
    static_cast<wxTextCtrl*>(FindWindow(ID_TEXT))->ChangeValue(tool->GetLabel());
    static_cast<wxTextCtrl*>(FindWindow(ID_ITEM_HELP))->ChangeValue(tool->GetLongHelp());
    static_cast<wxTextCtrl*>(FindWindow(ID_TOOL_TOOLTIP))->ChangeValue(tool->GetShortHelp());
    static_cast<wxSpinCtrl*>(FindWindow(ID_ITEM_ID_VALUE))->SetValue(tool->GetIdValue());
    static_cast<wxComboBox*>(FindWindow(ID_ITEM_ID_NAME))->ChangeValue(tool->GetIdName());
    static_cast<wxCheckBox*>(FindWindow(ID_DISABLED))->SetValue(tool->IsDisabled());
    static_cast<wxCheckBox*>(FindWindow(ID_NO_TRANSLATE))->SetValue(tool->GetNoTranslate());
    // UpdateControls reads the tool back through m_tool, so this has to come before that call.
    m_tool.Set(m_context.tree, tool);
    ShowBitmap(tool->GetBitmap());
    if (const ToolKindControls* row = KindRow(tool->GetSubKind()))
        static_cast<wxRadioButton*>(FindWindow(row->radio))->SetValue(true);
    // Undoes the disabling done by ShowNoTool.
    for (const ToolKindControls& row : kKinds)
        FindWindow(row.radio)->Enable();
    UpdateControls();
}

// Writes the whole pane, not just the control that was edited, so the controls must already show
// this tool's values; otherwise an edit of one field would overwrite the others with stale
// contents.
void ToolPanel::StoreTool(ToolItem* tool)
{
    if (!tool)
        return;
    tool->SetToggled(static_cast<wxCheckBox*>(FindWindow(ID_TOOL_TOGGLED))->GetValue());
    tool->SetShortHelp(static_cast<wxTextCtrl*>(FindWindow(ID_TOOL_TOOLTIP))->GetValue());
    tool->SetLabel(static_cast<wxTextCtrl*>(FindWindow(ID_TEXT))->GetValue());
    tool->SetLongHelp(static_cast<wxTextCtrl*>(FindWindow(ID_ITEM_HELP))->GetValue());
    tool->SetIdValue(static_cast<wxSpinCtrl*>(FindWindow(ID_ITEM_ID_VALUE))->GetValue());
    // While the typed name is refused, the tool keeps its last accepted one and the other fields
    // are still stored.
    if (!m_idNameRefused)
        tool->SetIdName(static_cast<wxComboBox*>(FindWindow(ID_ITEM_ID_NAME))->GetValue());
    tool->SetDisabled(static_cast<wxCheckBox*>(FindWindow(ID_DISABLED))->GetValue());
    tool->SetNoTranslate(static_cast<wxCheckBox*>(FindWindow(ID_NO_TRANSLATE))->GetValue());
    // This is where a kind change reaches the tool: SetKind relies on the checked radio being read
    // here and does not set the sub-kind itself.
    for (const ToolKindControls& row : kKinds)
        if (static_cast<wxRadioButton*>(FindWindow(row.radio))->GetValue())
            tool->SetType(desToolBarItem, row.subKind, 0);
}

// Empties the pane only if its tool can no longer be found; a tool that is still there stays
// shown.
void ToolPanel::ClearTool()
{
    FinishIdName();
    if (!GetTool())
        ShowNoTool();
}

// Both callbacks may be unset in a context, so they are tested before the query is called.
bool ToolPanel::HasDialog(const ResourceItem& element) const
{
    return m_context.hasPropertyDialog && m_context.runPropertyDialog && m_context.hasPropertyDialog(element);
}

// Works from the sub-kind stored in the tool, not from the radios, so after a kind change it must
// run once the tool has been stored.
void ToolPanel::UpdateControls()
{
    ToolItem* tool = GetTool();
    const ToolKindControls* kind = tool ? KindRow(tool->GetSubKind()) : nullptr;
    FindWindow(ID_TOOL_CHOOSE_BITMAP)->Enable(kind && kind->bitmap);
    FindWindow(ID_TOOL_TOGGLED)->Enable(kind && kind->toggle);
    // A control tool without its control item (or without a dialog for it
    // yet) has nothing to configure.
    WindowItem* control = tool ? tool->GetEmbeddedControl() : nullptr;
    // Comparing addresses leaves at most one button enabled. For a combo box tool, kind points at
    // the desComboBoxItem row, so only ID_TOOL_CONFIGURE_COMBOBOX can pass; a button tool matches
    // a row with configure 0, so all four stay disabled.
    for (const ToolKindControls& row : kKinds)
        if (row.configure)
            FindWindow(row.configure)
                ->Enable(kind == &row && control && HasDialog(*control));
    for (int id : kPropertyControls)
        FindWindow(id)->Enable(kind && kind->properties);
}

// Drops the tool's bitmap as well as its control, and resets the preview when a bitmap went.
void ToolPanel::RemoveEmbeddedControl()
{
    ToolItem* tool = GetTool();
    if (!tool)
        return;
    if (tool->GetControl())
        tool->SetControl(nullptr);
    if (tool->GetBitmap()) {
        tool->SetBitmap(nullptr);
        ShowBitmap(nullptr);
    }
}

// The record is taken here, before StoreEdit writes the controls into the tool, so that the two
// states can be compared.
void ToolPanel::RefreshSelectedTool(bool changed, int field)
{
    if (ToolItem* tool = EditableTool())
        StoreEdit(tool, field, RecordOf(*tool), changed);
}

// The caller must take before ahead of its first change to the tool; what it changed earlier, such
// as a new control, then falls into the same undo step. With changed set, the document is marked
// modified even if the record came out equal.
void ToolPanel::StoreEdit(ToolItem* tool, int field, const std::string& before, bool changed)
{
    if (!tool)
        return;
    StoreTool(tool);
    // The image depends on the sub-kind, which StoreTool may just have changed.
    tool->SetTreeImages(ToolItem::TreeImageOf(tool->GetSubKind()), -1);
    UpdateNodeLabel(m_context.tree, tool);
    // Handlers also run when nothing differs, for instance on a focus loss; equal records then add
    // no undo step.
    const bool stored = RecordOf(*tool) != before;
    if (stored && m_context.recordEdit)
        m_context.recordEdit(UndoToolContent, tool, before, field, _("Edit tool"));
    if ((changed || stored) && m_context.setModified)
        m_context.setModified();
}

void ToolPanel::SetKind(int subKind)
{
    ToolItem* tool = m_loading ? nullptr : EditableTool();
    if (!tool)
        return;
    // Taken before the control or bitmap is replaced, so that undo can bring back the tool's old
    // contents along with its kind.
    const std::string before = RecordOf(*tool);
    if (subKind == desButtonItem || subKind == desToggleButtonItem) {
        // A button keeps its bitmap, and with it whatever else it holds.
        if (!tool->GetBitmap())
            RemoveEmbeddedControl();
    } else if (subKind != desSpaceItem) {
        // Turning a choice into a combo box passes here too: the old control is dropped and a new
        // one made for the new kind. A spacer takes neither branch, so the tool keeps what it
        // holds.
        RemoveEmbeddedControl();
        tool->SetControl(NewToolControl(tool, subKind));
    }
    tool->SetName(ToolKindName(subKind));
    // The kind radios are one field.
    StoreEdit(tool, ID_TOOL_SPACER, before, true);
    // Follows StoreEdit because it reads the new sub-kind from the tool.
    UpdateControls();
}

void ToolPanel::Configure()
{
    ToolItem* tool = EditableTool();
    WindowItem* control = tool ? tool->GetEmbeddedControl() : nullptr;
    if (!control || !HasDialog(*control))
        return;
    // A confirmed dialog in toolbar mode itself marks the document modified
    // and refreshes the tool's node; the pane's fields are unchanged. The
    // control is part of the tool's record, so the tool's step holds it.
    const std::string before = RecordOf(*tool);
    // The conditions run in order: the dialog first, then the comparison with the record taken
    // before it. Cancel, or OK without a change, records no step.
    if (m_context.runPropertyDialog(this, *control, m_context, true) == wxID_OK && RecordOf(*tool) != before &&
        m_context.recordEdit)
        m_context.recordEdit(UndoToolContent, tool, before, EditorContext::kOwnStep, _("Edit tool"));
}

// An empty result means the name can be stored; any other text is the message for the user.
wxString ToolPanel::IdNameRefusal(const ToolItem& tool) const
{
    // The check the property dialogs make on OK, with the value the tool
    // would take along.
    return CodeNameRefusal(m_context, &tool, CodeNameKind::IdName,
                           static_cast<wxComboBox*>(FindWindow(ID_ITEM_ID_NAME))->GetValue(),
                           static_cast<wxSpinCtrl*>(FindWindow(ID_ITEM_ID_VALUE))->GetValue());
}

wxString ToolPanel::EndIdNameTyping()
{
    if (!m_idNameRefused)
        return wxString();
    // Cleared before the name is stored, because StoreTool skips the name while the flag is set.
    m_idNameRefused = false;
    ToolItem* tool = GetTool();
    if (!tool)
        return wxString();
    // Checked again instead of trusting the flag: the flag is set only when the name's text
    // changes, while the verdict also depends on the identifier value, which may have been edited
    // since.
    const wxString refusal = IdNameRefusal(*tool);
    if (refusal.empty()) {
        RefreshSelectedTool(false, ID_ITEM_ID_NAME);
        return wxString();
    }
    // ChangeValue raises no text event, so putting the old name back does not start OnIdName
    // again.
    static_cast<wxComboBox*>(FindWindow(ID_ITEM_ID_NAME))->ChangeValue(tool->GetIdName());
    return refusal;
}

// Runs when the name field loses the focus and before the pane loads, empties or rechecks its
// tool, so a held-back name does not carry over to the next tool.
void ToolPanel::FinishIdName()
{
    const wxString refusal = EndIdNameTyping();
    // Said once the focus has moved: a modal box while GTK moves it would
    // take it from where the user put it.
    if (!refusal.empty())
        CallAfter([this, refusal] { RefuseEntry(this, nullptr, refusal); });
}

void ToolPanel::OnIdName(wxCommandEvent& event)
{
    ToolItem* tool = m_loading ? nullptr : EditableTool();
    if (!tool)
        return;
    // A name the dialogs would refuse waits for the end of its typing.
    m_idNameRefused = !IdNameRefusal(*tool).empty();
    // Called for a refused name too: StoreTool then leaves out just the name, and if nothing else
    // differs no undo step is recorded.
    OnFieldChanged(event.GetId());
}

void ToolPanel::OnIdNameFocusLost(wxFocusEvent& event)
{
    // Skipped so that the combo box still gets the event for its own focus handling.
    event.Skip();
    FinishIdName();
}

void ToolPanel::OnFieldChanged(int field)
{
    if (!m_loading)
        RefreshSelectedTool(false, field);
}

void ToolPanel::OnSetFocus(wxFocusEvent& event)
{
    event.Skip();
}

void ToolPanel::OnKillFocus(wxFocusEvent& event)
{
    event.Skip();
    if (!m_loading)
        RefreshSelectedTool(false);
}

void ToolPanel::OnChooseBitmap(wxCommandEvent&)
{
    ToolItem* tool = EditableTool();
    if (!tool || !m_context.document)
        return;
    // The chooser sets the tool's bitmap itself.
    const std::string before = RecordOf(*tool);
    BitmapChooserDialog chooser(this, wxID_ANY, "Choose bitmap", m_context.document->bitmapLists.get(), tool,
                                nullptr);
    if (chooser.ShowModal() != wxID_OK)
        return;
    ShowBitmap(tool->GetBitmap());
    // Passing true marks the document modified on OK even when the same bitmap was chosen again;
    // an undo step still needs a changed record.
    StoreEdit(tool, EditorContext::kOwnStep, before, true);
}

void ToolPanel::OnConfigureChoice(wxCommandEvent&) { Configure(); }
void ToolPanel::OnConfigureComboBox(wxCommandEvent&) { Configure(); }
void ToolPanel::OnConfigureTextCtrl(wxCommandEvent&) { Configure(); }
void ToolPanel::OnConfigureSpinCtrl(wxCommandEvent&) { Configure(); }

// The clicked radio is already on when its event arrives, which is what lets StoreTool read the
// new kind from it.
void ToolPanel::OnSpacer(wxCommandEvent&) { SetKind(desSpaceItem); }
void ToolPanel::OnButton(wxCommandEvent&) { SetKind(desButtonItem); }
void ToolPanel::OnToggleButton(wxCommandEvent&) { SetKind(desToggleButtonItem); }
void ToolPanel::OnChoice(wxCommandEvent&) { SetKind(desChoiceItem); }
void ToolPanel::OnComboBox(wxCommandEvent&) { SetKind(desComboBoxItem); }
void ToolPanel::OnTextCtrl(wxCommandEvent&) { SetKind(desTextCtrlItem); }
void ToolPanel::OnSpinCtrl(wxCommandEvent&) { SetKind(desSpinCtrlItem); }

// The control's identifier goes along as the field of the undo step; the whole pane is stored
// whichever control sent the event.
void ToolPanel::OnLabelText(wxCommandEvent& event) { OnFieldChanged(event.GetId()); }
void ToolPanel::OnIdValue(wxSpinEvent& event) { OnFieldChanged(event.GetId()); }

void ToolPanel::OnHelpText(wxCommandEvent& event) { OnFieldChanged(event.GetId()); }
void ToolPanel::OnTooltipText(wxCommandEvent& event) { OnFieldChanged(event.GetId()); }
void ToolPanel::OnDisableCheck(wxCommandEvent& event) { OnFieldChanged(event.GetId()); }
void ToolPanel::OnNoTranslateCheck(wxCommandEvent& event) { OnFieldChanged(event.GetId()); }
void ToolPanel::OnToggleCheck(wxCommandEvent& event) { OnFieldChanged(event.GetId()); }
