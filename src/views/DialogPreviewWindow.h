// The live dialog inside a code wizard: one dialog resource of the document
// built from real controls, in which the user picks a control by clicking
// it, to fill the wizard's fields.
//
// The controls are a throwaway copy (the items keep their links to the main
// frame's own preview) and each carries the preview's event filter, which in
// pick mode reports a left click on a control to the open wizard and lets
// nothing else act (PreviewActions.h). A wizard turns pick mode on for its
// lifetime with a PickModeScope.
#pragma once

#include <wx/scrolwin.h>

class DialogResourceItem;
class PreviewPickTarget;
class wxPanel;

class DialogPreviewWindow : public wxScrolledWindow
{
public:
    // The wizards create it with ID_DIALOG_PREVIEW before running their
    // layout function, which adds it to their sizer by that id.
    DialogPreviewWindow(wxWindow* parent, wxWindowID id, const wxPoint& pos = wxDefaultPosition,
                        const wxSize& size = wxSize(300, 300), long style = wxHSCROLL | wxVSCROLL);

    // Shows the dialog (null: nothing). What was shown goes first. The scroll
    // range follows the new panel, 10 pixels a unit with 4 units to spare.
    // Called from inside an event of one of the live controls, the rebuild
    // waits until that event is done.
    void SetDialog(DialogResourceItem* dialog);
    // The panel holding the live controls, or null when nothing is shown.
    wxPanel* GetPanel() const { return m_panel; }

private:
    void Rebuild(DialogResourceItem* dialog);

    wxPanel* m_panel = nullptr;

    wxDECLARE_EVENT_TABLE();
};

// Pick mode for as long as a wizard lives: set on construction (as the last
// step of the wizard's constructor), cleared on destruction. slot is
// ActiveHandlerDialog or ActiveGetterDialog.
class PickModeScope
{
public:
    PickModeScope(PreviewPickTarget*& slot, PreviewPickTarget* target);
    ~PickModeScope();
    PickModeScope(const PickModeScope&) = delete;
    PickModeScope& operator=(const PickModeScope&) = delete;

private:
    PreviewPickTarget*& m_slot;
};
