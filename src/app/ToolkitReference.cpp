#include "app/ToolkitReference.h"

#include "model/AtomicFile.h"

#include <wx/filename.h>
#include <wx/intl.h>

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
