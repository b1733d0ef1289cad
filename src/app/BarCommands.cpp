// Commands on menubar and toolbar resources: add them, edit their
// properties, try them in a test frame, and add menus, menu items,
// separators and tools.
#include "app/FunctionNamePrompt.h"
#include "app/MainFrame.h"
#include "items/DocumentBuilding.h"
#include "items/EntryListItems.h"
#include "items/MenuBarItem.h"
#include "items/MenuEntryItem.h"
#include "items/SizerChildItem.h"
#include "items/SpinItems.h"
#include "items/TextCtrlItem.h"
#include "items/ToolBarItem.h"
#include "items/ToolItem.h"
#include "model/ResourceDocument.h"
#include "views/ResourceDialogs.h"
#include "views/TestFrames.h"

#include <wx/treectrl.h>

namespace {

const long kResourceDialogStyle = wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX;
const long kTestFrameStyle = wxCAPTION | wxCLIP_CHILDREN | wxSYSTEM_MENU | wxRESIZE_BORDER | wxCLOSE_BOX |
                             wxMINIMIZE_BOX | wxMAXIMIZE_BOX;

const FunctionNamePromptTexts kAddMenuBarPrompt = {
    wxTRANSLATE("Add menubar"),
    wxTRANSLATE("Name of the new menubar function:"),
    wxTRANSLATE("Invalid name or name already in use."),
};

const FunctionNamePromptTexts kAddToolBarPrompt = {
    wxTRANSLATE("Add toolbar"),
    wxTRANSLATE("Name of the new toolbar function:"),
    wxTRANSLATE("Invalid name or name already in use."),
};

// The resource that owns item: item itself when it is of kind resourceKind,
// else the first such ancestor of an entry of kind entryKind.
ResourceItem* OwningResource(ResourceItem* item, int resourceKind, int entryKind)
{
    if (!item || (item->GetKind() != resourceKind && item->GetKind() != entryKind))
        return nullptr;
    while (item && item->GetKind() != resourceKind)
        item = item->GetParent();
    return item;
}

// Where a new menu entry or tool goes: its parent and position, by the
// selection and the insert mode. False when the selection takes none.
bool PlaceNewEntry(MainFrame& frame, bool forMenus, ResourceItem** parent, int* position)
{
    ResourceItem* selected = frame.GetSelectedNode();
    if (!selected)
        return false;
    const int kind = selected->GetKind(), subKind = selected->GetSubKind();
    const bool container = forMenus ? kind == desMenuBar || (kind == desMenuItem && subKind == desMenuItemSubMenu)
                                    : kind == desToolBar;
    const bool sibling = forMenus ? kind == desMenuItem && subKind != desMenuItemSubMenu : kind == desToolBarItem;
    if (container) {
        *parent = selected;
        *position = frame.m_insertBefore ? 0 : -1;
        return true;
    }
    if (sibling && selected->GetParent()) {
        *parent = selected->GetParent();
        const int index = (*parent)->IndexOf(selected);
        *position = frame.m_insertBefore ? index : index + 1;
        return true;
    }
    return false;
}

struct MenuEntryKind
{
    int subKind;
    const char* label;
    int image, selectedImage;
    const char* undoText;
};

const int kSubMenuImage = 7;
const int kEntryImage = 2;

void AddMenuEntry(MainFrame& frame, const MenuEntryKind& kind)
{
    ResourceItem* parent = nullptr;
    int position = -1;
    if (!PlaceNewEntry(frame, true, &parent, &position))
        return;
    auto* entry = new MenuEntryItem(parent);
    entry->SetType(desMenuItem, kind.subKind, 0);
    entry->SetName(wxGetTranslation(kind.label));
    entry->SetLabel(wxGetTranslation(kind.label));
    entry->SetTreeImages(kind.image, kind.selectedImage);
    parent->InsertChildInTree(entry, frame.m_treeCtrl, position, nullptr);
    frame.PushUndo(UndoMenuEntryAdded, entry, wxGetTranslation(kind.undoText));
    frame.SetModified();
}

// A tool and, for the tools that hold a control, the control's item.
struct ToolKind
{
    int subKind;
    const char* label;
    bool translated;
    const char* undoText;
    WindowItem* (*control)(ResourceItem* tool);
};

NewControlArgs EmbeddedArgs(ResourceItem* tool, const char* idName, int style, int width)
{
    const int kNewElementFlags = SizerAlignCenterHorizontal | SizerAlignCenterVertical | SizerAll;
    return NewControlArgs(tool, idName).Sizer(0, kNewElementFlags, 5).Style(style).Size(width, 20, false, true);
}

const ToolKind kToolKinds[] = {
    {desSpaceItem, wxTRANSLATE("Spacer"), true, wxTRANSLATE("Add toolbar spacer"), nullptr},
    {desButtonItem, "Button", false, wxTRANSLATE("Add toolbar button"), nullptr},
    {desToggleButtonItem, "ToggleButton", false, wxTRANSLATE("Add toolbar toggle button"), nullptr},
    {desChoiceItem, "wxChoice", false, wxTRANSLATE("Add wxChoice"),
     [](ResourceItem* tool) -> WindowItem* {
         return new ChoiceItem(EmbeddedArgs(tool, "ID_CHOICE", 0, 100), wxArrayString());
     }},
    {desComboBoxItem, "wxComboBox", false, wxTRANSLATE("Add wxComboBox"),
     [](ResourceItem* tool) -> WindowItem* {
         return new ComboBoxItem(EmbeddedArgs(tool, "ID_COMBO", 0x20 /* wxCB_DROPDOWN */, 100), wxArrayString());
     }},
    {desSpinCtrlItem, "wxSpinCtrl", false, wxTRANSLATE("Add wxSpinCtrl"),
     [](ResourceItem* tool) -> WindowItem* { return new SpinCtrlItem(EmbeddedArgs(tool, "ID_SPINCTRL", 0, 100)); }},
    {desTextCtrlItem, "wxTextCtrl", false, wxTRANSLATE("Add wxTextCtrl"),
     [](ResourceItem* tool) -> WindowItem* {
         return new TextCtrlItem(EmbeddedArgs(tool, "ID_TEXTCTRL", 0, 80), wxString());
     }},
};

void AddTool(MainFrame& frame, int subKind)
{
    const ToolKind* kind = nullptr;
    for (const ToolKind& candidate : kToolKinds)
        if (candidate.subKind == subKind)
            kind = &candidate;
    ResourceItem* parent = nullptr;
    int position = -1;
    if (!kind || !PlaceNewEntry(frame, false, &parent, &position))
        return;
    auto* tool = new ToolItem(parent, kind->subKind,
                              kind->translated ? wxGetTranslation(kind->label) : wxString(kind->label));
    parent->InsertChildInTree(tool, frame.m_treeCtrl, position, nullptr);
    if (kind->control)
        tool->SetControl(kind->control(tool));
    frame.PushUndo(UndoToolAdded, tool, wxGetTranslation(kind->undoText));
    frame.SetModified();
}

}  // namespace

