// The document's operations on its groups as a whole: name and reference
// checks and adding source-file entries.
#include "model/DocumentObserver.h"
#include "model/Groups.h"
#include "model/ResourceDocument.h"

// A name must be free in all four groups asked here; the source-file groups are not consulted.
bool ResourceDocument::IsFunctionNameFree(const wxString& name) const
{
    return bitmapLists->IsFunctionNameFree(name) && dialogs->IsFunctionNameFree(name) &&
           toolBars->IsFunctionNameFree(name) && menuBars->IsFunctionNameFree(name);
}

// Bitmap lists are not asked, so true says only that no dialog, toolbar or menu bar refers to the
// bitmap.
bool ResourceDocument::IsBitmapUnreferenced(const ResourceItem* bitmap) const
{
    return dialogs->IsBitmapUnreferenced(bitmap) && toolBars->IsBitmapUnreferenced(bitmap) &&
           menuBars->IsBitmapUnreferenced(bitmap);
}

bool ResourceDocument::IsDialogUnreferenced(const ResourceItem* dialog) const
{
    return dialogs->IsDialogUnreferenced(dialog);
}

// True means taken, the opposite sense of IsFunctionNameFree, so the groups are joined by || and
// one hit settles it.
bool ResourceDocument::IsIdNameUsed(const wxString& name, const ResourceItem* except) const
{
    return dialogs->IsIdNameUsed(name, except) || toolBars->IsIdNameUsed(name, except) ||
           menuBars->IsIdNameUsed(name, except) || bitmapLists->IsIdNameUsed(name, except);
}

namespace {

// The cast is unchecked, so group must hold nothing but Entry items. Paths are compared as exact
// text: two spellings of one file count as different. Null means no match.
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

void ResourceDocument::ShowNewItem(ResourceItem* group, ResourceItem* item, DocumentObserver* view, bool select)
{
    // The insert comes first because ItemAdded may only name an item already in the document.
    // Without a view only the model changes. The select flag also decides whether the parent is
    // opened.
    group->InsertChild(item, -1);
    if (view)
        view->ItemAdded(item, select, select);
}

CppSourceFileItem* ResourceDocument::AddCppSource(const wxString& sourcePath, const wxString& headerPath,
                                                  DocumentObserver* view)
{
    // For a sourcePath already listed, headerPath is ignored, nothing is inserted and the view is
    // not told, so the selection stays as it was.
    if (CppSourceFileItem* present = FindEntry<CppSourceFileItem>(cppSources.get(), sourcePath))
        return present;
    auto* entry = new CppSourceFileItem(sourcePath, headerPath, cppSources.get());
    ShowNewItem(cppSources.get(), entry, view, true);
    return entry;
}

PythonSourceFileItem* ResourceDocument::AddPythonSource(const wxString& path, DocumentObserver* view)
{
    if (PythonSourceFileItem* present = FindEntry<PythonSourceFileItem>(pythonSources.get(), path))
        return present;
    auto* entry = new PythonSourceFileItem(path, pythonSources.get());
    ShowNewItem(pythonSources.get(), entry, view, true);
    return entry;
}

PerlSourceFileItem* ResourceDocument::AddPerlSource(const wxString& path, DocumentObserver* view)
{
    if (PerlSourceFileItem* present = FindEntry<PerlSourceFileItem>(perlSources.get(), path))
        return present;
    auto* entry = new PerlSourceFileItem(path, perlSources.get());
    ShowNewItem(perlSources.get(), entry, view, true);
    return entry;
}

// Duplicates are looked for in this group only, so a path listed under another language does not
// count as present.
CSharpSourceFileItem* ResourceDocument::AddCSharpSource(const wxString& path, DocumentObserver* view)
{
    if (CSharpSourceFileItem* present = FindEntry<CSharpSourceFileItem>(csSources.get(), path))
        return present;
    auto* entry = new CSharpSourceFileItem(path, csSources.get());
    ShowNewItem(csSources.get(), entry, view, true);
    return entry;
}
