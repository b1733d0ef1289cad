// The Element menu: the insert mode, and the Border, Option, Alignment,
// Controls and Sizers submenus, with the size commands of the dialog tools.
// The work is done by the layout, control and sizer commands
// (LayoutCommands.h, AddControlCommands.h, SizerCommands.h).
#include "app/AddControlCommands.h"
#include "app/CommandContext.h"
#include "app/CommandIds.h"
#include "app/LayoutCommands.h"
#include "app/SizerCommands.h"
#include "items/SizerChildItem.h"
#include "model/ResourceItem.h"

#include <wx/intl.h>
#include <wx/treectrl.h>

#include <iterator>
#include <vector>

namespace
{

using Context = CommandContext;

// ---- Handlers ---------------------------------------------------------------------

template <int id>
void Layout(Context& c)
{
    // The id is a template argument, so each command gets a plain function that fits the handler
    // field of its row, and the handler needs no look at c.commandId.
    ApplyLayoutCommand(c.design, id);
}

// Passes on the command id, not the factor. HasStretchFactor turns the same id into a factor with
// StretchFactorOf to set the check mark.
template <int id>
void Stretch(Context& c)
{
    ApplyStretchFactor(c.design, id);
}

// The sign of delta gives the direction: Resize<false, -10> passes horizontal as false and -10,
// which asks for 10 less height. Resizable with the same first argument is the rule that goes with
// it in the rows.
template <bool horizontal, int delta>
void Resize(Context& c)
{
    ResizeElement(c.design, horizontal, delta);
}

// One handler serves all add commands. Their rows are made in a loop in ElementMenu, where the id
// is no compile-time constant, so it is taken from the context at run time.
void Add(Context& c)
{
    AddControl(c.design, c.commandId);
}

// Unlike Add, fixes the id at compile time, because the sizer rows are written out one by one in
// kElementRows.
template <int id>
void AddSizerOf(Context& c)
{
    AddSizer(c.design, id);
}

// Serves both "Edit control" and "Edit sizer". Without a selected element it does nothing;
// otherwise the frame gets the node selected in the tree and picks the editor by the node's kind.
void EditElement(Context& c)
{
    if (c.design.SelectedElement())
        c.frame->EditNode(c.Tree()->GetSelection());
}

// ---- Rules ------------------------------------------------------------------------

bool InSizer(const Context& c)
{
    return c.Selected().inSizer;
}

// Enables the left, right, centre and expand commands that work sideways: in a vertical stack the
// direction across it is the horizontal one.
bool Vertical(const Context& c)
{
    return c.Selected().stackedVertically;
}

// The counterpart for top, bottom and the vertical centre and expand commands, which work across a
// horizontal stack.
bool Horizontal(const Context& c)
{
    return c.Selected().stackedHorizontally;
}

// New elements go into a selected sizer or next to an element in one.
bool TakesElements(const Context& c)
{
    const Selection s = c.Selected();
    return s.inSizer || s.sizer;
}

// The check mark of a sizer flag.
template <int bit>
bool HasFlag(const Context& c)
{
    return c.Selected().Flag(bit);
}

// The alignments of a direction are checked only where the sizer stacks
// elements across it.
template <int bit>
bool VerticalFlag(const Context& c)
{
    // The stacking test matters most for SizerGrow, which both expand commands use: the one bit
    // marks "Expand horizontally" in a vertical stack and "Expand vertically" in a horizontal one.
    const Selection s = c.Selected();
    return s.stackedVertically && s.Flag(bit);
}

template <int bit>
bool HorizontalFlag(const Context& c)
{
    const Selection s = c.Selected();
    return s.stackedHorizontally && s.Flag(bit);
}

// Compares the element's option with the factor of the command, so an option without a row, such
// as 4, marks no entry. The inSizer test keeps an option of 0 from marking "Fixed size" for a node
// that is in no sizer.
template <int id>
bool HasStretchFactor(const Context& c)
{
    const Selection s = c.Selected();
    return s.inSizer && s.option == StretchFactorOf(id);
}

// Enables the stretch commands. The check mark asks only for inSizer, so in another kind of sizer
// an entry can be marked and disabled at once.
bool InBoxSizer(const Context& c)
{
    return c.Selected().inBoxSizer;
}

// Judges each direction by itself: a control with a default width and a set height passes
// Resizable<false> but not Resizable<true>. A spacer passes both.
template <bool horizontal>
bool Resizable(const Context& c)
{
    const Selection s = c.Selected();
    return (s.control && !(horizontal ? s.defaultWidth : s.defaultHeight)) || s.spacer;
}

// ---- Rows -------------------------------------------------------------------------

#define LAYOUT(id) id, Layout<id>
// Fills the first four fields of a row: id, handler, enabling rule and check rule. LAYOUT stops
// after the handler, so its rows name both rules themselves.
#define STRETCH(id) id, Stretch<id>, InBoxSizer, HasStretchFactor<id>
// The check rule is null because adding a sizer is an action without a state to show.
#define SIZER(id) id, AddSizerOf<id>, TakesElements, nullptr

// Each row holds id, handler, enabling rule, check rule, label and help; a null rule means the
// command has none. The two insert modes read one flag in opposite senses, so exactly one of them
// is marked, and the two sizer modes do the same with appendSizers. "None" and "All" are enabled
// only while they would change something: with just the left border set, both are on; with all
// four set, only "None" is.
const MainCommandRow kElementRows[] = {
    {{CmdInsertBefore, [](Context& c) { c.frame->SetInsertBefore(true); }, nullptr,
      [](const Context& c) { return c.state->insertBefore; }, wxTRANSLATE("Insert before"),
      wxTRANSLATE("Insert control before the selected one from now on")}},
    {{CmdInsertAfter, [](Context& c) { c.frame->SetInsertBefore(false); }, nullptr,
      [](const Context& c) { return !c.state->insertBefore; }, wxTRANSLATE("Insert after"),
      wxTRANSLATE("Insert control after the selected one from now on")}},

    {{LAYOUT(CmdBorderNone), [](const Context& c) { const Selection s = c.Selected(); return s.inSizer && (s.flags & SizerAll) != 0; },
      nullptr, wxTRANSLATE("&None\tCtrl-N"), wxTRANSLATE("Border on no side")}},
    {{LAYOUT(CmdBorderAll), [](const Context& c) { const Selection s = c.Selected(); return s.inSizer && (s.flags & SizerAll) != SizerAll; },
      nullptr, wxTRANSLATE("&All\tCtrl-A"), wxTRANSLATE("Borders on all sides")}},
    {{LAYOUT(CmdBorderLeft), InSizer, HasFlag<SizerLeft>, wxTRANSLATE("&Left"), wxTRANSLATE("Toggle border on the left")}},
    {{LAYOUT(CmdBorderRight), InSizer, HasFlag<SizerRight>, wxTRANSLATE("&Right"),
      wxTRANSLATE("Toggle border on the right")}},
    {{LAYOUT(CmdBorderTop), InSizer, HasFlag<SizerTop>, wxTRANSLATE("&Top"), wxTRANSLATE("Toggle border at the top")}},
    {{LAYOUT(CmdBorderBottom), InSizer, HasFlag<SizerBottom>, wxTRANSLATE("&Bottom"),
      wxTRANSLATE("Toggle border at the bottom")}},
    {{LAYOUT(CmdShrinkBorder), [](const Context& c) { const Selection s = c.Selected(); return s.inSizer && s.border > 0; },
      nullptr, wxTRANSLATE("Shrin&k\tCtrl-K"), wxTRANSLATE("Shrink border by 5 points")}},
    {{LAYOUT(CmdGrowBorder), InSizer, nullptr, wxTRANSLATE("&Grow\tCtrl-G"), wxTRANSLATE("Grow border by 5 points")}},

    {{STRETCH(CmdStretchFixed), wxTRANSLATE("Fixed size"), wxTRANSLATE("Set option parameter to 0")}},
    {{STRETCH(CmdStretch1), wxTRANSLATE("Stretch factor 1"), wxTRANSLATE("Set option parameter to 1")}},
    {{STRETCH(CmdStretch2), wxTRANSLATE("Stretch factor 2"), wxTRANSLATE("Set option parameter to 2")}},
    {{STRETCH(CmdStretch3), wxTRANSLATE("Stretch factor 3"), wxTRANSLATE("Set option parameter to 3")}},
    {{STRETCH(CmdStretch5), wxTRANSLATE("Stretch factor 5"), wxTRANSLATE("Set option parameter to 5")}},
    {{STRETCH(CmdStretch10), wxTRANSLATE("Stretch factor 10"), wxTRANSLATE("Set option parameter to 10")}},
    {{STRETCH(CmdStretch15), wxTRANSLATE("Stretch factor 15"), wxTRANSLATE("Set option parameter to 15")}},
    {{STRETCH(CmdStretch20), wxTRANSLATE("Stretch factor 20"), wxTRANSLATE("Set option parameter to 20")}},

    {{LAYOUT(CmdAlignRight), Vertical, VerticalFlag<SizerAlignRight>, wxTRANSLATE("&Right align\tCtrl-R"),
      wxTRANSLATE("Right align item")}},
    {{LAYOUT(CmdAlignLeft), Vertical,
      [](const Context& c) {
          // Left is the absence of the other alignments: it is marked when no bit of
          // kHorizontalAlignMask is set, so HasFlag can't be used. Flags of 0 would pass that test
          // too, hence the check for a sizer first.
          const Selection s = c.Selected();
          return s.stackedVertically && s.inSizer && (s.flags & kHorizontalAlignMask) == 0;
      },
      wxTRANSLATE("&Left align\tCtrl-L"), wxTRANSLATE("Left align item")}},
    {{LAYOUT(CmdCentreHorizontally), Vertical, VerticalFlag<SizerAlignCenterHorizontal>,
      wxTRANSLATE("Centre &horizontally\tCtrl-H"), wxTRANSLATE("Centre item horizontally")}},
    {{LAYOUT(CmdExpandHorizontally), Vertical, VerticalFlag<SizerGrow>, wxTRANSLATE("&Expand horizontally"),
      wxTRANSLATE("Expand to fill out completely")}},
    {{LAYOUT(CmdAlignTop), Horizontal,
      [](const Context& c) {
          // Top works like left: no bit of kVerticalAlignMask set means the item sits at the top.
          const Selection s = c.Selected();
          return s.stackedHorizontally && s.inSizer && (s.flags & kVerticalAlignMask) == 0;
      },
      wxTRANSLATE("&Top align\tCtrl-T"), wxTRANSLATE("Top align item")}},
    {{LAYOUT(CmdAlignBottom), Horizontal, HorizontalFlag<SizerAlignBottom>, wxTRANSLATE("&Bottom align\tCtrl-B"),
      wxTRANSLATE("Bottom align item")}},
    {{LAYOUT(CmdCentreVertically), Horizontal, HorizontalFlag<SizerAlignCenterVertical>,
      wxTRANSLATE("Centre &vertically"), wxTRANSLATE("Centre item vertically")}},
    {{LAYOUT(CmdExpandVertically), Horizontal, HorizontalFlag<SizerGrow>, wxTRANSLATE("E&xpand vertically"),
      wxTRANSLATE("Expand to fill out completely")}},
    {{LAYOUT(CmdProportional), InSizer, HasFlag<SizerShaped>, wxTRANSLATE("&Proportional"),
      wxTRANSLATE("Resize item dimensions proportionally")}},
    {{LAYOUT(CmdAdjustMinSize), InSizer, HasFlag<SizerAdjustMinSize>, wxTRANSLATE("&Adjust min size"),
      wxTRANSLATE("Adjust minimum size dynamically (wxWin 2.4)")}},
    {{LAYOUT(CmdFixedMinSize), InSizer, HasFlag<SizerFixedMinSize>, wxTRANSLATE("&Fixed min size"),
      wxTRANSLATE("Fixed minimum size (wxWin 2.5)")}},

    // The size of a control or spacer: dialog tools only.
    {{CmdGrowHorizontally, Resize<true, 10>, Resizable<true>, nullptr, "", wxTRANSLATE("Grow control horizontally")}},
    {{CmdShrinkHorizontally, Resize<true, -10>, Resizable<true>, nullptr, "", wxTRANSLATE("Shrink control horizontally")}},
    {{CmdGrowVertically, Resize<false, 10>, Resizable<false>, nullptr, "", wxTRANSLATE("Grow control vertically")}},
    {{CmdShrinkVertically, Resize<false, -10>, Resizable<false>, nullptr, "", wxTRANSLATE("Shrink control vertically")}},

    {{CmdEditControl, EditElement, InSizer, nullptr, wxTRANSLATE("Edit control..."),
      wxTRANSLATE("Edit currently selected control")}},

    {{CmdAppendSizers, [](Context& c) { c.frame->SetAppendSizers(true); }, nullptr,
      [](const Context& c) { return c.state->appendSizers; }, wxTRANSLATE("Append sizers"),
      wxTRANSLATE("Append new sizers to selected sizer from now on")}},
    {{CmdInsertSizers, [](Context& c) { c.frame->SetAppendSizers(false); }, nullptr,
      [](const Context& c) { return !c.state->appendSizers; }, wxTRANSLATE("Insert sizers"),
      wxTRANSLATE("Make new sizers parent of selected item from now on")}},
    {{SIZER(CmdAddHBoxSizer), wxTRANSLATE("Add wxBoxSizer (horiz.)"), wxTRANSLATE("Add horizontal boxsizer")}},
    {{SIZER(CmdAddVBoxSizer), wxTRANSLATE("Add wxBoxSizer (vert.)"), wxTRANSLATE("Add vertical boxsizer")}},
    {{SIZER(CmdAddHStaticBoxSizer), wxTRANSLATE("Add wxStaticBoxSizer (horiz.)"),
      wxTRANSLATE("Add horizontal boxsizer with surrounding static box")}},
    {{SIZER(CmdAddVStaticBoxSizer), wxTRANSLATE("Add wxStaticBoxSizer (vert.)"),
      wxTRANSLATE("Add vertical boxsizer with surrounding static box")}},
    {{SIZER(CmdAddGridSizer), wxTRANSLATE("Add wxGridSizer"), wxTRANSLATE("Add gridsizer")}},
    {{SIZER(CmdAddFlexGridSizer), wxTRANSLATE("Add wxFlexGridSizer"), wxTRANSLATE("Add flexgridsizer")}},
    {{CmdEditSizer, EditElement, [](const Context& c) { return c.Selected().sizer; }, nullptr,
      wxTRANSLATE("Edit sizer..."), wxTRANSLATE("Edit currently selected sizer")}},
};

#undef LAYOUT
#undef STRETCH
#undef SIZER

// Gives only the order of the entries; labels and rules come from the row of the same id in
// kElementRows, so an id added here needs a row there.
const MenuLayoutEntry kBorderEntries[] = {
    {CmdBorderNone, nullptr}, {CmdBorderAll, nullptr},   {0, nullptr},
    {CmdBorderLeft, nullptr}, {CmdBorderRight, nullptr}, {CmdBorderTop, nullptr},
    {CmdBorderBottom, nullptr}, {0, nullptr},            {CmdShrinkBorder, nullptr},
    {CmdGrowBorder, nullptr},
};
// WXSIZEOF counts the elements of a true array, so the entries can't be turned into a pointer or a
// vector without changing this line.
const MenuLayout kBorder = {wxTRANSLATE("&Border"), kBorderEntries, WXSIZEOF(kBorderEntries), true};

// The factors offered are 0, 1, 2, 3, 5, 10, 15 and 20. A new one needs its entry here, its
// STRETCH row and a value from StretchFactorOf.
const MenuLayoutEntry kOptionEntries[] = {
    {CmdStretchFixed, nullptr}, {CmdStretch1, nullptr},  {CmdStretch2, nullptr},  {CmdStretch3, nullptr},
    {CmdStretch5, nullptr},     {CmdStretch10, nullptr}, {CmdStretch15, nullptr}, {CmdStretch20, nullptr},
};
const MenuLayout kOption = {wxTRANSLATE("&Option"), kOptionEntries, WXSIZEOF(kOptionEntries), true};

// Three groups: alignments across a vertical stack, alignments across a horizontal stack, and the
// flags that need only a sizer and not a direction.
const MenuLayoutEntry kAlignmentEntries[] = {
    {CmdAlignRight, nullptr},       {CmdAlignLeft, nullptr},         {CmdCentreHorizontally, nullptr},
    {CmdExpandHorizontally, nullptr}, {0, nullptr},                  {CmdAlignTop, nullptr},
    {CmdAlignBottom, nullptr},      {CmdCentreVertically, nullptr},  {CmdExpandVertically, nullptr},
    {0, nullptr},                   {CmdProportional, nullptr},      {CmdAdjustMinSize, nullptr},
    {CmdFixedMinSize, nullptr},
};
const MenuLayout kAlignment = {wxTRANSLATE("&Alignment"), kAlignmentEntries, WXSIZEOF(kAlignmentEntries), true};

// The Controls menu: the add commands' menu items (AddControlCommands.h),
// then the edit command.
std::vector<MenuLayoutEntry> ControlsEntries()
{
    // Filled at run time because the ids come from the add commands' own table; a control added
    // there for this menu appears without a change here.
    std::vector<MenuLayoutEntry> entries;
    for (int id : AddCommandsOfMenu(AddMenu::Controls))
        entries.push_back({id, nullptr});
    entries.push_back({0, nullptr});
    entries.push_back({CmdEditControl, nullptr});
    return entries;
}

// The Sizers menu: the modes and the sizers, the add commands of the
// sizers row (the notebook), then the edit command.
std::vector<MenuLayoutEntry> SizersEntries()
{
    std::vector<MenuLayoutEntry> entries = {
        {CmdAppendSizers, nullptr},       {CmdInsertSizers, nullptr},       {0, nullptr},
        {CmdAddHBoxSizer, nullptr},       {CmdAddVBoxSizer, nullptr},       {0, nullptr},
        {CmdAddHStaticBoxSizer, nullptr}, {CmdAddVStaticBoxSizer, nullptr}, {0, nullptr},
        {CmdAddGridSizer, nullptr},       {CmdAddFlexGridSizer, nullptr},   {0, nullptr},
    };
    // Kept in a variable because both the loop and the test for a separator need it.
    const std::vector<int> added = AddCommandsOfMenu(AddMenu::Sizers);
    for (int id : added)
        entries.push_back({id, nullptr});
    // The fixed part already ends with a separator, so another one is added only after add
    // commands; otherwise two would follow each other. With one add command the menu has 12 + 1 +
    // 1 + 1 = 15 entries, with none 13.
    if (!added.empty())
        entries.push_back({0, nullptr});
    entries.push_back({CmdEditSizer, nullptr});
    return entries;
}

}  // namespace

