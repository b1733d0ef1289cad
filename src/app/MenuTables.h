// The main frame's menubar and main toolbar as data. The menus are the
// layouts of the command tables (one per menu, CommandContext.h), whose rows
// give each item its label and help text; the toolbar is one table of tools.
// Texts are untranslated in the tables and pass through the translation
// lookup when the bars are built.
#pragma once

#include "app/CommandContext.h"
#include "pictures/ProgramBitmaps.h"

#include <cstddef>
#include <functional>

class wxEvtHandler;
class wxFrame;
class wxMenu;
class wxMenuBar;
class wxToolBar;

// The menus of the menubar, left to right.
struct MenuBarTable
{
    const MainMenu* const* menus;
    size_t count;
};
const MenuBarTable& MainMenuBarTable();

// The row of a command of the main frame, or null.
const MainCommandRow* FindMainCommand(int id);

// Binds every row's command on handler: the command runs the row's handler
// with a context made by makeContext.
void BindMainCommands(wxEvtHandler& handler, const std::function<CommandContext()>& makeContext);

// One tool of the main toolbar; id wxID_SEPARATOR stands for a separator.
struct MainToolEntry
{
    int id;
    ToolPicture picture;
    const char* shortHelp;
};

struct MainToolTable
{
    const MainToolEntry* entries;
    size_t count;
};
const MainToolTable& MainToolBarTable();

// Builds a menu from its layout, submenus included.
wxMenu* CreateMenuFromLayout(const MenuLayout& layout);
// Builds the whole menubar (style wxMB_DOCKABLE); the caller installs it.
wxMenuBar* CreateMainMenuBar();
// Creates the frame's toolbar with every tool and realizes it.
wxToolBar* CreateMainToolBar(wxFrame* frame);
