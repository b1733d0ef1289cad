// One menubar resource: a named function that builds and returns a menubar
// with its menus, and the XRC object of the same name. Its children are menu
// entries (MenuEntryItem); only those that are menus become menus of the
// menubar.
//
// Record after the base record (the entries as children): function name,
// no-translate flag, dockable flag.
#pragma once

#include "items/WindowWriters.h"
#include "model/ResourceItem.h"

class MenuEntryItem;
class wxMenuBar;

class MenuBarResourceItem : public ResourceItem
{
public:
    MenuBarResourceItem(const wxString& name, ResourceItem* parent);
    MenuBarResourceItem(RecordReader& in, ResourceItem* parent);

    bool Save(RecordWriter& out) const override;

    // The writer (MenuWriters.cpp). Code: the function that builds the
    // menubar, which sets the item counter to 0 (the menubar is item0);
    // Declarations: the entries' identifier constants and, in the C++
    // header, the prototype; Xrc: the menubar object with its menus.
    bool Write(CodeContext& ctx) override;
    // Reports the function name, then the entries'.
    void VisitCodeNames(CodeNameVisitor& visitor) const override;

#if wxUSE_GUI
    // A new live menubar for the test frame, which the caller owns. The live
    // menu identifier counter starts again, so the entries inside the menus
    // take 3, 4, 5 ... in depth-first order.
    wxMenuBar* BuildMenuBar();
#endif

    const wxString& GetFunctionName() const { return m_functionName; }
    // Sets the function name and the tree label; the caller updates the node.
    void SetFunctionName(const wxString& name);
    bool IsDockable() const { return m_dockable; }
    void SetDockable(bool dockable) { m_dockable = dockable; }

    // The menu entries among the children, and those of them that are menus.
    std::vector<MenuEntryItem*> GetEntries() const;
    std::vector<MenuEntryItem*> GetMenus() const;

private:
    bool WriteFunction(CodeContext& ctx);

    wxString m_functionName;
    bool m_dockable = false;
};
