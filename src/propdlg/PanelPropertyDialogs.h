// The property dialogs of a panel and of a scrolled window. Both edit the
// same window style in a "Settings" box (scroll bars, wxWANTS_CHARS,
// wxCLIP_CHILDREN and the border kind); the scrolled window adds the
// arguments of its scroll-bar set-up.
#pragma once

#include "propdlg/PropertyDialog.h"
#include "propdlg/WindowDialogSupport.h"

class PanelItem;
class ScrolledWindowItem;

// The "Settings" box of the panel-like windows.
class PanelStylePropertyDialog : public PropertyDialog
{
public:
    wxCheckBox* m_vscrollCheck = nullptr;
    wxCheckBox* m_hscrollCheck = nullptr;
    wxCheckBox* m_wantsCharsCheck = nullptr;
    wxCheckBox* m_clipChildrenCheck = nullptr;
    // Entry 0 no border flag, 1 wxRAISED_BORDER, 2 wxSUNKEN_BORDER.
    wxChoice* m_borderChoice = nullptr;

protected:
    PanelStylePropertyDialog(wxWindow* parent, const wxString& title, WindowItem* item,
                             const EditorContext& context);

    // Builds the box at the top of the "Normal" page and returns its sizer.
    wxSizer* BuildSettingsBox();
};

class PanelPropertyDialog : public PanelStylePropertyDialog
{
public:
    PanelPropertyDialog(wxWindow* parent, PanelItem* item, const EditorContext& context);

    bool TransferDataFromWindow() override;

    PanelItem* m_panelItem;
};

class ScrolledWindowPropertyDialog : public PanelStylePropertyDialog
{
public:
    ScrolledWindowPropertyDialog(wxWindow* parent, ScrolledWindowItem* item, const EditorContext& context);

    bool TransferDataFromWindow() override;

    ScrolledWindowItem* m_scrolledWindowItem;
    wxCheckBox* m_setScrollbarsCheck = nullptr;
    wxSpinCtrl* m_pixelsPerUnitXSpin = nullptr;
    wxSpinCtrl* m_pixelsPerUnitYSpin = nullptr;
    wxSpinCtrl* m_unitsXSpin = nullptr;
    wxSpinCtrl* m_unitsYSpin = nullptr;
    wxSpinCtrl* m_positionXSpin = nullptr;
    wxSpinCtrl* m_positionYSpin = nullptr;
};
