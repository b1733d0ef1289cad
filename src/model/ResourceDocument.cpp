#include "model/ResourceDocument.h"

#include "model/AtomicFile.h"
#include "model/ByteSink.h"
#include "model/DocumentObserver.h"
#include "model/Groups.h"
#include "model/ItemFactory.h"
#include "model/Record.h"

#include <wx/filename.h>
#include <wx/intl.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <sys/stat.h>
#include <utility>
#include <vector>

namespace {

const char kMagic[3] = {'P', 'N', 'X'};
// A resource file larger than this is not read: nothing from outside may
// exhaust memory.
const size_t kMaxFileSize = size_t(512) * 1024 * 1024;

wxString DocumentErrnoText(int err)
{
    return wxString(strerror(err));
}

// Reads what is left of a file that has no size to go by.
bool ReadWholeFile(FILE* f, const wxString& path, std::string* bytes, wxString* error)
{
    std::string data(65536, '\0');
    size_t size = fread(&data[0], 1, data.size(), f);
    while (size == data.size()) {
        if (data.size() > kMaxFileSize) {
            *error = wxString::Format(_("\"%s\" is too large to be a resource file."), path);
            return false;
        }
        data.resize(data.size() * 2);
        size += fread(&data[size], 1, data.size() - size, f);
    }
    data.resize(size);
    if (ferror(f)) {
        *error = wxString::Format(_("Cannot read \"%s\"."), path);
        return false;
    }
    *bytes = std::move(data);
    return true;
}

// A resource file read a window at a time: a document of any size costs
// only the window's memory besides its items.
class FileSource : public ByteSource
{
public:
    explicit FileSource(FILE* file) : m_file(file) {}

    size_t Get(char* data, size_t size) override
    {
        const size_t got = fread(data, 1, size, m_file);
        if (got < size && ferror(m_file))
            m_failed = true;
        return got;
    }
    bool Failed() const { return m_failed; }

private:
    FILE* m_file;
    bool m_failed = false;
};

// Reads one group record and checks that it is the group expected there.
template <class Group, class... Args>
std::unique_ptr<Group> ReadGroup(RecordReader& in, int kind, Args... args)
{
    std::unique_ptr<Group> group(new Group(in, args...));
    if (in.Ok() && group->GetKind() != kind)
        in.Fail(wxString::Format("group record of kind %d where kind %d belongs", group->GetKind(), kind));
    return group;
}

// The same for the bitmap lists group, which the items make.
std::unique_ptr<FolderItem> ReadBitmapLists(RecordReader& in)
{
    std::unique_ptr<FolderItem> group(DocumentItems().bitmapLists(&in));
    if (in.Ok() && group->GetKind() != desBitmapLists)
        in.Fail(wxString::Format("group record of kind %d where kind %d belongs", group->GetKind(), desBitmapLists));
    return group;
}

}  // namespace

ResourceDocument::ResourceDocument()
{
    CreateEmptyGroups();
}

ResourceDocument::ResourceDocument(LoadTag)
{
}

ResourceDocument::~ResourceDocument() = default;

void ResourceDocument::CreateEmptyGroups()
{
    dialogs.reset(new DialogFolderItem(this));
    bitmapLists.reset(DocumentItems().bitmapLists(nullptr));
    stringLists.reset(new StringListsFolderItem());
    cppSources.reset(new CppSourcesFolderItem());
    pythonSources.reset(new PythonSourcesFolderItem());
    perlSources.reset(new PerlSourcesFolderItem());
    csSources.reset(new CSharpSourcesFolderItem());
    menuBars.reset(new MenuBarsFolderItem());
    toolBars.reset(new ToolBarsFolderItem());
}

std::unique_ptr<ResourceDocument> ResourceDocument::Load(const wxString& path, wxString* error)
{
    wxString why;
    if (wxFileName::DirExists(path)) {
        if (error)
            *error = wxString::Format(_("\"%s\" is a directory, not a resource file."), path);
        return nullptr;
    }
    if (!wxFileName::FileExists(path)) {
        if (error)
            *error = wxString::Format(_("The file \"%s\" does not exist."), path);
        return nullptr;
    }
    FILE* f = fopen(path.fn_str(), "rb");
    if (!f) {
        if (error)
            *error = wxString::Format(_("Cannot open \"%s\": %s"), path, DocumentErrnoText(errno));
        return nullptr;
    }
    std::unique_ptr<FILE, int (*)(FILE*)> closer(f, fclose);
    struct stat st;
    if (fstat(fileno(f), &st) != 0 || !S_ISREG(st.st_mode)) {
        // Not a plain file (a pipe, a device): its size is known only at its
        // end, so it is read whole.
        std::string bytes;
        if (!ReadWholeFile(f, path, &bytes, &why)) {
            if (error)
                *error = why;
            return nullptr;
        }
        return LoadFromBytes(bytes, path, error);
    }
    if (static_cast<uint64_t>(st.st_size) > kMaxFileSize) {
        if (error)
            *error = wxString::Format(_("\"%s\" is too large to be a resource file."), path);
        return nullptr;
    }
    // The reader has its own window: a stdio buffer would only copy twice.
    setvbuf(f, nullptr, _IONBF, 0);
    FileSource source(f);
    std::unique_ptr<ResourceDocument> doc =
        LoadFromSource(source, static_cast<size_t>(st.st_size), path, error, RecordReader::kDefaultWindow);
    if (source.Failed()) {
        if (error)
            *error = wxString::Format(_("Cannot read \"%s\"."), path);
        return nullptr;
    }
    return doc;
}

