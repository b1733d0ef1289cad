// What the items' live previews need from the windows that show them: the
// event handler that turns clicks on a preview control into a selection in
// the tree, and the placeholder windows of kinds that the main preview does
// not build for real. The views put their own in place (PreviewEventHandler
// does at start-up); until then a preview gets plain toolkit windows and no
// handler, so the items build without the views.
#pragma once

#include <wx/defs.h>

#if wxUSE_GUI

#include <wx/gdicmn.h>
#include <wx/string.h>

class ResourceItem;
class wxStaticBox;
class wxTreeCtrl;
class wxWindow;

struct PreviewHooks
{
    // Hooks a preview control to item's node in tree.
    void (*attach)(wxWindow* control, ResourceItem* item, wxTreeCtrl* tree) = nullptr;
    // Whether an event of control is being handled right now (a rebuild
    // must not destroy it then).
    bool (*isHandlingEvent)(wxWindow* control) = nullptr;
    // The static box of a static-box sizer.
    wxStaticBox* (*staticBox)(wxWindow* parent, const wxString& label) = nullptr;
    // The placeholders of a notebook and of a foreign control.
    wxWindow* (*notebookPlaceholder)(wxWindow* parent, const wxSize& size, long style) = nullptr;
    wxWindow* (*foreignPlaceholder)(wxWindow* parent, wxWindowID id, const wxSize& size, long style) = nullptr;
};

// Replaces the hooks; a null member keeps the plain default.
void SetPreviewHooks(const PreviewHooks& hooks);

void AttachPreviewHandler(wxWindow* control, ResourceItem* item, wxTreeCtrl* tree);
bool IsPreviewHandlingEvent(wxWindow* control);
wxStaticBox* NewPreviewStaticBox(wxWindow* parent, const wxString& label);
wxWindow* NewNotebookPlaceholder(wxWindow* parent, const wxSize& size, long style);
wxWindow* NewForeignPlaceholder(wxWindow* parent, wxWindowID id, const wxSize& size, long style);

#endif  // wxUSE_GUI
