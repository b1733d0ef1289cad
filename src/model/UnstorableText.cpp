#include "model/UnstorableText.h"

#include "model/Groups.h"
#include "model/Latin9.h"
#include "model/Record.h"
#include "model/ResourceDocument.h"
#include "model/ResourceItem.h"

namespace {

// How many strings of the item's record (its subtree included) lose
// characters, and which characters.
size_t ReplacedStrings(const ResourceItem& item, wxString* characters = nullptr)
{
    RecordWriter out;
    item.Save(out);
    if (characters)
        *characters = out.UnstorableCharacters();
    return out.ReplacedStrings();
}

// An item's own share is what its record loses beyond its children's
// records. Only subtrees that lose anything are written again, so a
// document whose text all fits costs one record per group.
void Collect(const ResourceItem& item, size_t replaced, UnstorableText& found)
{
    std::vector<std::pair<const ResourceItem*, size_t>> children;
    size_t inChildren = 0;
    for (const ResourceItem* child : item.GetChildren()) {
        const size_t count = ReplacedStrings(*child);
        if (count > 0)
            children.emplace_back(child, count);
        inChildren += count;
    }
    if (replaced > inChildren && item.GetParent())
        found.items.push_back(&item);
    for (const auto& child : children)
        Collect(*child.first, child.second, found);
}

}  // namespace

UnstorableText FindUnstorableText(const ResourceDocument& doc)
{
    UnstorableText found;
    for (const wxString* code : {&doc.cppCustomSource, &doc.pythonCustomSource, &doc.perlCustomSource,
                                 &doc.csCustomSource}) {
        const wxString characters = Latin9Unstorable(*code);
        if (!characters.empty()) {
            found.outputOptions = true;
            CollectLatin9Unstorable(characters, found.characters);
        }
    }
    // In the order of the file.
    const ResourceItem* groups[] = {&doc.Dialogs(),        &doc.BitmapLists(),      doc.stringLists.get(),
                                    doc.cppSources.get(),  doc.pythonSources.get(), doc.perlSources.get(),
                                    doc.csSources.get(),   &doc.MenuBars(),         &doc.ToolBars()};
    for (const ResourceItem* group : groups) {
        wxString characters;
        const size_t replaced = ReplacedStrings(*group, &characters);
        if (replaced == 0)
            continue;
        CollectLatin9Unstorable(characters, found.characters);
        Collect(*group, replaced, found);
    }
    return found;
}

wxString ItemPathText(const ResourceItem& item)
{
    wxString text = item.GetName();
    for (const ResourceItem* up = item.GetParent(); up && up->GetParent(); up = up->GetParent())
        text = up->GetName() + " > " + text;
    return text;
}
