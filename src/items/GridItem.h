// A wxGrid. The generated code can create the grid's table with a number of
// rows and columns and a selection mode; the designer keeps no cell content.
#pragma once

#include "items/ControlEvents.h"
#include "items/WindowItem.h"

// Record after the style names: initialise flag, editable flag (int32 each),
// selection mode, rows, columns (int32).
class GridItem : public WindowItem
{
public:
    // What a new element starts with when the user adds one, and the
    // creator of one from its arguments.
    static const NewElementDefaults kNewDefaults;
    static ResourceItem* NewElement(const NewControlArgs& args);

    static const FlagTable& Styles();
    // The events the handler wizard offers for a grid.
    static const ControlEventRow kEvents;

    GridItem(RecordReader& in, ResourceItem* parent);
    explicit GridItem(const NewControlArgs& args);

    bool Save(RecordWriter& out) const override;
    bool WriteXrcObject(CodeContext& ctx) override;
#if wxUSE_GUI
    wxWindow* CreatePreview(wxWindow* parent, wxTreeCtrl* tree, bool attachHandler, bool detached) override;
#endif
    bool CreatesVariable(CodeLanguage language) const override;

    enum SelectionMode { SelectCells = 0, SelectRows = 1, SelectColumns = 2 };

    // Set directly by the grid dialog and the XRC import.
    bool initialise = true;  // the code and the live grid call CreateGrid
    bool editable = true;    // kept in the record only
    int rows = 10;
    int columns = 10;
    int selectionMode = SelectCells;  // any other value counts as cells

protected:
    bool WriteCode(WindowCode& code) override;
};
