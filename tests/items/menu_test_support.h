// Shared by the menubar and toolbar tests: a small bitmap list, and menu and
// tool records written byte by byte as any format version wrote them. The
// helpers every item test uses (capturing text, tagged records) are in
// window_test_support.h.
#pragma once

#include "items/BitmapItem.h"
#include "items/BitmapListItem.h"
#include "items/MenuEntryItem.h"
#include "model/RecordFixtures.h"
#include "window_test_support.h"

#include <wx/image.h>

#include <string>

namespace menu_test {

// The options of a document "demo.pnx": bitmaps are exported as
// "demo_pnx/LIST_N.png".
inline CodeOptions DemoOptions()
{
    CodeOptions options;
    options.baseName = "demo";
    return options;
}

// One output of an example menubar or toolbar and the text it must give.
struct GoldenCase
{
    const char* name;
    Output output;
    int counter;  // the running item number on entry
    const char* expected;
};

// The item written into the case's output as the document "demo.pnx" writes
// it, its XRC object at indent 4.
inline void ExpectGolden(ResourceItem& item, const GoldenCase& c)
{
    CodeRun run(c.output, DemoOptions());
    run.counter = c.counter;
    if (c.output == Output::Xrc)
        run.indent = 4;
    EXPECT_EQ(run.Write(item), wxString(c.expected));
}

// A bitmap list with count bitmaps of the given sizes (all 16 by 16 when
// no sizes are given), outside any document.
inline BitmapListResourceItem* MakeBitmapList(const wxString& name, int count,
                                              const std::vector<wxSize>& sizes = {})
{
    auto* list = new BitmapListResourceItem(name, nullptr);
    for (int i = 0; i < count; ++i) {
        auto* bitmap = new BitmapItem(wxString::Format("b%d", i), list);
        wxSize size = i < static_cast<int>(sizes.size()) ? sizes[i] : wxSize(16, 16);
        bitmap->SetImage(wxImage(size.x, size.y));
        list->InsertChild(bitmap, -1);
    }
    return list;
}

// A menu entry of the sub-kind appended to parent.
inline MenuEntryItem* AddEntry(ResourceItem* parent, int subKind, const wxString& label,
                               const wxString& idName = "ID_MENU")
{
    auto* entry = new MenuEntryItem(parent);
    entry->SetType(desMenuItem, subKind, 0);
    entry->SetLabel(label);
    entry->SetIdName(idName);
    parent->InsertChild(entry, -1);
    return entry;
}

// The fields of a menu entry record.
struct EntryFields
{
    wxString subKind = "desMenuItemNormal";
    wxString treeName = "stored name";
    wxString label = "&Open";
    wxString help = "Opens";
    wxString key = "O";
    int idValue = -1;
    wxString idName = "ID_OPEN";
    int alt = 0, ctrl = 7, shift = 1, tearOff = 0, noTranslate = 1;  // any non-zero is true
    int bitmapIndex = -1;
    wxString bitmapList;
};

inline std::string EntryRecord(Version v, const EntryFields& f,
                               const std::vector<std::pair<wxString, std::string>>& children = {})
{
    FixtureRecord r(v);
    r.Base("desMenuItem", f.subKind, "NULL", false, f.treeName, children);
    r.Str(f.label).Str(f.help).Str(f.key).Int(f.idValue).Str(f.idName);
    r.Int(f.alt).Int(f.ctrl).Int(f.shift).Int(f.tearOff).Int(f.noTranslate);
    if (v.LaterThan(2, 8)) {
        r.Int(f.bitmapIndex);
        if (f.bitmapIndex != -1)
            r.Str(f.bitmapList);
    }
    return r.Bytes();
}

inline std::string MenuBarRecord(Version v, const wxString& function, int noTranslate, int dockable,
                                 const std::vector<std::pair<wxString, std::string>>& children = {})
{
    FixtureRecord r(v);
    r.Base("desMenuBar", "NULL", "NULL", false, function, children);
    r.Str(function).Int(noTranslate).Int(dockable);
    return r.Bytes();
}

// The fields of a tool record.
struct ToolFields
{
    wxString subKind = "desButtonItem";
    wxString treeName = "Button";
    int toggled = 0;
    wxString shortHelp = "Open file";
    wxString longHelp = "Opens a file";
    int idValue = -1;
    wxString idName = "ID_TOOL";
    int disabled = 0, noTranslate = 0;
    int bitmapIndex = -1;
    wxString bitmapList;
    int hasControl = 0;
    std::string control;  // tag and record
    wxString label = "Open";
};

inline std::string ToolRecord(Version v, const ToolFields& f)
{
    FixtureRecord r(v);
    r.Base("desToolBarItem", f.subKind, "NULL", false, f.treeName);
    r.Int(f.toggled).Str(f.shortHelp).Str(f.longHelp).Int(f.idValue).Str(f.idName);
    r.Int(f.disabled).Int(f.noTranslate).Int(f.bitmapIndex);
    if (f.bitmapIndex != -1)
        r.Str(f.bitmapList);
    r.Int(f.hasControl);
    if (f.hasControl == 1)
        r.Raw(f.control);
    if (v.LaterThan(2, 8))
        r.Str(f.label);
    return r.Bytes();
}

inline std::string ToolBarRecord(Version v, const wxString& function, int width, int height, int margin,
                                 const std::vector<std::pair<wxString, std::string>>& children = {})
{
    FixtureRecord r(v);
    r.Base("desToolBar", "NULL", "NULL", false, function, children);
    r.Str(function).Int(width).Int(height).Int(margin);
    return r.Bytes();
}

}  // namespace menu_test
