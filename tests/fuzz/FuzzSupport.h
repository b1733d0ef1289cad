// What the fuzz targets share: starting the toolkit's base library, the
// small document that item records and undo steps are applied to, the form
// of an undo step as fuzz input, and the check that a document saves into
// bytes that load back into the same bytes.
#pragma once

#include "items/BitmapItem.h"
#include "items/BitmapListItem.h"
#include "items/BitmapListsFolderItem.h"
#include "items/ButtonItems.h"
#include "items/DialogResourceItem.h"
#include "items/DocumentBuilding.h"
#include "items/EntryListItems.h"
#include "items/LabelItems.h"
#include "items/MenuBarItem.h"
#include "items/MenuEntryItem.h"
#include "items/NotebookItem.h"
#include "items/SizerItem.h"
#include "items/SpacerItem.h"
#include "items/StaticBitmapItems.h"
#include "items/TextCtrlItem.h"
#include "items/ToolBarItem.h"
#include "items/ToolItem.h"
#include "model/FileSystemNames.h"
#include "model/FlagTable.h"
#include "model/Groups.h"
#include "model/Record.h"
#include "model/ResourceDocument.h"

#include <wx/image.h>
#include <wx/init.h>
#include <wx/log.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace fuzz {

// A wx assert is a fault the fuzzer should report, not a line on stderr.
inline void AbortOnAssert(const wxString& file, int line, const wxString& func, const wxString& cond,
                          const wxString& msg)
{
    fprintf(stderr, "wx assert at %s:%d in %s: %s (%s)\n", static_cast<const char*>(file.utf8_str()), line,
            static_cast<const char*>(func.utf8_str()), static_cast<const char*>(cond.utf8_str()),
            static_cast<const char*>(msg.utf8_str()));
    abort();
}

// Once per process: the file names' conversion the programs start with
// (model/FileSystemNames.h), the base library, the image handlers (bitmaps
// decode and export images), no log output.
inline void Start()
{
    static wxInitializer* initializer = nullptr;
    if (initializer)
        return;
    UseFileSystemNames();
    initializer = new wxInitializer();
    if (!initializer->IsOk()) {
        fprintf(stderr, "cannot initialise wxWidgets\n");
        abort();
    }
    wxSetAssertHandler(AbortOnAssert);
    wxInitAllImageHandlers();
    wxLog::EnableLogging(false);
}

// ---- The base document ----------------------------------------------------------

template <class Control>
Control* AddControl(ResourceItem* parent, const wxString& idName, const wxString& label)
{
    auto* control = new Control(NewControlArgs(parent, idName).Sizer(0, SizerAll, 5), label);
    parent->InsertChild(control, -1);
    return control;
}

// A dialog with controls, nested sizers, a notebook page showing a second
// dialog and a static bitmap; a bitmap list; a menubar with a submenu; a
// toolbar with a tool and a control slot. Item records and undo steps are
// read into it.
inline void BuildBaseDocument(ResourceDocument& doc)
{
    BitmapListResourceItem* list = AddBitmapList(doc, "Icons", nullptr);
    BitmapItem* first = nullptr;
    for (int i = 0; i < 2; ++i) {
        auto* bitmap = new BitmapItem(wxString::Format("icon%d", i), list);
        wxImage image(2 + i, 2);
        image.SetRGB(wxRect(0, 0, 2 + i, 2), 200, static_cast<unsigned char>(60 * i), 10);
        bitmap->SetImage(image);
        bitmap->SetUseId(i == 1);
        list->InsertChild(bitmap, -1);
        if (!first)
            first = bitmap;
    }

    DialogResourceItem* page = AddDialog(doc, "PageFunc", nullptr);
    AddControl<ButtonItem>(page->GetRootSizer(), "ID_PAGE_BUTTON", "On the page");

    DialogResourceItem* main = AddDialog(doc, "MainFunc", nullptr);
    main->SetBaseClass("wxDialog");
    main->SetDialogTitle("Main");
    SizerItem* root = main->GetRootSizer();
    AddControl<ButtonItem>(root, "wxID_OK", "OK");
    AddControl<StaticTextItem>(root, "ID_TEXT", "Label");
    auto* row = new SizerItem(desHStaticBoxSizer, root, 0, SizerGrow | SizerAll, 5);
    row->label = "Row";
    root->InsertChild(row, -1);
    row->InsertChild(new CheckBoxItem(NewControlArgs(row, "ID_CHECK").Sizer(0, SizerAll, 5), "Check", true), -1);
    row->InsertChild(new SpacerItem(desSpace, row, 1, SizerAlignCenter, 5), -1);
    auto* flex = new SizerItem(desFlexGridSizer, root, 1, SizerGrow | SizerAll, 5);
    flex->columns = 2;
    flex->growableColumns = {1};
    root->InsertChild(flex, -1);
    flex->InsertChild(new TextCtrlItem(NewControlArgs(flex, "ID_VALUE").Sizer(0, SizerGrow | SizerAll, 5)
                                           .Size(100, -1, false, true),
                                       "value"),
                      -1);
    wxArrayString entries;
    entries.Add("one");
    entries.Add("two");
    flex->InsertChild(new ChoiceItem(NewControlArgs(flex, "ID_CHOICE").Sizer(0, SizerAll, 5), entries), -1);
    auto* notebook = new NotebookItem(NewControlArgs(root, "ID_NOTEBOOK").Sizer(0, SizerGrow, 5).Size(200, 160));
    NotebookPage shown("Page", page);
    shown.SetDefaultTemplates();
    notebook->pages.push_back(shown);
    root->InsertChild(notebook, -1);
    auto* picture = new StaticBitmapItem(NewControlArgs(root, "ID_PICTURE").Sizer(0, SizerAll, 5).Size(20, 20, true, true));
    picture->SetBitmap(first);
    root->InsertChild(picture, -1);

    MenuBarResourceItem* bar = AddMenuBar(doc, "MenuFunc", nullptr, false);
    auto* menu = new MenuEntryItem(bar);
    menu->SetType(desMenuItem, desMenuItemSubMenu, 0);
    menu->SetLabel("&File");
    menu->SetIdName("ID_FILE_MENU");
    bar->InsertChild(menu, -1);
    auto* entry = new MenuEntryItem(menu);
    entry->SetLabel("&Open");
    entry->SetIdName("ID_OPEN");
    entry->SetShortcutKey("F3");
    entry->SetBitmap(first);
    menu->InsertChild(entry, -1);

    ToolBarResourceItem* tools = AddToolBar(doc, "ToolsFunc", nullptr, false);
    auto* tool = new ToolItem(tools, desButtonItem, "open");
    tool->SetIdName("ID_OPEN_TOOL");
    tool->SetBitmap(first);
    tools->InsertChild(tool, -1);
    auto* slot = new ToolItem(tools, desChoiceItem, "choice");
    tools->InsertChild(slot, -1);
    slot->SetControl(new ChoiceItem(NewControlArgs(slot, "ID_TOOL_CHOICE").Sizer(0, 0, 0).Size(80, -1, false, true),
                                    entries));
}

