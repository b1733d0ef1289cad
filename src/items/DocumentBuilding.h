// Adding resources to a document and telling the view that shows it: a
// new empty dialog, a dialog around a pasted element or a converted root
// sizer, a new menubar, toolbar or bitmap list (window program only). The
// caller checks the function name.
#pragma once

#include <wx/defs.h>

#if wxUSE_GUI

#include <wx/string.h>

class BitmapListResourceItem;
class DialogResourceItem;
class DocumentObserver;
class MenuBarResourceItem;
class RecordReader;
class ResourceDocument;
class SizerItem;
class ToolBarResourceItem;

// A new dialog with an empty vertical box sizer as root; the view opens the
// Dialogs group and selects the new dialog.
DialogResourceItem* AddDialog(ResourceDocument& doc, const wxString& functionName, DocumentObserver* view);
// A dialog around a copied element (tag and record): a sizer becomes the
// root, a control or spacer is wrapped in a new vertical box. A record that
// yields no element creates nothing and gives null.
DialogResourceItem* AddDialogFromStream(ResourceDocument& doc, const wxString& functionName, DocumentObserver* view,
                                        RecordReader& in);
// A dialog around a given root sizer, which it takes over; null for none.
DialogResourceItem* AddDialogWithRoot(ResourceDocument& doc, SizerItem* root, const wxString& functionName,
                                      DocumentObserver* view);
// A new, empty menubar or toolbar; with select the view opens the group and
// selects the new item.
MenuBarResourceItem* AddMenuBar(ResourceDocument& doc, const wxString& functionName, DocumentObserver* view, bool select);
ToolBarResourceItem* AddToolBar(ResourceDocument& doc, const wxString& functionName, DocumentObserver* view, bool select);
// A new, empty bitmap list; the view opens the Bitmap lists group and
// selects the new list.
BitmapListResourceItem* AddBitmapList(ResourceDocument& doc, const wxString& functionName, DocumentObserver* view);

#endif  // wxUSE_GUI
