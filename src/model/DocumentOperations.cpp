// The document's operations on its groups as a whole: name and reference
// checks, adding source-file entries, and filling the resource tree.
#include "model/Groups.h"
#include "model/ResourceDocument.h"

#include <wx/filename.h>
#if wxUSE_GUI
#include <wx/treectrl.h>
#endif

bool ResourceDocument::IsFunctionNameFree(const wxString& name) const
{
    return bitmapLists->IsFunctionNameFree(name) && dialogs->IsFunctionNameFree(name) &&
           toolBars->IsFunctionNameFree(name) && menuBars->IsFunctionNameFree(name);
}

bool ResourceDocument::IsBitmapUnreferenced(const ResourceItem* bitmap) const
{
    return dialogs->IsBitmapUnreferenced(bitmap) && toolBars->IsBitmapUnreferenced(bitmap) &&
           menuBars->IsBitmapUnreferenced(bitmap);
}

bool ResourceDocument::IsDialogUnreferenced(const ResourceItem* dialog) const
{
    return dialogs->IsDialogUnreferenced(dialog);
}

bool ResourceDocument::IsIdNameUsed(const wxString& name, const ResourceItem* except) const
{
    return dialogs->IsIdNameUsed(name, except) || toolBars->IsIdNameUsed(name, except) ||
           menuBars->IsIdNameUsed(name, except) || bitmapLists->IsIdNameUsed(name, except);
}

#if wxUSE_GUI

// ---- The resource tree (window program only)

namespace {

template <class Entry>
Entry* FindEntry(ResourceItem* group, const wxString& path)
{
    for (ResourceItem* child : group->GetChildren()) {
        auto* entry = static_cast<Entry*>(child);
        if (entry->GetPath() == path)
            return entry;
    }
    return nullptr;
}

}  // namespace

wxTreeItemId ResourceDocument::GroupNode(wxTreeCtrl* tree, int position)
{
    if (!tree || !tree->GetRootItem().IsOk())
        return wxTreeItemId();
    wxTreeItemIdValue cookie;
    wxTreeItemId node = tree->GetFirstChild(tree->GetRootItem(), cookie);
    for (int i = 1; i < position && node.IsOk(); ++i)
        node = tree->GetNextChild(tree->GetRootItem(), cookie);
    return node;
}

void ResourceDocument::ShowNewItem(ResourceItem* group, ResourceItem* item, wxTreeCtrl* tree,
                                   int groupPosition, bool select)
{
    group->InsertChild(item, -1);
    wxTreeItemId node = GroupNode(tree, groupPosition);
    if (!node.IsOk())
        return;
    item->AddToTree(tree, node, -1);
    if (select) {
        tree->Expand(node);
        tree->SelectItem(item->GetTreeItemId());
    }
}

CppSourceFileItem* ResourceDocument::AddCppSource(const wxString& sourcePath, const wxString& headerPath,
                                                  wxTreeCtrl* tree)
{
    if (CppSourceFileItem* present = FindEntry<CppSourceFileItem>(cppSources.get(), sourcePath))
        return present;
    auto* entry = new CppSourceFileItem(sourcePath, headerPath, cppSources.get());
    ShowNewItem(cppSources.get(), entry, tree, 5, true);
    return entry;
}

PythonSourceFileItem* ResourceDocument::AddPythonSource(const wxString& path, wxTreeCtrl* tree)
{
    if (PythonSourceFileItem* present = FindEntry<PythonSourceFileItem>(pythonSources.get(), path))
        return present;
    auto* entry = new PythonSourceFileItem(path, pythonSources.get());
    ShowNewItem(pythonSources.get(), entry, tree, 6, true);
    return entry;
}

PerlSourceFileItem* ResourceDocument::AddPerlSource(const wxString& path, wxTreeCtrl* tree)
{
    if (PerlSourceFileItem* present = FindEntry<PerlSourceFileItem>(perlSources.get(), path))
        return present;
    auto* entry = new PerlSourceFileItem(path, perlSources.get());
    ShowNewItem(perlSources.get(), entry, tree, 7, true);
    return entry;
}

CSharpSourceFileItem* ResourceDocument::AddCSharpSource(const wxString& path, wxTreeCtrl* tree)
{
    if (CSharpSourceFileItem* present = FindEntry<CSharpSourceFileItem>(csSources.get(), path))
        return present;
    auto* entry = new CSharpSourceFileItem(path, csSources.get());
    ShowNewItem(csSources.get(), entry, tree, 8, true);
    return entry;
}

void ResourceDocument::FillTree(wxTreeCtrl* tree)
{
    wxTreeItemId root = tree->AddRoot(wxFileName(path).GetFullName(), TreeImage::GroupClosed, -1);
    tree->SetItemImage(root, TreeImage::GroupOpen, wxTreeItemIcon_Expanded);
    ResourceItem* shown[] = {dialogs.get(), menuBars.get(), toolBars.get(), bitmapLists.get(),
                             cppSources.get(), pythonSources.get(), perlSources.get(), csSources.get()};
    for (ResourceItem* group : shown)
        group->AddToTree(tree, root, -1);
    tree->Expand(root);
}

#endif  // wxUSE_GUI
