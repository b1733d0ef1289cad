// The property dialogs of the window-like controls, for the table of
// element kind -> dialog: bitmaps, notebook, panel, scrolled window, grid,
// splitter window, tree and list control.
#pragma once

#include "items/GridItem.h"
#include "items/NotebookItem.h"
#include "items/PanelItems.h"
#include "items/SplitterWindowItem.h"
#include "items/TreeListItems.h"
#include "propdlg/BitmapPropertyDialog.h"
#include "propdlg/GridPropertyDialog.h"
#include "propdlg/NotebookPropertyDialog.h"
#include "propdlg/PanelPropertyDialogs.h"
#include "propdlg/SplitterWindowPropertyDialog.h"
#include "propdlg/TreeListPropertyDialogs.h"

#include <memory>

class ResourceItem;
class wxDialog;
class wxWindow;
struct EditorContext;

// The bitmap dialog of a static bitmap or bitmap button, titled by its
// kind, offering the bitmap lists of the element's document.
std::unique_ptr<wxDialog> OpenBitmapPropertyDialog(wxWindow* parent, ResourceItem& element,
                                                   const EditorContext& context);
