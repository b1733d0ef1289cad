// The dialogs that ask for the file of a new source-file entry, one per
// language. Each asks for a bare file name in the resource file's directory,
// typed or picked with a file chooser that takes only files from there; the
// C++ dialog asks for the header as well, which follows the source name. The
// dialogs create and open no file: the caller reads the names through the
// getters after ShowModal returned wxID_OK.
#pragma once

#include <wx/dialog.h>

class ResourceDocument;
class wxSizer;
class wxTextCtrl;

// What a language's dialog shows: its layout and its file chooser.
struct SourceLocationLanguage
{
    wxSizer* (*layout)(wxWindow* parent, bool call_fit, bool set_sizer);
    const char* chooserText;  // the chooser's message; also the title the add commands give
    const char* wildcard;
};

extern const SourceLocationLanguage kCppSourceLocation;
extern const SourceLocationLanguage kPythonSourceLocation;
extern const SourceLocationLanguage kPerlSourceLocation;
extern const SourceLocationLanguage kCSharpSourceLocation;

// True when a name typed as a source file carries a directory, drive or
// volume: either separator, a colon, or "." and "..". Both separators
// count on every system, since the document travels between them.
bool HasPathPart(const wxString& name);

// The header name that follows a source name: its name without directory
// and last extension, plus ".h" (main.cpp gives main.h, a.b.cpp a.b.h).
wxString HeaderNameFor(const wxString& sourceName);

// What the four dialogs share: the file-name field, OK checking it, and
// Browse.
class SourceLocationDialog : public wxDialog
{
public:
    // OK is refused (with a message) for an empty name, one with a path, or
    // the name of a folder beside the resource file.
    bool Validate() override;

    // The text of the file-name field, as typed.
    wxString GetFileName() const;

    void OnBrowse(wxCommandEvent& event);

protected:
    SourceLocationDialog(wxWindow* parent, wxWindowID id, const wxString& title, ResourceDocument* document,
                         const SourceLocationLanguage& language);

    // Shows the dialog's refusal and keeps it open.
    void Refuse(const wxString& message);
    // Refuses a name that stands for something other than a file in the
    // resource file's directory (a folder): the editor could never open
    // the entry. A name that stands for nothing yet becomes a new file.
    bool RefuseNonFile(const wxString& name, wxTextCtrl* field);
    // Takes a file picked in the resource file's directory.
    virtual void TakeChosenFile(const wxString& fullName);

    wxTextCtrl* m_fileName = nullptr;

private:
    ResourceDocument* m_document;
    const SourceLocationLanguage& m_language;

    wxDECLARE_EVENT_TABLE();
};

class CppSourceLocationDialog : public SourceLocationDialog
{
public:
    CppSourceLocationDialog(wxWindow* parent, wxWindowID id, const wxString& title, ResourceDocument* document);

    // Besides the source name, a header name that is not empty must be bare
    // too: it becomes a file name in the resource file's directory.
    bool Validate() override;

    wxString GetSourceName() const;
    wxString GetHeaderName() const;

    // Every change of the source name writes the header name that follows.
    void OnSourceNameChanged(wxCommandEvent& event);

protected:
    void TakeChosenFile(const wxString& fullName) override;

private:
    wxTextCtrl* m_headerName = nullptr;

    wxDECLARE_EVENT_TABLE();
};

class PythonSourceLocationDialog : public SourceLocationDialog
{
public:
    PythonSourceLocationDialog(wxWindow* parent, wxWindowID id, const wxString& title, ResourceDocument* document);
};

class PerlSourceLocationDialog : public SourceLocationDialog
{
public:
    PerlSourceLocationDialog(wxWindow* parent, wxWindowID id, const wxString& title, ResourceDocument* document);
};

class CSharpSourceLocationDialog : public SourceLocationDialog
{
public:
    CSharpSourceLocationDialog(wxWindow* parent, wxWindowID id, const wxString& title, ResourceDocument* document);
};