std::unique_ptr<ResourceDocument> ResourceDocument::LoadFromSource(ByteSource& source, size_t size,
                                                                   const wxString& path, wxString* error,
                                                                   size_t windowSize)
{
    RecordReader in(source, size, windowSize);
    if (in.ReadRaw(3) != std::string(kMagic, 3)) {
        if (error)
            *error = wxString::Format(_("\"%s\" is not a resource file."), path);
        return nullptr;
    }
    return ReadDocument(in, path, error);
}

std::unique_ptr<ResourceDocument> ResourceDocument::LoadFromBytes(const std::string& bytes,
                                                                  const wxString& path, wxString* error)
{
    // The magic is read through the reader too, so that a message names
    // the same byte of the file however the file was read.
    RecordReader in(bytes);
    if (in.ReadRaw(3) != std::string(kMagic, 3)) {
        if (error)
            *error = wxString::Format(_("\"%s\" is not a resource file."), path);
        return nullptr;
    }
    return ReadDocument(in, path, error);
}

std::unique_ptr<ResourceDocument> ResourceDocument::ReadDocument(RecordReader& in, const wxString& path,
                                                                 wxString* error)
{
    std::unique_ptr<ResourceDocument> doc(new ResourceDocument(LoadTag()));
    doc->path = path;
    doc->unnamed = false;
    if (!doc->ReadBody(in)) {
        if (error)
            *error = wxString::Format(_("The resource file \"%s\" is damaged (%s)."), path, in.Error());
        return nullptr;
    }
    return doc;
}

bool ResourceDocument::ReadBody(RecordReader& in)
{
    int major = in.ReadInt32();
    int minor = in.ReadInt32();
    if (!in.Ok())
        return false;
    // Every record inside is read in the form of the file's version; a later
    // version than ours is read as ours.
    in.SetVersion(major, minor);

    if (in.IsLaterThan(2, 8))
        firstAutomaticId = in.ReadInt32();
    if (in.IsLaterThan(1, 2)) {
        endOfLineMode = in.ReadInt32();
        cppTranslatable = in.ReadBool32();
        pythonTranslatable = in.ReadBool32();
    }
    if (in.IsLaterThan(1, 3))
        perlTranslatable = in.ReadBool32();
    if (in.IsLaterThan(2, 11))
        pythonUnicode = in.ReadBool32();
    if (in.IsLaterThan(1, 2)) {
        in.ReadString(pythonCustomSource);
        in.ReadString(cppCustomSource);
    }
    if (in.IsLaterThan(1, 3))
        in.ReadString(perlCustomSource);
    if (in.IsLaterThan(2, 8)) {
        csTranslatable = in.ReadBool32();
        in.ReadString(csCustomSource);
    }
    if (endOfLineMode < 0 || endOfLineMode > 3)
        endOfLineMode = 0;
    if (!in.Ok())
        return false;

    dialogs = ReadGroup<DialogFolderItem>(in, desDialogs, this);
    bitmapLists = ReadBitmapLists(in);
    stringLists = ReadGroup<StringListsFolderItem>(in, desStringLists, nullptr);
    if (in.IsLaterThan(1, 0)) {
        cppSources = ReadGroup<CppSourcesFolderItem>(in, desCppFiles, nullptr);
        pythonSources = ReadGroup<PythonSourcesFolderItem>(in, desPythonFiles, nullptr);
    } else {
        cppSources.reset(new CppSourcesFolderItem());
        pythonSources.reset(new PythonSourcesFolderItem());
    }
    if (in.IsLaterThan(1, 3))
        perlSources = ReadGroup<PerlSourcesFolderItem>(in, desPerlFiles, nullptr);
    else
        perlSources.reset(new PerlSourcesFolderItem());
    if (in.IsLaterThan(2, 8))
        csSources = ReadGroup<CSharpSourcesFolderItem>(in, desCsFiles, nullptr);
    else
        csSources.reset(new CSharpSourcesFolderItem());
    if (in.IsLaterThan(2, 4))
        menuBars = ReadGroup<MenuBarsFolderItem>(in, desMenuBars, nullptr);
    else
        menuBars.reset(new MenuBarsFolderItem());
    if (in.IsLaterThan(2, 6))
        toolBars = ReadGroup<ToolBarsFolderItem>(in, desToolBars, nullptr);
    else
        toolBars.reset(new ToolBarsFolderItem());
    if (!in.Ok())
        return false;

    {
        // Every reference at once: through an index, so loading stays linear.
        const std::unique_ptr<ItemScope> index = DocumentItems().indexReferences(*this);
        dialogs->ResolveReferences(*this);
        bitmapLists->ResolveReferences(*this);
        stringLists->ResolveReferences(*this);
        if (in.IsLaterThan(2, 6))
            toolBars->ResolveReferences(*this);
        if (in.IsLaterThan(2, 8))
            menuBars->ResolveReferences(*this);
    }

    versionMajor = kFormatMajor;
    versionMinor = kFormatMinor;
    return true;
}

