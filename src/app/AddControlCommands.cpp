/*
 * Holds one table that describes every add command once: its id, the kind of element it makes, its
 * undo text, its menu entry and its tool. The rows are written with a small chained builder, then
 * copied once at first use into a lasting table where rows without an id receive one. Menus and
 * tool groups are lists filtered from that table, so a new row shows up in both without further
 * code here. When a command runs, its id leads back to its row, the row to an item kind, and the
 * kind to a new element placed next to the selected one, with an undo step pushed first.
 */
#include "app/AddControlCommands.h"

#include "app/CommandIds.h"
#include "app/DesignCommands.h"
#include "items/DialogResourceItem.h"
#include "items/ItemKinds.h"
#include "items/LabelItems.h"
#include "items/TextCtrlItem.h"
#include "model/UndoAction.h"

#include <wx/intl.h>

#include <algorithm>
#include <iterator>
#include <vector>

namespace
{

// A row built by name, so that each value says what it is:
//   AddCommandRow(CmdAddButton, desButton).Undo(...).Menu(label, help, order)
//       .Tool(picture, tooltip, group)
class AddCommandRow
{
public:
    // A command that adds a control of the kind.
    constexpr AddCommandRow(int id, int controlKind)
    {
        // The item kind is later looked up by subKind and controlKind together, so the two must
        // name a registered pair. With desControl fixed here, callers of this constructor give
        // only the control's own kind.
        m_row.id = id;
        m_row.subKind = desControl;
        m_row.controlKind = controlKind;
    }
    // A command that adds another element of a sizer (the spacer).
    static constexpr AddCommandRow Element(int id, int subKind)
    {
        // Goes through the control constructor with control kind 0 and then replaces desControl by
        // the given sub-kind. The spacer's row thus ends as desSpace with 0, and that pair is what
        // FindItemKind is asked for.
        AddCommandRow command(id, 0);
        command.m_row.subKind = subKind;
        return command;
    }
    // A variant of the kind's defaults, declared in the kind's files.
    constexpr AddCommandRow& Defaults(const NewElementDefaults& defaults)
    {
        // Only the address is kept, so the defaults must outlive the table. Pass an object of
        // static lifetime, such as TextCtrlItem::kNewMultiLineDefaults; a temporary would compile
        // but leave a dangling pointer.
        m_row.defaults = &defaults;
        return *this;
    }
    constexpr AddCommandRow& Undo(const char* text)
    {
        // This is the untranslated text: wxTRANSLATE only marks a literal for the message
        // catalogue, and AddControl translates it when the command runs. Translating in the table
        // would fix the language at the time the table is built.
        m_row.undoText = text;
        return *this;
    }
    constexpr AddCommandRow& Menu(const char* label, const char* help, int order)
    {
        // The order key is compared only with keys of the same menu, so the notebook and the
        // single-line text control can both have 10. The gaps of ten leave room to put a command
        // between two others without renumbering.
        m_row.menuLabel = label;
        m_row.menuHelp = help;
        m_row.menuOrder = order;
        return *this;
    }
    constexpr AddCommandRow& Tool(ContextPicture picture, const char* toolTip, AddTools group)
    {
        // The group does two jobs: AddToolsOf collects the tools by it, and MenuOf derives from it
        // the menu the command belongs to. Moving a row to another group can therefore move its
        // menu item too.
        m_row.picture = picture;
        m_row.toolTip = toolTip;
        m_row.tools = group;
        return *this;
    }
    // Implicit on purpose, so that a whole chain can stand as an element of kAddControlRows. It
    // returns a copy, because the builder is a temporary that is gone once the row is initialized.
    constexpr operator AddControlRow() const { return m_row; }

private:
    AddControlRow m_row;
};

using P = ContextPicture;
using T = AddTools;

// In the order of the dialog tools; the menu items follow their order keys.
const AddControlRow kAddControlRows[] = {
    AddCommandRow(CmdAddButton, desButton)
        .Undo(wxTRANSLATE("Add wxButton"))
        .Menu(wxTRANSLATE("Add wxButton"), wxTRANSLATE("Add button"), 30)
        .Tool(P::AddButton, wxTRANSLATE("Add button"), T::Buttons),
    AddCommandRow(CmdAddCheckBox, desCheckBox)
        .Undo(wxTRANSLATE("Add wxCheckBox"))
        .Menu(wxTRANSLATE("Add wxCheckBox"), wxTRANSLATE("Add checkbox"), 40)
        .Tool(P::AddCheckBox, wxTRANSLATE("Add checkbox"), T::Buttons),
    AddCommandRow(CmdAddRadioButton, desRadioButton)
        .Undo(wxTRANSLATE("Add wxRadioButton"))
        .Menu(wxTRANSLATE("Add wxRadioButton"), wxTRANSLATE("Add radio button"), 60)
        .Tool(P::AddRadioButton, wxTRANSLATE("Add radio button"), T::Buttons),
    AddCommandRow(CmdAddRadioBox, desRadioBox)
        .Undo(wxTRANSLATE("Add wxRadioBox"))
        .Menu(wxTRANSLATE("Add wxRadioBox"), wxTRANSLATE("Add radiobox"), 50)
        .Tool(P::AddRadioBox, wxTRANSLATE("Add radiobox"), T::Buttons),

    AddCommandRow(CmdAddListBox, desListBox)
        .Undo(wxTRANSLATE("Add wxListBox"))
        .Menu(wxTRANSLATE("Add wxListBox"), wxTRANSLATE("Add listbox"), 70)
        .Tool(P::AddListBox, wxTRANSLATE("Add listbox"), T::Lists),
    AddCommandRow(CmdAddComboBox, desComboBox)
        .Undo(wxTRANSLATE("Add wxComboBox"))
        .Menu(wxTRANSLATE("Add wxComboBox"), wxTRANSLATE("Add combobox"), 90)
        .Tool(P::AddComboBox, wxTRANSLATE("Add combobox"), T::Lists),
    AddCommandRow(CmdAddChoice, desChoice)
        .Undo(wxTRANSLATE("Add wxChoice"))
        .Menu(wxTRANSLATE("Add wxChoice"), wxTRANSLATE("Add choice"), 80)
        .Tool(P::AddChoice, wxTRANSLATE("Add choice"), T::Lists),

    AddCommandRow(CmdAddSlider, desSlider)
        .Undo(wxTRANSLATE("Add wxSlider"))
        .Menu(wxTRANSLATE("Add wxSlider"), wxTRANSLATE("Add slider"), 140)
        .Tool(P::AddSlider, wxTRANSLATE("Add slider"), T::Ranges),
    AddCommandRow(CmdAddGauge, desGauge)
        .Undo(wxTRANSLATE("Add wxGauge"))
        .Menu(wxTRANSLATE("Add wxGauge"), wxTRANSLATE("Add gauge"), 130)
        .Tool(P::AddGauge, wxTRANSLATE("Add gauge"), T::Ranges),

    AddCommandRow(CmdAddTextCtrl, desTextCtrl)
        .Undo(wxTRANSLATE("Add single-line wxTextCtrl"))
        .Menu(wxTRANSLATE("Add wxTextCtrl (single-line)"), wxTRANSLATE("Add single-line text control"), 10)
        .Tool(P::AddTextCtrl, wxTRANSLATE("Add single-line text control"), T::Texts),
    AddCommandRow(CmdAddMultiLineTextCtrl, desTextCtrl)
        .Defaults(TextCtrlItem::kNewMultiLineDefaults)
        .Undo(wxTRANSLATE("Add multi-line wxTextCtrl"))
        .Menu(wxTRANSLATE("Add wxTextCtrl (multi-line)"), wxTRANSLATE("Add multi-line text control"), 20)
        .Tool(P::AddMultiLineTextCtrl, wxTRANSLATE("Add multi-line text control"), T::Texts),

    AddCommandRow(CmdAddStaticText, desStaticText)
        .Undo(wxTRANSLATE("Add wxStaticText"))
        .Menu(wxTRANSLATE("Add wxStaticText"), wxTRANSLATE("Add static text"), 100)
        .Tool(P::AddStaticText, wxTRANSLATE("Add static text"), T::Labels),
    AddCommandRow(CmdAddHorizontalStaticLine, desStaticLine)
        .Undo(wxTRANSLATE("Add wxStaticLine (horiz.)"))
        .Menu(wxTRANSLATE("Add wxStaticLine (horiz.)"), wxTRANSLATE("Add horizontal static line"), 110)
        .Tool(P::AddHorizontalStaticLine, wxTRANSLATE("Add static line (horiz.)"), T::Labels),
    AddCommandRow(CmdAddVerticalStaticLine, desStaticLine)
        .Defaults(StaticLineItem::kNewVerticalDefaults)
        .Undo(wxTRANSLATE("Add wxStaticLine (vert.)"))
        .Menu(wxTRANSLATE("Add wxStaticLine (vert.)"), wxTRANSLATE("Add vertical static line"), 120)
        .Tool(P::AddVerticalStaticLine, wxTRANSLATE("Add static line (vert.)"), T::Labels),

    AddCommandRow(CmdAddSpinCtrl, desSpinCtrl)
        .Undo(wxTRANSLATE("Add wxSpinCtrl"))
        .Menu(wxTRANSLATE("Add wxSpinCtrl"), wxTRANSLATE("Add spin control"), 160)
        .Tool(P::AddSpinCtrl, wxTRANSLATE("Add spin control"), T::Spins),
    AddCommandRow(CmdAddSpinButton, desSpinButton)
        .Undo(wxTRANSLATE("Add wxSpinButton"))
        .Menu(wxTRANSLATE("Add wxSpinButton"), wxTRANSLATE("Add spin button"), 150)
        .Tool(P::AddSpinButton, wxTRANSLATE("Add spin button"), T::Spins),

    AddCommandRow(CmdAddListCtrl, desListCtrl)
        .Undo(wxTRANSLATE("Add wxListCtrl"))
        .Menu(wxTRANSLATE("Add wxListCtrl"), wxTRANSLATE("Add list control"), 200)
        .Tool(P::AddListCtrl, wxTRANSLATE("Add list control"), T::Views),
    AddCommandRow(CmdAddTreeCtrl, desTreeCtrl)
        .Undo(wxTRANSLATE("Add wxTreeCtrl"))
        .Menu(wxTRANSLATE("Add wxTreeCtrl"), wxTRANSLATE("Add tree control"), 190)
        .Tool(P::AddTreeCtrl, wxTRANSLATE("Add tree control"), T::Views),
    AddCommandRow(CmdAddGrid, desGrid)
        .Undo(wxTRANSLATE("Add wxGrid"))
        .Menu(wxTRANSLATE("Add wxGrid"), wxTRANSLATE("Add grid control"), 220)
        .Tool(P::AddGrid, wxTRANSLATE("Add grid control"), T::Views),
    AddCommandRow(CmdAddSplitterWindow, desSplitterWindow)
        .Undo(wxTRANSLATE("Add wxSplitterWindow"))
        .Menu(wxTRANSLATE("Add wxSplitterWindow"), wxTRANSLATE("Add splitter window"), 210)
        .Tool(P::AddSplitterWindow, wxTRANSLATE("Add splitter window"), T::Views),

    AddCommandRow(CmdAddPanel, desPanel)
        .Undo(wxTRANSLATE("Add wxPanel"))
        .Menu(wxTRANSLATE("Add wxPanel"), wxTRANSLATE("Add panel"), 230)
        .Tool(P::AddPanel, wxTRANSLATE("Add panel"), T::Windows),
    AddCommandRow(CmdAddScrolledWindow, desScrolledWindow)
        .Undo(wxTRANSLATE("Add wxScrolledWindow"))
        .Menu(wxTRANSLATE("Add wxScrolledWindow"), wxTRANSLATE("Add scrolled window"), 240)
        .Tool(P::AddScrolledWindow, wxTRANSLATE("Add scrolled window"), T::Windows),

    AddCommandRow::Element(CmdAddSpacer, desSpace)
        .Undo(wxTRANSLATE("Add spacer"))
        .Menu(wxTRANSLATE("Add Spacer"), wxTRANSLATE("Add empty space"), 250)
        .Tool(P::Spacer, wxTRANSLATE("Add empty space"), T::StandIns),
    AddCommandRow(CmdAddForeignControl, desForeign)
        .Undo(wxTRANSLATE("Add Foreign Control"))
        .Menu(wxTRANSLATE("Add foreign control"), wxTRANSLATE("Incorporate a foreign control in dialog"), 260)
        .Tool(P::AddForeignControl, wxTRANSLATE("Add foreign control"), T::StandIns),

    AddCommandRow(CmdAddStaticBitmap, desStaticBitmap)
        .Undo(wxTRANSLATE("Add wxStaticBitmap"))
        .Menu(wxTRANSLATE("Add wxStaticBitmap"), wxTRANSLATE("Add static bitmap"), 170)
        .Tool(P::AddStaticBitmap, wxTRANSLATE("Add static bitmap"), T::Pictures),
    AddCommandRow(CmdAddBitmapButton, desBitmapButton)
        .Undo(wxTRANSLATE("Add wxBitmapButton"))
        .Menu(wxTRANSLATE("Add wxBitmapButton"), wxTRANSLATE("Add bitmap button"), 180)
        .Tool(P::AddBitmapButton, wxTRANSLATE("Add bitmap button"), T::Pictures),

    // The notebook stands in the Sizers menu and among the sizer tools, as
    // the old notebook sizer did.
    AddCommandRow(CmdAddNotebook, desNotebook)
        .Undo(wxTRANSLATE("Add wxNotebook"))
        .Menu(wxTRANSLATE("wxNotebookSizer"), wxTRANSLATE("Add notebook with sizer"), 10)
        .Tool(P::AddNotebook, wxTRANSLATE("Add notebook sizer"), T::Books),
};

// The rows with their identifiers: those without one are handed theirs.
std::vector<AddControlRow> WithIds()
{
    // Works on a copy because kAddControlRows is const.
    std::vector<AddControlRow> rows(std::begin(kAddControlRows), std::end(kAddControlRows));
    // Ids are handed out in table order: two rows with id 0 would get CmdAddControlPool and
    // CmdAddControlPool + 1. Inserting such a row before others shifts the ids of those after it,
    // so these ids should not be stored anywhere that outlasts the build.
    int next = CmdAddControlPool;
    for (AddControlRow& row : rows)
        if (row.id == 0)
            row.id = next++;
    return rows;
}

// Relies on the numeric order of AddTools: Books and whatever has a higher value go to the Sizers
// menu, all lower groups to Controls. A new group of controls must therefore have a value below
// Books.
AddMenu MenuOf(const AddControlRow& row)
{
    return row.tools >= AddTools::Books ? AddMenu::Sizers : AddMenu::Controls;
}

}  // namespace

