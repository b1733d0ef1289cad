#include "items/GridItem.h"

#include "codegen/CodeStream.h"
#include "model/FlagTable.h"
#include "model/Record.h"


#include <algorithm>

#if wxUSE_GUI
#include "items/PreviewHooks.h"

#include <wx/grid.h>
#endif

namespace {

// The grid has no C# class: C# gets this comment where the grid would stand,
// and no line that names its variable.
const char* const kCSharpComment = "        // A wxGrid stands here in the other languages; C# has no grid class.\n";

// The selection mode argument of CreateGrid; Perl's CreateGrid takes none.
const LanguageTexts kSelectionModes[] = {
    {"wxGrid::wxGridSelectCells", "wx.grid.Grid.SelectCells", nullptr, nullptr},
    {"wxGrid::wxGridSelectRows", "wx.grid.Grid.SelectRows", nullptr, nullptr},
    {"wxGrid::wxGridSelectColumns", "wx.grid.Grid.SelectColumns", nullptr, nullptr},
};

// A stored table size is clamped for the live grid only: a negative or huge
// count from a record must not exhaust memory.
const int kMaxLiveRows = 1000;
const int kMaxLiveColumns = 100;

// The grid binds its events without an identifier, but they are command
// events and reach the parent's handlers too. EVT_GRID_CELL_CHANGED is the
// toolkit's name of the cell change event since 2.9.
const ControlEvent kGridEvents[] = {
    {"EVT_GRID_CELL_LEFT_CLICK", "wxGridEvent", false, true},
    {"EVT_GRID_CELL_RIGHT_CLICK", "wxGridEvent", false, true},
    {"EVT_GRID_CELL_LEFT_DCLICK", "wxGridEvent", false, true},
    {"EVT_GRID_CELL_RIGHT_DCLICK", "wxGridEvent", false, true},
    {"EVT_GRID_LABEL_LEFT_CLICK", "wxGridEvent", false, true},
    {"EVT_GRID_LABEL_RIGHT_CLICK", "wxGridEvent", false, true},
    {"EVT_GRID_LABEL_LEFT_DCLICK", "wxGridEvent", false, true},
    {"EVT_GRID_LABEL_RIGHT_DCLICK", "wxGridEvent", false, true},
    {"EVT_GRID_ROW_SIZE", "wxGridSizeEvent", false, true},
    {"EVT_GRID_COL_SIZE", "wxGridSizeEvent", false, true},
    {"EVT_GRID_CELL_CHANGED", "wxGridEvent", false, true},
    {"EVT_GRID_SELECT_CELL", "wxGridEvent", false, true},
    {"EVT_GRID_EDITOR_SHOWN", "wxGridEvent", false, true},
    {"EVT_GRID_EDITOR_HIDDEN", "wxGridEvent", false, true},
};

}  // namespace

const ControlEventRow GridItem::kEvents = {
    .controlType = "wxGrid",
    .runs = {Run(kGridEvents)},
    .cppHeader = "wx/grid.h",
    .pythonModule = "wx.grid",
};

const FlagTable& GridItem::Styles()
{
    static const FlagTable table({
        {0x00040000, "wxWANTS_CHARS"},
    });
    return table;
}

GridItem::GridItem(RecordReader& in, ResourceItem* parent) : WindowItem(in, parent, Styles())
{
    initialise = in.ReadBool32();
    editable = in.ReadBool32();
    selectionMode = in.ReadInt32();
    rows = in.ReadInt32();
    columns = in.ReadInt32();
}

GridItem::GridItem(const NewControlArgs& args)
    : WindowItem(args, Styles())
{
    SetName("wxGrid");
    SetType(desElement, desControl, desGrid);
}

bool GridItem::Save(RecordWriter& out) const
{
    WindowItem::Save(out);
    out.WriteBool32(initialise);
    out.WriteBool32(editable);
    out.WriteInt32(selectionMode);
    out.WriteInt32(rows);
    out.WriteInt32(columns);
    return true;
}

bool GridItem::CreatesVariable(CodeLanguage language) const
{
    return language != CodeLanguage::CSharp;
}

bool GridItem::WriteCode(WindowCode& code)
{
    if (code.Language() == CodeLanguage::CSharp) {
        code.Out() << kCSharpComment;
        return true;
    }
    if (code.Language() == CodeLanguage::Perl) {
        // wxPerl keeps the grid in a module of its own; without it the
        // creation line fails at run time.
        code.Out() << "    use Wx::Grid;\n";
    }
    code.Create(ClassNames("wxGrid", "wx.grid.Grid", "", "Wx::Grid")).Id().Position().Size().Style().End();
    if (!initialise)
        return true;
    CodeStream& call = code.BeginCall();
    call << "CreateGrid( " << rows << ", " << columns;
    if (code.Language() != CodeLanguage::Perl) {
        int mode = selectionMode == SelectRows || selectionMode == SelectColumns ? selectionMode : SelectCells;
        call << ", " << kSelectionModes[mode].For(code.Language());
    }
    call << " )";
    code.EndCall();
    return true;
}

bool GridItem::WriteXrcObject(CodeContext& ctx)
{
    // XRC has no element for the table: a program creates it after loading.
    XrcObject xrc(*this, ctx, "wxGrid");
    xrc.Size().Common();
    return xrc.End();
}

#if wxUSE_GUI

// ---- Live preview (window program only)

wxWindow* GridItem::CreatePreview(wxWindow* parent, wxTreeCtrl* tree, bool attachHandler, bool detached)
{
    auto* grid = new wxGrid(parent, LiveId(), wxDefaultPosition, LivePreviewSize(), LiveStyle(),
                            wxGridNameStr);
    if (initialise)
        grid->CreateGrid(std::clamp(rows, 0, kMaxLiveRows), std::clamp(columns, 0, kMaxLiveColumns),
                         wxGrid::wxGridSelectCells);
    // Clicks land on the window that shows the cells, not on the grid, so
    // that is where the filter goes. The grid keeps the toolkit's colours.
    if (attachHandler)
        AttachPreviewHandler(grid->GetGridWindow(), this, tree);
    return FinishPreview(grid, tree, false, detached, false);
}

#endif  // wxUSE_GUI

// ---- New elements ------------------------------------------------------------------

const NewElementDefaults GridItem::kNewDefaults = {
    .idName = "ID_GRID",
    .style = "wxWANTS_CHARS",
    .width = 200, .height = 160,
    .defaultWidth = false, .defaultHeight = false,
};

ResourceItem* GridItem::NewElement(const NewControlArgs& args)
{
    return new GridItem(args);
}
