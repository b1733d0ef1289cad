/*
 * Applies the layout commands to the selected dialog element, driven by two static tables that map
 * command ids to flag or border changes and to stretch factors. Each command first finds its
 * target, then records undo, then changes the element and last refreshes the live preview. A
 * missing target or a failed undo record ends it with false before anything changes. Size and
 * border edits record through beginLayoutEdit, which can merge them into one step, while the
 * others push a step of their own.
 */
#include "app/LayoutCommands.h"

#include "app/CommandIds.h"
#include "app/DesignCommands.h"
#include "items/DialogResourceItem.h"
#include "items/SizerChildItem.h"
#include "items/SpacerItem.h"
#include "items/WindowItem.h"
#include "model/UndoAction.h"

#include <wx/intl.h>

#include <algorithm>
#include <iterator>

namespace
{

const char* const kEditLayout = wxTRANSLATE("Edit control layout");

// Both alignment masks contain the grow bit 0x2000, so choosing an alignment in either direction
// also ends expansion. With flags 0x2800, CmdAlignRight clears 0x2300, which leaves 0x0800, and
// then adds its own bit: the vertical centring survives and the grow bit goes. The texts are only
// marked for translation here; RecordOwnStep looks them up when a command runs.
const LayoutCommandRow kLayoutCommandRows[] = {
    {CmdBorderNone, LayoutChange::Flags, SizerAll, 0, kEditLayout, true},
    {CmdBorderAll, LayoutChange::Flags, 0, SizerAll, kEditLayout, true},
    {CmdBorderLeft, LayoutChange::ToggleFlag, 0, SizerLeft, kEditLayout, true},
    {CmdBorderRight, LayoutChange::ToggleFlag, 0, SizerRight, kEditLayout, true},
    {CmdBorderTop, LayoutChange::ToggleFlag, 0, SizerTop, kEditLayout, true},
    {CmdBorderBottom, LayoutChange::ToggleFlag, 0, SizerBottom, kEditLayout, true},
    {CmdShrinkBorder, LayoutChange::ShrinkBorder, 0, 0, kEditLayout, true},
    {CmdGrowBorder, LayoutChange::GrowBorder, 0, 0, kEditLayout, true},
    {CmdAlignRight, LayoutChange::Flags, kHorizontalAlignMask, SizerAlignRight, wxTRANSLATE("Align item right"), false},
    {CmdAlignLeft, LayoutChange::Flags, kHorizontalAlignMask, 0, wxTRANSLATE("Align item left"), false},
    {CmdAlignTop, LayoutChange::Flags, kVerticalAlignMask, 0, wxTRANSLATE("Align item top"), false},
    {CmdAlignBottom, LayoutChange::Flags, kVerticalAlignMask, SizerAlignBottom, wxTRANSLATE("Align item bottom"),
     false},
    {CmdCentreVertically, LayoutChange::Flags, kVerticalAlignMask, SizerAlignCenterVertical,
     wxTRANSLATE("Centre item vertically"), false},
    {CmdCentreHorizontally, LayoutChange::Flags, kHorizontalAlignMask, SizerAlignCenterHorizontal,
     wxTRANSLATE("Centre item horizontally"), false},
    {CmdExpandVertically, LayoutChange::Flags, kVerticalAlignMask, SizerGrow, wxTRANSLATE("Make item expandable"),
     false},
    {CmdExpandHorizontally, LayoutChange::Flags, kHorizontalAlignMask, SizerGrow, wxTRANSLATE("Make item expandable"),
     false},
    {CmdProportional, LayoutChange::ToggleFlag, 0, SizerShaped, wxTRANSLATE("Make item grow proportionally"), false},
    {CmdAdjustMinSize, LayoutChange::ToggleFlag, 0, SizerAdjustMinSize,
     wxTRANSLATE("Make item adjust minimim size dynamically"), false},
    {CmdFixedMinSize, LayoutChange::ToggleFlag, 0, SizerFixedMinSize, wxTRANSLATE("Set fixed minimum size to item"),
     false},
};

// These factors are the same values that SnapOption can settle on, so a change to one list needs
// the same change in the other.
const struct
{
    int id;
    int factor;
} kStretchFactors[] = {
    {CmdStretchFixed, 0}, {CmdStretch1, 1},   {CmdStretch2, 2},   {CmdStretch3, 3},
    {CmdStretch5, 5},     {CmdStretch10, 10}, {CmdStretch15, 15}, {CmdStretch20, 20},
};

// The selected element when it lies directly in a sizer, else null.
SizerChildItem* ElementInSizer(const DesignContext& context)
{
    ResourceItem* element = context.SelectedElement();
    return LiesInSizer(element) ? dynamic_cast<SizerChildItem*>(element) : nullptr;
}

// The step of a command that never merges.
bool RecordOwnStep(DesignContext& context, ResourceItem* element, const char* text)
{
    DialogResourceItem* dialog = DialogOfElement(element);
    return dialog && context.pushUndo(UndoDialogContent, dialog, wxGetTranslation(text));
}

// The parent sizer copies the new values into the live preview.
void FinishChange(DesignContext& context, SizerChildItem* element)
{
    // The sizer must have the new values before the preview is laid out, or the layout would still
    // use the old ones.
    element->NotifyParentChanged();
    context.updatePreviewLayout();
}

}  // namespace