// ---- Resources -----------------------------------------------------------------------

void MainFrame::OnAddMenuBar(wxCommandEvent&)
{
    wxString name;
    if (!PromptFunctionName(this, *m_document, kAddMenuBarPrompt, "MyMenuBarFunc", &name))
        return;
    MenuBarResourceItem* menuBar = AddMenuBar(*m_document, name, m_treeCtrl, true);
    if (!menuBar)
        return;
    PushUndo(UndoMenuBarAdded, menuBar, _("Add menubar"));
    ShowNodeEditor();
    SetModified();
}

void MainFrame::OnAddToolBar(wxCommandEvent&)
{
    wxString name;
    if (!PromptFunctionName(this, *m_document, kAddToolBarPrompt, "MyToolBarFunc", &name))
        return;
    ToolBarResourceItem* toolBar = AddToolBar(*m_document, name, m_treeCtrl, true);
    if (!toolBar)
        return;
    PushUndo(UndoToolBarAdded, toolBar, _("Add toolbar"));
    ShowNodeEditor();
    SetModified();
}

void MainFrame::OnEditMenuBar(wxCommandEvent&)
{
    EditMenuBarResource(
        dynamic_cast<MenuBarResourceItem*>(OwningResource(GetSelectedNode(), desMenuBar, desMenuItem)));
}