// Built on the first call and kept until the program ends, so pointers to its rows may be held by
// callers. The table is made from the address and size of the vector, which is why the vector is
// static too, comes first and is never changed afterwards.
const AddControlTable& AddControlCommands()
{
    static const std::vector<AddControlRow> rows = WithIds();
    static const AddControlTable table{rows.data(), rows.size()};
    return table;
}

// Returns the first row with the id, or null when the id is no add command. A duplicate id would
// hide the later row.
const AddControlRow* FindAddControl(int id)
{
    for (const AddControlRow& row : AddControlCommands())
        if (row.id == id)
            return &row;
    return nullptr;
}

ResourceItem* NewElementOfCommand(const AddControlRow& row, ResourceItem* parent)
{
    // Two commands can share a kind: both text control rows find desTextCtrl, and only the
    // defaults they carry make one of them multi-line. An unknown kind gives null, which the
    // caller must expect.
    const ItemKindRow* kind = FindItemKind(desElement, row.subKind, row.controlKind);
    return kind ? NewElementOfKind(*kind, parent, row.defaults) : nullptr;
}

std::vector<int> AddCommandsOfMenu(AddMenu menu)
{
    std::vector<const AddControlRow*> rows;
    for (const AddControlRow& row : AddControlCommands())
        if (MenuOf(row) == menu)
            rows.push_back(&row);
    // The table is in tool order, so the menu needs its own sort: wxButton is the first row, but
    // its key 30 puts it after the two text controls with 10 and 20. Being stable, the sort leaves
    // rows with equal keys in table order.
    std::stable_sort(rows.begin(), rows.end(),
                     [](const AddControlRow* a, const AddControlRow* b) { return a->menuOrder < b->menuOrder; });
    std::vector<int> ids;
    for (const AddControlRow* row : rows)
        ids.push_back(row->id);
    return ids;
}

