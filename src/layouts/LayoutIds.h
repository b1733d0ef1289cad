// The control ids of the program's own layouts: one numbering shared by
// every dialog, page and pane that a layout table builds.
//
// Each name gets its value from its place in this list, counting from 10000,
// so no value is written twice. A name stands for one value; several
// layouts use the same name for controls that play no part in each other's
// windows (the owners look their controls up with FindWindow on their own
// window, which searches only its descendants). The list only grows at its
// end: inserting or removing a name moves every later value, and owners,
// event tables and tests rely on them. A layout that needs a new id takes
// the name of an existing one it can share or appends a new name.
//
// Static texts that no code addresses all have ID_TEXT; static lines all
// have ID_LINE; static boxes have -1; OK and Cancel use wxID_OK and
// wxID_CANCEL.
#pragma once

enum LayoutId : int
{
    ID_TEXT = 10000,  // every unaddressed static text; the tool pane's label field
    ID_RESERVED_1,    // three values that no window of the program uses
    ID_RESERVED_2,
    ID_RESERVED_3,
    ID_LINE,  // every static line

    // Event-handler wizard.
    ID_HANDLER_CLASS,
    ID_HANDLER_CONTROL_TYPE,
    ID_HANDLER_CONTROL_ID,
    ID_HANDLER_EVENT_TYPE,
    ID_HANDLER_METHOD,
    ID_HANDLER_TIP,
    ID_HANDLER_PROPAGATION_TIP,
    ID_HANDLER_DIALOG,
    ID_CODE_PREVIEW_1,
    ID_CODE_PREVIEW_2,
    ID_ADD_HANDLER,

    // Source-file location dialogs.
    ID_SOURCE_FILE_NAME,
    ID_HEADER_FILE_NAME,
    ID_BROWSE,

    // Add-class wizard.
    ID_CLASS_NAME,
    ID_CLASS_DIALOG_FUNCTION,
    ID_CLASS_CALL_FIT,
    ID_CLASS_BASE_DIALOG,
    ID_CLASS_BASE_FRAME,
    ID_CLASS_BASE_PANEL,
    ID_CLASS_BASE_SCROLLED,
    ID_CLASS_BASE_WINDOW,
    ID_CLASS_BASE_TEXTCTRL,
    ID_CLASS_BASE_OTHER,
    ID_CLASS_OTHER_BASE_NAME,
    ID_CLASS_CONSTRUCTOR,
    ID_CLASS_DEFAULT_CONSTRUCTOR,
    ID_CLASS_DESTRUCTOR,
    ID_CLASS_RTTI,
    ID_CLASS_EVENT_TABLE,
    ID_CLASS_VALIDATE,
    ID_CLASS_TRANSFER_TO,
    ID_CLASS_TRANSFER_FROM,
    ID_CLASS_ON_SIZE,
    ID_CLASS_ON_IDLE,
    ID_CLASS_ON_PAINT,
    ID_CLASS_ON_CHAR,
    ID_CLASS_ON_MOUSE,
    ID_CLASS_ON_OK,
    ID_CLASS_ON_CANCEL,
    ID_CLASS_ON_SET_FOCUS,
    ID_CLASS_ON_KILL_FOCUS,

    // Search and replace.
    ID_SEARCH_TEXT,
    ID_SEARCH_CASE,
    ID_SEARCH_WHOLE_WORDS,
    ID_REPLACE_TEXT,
    ID_REPLACE_ALL,
    ID_REPLACE_CONFIRM,

    // Add-getter wizard.
    ID_GETTER_PREVIEW,

    // Output options dialogs.
    ID_EOL_NATIVE,
    ID_EOL_DOS,
    ID_EOL_UNIX,  // makefile dialog: "GNU makefile (Linux/Unix)"
    ID_EOL_MAC,
    ID_FIRST_AUTO_ID,
    ID_STRINGS_PLAIN,
    ID_STRINGS_TRANSLATED,
    ID_CUSTOM_SOURCE,
    ID_SAVE_PNX_AS_WELL,
    ID_STRINGS_UNICODE,

    // Resource dialogs: the function name of menubars, toolbars, dialogs.
    ID_FUNCTION_NAME,

    // Dialog resource properties.
    ID_USE_PANEL,
    ID_USE_DIALOG,
    ID_DIALOG_TITLE,
    ID_USE_FRAME,
    ID_FRAME_TITLE,
    ID_USE_SUBCLASS,
    ID_SUBCLASS_NAME,

    // Common settings page; the first two also in the tool pane.
    ID_DISABLED,
    ID_NO_TRANSLATE,
    ID_HIDDEN,
    ID_TOOLTIP,
    ID_WINDOW_NAME,  // new-project dialog: the project's name
    ID_CUSTOM_CLASS,
    ID_CUSTOM_CLASS_NAME,
    ID_FOREGROUND,
    ID_BACKGROUND,
    ID_CUSTOM_FONT,
    ID_FONT_FAMILY,
    ID_FONT_STYLE,
    ID_FONT_SIZE,

    // New-project dialog.
    ID_PROJECT_DIRECTORY,
    ID_PROJECT_CPP,
    ID_PROJECT_PYTHON,
    ID_PROJECT_PERL,
    ID_PROJECT_CSHARP,
    ID_PROJECT_APP_CLASS,
    ID_PROJECT_FRAME_CLASS,
    ID_PROJECT_MENUBAR,
    ID_PROJECT_MENUBAR_RESOURCE,
    ID_PROJECT_TOOLBAR,
    ID_PROJECT_TOOLBAR_RESOURCE,
    ID_PROJECT_STATUSBAR,
    ID_PROJECT_ON_SIZE,
    ID_PROJECT_ON_CLOSE,
    ID_PROJECT_ON_QUIT,
    ID_PROJECT_ON_UPDATE_UI,
    ID_PROJECT_ON_ABOUT,

