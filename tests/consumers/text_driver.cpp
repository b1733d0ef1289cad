// Builds the dialog and the menubar of the non-Latin-9 document (see
// unicode_outputs.cpp) from the generated C++ functions, or with --xrc from
// the generated XRC file, and compares what the controls show with the
// texts of expected.txt. Any wx assert, logged error or difference fails.
// Usage: text_driver [--xrc FILE.xrc]
#include <wx/wx.h>
#include <wx/xrc/xmlres.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

#include "unicode_pnx.h"

namespace {

// Every check feeds one counter, g_failures, and none stops the run, so a single run reports each
// difference it meets on stderr. OnInit installs the assert and log hooks, reads the two expected
// lines, then fills a dialog and a menubar by one of two routes and hands both to the same check
// functions. The routes differ in how controls are found: by window name after loading XRC, by
// numeric id after calling the generated functions. OnRun turns the counter into the exit code.
int g_failures = 0;

void FailOnAssert(const wxString& file, int line, const wxString& func, const wxString& cond, const wxString& msg)
{
    fprintf(stderr, "wx assert at %s:%d in %s: %s (%s)\n", static_cast<const char*>(file.utf8_str()), line,
            static_cast<const char*>(func.utf8_str()), static_cast<const char*>(cond.utf8_str()),
            static_cast<const char*>(msg.utf8_str()));
    ++g_failures;
}

class FailingLog : public wxLog
{
protected:
    // Lower wxLogLevel values are more severe, so the test below counts warnings, errors and fatal
    // errors; messages and finer levels are only printed.
    void DoLogRecord(wxLogLevel level, const wxString& msg, const wxLogRecordInfo&) override
    {
        fprintf(stderr, "log: %s\n", static_cast<const char*>(msg.utf8_str()));
        if (level <= wxLOG_Warning)
            ++g_failures;
    }
};

void Compare(const char* what, const wxString& shown, const wxString& expected)
{
    if (shown == expected)
        return;
    fprintf(stderr, "%s shows \"%s\", expected \"%s\"\n", what, static_cast<const char*>(shown.utf8_str()),
            static_cast<const char*>(expected.utf8_str()));
    ++g_failures;
}

template <class Control>
Control* Find(wxWindow* parent, const char* name, int id)
{
    wxWindow* window = id != wxID_ANY ? parent->FindWindow(id) : parent->FindWindow(name);
    // A missing window and one of another class both give null here, so a control of the wrong
    // type fails like an absent one.
    auto* control = dynamic_cast<Control*>(window);
    if (!control) {
        fprintf(stderr, "no control %s\n", name);
        ++g_failures;
    }
    return control;
}

// The dialog's controls; ids are wxID_ANY when they are looked up by name.
void CheckDialog(wxWindow* dialog, const wxString& text, const wxString& second, int textId, int buttonId,
                 int valueId, int choiceId)
{
    if (auto* label = Find<wxStaticText>(dialog, "ID_UNICODE_TEXT", textId))
        Compare("static text", label->GetLabel(), text);
    if (auto* button = Find<wxButton>(dialog, "ID_UNICODE_BUTTON", buttonId))
        Compare("button", button->GetLabel(), text);
    if (auto* value = Find<wxTextCtrl>(dialog, "ID_UNICODE_VALUE", valueId))
        Compare("text control", value->GetValue(), text + "\n" + second);
    // An empty choice compares as an empty string, which can't equal the expected text since
    // OnInit rejects an empty one.
    if (auto* choice = Find<wxChoice>(dialog, "ID_UNICODE_CHOICE", choiceId))
        Compare("choice", choice->GetCount() > 0 ? choice->GetString(0) : wxString(), text);
}

void CheckMenuBar(wxMenuBar* bar, const wxString& text, int itemId)
{
    if (!bar || bar->GetMenuCount() == 0) {
        fprintf(stderr, "no menubar\n");
        ++g_failures;
        return;
    }
    Compare("menu", bar->GetMenuLabelText(0), text);
    // By position is safe only because the menu count was checked above.
    wxMenuItem* item = itemId != wxID_ANY ? bar->FindItem(itemId) : bar->GetMenu(0)->FindItemByPosition(0);
    Compare("menu item", item ? item->GetItemLabelText() : wxString(), text);
    Compare("menu item help", item ? item->GetHelp() : wxString(), text);
}

}  // namespace

class TextDriverApp : public wxApp
{
public:
    // wxApp::OnInit isn't called, as its command line parser would reject --xrc. Failures still
    // return true so that OnRun decides the exit code.
    bool OnInit() override
    {
        wxSetAssertHandler(FailOnAssert);
        // SetActiveTarget hands back the previous target, which the caller must delete.
        delete wxLog::SetActiveTarget(new FailingLog);
        std::ifstream file("expected.txt", std::ios::binary);
        std::string first, second;
        std::getline(file, first);
        std::getline(file, second);
        const wxString text = wxString::FromUTF8(first.c_str());
        const wxString secondLine = wxString::FromUTF8(second.c_str());
        // A missing file, a missing line and invalid UTF-8 all end as an empty string.
        if (text.empty() || secondLine.empty()) {
            fprintf(stderr, "cannot read expected.txt\n");
            ++g_failures;
            return true;
        }

        auto* dialog = new wxDialog(nullptr, wxID_ANY, "text");
        auto* frame = new wxFrame(nullptr, wxID_ANY, "menus");
        if (argc == 3 && wxString(argv[1]) == "--xrc") {
            wxXmlResource::Get()->InitAllHandlers();
            if (!wxXmlResource::Get()->Load(argv[2]) || !wxXmlResource::Get()->LoadDialog(dialog, nullptr, "UnicodeFunc")) {
                fprintf(stderr, "cannot load UnicodeFunc from %s\n", static_cast<const char*>(argv[2].utf8_str()));
                ++g_failures;
            } else {
                CheckDialog(dialog, text, secondLine, wxID_ANY, wxID_ANY, wxID_ANY, wxID_ANY);
            }
            // Loading with the frame as parent attaches the bar to it, which the other branch does
            // through SetMenuBar.
            CheckMenuBar(wxXmlResource::Get()->LoadMenuBar(frame, "UnicodeMenuBarFunc"), text, wxID_ANY);
        } else {
            UnicodeFunc(dialog, true, true);
            CheckDialog(dialog, text, secondLine, ID_UNICODE_TEXT, ID_UNICODE_BUTTON, ID_UNICODE_VALUE,
                        ID_UNICODE_CHOICE);
            wxMenuBar* bar = UnicodeMenuBarFunc();
            frame->SetMenuBar(bar);
            CheckMenuBar(bar, text, ID_UNICODE_ITEM);
        }
        dialog->Destroy();
        frame->Destroy();
        printf("compared the texts\n");
        return true;
    }
    int OnRun() override
    {
        // No main loop runs, so this handles what is still pending, the destroyed windows
        // included, before the counter is read.
        ProcessPendingEvents();
        return g_failures == 0 ? 0 : 1;
    }
};

wxIMPLEMENT_APP(TextDriverApp);