std::vector<const AddControlRow*> AddToolsOf(AddTools group)
{
    // No sort here, since the order of the table is the order of the tools: Texts gives
    // single-line before multi-line. A group without rows gives an empty list.
    std::vector<const AddControlRow*> rows;
    for (const AddControlRow& row : AddControlCommands())
        if (row.tools == group)
            rows.push_back(&row);
    return rows;
}

// Returns true only when an element was added. All the conditions are tested before the undo step
// is pushed, so that a refused command leaves no empty step behind.
bool AddControl(DesignContext& context, int id)
{
    const AddControlRow* row = FindAddControl(id);
    if (!row || !context.editedDialog)
        return false;
    ResourceItem* selected = context.SelectedElement();
    // Only the shown dialog has live sizers to insert into.
    if (!selected || DialogOfElement(selected) != context.editedDialog)
        return false;
    // The place is a parent and an index within it, found from the selected element and the
    // insertBefore setting. A null target means that nothing can be added there.
    InsertPlace place = PlaceNextTo(selected, context.insertBefore);
    if (!place.target)
        return false;
    // Looked up here and not through NewElementOfCommand, because a missing kind, or one without
    // createNew, must be known before the undo step is pushed.
    const ItemKindRow* kind = FindItemKind(desElement, row->subKind, row->controlKind);
    if (!kind || !kind->createNew)
        return false;
    // The snapshot is taken before the element exists.
    if (!context.pushUndo(UndoDialogContent, context.editedDialog, wxGetTranslation(row->undoText)))
        return false;

    // The element is created with the place's target as its parent, and the same target then
    // inserts it at the index, with the tree and the preview panel passed along. The layout is
    // updated last so that it takes in the new element.
    ResourceItem* element = NewElementOfKind(*kind, place.target, row->defaults);
    place.target->InsertChildInTree(element, context.tree, place.index, context.previewPanel);
    context.updatePreviewLayout();
    return true;
}
