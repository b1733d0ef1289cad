// The main frame's menubar and main toolbar as data: one table per menu and
// one for the toolbar, read by one loop each. Texts are untranslated here
// and pass through the translation lookup when the bars are built.
#pragma once

#include "pictures/ProgramBitmaps.h"

#include <cstddef>

class wxFrame;
class wxMenu;
class wxMenuBar;
class wxToolBar;

enum class MenuEntryKind
{
    Normal,
    Check,
    Separator,
    Submenu,
};

struct MenuTable;

struct MenuEntry
{
    int id;
    const char* label;  // "&" marks the mnemonic, "\t" starts the accelerator
    const char* help;   // empty: no help text
    MenuEntryKind kind;
    const MenuTable* submenu;
};

struct MenuTable
{
    const char* title;
    const MenuEntry* entries;
    size_t count;
    bool tearOff;
};

// The menus of the menubar, left to right.
struct MenuBarTable
{
    const MenuTable* const* menus;
    size_t count;
};
const MenuBarTable& MainMenuBarTable();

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

// Builds a menu from its table, submenus included.
wxMenu* CreateMenuFromTable(const MenuTable& table);
// Builds the whole menubar (style wxMB_DOCKABLE); the caller installs it.
wxMenuBar* CreateMainMenuBar();
// Creates the frame's toolbar with every tool and realizes it.
wxToolBar* CreateMainToolBar(wxFrame* frame);
