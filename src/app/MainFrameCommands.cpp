// The contexts the frame builds for its commands and panes, and the state
// the commands' rules read in update-UI.
#include "app/ClipboardFormats.h"
#include "app/CommandEnabling.h"
#include "app/CommandIds.h"
#include "app/DesignCommands.h"
#include "app/EditCommands.h"
#include "app/LayoutCommands.h"
#include "app/MainFrame.h"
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

// Whether the menu item or tool that asks can carry a check mark: checking
// any other asserts.
bool CanCarryCheck(const wxUpdateUIEvent& event)
{
    // The object that sent the event decides where its id is looked up: a menu searches its own
    // items and submenus, a toolbar its tools. Either lookup may find nothing, which counts as no
    // check mark.
    wxObject* source = event.GetEventObject();
    if (auto* menu = dynamic_cast<wxMenu*>(source)) {
        wxMenuItem* item = menu->FindItem(event.GetId());
        return item && item->IsCheckable();
    }
    if (auto* toolbar = dynamic_cast<wxToolBar*>(source)) {
        wxToolBarToolBase* tool = toolbar->FindById(event.GetId());
        return tool && tool->CanBeToggled();
    }
    return false;
}

}  // namespace

// Null while no bitmap editor pane exists, since the cast of a null pane is null too; callers test
// the result before use.
BitmapEditor* MainFrame::ShownBitmapEditor() const
{
    return dynamic_cast<BitmapEditor*>(m_editors->Pane(NodeEditorKind::BitmapEditor));
}

void MainFrame::ClipboardChanged()
{
    // The formats object is made by the first update-UI event that gets that far, so before then
    // there is nothing to invalidate.
    if (m_clipboardFormats)
        m_clipboardFormats->Invalidate();
}

CommandContext MainFrame::MakeCommandContext()
{
    CommandContext context;
    context.frame = this;
    context.design = MakeDesignContext();
    return context;
}

// Pointers and flags are copied as they stand now, while the callbacks capture the frame and act
// on its state when called. A context is therefore built for each use and must not outlive the
// frame.
DesignContext MainFrame::MakeDesignContext()
{
    DesignContext context;
    context.document = m_document.get();
    context.tree = m_treeCtrl;
    // Closing the panes clears the preview panel but leaves m_editedDialog set, so the dialog is
    // handed on only while a preview shows it.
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
    // The frame holds plain pointers to items it last showed or laid out. Each one equal to the
    // given item is cleared, so none is left dangling; children of the item are not looked for.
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

// ---- Commands ----------------------------------------------------------------------

void MainFrame::OnOptionSpin(wxSpinEvent& event)
{
    DesignContext context = MakeDesignContext();
    ApplyOptionSpin(context, event.GetPosition());
}

void MainFrame::DeleteSelection()
{
    // Asked by a key or popup of a preview control, whose window the delete
    // destroys: it runs once that event is done.
    CallAfter([this]() {
        // Built inside the deferred call, so the context holds the tree, preview and flags as they
        // are when the delete runs.
        DesignContext context = MakeDesignContext();
        DeleteSelectedNode(context, EditPanes{ShownBitmapEditor(), this});
    });
}

// ---- Enabling ------------------------------------------------------------------

void MainFrame::OnUpdateUI(wxUpdateUIEvent& event)
{
    // Update-UI events can arrive while the frame is still being built, before the tree and panes
    // exist.
    if (!m_treeCtrl || !m_editors)
        return;
    if (!m_clipboardFormats)
        m_clipboardFormats = std::make_unique<ClipboardFormats>(this);

    EnablingInputs in;
    wxTreeItemId node = m_treeCtrl->GetSelection();
    in.nodeSelected = node.IsOk();
    // An invalid node is never looked up: with nothing selected the item stays null.
    in.item = in.nodeSelected ? ItemOfNode(m_treeCtrl, node) : nullptr;
    in.previewShown = m_previewPanel != nullptr;
    if (BitmapEditor* editor = ShownBitmapEditor()) {
        in.bitmapEditorShown = true;
        in.bitmapHasSelection = editor->HasSelection();
        in.bitmapTool = editor->GetTool();
        in.pickingColour = editor->IsPickingColour();
    }
    in.undoCount = m_undoList.size();
    in.redoCount = m_redoList.size();
    in.insertBefore = m_insertBefore;
    in.appendSizers = m_appendSizers;
    // Passed as a call, so the clipboard formats are consulted only when a command's rule asks for
    // them.
    in.clipboardOffers = [this](ClipFormat format) { return m_clipboardFormats->Offers(format); };

    CommandState state = DecideCommand(event.GetId(), in);
    if (state.setEnabled)
        event.Enable(state.enabled);
    if (state.setChecked && CanCarryCheck(event))
        event.Check(state.checked);
    // With neither state decided, the event goes on to other handlers. A check that was decided
    // but cannot be carried is dropped without skipping.
    if (!state.setEnabled && !state.setChecked)
        event.Skip();
}
