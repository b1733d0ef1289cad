// The properties of one dialog resource: its function name (which is also
// its label in the resource tree), the class its XRC object declares
// (wxPanel, wxDialog or wxFrame) with the titles of the last two, and a
// subclass. On OK the dialog records an undo step, writes the values into
// the item and relabels its tree node; the caller sets the modified flag.
#pragma once

#include "views/EditorContext.h"

#include <wx/dialog.h>

class DialogResourceItem;
class ResourceDocument;
class ResourceItem;
class wxCheckBox;
class wxRadioButton;
class wxTextCtrl;

class DialogPropertiesDialog : public wxDialog
{
public:
    // context gives the document whose names are checked (the item's own
    // document when it has none), the tree whose node is relabelled and the
    // undo history; without them the dialog only writes the item.
    DialogPropertiesDialog(wxWindow* parent, wxWindowID id, const wxString& title, DialogResourceItem* item,
                           const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                           long style = wxDEFAULT_DIALOG_STYLE, const EditorContext& context = EditorContext());

    // Refuses (with a message) a function name that generated code cannot
    // hold or that another resource bears whatever the case of its letters
    // (AcceptFunctionName), and a subclass in use that is no class name.
    bool Validate() override;
    // Records the undo step when anything changed, then writes every field
    // into the item as typed, disabled fields included, and relabels the
    // item's tree node.
    bool TransferDataFromWindow() override;

    void OnBaseClassRadio(wxCommandEvent& event);
    void OnSubclassCheck(wxCommandEvent& event);

    wxTextCtrl* GetFunctionNameCtrl() const;
    wxRadioButton* GetPanelRadio() const;
    wxRadioButton* GetDialogRadio() const;
    wxTextCtrl* GetDialogTitleCtrl() const;
    wxRadioButton* GetFrameRadio() const;
    wxTextCtrl* GetFrameTitleCtrl() const;
    wxCheckBox* GetSubclassCheck() const;
    wxTextCtrl* GetSubclassNameCtrl() const;

private:
    // The title field that belongs to the selected base class is enabled.
    void EnableTitles(int selectedRadio);
    ResourceDocument* Document() const;

    DialogResourceItem* m_item;
    int m_initialBaseClassRadio = 0;
    EditorContext m_context;

    wxDECLARE_EVENT_TABLE();
};
