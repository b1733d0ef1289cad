// The context toolbars of the main frame's right-hand panel: made on first
// use, then only shown and hidden with the pane of their resource kind.
#include "app/CommandIds.h"
#include "app/ContextToolbars.h"
#include "app/MainFrame.h"
#include "views/NodeEditors.h"

#include <wx/intl.h>
#include <wx/panel.h>
#include <wx/spinctrl.h>
#include <wx/toolbar.h>

#include <algorithm>
#include <initializer_list>
#include <vector>

namespace
{

void ShowAll(std::initializer_list<wxToolBar*> toolBars, bool show)
{
    for (wxToolBar* toolBar : toolBars)
        if (toolBar)
            toolBar->Show(show);
}

// A single row at the panel's top: made once, then only shown.
void ShowSingleRow(wxToolBar*& toolBar, wxWindow* parent, const ContextToolTable& table, bool keepBitmapSize)
{
    if (toolBar) {
        toolBar->Show(true);
        return;
    }
    toolBar = CreateContextToolBar(parent, 0, keepBitmapSize);
    AddContextTools(toolBar, table);
    PlaceContextToolBar(toolBar, 0, RealizeContextToolBar(toolBar));
}

}  // namespace

void MainFrame::ShowDialogTools()
{
    // Each row is decided on its own; the rows made now are measured
    // together, so that a taller one (the spin control's) sets the height
    // of them all.
    std::vector<wxToolBar*> made;
    int rowHeight = m_dialogToolRowHeight;
    auto finish = [&](wxToolBar* toolBar) {
        rowHeight = std::max(rowHeight, RealizeContextToolBar(toolBar));
        made.push_back(toolBar);
    };

    if (m_sizeBorderTools) {
        m_sizeBorderTools->Show(true);
    } else {
        m_sizeBorderTools = CreateContextToolBar(m_rightPanel, 0);
        AddContextTools(m_sizeBorderTools, SizeBorderToolTable());
        finish(m_sizeBorderTools);
    }

    if (m_alignTools) {
        m_alignTools->Show(true);
    } else {
        m_alignTools = CreateContextToolBar(m_rightPanel, kContextRowHeight);
        AddContextTools(m_alignTools, AlignToolTable());
        // GTK draws a spin control's buttons beside its text: it takes the
        // width it needs, which is more than the classic 50 pixels (GTK
        // warns about anything narrower).
        m_optionSpin = new wxSpinCtrl(m_alignTools, CmdOptionSpin, "0", wxDefaultPosition, wxDefaultSize,
                                      wxSP_ARROW_KEYS, 0, 20, 0);
        m_optionSpin->SetToolTip(_("Option"));
        m_alignTools->AddControl(m_optionSpin);
        finish(m_alignTools);
    }

    if (m_controlTools) {
        m_controlTools->Show(true);
        if (!m_wideScreen && m_moreControlTools)
            m_moreControlTools->Show(true);
    } else {
        m_controlTools = CreateContextToolBar(m_rightPanel, 2 * kContextRowHeight);
        if (!m_wideScreen)
            m_moreControlTools = CreateContextToolBar(m_rightPanel, 3 * kContextRowHeight);
        AddContextTools(m_controlTools, ControlToolTable());
        if (m_moreControlTools) {
            AddContextTools(m_moreControlTools, MoreControlToolTable());
        } else {
            m_controlTools->AddSeparator();
            AddContextTools(m_controlTools, MoreControlToolTable());
        }
        finish(m_controlTools);
        if (m_moreControlTools)
            finish(m_moreControlTools);
    }

    if (m_sizerTools) {
        m_sizerTools->Show(true);
    } else {
        m_sizerTools = CreateContextToolBar(m_rightPanel, (DialogToolRowCount(m_wideScreen) - 1) * kContextRowHeight);
        AddContextTools(m_sizerTools, SizerToolTable());
        finish(m_sizerTools);
    }

    if (made.empty())
        return;
    m_dialogToolRowHeight = rowHeight;
    wxToolBar* const rows[] = {m_sizeBorderTools, m_alignTools, m_controlTools, m_moreControlTools, m_sizerTools};
    int row = 0;
    for (wxToolBar* toolBar : rows)
        if (toolBar)
            PlaceContextToolBar(toolBar, row++ * rowHeight, rowHeight);
}

void MainFrame::ShowToolBarTools()
{
    ShowSingleRow(m_toolBarTools, m_rightPanel, ToolBarToolTable(), false);
}

void MainFrame::ShowMenuBarTools()
{
    ShowSingleRow(m_menuBarTools, m_rightPanel, MenuBarToolTable(), false);
}

void MainFrame::ShowBitmapTools()
{
    // Its pictures are 16 x 15, the toolkit's own tool bitmap size.
    ShowSingleRow(m_bitmapTools, m_rightPanel, BitmapToolTable(), true);
}

void MainFrame::ShowContextTools(NodeEditorKind kind)
{
    if (kind != NodeEditorKind::DialogPreview)
        ShowAll({m_sizeBorderTools, m_alignTools, m_controlTools, m_moreControlTools, m_sizerTools}, false);
    if (kind != NodeEditorKind::MenuItemPane)
        ShowAll({m_menuBarTools}, false);
    if (kind != NodeEditorKind::ToolPane)
        ShowAll({m_toolBarTools}, false);
    if (kind != NodeEditorKind::BitmapEditor)
        ShowAll({m_bitmapTools}, false);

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
    wxToolBar* row = nullptr;
    switch (kind) {
    case NodeEditorKind::MenuItemPane: row = m_menuBarTools; break;
    case NodeEditorKind::ToolPane: row = m_toolBarTools; break;
    case NodeEditorKind::BitmapEditor: row = m_bitmapTools; break;
    default: break;
    }
    const int rowHeight = row ? row->GetSize().y : kContextRowHeight;
    m_editors->SetPaneTops(DialogPreviewTop(m_wideScreen, m_dialogToolRowHeight), EntryPaneTop(rowHeight));
}
