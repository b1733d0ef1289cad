// The main frame's editing commands route to the command files with the
// frame's narrow design context; the frame itself only supplies its state.
#include "app/AddControlCommands.h"
#include "app/CommandIds.h"
#include "app/ClipboardFormats.h"
#include "app/CommandEnabling.h"
#include "app/DesignCommands.h"
#include "app/EditCommands.h"
#include "app/LayoutCommands.h"
#include "app/MainFrame.h"
#include "app/SizerCommands.h"
#include "items/BitmapListItem.h"
#include "items/DialogResourceItem.h"
#include "items/MenuBarItem.h"
#include "items/ToolBarItem.h"
#include "views/BitmapEditor.h"
#include "views/DialogPreview.h"
#include "views/NodeEditors.h"

#include <wx/menu.h>
#include <wx/spinctrl.h>
#include <wx/toolbar.h>
#include <wx/treectrl.h>

namespace
{

BitmapEditor* ShownBitmapEditor(const NodeEditors& editors)
{
    return dynamic_cast<BitmapEditor*>(editors.Pane(NodeEditorKind::BitmapEditor));
}

// Whether the menu item or tool that asks can carry a check mark: checking
// any other asserts.
bool CanCarryCheck(const wxUpdateUIEvent& event)
{
    wxObject* source = event.GetEventObject();
    if (auto* menu = wxDynamicCast(source, wxMenu)) {
        wxMenuItem* item = menu->FindItem(event.GetId());
        return item && item->IsCheckable();
    }
    if (auto* toolbar = wxDynamicCast(source, wxToolBar)) {
        wxToolBarToolBase* tool = toolbar->FindById(event.GetId());
        return tool && tool->CanBeToggled();
    }
    return false;
}

}  // namespace

DesignContext MainFrame::MakeDesignContext()
{
    DesignContext context;
    context.document = m_document.get();
    context.tree = m_treeCtrl;
    context.editedDialog = m_previewPanel ? m_editedDialog : nullptr;
    context.previewPanel = m_previewPanel;
    context.insertBefore = m_insertBefore;
    context.appendSizers = m_appendSizers;
    context.pushUndo = [this](int type, ResourceItem* item, const wxString& text) {
        return PushUndo(type, item, text);
    };
    context.beginLayoutEdit = [this]() { return BeginLayoutEdit(); };
    context.updatePreviewLayout = [this]() { UpdatePreviewLayout(); };
    context.showNodeEditor = [this]() { ShowNodeEditor(); };
    context.setModified = [this]() { SetModified(); };
    context.forget = [this](ResourceItem* item) {
        if (item == static_cast<ResourceItem*>(m_editedDialog))
            m_editedDialog = nullptr;
        if (item == static_cast<ResourceItem*>(m_editedBitmapList))
            m_editedBitmapList = nullptr;
        if (item == static_cast<ResourceItem*>(m_editedMenuBar))
            m_editedMenuBar = nullptr;
        if (item == static_cast<ResourceItem*>(m_editedToolBar))
            m_editedToolBar = nullptr;
        if (item == m_lastLayoutElement)
            m_lastLayoutElement = nullptr;
    };
    return context;
}

void MainFrame::RefreshSelectedTreeItem()
{
    wxTreeItemId node = m_treeCtrl->GetSelection();
    ResourceItem* tool = node.IsOk() ? ItemOfNode(m_treeCtrl, node) : nullptr;
    if (!tool || tool->GetKind() != desToolBarItem)
        return;
    m_editors->StoreEntryPane(tool);
    m_treeCtrl->SetItemText(node, tool->GetName());
    // The tree images of a separator and of every other tool.
    m_treeCtrl->SetItemImage(node, tool->GetSubKind() == desSpaceItem ? 5 : 2);
    m_modified = true;
}

// ---- Adding controls and sizers ------------------------------------------------

#define PANELSMITH_ADD_CONTROL(handler)            \
    void MainFrame::handler(wxCommandEvent& event) \
    {                                              \
        DesignContext context = MakeDesignContext(); \
        AddControl(context, event.GetId());        \
    }
