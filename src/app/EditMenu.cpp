// The Edit menu: undo and redo, and copy, cut, paste and delete of the node
// selected in the resource tree (EditCommands.h).
#include "app/CommandContext.h"
#include "app/CommandIds.h"
#include "app/EditCommands.h"

#include <wx/frame.h>
#include <wx/intl.h>

namespace
{

using Context = CommandContext;

// Asks the frame anew for each command, so no pointer to a bitmap editor is held from one command
// to the next.
EditPanes Panes(const Context& c)
{
    return EditPanes{c.frame->ShownBitmapEditor(), c.Window()};
}

void Copy(Context& c)
{
    if (CopySelection(c.design, Panes(c)))
        c.frame->ClipboardChanged();
}

void Cut(Context& c)
{
    CutSelection(c.design, Panes(c));
    c.frame->ClipboardChanged();
}

bool CanCopy(const Context& c)
{
    const Selection s = c.Selected();
    return s.dialog || s.element || s.menuEntry || s.bitmap;
}

// Narrower than CanCopy: a whole dialog, or an element that is in no sizer, can be copied but not
// cut. For a bitmap, cutting is also off while bitmapHasSelection is set.
bool CanCut(const Context& c)
{
    const Selection s = c.Selected();
    return s.inSizer || s.menuEntry || (s.bitmap && !c.state->bitmapHasSelection);
}

// Paste needs a record on the clipboard that the selection can take.
bool CanPaste(const Context& c)
{
    const Selection s = c.Selected();
    const auto& offers = c.state->clipboardOffers;
    // clipboardOffers is a callable that may be empty; calling it then would throw, so Paste is
    // off instead.
    if (!offers)
        return false;
    // Pairs each clipboard format with the nodes that can take it. With a menu record on the
    // clipboard, a selected menu entry enables Paste and a selected bitmap does not. A standard
    // bitmap needs a bitmap selected; the bitmap list alone is not enough.
    return ((s.element || s.dialogsGroup) && offers(ClipFormat::Dialog)) ||
           ((s.menuEntry || s.menubar) && offers(ClipFormat::Menu)) ||
           ((s.bitmap || s.bitmapList) && offers(ClipFormat::Bitmap)) ||
           (s.bitmap && offers(ClipFormat::StandardBitmap));
}

// Wider than CanCut: dialogs, bitmap lists, source entries, menu bars, tools and toolbars can be
// deleted though they can't be cut. An element still has to be in a sizer.
bool CanDelete(const Context& c)
{
    const Selection s = c.Selected();
    return s.inSizer || s.dialog || s.bitmap || s.bitmapList || s.sourceEntry || s.menubar || s.menuEntry ||
           s.tool || s.toolbar;
}

const MainCommandRow kEditRows[] = {
    {{CmdUndo, [](Context& c) { c.frame->Undo(); }, [](const Context& c) { return c.state->undoCount > 0; },
      nullptr, wxTRANSLATE("U&ndo\tCtrl-U"), ""},
     false},
    {{CmdRedo, [](Context& c) { c.frame->Redo(); }, [](const Context& c) { return c.state->redoCount > 0; },
      nullptr, wxTRANSLATE("&Redo"), ""},
     false},
    {{CmdCut, Cut, CanCut, nullptr, wxTRANSLATE("Cu&t\tCtrl-X"), ""}},
    {{CmdCopy, Copy, CanCopy, nullptr, wxTRANSLATE("&Copy\tCtrl-C"), wxTRANSLATE("Copy to clipboard")}},
    {{CmdPaste, [](Context& c) { PasteIntoSelection(c.design, Panes(c)); }, CanPaste, nullptr,
      wxTRANSLATE("&Paste\tCtrl-V"), wxTRANSLATE("Paste from clipboard")}},
    {{CmdDelete, [](Context& c) { DeleteSelectedNode(c.design, Panes(c)); }, CanDelete, nullptr,
      wxTRANSLATE("&Delete"), ""}},
};

// Only ids and their order stand here; handlers, rules and labels are in kEditRows. An id of 0
// without a submenu separates groups.
const MenuLayoutEntry kEditEntries[] = {
    {CmdUndo, nullptr}, {CmdRedo, nullptr},  {0, nullptr},        {CmdCut, nullptr},
    {CmdCopy, nullptr}, {CmdPaste, nullptr}, {CmdDelete, nullptr},
};
const MenuLayout kEditLayout = {wxTRANSLATE("&Edit"), kEditEntries, WXSIZEOF(kEditEntries), true};

}  // namespace

// The menu points into the constant tables above and copies nothing, so the reference is good for
// the whole run.
const MainMenu& EditMenu()
{
    static const MainMenu menu = {&kEditLayout, kEditRows, WXSIZEOF(kEditRows)};
    return menu;
}
