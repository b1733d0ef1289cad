#include "app/ToolkitReference.h"

#include "model/AtomicFile.h"

#include <wx/dir.h>
#include <wx/ffile.h>
#include <wx/html/helpdata.h>
#include <wx/log.h>
#include <wx/fileconf.h>
#include <wx/filename.h>
#include <wx/intl.h>
#include <wx/stdpaths.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <system_error>
#include <map>
#include <set>
#include <string>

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

namespace {

// Bumped whenever the book's files change shape, so that books made by an
// older version are written again.
const char* const kReferenceBookFormat = "panelsmith reference book 2";

size_t g_referenceBytesRead = 0;

std::string ReadReferenceBytes(const wxString& path)
{
    std::string bytes;
    if (!wxFileName::FileExists(path))
        return bytes;
    wxFFile file(path, "rb");
    if (!file.IsOpened())
        return bytes;
    const wxFileOffset length = file.Length();
    if (length <= 0)
        return bytes;
    bytes.resize(static_cast<size_t>(length));
    bytes.resize(file.Read(&bytes[0], bytes.size()));
    g_referenceBytesRead += bytes.size();
    return bytes;
}

// The search data's names are HTML text inside JavaScript strings.
wxString DecodeSearchText(const std::string& text)
{
    static const std::pair<const char*, char> entities[] = {
        {"&lt;", '<'}, {"&gt;", '>'}, {"&quot;", '"'}, {"&#39;", '\''}, {"&amp;", '&'}};
    std::string plain;
    plain.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '&') {
            bool decoded = false;
            for (const auto& [entity, character] : entities) {
                const size_t length = std::char_traits<char>::length(entity);
                if (text.compare(i, length, entity) == 0) {
                    plain += character;
                    i += length - 1;
                    decoded = true;
                    break;
                }
            }
            if (decoded)
                continue;
        }
        plain += text[i];
    }
    return wxString::FromUTF8(plain.data(), plain.size());
}

// The quoted strings of one entry line of a search data file, in order:
// the key, the name, then each target's page and scope.
std::vector<std::string> QuotedStringsOfLine(const std::string& bytes, size_t begin, size_t end)
{
    std::vector<std::string> strings;
    for (size_t i = begin; i < end; ++i) {
        if (bytes[i] != '\'')
            continue;
        std::string text;
        for (++i; i < end && bytes[i] != '\''; ++i) {
            if (bytes[i] == '\\' && i + 1 < end)
                ++i;
            text += bytes[i];
        }
        strings.push_back(std::move(text));
    }
    return strings;
}

// Calls found(name, pages) for every entry of the search data files whose
// names start with prefix ("classes_", "functions_", ...).
template <class Found>
void ForEachSearchEntry(const wxString& searchDirectory, const wxString& prefix, Found found)
{
    wxArrayString files;
    wxDir::GetAllFiles(searchDirectory, &files, prefix + "*.js", wxDIR_FILES);
    files.Sort();
    for (const wxString& file : files) {
        const std::string bytes = ReadReferenceBytes(file);
        for (size_t begin = 0; begin < bytes.size();) {
            size_t end = bytes.find('\n', begin);
            if (end == std::string::npos)
                end = bytes.size();
            // Entries stand one a line: "  ['key',['Name',['../page#anchor',1,'scope'],...]],"
            if (bytes.compare(begin, 4, "  ['") == 0) {
                std::vector<std::string> strings = QuotedStringsOfLine(bytes, begin, end);
                if (strings.size() >= 3) {
                    std::vector<std::string> pages;
                    for (size_t i = 2; i < strings.size(); i += 2)
                        pages.push_back(strings[i].compare(0, 3, "../") == 0 ? strings[i].substr(3) : strings[i]);
                    found(DecodeSearchText(strings[1]), pages);
                }
            }
            begin = end + 1;
        }
    }
}

std::string PageWithoutAnchor(const std::string& page)
{
    return page.substr(0, page.find('#'));
}

// The pages' modification stamp: the search data changes with every build
// of the reference.
wxString ReferenceStamp(const wxString& htmlDirectory)
{
    wxString stamp = wxString(kReferenceBookFormat) + "\n" + htmlDirectory + "\n";
    wxArrayString files;
    wxDir::GetAllFiles(wxFileName(htmlDirectory, "search").GetFullPath(), &files, "*.js", wxDIR_FILES);
    wxLongLong newest = 0;
    for (const wxString& file : files) {
        const wxDateTime time = wxFileName(file).GetModificationTime();
        if (time.IsValid())
            newest = std::max(newest, time.GetValue());
    }
    return stamp + wxString::Format("%zu %s\n", files.size(), newest.ToString());
}

