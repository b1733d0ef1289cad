#include "app/MenuTables.h"

#include "app/CommandIds.h"

#include <wx/frame.h>
#include <wx/intl.h>
#include <wx/menu.h>
#include <wx/toolbar.h>

namespace
{

constexpr MenuEntry Item(int id, const char* label, const char* help)
{
    return {id, label, help, MenuEntryKind::Normal, nullptr};
}

constexpr MenuEntry Check(int id, const char* label, const char* help)
{
    return {id, label, help, MenuEntryKind::Check, nullptr};
}

constexpr MenuEntry Separator()
{
    return {wxID_SEPARATOR, "", "", MenuEntryKind::Separator, nullptr};
}

constexpr MenuEntry Submenu(const char* title, const MenuTable* submenu)
{
    return {0, title, "", MenuEntryKind::Submenu, submenu};
}

#define PANELSMITH_MENU(name, title, tearOff) \
    const MenuTable name = {title, name##Entries, WXSIZEOF(name##Entries), tearOff}

const MenuEntry kFileEntries[] = {
    Item(CmdNewProject, wxTRANSLATE("&New project..."), wxTRANSLATE("Create new project")),
    Item(CmdProjectWizard, wxTRANSLATE("Project &wizard..."), wxTRANSLATE("Create new project with wizard")),
    Item(CmdOpen, wxTRANSLATE("&Open...\tCtrl-O"), wxTRANSLATE("Open existing project")),
    Item(CmdSave, wxTRANSLATE("Save\tCtrl-S"), wxTRANSLATE("Save current project")),
    Item(CmdSaveAs, wxTRANSLATE("Save &as..."), wxTRANSLATE("Save current project under a new name")),
    Separator(),
    Item(CmdOpenText, wxTRANSLATE("Open &text...\tF5"), wxTRANSLATE("Open text in editor")),
    Separator(),
    Item(CmdAddCppSource, wxTRANSLATE("Add C++ source..."),
         wxTRANSLATE("Add existing or new C++ source file to the project")),
    Item(CmdAddPythonSource, wxTRANSLATE("Add Python source..."),
         wxTRANSLATE("Add existing or new Python source file to the project")),
    Item(CmdAddPerlSource, wxTRANSLATE("Add Perl source..."),
         wxTRANSLATE("Add existing or new Perl source file to the project")),
    Item(CmdAddCSharpSource, wxTRANSLATE("Add C# source..."),
         wxTRANSLATE("Add existing or new C# source file to the project")),
    Separator(),
    Item(CmdWriteCpp, wxTRANSLATE("Write &C++ source..."), wxTRANSLATE("Write C++ source file and header")),
    Item(CmdWritePython, wxTRANSLATE("Write &Python source..."), wxTRANSLATE("Write Python source file")),
    Item(CmdWritePerl, wxTRANSLATE("Write Per&l source..."), wxTRANSLATE("Write Perl source file")),
    Item(CmdWriteCSharp, wxTRANSLATE("Write C&# source..."), wxTRANSLATE("Write C# source file and header")),
    Item(CmdWriteXrc, wxTRANSLATE("Write XML resource..."), wxTRANSLATE("Write XML resource file")),
    Item(CmdCreateMakefiles, wxTRANSLATE("Write &makefiles..."),
         wxTRANSLATE("Write makefiles and project files for the C++ sources")),
    Separator(),
    Item(wxID_EXIT, wxTRANSLATE("E&xit\tCtrl-Q"), wxTRANSLATE("Quit this program")),
};
PANELSMITH_MENU(kFile, wxTRANSLATE("&File"), false);

const MenuEntry kEditEntries[] = {
    Item(CmdUndo, wxTRANSLATE("U&ndo\tCtrl-U"), ""),
    Item(CmdRedo, wxTRANSLATE("&Redo"), ""),
    Separator(),
    Item(CmdCut, wxTRANSLATE("Cu&t\tCtrl-X"), ""),
    Item(CmdCopy, wxTRANSLATE("&Copy\tCtrl-C"), wxTRANSLATE("Copy to clipboard")),
    Item(CmdPaste, wxTRANSLATE("&Paste\tCtrl-V"), wxTRANSLATE("Paste from clipboard")),
    Item(CmdDelete, wxTRANSLATE("&Delete"), ""),
};
PANELSMITH_MENU(kEdit, wxTRANSLATE("&Edit"), true);

const MenuEntry kDialogEntries[] = {
    Item(CmdAddDialog, wxTRANSLATE("Add dialog..."), wxTRANSLATE("Create new dialog and add it to the project")),
    Item(CmdEditDialog, wxTRANSLATE("Edit dialog..."), wxTRANSLATE("Edit current dialog")),
    Separator(),
    Item(CmdImportXml, wxTRANSLATE("Import &XML..."), wxTRANSLATE("Import dialog from XML resource")),
    Separator(),
    Item(CmdTestDialog, wxTRANSLATE("&Test dialog...\tF3"), wxTRANSLATE("Test currently selected dialog")),
    Item(CmdTestResizableDialog, wxTRANSLATE("Test &resizable dialog...\tF4"),
         wxTRANSLATE("Test currently selected dialog and make it resizable")),
};
PANELSMITH_MENU(kDialog, wxTRANSLATE("&Dialog"), true);

const MenuEntry kBorderEntries[] = {
    Item(CmdBorderNone, wxTRANSLATE("&None\tCtrl-N"), wxTRANSLATE("Border on no side")),
    Item(CmdBorderAll, wxTRANSLATE("&All\tCtrl-A"), wxTRANSLATE("Borders on all sides")),
    Separator(),
    Check(CmdBorderLeft, wxTRANSLATE("&Left"), wxTRANSLATE("Toggle border on the left")),
    Check(CmdBorderRight, wxTRANSLATE("&Right"), wxTRANSLATE("Toggle border on the right")),
    Check(CmdBorderTop, wxTRANSLATE("&Top"), wxTRANSLATE("Toggle border at the top")),
    Check(CmdBorderBottom, wxTRANSLATE("&Bottom"), wxTRANSLATE("Toggle border at the bottom")),
    Separator(),
    Item(CmdShrinkBorder, wxTRANSLATE("Shrin&k\tCtrl-K"), wxTRANSLATE("Shrink border by 5 points")),
    Item(CmdGrowBorder, wxTRANSLATE("&Grow\tCtrl-G"), wxTRANSLATE("Grow border by 5 points")),
};
PANELSMITH_MENU(kBorder, wxTRANSLATE("&Border"), true);

const MenuEntry kOptionEntries[] = {
    Check(CmdStretchFixed, wxTRANSLATE("Fixed size"), wxTRANSLATE("Set option parameter to 0")),
    Check(CmdStretch1, wxTRANSLATE("Stretch factor 1"), wxTRANSLATE("Set option parameter to 1")),
    Check(CmdStretch2, wxTRANSLATE("Stretch factor 2"), wxTRANSLATE("Set option parameter to 2")),
    Check(CmdStretch3, wxTRANSLATE("Stretch factor 3"), wxTRANSLATE("Set option parameter to 3")),
    Check(CmdStretch5, wxTRANSLATE("Stretch factor 5"), wxTRANSLATE("Set option parameter to 5")),
    Check(CmdStretch10, wxTRANSLATE("Stretch factor 10"), wxTRANSLATE("Set option parameter to 10")),
    Check(CmdStretch15, wxTRANSLATE("Stretch factor 15"), wxTRANSLATE("Set option parameter to 15")),
    Check(CmdStretch20, wxTRANSLATE("Stretch factor 20"), wxTRANSLATE("Set option parameter to 20")),
};
PANELSMITH_MENU(kOption, wxTRANSLATE("&Option"), true);

const MenuEntry kAlignmentEntries[] = {
    Check(CmdAlignRight, wxTRANSLATE("&Right align\tCtrl-R"), wxTRANSLATE("Right align item")),
    Check(CmdAlignLeft, wxTRANSLATE("&Left align\tCtrl-L"), wxTRANSLATE("Left align item")),
    Check(CmdCentreHorizontally, wxTRANSLATE("Centre &horizontally\tCtrl-H"),
          wxTRANSLATE("Centre item horizontally")),
    Check(CmdExpandHorizontally, wxTRANSLATE("&Expand horizontally"), wxTRANSLATE("Expand to fill out completely")),
    Separator(),
    Check(CmdAlignTop, wxTRANSLATE("&Top align\tCtrl-T"), wxTRANSLATE("Top align item")),
    Check(CmdAlignBottom, wxTRANSLATE("&Bottom align\tCtrl-B"), wxTRANSLATE("Bottom align item")),
    Check(CmdCentreVertically, wxTRANSLATE("Centre &vertically"), wxTRANSLATE("Centre item vertically")),
    Check(CmdExpandVertically, wxTRANSLATE("E&xpand vertically"), wxTRANSLATE("Expand to fill out completely")),
    Separator(),
    Check(CmdProportional, wxTRANSLATE("&Proportional"), wxTRANSLATE("Resize item dimensions proportionally")),
    Check(CmdAdjustMinSize, wxTRANSLATE("&Adjust min size"),
          wxTRANSLATE("Adjust minimum size dynamically (wxWin 2.4)")),
    Check(CmdFixedMinSize, wxTRANSLATE("&Fixed min size"), wxTRANSLATE("Fixed minimum size (wxWin 2.5)")),
};
PANELSMITH_MENU(kAlignment, wxTRANSLATE("&Alignment"), true);

const MenuEntry kControlsEntries[] = {
    Item(CmdAddTextCtrl, wxTRANSLATE("Add wxTextCtrl (single-line)"), wxTRANSLATE("Add single-line text control")),
    Item(CmdAddMultiLineTextCtrl, wxTRANSLATE("Add wxTextCtrl (multi-line)"),
         wxTRANSLATE("Add multi-line text control")),
    Item(CmdAddButton, wxTRANSLATE("Add wxButton"), wxTRANSLATE("Add button")),
    Item(CmdAddCheckBox, wxTRANSLATE("Add wxCheckBox"), wxTRANSLATE("Add checkbox")),
    Item(CmdAddRadioBox, wxTRANSLATE("Add wxRadioBox"), wxTRANSLATE("Add radiobox")),
    Item(CmdAddRadioButton, wxTRANSLATE("Add wxRadioButton"), wxTRANSLATE("Add radio button")),
    Item(CmdAddListBox, wxTRANSLATE("Add wxListBox"), wxTRANSLATE("Add listbox")),
    Item(CmdAddChoice, wxTRANSLATE("Add wxChoice"), wxTRANSLATE("Add choice")),
    Item(CmdAddComboBox, wxTRANSLATE("Add wxComboBox"), wxTRANSLATE("Add combobox")),
    Item(CmdAddStaticText, wxTRANSLATE("Add wxStaticText"), wxTRANSLATE("Add static text")),
    Item(CmdAddHorizontalStaticLine, wxTRANSLATE("Add wxStaticLine (horiz.)"),
         wxTRANSLATE("Add horizontal static line")),
    Item(CmdAddVerticalStaticLine, wxTRANSLATE("Add wxStaticLine (vert.)"),
         wxTRANSLATE("Add vertical static line")),
    Item(CmdAddGauge, wxTRANSLATE("Add wxGauge"), wxTRANSLATE("Add gauge")),
    Item(CmdAddSlider, wxTRANSLATE("Add wxSlider"), wxTRANSLATE("Add slider")),
    Item(CmdAddSpinButton, wxTRANSLATE("Add wxSpinButton"), wxTRANSLATE("Add spin button")),
    Item(CmdAddSpinCtrl, wxTRANSLATE("Add wxSpinCtrl"), wxTRANSLATE("Add spin control")),
    Item(CmdAddStaticBitmap, wxTRANSLATE("Add wxStaticBitmap"), wxTRANSLATE("Add static bitmap")),
    Item(CmdAddBitmapButton, wxTRANSLATE("Add wxBitmapButton"), wxTRANSLATE("Add bitmap button")),
    Item(CmdAddTreeCtrl, wxTRANSLATE("Add wxTreeCtrl"), wxTRANSLATE("Add tree control")),
    Item(CmdAddListCtrl, wxTRANSLATE("Add wxListCtrl"), wxTRANSLATE("Add list control")),
    Item(CmdAddSplitterWindow, wxTRANSLATE("Add wxSplitterWindow"), wxTRANSLATE("Add splitter window")),
    Item(CmdAddGrid, wxTRANSLATE("Add wxGrid"), wxTRANSLATE("Add grid control")),
    Item(CmdAddPanel, wxTRANSLATE("Add wxPanel"), wxTRANSLATE("Add panel")),
    Item(CmdAddScrolledWindow, wxTRANSLATE("Add wxScrolledWindow"), wxTRANSLATE("Add scrolled window")),
    Item(CmdAddSpacer, wxTRANSLATE("Add Spacer"), wxTRANSLATE("Add empty space")),
    Item(CmdAddForeignControl, wxTRANSLATE("Add foreign control"),
         wxTRANSLATE("Incorporate a foreign control in dialog")),
    Separator(),
    Item(CmdEditControl, wxTRANSLATE("Edit control..."), wxTRANSLATE("Edit currently selected control")),
};
PANELSMITH_MENU(kControls, wxTRANSLATE("&Controls"), true);

const MenuEntry kSizersEntries[] = {
    Check(CmdAppendSizers, wxTRANSLATE("Append sizers"),
          wxTRANSLATE("Append new sizers to selected sizer from now on")),
    Check(CmdInsertSizers, wxTRANSLATE("Insert sizers"),
          wxTRANSLATE("Make new sizers parent of selected item from now on")),
    Separator(),
    Item(CmdAddHBoxSizer, wxTRANSLATE("Add wxBoxSizer (horiz.)"), wxTRANSLATE("Add horizontal boxsizer")),
    Item(CmdAddVBoxSizer, wxTRANSLATE("Add wxBoxSizer (vert.)"), wxTRANSLATE("Add vertical boxsizer")),
    Separator(),
    Item(CmdAddHStaticBoxSizer, wxTRANSLATE("Add wxStaticBoxSizer (horiz.)"),
         wxTRANSLATE("Add horizontal boxsizer with surrounding static box")),
    Item(CmdAddVStaticBoxSizer, wxTRANSLATE("Add wxStaticBoxSizer (vert.)"),
         wxTRANSLATE("Add vertical boxsizer with surrounding static box")),
    Separator(),
    Item(CmdAddGridSizer, wxTRANSLATE("Add wxGridSizer"), wxTRANSLATE("Add gridsizer")),
    Item(CmdAddFlexGridSizer, wxTRANSLATE("Add wxFlexGridSizer"), wxTRANSLATE("Add flexgridsizer")),
    Separator(),
    Item(CmdAddNotebook, wxTRANSLATE("wxNotebookSizer"), wxTRANSLATE("Add notebook with sizer")),
    Separator(),
    Item(CmdEditSizer, wxTRANSLATE("Edit sizer..."), wxTRANSLATE("Edit currently selected sizer")),
};
PANELSMITH_MENU(kSizers, wxTRANSLATE("&Sizers"), true);

const MenuEntry kElementEntries[] = {
    Check(CmdInsertBefore, wxTRANSLATE("Insert before"), wxTRANSLATE("Insert control before the selected one from now on")),
    Check(CmdInsertAfter, wxTRANSLATE("Insert after"), wxTRANSLATE("Insert control after the selected one from now on")),
    Separator(),
    Submenu(wxTRANSLATE("&Border"), &kBorder),
    Submenu(wxTRANSLATE("&Option"), &kOption),
    Submenu(wxTRANSLATE("&Alignment"), &kAlignment),
    Submenu(wxTRANSLATE("&Controls"), &kControls),
    Submenu(wxTRANSLATE("&Sizers"), &kSizers),
};
PANELSMITH_MENU(kElement, wxTRANSLATE("E&lement"), true);

const MenuEntry kMenusEntries[] = {
    Item(CmdAddMenuBar, wxTRANSLATE("Add menubar..."), wxTRANSLATE("Create new menubar and add it to the project")),
    Item(CmdEditMenuBar, wxTRANSLATE("Edit menubar..."), wxTRANSLATE("Edit menubar properties...")),
    Separator(),
    Item(CmdAddSubMenu, wxTRANSLATE("Add sub menu"), wxTRANSLATE("Add sub menu")),
    Item(CmdAddMenuItem, wxTRANSLATE("Add menu item"), wxTRANSLATE("Add menu item")),
    Item(CmdAddMenuSeparator, wxTRANSLATE("Add menu separator"), wxTRANSLATE("Add menu separator")),
    Separator(),
    Item(CmdTestMenuBar, wxTRANSLATE("&Test menubar...\tF7"), wxTRANSLATE("Test currently selected menubar")),
};
PANELSMITH_MENU(kMenus, wxTRANSLATE("Me&nus"), true);

const MenuEntry kToolbarsEntries[] = {
    Item(CmdAddToolBar, wxTRANSLATE("Add toolbar..."), wxTRANSLATE("Create new toolbar and add it to the project")),
    Item(CmdEditToolBar, wxTRANSLATE("Edit toolbar..."), wxTRANSLATE("Edit toolbar properties...")),
    Separator(),
    Item(CmdAddToolSpacer, wxTRANSLATE("Add spacer"), wxTRANSLATE("Add spacer")),
    Item(CmdAddToolButton, wxTRANSLATE("Add button"), wxTRANSLATE("Add button")),
    Item(CmdAddToolToggleButton, wxTRANSLATE("Add togglebutton"), wxTRANSLATE("Add togglebutton")),
    Item(CmdAddToolChoice, wxTRANSLATE("Add choice"), wxTRANSLATE("Add choice")),
    Item(CmdAddToolComboBox, wxTRANSLATE("Add combobox"), wxTRANSLATE("Add combobox")),
    Item(CmdAddToolTextCtrl, wxTRANSLATE("Add text control"), wxTRANSLATE("Add text control")),
    Item(CmdAddToolSpinCtrl, wxTRANSLATE("Add spin control"), wxTRANSLATE("Add spin control")),
    Separator(),
    Item(CmdTestToolBar, wxTRANSLATE("&Test toolbar...\tF8"), wxTRANSLATE("Test currently selected toolbar")),
};
PANELSMITH_MENU(kToolbars, wxTRANSLATE("&Toolbars"), true);

const MenuEntry kBitmapsEntries[] = {
    Item(CmdAddBitmapList, wxTRANSLATE("Add bitmap list..."),
         wxTRANSLATE("Create new bitmap list and add it to the project")),
    Separator(),
    Item(CmdAddBitmap, wxTRANSLATE("Add bitmap"), wxTRANSLATE("Add new bitmap to list")),
    Item(CmdAddBitmapFromFile, wxTRANSLATE("Add bitmap from file"),
         wxTRANSLATE("Load bitmap from file and add to bitmap list")),
    Item(CmdAddBitmapFromClipboard, wxTRANSLATE("Add bitmap from the clipboard"),
         wxTRANSLATE("Paste a bitmap from the clipboard and add to bitmap list")),
    Item(CmdSaveBitmap, wxTRANSLATE("Save bitmap to file"), wxTRANSLATE("Save selected bitmap to file")),
    Separator(),
    Item(CmdResizeBitmap, wxTRANSLATE("Resize bitmap"), wxTRANSLATE("Change the size of the selected bitmap")),
    Separator(),
    Item(CmdReplaceBitmap, wxTRANSLATE("Replace bitmap"),
         wxTRANSLATE("Replace current bitmap with another one from file")),
    Separator(),
    Item(CmdMirrorHorizontally, wxTRANSLATE("Mirror (horiz.)"), wxTRANSLATE("Mirror bitmap horizontally")),
    Item(CmdMirrorVertically, wxTRANSLATE("Mirror (vert.)"), wxTRANSLATE("Mirror bitmap vertically")),
    Item(CmdRotateClockwise, wxTRANSLATE("Rotate clockwise"), wxTRANSLATE("Rotate bitmap clockwise")),
    Item(CmdRotateCounterClockwise, wxTRANSLATE("Rotate counter-clockwise"),
         wxTRANSLATE("Rotate bitmap counter-clockwise")),
};
PANELSMITH_MENU(kBitmaps, wxTRANSLATE("Bit&maps"), true);

const MenuEntry kHelpEntries[] = {
    Item(wxID_ABOUT, wxTRANSLATE("&About..."), wxTRANSLATE("Show about dialog")),
    Separator(),
    Item(CmdHelp, wxTRANSLATE("Panelsmith &help\tF1"), ""),
    Item(CmdHelpAboutPanelsmith, wxTRANSLATE("About Panelsmith"), ""),
    Item(CmdHelpAboutWxWidgets, wxTRANSLATE("About wxWidgets"), ""),
    Item(CmdHelpSizerOverview, wxTRANSLATE("wxSizer overview"), ""),
    Item(CmdHelpPanelsmithOverview, wxTRANSLATE("Panelsmith overview"), ""),
    Item(CmdHelpRadOverview, wxTRANSLATE("RAD overview"), ""),
    Item(CmdHelpTutorial, wxTRANSLATE("Panelsmith tutorial"), ""),
    Separator(),
    Item(CmdHelpWxReference, wxTRANSLATE("wxWindows reference"), ""),
    Item(CmdHelpClassesByCategory, wxTRANSLATE("Classes by category"), ""),
    Item(CmdHelpClassReference, wxTRANSLATE("Alphabetical class reference"), ""),
};
PANELSMITH_MENU(kHelp, wxTRANSLATE("&Help"), true);

#undef PANELSMITH_MENU

const MenuTable* const kMenuBarMenus[] = {&kFile, &kEdit, &kDialog, &kElement, &kMenus, &kToolbars, &kBitmaps, &kHelp};
const MenuBarTable kMenuBar = {kMenuBarMenus, WXSIZEOF(kMenuBarMenus)};

constexpr MainToolEntry Tool(int id, ToolPicture picture, const char* shortHelp)
{
    return {id, picture, shortHelp};
}

constexpr MainToolEntry ToolSeparator()
{
    return {wxID_SEPARATOR, ToolPicture::NewProject, ""};
}

const MainToolEntry kMainTools[] = {
    Tool(CmdNewProject, ToolPicture::NewProject, wxTRANSLATE("New project")),
    Tool(CmdProjectWizard, ToolPicture::ProjectWizard, wxTRANSLATE("Project wizard")),
    ToolSeparator(),
    Tool(CmdOpen, ToolPicture::OpenFile, wxTRANSLATE("Open file")),
    Tool(CmdSave, ToolPicture::SaveFile, wxTRANSLATE("Save file")),
    ToolSeparator(),
    Tool(CmdUndo, ToolPicture::Undo, wxTRANSLATE("Undo")),
    Tool(CmdRedo, ToolPicture::Redo, wxTRANSLATE("Redo")),
    ToolSeparator(),
    Tool(CmdDelete, ToolPicture::Delete, wxTRANSLATE("Delete")),
    ToolSeparator(),
    Tool(CmdCut, ToolPicture::Cut, wxTRANSLATE("Cut")),
    Tool(CmdCopy, ToolPicture::Copy, wxTRANSLATE("Copy to clipboard")),
    Tool(CmdPaste, ToolPicture::Paste, wxTRANSLATE("Paste from clipboard")),
    ToolSeparator(),
    Tool(CmdWriteCpp, ToolPicture::WriteCpp, wxTRANSLATE("Write C++ code")),
    Tool(CmdWritePython, ToolPicture::WritePython, wxTRANSLATE("Write Python code")),
    Tool(CmdWritePerl, ToolPicture::WritePerl, wxTRANSLATE("Write Perl code")),
    Tool(CmdWriteCSharp, ToolPicture::WriteCSharp, wxTRANSLATE("Write C# code")),
    Tool(CmdWriteXrc, ToolPicture::WriteXml, wxTRANSLATE("Write XML code")),
    ToolSeparator(),
    Tool(CmdAddDialog, ToolPicture::AddDialog, wxTRANSLATE("Add new dialog")),
    Tool(CmdAddMenuBar, ToolPicture::AddMenuBar, wxTRANSLATE("Add new menubar")),
    Tool(CmdAddToolBar, ToolPicture::AddToolBar, wxTRANSLATE("Add new toolbar")),
    Tool(CmdAddBitmapList, ToolPicture::AddBitmapList, wxTRANSLATE("Add new bitmap list")),
    Tool(CmdAddCppSource, ToolPicture::AddCppSource, wxTRANSLATE("Add C++ source")),
    Tool(CmdAddPythonSource, ToolPicture::AddPythonSource, wxTRANSLATE("Add Python source")),
    Tool(CmdAddPerlSource, ToolPicture::AddPerlSource, wxTRANSLATE("Add Perl source")),
    Tool(CmdAddCSharpSource, ToolPicture::AddCSharpSource, wxTRANSLATE("Add C# source")),
    ToolSeparator(),
    Tool(CmdHelp, ToolPicture::Help, wxTRANSLATE("Open help window")),
};
const MainToolTable kMainToolTable = {kMainTools, WXSIZEOF(kMainTools)};

// Empty texts stay empty: the translation of "" is the catalog's header.
wxString Translated(const char* text)
{
    return *text ? wxGetTranslation(text) : wxString();
}

}  // namespace

const MenuBarTable& MainMenuBarTable()
{
    return kMenuBar;
}

const MainToolTable& MainToolBarTable()
{
    return kMainToolTable;
}

wxMenu* CreateMenuFromTable(const MenuTable& table)
{
    auto* menu = new wxMenu(table.tearOff ? wxMENU_TEAROFF : 0);
    for (size_t i = 0; i < table.count; ++i)
    {
        const MenuEntry& entry = table.entries[i];
        switch (entry.kind)
        {
        case MenuEntryKind::Normal:
            menu->Append(entry.id, Translated(entry.label), Translated(entry.help), wxITEM_NORMAL);
            break;
        case MenuEntryKind::Check:
            menu->Append(entry.id, Translated(entry.label), Translated(entry.help), wxITEM_CHECK);
            break;
        case MenuEntryKind::Separator:
            menu->AppendSeparator();
            break;
        case MenuEntryKind::Submenu:
            menu->Append(entry.id, Translated(entry.label), CreateMenuFromTable(*entry.submenu),
                         Translated(entry.help));
            break;
        }
    }
    return menu;
}

wxMenuBar* CreateMainMenuBar()
{
    auto* menuBar = new wxMenuBar(wxMB_DOCKABLE);
    const MenuBarTable& bar = MainMenuBarTable();
    for (size_t i = 0; i < bar.count; ++i)
        menuBar->Append(CreateMenuFromTable(*bar.menus[i]), Translated(bar.menus[i]->title));
    return menuBar;
}

wxToolBar* CreateMainToolBar(wxFrame* frame)
{
    wxToolBar* toolBar = frame->CreateToolBar(wxNO_BORDER | wxTB_FLAT | wxTB_DOCKABLE | wxTB_HORIZONTAL, wxID_ANY);
    toolBar->SetMargins(2, 2);
    toolBar->SetToolBitmapSize(wxSize(kToolBitmapWidth, kToolBitmapHeight));
    const MainToolTable& tools = MainToolBarTable();
    for (size_t i = 0; i < tools.count; ++i)
    {
        const MainToolEntry& tool = tools.entries[i];
        if (tool.id == wxID_SEPARATOR)
            toolBar->AddSeparator();
        else
            toolBar->AddTool(tool.id, wxString(), ToolPictureBitmap(tool.picture), wxNullBitmap, wxITEM_NORMAL,
                             Translated(tool.shortHelp), wxString());
    }
    toolBar->Realize();
    return toolBar;
}
