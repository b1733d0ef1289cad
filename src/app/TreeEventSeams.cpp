/*
 * Sends each call to an installed replacement or, when none is set, to the real toolkit or dialog
 * function. Every replacement sits in a static variable that its setter and its caller reach
 * through the same accessor, so it holds for the whole process until it is set again.
 */
#include "app/TreeEventSeams.h"

#include "propdlg/PropertyDialogs.h"

#include <wx/menu.h>
#include <wx/utils.h>
#include <wx/window.h>

namespace {

// Built at first use, so a setter works however early it is called.
TreeBell& Bell()
{
    static TreeBell bell;
    return bell;
}

PopupMenuShower& Shower()
{
    static PopupMenuShower shower;
    return shower;
}

PropertyDialogRunner& Runner()
{
    static PropertyDialogRunner runner;
    return runner;
}

EntryPaneProbe& Probe()
{
    static EntryPaneProbe probe;
    return probe;
}

}  // namespace

void SetTreeBell(TreeBell bell)
{
    Bell() = std::move(bell);
}

void RingTreeBell()
{
    if (Bell())
        Bell()();
    else
        wxBell();
}

void SetPopupMenuShower(PopupMenuShower shower)
{
    Shower() = std::move(shower);
}

void ShowPopupMenu(wxWindow* window, wxMenu& menu, const wxPoint& at)
{
    if (Shower())
        Shower()(window, menu, at);
    else
        window->PopupMenu(&menu, at);
}

void SetPropertyDialogRunner(PropertyDialogRunner runner)
{
    Runner() = std::move(runner);
}

int RunElementPropertyDialog(wxWindow* parent, ResourceItem& element, const EditorContext& context)
{
    if (Runner())
        return Runner()(parent, element, context);
    return RunPropertyDialog(parent, element, context, false);
}

void SetEntryPaneProbe(EntryPaneProbe probe)
{
    Probe() = std::move(probe);
}

// Has no default action: without a probe the call does nothing.
void ProbeEntryPane(bool store, ResourceItem* entry)
{
    if (Probe())
        Probe()(store, entry);
}