const char* const kReferenceStampFile = "wxdoc.stamp";
const char* const kReferenceBookFiles[] = {"wxdoc.hhp", "wxdoc.hhc", "wxdoc.hhk"};

// The help data reads an index of this size in a second or more, its own
// binary copy of it in a few hundredths: loading the book once with the
// book's directory as its cache leaves that copy ("wxdoc.hhp.cached")
// beside the book, where every later load finds it.
void WriteCachedReferenceBook(const wxString& book)
{
    wxLogNull quiet;
    wxHtmlHelpData data;
    data.SetTempDir(wxFileName(book).GetPath());
    data.AddBook(book);
}

void AppendSitemapEntry(std::string* out, const wxString& name, const wxString& local)
{
    *out += "<li><object type=\"text/sitemap\"><param name=\"Name\" value=\"";
    *out += Attribute(name).ToStdString(wxConvUTF8);
    *out += "\"><param name=\"Local\" value=\"";
    *out += Attribute(local).ToStdString(wxConvUTF8);
    // Closed items: the help data's parser reads them in half the time.
    *out += "\"></object></li>\n";
}

}  // namespace

size_t ReferenceBytesRead()
{
    return g_referenceBytesRead;
}

std::vector<ReferenceIndexEntry> ReadReferenceIndex(const wxString& htmlDirectory)
{
    std::vector<ReferenceIndexEntry> entries;
    const wxString search = wxFileName(htmlDirectory, "search").GetFullPath();
    if (!wxFileName::DirExists(search))
        return entries;
    std::map<std::string, wxString> classOfPage;
    std::set<wxString> names;
    ForEachSearchEntry(search, "classes_", [&](const wxString& name, const std::vector<std::string>& pages) {
        for (const std::string& page : pages) {
            classOfPage.emplace(PageWithoutAnchor(page), name);
            if (names.insert(name).second)
                entries.push_back({name, wxString::FromUTF8(page.data(), page.size())});
        }
    });
    // A member's class is the class whose page documents it.
    const struct
    {
        const char* prefix;
        bool freeFunctions;
    } sections[] = {{"functions_", true}, {"variables_", false}, {"typedefs_", false}, {"enums_", false},
                    {"enumvalues_", false}};
    for (const auto& section : sections)
        ForEachSearchEntry(search, section.prefix, [&](const wxString& name, const std::vector<std::string>& pages) {
            for (const std::string& page : pages) {
                const auto owner = classOfPage.find(PageWithoutAnchor(page));
                wxString full;
                if (owner != classOfPage.end())
                    full = owner->second + "::" + name;
                else if (section.freeFunctions)
                    full = "::" + name;
                else
                    continue;
                if (names.insert(full).second)
                    entries.push_back({full, wxString::FromUTF8(page.data(), page.size())});
            }
        });
    return entries;
}

