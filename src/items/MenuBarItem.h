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

    // The code writers (MenuWriters.cpp). Each sets the item counter to 0:
    // the menubar is item0.
    bool WriteCpp(wxTextOutputStream& out, int& counter) override;
    bool WriteCppHeaderDecls(wxTextOutputStream& out, wxArrayString& declared) override;
    bool WritePython(wxTextOutputStream& out, int& counter, wxArrayString& declared) override;
    bool WriteCSharp(wxTextOutputStream& out, int& counter, wxArrayString& declared) override;
    bool WriteXrc(wxTextOutputStream& out, int indent) override;
    bool WritePerl(wxTextOutputStream& out, int& counter, wxArrayString& declared) override;
    bool IsFunctionNameFree(const wxString& name) const override;

    // A new live menubar for the test frame, which the caller owns. The live
    // menu identifier counter starts again, so the entries inside the menus
    // take 3, 4, 5 ... in depth-first order.
    wxMenuBar* BuildMenuBar();
    // Adds the menubar (root) and its entries to the wizard's empty tree.
    void FillMenuTree(wxTreeCtrl* tree);

    const wxString& GetFunctionName() const { return m_functionName; }
    // Sets the function name and the tree label; the caller updates the node.
    void SetFunctionName(const wxString& name);
    bool IsDockable() const { return m_dockable; }
    void SetDockable(bool dockable) { m_dockable = dockable; }

    // The menu entries among the children, and those of them that are menus.
    std::vector<MenuEntryItem*> GetEntries() const;
    std::vector<MenuEntryItem*> GetMenus() const;

private:
    bool WriteFunction(CodeLanguage language, wxTextOutputStream& out, int& counter, wxArrayString& declared);

    wxString m_functionName;
    bool m_dockable = false;
};