const LayoutCommandTable& LayoutCommands()
{
    static const LayoutCommandTable table{kLayoutCommandRows, std::size(kLayoutCommandRows)};
    return table;
}

// The row belongs to the static table, so the pointer stays valid for the whole run and must not
// be freed.
const LayoutCommandRow* FindLayoutCommand(int id)
{
    for (const LayoutCommandRow& row : LayoutCommands())
        if (row.id == id)
            return &row;
    return nullptr;
}

// An unknown id gives the same 0 as CmdStretchFixed, so callers can't tell the two apart and must
// pass only stretch ids.
int StretchFactorOf(int id)
{
    for (const auto& entry : kStretchFactors)
        if (entry.id == id)
            return entry.factor;
    return 0;
}

// The spin control moves by one, so v is one off the old value, and current tells which way the
// user went. From 5, up gives v = 6 and the result 10; from 10, down gives v = 9 and the result 5.
// A typed value snaps too: 7 with current 2 becomes 5.
int SnapOption(int v, int current)
{
    if (v <= 3)
        return v;
    // 4 is reached upwards from 3, which gives 5, or downwards from 5, which gives 3.
    if (v == 4)
        return current <= 4 ? 5 : 3;
    if (v <= 9)
        return v > 5 && current == 5 ? 10 : 5;
    if (v <= 14)
        return v > 10 && current == 10 ? 15 : 10;
    if (v <= 19)
        return v > 15 && current == 15 ? 20 : 15;
    return 20;
}

bool ApplyLayoutCommand(DesignContext& context, int id)
{
    const LayoutCommandRow* row = FindLayoutCommand(id);
    SizerChildItem* element = ElementInSizer(context);
    if (!row || !element)
        return false;
    // The step has to be recorded before the switch below, while the element still holds its old
    // values.
    bool recorded = row->merged ? context.beginLayoutEdit() : RecordOwnStep(context, element, row->undoText);
    if (!recorded)
        return false;
    switch (row->change) {
    case LayoutChange::Flags: element->SetFlags((element->GetFlags() & ~row->mask) | row->bits); break;
    case LayoutChange::ToggleFlag: element->SetFlags(element->GetFlags() ^ row->bits); break;
    // A border of 3 becomes 0, not -2.
    case LayoutChange::ShrinkBorder: element->SetBorder(std::max(0, element->GetBorder() - 5)); break;
    case LayoutChange::GrowBorder: element->SetBorder(element->GetBorder() + 5); break;
    }
    FinishChange(context, element);
    return true;
}

bool ApplyStretchFactor(DesignContext& context, int id)
{
    SizerChildItem* element = ElementInSizer(context);
    if (!element || !RecordOwnStep(context, element, wxTRANSLATE("Change option")))
        return false;
    element->SetProportion(StretchFactorOf(id));
    FinishChange(context, element);
    return true;
}

bool ApplyOptionSpin(DesignContext& context, int spinValue)
{
    SizerChildItem* element = ElementInSizer(context);
    if (!element || !RecordOwnStep(context, element, wxTRANSLATE("Change option")))
        return false;
    // SnapOption needs the proportion from before this edit, so it is read before SetProportion
    // replaces it.
    element->SetProportion(SnapOption(spinValue, element->GetProportion()));
    FinishChange(context, element);
    return true;
}

bool ResizeElement(DesignContext& context, bool horizontal, int delta)
{
    ResourceItem* element = context.SelectedElement();
    // At most one of the two pointers is set, since the subkinds differ; anything else, such as a
    // sizer, is refused. Unlike the other commands, this one doesn't ask whether the element lies
    // in a sizer.
    auto* control = element && element->GetSubKind() == desControl ? dynamic_cast<WindowItem*>(element) : nullptr;
    auto* spacer = element && element->GetSubKind() == desSpace ? dynamic_cast<SpacerItem*>(element) : nullptr;
    if (!control && !spacer)
        return false;
    int width = control ? control->GetWidth() : spacer->GetWidth();
    int height = control ? control->GetHeight() : spacer->GetHeight();
    // A reference, so that the change to side below lands in width or height and the other one is
    // stored back as it was.
    int& side = horizontal ? width : height;
    // Tested before the undo step is begun, so a refused shrink leaves no step behind. With delta
    // -10 a side of 10 is refused, while 11 shrinks to 1.
    if (delta < 0 && side <= -delta)
        return false;
    if (!context.beginLayoutEdit())
        return false;
    side += delta;
    if (control) {
        control->SetSize(width, height);
        // The control has a preview window to resize only while its own dialog is the one shown.
        if (DialogOfElement(control) == context.editedDialog && context.previewPanel)
            control->UpdatePreviewSize(context.previewPanel, context.tree);
    } else {
        spacer->SetWidth(width);
        spacer->SetHeight(height);
        spacer->UpdatePreviewSize();
    }
    context.updatePreviewLayout();
    context.setModified();
    return true;
}
