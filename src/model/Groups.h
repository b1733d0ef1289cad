// The fixed groups of a document and the source-file entries of the user's
// project. Groups only fix a kind and a translated tree label; source-file
// entries add their path(s) to the record.
#pragma once

#include "model/ResourceItem.h"

// A group: the label stored in a record is replaced by the translated title.
class FolderItem : public ResourceItem
{
public:
    FolderItem(int kind, const wxString& label, ResourceItem* parent);
    FolderItem(RecordReader& in, int kind, const wxString& label, ResourceItem* parent);
};

class DialogFolderItem : public FolderItem
{
public:
    explicit DialogFolderItem(ResourceDocument* doc);
    DialogFolderItem(RecordReader& in, ResourceDocument* doc);
    ResourceDocument* GetDocument() const { return m_doc; }

private:
    ResourceDocument* m_doc;
};

#define PANELSMITH_DECLARE_FOLDER(Class)                                  \
    class Class : public FolderItem                                       \
    {                                                                     \
    public:                                                               \
        explicit Class(ResourceItem* parent = nullptr);                   \
        Class(RecordReader& in, ResourceItem* parent);                    \
    };

PANELSMITH_DECLARE_FOLDER(StringListsFolderItem)
PANELSMITH_DECLARE_FOLDER(CppSourcesFolderItem)
PANELSMITH_DECLARE_FOLDER(PythonSourcesFolderItem)
PANELSMITH_DECLARE_FOLDER(PerlSourcesFolderItem)
PANELSMITH_DECLARE_FOLDER(CSharpSourcesFolderItem)
PANELSMITH_DECLARE_FOLDER(MenuBarsFolderItem)
PANELSMITH_DECLARE_FOLDER(ToolBarsFolderItem)

#undef PANELSMITH_DECLARE_FOLDER

// A file of the user's project. The path is a bare file name, resolved
// against the resource file's directory by ResolvePath.
class SourceFileItem : public ResourceItem
{
public:
    SourceFileItem(int kind, const wxString& path, ResourceItem* parent);
    SourceFileItem(RecordReader& in, ResourceItem* parent);

    bool Save(RecordWriter& out) const override;

    const wxString& GetPath() const { return m_path; }
    // The full path inside the project directory; false with a message when
    // the stored name is not a bare file name.
    bool ResolvePath(const wxString& projectDir, wxString* fullPath, wxString* error) const;

protected:
    wxString m_path;
};

class CppSourceFileItem : public SourceFileItem
{
public:
    CppSourceFileItem(const wxString& sourcePath, const wxString& headerPath, ResourceItem* parent);
    CppSourceFileItem(RecordReader& in, ResourceItem* parent);

    bool Save(RecordWriter& out) const override;

    const wxString& GetSourcePath() const { return m_path; }
    const wxString& GetHeaderPath() const { return m_headerPath; }
    bool ResolveHeaderPath(const wxString& projectDir, wxString* fullPath, wxString* error) const;

private:
    wxString m_headerPath;
};

#define PANELSMITH_DECLARE_SOURCE(Class)                                  \
    class Class : public SourceFileItem                                   \
    {                                                                     \
    public:                                                               \
        Class(const wxString& path, ResourceItem* parent);                \
        Class(RecordReader& in, ResourceItem* parent);                    \
    };

PANELSMITH_DECLARE_SOURCE(PythonSourceFileItem)
PANELSMITH_DECLARE_SOURCE(PerlSourceFileItem)
PANELSMITH_DECLARE_SOURCE(CSharpSourceFileItem)

#undef PANELSMITH_DECLARE_SOURCE
