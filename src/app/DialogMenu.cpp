// The Dialog menu: add a dialog resource or import one from XML, edit its
// properties, and try it out in a real dialog.
#include "app/CommandContext.h"
#include "app/CommandIds.h"
#include "app/FunctionNamePrompt.h"
#include "items/DocumentBuilding.h"
#include "items/DialogResourceItem.h"
#include "items/SizerItem.h"
#include "model/ResourceDocument.h"
#include "model/UndoAction.h"
#include "propdlg/DialogPropertiesDialog.h"
#include "propdlg/StorableText.h"
#include "views/DocumentTree.h"
#include "views/NodeEditors.h"
#include "xrcimport/XrcImportDialog.h"
#include "views/TestFrames.h"

#include <wx/dialog.h>
#include <wx/filedlg.h>
#include <wx/frame.h>
#include <wx/msgdlg.h>
#include <wx/treectrl.h>

namespace {

using Context = CommandContext;

const FunctionNamePromptTexts kAddDialogPrompt = {
    wxTRANSLATE("Add dialog"),
    wxTRANSLATE("Name of the new dialog function:"),
    wxTRANSLATE("Invalid dialog name or name already in use."),
};

// The resource style of the property dialogs: caption, system menu, close box.
const long kResourceDialogStyle = wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX;

// Runs a test dialog of the shown dialog resource with the given style;
// false when it has no child window (after saying so).
bool RunTestDialog(Context& c, long style)
{
    if (!c.design.editedDialog)
        return false;
    DialogTestDialog test(c.design.editedDialog, c.Window(), style);
    if (!test.HasControls()) {
        wxMessageBox(_("Dialog contains no controls."), _("Test dialog"), wxOK | wxICON_EXCLAMATION, c.Window());
        return false;
    }
    test.CentreOnParent(wxBOTH);
    test.ShowModal();
    return true;
}

void EditDialog(Context& c)
{
    ResourceItem* item = c.SelectedNode();
    if (!item || (item->GetKind() != desDialog && item->GetKind() != desElement))
        return;
    while (item && item->GetKind() != desDialog)
        item = item->GetParent();
    if (auto* dialog = dynamic_cast<DialogResourceItem*>(item))
        EditDialogResource(c, dialog);
}

void AddDialog(Context& c)
{
    wxString name;
    if (!PromptFunctionName(c.Window(), c.Document(), kAddDialogPrompt, "MyDialogFunc", &name))
        return;
    DialogResourceItem* dialog = AddDialog(c.Document(), name, c.Tree());
    if (!dialog)
        return;
    c.design.pushUndo(UndoDialogAdded, dialog, _("Add dialog"));
    c.design.showNodeEditor();
    c.design.setModified();
}

// Takes over root (a sizer with its subtree) as the root of a new dialog.
void AddImportedDialog(Context& c, ResourceItem* root, const wxString& functionName)
{
    // The root is ours now: one that is no sizer cannot become a dialog.
    auto* sizer = dynamic_cast<SizerItem*>(root);
    if (!sizer) {
        delete root;
        return;
    }
    DialogResourceItem* dialog = AddDialogWithRoot(c.Document(), sizer, functionName, c.Tree());
    if (!dialog)
        return;
    c.design.pushUndo(UndoDialogAdded, dialog, _("Import dialog"));
    // Selecting the new node has built its preview already; an imported
    // dialog can be big, and a second build would cost as much again.
    if (!c.Tree() || ItemOfNode(c.Tree(), c.Tree()->GetSelection()) != dialog)
        c.design.showNodeEditor();
    c.design.setModified();
}

void ImportXml(Context& c)
{
    wxFileDialog files(c.Window(), _("Open XML resource"), wxString(), wxString(),
                       _("XRC resource (*.xrc)|*.xrc;*.xml"), wxFD_OPEN | wxFD_FILE_MUST_EXIST);
    files.Centre(wxBOTH);
    if (files.ShowModal() != wxID_OK)
        return;
    RunXrcImport(c.Window(), files.GetPath(), c.Document(),
                 [&c](SizerItem* root, const wxString& name) { AddImportedDialog(c, root, name); });
}

bool DialogOrElement(const Context& c)
{
    const Selection s = c.Selected();
    return s.dialog || s.element;
}

const MainCommandRow kDialogRows[] = {
    {{CmdAddDialog, AddDialog, nullptr, nullptr, wxTRANSLATE("Add dialog..."),
      wxTRANSLATE("Create new dialog and add it to the project")}},
    {{CmdEditDialog, EditDialog, DialogOrElement, nullptr, wxTRANSLATE("Edit dialog..."),
      wxTRANSLATE("Edit current dialog")}},
    {{CmdImportXml, ImportXml, nullptr, nullptr, wxTRANSLATE("Import &XML..."),
      wxTRANSLATE("Import dialog from XML resource")}},
    {{CmdTestDialog, [](Context& c) { RunTestDialog(c, kResourceDialogStyle); }, DialogOrElement, nullptr,
      wxTRANSLATE("&Test dialog...\tF3"), wxTRANSLATE("Test currently selected dialog")}},
    {{CmdTestResizableDialog, [](Context& c) { RunTestDialog(c, kResourceDialogStyle | wxRESIZE_BORDER); },
      DialogOrElement, nullptr, wxTRANSLATE("Test &resizable dialog...\tF4"),
      wxTRANSLATE("Test currently selected dialog and make it resizable")}},
};

const MenuLayoutEntry kDialogEntries[] = {
    {CmdAddDialog, nullptr},  {CmdEditDialog, nullptr}, {0, nullptr}, {CmdImportXml, nullptr},
    {0, nullptr},             {CmdTestDialog, nullptr}, {CmdTestResizableDialog, nullptr},
};
const MenuLayout kDialogLayout = {wxTRANSLATE("&Dialog"), kDialogEntries, WXSIZEOF(kDialogEntries), true};

}  // namespace

void EditDialogResource(CommandContext& c, DialogResourceItem* dialog)
{
    if (!dialog)
        return;
    DialogPropertiesDialog properties(c.Window(), wxID_ANY, _("wxDialog dialog"), dialog, wxDefaultPosition,
                                      wxDefaultSize, kResourceDialogStyle, c.frame->GetNodeEditors().GetContext());
    AskBeforeUnstorableText(properties);
    if (properties.ShowModal() == wxID_OK)
        c.design.setModified();
}

const MainMenu& DialogMenu()
{
    static const MainMenu menu = {&kDialogLayout, kDialogRows, WXSIZEOF(kDialogRows)};
    return menu;
}
