// The context toolbars of the main frame's right-hand panel: made on first
// use, then only shown, hidden and flowed into the panel's width with the
// pane of their resource kind.
#include "app/CommandIds.h"
#include "app/ContextToolbars.h"
#include "app/MainFrame.h"
#include "items/SizerChildItem.h"
#include "model/ItemTypes.h"
#include "views/NodeEditors.h"

#include <wx/intl.h>
#include <wx/panel.h>
#include <wx/spinctrl.h>
#include <wx/toolbar.h>

#include <algorithm>
#include <vector>

std::vector<const ContextRow*> MainFrame::DialogToolRows() const
{
    return {&m_sizeBorderTools, &m_alignTools, &m_controlTools, &m_moreControlTools, &m_sizerTools};
}

void MainFrame::ShowDialogTools()
{
    if (m_sizeBorderTools.IsMade()) {
        for (const ContextRow* row : DialogToolRows())
            row->Show(true);
        return;
    }
    MakeContextRow(m_sizeBorderTools, m_rightPanel, SizeBorderToolTable());
    MakeContextRow(m_alignTools, m_rightPanel, AlignToolTable());
    // The "Option" spin control is the alignment row's last group. GTK
    // draws a spin control's buttons beside its text: it takes the width it
    // needs, which is more than the classic 50 pixels (GTK warns about
    // anything narrower).
    wxToolBar* spinGroup = CreateContextToolBar(m_rightPanel, 0);
    m_optionSpin =
        new wxSpinCtrl(spinGroup, CmdOptionSpin, "0", wxDefaultPosition, wxDefaultSize, wxSP_ARROW_KEYS, 0, 20, 0);
    m_optionSpin->SetToolTip(_("Option"));
    spinGroup->AddControl(m_optionSpin);
    m_alignTools.lineHeight = std::max(m_alignTools.lineHeight, RealizeContextToolBar(spinGroup));
    m_alignTools.groups.push_back(spinGroup);
    MakeContextRow(m_controlTools, m_rightPanel, ControlToolTable());
    // On a wide screen the more controls follow the controls in their row.
    MakeContextRow(m_wideScreen ? m_controlTools : m_moreControlTools, m_rightPanel, MoreControlToolTable());
    MakeContextRow(m_sizerTools, m_rightPanel, SizerToolTable());
    // One height for all lines: a taller group (the spin control's) sets it.
    m_dialogToolRowHeight = kContextRowHeight;
    for (const ContextRow* row : DialogToolRows())
        m_dialogToolRowHeight = std::max(m_dialogToolRowHeight, row->lineHeight);
}

void MainFrame::ShowToolBarTools()
{
    if (!m_toolBarTools.IsMade())
        MakeContextRow(m_toolBarTools, m_rightPanel, ToolBarToolTable());
    m_toolBarTools.Show(true);
}

void MainFrame::ShowMenuBarTools()
{
    if (!m_menuBarTools.IsMade())
        MakeContextRow(m_menuBarTools, m_rightPanel, MenuBarToolTable());
    m_menuBarTools.Show(true);
}

void MainFrame::ShowBitmapTools()
{
    // Its pictures are 16 x 15, the toolkit's own tool bitmap size.
    if (!m_bitmapTools.IsMade())
        MakeContextRow(m_bitmapTools, m_rightPanel, BitmapToolTable(), true);
    m_bitmapTools.Show(true);
}

void MainFrame::ShowContextTools(NodeEditorKind kind)
{
    if (kind != NodeEditorKind::DialogPreview)
        for (const ContextRow* row : DialogToolRows())
            row->Show(false);
    if (kind != NodeEditorKind::MenuItemPane)
        m_menuBarTools.Show(false);
    if (kind != NodeEditorKind::ToolPane)
        m_toolBarTools.Show(false);
    if (kind != NodeEditorKind::BitmapEditor)
        m_bitmapTools.Show(false);

    switch (kind) {
    case NodeEditorKind::DialogPreview: ShowDialogTools(); break;
    case NodeEditorKind::MenuItemPane: ShowMenuBarTools(); break;
    case NodeEditorKind::ToolPane: ShowToolBarTools(); break;
    case NodeEditorKind::BitmapEditor: ShowBitmapTools(); break;
    case NodeEditorKind::None: break;
    }
}

void MainFrame::PlaceNodeEditors(NodeEditorKind kind)
{
    // The shown rows flow into the panel's width first: how many lines
    // they take decides where the panes start.
    const int width = m_rightPanel->GetClientSize().x;
    int dialogLines = DialogToolRowCount(m_wideScreen);
    if (m_sizeBorderTools.IsShown())
        dialogLines = FlowContextRows(DialogToolRows(), width, m_dialogToolRowHeight);
    ContextRow* row = nullptr;
    switch (kind) {
    case NodeEditorKind::MenuItemPane: row = &m_menuBarTools; break;
    case NodeEditorKind::ToolPane: row = &m_toolBarTools; break;
    case NodeEditorKind::BitmapEditor: row = &m_bitmapTools; break;
    default: break;
    }
    if (row && row->IsShown())
        row->lines = FlowContextRows({row}, width, row->lineHeight);
    const int paneTop = row && row->IsMade() ? EntryPaneTop(row->lineHeight, row->lines) : EntryPaneTop(kContextRowHeight);
    m_editors->SetPaneTops(DialogPreviewTop(m_wideScreen, m_dialogToolRowHeight, dialogLines), paneTop);
}

void MainFrame::OnRightPanelSize(wxSizeEvent& event)
{
    // The panel's own handler lays out the live preview afterwards.
    event.Skip();
    if (m_editors)
        PlaceNodeEditors(m_editors->Current());
}

// The stretch factor spin of the dialog tools follows the selected element
// while it lies in a sizer, and is disabled otherwise.
void MainFrame::KeepOptionSpinInStep()
{
    if (!m_previewPanel)
        return;
    auto* spin = dynamic_cast<wxSpinCtrl*>(FindWindow(CmdOptionSpin));
    if (!spin)
        return;
    ResourceItem* element = GetSelectedElement();
    ResourceItem* parent = element ? element->GetParent() : nullptr;
    auto* child = dynamic_cast<SizerChildItem*>(element);
    if (!child || !parent || parent->GetKind() != desElement) {
        if (spin->IsEnabled())
            spin->Enable(false);
        return;
    }
    if (!spin->IsEnabled())
        spin->Enable(true);
    // Setting the value replaces the text: never while the user types into
    // the spin.
    if (spin->GetValue() != child->GetProportion() && !spin->HasFocus())
        spin->SetValue(child->GetProportion());
}