std::string ResourceDocument::SaveToBytes() const
{
    RecordWriter out;
    WriteFile(out);
    return out.TakeBytes();
}

void ResourceDocument::WriteFile(RecordWriter& out) const
{
    // Each page and pane checks that its dialog is still in the document:
    // through an index, so saving stays linear.
    const std::unique_ptr<ItemScope> index = DocumentItems().indexReferences(*this);
    out.WriteRaw(kMagic, 3);
    out.WriteInt32(versionMajor);
    out.WriteInt32(versionMinor);
    out.WriteInt32(firstAutomaticId);
    out.WriteInt32(endOfLineMode);
    out.WriteBool32(cppTranslatable);
    out.WriteBool32(pythonTranslatable);
    out.WriteBool32(perlTranslatable);
    out.WriteBool32(pythonUnicode);
    out.WriteString(pythonCustomSource);
    out.WriteString(cppCustomSource);
    out.WriteString(perlCustomSource);
    out.WriteBool32(csTranslatable);
    out.WriteString(csCustomSource);
    dialogs->Save(out);
    bitmapLists->Save(out);
    stringLists->Save(out);
    cppSources->Save(out);
    pythonSources->Save(out);
    perlSources->Save(out);
    csSources->Save(out);
    menuBars->Save(out);
    toolBars->Save(out);
    m_hadReplacements = out.HadReplacements();
}

bool ResourceDocument::Save(wxString* error)
{
    // What the reader would refuse as damaged is not written at all.
    if (RecordDepth() > RecordReader::kMaxDepth) {
        if (error)
            *error = wxString::Format(_("\"%s\" was not saved: its items are nested more than %d levels deep, "
                                        "and a resource file that deep could not be opened again."),
                                      path, RecordReader::kMaxDepth);
        return false;
    }
    // The records go through a buffer into the file as they are made.
    return WriteFileSafely(
        path,
        [this](ByteSink& sink) {
            RecordWriter out(sink);
            WriteFile(out);
            return out.Flush();
        },
        error);
}

int ResourceDocument::RecordDepth() const
{
    const ResourceItem* groups[] = {dialogs.get(),       bitmapLists.get(), stringLists.get(),
                                    cppSources.get(),    pythonSources.get(), perlSources.get(),
                                    csSources.get(),     menuBars.get(),    toolBars.get()};
    int deepest = 0;
    std::vector<std::pair<const ResourceItem*, int>> todo;
    for (const ResourceItem* group : groups)
        todo.emplace_back(group, 1);
    while (!todo.empty()) {
        auto [item, depth] = todo.back();
        todo.pop_back();
        deepest = std::max(deepest, depth);
        for (const ResourceItem* child : item->GetChildren())
            todo.emplace_back(child, depth + 1);
    }
    return deepest;
}

wxString ResourceDocument::GetBaseName() const
{
    return wxFileName(path).GetName();
}

wxString ResourceDocument::GetDirectory() const
{
    return wxFileName(path).GetPath();
}

ResourceItem& ResourceDocument::Dialogs() const { return *dialogs; }
ResourceItem& ResourceDocument::MenuBars() const { return *menuBars; }
ResourceItem& ResourceDocument::ToolBars() const { return *toolBars; }
ResourceItem& ResourceDocument::BitmapLists() const { return *bitmapLists; }

bool ResourceDocument::SaveAs(const wxString& newPath, DocumentObserver* view, wxString* error)
{
    const wxString oldPath = path;
    const bool wasUnnamed = unnamed;
    path = newPath;
    unnamed = false;
    if (Save(error)) {
        if (view)
            view->DocumentRenamed(wxFileName(newPath).GetFullName());
        return true;
    }
    // A file that was not written does not name the document: a later Save
    // would go there.
    path = oldPath;
    unnamed = wasUnnamed;
    return false;
}

wxString& ResourceDocument::CustomSourceOf(CodeLanguage language)
{
    switch (language) {
    case CodeLanguage::Python: return pythonCustomSource;
    case CodeLanguage::Perl: return perlCustomSource;
    case CodeLanguage::CSharp: return csCustomSource;
    case CodeLanguage::Cpp: break;
    }
    return cppCustomSource;
}

bool& ResourceDocument::TranslatableOf(CodeLanguage language)
{
    switch (language) {
    case CodeLanguage::Python: return pythonTranslatable;
    case CodeLanguage::Perl: return perlTranslatable;
    case CodeLanguage::CSharp: return csTranslatable;
    case CodeLanguage::Cpp: break;
    }
    return cppTranslatable;
}