wxString WriteReferenceBook(const wxString& htmlDirectory, const wxString& bookDirectory, wxString* error)
{
    if (!wxFileName::DirExists(bookDirectory) && !wxFileName::Mkdir(bookDirectory, 0755, wxPATH_MKDIR_FULL)) {
        *error = wxString::Format(_("Could not create the directory %s."), bookDirectory);
        return wxString();
    }
    const wxString stamp = ReferenceStamp(htmlDirectory);
    // The pages are named by absolute paths: the book lives elsewhere.
    std::string contents = "<html><head></head><body>\n<ul>\n";
    for (const ReferenceSection& section : kReferenceSections)
        AppendSitemapEntry(&contents, section.name, PagePath(htmlDirectory, section.page));
    contents += "</ul>\n</body></html>\n";
    std::string index = "<html><head></head><body>\n<ul>\n";
    const wxString pagePrefix = htmlDirectory + wxFILE_SEP_PATH;
    for (const ReferenceIndexEntry& entry : ReadReferenceIndex(htmlDirectory))
        AppendSitemapEntry(&index, entry.name, pagePrefix + entry.page);
    index += "</ul>\n</body></html>\n";
    const wxString project = wxString("[OPTIONS]\nCompatibility=1.1 or later\nContents file=wxdoc.hhc\n") +
                             "Index file=wxdoc.hhk\n" +
                             "Default topic=" + PagePath(htmlDirectory, kReferenceSections[0].page) +
                             "\nTitle=wxWidgets 3.2 reference\n";
    const wxString book = wxFileName(bookDirectory, "wxdoc.hhp").GetFullPath();
    // The stamp goes last: a book cut short by a failure is made again.
    const wxString stampFile = wxFileName(bookDirectory, kReferenceStampFile).GetFullPath();
    const wxString cachedBook = book + ".cached";
    for (const wxString& stale : {stampFile, cachedBook})
        if (wxFileName::FileExists(stale))
            wxRemoveFile(stale);
    if (!WriteFileSafely(wxFileName(bookDirectory, "wxdoc.hhc").GetFullPath(), contents, error) ||
        !WriteFileSafely(wxFileName(bookDirectory, "wxdoc.hhk").GetFullPath(), index, error) ||
        !WriteFileSafely(book, project.ToStdString(wxConvUTF8), error))
        return wxString();
    WriteCachedReferenceBook(book);
    if (!WriteFileSafely(stampFile, stamp.ToStdString(wxConvUTF8), error))
        return wxString();
    return book;
}

wxString PrepareReferenceBook(const wxString& htmlDirectory, const wxString& bookDirectory, wxString* error)
{
    bool current = ReadReferenceBytes(wxFileName(bookDirectory, kReferenceStampFile).GetFullPath()) ==
                   ReferenceStamp(htmlDirectory).ToStdString(wxConvUTF8);
    for (const char* file : kReferenceBookFiles)
        current = current && wxFileName::FileExists(wxFileName(bookDirectory, file).GetFullPath());
    if (!current)
        return WriteReferenceBook(htmlDirectory, bookDirectory, error);
    const wxString book = wxFileName(bookDirectory, "wxdoc.hhp").GetFullPath();
    // A binary copy removed (by the user, or a cleaner of caches) is made
    // again, or every start reads the whole index.
    if (!wxFileName::FileExists(book + ".cached"))
        WriteCachedReferenceBook(book);
    return book;
}

namespace {

// A folder of this process's own in the temporary directory, removed with
// everything in it when the process ends; "" when none can be made.
class ProcessTemporaryFolder
{
public:
    ~ProcessTemporaryFolder()
    {
        // At the process's end the toolkit may be gone: no logging here.
        std::error_code ignored;
        if (!m_made.empty())
            std::filesystem::remove_all(m_made, ignored);
    }
    const wxString& Path()
    {
        if (m_path.empty() && !m_tried) {
            m_tried = true;
            // mkdtemp: a name nobody else can have made first.
            std::string pattern = (wxFileName::GetTempDir() + "/panelsmith-wxDocs-XXXXXX").ToStdString(wxConvFile);
            if (mkdtemp(&pattern[0])) {
                m_made = pattern.c_str();
                m_path = wxString(pattern.c_str(), wxConvFile);
            }
        }
        return m_path;
    }

private:
    wxString m_path;
    std::string m_made;
    bool m_tried = false;
};

}  // namespace

wxString PrepareReferenceBookOrTemporary(const wxString& htmlDirectory, const wxString& bookDirectory,
                                         wxString* error)
{
    wxString why;
    if (!bookDirectory.empty()) {
        // Quiet: the toolkit logs a failed directory as an error box of its own.
        wxLogNull quiet;
        const wxString book = PrepareReferenceBook(htmlDirectory, bookDirectory, &why);
        if (!book.empty())
            return book;
    } else {
        why = _("There is no cache directory apart from the settings file (see XDG_CACHE_HOME).");
    }
    static ProcessTemporaryFolder temporary;
    wxString book;
    if (!temporary.Path().empty()) {
        wxLogNull quiet;
        book = PrepareReferenceBook(htmlDirectory, temporary.Path() + "/wxDocs", error);
    }
    if (book.empty())
        *error = wxString::Format(_("The wxWidgets reference could not be indexed: %s"), why);
    return book;
}

wxString InstalledReferenceBook(const wxString& appName, wxString* error)
{
    if (!HasReferencePages(kDebianReferenceDirectory))
        return wxString();
    return PrepareReferenceBookOrTemporary(kDebianReferenceDirectory, UserReferenceBookDirectory(appName), error);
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
