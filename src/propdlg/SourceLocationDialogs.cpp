/*
 * Lets the user name a source file that sits beside the PNX file, by typing or by browsing. One
 * base dialog does the work, and a constant per language supplies its layout and texts. Browse
 * compares the directory of the picked file with the document's and passes only the bare name to
 * the virtual TakeChosenFile. OK runs Validate, which tests the text in the fields again, so typed
 * and picked names meet the same checks. The C++ dialog extends both steps for a header name that
 * is rewritten whenever the source name changes.
 */
#include "propdlg/SourceLocationDialogs.h"

#include "layouts/LayoutIds.h"
#include "layouts/SourceDialogLayouts.h"
#include "model/ResourceDocument.h"
#include "model/SafePath.h"

#include <wx/filedlg.h>
#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/intl.h>
#include <wx/msgdlg.h>
#include <wx/textctrl.h>

#include <sys/stat.h>

// wxTRANSLATE only marks the texts for the message catalogue; OnBrowse translates them when it
// shows the chooser. Each dialog keeps a reference to its constant, not a copy, so the object
// passed in must outlive the dialog.
const SourceLocationLanguage kCppSourceLocation = {
    CppSourceLocationDialogFunc, wxTRANSLATE("Add C++ source"),
    wxTRANSLATE("C++ files (*.cpp)|*.cpp|All files (*.*)|*.*")};
const SourceLocationLanguage kPythonSourceLocation = {
    PythonSourceLocationDialogFunc, wxTRANSLATE("Add Python source"),
    wxTRANSLATE("Python files (*.py)|*.py|All files (*.*)|*.*")};
const SourceLocationLanguage kPerlSourceLocation = {
    PerlSourceLocationDialogFunc, wxTRANSLATE("Add Perl source"),
    wxTRANSLATE("Perl files (*.pl)|*.pl|Perl module (*.pm)|*.pm|All files (*.*)|*.*")};
const SourceLocationLanguage kCSharpSourceLocation = {
    CSharpSourceLocationDialogFunc, wxTRANSLATE("Add C# source"),
    wxTRANSLATE("C# files (*.cs)|*.cs|All files (*.*)|*.*")};

namespace
{

// A directory as an absolute path with "." and ".." resolved; nothing else
// of the text is interpreted (no variables, no "~").
wxString NormalisedDirectory(const wxFileName& directory)
{
    // Normalize changes the object it is called on, so it works on a copy. A relative directory is
    // resolved against the current working directory.
    wxFileName normal(directory);
    normal.Normalize(wxPATH_NORM_DOTS | wxPATH_NORM_ABSOLUTE);
    return normal.GetPath(wxPATH_GET_VOLUME);
}

// Whether two directories are one, by path or, reached through a link, by
// the file system's own identity of the directory.
bool IsSameDirectory(const wxFileName& first, const wxFileName& second)
{
    const wxString a = NormalisedDirectory(first);
    const wxString b = NormalisedDirectory(second);
    if (a == b)
        return true;
    // Inode numbers are unique only within one file system, so the device must match too. If
    // either stat fails, the directories count as different.
    struct stat sa, sb;
    return stat(a.fn_str(), &sa) == 0 && stat(b.fn_str(), &sb) == 0 && sa.st_dev == sb.st_dev &&
           sa.st_ino == sb.st_ino;
}

wxString WithoutPathMessage()
{
    return _("Please enter the file name without any path. Panelsmith will\nlook for the file or create it in the "
             "directory in which the\nPNX file resides.");
}

}  // namespace

bool HasPathPart(const wxString& name)
{
    return !IsBareFileName(name) || name.find(':') != wxString::npos;
}

wxString HeaderNameFor(const wxString& sourceName)
{
    // Only the last extension is split off, and an empty source name gives ".h".
    wxString name;
    // The Windows format splits at both separators and after a drive.
    wxFileName::SplitPath(sourceName, nullptr, &name, nullptr, wxPATH_WIN);
    return name + ".h";
}

// ---- SourceLocationDialog ----------------------------------------------------------------

wxBEGIN_EVENT_TABLE(SourceLocationDialog, wxDialog)
    EVT_BUTTON(ID_BROWSE, SourceLocationDialog::OnBrowse)
wxEND_EVENT_TABLE()

SourceLocationDialog::SourceLocationDialog(wxWindow* parent, wxWindowID id, const wxString& title,
                                           ResourceDocument* document, const SourceLocationLanguage& language)
    : m_document(document), m_language(language)
{
    Create(parent, id, title, wxDefaultPosition, wxDefaultSize, wxDEFAULT_DIALOG_STYLE, wxDialogNameStr);
    // The layout function creates the controls, so it must run before FindWindow looks for them.
    // It has to supply a wxTextCtrl with ID_SOURCE_FILE_NAME, because the pointer is used without
    // a test. Centring follows so that it uses the fitted size.
    language.layout(this, true, true);
    Centre(wxBOTH);
    m_fileName = wxDynamicCast(FindWindow(ID_SOURCE_FILE_NAME), wxTextCtrl);
    m_fileName->SetFocus();
}

wxString SourceLocationDialog::GetFileName() const
{
    return m_fileName->GetValue();
}

// Returns once the message is dismissed. What keeps the dialog open is the caller: Validate must
// return false after calling this.
void SourceLocationDialog::Refuse(const wxString& message)
{
    wxMessageDialog box(this, message, _("Add file"), wxOK | wxICON_EXCLAMATION);
    box.ShowModal();
}

bool SourceLocationDialog::Validate()
{
    const wxString name = m_fileName->GetValue();
    if (name.empty()) {
        Refuse(_("Source file name missing."));
        m_fileName->SetFocus();
        return false;
    }
    // This test comes before RefuseNonFile, which puts the name into the document's path and so
    // relies on it being bare.
    if (HasPathPart(name)) {
        Refuse(WithoutPathMessage());
        return false;
    }
    return !RefuseNonFile(name, m_fileName);
}

