// Loads a generated XRC file with the toolkit's resource loader and builds
// every top-level object in it on real windows. Any wx assert, any logged
// error or warning, a file the XML parser rejects or an object that does not
// load fails the run.
// Usage: xrc_loader FILE.xrc
#include <wx/wx.h>
#include <wx/xml/xml.h>
#include <wx/xrc/xmlres.h>

#include <cstdio>

// The custom classes of the fixture documents, as the user's program would
// define them: the loader makes them by name through the class info.
class PnxButton : public wxButton
{
    wxDECLARE_DYNAMIC_CLASS(PnxButton);
};
wxIMPLEMENT_DYNAMIC_CLASS(PnxButton, wxButton);

class PnxStaticBitmap : public wxStaticBitmap
{
    wxDECLARE_DYNAMIC_CLASS(PnxStaticBitmap);
};
wxIMPLEMENT_DYNAMIC_CLASS(PnxStaticBitmap, wxStaticBitmap);

class PnxBitmapButton : public wxBitmapButton
{
    wxDECLARE_DYNAMIC_CLASS(PnxBitmapButton);
};
wxIMPLEMENT_DYNAMIC_CLASS(PnxBitmapButton, wxBitmapButton);

// And those of the example document.
class ExampleButton : public wxButton
{
    wxDECLARE_DYNAMIC_CLASS(ExampleButton);
};
wxIMPLEMENT_DYNAMIC_CLASS(ExampleButton, wxButton);

class ExampleStaticBitmap : public wxStaticBitmap
{
    wxDECLARE_DYNAMIC_CLASS(ExampleStaticBitmap);
};
wxIMPLEMENT_DYNAMIC_CLASS(ExampleStaticBitmap, wxStaticBitmap);

namespace {

int g_failures = 0;

void FailOnAssert(const wxString& file, int line, const wxString& func, const wxString& cond,
                  const wxString& msg)
{
    fprintf(stderr, "wx assert at %s:%d in %s: %s (%s)\n", static_cast<const char*>(file.utf8_str()), line,
            static_cast<const char*>(func.utf8_str()), static_cast<const char*>(cond.utf8_str()),
            static_cast<const char*>(msg.utf8_str()));
    ++g_failures;
}

void Fail(const wxString& what)
{
    fprintf(stderr, "%s\n", static_cast<const char*>(what.utf8_str()));
    ++g_failures;
}

// Every logged error or warning (the loader reports what it cannot build
// that way, and would show it in a box in the user's program) is printed
// and fails the run.
class FailingLog : public wxLog
{
protected:
    void DoLogRecord(wxLogLevel level, const wxString& msg, const wxLogRecordInfo&) override
    {
        if (level <= wxLOG_Warning) {
            fprintf(stderr, "logged %s: %s\n", level == wxLOG_Warning ? "warning" : "error",
                    static_cast<const char*>(msg.utf8_str()));
            ++g_failures;
        } else {
            fprintf(stderr, "%s\n", static_cast<const char*>(msg.utf8_str()));
        }
    }
};

void Settle()
{
    wxTheApp->ProcessPendingEvents();
    wxTheApp->Yield(true);
    wxTheApp->ProcessIdle();
}

// Builds one top-level object by its class; false when the loader failed.
bool LoadObject(const wxString& cls, const wxString& name)
{
    wxXmlResource* res = wxXmlResource::Get();
    if (cls == "wxPanel") {
        wxFrame* frame = new wxFrame(nullptr, wxID_ANY, name);
        wxPanel* panel = res->LoadPanel(frame, name);
        if (panel) {
            frame->Show();
            Settle();
        }
        frame->Destroy();
        return panel != nullptr;
    }
    if (cls == "wxDialog") {
        wxDialog* dialog = res->LoadDialog(nullptr, name);
        if (dialog) {
            dialog->Show();
            Settle();
            dialog->Destroy();
        }
        return dialog != nullptr;
    }
    if (cls == "wxFrame") {
        wxFrame* frame = res->LoadFrame(nullptr, name);
        if (frame) {
            frame->Show();
            Settle();
            frame->Destroy();
        }
        return frame != nullptr;
    }
    if (cls == "wxMenuBar") {
        wxFrame* frame = new wxFrame(nullptr, wxID_ANY, name);
        wxMenuBar* bar = res->LoadMenuBar(name);
        if (bar) {
            frame->SetMenuBar(bar);
            frame->Show();
            Settle();
        }
        frame->Destroy();
        return bar != nullptr;
    }
    if (cls == "wxToolBar") {
        wxFrame* frame = new wxFrame(nullptr, wxID_ANY, name);
        wxToolBar* bar = res->LoadToolBar(frame, name);
        if (bar) {
            frame->SetToolBar(bar);
            frame->Show();
            Settle();
        }
        frame->Destroy();
        return bar != nullptr;
    }
    Fail("unexpected top-level object class " + cls + " (" + name + ")");
    return true;
}

}  // namespace

class LoaderApp : public wxApp
{
public:
    bool OnInit() override
    {
        wxSetAssertHandler(FailOnAssert);
        // Log messages go to standard error, never into a modal box; an
        // error or a warning fails the run.
        delete wxLog::SetActiveTarget(new FailingLog);
        wxInitAllImageHandlers();
        if (argc != 2) {
            Fail("usage: xrc_loader FILE.xrc");
            return true;
        }
        const wxString path = argv[1];
        // The parser first: a file it rejects fails here with its reason.
        wxXmlDocument xml;
        if (!xml.Load(path) || !xml.GetRoot() || xml.GetRoot()->GetName() != "resource") {
            Fail("not a well-formed resource file: " + path);
            return true;
        }
        wxXmlResource::Get()->InitAllHandlers();
        if (!wxXmlResource::Get()->Load(path)) {
            Fail("wxXmlResource cannot load " + path);
            return true;
        }
        int objects = 0;
        for (wxXmlNode* node = xml.GetRoot()->GetChildren(); node; node = node->GetNext()) {
            if (node->GetType() != wxXML_ELEMENT_NODE)
                continue;
            const wxString cls = node->GetAttribute("class");
            const wxString name = node->GetAttribute("name");
            if (!LoadObject(cls, name))
                Fail("cannot load " + cls + " " + name);
            ++objects;
        }
        printf("loaded %d object(s)\n", objects);
        return true;
    }
    int OnRun() override
    {
        Settle();
        return g_failures == 0 ? 0 : 1;
    }
};

wxIMPLEMENT_APP(LoaderApp);
