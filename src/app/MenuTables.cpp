/*
 * Turns the static command and tool tables into wxWidgets menus, a toolbar and event bindings. The
 * menus, the menubar and the bindings start from the same menubar table, whose entries pair a
 * layout, which gives order and grouping, with the rows that carry texts and handlers. An id in a
 * layout is resolved to its row by a search through the rows of every menu. The toolbar has a
 * table of its own and meets the rows only through shared command ids: a tool click arrives as the
 * menu event that the binding listens for. The tables are constant, so pointers into them can be
 * kept by the bindings.
 */
#include "app/MenuTables.h"

#include "app/CommandIds.h"

#include <wx/frame.h>
#include <wx/intl.h>
#include <wx/menu.h>
#include <wx/toolbar.h>

namespace
{

constexpr MainToolEntry Tool(int id, ToolPicture picture, const char* shortHelp)
{
    return {id, picture, shortHelp};
}

// The picture only fills the field: CreateMainToolBar tests the id first and never looks up a
// separator's picture.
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
    // Built on the first call, so the menu functions of the other files don't run during this
    // file's static initialization.
    static const MainMenu* const menus[] = {&FileMenu(),     &EditMenu(),     &DialogMenu(),  &ElementMenu(),
                                            &MenusMenu(),    &ToolbarsMenu(), &BitmapsMenu(), &HelpMenu()};
    static const MenuBarTable table = {menus, WXSIZEOF(menus)};
    return table;
}

// A linear search in menubar order, so with a duplicate id the first row wins. The row returned
// lives in a menu's table and is not the caller's to free.
const MainCommandRow* FindMainCommand(int id)
{
    const MenuBarTable& bar = MainMenuBarTable();
    for (size_t m = 0; m < bar.count; ++m)
        for (size_t i = 0; i < bar.menus[m]->count; ++i)
            if (bar.menus[m]->rows[i].command.id == id)
                return &bar.menus[m]->rows[i];
    return nullptr;
}

void BindMainCommands(wxEvtHandler& handler, const std::function<CommandContext()>& makeContext)
{
    const MenuBarTable& bar = MainMenuBarTable();
    for (size_t m = 0; m < bar.count; ++m)
        for (size_t i = 0; i < bar.menus[m]->count; ++i) {
            const CommandRow<CommandContext>* row = &bar.menus[m]->rows[i].command;
            // A row without a handler gets no binding, though a menu can still show it.
            if (!row->run)
                continue;
            // Each binding holds the row's address and its own copy of makeContext. Whatever
            // makeContext refers to must therefore live as long as the handler can receive events.
            handler.Bind(
                wxEVT_MENU,
                [row, makeContext](wxCommandEvent&) {
                    // A fresh context for each event. Its commandId is set before the handler
                    // runs, so one function can serve several rows and tell them apart.
                    CommandContext context = makeContext();
                    context.commandId = row->id;
                    row->run(context);
                },
                row->id);
        }
}

const MainToolTable& MainToolBarTable()
{
    return kMainToolTable;
}

// Recurses once per submenu entry, so a layout must not contain itself. The caller owns the menu
// returned until it is attached to a menubar or parent menu.
wxMenu* CreateMenuFromLayout(const MenuLayout& layout)
{
    auto* menu = new wxMenu(layout.tearOff ? wxMENU_TEAROFF : 0);
    for (size_t i = 0; i < layout.count; ++i) {
        const MenuLayoutEntry& entry = layout.entries[i];
        if (entry.submenu) {
            menu->Append(0, Translated(entry.submenu->title), CreateMenuFromLayout(*entry.submenu), wxString());
            continue;
        }
        // Id 0 skips the search and becomes a separator. An id that no row has ends as a separator
        // too, so a forgotten row shows up as a line in the menu.
        const MainCommandRow* row = entry.id ? FindMainCommand(entry.id) : nullptr;
        if (!row) {
            menu->AppendSeparator();
            continue;
        }
        // A command with a check rule is a check item.
        menu->Append(entry.id, Translated(row->command.label), Translated(row->command.help),
                     row->command.checked ? wxITEM_CHECK : wxITEM_NORMAL);
    }
    return menu;
}

wxMenuBar* CreateMainMenuBar()
{
    auto* menuBar = new wxMenuBar(wxMB_DOCKABLE);
    const MenuBarTable& bar = MainMenuBarTable();
    for (size_t i = 0; i < bar.count; ++i)
        menuBar->Append(CreateMenuFromLayout(*bar.menus[i]->layout), Translated(bar.menus[i]->layout->title));
    return menuBar;
}

wxToolBar* CreateMainToolBar(wxFrame* frame)
{
    wxToolBar* toolBar = frame->CreateToolBar(wxNO_BORDER | wxTB_FLAT | wxTB_DOCKABLE | wxTB_HORIZONTAL, wxID_ANY);
    toolBar->SetMargins(2, 2);
    // The size is set before the first tool is added, and Realize comes after the last, since the
    // toolkit lays out the tools there.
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
