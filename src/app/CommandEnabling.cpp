/*
 * Works out which conditions hold for the selected node and asks a command's row for its enabled
 * and checked state. Describe turns the raw inputs into a Selection; DecideCommand finds the row
 * and hands its rules a context that carries only the inputs, from which a rule gets that
 * Selection through Selected(). The resulting CommandState says separately whether to set a state
 * and to what, so a command without a rule is left as it is.
 */
#include "app/CommandEnabling.h"

#include "app/CommandContext.h"
#include "app/MenuTables.h"
#include "items/SizerChildItem.h"
#include "items/WindowItem.h"
#include "items/SpacerItem.h"
#include "model/CodeLanguages.h"
#include "model/ResourceItem.h"

namespace
{

bool IsSizerSubKind(int subKind)
{
    // Depends on the sizer sub-kinds being consecutive, from desVBoxSizer to desFlexGridSizer.
    return subKind >= desVBoxSizer && subKind <= desFlexGridSizer;
}

}  // namespace

Selection Describe(const EnablingInputs& in)
{
    Selection s;
    // Only a pointer is kept, so the inputs must outlive the Selection.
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
    s.sourceEntry = LanguageOfSourceFileKind(kind).has_value();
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
    // Grid sizers count in both directions, so their children get stackedVertically and
    // stackedHorizontally together.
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

CommandState DecideCommand(int id, const EnablingInputs& in)
{
    CommandState state;
    const MainCommandRow* row = FindMainCommand(id);
    if (!row || (row->needsNode && !in.nodeSelected))
        return state;
    CommandContext context;
    // The frame stays null here, so a rule may not call context functions that go through it, such
    // as Window() or Modified().
    context.state = &in;
    if (row->command.enabled) {
        state.setEnabled = true;
        state.enabled = row->command.enabled(context);
    }
    if (row->command.checked) {
        state.setChecked = true;
        state.checked = row->command.checked(context);
    }
    return state;
}

bool AlwaysEnabled(const CommandContext&)
{
    return true;
}