    // XRC import; also the bitmap chooser's list choice and two tool kinds.
    ID_IMPORT_OBJECT,   // bitmap chooser: bitmap list; tool pane: wxChoice
    ID_IMPORT_NAME,     // tool pane: wxTextCtrl
    ID_IMPORT_PREVIEW,  // bitmap chooser: the bitmap preview
    ID_IMPORT_SHOW,
    ID_IMPORT_PANEL,

    // Notebook page source dialog and foreign controls.
    ID_PAGE_TITLE,
    ID_SOURCE_CPP,
    ID_SOURCE_PYTHON,
    ID_SOURCE_PERL,
    ID_SOURCE_CSHARP,
    ID_SOURCE_DEFAULTS,

    // Menu item pane; the ids from ID_ITEM_ID_NAME to ID_ITEM_HELP also serve
    // the tool pane.
    ID_ITEM_NORMAL,
    ID_ITEM_CHECKABLE,
    ID_ITEM_RADIO,
    ID_ITEM_SEPARATOR,
    ID_ITEM_SUBMENU,
    ID_ITEM_TEAR_OFF,
    ID_ITEM_ID_NAME_CAPTION,
    ID_ITEM_ID_NAME,
    ID_ITEM_ID_VALUE_CAPTION,
    ID_ITEM_ID_VALUE,
    ID_ITEM_LABEL_CAPTION,  // tool pane: "Help:"
    ID_ITEM_LABEL,
    ID_ITEM_BITMAP_CAPTION,
    ID_ITEM_USE_BITMAP,
    ID_ITEM_CHOOSE_BITMAP,
    ID_ITEM_BITMAP_PREVIEW,
    ID_ITEM_SHORTCUT_CAPTION,  // tool pane: "Tooltip:"
    ID_ITEM_SHORTCUT,
    ID_ITEM_ALT,
    ID_ITEM_CTRL,
    ID_ITEM_SHIFT,
    ID_ITEM_NOTE,  // tool pane: "Text:"
    ID_ITEM_HELP_CAPTION,
    ID_ITEM_HELP,
    ID_ITEM_NO_TRANSLATE,

    // Menubar dialog.
    ID_MENUBAR_DOCKABLE,

    // Menu-handler wizard.
    ID_MENU_HANDLER_EVENT_TYPE,
    ID_MENU_HANDLER_MENUBAR,
    ID_MENU_HANDLER_TREE,

    // About box.
    ID_ABOUT_LOGO,

    // Grid settings page; the first also on the scrolling options page.
    ID_GRID_INITIALIZE,  // scrolling options page: "Call ...SetScrollbars()"
    ID_GRID_EDITABLE,
    ID_GRID_ROWS,
    ID_GRID_COLUMNS,
    ID_GRID_SELECTION_MODE,

    // Scrolling options page.
    ID_SCROLL_PIXELS_X,
    ID_SCROLL_PIXELS_Y,
    ID_SCROLL_UNITS_X,
    ID_SCROLL_UNITS_Y,
    ID_SCROLL_POSITION_X,
    ID_SCROLL_POSITION_Y,

    // Tool pane.
    ID_TOOL_SPACER,
    ID_TOOL_BUTTON,
    ID_TOOL_TOGGLE,
    ID_TOOL_CHOOSE_BITMAP,
    ID_TOOL_BITMAP_PREVIEW,
    ID_TOOL_TOGGLED,
    ID_TOOL_CONFIGURE_CHOICE,
    ID_TOOL_COMBOBOX,
    ID_TOOL_CONFIGURE_COMBOBOX,
    ID_TOOL_CONFIGURE_TEXTCTRL,
    ID_TOOL_SPINCTRL,  // toolbar dialog: margins; bitmap chooser: index
    ID_TOOL_CONFIGURE_SPINCTRL,
    ID_TOOL_TOOLTIP,

    // Toolbar dialog.
    ID_TOOLBAR_BITMAP_WIDTH,
    ID_TOOLBAR_BITMAP_HEIGHT,
    ID_WARN_DUPLICATE_IDS,

    // Makefile dialog; its first platform is ID_EOL_UNIX.
    ID_MAKE_VC_DSP,
    ID_MAKE_BORLAND,
    ID_MAKE_MINGW,
    ID_MAKE_OSX,
    ID_MAKE_FINAL,
    ID_MAKE_DEBUG,
    ID_MAKE_STATIC,
    ID_MAKE_SHARED,
    ID_MAKE_DEBUG_INFO,
    ID_MAKE_OPTIMISE,
    ID_MAKE_MSW_COMPILE,
    ID_MAKE_MSW_PATH,
    ID_MAKE_GTK_COMPILE,
    ID_MAKE_MAC_COMPILE,
    ID_MAKE_MSW_LINK,
    ID_MAKE_GTK_LINK,
    ID_MAKE_STATIC_LIBSTDCXX,
    ID_MAKE_MAC_LINK,
    ID_MAKE_APP_BUNDLE,

    // XRC import: the notes under the preview.
    ID_IMPORT_NOTES,

    // The handler wizards' third preview line (the definition's head).
    ID_CODE_PREVIEW_3,

    // The code wizards' notes on what of the user's build wasn't read.
    ID_WIZARD_NOTES,

    // Later layouts append their names here.
};

// The code wizards' live dialog preview, which the wizard creates before
// its layout places it; outside the numbering above.
constexpr int ID_DIALOG_PREVIEW = 6001;
