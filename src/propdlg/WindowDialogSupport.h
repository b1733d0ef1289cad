// What the property dialogs of controls share: the style controls that
// stand for bits of the item's style, the dialog resources a notebook page
// or splitter pane may show, and the choice that offers them.
#pragma once

#include <wx/string.h>

#include <vector>

class DialogResourceItem;
class ResourceDocument;
class ResourceItem;
class WindowItem;
class wxCheckBox;
class wxChoice;
class wxRadioButton;
class wxWindow;

// The style controls of one property dialog: check boxes, choices and
// radio buttons, each standing for some bits of the item's style. A dialog
// picks which radio button of a set opens selected by its own rule, then
// Remember takes what every control shows. On OK only what the user changed
// rewrites its bits (cleared, then those of the new state set): a check
// box, a choice, or a set of radio buttons as a whole. Bits no control
// stands for, and those of controls left alone, stay as stored, so an OK
// without an edit stores the style unchanged. The radio buttons of a set
// are added one after the other; a button with wxRB_GROUP starts a new set.
class StyleControls
{
public:
    explicit StyleControls(const WindowItem& item) : m_item(item) {}

    // The bits of a name of the item's style table (0, with a failed check,
    // for a name the table lacks).
    int Bits(const char* styleName) const;
    // Whether the item's style holds any bit of the name (a name of value 0
    // is never held).
    bool Holds(const char* styleName) const;

    // A check box labelled "Set <name> style" (with " (MSW only)"), ticked
    // when the item's style holds the name. With offName, the bits of that
    // name stand for the unticked box (a border box that chooses between
    // two styles).
    wxCheckBox* Check(wxWindow* parent, const char* styleName, bool mswOnly = false,
                      const char* offName = nullptr);
    // The same with a label of its own.
    wxCheckBox* Check(wxWindow* parent, const char* styleName, const wxString& label,
                      const char* offName = nullptr);
    // A radio button for a name; startsGroup begins a set of exclusive
    // styles.
    wxRadioButton* Radio(wxWindow* parent, const char* styleName, const wxString& label, bool startsGroup);
    // The same labelled "Set <name> style".
    wxRadioButton* Radio(wxWindow* parent, const char* styleName, bool startsGroup);

    // Controls made elsewhere. A check box: onBits when ticked, offBits
    // when not.
    void AddCheck(wxCheckBox* check, int onBits, int offBits = 0);
    // A choice: the bits of the selected entry (no selection: none).
    void AddChoice(wxChoice* choice, std::vector<int> entryBits);
    // A radio button: bits when it is selected.
    void AddRadio(wxRadioButton* radio, int bits);

    // Takes what the controls show once the dialog has filled them.
    void Remember();
    // The style to store, given the item's style.
    int Apply(int style) const;

private:
    struct Control
    {
        wxWindow* window;
        std::vector<int> bits;  // per state: unticked/ticked, entry, unselected/selected
        int initial = -1;
    };
    static int State(const Control& control);

    const WindowItem& m_item;
    std::vector<Control> m_controls;
};

// The dialog resources that a notebook page or a splitter pane of element
// may show, in document order: every dialog resource of doc except the one
// holding element and every one from which that one can be reached through
// the pages and panes of its elements, however many steps away. Showing
// any of those would make a dialog contain itself.
std::vector<DialogResourceItem*> OfferedPageDialogs(const ResourceItem* element, const ResourceDocument* doc);

// Fills choice with the translated "(None)" (no client data), then the
// offered dialogs by function name with the dialog as client data, and
// selects the entry of selected ("(None)" for null). A selected dialog that
// is not offered leaves the choice without a selection.
void FillDialogChoice(wxChoice* choice, const std::vector<DialogResourceItem*>& offered,
                      DialogResourceItem* selected);
// The dialog of the choice's selected entry; null for "(None)".
DialogResourceItem* ChosenDialog(const wxChoice* choice);
// The entry of dialog, or wxNOT_FOUND ("(None)", entry 0, for null).
int DialogChoiceEntry(const wxChoice* choice, const DialogResourceItem* dialog);

// The document the dialogs of element's property dialog list: the
// context's, else the one element stands in.
ResourceDocument* DocumentFor(const ResourceItem* element, ResourceDocument* contextDocument);
