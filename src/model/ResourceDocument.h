// The open resource file: nine groups, the file's path and the document-wide
// output settings. Saved as a binary ".pnx" file.
#pragma once

#include "model/CodeLanguages.h"

#include <wx/string.h>

#include <memory>
#include <string>

class BitmapListResourceItem;
class CppSourceFileItem;
class CppSourcesFolderItem;
class CSharpSourceFileItem;
class CSharpSourcesFolderItem;
class DocumentObserver;
class DialogFolderItem;
class FolderItem;
class DialogResourceItem;
class MenuBarResourceItem;
class MenuBarsFolderItem;
class PerlSourceFileItem;
class PerlSourcesFolderItem;
class PythonSourceFileItem;
class PythonSourcesFolderItem;
class RecordReader;
class RecordWriter;
class ResourceItem;
class SizerItem;
class StringListsFolderItem;
class ToolBarResourceItem;
class ToolBarsFolderItem;

// The format version this program writes.
const int kFormatMajor = 2;
const int kFormatMinor = 12;

class ResourceDocument
{
public:
    // A new, empty, unnamed document.
    ResourceDocument();
    ~ResourceDocument();

    ResourceDocument(const ResourceDocument&) = delete;
    ResourceDocument& operator=(const ResourceDocument&) = delete;

    // Reads a resource file. Returns null with a message when the file is
    // missing, not a resource file, truncated or damaged; the caller keeps
    // the document it had.
    static std::unique_ptr<ResourceDocument> Load(const wxString& path, wxString* error);
    // The same from bytes already in memory; path only names the document.
    static std::unique_ptr<ResourceDocument> LoadFromBytes(const std::string& bytes,
                                                           const wxString& path, wxString* error);
    // The same from the size bytes a source gives, read through a window of
    // about windowSize bytes (Load reads files this way).
    static std::unique_ptr<ResourceDocument> LoadFromSource(class ByteSource& source, size_t size,
                                                            const wxString& path, wxString* error,
                                                            size_t windowSize);

    // Writes the file safely (see WriteFileSafely): a target the user can't
    // write is refused, links are kept, and a document nested deeper than a
    // resource file can be read back is not written. On failure the old file
    // is intact and the message says why.
    bool Save(wxString* error = nullptr);
    // The whole file as bytes.
    std::string SaveToBytes() const;
    // How deep the records of the items nest in the file: a group alone is
    // 1. Save refuses a document deeper than the reader takes.
    int RecordDepth() const;
    // True when the last save or SaveToBytes had to store a character as "?".
    bool HadReplacements() const { return m_hadReplacements; }

    // The file name of the path without directory and last extension.
    wxString GetBaseName() const;
    // The directory of the path.
    wxString GetDirectory() const;

    // Name and reference checks across the groups.
    bool IsFunctionNameFree(const wxString& name) const;
    bool IsBitmapUnreferenced(const ResourceItem* bitmap) const;
    bool IsDialogUnreferenced(const ResourceItem* dialog) const;
    // An identifier name is unique across the whole document.
    bool IsIdNameUsed(const wxString& name, const ResourceItem* except) const;

    // Saves under newPath; once the file is written, the path names the
    // document and the view (when there is one) is told the new file name.
    // A failed save keeps the old name.
    bool SaveAs(const wxString& path, DocumentObserver* view, wxString* error = nullptr);

    // Adds a source-file entry to its group and shows it in the view.
    CppSourceFileItem* AddCppSource(const wxString& sourcePath, const wxString& headerPath, DocumentObserver* view);
    PythonSourceFileItem* AddPythonSource(const wxString& path, DocumentObserver* view);
    PerlSourceFileItem* AddPerlSource(const wxString& path, DocumentObserver* view);
    CSharpSourceFileItem* AddCSharpSource(const wxString& path, DocumentObserver* view);
    // (Dialogs, menubars, toolbars and bitmap lists are added by the items:
    // items/DocumentBuilding.h.)

    // Appends an item to its group and tells the view, which opens the
    // group and selects the item when asked.
    void ShowNewItem(ResourceItem* group, ResourceItem* item, DocumentObserver* view, bool select);

    // The groups that generated code is written from, as plain items.
    ResourceItem& Dialogs() const;
    ResourceItem& MenuBars() const;
    ResourceItem& ToolBars() const;
    ResourceItem& BitmapLists() const;

    // The groups, in file order.
    std::unique_ptr<DialogFolderItem> dialogs;
    // The items make this group (it exports PNG files).
    std::unique_ptr<FolderItem> bitmapLists;
    std::unique_ptr<StringListsFolderItem> stringLists;
    std::unique_ptr<CppSourcesFolderItem> cppSources;
    std::unique_ptr<PythonSourcesFolderItem> pythonSources;
    std::unique_ptr<PerlSourcesFolderItem> perlSources;
    std::unique_ptr<CSharpSourcesFolderItem> csSources;
    std::unique_ptr<MenuBarsFolderItem> menuBars;
    std::unique_ptr<ToolBarsFolderItem> toolBars;

    wxString path = "unnamed.pnx";
    bool unnamed = true;
    int versionMajor = kFormatMajor;
    int versionMinor = kFormatMinor;
    int endOfLineMode = 0;  // 0 native, 1 LF, 2 CR, 3 CR LF
    wxString cppCustomSource;
    wxString csCustomSource;
    wxString pythonCustomSource;
    wxString perlCustomSource;
    bool cppTranslatable = false;
    bool csTranslatable = false;
    bool pythonTranslatable = false;
    bool pythonUnicode = false;
    bool perlTranslatable = false;
    // The two options above of one language.
    wxString& CustomSourceOf(CodeLanguage language);
    bool& TranslatableOf(CodeLanguage language);
    bool TranslatableOf(CodeLanguage language) const
    {
        return const_cast<ResourceDocument*>(this)->TranslatableOf(language);
    }
    int firstAutomaticId = 10000;

private:
    struct LoadTag {};
    explicit ResourceDocument(LoadTag);
    void CreateEmptyGroups();
    bool ReadBody(class RecordReader& in);
    // The document of the records after the file's magic.
    static std::unique_ptr<ResourceDocument> ReadDocument(RecordReader& in, const wxString& path,
                                                          wxString* error);
    // The whole resource file, magic first.
    void WriteFile(RecordWriter& out) const;

    mutable bool m_hadReplacements = false;
};
