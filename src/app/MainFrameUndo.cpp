// The main frame's undo and redo history: recording steps, taking them back
// and repeating them, the labels of the Undo and Redo menu items and the
// merging of consecutive layout edits of one element.
#include "app/MainFrame.h"

#include "app/CommandIds.h"
#include "items/DialogResourceItem.h"
#include "model/ResourceDocument.h"
#include "model/ResourceItem.h"
#include "views/EditorContext.h"

#include <wx/menu.h>

namespace
{

// A description shown as it is, not as a mnemonic.
wxString MenuText(const wxString& text)
{
    wxString shown = text;
    shown.Replace("&", "&&");
    return shown;
}

// A new label keeps the item's accelerator: without it in the label the
// toolkit drops the key (Ctrl-U would stop undoing after the first step).
void SetMenuLabel(wxMenuBar* menuBar, int id, const wxString& label)
{
    if (!menuBar)
        return;
    if (wxMenuItem* item = menuBar->FindItem(id)) {
        wxString accelerator = item->GetItemLabel().AfterFirst('\t');
        item->SetItemLabel(accelerator.empty() ? label : label + "\t" + accelerator);
    }
}

}  // namespace

bool MainFrame::PushUndo(int type, ResourceItem* item, const wxString& description)
{
    return AddStep(std::make_unique<UndoAction>(type, item, description));
}

bool MainFrame::AddStep(std::unique_ptr<UndoAction> step)
{
    if (!step->IsValid())
        return false;
    step->BindBitmapLists(*m_document);
    m_undoList.push_back(std::move(step));
    m_layoutEditMerge = false;
    m_paneEditMerge = false;
    m_redoList.clear();
    UpdateUndoLabels();
    return true;
}

bool MainFrame::RecordPaneEdit(int type, ResourceItem* item, const std::string& before, int field,
                               const wxString& description)
{
    if (m_paneEditMerge && field != EditorContext::kOwnStep && item == m_lastPaneItem && field == m_lastPaneField)
        return true;
    if (!AddStep(std::make_unique<UndoAction>(type, item, description, before)))
        return false;
    // Set only now: recording the step clears it.
    m_paneEditMerge = true;
    m_lastPaneItem = item;
    m_lastPaneField = field;
    return true;
}

void MainFrame::Undo()
{
    StepThroughHistory(m_undoList, m_redoList);
}

void MainFrame::Redo()
{
    StepThroughHistory(m_redoList, m_undoList);
}

void MainFrame::StepThroughHistory(UndoList& from, UndoList& to)
{
    if (from.empty())
        return;
    // A later layout edit must be a step of its own: merged into the step
    // just taken back or repeated, it would be lost from the history.
    m_layoutEditMerge = false;
    m_lastLayoutElement = nullptr;
    m_paneEditMerge = false;
    m_lastPaneItem = nullptr;
    // The editing panes show items that the step may delete or re-create.
    // The bitmap editor only lets go of its bitmap: the user's tool and
    // colours are no part of the document and stay as they were.
    CloseNodeEditors(true);
    m_editedDialog = nullptr;
    m_editedBitmapList = nullptr;
    m_editedMenuBar = nullptr;
    m_editedToolBar = nullptr;

    bool applied = ApplyNewestStep(from, to, *m_document, m_treeCtrl);
    // A pane opened by the selection changes of the step may show items
    // that the step replaced: the editor of the selection is built afresh,
    // or, for a bitmap, bound afresh.
    CloseNodeEditors(true);
    m_editedNode = ResourceNodeOf(m_treeCtrl->GetSelection());
    ShowNodeEditor();
    UpdateUndoLabels();
    if (applied)
        SetModified();
}

void MainFrame::ClearUndoHistory()
{
    m_undoList.clear();
    m_redoList.clear();
    m_layoutEditMerge = false;
    m_lastLayoutElement = nullptr;
    m_paneEditMerge = false;
    m_lastPaneItem = nullptr;
    UpdateUndoLabels();
}

void MainFrame::UpdateUndoLabels()
{
    wxMenuBar* menuBar = GetMenuBar();
    SetMenuLabel(menuBar, CmdUndo,
                 m_undoList.empty() ? _("Undo: None")
                                    : wxString::Format(_("Undo: %s"), MenuText(m_undoList.back()->GetDescription())));
    SetMenuLabel(menuBar, CmdRedo,
                 m_redoList.empty() ? _("Redo: None")
                                    : wxString::Format(_("Redo: %s"), MenuText(m_redoList.back()->GetDescription())));
}

bool MainFrame::BeginLayoutEdit()
{
    ResourceItem* element = GetSelectedElement();
    if (!element)
        return false;
    if (m_layoutEditMerge && element == m_lastLayoutElement)
        return true;
    ResourceItem* dialog = DialogOfElement(element);
    if (!dialog || !PushUndo(UndoDialogContent, dialog, _("Edit control layout")))
        return false;
    m_lastLayoutElement = element;
    // Set only now: recording the step clears it.
    m_layoutEditMerge = true;
    return true;
}