PANELSMITH_ADD_CONTROL(OnAddButton)
PANELSMITH_ADD_CONTROL(OnAddCheckBox)
PANELSMITH_ADD_CONTROL(OnAddStaticText)
PANELSMITH_ADD_CONTROL(OnAddHorizontalStaticLine)
PANELSMITH_ADD_CONTROL(OnAddVerticalStaticLine)
PANELSMITH_ADD_CONTROL(OnAddTextCtrl)
PANELSMITH_ADD_CONTROL(OnAddMultiLineTextCtrl)
PANELSMITH_ADD_CONTROL(OnAddRadioBox)
PANELSMITH_ADD_CONTROL(OnAddRadioButton)
PANELSMITH_ADD_CONTROL(OnAddListBox)
PANELSMITH_ADD_CONTROL(OnAddComboBox)
PANELSMITH_ADD_CONTROL(OnAddChoice)
PANELSMITH_ADD_CONTROL(OnAddGauge)
PANELSMITH_ADD_CONTROL(OnAddSlider)
PANELSMITH_ADD_CONTROL(OnAddSpinButton)
PANELSMITH_ADD_CONTROL(OnAddSpinCtrl)
PANELSMITH_ADD_CONTROL(OnAddSpacer)
PANELSMITH_ADD_CONTROL(OnAddForeignControl)
PANELSMITH_ADD_CONTROL(OnAddStaticBitmap)
PANELSMITH_ADD_CONTROL(OnAddBitmapButton)
PANELSMITH_ADD_CONTROL(OnAddListCtrl)
PANELSMITH_ADD_CONTROL(OnAddTreeCtrl)
PANELSMITH_ADD_CONTROL(OnAddSplitterWindow)
PANELSMITH_ADD_CONTROL(OnAddGrid)
PANELSMITH_ADD_CONTROL(OnAddPanel)
PANELSMITH_ADD_CONTROL(OnAddScrolledWindow)
PANELSMITH_ADD_CONTROL(OnAddNotebook)
#undef PANELSMITH_ADD_CONTROL

void MainFrame::OnInsertBefore(wxCommandEvent&)
{
    m_insertBefore = true;
}

void MainFrame::OnInsertAfter(wxCommandEvent&)
{
    m_insertBefore = false;
}

void MainFrame::OnAppendSizers(wxCommandEvent&)
{
    m_appendSizers = true;
}

void MainFrame::OnInsertSizers(wxCommandEvent&)
{
    m_appendSizers = false;
}

void MainFrame::OnAddSizer(wxCommandEvent& event)
{
    DesignContext context = MakeDesignContext();
    AddSizer(context, event.GetId());
}

void MainFrame::OnEditElement(wxCommandEvent&)
{
    if (GetSelectedElement())
        EditNode(m_treeCtrl->GetSelection());
}

// ---- Layout ------------------------------------------------------------------------

#define PANELSMITH_LAYOUT(handler)                 \
    void MainFrame::handler(wxCommandEvent& event) \
    {                                              \
        DesignContext context = MakeDesignContext(); \
        ApplyLayoutCommand(context, event.GetId()); \
    }
PANELSMITH_LAYOUT(OnBorderNone)
PANELSMITH_LAYOUT(OnBorderAll)
PANELSMITH_LAYOUT(OnBorderLeft)
PANELSMITH_LAYOUT(OnBorderRight)
PANELSMITH_LAYOUT(OnBorderTop)
PANELSMITH_LAYOUT(OnBorderBottom)
PANELSMITH_LAYOUT(OnShrinkBorder)
PANELSMITH_LAYOUT(OnGrowBorder)
PANELSMITH_LAYOUT(OnAlignRight)
PANELSMITH_LAYOUT(OnAlignLeft)
PANELSMITH_LAYOUT(OnAlignTop)
PANELSMITH_LAYOUT(OnAlignBottom)
PANELSMITH_LAYOUT(OnCentreVertically)
PANELSMITH_LAYOUT(OnCentreHorizontally)
PANELSMITH_LAYOUT(OnExpandVertically)
PANELSMITH_LAYOUT(OnExpandHorizontally)
PANELSMITH_LAYOUT(OnProportional)
PANELSMITH_LAYOUT(OnAdjustMinSize)
PANELSMITH_LAYOUT(OnFixedMinSize)
#undef PANELSMITH_LAYOUT

