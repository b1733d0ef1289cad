/*
 * Builds the group entries and source-file entries of a document's tree, each either fresh or from
 * a stored record, and writes source-file entries back. A constructor that takes a RecordReader
 * lets its base class read first and then reads its own strings, so the reading order must mirror
 * the order in Save. Paths are kept as stored and are checked only when they are resolved against
 * a project directory.
 */
#include "model/Groups.h"

#include "model/Record.h"
#include "model/SafePath.h"

#include <wx/intl.h>

FolderItem::FolderItem(int kind, const wxString& label, ResourceItem* parent)
    : ResourceItem(parent)
{
    SetType(kind, 0, 0);
    SetName(label);
}

FolderItem::FolderItem(RecordReader& in, int kind, const wxString& label, ResourceItem* parent)
    : ResourceItem(in, parent)
{
    // The stored label was the title in the language of the saving session.
    SetName(label);
}

// Passes no parent, and keeps the document as a plain pointer that this class does not delete.
DialogFolderItem::DialogFolderItem(ResourceDocument* doc)
    : FolderItem(desDialogs, _("Dialogs"), nullptr), m_doc(doc)
{
}

DialogFolderItem::DialogFolderItem(RecordReader& in, ResourceDocument* doc)
    : FolderItem(in, desDialogs, _("Dialogs"), nullptr), m_doc(doc)
{
}

// Each use defines both constructors of one group class, so a new group needs a line here and one
// in the header.
#define PANELSMITH_DEFINE_FOLDER(Class, kind, label)                                  \
    Class::Class(ResourceItem* parent) : FolderItem(kind, _(label), parent) {}         \
    Class::Class(RecordReader& in, ResourceItem* parent) : FolderItem(in, kind, _(label), parent) {}

PANELSMITH_DEFINE_FOLDER(StringListsFolderItem, desStringLists, "String lists")
PANELSMITH_DEFINE_FOLDER(CppSourcesFolderItem, desCppFiles, "C++ sources")
PANELSMITH_DEFINE_FOLDER(PythonSourcesFolderItem, desPythonFiles, "Python sources")
PANELSMITH_DEFINE_FOLDER(PerlSourcesFolderItem, desPerlFiles, "Perl sources")
PANELSMITH_DEFINE_FOLDER(CSharpSourcesFolderItem, desCsFiles, "C# sources")
PANELSMITH_DEFINE_FOLDER(MenuBarsFolderItem, desMenuBars, "Menubars")
PANELSMITH_DEFINE_FOLDER(ToolBarsFolderItem, desToolBars, "Toolbars")

#undef PANELSMITH_DEFINE_FOLDER

SourceFileItem::SourceFileItem(int kind, const wxString& path, ResourceItem* parent)
    : ResourceItem(parent), m_path(path)
{
    SetTreeImages(TreeImage::SourceFile, TreeImage::SourceFile);
    SetType(kind, 0, 0);
    SetName(path);
}

SourceFileItem::SourceFileItem(RecordReader& in, ResourceItem* parent)
    : ResourceItem(in, parent)
{
    SetTreeImages(TreeImage::SourceFile, TreeImage::SourceFile);
    // Has to come after the base class's part of the record, as Save writes it there.
    in.ReadString(m_path);
}

bool SourceFileItem::Save(RecordWriter& out) const
{
    ResourceItem::Save(out);
    out.WriteString(m_path);
    return true;
}

// The name is checked here and not on loading, so an entry with an unusable path can still be read
// and shown its error later.
bool SourceFileItem::ResolvePath(const wxString& projectDir, wxString* fullPath, wxString* error) const
{
    return ResolveInDirectory(projectDir, m_path, fullPath, error);
}

CppSourceFileItem::CppSourceFileItem(const wxString& sourcePath, const wxString& headerPath,
                                     ResourceItem* parent)
    : SourceFileItem(desCppFile, sourcePath, parent), m_headerPath(headerPath)
{
}

CppSourceFileItem::CppSourceFileItem(RecordReader& in, ResourceItem* parent)
    : SourceFileItem(in, parent)
{
    // Third in the record: the base part, the source path, then the header path.
    in.ReadString(m_headerPath);
}

bool CppSourceFileItem::Save(RecordWriter& out) const
{
    SourceFileItem::Save(out);
    out.WriteString(m_headerPath);
    return true;
}

bool CppSourceFileItem::ResolveHeaderPath(const wxString& projectDir, wxString* fullPath,
                                          wxString* error) const
{
    return ResolveInDirectory(projectDir, m_headerPath, fullPath, error);
}

// The kind is needed only for a new entry; the reading constructor passes none on.
#define PANELSMITH_DEFINE_SOURCE(Class, kind)                                          \
    Class::Class(const wxString& path, ResourceItem* parent) : SourceFileItem(kind, path, parent) {} \
    Class::Class(RecordReader& in, ResourceItem* parent) : SourceFileItem(in, parent) {}

PANELSMITH_DEFINE_SOURCE(PythonSourceFileItem, desPythonFile)
PANELSMITH_DEFINE_SOURCE(PerlSourceFileItem, desPerlFile)
PANELSMITH_DEFINE_SOURCE(CSharpSourceFileItem, desCsFile)

#undef PANELSMITH_DEFINE_SOURCE