// Puts the menu together at the first call and returns the same object afterwards. The layouts and
// the menu hold bare pointers, so everything they point to is static too, and each static is
// declared after those it refers to. wxTRANSLATE only marks the labels for translation and leaves
// them in the source language here.
const MainMenu& ElementMenu()
{
    // These two vectors must not change once built: the layouts below keep their data() pointers,
    // which a reallocation would leave dangling.
    static const std::vector<MenuLayoutEntry> controls = ControlsEntries();
    static const std::vector<MenuLayoutEntry> sizers = SizersEntries();
    static const MenuLayout controlsMenu = {wxTRANSLATE("&Controls"), controls.data(), controls.size(), true};
    static const MenuLayout sizersMenu = {wxTRANSLATE("&Sizers"), sizers.data(), sizers.size(), true};
    // An id of 0 with a layout opens a submenu; with a null pointer it is a separator.
    static const MenuLayoutEntry entries[] = {
        {CmdInsertBefore, nullptr}, {CmdInsertAfter, nullptr}, {0, nullptr},       {0, &kBorder},
        {0, &kOption},              {0, &kAlignment},          {0, &controlsMenu}, {0, &sizersMenu},
    };
    static const MenuLayout layout = {wxTRANSLATE("E&lement"), entries, WXSIZEOF(entries), true};

    // The add commands of the controls, the spacer and the notebook are
    // their rows' (AddControlCommands.h).
    static const std::vector<MainCommandRow> rows = [] {
        // Starts from a copy of the fixed rows, since MainMenu takes one contiguous array of rows
        // with its length.
        std::vector<MainCommandRow> all(std::begin(kElementRows), std::end(kElementRows));
        // All add rows share the handler Add and the rule TakesElements; only id, label and help
        // differ from row to row.
        for (const AddControlRow& add : AddControlCommands())
            all.push_back({{add.id, Add, TakesElements, nullptr, add.menuLabel, add.menuHelp}});
        return all;
    }();
    // Takes the address and the count after the row list is complete, so both stay right for the
    // life of the menu.
    static const MainMenu menu = {&layout, rows.data(), rows.size()};
    return menu;
}
