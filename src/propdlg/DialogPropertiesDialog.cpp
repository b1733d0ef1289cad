/*
 * Shows the properties of one dialog resource and writes them back on OK. The constructor has the
 * layout function create the controls, then fills them from the item; from there on they are found
 * by window id through the getters. The event handlers only enable or disable fields. On OK,
 * wxDialog calls Validate and, if that returns true, TransferDataFromWindow, which compares the
 * fields with the item, pushes an undo step and stores the values.
 */
#include "propdlg/DialogPropertiesDialog.h"

#include "items/DialogResourceItem.h"
#include "layouts/LayoutIds.h"
#include "layouts/SourceDialogLayouts.h"
#include "model/Groups.h"
#include "model/ResourceDocument.h"
#include "model/Identifiers.h"
#include "model/UndoAction.h"
#include "views/DocumentTree.h"
#include "views/ResourceDialogs.h"

#include <wx/checkbox.h>
#include <wx/intl.h>
#include <wx/msgdlg.h>
#include <wx/radiobut.h>
#include <wx/textctrl.h>

// wxID_ANY sends the event of whichever radio button is picked to one handler, which tells them
// apart by their ids.
wxBEGIN_EVENT_TABLE(DialogPropertiesDialog, wxDialog)
    EVT_RADIOBUTTON(wxID_ANY, DialogPropertiesDialog::OnBaseClassRadio)
    EVT_CHECKBOX(ID_USE_SUBCLASS, DialogPropertiesDialog::OnSubclassCheck)
wxEND_EVENT_TABLE()

DialogPropertiesDialog::DialogPropertiesDialog(wxWindow* parent, wxWindowID id, const wxString& title,
                                               DialogResourceItem* item, const wxPoint& pos, const wxSize& size,
                                               long style, const EditorContext& context)
    : wxDialog(parent, id, title, pos, size, style), m_item(item), m_context(context)
{
    // Has to come first: the getters below search the window for controls by id and their results
    // are dereferenced at once.
    DialogPropertiesDialogFunc(this, true, true);

    GetDialogTitleCtrl()->SetValue(item->GetDialogTitle());
    GetFrameTitleCtrl()->SetValue(item->GetFrameTitle());
    GetFunctionNameCtrl()->SetValue(item->GetFunctionName());

    const wxString& baseClass = item->GetBaseClass();
    // The outputs take any other name for a panel.
    const int selected = baseClass == "wxDialog" ? ID_USE_DIALOG : baseClass == "wxFrame" ? ID_USE_FRAME : ID_USE_PANEL;
    // Kept so that TransferDataFromWindow can tell an untouched choice from a new one. A stored
    // class "MyPanel" shows as panel; OK with panel selected writes "MyPanel" back, while
    // switching to the dialog button writes "wxDialog".
    m_initialBaseClassRadio = selected;
    GetPanelRadio()->SetValue(selected == ID_USE_PANEL);
    GetDialogRadio()->SetValue(selected == ID_USE_DIALOG);
    GetFrameRadio()->SetValue(selected == ID_USE_FRAME);
    // Setting a radio button from code sends no event, so OnBaseClassRadio does not run here and
    // the title fields are set by hand. The same holds for the subclass check box below.
    EnableTitles(selected);

    GetSubclassCheck()->SetValue(item->GetUseSubclass());
    GetSubclassNameCtrl()->SetValue(item->GetSubclassName());
    GetSubclassNameCtrl()->Enable(item->GetUseSubclass());

    Centre(wxBOTH);
}

// The getters look their control up on each call; wxDynamicCast gives null for a missing id or
// another control class. The callers dereference the result, so the layout must keep the eight
// controls under these ids and classes.
wxTextCtrl* DialogPropertiesDialog::GetFunctionNameCtrl() const
{
    return wxDynamicCast(FindWindow(ID_FUNCTION_NAME), wxTextCtrl);
}
wxRadioButton* DialogPropertiesDialog::GetPanelRadio() const
{
    return wxDynamicCast(FindWindow(ID_USE_PANEL), wxRadioButton);
}
wxRadioButton* DialogPropertiesDialog::GetDialogRadio() const
{
    return wxDynamicCast(FindWindow(ID_USE_DIALOG), wxRadioButton);
}
wxTextCtrl* DialogPropertiesDialog::GetDialogTitleCtrl() const
{
    return wxDynamicCast(FindWindow(ID_DIALOG_TITLE), wxTextCtrl);
}
wxRadioButton* DialogPropertiesDialog::GetFrameRadio() const
{
    return wxDynamicCast(FindWindow(ID_USE_FRAME), wxRadioButton);
}
wxTextCtrl* DialogPropertiesDialog::GetFrameTitleCtrl() const
{
    return wxDynamicCast(FindWindow(ID_FRAME_TITLE), wxTextCtrl);
}
wxCheckBox* DialogPropertiesDialog::GetSubclassCheck() const
{
    return wxDynamicCast(FindWindow(ID_USE_SUBCLASS), wxCheckBox);
}
wxTextCtrl* DialogPropertiesDialog::GetSubclassNameCtrl() const
{
    return wxDynamicCast(FindWindow(ID_SUBCLASS_NAME), wxTextCtrl);
}

