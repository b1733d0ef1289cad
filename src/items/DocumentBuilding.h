// Adding resources to a document and showing them in the resource tree: a
// new empty dialog, a dialog around a pasted element or a converted root
// sizer, a new menubar, toolbar or bitmap list (window program only). The
// caller checks the function name.
#pragma once

#include <wx/defs.h>

#if wxUSE_GUI

#include <wx/string.h>

class BitmapListResourceItem;
class DialogResourceItem;
class MenuBarResourceItem;
class RecordReader;
class ResourceDocument;
class SizerItem;
class ToolBarResourceItem;
class wxTreeCtrl;

// A new dialog with an empty vertical box sizer as root; the Dialogs node is
// expanded and the new node selected.
DialogResourceItem* AddDialog(ResourceDocument& doc, const wxString& functionName, wxTreeCtrl* tree);
// A dialog around a copied element (tag and record): a sizer becomes the
// root, a control or spacer is wrapped in a new vertical box. A record that
// yields no element creates nothing and gives null.
DialogResourceItem* AddDialogFromStream(ResourceDocument& doc, const wxString& functionName, wxTreeCtrl* tree,
                                        RecordReader& in);
// A dialog around a given root sizer, which it takes over; null for none.
DialogResourceItem* AddDialogWithRoot(ResourceDocument& doc, SizerItem* root, const wxString& functionName,
                                      wxTreeCtrl* tree);
// A new, empty menubar or toolbar; with select the group's node is expanded
// and the new node selected.
MenuBarResourceItem* AddMenuBar(ResourceDocument& doc, const wxString& functionName, wxTreeCtrl* tree, bool select);
ToolBarResourceItem* AddToolBar(ResourceDocument& doc, const wxString& functionName, wxTreeCtrl* tree, bool select);
// A new, empty bitmap list; the Bitmap lists node is expanded and the new
// node selected.
BitmapListResourceItem* AddBitmapList(ResourceDocument& doc, const wxString& functionName, wxTreeCtrl* tree);

#endif  // wxUSE_GUI
