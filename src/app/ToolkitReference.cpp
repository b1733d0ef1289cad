#include "app/ToolkitReference.h"

#include "model/AtomicFile.h"

#include <wx/dir.h>
#include <wx/fileconf.h>
#include <wx/filename.h>
#include <wx/intl.h>
#include <wx/stdpaths.h>

const char* const kDebianReferenceDirectory = "/usr/share/doc/wx3.2-doc/html";

const ReferenceSection kReferenceSections[3] = {
    {"Contents", "index.html"},
    {"Classes by category", "page_class_cat.html"},
    {"Alphabetical class reference", "classes.html"},
};

namespace {

wxString PagePath(const wxString& directory, const char* page)
{
    return wxFileName(directory, page).GetFullPath();
}

// Text inside an HTML attribute.
wxString Attribute(const wxString& text)
{
    wxString escaped = text;
    escaped.Replace("&", "&amp;");
    escaped.Replace("\"", "&quot;");
    escaped.Replace("<", "&lt;");
    return escaped;
}

}  // namespace

bool HasReferencePages(const wxString& htmlDirectory)
{
    for (const ReferenceSection& section : kReferenceSections)
        if (!wxFileName::FileExists(PagePath(htmlDirectory, section.page)))
            return false;
    return true;
}

wxString WriteReferenceBook(const wxString& htmlDirectory, const wxString& bookDirectory, wxString* error)
{
    if (!wxFileName::DirExists(bookDirectory) && !wxFileName::Mkdir(bookDirectory, 0755, wxPATH_MKDIR_FULL)) {
        *error = wxString::Format(_("Could not create the directory %s."), bookDirectory);
        return wxString();
    }
    // The pages are named by absolute paths: the book lives elsewhere.
    wxString contents = "<html><head></head><body>\n<ul>\n";
    for (const ReferenceSection& section : kReferenceSections)
        contents += wxString::Format(
            "<li><object type=\"text/sitemap\"><param name=\"Name\" value=\"%s\">"
            "<param name=\"Local\" value=\"%s\"></object>\n",
            Attribute(section.name), Attribute(PagePath(htmlDirectory, section.page)));
    contents += "</ul>\n</body></html>\n";
    const wxString project = wxString("[OPTIONS]\nCompatibility=1.1 or later\nContents file=wxdoc.hhc\n") +
                             "Default topic=" + PagePath(htmlDirectory, kReferenceSections[0].page) +
                             "\nTitle=wxWidgets 3.2 reference\n";
    const wxString book = wxFileName(bookDirectory, "wxdoc.hhp").GetFullPath();
    if (!WriteFileSafely(wxFileName(bookDirectory, "wxdoc.hhc").GetFullPath(), contents.ToStdString(wxConvUTF8),
                         error) ||
        !WriteFileSafely(book, project.ToStdString(wxConvUTF8), error))
        return wxString();
    return book;
}

namespace {

// The path with "." and ".." resolved and no trailing separator.
wxString Normalized(const wxString& path)
{
    wxFileName name = wxFileName::DirName(path);
    name.Normalize(wxPATH_NORM_DOTS | wxPATH_NORM_ABSOLUTE | wxPATH_NORM_TILDE);
    wxString text = name.GetFullPath();
    while (text.size() > 1 && wxFileName::IsPathSeparator(text.Last()))
        text.RemoveLast();
    return text;
}

// Whether inner is outer or lies below it.
bool IsWithin(const wxString& inner, const wxString& outer)
{
    return inner == outer || inner.StartsWith(outer + wxFILE_SEP_PATH);
}

const char* const kBookFiles[] = {"wxdoc.hhp", "wxdoc.hhc"};

}  // namespace

wxString ReferenceBookDirectory(const wxString& cacheDirectory, const wxString& settingsFile)
{
    if (cacheDirectory.empty())
        return wxString();
    const wxString book = Normalized(cacheDirectory + wxFILE_SEP_PATH + "panelsmith" + wxFILE_SEP_PATH + "wxDocs");
    const wxString settings = Normalized(settingsFile);
    const wxString settingsHome = Normalized(wxFileName(settings).GetPath());
    if (IsWithin(book, settings) || book == settingsHome)
        return wxString();
    return book;
}

wxString UserReferenceBookDirectory(const wxString& appName)
{
    return ReferenceBookDirectory(wxStandardPaths::Get().GetUserDir(wxStandardPaths::Dir_Cache),
                                  wxFileConfig::GetLocalFileName(appName));
}

bool RemoveBookAtSettingsPath(const wxString& settingsFile)
{
    if (!wxFileName::DirExists(settingsFile))
        return true;
    const wxString docs = wxFileName(settingsFile, "wxDocs").GetFullPath();
    // Only the two files of the book, in wxDocs, and nothing else.
    wxArrayString found;
    wxDir::GetAllFiles(settingsFile, &found, wxString(), wxDIR_FILES | wxDIR_DIRS | wxDIR_HIDDEN);
    for (const wxString& file : found) {
        bool ours = false;
        for (const char* name : kBookFiles)
            ours = ours || file == wxFileName(docs, name).GetFullPath();
        if (!ours)
            return false;
    }
    wxDir top(settingsFile);
    wxString entry;
    for (bool more = top.GetFirst(&entry, wxString(), wxDIR_FILES | wxDIR_DIRS | wxDIR_HIDDEN); more;
         more = top.GetNext(&entry))
        if (entry != "wxDocs")
            return false;
    for (const wxString& file : found)
        wxRemoveFile(file);
    return (!wxFileName::DirExists(docs) || wxFileName::Rmdir(docs)) && wxFileName::Rmdir(settingsFile);
}
