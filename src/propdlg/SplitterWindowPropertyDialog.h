// The property dialog of a splitter window: its style, its minimal pane
// size, whether and how it splits, and the dialog resources that fill its
// two panes (only those that cannot lead back to the splitter's own dialog).
#pragma once

#include "propdlg/PropertyDialog.h"
#include "propdlg/WindowDialogSupport.h"

class SplitterWindowItem;

class SplitterWindowPropertyDialog : public PropertyDialog
{
public:
    SplitterWindowPropertyDialog(wxWindow* parent, SplitterWindowItem* item, const EditorContext& context);

    bool TransferDataFromWindow() override;

    SplitterWindowItem* m_splitterWindowItem;
    wxCheckBox* m_clipChildrenCheck = nullptr;
    wxCheckBox* m_sunkenBorderCheck = nullptr;
    wxCheckBox* m_3dCheck = nullptr;
    wxCheckBox* m_liveUpdateCheck = nullptr;
    wxCheckBox* m_permitUnsplitCheck = nullptr;
    // Shown for completeness; the splitter's style table has no such name,
    // so it stores nothing.
    wxCheckBox* m_fullSashCheck = nullptr;
    wxSpinCtrl* m_minPaneSizeSpin = nullptr;
    wxChoice* m_firstPageChoice = nullptr;
    wxChoice* m_secondPageChoice = nullptr;
    wxRadioButton* m_noSplitRadio = nullptr;
    wxRadioButton* m_splitVerticalRadio = nullptr;
    wxRadioButton* m_splitHorizontalRadio = nullptr;

private:
    wxRadioButton* SelectedSplitRadio() const;

    int m_initialPaneEntries[2] = {wxNOT_FOUND, wxNOT_FOUND};
    wxRadioButton* m_shownSplitRadio = nullptr;
};