void MainFrame::OnEditToolBar(wxCommandEvent&)
{
    EditToolBarResource(
        dynamic_cast<ToolBarResourceItem*>(OwningResource(GetSelectedNode(), desToolBar, desToolBarItem)));
}

void MainFrame::EditMenuBarResource(MenuBarResourceItem* menuBar)
{
    if (!menuBar)
        return;
    MenuBarDialog dialog(this, wxID_ANY, _("wxMenuBar dialog"), menuBar, wxDefaultPosition, wxDefaultSize,
                         kResourceDialogStyle);
    if (dialog.ShowModal() == wxID_OK)
        SetModified();
}

void MainFrame::EditToolBarResource(ToolBarResourceItem* toolBar)
{
    if (!toolBar)
        return;
    ToolBarDialog dialog(this, wxID_ANY, _("wxToolBar dialog"), toolBar, wxDefaultPosition, wxDefaultSize,
                         kResourceDialogStyle);
    if (dialog.ShowModal() == wxID_OK)
        SetModified();
}

void MainFrame::OnTestMenuBar(wxCommandEvent&)
{
    if (!OwningResource(GetSelectedNode(), desMenuBar, desMenuItem))
        return;
    auto* frame = new MenuBarTestFrame(this, wxID_ANY, _("Test menubar"), wxPoint(20, 20), wxSize(300, 200),
                                       kTestFrameStyle);
    frame->Show();
}

void MainFrame::OnTestToolBar(wxCommandEvent&)
{
    if (!OwningResource(GetSelectedNode(), desToolBar, desToolBarItem))
        return;
    auto* frame = new ToolBarTestFrame(this, wxID_ANY, _("Toolbar test"), wxPoint(30, 30), wxSize(400, 300),
                                       kTestFrameStyle);
    frame->Show();
}

// ---- Menu entries --------------------------------------------------------------------

void MainFrame::OnAddSubMenu(wxCommandEvent&)
{
    AddMenuEntry(*this, {desMenuItemSubMenu, wxTRANSLATE("Menu"), kSubMenuImage, kSubMenuImage,
                         wxTRANSLATE("Add menu")});
}

void MainFrame::OnAddMenuItem(wxCommandEvent&)
{
    AddMenuEntry(*this, {desMenuItemNormal, wxTRANSLATE("Menu item"), kEntryImage, -1, wxTRANSLATE("Add menu item")});
}

void MainFrame::OnAddMenuSeparator(wxCommandEvent&)
{
    AddMenuEntry(*this, {desMenuItemSeparator, wxTRANSLATE("Menu separator"), kEntryImage, -1,
                         wxTRANSLATE("Add menu separator")});
}

// ---- Tools ---------------------------------------------------------------------------

void MainFrame::OnAddToolSpacer(wxCommandEvent&)
{
    AddTool(*this, desSpaceItem);
}

void MainFrame::OnAddToolButton(wxCommandEvent&)
{
    AddTool(*this, desButtonItem);
}

void MainFrame::OnAddToolToggleButton(wxCommandEvent&)
{
    AddTool(*this, desToggleButtonItem);
}

void MainFrame::OnAddToolChoice(wxCommandEvent&)
{
    AddTool(*this, desChoiceItem);
}

void MainFrame::OnAddToolComboBox(wxCommandEvent&)
{
    AddTool(*this, desComboBoxItem);
}

void MainFrame::OnAddToolTextCtrl(wxCommandEvent&)
{
    AddTool(*this, desTextCtrlItem);
}

void MainFrame::OnAddToolSpinCtrl(wxCommandEvent&)
{
    AddTool(*this, desSpinCtrlItem);
}
