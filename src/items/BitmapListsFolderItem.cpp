#include "items/BitmapListsFolderItem.h"

#include "items/BitmapListItem.h"
#include "model/AtomicFile.h"
#include "model/OutputSettings.h"
#include "model/SafePath.h"

#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/intl.h>
#include <wx/log.h>

#include <cerrno>
#include <cstring>
#include <sys/stat.h>

BitmapListsFolderItem::BitmapListsFolderItem(ResourceItem* parent)
    : FolderItem(desBitmapLists, _("Bitmap lists"), parent)
{
}

BitmapListsFolderItem::BitmapListsFolderItem(RecordReader& in, ResourceItem* parent)
    : FolderItem(in, desBitmapLists, _("Bitmap lists"), parent)
{
}

wxString BitmapListsFolderItem::PngDirectory()
{
    const wxString name = OutputBaseName + "_pnx";
    if (OutputDirectory.empty())
        return name;
    return OutputDirectory + wxFILE_SEP_PATH + name;
}

bool BitmapListsFolderItem::PreparePngDirectory(wxString* error) const
{
    auto fail = [&](const wxString& why) {
        if (error)
            *error = why;
        return false;
    };
    if (GetChildren().empty())
        return true;
    // Function names become file names in the directory: a name with a
    // separator or ".." could write anywhere.
    for (const ResourceItem* child : GetChildren()) {
        const wxString& name = static_cast<const BitmapListResourceItem*>(child)->GetFunctionName();
        if (!IsPlainIdentifier(name))
            return fail(wxString::Format(
                _("The bitmap list name \"%s\" cannot be used as a file name: use letters, digits and underscores only."),
                name));
    }
    if (!IsBareFileName(OutputBaseName + "_pnx"))
        return fail(wxString::Format(_("The name \"%s\" cannot be used as a directory name."), OutputBaseName));

    const wxString dir = PngDirectory();
    wxLogNull noLog;
    if (!wxDirExists(dir)) {
        if (wxFileName::Exists(dir))
            return fail(wxString::Format(_("Could not make the bitmap directory \"%s\": a file of that name is in the way."),
                                         dir));
        if (mkdir(dir.fn_str(), wxS_DIR_DEFAULT) != 0)
            return fail(wxString::Format(_("Could not make the bitmap directory \"%s\": %s."), dir,
                                         wxString(strerror(errno))));
    }
    const wxString why = NewFileProblem(dir);
    if (!why.empty())
        return fail(wxString::Format(_("Could not write the bitmap files in \"%s\": %s."), dir, why));
    return true;
}

template <class Write>
bool BitmapListsFolderItem::ExportAndWrite(Write write)
{
    m_exportError.clear();
    if (GetChildren().empty())
        return true;
    if (!PreparePngDirectory(&m_exportError))
        return false;
    if (!write()) {
        m_exportError = wxString::Format(_("Could not write the bitmap files in \"%s\"."), PngDirectory());
        return false;
    }
    return true;
}

bool BitmapListsFolderItem::WritePython(wxTextOutputStream& out, int& counter, wxArrayString& declared)
{
    return ExportAndWrite([&] { return FolderItem::WritePython(out, counter, declared); });
}

bool BitmapListsFolderItem::WriteCSharp(wxTextOutputStream& out, int& counter, wxArrayString& declared)
{
    return ExportAndWrite([&] { return FolderItem::WriteCSharp(out, counter, declared); });
}

bool BitmapListsFolderItem::WriteXrc(wxTextOutputStream& out, int indent)
{
    return ExportAndWrite([&] { return FolderItem::WriteXrc(out, indent); });
}

bool BitmapListsFolderItem::WritePerl(wxTextOutputStream& out, int& counter, wxArrayString& declared)
{
    return ExportAndWrite([&] { return FolderItem::WritePerl(out, counter, declared); });
}
