/*
 * Holds one table of function pointers for the whole program and sends each preview request
 * through it, falling back to a plain result where an entry is null.
 */
#include "items/PreviewHooks.h"

#if wxUSE_GUI

#include <wx/control.h>
#include <wx/statbox.h>
#include <wx/window.h>

namespace {

PreviewHooks& Hooks()
{
    // Built on the first call, so hooks can be set even during static initialisation of another
    // source file.
    static PreviewHooks hooks;
    return hooks;
}

}  // namespace

void SetPreviewHooks(const PreviewHooks& hooks)
{
    // The whole table is overwritten: a null member drops an earlier hook instead of keeping it.
    Hooks() = hooks;
}

void AttachPreviewHandler(wxWindow* control, ResourceItem* item, wxTreeCtrl* tree)
{
    if (Hooks().attach)
        Hooks().attach(control, item, tree);
}

bool IsPreviewHandlingEvent(wxWindow* control)
{
    // Without a hook the answer is false.
    return Hooks().isHandlingEvent && Hooks().isHandlingEvent(control);
}

wxStaticBox* NewPreviewStaticBox(wxWindow* parent, const wxString& label)
{
    if (Hooks().staticBox)
        return Hooks().staticBox(parent, label);
    return new wxStaticBox(parent, wxID_ANY, label);
}

wxWindow* NewNotebookPlaceholder(wxWindow* parent, const wxSize& size, long style)
{
    if (Hooks().notebookPlaceholder)
        return Hooks().notebookPlaceholder(parent, size, style);
    return new wxWindow(parent, wxID_ANY, wxDefaultPosition, size, style);
}

wxWindow* NewForeignPlaceholder(wxWindow* parent, wxWindowID id, const wxSize& size, long style)
{
    if (Hooks().foreignPlaceholder)
        return Hooks().foreignPlaceholder(parent, id, size, style);
    return new wxControl(parent, id, wxDefaultPosition, size, style);
}

#endif  // wxUSE_GUI
