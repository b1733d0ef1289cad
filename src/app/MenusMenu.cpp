// The Menus menu: add a menubar, edit its properties, try it in a test
// frame, and add submenus, menu items and separators.
#include "app/BarCommands.h"
#include "app/CommandContext.h"
#include "app/CommandIds.h"
#include "app/FunctionNamePrompt.h"
#include "items/DocumentBuilding.h"
#include "items/MenuBarItem.h"
#include "items/MenuEntryItem.h"
#include "model/ResourceDocument.h"
#include "model/UndoAction.h"
#include "views/ResourceDialogs.h"
#include "views/TestFrames.h"

#include <wx/frame.h>
#include <wx/intl.h>
#include <wx/treectrl.h>

namespace {

using Context = CommandContext;

const long kResourceDialogStyle = wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX;
const long kTestFrameStyle = wxCAPTION | wxCLIP_CHILDREN | wxSYSTEM_MENU | wxRESIZE_BORDER | wxCLOSE_BOX |
                             wxMINIMIZE_BOX | wxMAXIMIZE_BOX;

const FunctionNamePromptTexts kAddMenuBarPrompt = {
    wxTRANSLATE("Add menubar"),
    wxTRANSLATE("Name of the new menubar function:"),
    wxTRANSLATE("Invalid name or name already in use."),
};

// The call with four arguments below is another overload, not a recursion. A cancelled prompt or a
// null result leaves before anything is recorded. The undo step comes after the menubar exists,
// because it takes the new item.
void AddMenuBar(Context& c)
{
    wxString name;
    if (!PromptFunctionName(c.Window(), c.Document(), kAddMenuBarPrompt, "MyMenuBarFunc", &name))
        return;
    MenuBarResourceItem* menuBar = AddMenuBar(c.Document(), name, c.Tree(), true);
    if (!menuBar)
        return;
    c.design.pushUndo(UndoMenuBarAdded, menuBar, _("Add menubar"));
    c.design.showNodeEditor();
    c.design.setModified();
}

// Null when the selection leads to no menubar resource; callers have to check.
MenuBarResourceItem* SelectedMenuBar(const Context& c)
{
    return dynamic_cast<MenuBarResourceItem*>(OwningResource(c.SelectedNode(), desMenuBar, desMenuItem));
}

// The selected menubar is only a condition here and isn't handed to the frame. The frame is a
// child of the main window and is not modal, so the command returns while it is still open.
void TestMenuBar(Context& c)
{
    if (!SelectedMenuBar(c))
        return;
    auto* frame = new MenuBarTestFrame(c.Window(), wxID_ANY, _("Test menubar"), wxPoint(20, 20), wxSize(300, 200),
                                       kTestFrameStyle);
    frame->Show();
}

struct NewEntry
{
    int subKind;
    const char* label;
    int image, selectedImage;
    const char* undoText;
};

const int kSubMenuImage = 7;
const int kEntryImage = 2;

// The kind is a template argument so that each instance has the plain signature a command row
// needs. AddEntry<desMenuItemSeparator>, for example, picks the third row: label "Menu separator",
// image 2, undo text "Add menu separator". The local table is distinct from the menu layout of the
// same name below.
template <int subKind>
void AddEntry(Context& c)
{
    static const NewEntry kMenusEntries[] = {
        {desMenuItemSubMenu, wxTRANSLATE("Menu"), kSubMenuImage, kSubMenuImage, wxTRANSLATE("Add menu")},
        {desMenuItemNormal, wxTRANSLATE("Menu item"), kEntryImage, -1, wxTRANSLATE("Add menu item")},
        {desMenuItemSeparator, wxTRANSLATE("Menu separator"), kEntryImage, -1, wxTRANSLATE("Add menu separator")},
    };
    const NewEntry* kind = nullptr;
    for (const NewEntry& candidate : kMenusEntries)
        if (candidate.subKind == subKind)
            kind = &candidate;
    // Both are filled in by PlaceNewEntry and used only when it returns true. The entry is
    // allocated after this check, so the early return leaves nothing behind.
    ResourceItem* parent = nullptr;
    int position = -1;
    if (!kind || !PlaceNewEntry(c, true, &parent, &position))
        return;
    auto* entry = new MenuEntryItem(parent);
    entry->SetType(desMenuItem, kind->subKind, 0);
    entry->SetName(wxGetTranslation(kind->label));
    entry->SetLabel(wxGetTranslation(kind->label));
    entry->SetTreeImages(kind->image, kind->selectedImage);
    // The entry has its type, texts and images before it goes into the tree, and the undo step is
    // recorded once it is in place.
    parent->InsertChildInTree(entry, c.Tree(), position, nullptr);
    c.design.pushUndo(UndoMenuEntryAdded, entry, wxGetTranslation(kind->undoText));
    c.design.setModified();
}

// For commands that need just a menubar to work on, such as adding a submenu. Adding an item or a
// separator uses the stricter Entry, as a menubar's top level holds only menus.
bool BarOrEntry(const Context& c)
{
    const Selection s = c.Selected();
    return s.menubar || s.menuEntry;
}

bool Entry(const Context& c)
{
    return c.Selected().menuEntry;
}

// The edit row looks up the menubar when the command runs, not when the table is built. In the
// last label the text after the tab is the accelerator.
const MainCommandRow kMenusRows[] = {
    {{CmdAddMenuBar, AddMenuBar, nullptr, nullptr, wxTRANSLATE("Add menubar..."),
      wxTRANSLATE("Create new menubar and add it to the project")}},
    {{CmdEditMenuBar, [](Context& c) { EditMenuBarResource(c, SelectedMenuBar(c)); }, BarOrEntry, nullptr,
      wxTRANSLATE("Edit menubar..."), wxTRANSLATE("Edit menubar properties...")}},
    {{CmdAddSubMenu, AddEntry<desMenuItemSubMenu>, BarOrEntry, nullptr, wxTRANSLATE("Add sub menu"),
      wxTRANSLATE("Add sub menu")}},
    {{CmdAddMenuItem, AddEntry<desMenuItemNormal>, Entry, nullptr, wxTRANSLATE("Add menu item"),
      wxTRANSLATE("Add menu item")}},
    {{CmdAddMenuSeparator, AddEntry<desMenuItemSeparator>, Entry, nullptr, wxTRANSLATE("Add menu separator"),
      wxTRANSLATE("Add menu separator")}},
    {{CmdTestMenuBar, TestMenuBar, BarOrEntry, nullptr, wxTRANSLATE("&Test menubar...\tF7"),
      wxTRANSLATE("Test currently selected menubar")}},
};

// Sets the order shown, independently of the rows above. An id listed here needs a row, or it is
// drawn as a separator like the two zero entries.
const MenuLayoutEntry kMenusEntries[] = {
    {CmdAddMenuBar, nullptr}, {CmdEditMenuBar, nullptr},      {0, nullptr},
    {CmdAddSubMenu, nullptr}, {CmdAddMenuItem, nullptr},      {CmdAddMenuSeparator, nullptr},
    {0, nullptr},             {CmdTestMenuBar, nullptr},
};
const MenuLayout kMenusLayout = {wxTRANSLATE("Me&nus"), kMenusEntries, WXSIZEOF(kMenusEntries), true};

}  // namespace

// Null is accepted and does nothing, so callers can pass the result of a failed cast. The document
// counts as modified only after OK, and no undo step is recorded here.
void EditMenuBarResource(CommandContext& c, MenuBarResourceItem* menuBar)
{
    if (!menuBar)
        return;
    MenuBarDialog dialog(c.Window(), wxID_ANY, _("wxMenuBar dialog"), menuBar, wxDefaultPosition, wxDefaultSize,
                         kResourceDialogStyle);
    if (dialog.ShowModal() == wxID_OK)
        c.design.setModified();
}

const MainMenu& MenusMenu()
{
    static const MainMenu menu = {&kMenusLayout, kMenusRows, WXSIZEOF(kMenusRows)};
    return menu;
}