void MainFrame::OnGrowHorizontally(wxCommandEvent&)
{
    DesignContext context = MakeDesignContext();
    ResizeElement(context, true, 10);
}

void MainFrame::OnGrowVertically(wxCommandEvent&)
{
    DesignContext context = MakeDesignContext();
    ResizeElement(context, false, 10);
}

void MainFrame::OnShrinkHorizontally(wxCommandEvent&)
{
    DesignContext context = MakeDesignContext();
    ResizeElement(context, true, -10);
}

void MainFrame::OnShrinkVertically(wxCommandEvent&)
{
    DesignContext context = MakeDesignContext();
    ResizeElement(context, false, -10);
}

void MainFrame::OnStretchFactor(wxCommandEvent& event)
{
    DesignContext context = MakeDesignContext();
    ApplyStretchFactor(context, event.GetId());
}

void MainFrame::OnOptionSpin(wxSpinEvent& event)
{
    DesignContext context = MakeDesignContext();
    ApplyOptionSpin(context, event.GetPosition());
}

// ---- Edit --------------------------------------------------------------------------

void MainFrame::OnUndo(wxCommandEvent&)
{
    Undo();
}

void MainFrame::OnRedo(wxCommandEvent&)
{
    Redo();
}

void MainFrame::OnCopy(wxCommandEvent&)
{
    DesignContext context = MakeDesignContext();
    if (CopySelection(context, EditPanes{ShownBitmapEditor(*m_editors), this}) && m_clipboardFormats)
        m_clipboardFormats->Invalidate();
}

void MainFrame::OnCut(wxCommandEvent&)
{
    DesignContext context = MakeDesignContext();
    CutSelection(context, EditPanes{ShownBitmapEditor(*m_editors), this});
    if (m_clipboardFormats)
        m_clipboardFormats->Invalidate();
}

void MainFrame::OnPaste(wxCommandEvent&)
{
    DesignContext context = MakeDesignContext();
    PasteIntoSelection(context, EditPanes{ShownBitmapEditor(*m_editors), this});
}

void MainFrame::DeleteSelection(wxCommandEvent&)
{
    DesignContext context = MakeDesignContext();
    DeleteSelectedNode(context, EditPanes{ShownBitmapEditor(*m_editors), this});
}

void MainFrame::DeleteSelection()
{
    // Asked by a key or popup of a preview control, whose window the delete
    // destroys: it runs once that event is done.
    CallAfter([this]() {
        wxCommandEvent event(wxEVT_MENU, CmdDelete);
        DeleteSelection(event);
    });
}

// ---- Enabling ------------------------------------------------------------------

void MainFrame::OnUpdateUI(wxUpdateUIEvent& event)
{
    if (!m_treeCtrl || !m_editors)
        return;
    if (!m_clipboardFormats)
        m_clipboardFormats = std::make_unique<ClipboardFormats>(this);

    EnablingInputs in;
    wxTreeItemId node = m_treeCtrl->GetSelection();
    in.nodeSelected = node.IsOk();
    in.item = in.nodeSelected ? ItemOfNode(m_treeCtrl, node) : nullptr;
    in.previewShown = m_previewPanel != nullptr;
    if (BitmapEditor* editor = ShownBitmapEditor(*m_editors)) {
        in.bitmapEditorShown = true;
        in.bitmapHasSelection = editor->HasSelection();
        in.bitmapTool = editor->GetTool();
        in.pickingColour = editor->IsPickingColour();
    }
    in.undoCount = m_undoList.size();
    in.redoCount = m_redoList.size();
    in.insertBefore = m_insertBefore;
    in.appendSizers = m_appendSizers;
    in.clipboardOffers = [this](ClipFormat format) { return m_clipboardFormats->Offers(format); };

    CommandState state = DecideCommand(event.GetId(), in);
    if (state.setEnabled)
        event.Enable(state.enabled);
    if (state.setChecked && CanCarryCheck(event))
        event.Check(state.checked);
    if (!state.setEnabled && !state.setChecked)
        event.Skip();
}
