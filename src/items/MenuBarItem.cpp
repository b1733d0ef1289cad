/*
 * Keeps a menubar resource, moves it to and from records and builds the live menubar from it. The
 * entries are children in the base class's tree; GetEntries filters them by type, and BuildMenuBar
 * asks each for its menu. Reading and Save must handle the fields in the same order, and the live
 * identifier counter must be reset before the first menu is built.
 */
#include "items/MenuBarItem.h"

#include "items/MenuEntryItem.h"
#include "model/CodeNames.h"
#include "model/Record.h"

#if wxUSE_GUI
#include <wx/menu.h>
#endif

namespace {

// Indexes in the resource tree's image list.
const int kMenuBarImage = 6;

}  // namespace

MenuBarResourceItem::MenuBarResourceItem(const wxString& name, ResourceItem* parent)
    : ResourceItem(parent), m_functionName(name)
{
    SetType(desMenuBar, 0, 0);
    SetName(name);
    SetTreeImages(kMenuBarImage, kMenuBarImage);
}

// The base constructor has already read its part of the record, so these reads start at the
// function name and must follow the order of Save.
MenuBarResourceItem::MenuBarResourceItem(RecordReader& in, ResourceItem* parent) : ResourceItem(in, parent)
{
    SetTreeImages(kMenuBarImage, kMenuBarImage);
    in.ReadString(m_functionName);
    SetNoTranslate(in.ReadBool32());
    m_dockable = in.ReadBool32();
}

bool MenuBarResourceItem::Save(RecordWriter& out) const
{
    ResourceItem::Save(out);
    out.WriteString(m_functionName);
    out.WriteBool32(GetNoTranslate());
    out.WriteBool32(m_dockable);
    return true;
}

void MenuBarResourceItem::SetFunctionName(const wxString& name)
{
    m_functionName = name;
    SetName(name);
}

std::vector<MenuEntryItem*> MenuBarResourceItem::GetEntries() const
{
    std::vector<MenuEntryItem*> entries;
    for (ResourceItem* child : GetChildren())
        if (auto* entry = dynamic_cast<MenuEntryItem*>(child))
            entries.push_back(entry);
    return entries;
}

std::vector<MenuEntryItem*> MenuBarResourceItem::GetMenus() const
{
    std::vector<MenuEntryItem*> menus;
    for (MenuEntryItem* entry : GetEntries())
        if (entry->IsMenu())
            menus.push_back(entry);
    return menus;
}

void MenuBarResourceItem::VisitCodeNames(CodeNameVisitor& visitor) const
{
    visitor.Name(*this, CodeNameKind::FunctionName, m_functionName, -1);
    ResourceItem::VisitCodeNames(visitor);
}

#if wxUSE_GUI

// ---- Live menubar and tree (window program only)

wxMenuBar* MenuBarResourceItem::BuildMenuBar()
{
    // Has to come before the loop, as the entries count on from here across all the menus.
    LiveMenuIdCounter = 2;
    auto* menuBar = new wxMenuBar(m_dockable ? wxMB_DOCKABLE : 0);
    for (MenuEntryItem* entry : GetEntries()) {
        // An entry that is no menu gives null without using a number. Append hands the menu over
        // to the menubar.
        wxMenu* menu = entry->BuildMenu();
        if (!menu)
            continue;
        menuBar->Append(menu, entry->LiveLabel());
    }
    return menuBar;
}

#endif  // wxUSE_GUI
