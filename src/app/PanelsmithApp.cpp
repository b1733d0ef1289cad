#include "app/PanelsmithApp.h"

#include "batch/CommandLine.h"
#include "app/InterfaceLanguage.h"
#include "app/MainFrame.h"
#include "batch/ProgramFiles.h"
#include "reading/cppbuild/CompilerMacros.h"
#include "reading/cppbuild/CompilerSearchPaths.h"
#include "xrcimport/XrcImportDialog.h"

#include <wx/config.h>
#include <wx/fileconf.h>
#include <wx/filename.h>
#include <wx/image.h>
#include <wx/log.h>
#include <wx/msgdlg.h>
#include <wx/xrc/xmlres.h>

#include <cstdio>
#include <memory>

App* GetPanelsmithApp()
{
    return dynamic_cast<App*>(wxApp::GetInstance());
}

wxString GetAppLanguageCode()
{
    App* app = GetPanelsmithApp();
    return app ? app->GetLanguageCode() : wxString();
}

void ReadSearchHistories(wxConfigBase* config)
{
    ReadHistory(config, "/Searchlist", &g_searchHistory);
    ReadHistory(config, "/Replacelist", &g_replaceHistory);
}

void WriteSearchHistories(wxConfigBase* config)
{
    WriteHistory(config, "/Searchlist", g_searchHistory);
    WriteHistory(config, "/Replacelist", g_replaceHistory);
}

MainFrame* CreateMainWindow(const WindowGeometry& geometry)
{
    wxRect rect = KeepOnDisplays(geometry.Rect(), CurrentDisplayAreas());
    auto* frame = new MainFrame("Panelsmith", rect.GetPosition(), rect.GetSize());
    g_mainFrame = frame;
    frame->Show(true);
    return frame;
}

wxString StartupFileArgument(const wxArrayString& argv)
{
    CommandLineOptions options;
    wxString error;
    if (ParseCommandLine(std::vector<wxString>(argv.begin(), argv.end()), &options, &error))
        return options.inputFile;
    return argv.size() > 1 ? argv[1] : wxString();
}

void OpenStartupFile(MainFrame* frame, const wxString& path)
{
    if (path.empty())
        return;
    wxFileName name = NormalizedFileName(path);
    if (!name.FileExists())
        return;
    if (name.GetExt().Lower() == "pnx")
        frame->LoadResourceFile(name.GetFullPath());
    else
        frame->OpenTextFile(name.GetFullPath());
}

void App::SetUpLanguage()
{
    wxString lang;
    wxGetEnv("LANG", &lang);
    int language = ChooseInterfaceLanguage(wxLocale::GetSystemLanguage(), lang);
    wxString code = TranslationCodeFor(language);
    if (code.empty())
        return;
    m_languageCode = code;
    // A language the system has no locale for is not worth a warning: the
    // texts simply stay English.
    wxLogNull quiet;
    m_locale.Init(language);
    for (const wxString& dir : ProgramFileDirectories())
        wxLocale::AddCatalogLookupPathPrefix(dir);
    for (const char* catalog : kMessageCatalogs)
        m_locale.AddCatalog(catalog, wxLANGUAGE_ENGLISH);
}

bool App::OnInit()
{
    wxInitAllImageHandlers();
    AddToolkitXrcHandlers(*wxXmlResource::Get());
    SetVendorName("Quillbrook");
    SetAppName("Panelsmith");
    m_runFlag = true;
    // A C++ wizard's window waits only so long for the compiler's and the
    // toolkit's folders and the compiler's macros, whatever a program on
    // PATH does.
    SetCompilerSearchWait(kWindowCompilerSearchWait);
    SetCompilerMacrosWait(kWindowCompilerSearchWait);

    // Batch generation and the help text have run before the toolkit
    // started; a parse error has been reported there too.
    CommandLineOptions options;
    wxString error;
    bool parsed = ParseCommandLine(std::vector<wxString>(argv.GetArguments().begin(), argv.GetArguments().end()),
                                   &options, &error);
    if (parsed && options.help)
    {
        m_runFlag = false;
        return true;
    }

    // The settings are opened here rather than on first use, so that a
    // damaged file is set aside before anything reads it.
    wxString settingsWarning;
    wxConfigBase::Set(OpenSettingsFile(wxFileConfig::GetLocalFileName(GetAppName()), &settingsWarning).release());
    wxConfigBase* config = wxConfigBase::Get();
    SetUpLanguage();
    ReadSearchHistories(config);
    MainFrame* frame = CreateMainWindow(ReadStartupGeometry(config));
    SetTopWindow(frame);
    if (!settingsWarning.empty())
        frame->CallAfter([frame, settingsWarning]() {
            wxMessageBox(settingsWarning, "Panelsmith", wxOK | wxICON_WARNING, frame);
        });

    OpenStartupFile(frame, StartupFileArgument(argv.GetArguments()));
    return true;
}

int App::OnRun()
{
    if (!m_runFlag)
        return 0;
    return wxApp::OnRun();
}

int App::OnExit()
{
    WriteSearchHistories(wxConfigBase::Get());
    // Said once, on standard error: at exit no window is left to say it
    // in, and a box would keep an unattended run from ending.
    wxString problem;
    if (!WriteSettingsAtExit(std::unique_ptr<wxConfigBase>(wxConfigBase::Set(nullptr)),
                             wxFileConfig::GetLocalFileName(GetAppName()), &problem))
        std::fprintf(stderr, "panelsmith: %s\n", static_cast<const char*>(problem.utf8_str()));
    return 0;
}