// Takes a radio button's id; with the panel's id both title fields are disabled.
void DialogPropertiesDialog::EnableTitles(int selectedRadio)
{
    GetDialogTitleCtrl()->Enable(selectedRadio == ID_USE_DIALOG);
    GetFrameTitleCtrl()->Enable(selectedRadio == ID_USE_FRAME);
}

void DialogPropertiesDialog::OnBaseClassRadio(wxCommandEvent& event)
{
    const int id = event.GetId();
    // Ids other than the panel's and the dialog's count as the frame's.
    EnableTitles(id == ID_USE_PANEL || id == ID_USE_DIALOG ? id : ID_USE_FRAME);
}

void DialogPropertiesDialog::OnSubclassCheck(wxCommandEvent& event)
{
    GetSubclassNameCtrl()->Enable(event.IsChecked());
}

ResourceDocument* DialogPropertiesDialog::Document() const
{
    if (m_context.document)
        return m_context.document;
    // Without a document in the context, the item's parent folder supplies it. The result is null
    // when the parent is not a dialog folder.
    auto* group = dynamic_cast<DialogFolderItem*>(m_item->GetParent());
    return group ? group->GetDocument() : nullptr;
}

bool DialogPropertiesDialog::Validate()
{
    // A copy, so that the document found through the item's parent goes to the name check without
    // changing m_context.
    EditorContext context = m_context;
    context.document = Document();
    if (!AcceptFunctionName(this, context, GetFunctionNameCtrl(), m_item, _("wxDialog dialog")))
        return false;
    // The XRC loader makes the subclass by its name.
    const wxString subclass = GetSubclassNameCtrl()->GetValue();
    // A subclass name is checked only when it is in use and not empty; text beside an unticked box
    // passes here and is still stored.
    if (!GetSubclassCheck()->GetValue() || subclass.empty())
        return true;
    const wxString fault = IdentifierFault(subclass, CodeNameKind::ClassName);
    if (fault.empty())
        return true;
    wxMessageDialog box(this, _("Invalid subclass name.") + "\n\n" + fault, _("wxDialog dialog"),
                        wxOK | wxICON_EXCLAMATION);
    box.ShowModal();
    // The cursor goes to the field to be corrected, and returning false keeps the dialog open.
    GetSubclassNameCtrl()->SetFocus();
    return false;
}

bool DialogPropertiesDialog::TransferDataFromWindow()
{
    const wxString name = GetFunctionNameCtrl()->GetValue();
    const wxString dialogTitle = GetDialogTitleCtrl()->GetValue();
    const wxString frameTitle = GetFrameTitleCtrl()->GetValue();
    const int selected = GetPanelRadio()->GetValue()    ? ID_USE_PANEL
                         : GetDialogRadio()->GetValue() ? ID_USE_DIALOG
                                                        : ID_USE_FRAME;
    // A class left as shown keeps its stored name, even one the buttons
    // don't spell.
    const wxString baseClass = selected == m_initialBaseClassRadio ? m_item->GetBaseClass()
                               : selected == ID_USE_PANEL          ? wxString("wxPanel")
                               : selected == ID_USE_DIALOG         ? wxString("wxDialog")
                                                                   : wxString("wxFrame");
    const bool useSubclass = GetSubclassCheck()->GetValue();
    const wxString subclassName = GetSubclassNameCtrl()->GetValue();

    // baseClass was resolved above, so a class name the buttons don't spell does not count as a
    // change when its button is still selected.
    const bool changed = name != m_item->GetFunctionName() || dialogTitle != m_item->GetDialogTitle() ||
                         frameTitle != m_item->GetFrameTitle() || baseClass != m_item->GetBaseClass() ||
                         useSubclass != m_item->GetUseSubclass() || subclassName != m_item->GetSubclassName();
    // Pushed before the setters below, while the item still holds the old values.
    if (changed && m_context.pushUndo)
        m_context.pushUndo(UndoDialogProperties, m_item, _("Edit dialog properties"));

    // The name goes in before the tree is updated, because UpdateNodeLabel gets the item and not
    // the new text.
    m_item->SetName(name);
    if (m_context.tree)
        UpdateNodeLabel(m_context.tree, m_item);
    m_item->SetDialogTitle(dialogTitle);
    m_item->SetFrameTitle(frameTitle);
    m_item->SetBaseClass(baseClass);
    m_item->SetUseSubclass(useSubclass);
    m_item->SetSubclassName(subclassName);
    return true;
}
