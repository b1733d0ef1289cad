// The application object: start-up (image and XRC handlers, configuration
// names, command line, interface language, stored histories and geometry,
// main frame, the file named on the command line), the event loop, and the
// exit routine that saves the histories.
#pragma once

#include "app/StartupSettings.h"

#include <wx/app.h>
#include <wx/arrstr.h>
#include <wx/intl.h>

class MainFrame;

class App : public wxApp
{
public:
    bool OnInit() override;
    int OnRun() override;
    int OnExit() override;

    // "fr", "de", "es", "ru", "pl", "zh_CN" or "zh_TW" while a translation
    // is set up; empty otherwise.
    wxString GetLanguageCode() const { return m_languageCode; }

    // Chooses the interface language from the system's and LANG, and sets
    // up the locale and the message catalogs for a translated language.
    void SetUpLanguage();

private:
    bool m_runFlag = true;
    wxLocale m_locale;
    wxString m_languageCode;
};

// The build of main() names the application class by this name; main()
// also defines wxGetApp(). Library code reaches the application through
// these functions instead, so that it links into the test programs too.
using PanelsmithApp = App;

// The running application when it is App; null otherwise (as in tests).
App* GetPanelsmithApp();
// Its language code; empty when no translation is set up or the running
// application is not App.
wxString GetAppLanguageCode();

// The steps of the interactive start that do not depend on the application
// object, so that tests can run them.

// Reads the search and replace histories from the configuration.
void ReadSearchHistories(wxConfigBase* config);
// Writes them back (at most kStoredHistoryEntries each).
void WriteSearchHistories(wxConfigBase* config);
// Creates the main frame at the stored geometry, kept on a display, stores
// it in g_mainFrame and shows it.
MainFrame* CreateMainWindow(const WindowGeometry& geometry);
// The file the command line names for the window: the parser's input file,
// or, when the command line could not be parsed, the first argument as the
// process received it. Empty when there is none.
wxString StartupFileArgument(const wxArrayString& argv);
// Opens the file named on the command line: a resource file (extension
// "pnx" in any case) as the document, any other existing file in the
// source editor. A path that names no file opens nothing.
void OpenStartupFile(MainFrame* frame, const wxString& path);
