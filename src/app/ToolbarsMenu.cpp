// The Toolbars menu: add a toolbar, edit its properties, try it in a test
// frame, and add spacers, buttons and the tools that hold a control.
#include "app/BarCommands.h"
#include "app/CommandContext.h"
#include "app/CommandIds.h"
#include "app/FunctionNamePrompt.h"
#include "items/DocumentBuilding.h"
#include "items/EntryListItems.h"
#include "items/SizerChildItem.h"
#include "items/SpinItems.h"
#include "items/TextCtrlItem.h"
#include "items/ToolBarItem.h"
#include "items/ToolItem.h"
#include "model/ResourceDocument.h"
#include "model/UndoAction.h"
#include "views/ResourceDialogs.h"
#include "views/TestFrames.h"

#include <wx/frame.h>
#include <wx/intl.h>
#include <wx/treectrl.h>

namespace {

using Context = CommandContext;

const long kResourceDialogStyle = wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX;
const long kTestFrameStyle = wxCAPTION | wxCLIP_CHILDREN | wxSYSTEM_MENU | wxRESIZE_BORDER | wxCLOSE_BOX |
                             wxMINIMIZE_BOX | wxMAXIMIZE_BOX;

// wxTRANSLATE only marks a string for the catalogue. These constants are initialised before any
// locale is chosen, so the lookup has to wait until the text is used.
const FunctionNamePromptTexts kAddToolBarPrompt = {
    wxTRANSLATE("Add toolbar"),
    wxTRANSLATE("Name of the new toolbar function:"),
    wxTRANSLATE("Invalid name or name already in use."),
};

void AddToolBar(Context& c)
{
    wxString name;
    // Nothing has been created yet, so a prompt that fails leaves the document untouched.
    if (!PromptFunctionName(c.Window(), c.Document(), kAddToolBarPrompt, "MyToolBarFunc", &name))
        return;
    // Not a recursive call: the four arguments select the overload from an included header, which
    // makes the item.
    ToolBarResourceItem* toolBar = AddToolBar(c.Document(), name, c.Tree(), true);
    if (!toolBar)
        return;
    c.design.pushUndo(UndoToolBarAdded, toolBar, _("Add toolbar"));
    c.design.showNodeEditor();
    c.design.setModified();
}

// Null when the selection leads to no toolbar: the cast yields null for a null pointer as well as
// for an item of another type. Callers have to allow for that.
ToolBarResourceItem* SelectedToolBar(const Context& c)
{
    return dynamic_cast<ToolBarResourceItem*>(OwningResource(c.SelectedNode(), desToolBar, desToolBarItem));
}

void TestToolBar(Context& c)
{
    if (!SelectedToolBar(c))
        return;
    // Made on the heap because the frame outlives this call: Show returns at once, and the toolkit
    // frees top-level windows through Destroy.
    auto* frame = new ToolBarTestFrame(c.Window(), wxID_ANY, _("Toolbar test"), wxPoint(30, 30), wxSize(400, 300),
                                       kTestFrameStyle);
    frame->Show();
}

// A tool and, for the tools that hold a control, the control's item.
struct ToolKind
{
    int subKind;
    const char* label;
    // Decides whether the label goes through the catalogue; toolkit class names such as wxChoice
    // are used as they stand. The undo text is looked up in either case.
    bool translated;
    const char* undoText;
    // Null for a tool that holds no control; otherwise makes the control's item for the tool it is
    // given.
    WindowItem* (*control)(ResourceItem* tool);
};

// Holds what the embedded controls have in common: a height of 20 and the same centring flags. The
// identifier name, style and width vary, so a choice asks for 100 by 20 and a text control for 80
// by 20.
NewControlArgs EmbeddedArgs(ResourceItem* tool, const char* idName, int style, int width, bool defaultWidth = false)
{
    const int kNewElementFlags = SizerAlignCenterHorizontal | SizerAlignCenterVertical | SizerAll;
    return NewControlArgs(tool, idName).Sizer(0, kNewElementFlags, 5).Style(style).Size(width, 20, defaultWidth,
                                                                                         true);
}

// AddTool finds its row here by subKind. A new kind of tool needs a row here, a command in
// kToolbarsRows and a place in kToolbarsEntries. The lambdas capture nothing, which lets them
// convert to the plain function pointer in ToolKind.
const ToolKind kToolKinds[] = {
    {desSpaceItem, wxTRANSLATE("Spacer"), true, wxTRANSLATE("Add toolbar spacer"), nullptr},
    {desButtonItem, "Button", false, wxTRANSLATE("Add toolbar button"), nullptr},
    {desToggleButtonItem, "ToggleButton", false, wxTRANSLATE("Add toolbar toggle button"), nullptr},
    {desChoiceItem, "wxChoice", false, wxTRANSLATE("Add wxChoice"),
     [](ResourceItem* tool) -> WindowItem* {
         return new ChoiceItem(EmbeddedArgs(tool, "ID_CHOICE", 0, 100), wxArrayString());
     }},
    {desComboBoxItem, "wxComboBox", false, wxTRANSLATE("Add wxComboBox"),
     [](ResourceItem* tool) -> WindowItem* {
         return new ComboBoxItem(EmbeddedArgs(tool, "ID_COMBO", 0x20 /* wxCB_DROPDOWN */, 100), wxArrayString());
     }},
    {desSpinCtrlItem, "wxSpinCtrl", false, wxTRANSLATE("Add wxSpinCtrl"),
     [](ResourceItem* tool) -> WindowItem* {
         // The toolkit's width, as for a spin control added to a dialog.
         const NewElementDefaults& spin = SpinCtrlItem::kNewDefaults;
         return new SpinCtrlItem(EmbeddedArgs(tool, "ID_SPINCTRL", 0, spin.width, spin.defaultWidth));
     }},
    {desTextCtrlItem, "wxTextCtrl", false, wxTRANSLATE("Add wxTextCtrl"),
     [](ResourceItem* tool) -> WindowItem* {
         return new TextCtrlItem(EmbeddedArgs(tool, "ID_TEXTCTRL", 0, 80), wxString());
     }},
};

// The kind is a template argument because a command handler receives only the context; each
// instantiation is thus a handler of its own that can stand in the command table.
template <int subKind>
void AddTool(Context& c)
{
    const ToolKind* kind = nullptr;
    for (const ToolKind& candidate : kToolKinds)
        if (candidate.subKind == subKind)
            kind = &candidate;
    ResourceItem* parent = nullptr;
    int position = -1;
    // The kind is tested first, so that no place is sought for a subKind without a row. Without a
    // place, nothing is created either.
    if (!kind || !PlaceNewEntry(c, false, &parent, &position))
        return;
    // The label is translated now, in the language in force when the tool is added: "Spacer" is
    // looked up, "Button" is taken literally.
    auto* tool = new ToolItem(parent, kind->subKind,
                              kind->translated ? wxGetTranslation(kind->label) : wxString(kind->label));
    parent->InsertChildInTree(tool, c.Tree(), position, nullptr);
    // The control comes second because its arguments name the tool, which must exist by then.
    if (kind->control)
        tool->SetControl(kind->control(tool));
    // Pushed once the tool is complete, with a single entry for the tool even when it holds a
    // control.
    c.design.pushUndo(UndoToolAdded, tool, wxGetTranslation(kind->undoText));
    c.design.setModified();
}

// True for a toolbar as well as for a tool. Every command below names it as its condition except
// the one that adds a toolbar, which needs no selection.
bool BarOrTool(const Context& c)
{
    const Selection s = c.Selected();
    return s.toolbar || s.tool;
}

const MainCommandRow kToolbarsRows[] = {
    {{CmdAddToolBar, AddToolBar, nullptr, nullptr, wxTRANSLATE("Add toolbar..."),
      wxTRANSLATE("Create new toolbar and add it to the project")}},
    {{CmdEditToolBar, [](Context& c) { EditToolBarResource(c, SelectedToolBar(c)); }, BarOrTool, nullptr,
      wxTRANSLATE("Edit toolbar..."), wxTRANSLATE("Edit toolbar properties...")}},
    {{CmdAddToolSpacer, AddTool<desSpaceItem>, BarOrTool, nullptr, wxTRANSLATE("Add spacer"),
      wxTRANSLATE("Add spacer")}},
    {{CmdAddToolButton, AddTool<desButtonItem>, BarOrTool, nullptr, wxTRANSLATE("Add button"),
      wxTRANSLATE("Add button")}},
    {{CmdAddToolToggleButton, AddTool<desToggleButtonItem>, BarOrTool, nullptr, wxTRANSLATE("Add togglebutton"),
      wxTRANSLATE("Add togglebutton")}},
    {{CmdAddToolChoice, AddTool<desChoiceItem>, BarOrTool, nullptr, wxTRANSLATE("Add choice"),
      wxTRANSLATE("Add choice")}},
    {{CmdAddToolComboBox, AddTool<desComboBoxItem>, BarOrTool, nullptr, wxTRANSLATE("Add combobox"),
      wxTRANSLATE("Add combobox")}},
    {{CmdAddToolTextCtrl, AddTool<desTextCtrlItem>, BarOrTool, nullptr, wxTRANSLATE("Add text control"),
      wxTRANSLATE("Add text control")}},
    {{CmdAddToolSpinCtrl, AddTool<desSpinCtrlItem>, BarOrTool, nullptr, wxTRANSLATE("Add spin control"),
      wxTRANSLATE("Add spin control")}},
    {{CmdTestToolBar, TestToolBar, BarOrTool, nullptr, wxTRANSLATE("&Test toolbar...\tF8"),
      wxTRANSLATE("Test currently selected toolbar")}},
};

// The order of the menu is set here by command identifier, independently of the order of the rows
// above. The entries with 0 stand between the groups.
const MenuLayoutEntry kToolbarsEntries[] = {
    {CmdAddToolBar, nullptr},      {CmdEditToolBar, nullptr},         {0, nullptr},
    {CmdAddToolSpacer, nullptr},   {CmdAddToolButton, nullptr},       {CmdAddToolToggleButton, nullptr},
    {CmdAddToolChoice, nullptr},   {CmdAddToolComboBox, nullptr},     {CmdAddToolTextCtrl, nullptr},
    {CmdAddToolSpinCtrl, nullptr}, {0, nullptr},                      {CmdTestToolBar, nullptr},
};
const MenuLayout kToolbarsLayout = {wxTRANSLATE("&Toolbars"), kToolbarsEntries, WXSIZEOF(kToolbarsEntries), true};

}  // namespace

void EditToolBarResource(CommandContext& c, ToolBarResourceItem* toolBar)
{
    if (!toolBar)
        return;
    ToolBarDialog dialog(c.Window(), wxID_ANY, _("wxToolBar dialog"), toolBar, wxDefaultPosition, wxDefaultSize,
                         kResourceDialogStyle);
    // The dialog is modal and lives on the stack; closing it with anything but OK does not mark
    // the document modified.
    if (dialog.ShowModal() == wxID_OK)
        c.design.setModified();
}

const MainMenu& ToolbarsMenu()
{
    // Built at the first call and kept until the program ends, as are the tables it points to, so
    // callers may hold on to the reference.
    static const MainMenu menu = {&kToolbarsLayout, kToolbarsRows, WXSIZEOF(kToolbarsRows)};
    return menu;
}