// True means the name was refused and the message already shown; false means it may be used.
bool SourceLocationDialog::RefuseNonFile(const wxString& name, wxTextCtrl* field)
{
    // Without a saved document there is no directory to look in, so the name passes.
    if (!m_document || m_document->unnamed)
        return false;
    wxFileName path(m_document->path);
    // With a document at /work/app.pnx, the name main.cpp is looked up as /work/main.cpp.
    path.SetFullName(name);
    struct stat info;
    // A failed stat counts as a name not yet taken. stat follows links, so a link to a regular
    // file passes and a link to a folder is refused.
    if (stat(path.GetFullPath().fn_str(), &info) != 0 || S_ISREG(info.st_mode))
        return false;
    Refuse(S_ISDIR(info.st_mode)
               ? wxString::Format(_("\"%s\" is a folder in the directory of the PNX file, not a source file. "
                                    "Please enter the name of a file."),
                                  name)
               : wxString::Format(_("\"%s\" in the directory of the PNX file is not a regular file. Please enter "
                                    "the name of a file."),
                                  name));
    field->SetFocus();
    return true;
}

void SourceLocationDialog::OnBrowse(wxCommandEvent&)
{
    wxFileName resourceFile(m_document ? m_document->path : wxString());
    // Style 0: a plain open chooser in which a name that does not exist yet
    // may be typed.
    wxFileDialog chooser(this, wxGetTranslation(m_language.chooserText), resourceFile.GetPath(wxPATH_GET_VOLUME),
                         wxEmptyString, wxGetTranslation(m_language.wildcard), 0, wxDefaultPosition);
    if (chooser.ShowModal() != wxID_OK)
        return;
    wxFileName chosen(chooser.GetPath());
    // The name is saved before the next line clears it from the chosen path.
    const wxString fullName = chosen.GetFullName();
    chosen.SetFullName(wxEmptyString);
    resourceFile.SetFullName(wxEmptyString);
    if (!IsSameDirectory(chosen, resourceFile)) {
        Refuse(_("Source file must reside in the same directory\nas the PNX file."));
        return;
    }
    // The virtual call lets the C++ dialog fill its header field as well.
    TakeChosenFile(fullName);
}

void SourceLocationDialog::TakeChosenFile(const wxString& fullName)
{
    m_fileName->SetValue(fullName);
}

// ---- CppSourceLocationDialog -------------------------------------------------------------

wxBEGIN_EVENT_TABLE(CppSourceLocationDialog, SourceLocationDialog)
    EVT_TEXT(ID_SOURCE_FILE_NAME, CppSourceLocationDialog::OnSourceNameChanged)
wxEND_EVENT_TABLE()

CppSourceLocationDialog::CppSourceLocationDialog(wxWindow* parent, wxWindowID id, const wxString& title,
                                                 ResourceDocument* document)
    : SourceLocationDialog(parent, id, title, document, kCppSourceLocation)
{
    // The base constructor has already run the layout, so the header control exists by now.
    m_headerName = wxDynamicCast(FindWindow(ID_HEADER_FILE_NAME), wxTextCtrl);
}

bool CppSourceLocationDialog::Validate()
{
    if (!SourceLocationDialog::Validate())
        return false;
    // An empty header name is accepted and skips both tests. RefuseNonFile could not take it: with
    // no file name the path is the directory itself, which would be refused as a folder.
    const wxString header = m_headerName->GetValue();
    if (!header.empty() && HasPathPart(header)) {
        Refuse(WithoutPathMessage());
        m_headerName->SetFocus();
        return false;
    }
    return header.empty() || !RefuseNonFile(header, m_headerName);
}

wxString CppSourceLocationDialog::GetSourceName() const
{
    return m_fileName->GetValue();
}

wxString CppSourceLocationDialog::GetHeaderName() const
{
    return m_headerName->GetValue();
}

void CppSourceLocationDialog::OnSourceNameChanged(wxCommandEvent& event)
{
    // The header field exists once the constructor has found it; no text
    // event comes before.
    if (m_headerName)
        m_headerName->SetValue(HeaderNameFor(event.GetString()));
}

void CppSourceLocationDialog::TakeChosenFile(const wxString& fullName)
{
    // Setting the source writes the header that follows it; the chosen
    // file's own extension is then replaced by "h".
    m_fileName->SetValue(fullName);
    // The header is written after the source, since the text event raised by SetValue would
    // otherwise overwrite it. For main.cpp both writes give main.h.
    wxFileName header(fullName);
    header.SetExt("h");
    m_headerName->SetValue(header.GetFullName());
}

// ---- The script languages ----------------------------------------------------------------

PythonSourceLocationDialog::PythonSourceLocationDialog(wxWindow* parent, wxWindowID id, const wxString& title,
                                                       ResourceDocument* document)
    : SourceLocationDialog(parent, id, title, document, kPythonSourceLocation)
{
}

// Like the Python and C# dialogs, this one differs from the base only in the constant it passes;
// Browse, the OK checks and GetFileName are inherited unchanged.
PerlSourceLocationDialog::PerlSourceLocationDialog(wxWindow* parent, wxWindowID id, const wxString& title,
                                                   ResourceDocument* document)
    : SourceLocationDialog(parent, id, title, document, kPerlSourceLocation)
{
}

CSharpSourceLocationDialog::CSharpSourceLocationDialog(wxWindow* parent, wxWindowID id, const wxString& title,
                                                       ResourceDocument* document)
    : SourceLocationDialog(parent, id, title, document, kCSharpSourceLocation)
{
}
