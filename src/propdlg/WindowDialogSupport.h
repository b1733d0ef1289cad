// What the dialogs of the window-like controls share: the style controls
// that stand for bits of the item's style (check boxes, choices, radio
// buttons, each with its own rule of which bits it reads and writes), spin
// controls that keep numbers they cannot show, the dialog resources a
// notebook page or splitter pane may show, and the choice that offers them.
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
class wxSpinCtrl;
class wxWindow;

// The style controls of one dialog. Each control stands for some bits of
// the style; on OK the bits of every control are cleared and those of the
// chosen states set, while bits no control stands for are kept. A dialog
// whose style controls are all as they were filled stores the style
// unchanged, so that an OK without an edit rewrites nothing.
class StyleBits
{
public:
    // A check box: onBits when ticked, offBits when not.
    void AddCheck(wxCheckBox* check, int onBits, int offBits = 0);
    // A choice: the bits of the selected entry (no selection: none).
    void AddChoice(wxChoice* choice, std::vector<int> entryBits);
    // A radio button: bits when it is selected.
    void AddRadio(wxRadioButton* radio, int bits);

    // Remembers what the controls show once they are filled.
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

    std::vector<Control> m_controls;
};

// Spin controls of a generated layout that show an item's numbers: a
// number outside a control's range is shown clamped, and given back as it
// was stored as long as the user leaves the control at what it showed.
class SpinValues
{
public:
    void Show(wxSpinCtrl* spin, int value);
    // The number to store for spin.
    int Stored(const wxSpinCtrl* spin) const;

private:
    struct Shown
    {
        const wxSpinCtrl* spin;
        int stored;
        int shown;
    };
    std::vector<Shown> m_shown;
};

// The bits of a name of item's style table (0, with a failed check, for a
// name the table lacks).
int StyleNameBits(const WindowItem& item, const char* styleName);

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
