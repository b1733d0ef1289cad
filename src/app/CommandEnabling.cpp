#include "app/CommandEnabling.h"

#include "app/CommandIds.h"
#include "app/LayoutCommands.h"
#include "items/SizerChildItem.h"
#include "items/WindowItem.h"
#include "items/SpacerItem.h"
#include "model/ResourceItem.h"

#include <iterator>

namespace
{

bool IsSizerSubKind(int subKind)
{
    return subKind >= desVBoxSizer && subKind <= desFlexGridSizer;
}

// The selection conditions, computed once per request.
struct Selection
{
    bool dialog = false, dialogsGroup = false, control = false, spacer = false, sizer = false, element = false;
    bool inSizer = false, inBoxSizer = false, stackedVertically = false, stackedHorizontally = false;
    bool menubar = false, menuEntry = false, toolbar = false, tool = false;
    bool bitmap = false, bitmapList = false, sourceEntry = false;
    int flags = 0, border = 0, option = 0;
    bool defaultWidth = false, defaultHeight = false;
    const EnablingInputs* in = nullptr;

    bool Flag(int bit) const { return inSizer && (flags & bit) != 0; }
};

Selection Describe(const EnablingInputs& in)
{
    Selection s;
    s.in = &in;
    const ResourceItem* item = in.item;
    if (!item)
        return s;
    const int kind = item->GetKind();
    const int sub = item->GetSubKind();
    s.dialog = kind == desDialog;
    s.dialogsGroup = kind == desDialogs;
    s.menubar = kind == desMenuBar;
    s.menuEntry = kind == desMenuItem;
    s.toolbar = kind == desToolBar;
    s.tool = kind == desToolBarItem;
    s.bitmap = kind == desBitmap && in.bitmapEditorShown;
    s.bitmapList = kind == desBitmapList && in.bitmapEditorShown;
    s.sourceEntry = kind == desCppFile || kind == desCsFile || kind == desPythonFile || kind == desPerlFile;
    if (kind != desElement)
        return s;
    s.control = sub == desControl && in.previewShown;
    s.spacer = sub == desSpace;
    s.sizer = IsSizerSubKind(sub);
    s.element = s.control || s.spacer || s.sizer;
    const ResourceItem* parent = item->GetParent();
    const int parentSub = parent && parent->GetKind() == desElement ? parent->GetSubKind() : 0;
    s.inSizer = IsSizerSubKind(parentSub);
    s.inBoxSizer = parentSub >= desVBoxSizer && parentSub <= desHStaticBoxSizer;
    s.stackedVertically = parentSub == desVBoxSizer || parentSub == desVStaticBoxSizer || parentSub == desGridSizer ||
                          parentSub == desFlexGridSizer;
    s.stackedHorizontally = parentSub == desHBoxSizer || parentSub == desHStaticBoxSizer ||
                            parentSub == desGridSizer || parentSub == desFlexGridSizer;
    if (auto* child = dynamic_cast<const SizerChildItem*>(item)) {
        s.flags = child->GetFlags();
        s.border = child->GetBorder();
        s.option = child->GetProportion();
    }
    if (auto* window = dynamic_cast<const WindowItem*>(item)) {
        s.defaultWidth = window->HasDefaultWidth();
        s.defaultHeight = window->HasDefaultHeight();
    }
    return s;
}

using Rule = bool (*)(const Selection&, int id);

// One rule per identifier range: when the command is enabled and, for the
// checkable ones, when it carries a check mark. A null rule is not answered.
struct EnablingRow
{
    int first;
    int last;
    Rule enable;
    Rule check;
};

bool PasteRule(const Selection& s, int)
{
    const auto& offers = s.in->clipboardOffers;
    if (!offers)
        return false;
    return ((s.element || s.dialogsGroup) && offers(ClipFormat::Dialog)) ||
           ((s.menuEntry || s.menubar) && offers(ClipFormat::Menu)) ||
           ((s.bitmap || s.bitmapList) && offers(ClipFormat::Bitmap)) ||
           (s.bitmap && offers(ClipFormat::StandardBitmap));
}

bool InSizer(const Selection& s, int) { return s.inSizer; }
bool Vertical(const Selection& s, int) { return s.stackedVertically; }
bool Horizontal(const Selection& s, int) { return s.stackedHorizontally; }
bool BitmapShown(const Selection& s, int) { return s.bitmap; }

// The bitmap editor's tool of each tool command.
int ToolOf(int id)
{
    switch (id) {
    case CmdToolPencil: return 0;
    case CmdToolSelectArea: return 1;
    case CmdToolLine: return 2;
    case CmdToolRectangle: return 3;
    case CmdToolPlainRectangle: return 4;
    case CmdToolFilledRectangle: return 5;
    default: return -1;
    }
}

// The sizer-flag bit a checkable layout command shows.
int CheckedBitOf(int id)
{
    switch (id) {
    case CmdBorderLeft: return SizerLeft;
    case CmdBorderRight: return SizerRight;
    case CmdBorderTop: return SizerTop;
    case CmdBorderBottom: return SizerBottom;
    case CmdAlignRight: return SizerAlignRight;
    case CmdCentreHorizontally: return SizerAlignCenterHorizontal;
    case CmdExpandHorizontally: return SizerGrow;
    case CmdExpandVertically: return SizerGrow;
    case CmdAlignBottom: return SizerAlignBottom;
    case CmdCentreVertically: return SizerAlignCenterVertical;
    case CmdProportional: return SizerShaped;
    case CmdAdjustMinSize: return SizerAdjustMinSize;
    case CmdFixedMinSize: return SizerFixedMinSize;
    default: return 0;
    }
}

bool FlagChecked(const Selection& s, int id) { return s.Flag(CheckedBitOf(id)); }

const EnablingRow kRows[] = {
    {CmdEditDialog, CmdTestResizableDialog, [](const Selection& s, int) { return s.dialog || s.element; }, nullptr},
    {CmdEditMenuBar, CmdEditMenuBar, [](const Selection& s, int) { return s.menubar || s.menuEntry; }, nullptr},
    {CmdTestMenuBar, CmdTestMenuBar, [](const Selection& s, int) { return s.menubar || s.menuEntry; }, nullptr},
    {CmdAddSubMenu, CmdAddSubMenu, [](const Selection& s, int) { return s.menubar || s.menuEntry; }, nullptr},
    {CmdAddMenuItem, CmdAddMenuSeparator, [](const Selection& s, int) { return s.menuEntry; }, nullptr},
    {CmdEditToolBar, CmdAddToolSpinCtrl, [](const Selection& s, int) { return s.toolbar || s.tool; }, nullptr},
    {CmdCopy, CmdCopy, [](const Selection& s, int) { return s.dialog || s.element || s.menuEntry || s.bitmap; },
     nullptr},
    {CmdCut, CmdCut,
     [](const Selection& s, int) {
         return s.inSizer || s.menuEntry || (s.bitmap && !s.in->bitmapHasSelection);
     },
     nullptr},
    {CmdPaste, CmdPaste, &PasteRule, nullptr},
    {CmdDelete, CmdDelete,
     [](const Selection& s, int) {
         return s.inSizer || s.dialog || s.bitmap || s.bitmapList || s.sourceEntry || s.menubar || s.menuEntry ||
                s.tool || s.toolbar;
     },
     nullptr},
    {CmdBorderNone, CmdBorderNone, [](const Selection& s, int) { return s.inSizer && (s.flags & SizerAll) != 0; },
     nullptr},
    {CmdBorderAll, CmdBorderAll, [](const Selection& s, int) { return s.inSizer && (s.flags & SizerAll) != SizerAll; },
     nullptr},
    {CmdBorderLeft, CmdBorderBottom, &InSizer, &FlagChecked},
    {CmdShrinkBorder, CmdShrinkBorder, [](const Selection& s, int) { return s.inSizer && s.border > 0; }, nullptr},
    {CmdGrowBorder, CmdGrowBorder, &InSizer, nullptr},
    {CmdGrowHorizontally, CmdGrowHorizontally,
     [](const Selection& s, int) { return (s.control && !s.defaultWidth) || s.spacer; }, nullptr},
    {CmdShrinkHorizontally, CmdShrinkHorizontally,
     [](const Selection& s, int) { return (s.control && !s.defaultWidth) || s.spacer; }, nullptr},
    {CmdGrowVertically, CmdGrowVertically,
     [](const Selection& s, int) { return (s.control && !s.defaultHeight) || s.spacer; }, nullptr},
    {CmdShrinkVertically, CmdShrinkVertically,
     [](const Selection& s, int) { return (s.control && !s.defaultHeight) || s.spacer; }, nullptr},
    {CmdAlignRight, CmdAlignRight, &Vertical, [](const Selection& s, int id) { return Vertical(s, id) && FlagChecked(s, id); }},
    {CmdAlignLeft, CmdAlignLeft, &Vertical,
     [](const Selection& s, int id) { return Vertical(s, id) && s.inSizer && (s.flags & kHorizontalAlignMask) == 0; }},
    {CmdCentreHorizontally, CmdCentreHorizontally, &Vertical,
     [](const Selection& s, int id) { return Vertical(s, id) && FlagChecked(s, id); }},
    {CmdExpandHorizontally, CmdExpandHorizontally, &Vertical,
     [](const Selection& s, int id) { return Vertical(s, id) && FlagChecked(s, id); }},
    {CmdAlignTop, CmdAlignTop, &Horizontal,
     [](const Selection& s, int id) { return Horizontal(s, id) && s.inSizer && (s.flags & kVerticalAlignMask) == 0; }},
    {CmdAlignBottom, CmdAlignBottom, &Horizontal,
     [](const Selection& s, int id) { return Horizontal(s, id) && FlagChecked(s, id); }},
    {CmdCentreVertically, CmdCentreVertically, &Horizontal,
     [](const Selection& s, int id) { return Horizontal(s, id) && FlagChecked(s, id); }},
    {CmdExpandVertically, CmdExpandVertically, &Horizontal,
     [](const Selection& s, int id) { return Horizontal(s, id) && FlagChecked(s, id); }},
    {CmdProportional, CmdFixedMinSize, &InSizer, &FlagChecked},
    {CmdStretchFixed, CmdStretch20, [](const Selection& s, int) { return s.inBoxSizer; },
     [](const Selection& s, int id) { return s.inSizer && s.option == StretchFactorOf(id); }},
    {CmdInsertBefore, CmdInsertBefore, nullptr, [](const Selection& s, int) { return s.in->insertBefore; }},
    {CmdInsertAfter, CmdInsertAfter, nullptr, [](const Selection& s, int) { return !s.in->insertBefore; }},
    {CmdAddButton, CmdAddScrolledWindow, [](const Selection& s, int) { return s.inSizer || s.sizer; }, nullptr},
    {CmdAddVBoxSizer, CmdAddNotebook, [](const Selection& s, int) { return s.inSizer || s.sizer; }, nullptr},
    {CmdEditControl, CmdEditControl, &InSizer, nullptr},
    {CmdEditSizer, CmdEditSizer, [](const Selection& s, int) { return s.sizer; }, nullptr},
    {CmdAppendSizers, CmdAppendSizers, nullptr, [](const Selection& s, int) { return s.in->appendSizers; }},
    {CmdInsertSizers, CmdInsertSizers, nullptr, [](const Selection& s, int) { return !s.in->appendSizers; }},
    {CmdAddBitmap, CmdAddBitmapFromFile, [](const Selection& s, int) { return s.bitmapList; }, nullptr},
    {CmdSaveBitmap, CmdResizeBitmap, &BitmapShown, nullptr},
    {CmdMirrorHorizontally, CmdRotateCounterClockwise, &BitmapShown, nullptr},
    {CmdToolPencil, CmdToolSelectArea, &BitmapShown,
     [](const Selection& s, int id) { return s.bitmap && s.in->bitmapTool == ToolOf(id); }},
    {CmdPickColour, CmdPickColour, &BitmapShown, [](const Selection& s, int) { return s.bitmap && s.in->pickingColour; }},
};

// Commands of subsystems the program does not have yet.
const int kUnbuilt[] = {
    CmdCreateMakefiles, CmdRefreshEditor,
};

}  // namespace

bool IsUnbuiltCommand(int id)
{
    for (int unbuilt : kUnbuilt)
        if (unbuilt == id)
            return true;
    return false;
}

CommandState DecideCommand(int id, const EnablingInputs& in)
{
    CommandState state;
    if (IsUnbuiltCommand(id)) {
        state.setEnabled = true;
        return state;
    }
    switch (id) {
    case CmdUndo: state.setEnabled = true; state.enabled = in.undoCount > 0; return state;
    case CmdRedo: state.setEnabled = true; state.enabled = in.redoCount > 0; return state;
    case CmdSave:
    case CmdSaveAs: state.setEnabled = true; state.enabled = true; return state;
    default: break;
    }
    if (!in.nodeSelected)
        return state;
    for (const EnablingRow& row : kRows) {
        if (id < row.first || id > row.last)
            continue;
        Selection s = Describe(in);
        if (row.enable) {
            state.setEnabled = true;
            state.enabled = row.enable(s, id);
        }
        if (row.check) {
            state.setChecked = true;
            state.checked = row.check(s, id);
        }
        return state;
    }
    return state;
}