// The base document as the program reads it back: what a file gives, not
// what the building calls left in memory (an entry's label becomes its name
// only when read).
inline std::unique_ptr<ResourceDocument> LoadBaseDocument()
{
    static const std::string bytes = [] {
        ResourceDocument built;
        BuildBaseDocument(built);
        return built.SaveToBytes();
    }();
    wxString error;
    std::unique_ptr<ResourceDocument> doc = ResourceDocument::LoadFromBytes(bytes, "base.pnx", &error);
    if (!doc) {
        fprintf(stderr, "the base document does not load: %s\n", static_cast<const char*>(error.utf8_str()));
        abort();
    }
    return doc;
}

// The groups of a document in file order.
inline std::vector<ResourceItem*> Groups(ResourceDocument& doc)
{
    return std::vector<ResourceItem*>{doc.dialogs.get(),       doc.bitmapLists.get(), doc.stringLists.get(),
                                      doc.cppSources.get(),    doc.pythonSources.get(), doc.perlSources.get(),
                                      doc.csSources.get(),     doc.menuBars.get(),    doc.toolBars.get()};
}

// Every item of the document, groups included, parents before children.
inline std::vector<ResourceItem*> ItemsInOrder(ResourceDocument& doc)
{
    std::vector<ResourceItem*> items;
    std::vector<ResourceItem*> todo;
    std::vector<ResourceItem*> groups = Groups(doc);
    todo.assign(groups.rbegin(), groups.rend());
    while (!todo.empty()) {
        ResourceItem* item = todo.back();
        todo.pop_back();
        items.push_back(item);
        const auto& children = item->GetChildren();
        todo.insert(todo.end(), children.rbegin(), children.rend());
    }
    return items;
}

// A document the reader would take saves into bytes that load back and save
// into the same bytes again. Aborts (a finding) when not.
inline void CheckSavesAndReloads(ResourceDocument& doc)
{
    if (doc.RecordDepth() > RecordReader::kMaxDepth)
        return;  // Save refuses it with a message
    const std::string bytes = doc.SaveToBytes();
    wxString error;
    std::unique_ptr<ResourceDocument> again = ResourceDocument::LoadFromBytes(bytes, doc.path, &error);
    if (!again) {
        fprintf(stderr, "a saved document does not load: %s\n", static_cast<const char*>(error.utf8_str()));
        abort();
    }
    if (again->SaveToBytes() != bytes) {
        fprintf(stderr, "a saved document saves differently once loaded\n");
        abort();
    }
}

// ---- Fuzz input forms ----------------------------------------------------------------

// An item record as the clipboard or a drag carries it (tag and record),
// preceded by one byte that picks the item it is read under: the n-th item
// of the base document, parents first, or, for kItemAsNewDialog, a new
// dialog around it.
const uint8_t kItemAsNewDialog = 255;

// An undo step: type code, group kind, path length and positions (signed
// bytes), index (a signed byte), then the snapshot.
struct UndoInput
{
    int type = 0;
    int groupKind = 0;
    std::vector<int> path;
    int index = -1;
    std::string snapshot;
};

inline bool DecodeUndoInput(const uint8_t* data, size_t size, UndoInput* step)
{
    if (size < 4)
        return false;
    step->type = data[0];
    step->groupKind = data[1];
    size_t length = data[2] % 8;
    if (size < 4 + length)
        return false;
    step->path.clear();
    for (size_t i = 0; i < length; ++i)
        step->path.push_back(static_cast<int8_t>(data[3 + i]));
    step->index = static_cast<int8_t>(data[3 + length]);
    step->snapshot.assign(reinterpret_cast<const char*>(data) + 4 + length, size - 4 - length);
    return true;
}

inline std::string EncodeUndoInput(const UndoInput& step)
{
    std::string bytes;
    bytes += static_cast<char>(step.type);
    bytes += static_cast<char>(step.groupKind);
    bytes += static_cast<char>(step.path.size());
    for (int position : step.path)
        bytes += static_cast<char>(static_cast<int8_t>(position));
    bytes += static_cast<char>(static_cast<int8_t>(step.index));
    return bytes + step.snapshot;
}

}  // namespace fuzz
