/*
 * Writes the group of bitmap lists and looks after the directory for their PNG files. Write first
 * decides whether the requested part exports files at all; if not, the base does everything.
 * Otherwise the names and the directory are checked before any output, then come the script
 * preamble and the lists. The check-only and the creating variant share one routine, so both apply
 * the same rules. A failure's reason is kept in the group and also reported to the context.
 */
#include "items/BitmapListsFolderItem.h"

#include "items/BitmapItem.h"
#include "items/BitmapListItem.h"
#include "codegen/CodeContext.h"
#include "model/AtomicFile.h"
#include "model/ResourceDocument.h"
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

wxString BitmapListsFolderItem::PngDirectory(const CodeOptions& options)
{
    // With base name "app" and directory "out" the result on Unix is "out/app_pnx". With no
    // directory it is the relative "app_pnx"; joining regardless would give "/app_pnx", at the
    // root.
    const wxString name = options.baseName + "_pnx";
    if (options.directory.empty())
        return name;
    return options.directory + wxFILE_SEP_PATH + name;
}

bool BitmapListsFolderItem::CheckPngDirectory(const CodeOptions& options, wxString* error) const
{
    return PngDirectoryReady(options, false, error);
}

bool BitmapListsFolderItem::PreparePngDirectory(const CodeOptions& options, wxString* error) const
{
    return PngDirectoryReady(options, true, error);
}

bool BitmapListsFolderItem::PngDirectoryReady(const CodeOptions& options, bool make, wxString* error) const
{
    auto fail = [&](const wxString& why) {
        if (error)
            *error = why;
        return false;
    };
    // Without lists nothing is exported, so even an unusable base name is no error here.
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
    if (!IsBareFileName(options.baseName + "_pnx"))
        return fail(wxString::Format(_("The name \"%s\" cannot be used as a directory name."), options.baseName));

    const wxString dir = PngDirectory(options);
    // Silences the toolkit's own log messages until the function returns; the caller gets the
    // reason through the error text instead.
    wxLogNull noLog;
    if (!wxDirExists(dir)) {
        // The path is not a directory here, so whatever exists under it is something else, and
        // making the directory would fail.
        if (wxFileName::Exists(dir))
            return fail(wxString::Format(_("Could not make the bitmap directory \"%s\": a file of that name is in the way."),
                                         dir));
        if (!make) {
            // Made later, beside the resource file, where a new file must
            // be possible.
            const wxString why = NewFileProblem(options.directory.empty() ? wxString(".") : options.directory);
            if (!why.empty())
                return fail(wxString::Format(_("Could not make the bitmap directory \"%s\": %s."), dir, why));
            return true;
        }
        // Makes one level only: the directory that is to hold it must already exist.
        if (mkdir(dir.fn_str(), wxS_DIR_DEFAULT) != 0)
            return fail(wxString::Format(_("Could not make the bitmap directory \"%s\": %s."), dir,
                                         wxString(strerror(errno))));
    }
    // Reached for a directory that was already there as well as for one just made, since an
    // existing one may still refuse new files.
    const wxString why = NewFileProblem(dir);
    if (!why.empty())
        return fail(wxString::Format(_("Could not write the bitmap files in \"%s\": %s."), dir, why));
    return true;
}

bool BitmapListsFolderItem::HoldsBitmaps() const
{
    for (const ResourceItem* list : GetChildren())
        if (!list->GetChildren().empty())
            return true;
    return false;
}

// A refused directory or list name stops the output before anything is written. A failure reported
// by the lists comes later, when part of the code may already be in the stream, so the caller has
// to heed the result.
bool BitmapListsFolderItem::Write(CodeContext& ctx)
{
    // C++ embeds the images.
    const bool exports = ctx.Is(CodePart::Xrc) || (ctx.Is(CodePart::Code) && !ctx.Is(CodeLanguage::Cpp));
    if (!exports)
        return FolderItem::Write(ctx);
    // Drops the reason of an earlier export. Parts that export nothing return above and leave it
    // as it was.
    m_exportError.clear();
    if (GetChildren().empty())
        return true;
    // An output that collects its files makes the directory when it writes
    // them: one that is refused leaves none behind.
    bool ok = ctx.exports ? CheckPngDirectory(ctx.options, &m_exportError)
                          : PreparePngDirectory(ctx.options, &m_exportError);
    // Set before the lists are written, as that is when their bitmaps hand over their files.
    if (ok && ctx.exports)
        ctx.exports->directory = PngDirectory(ctx.options);
    // Goes out ahead of the list functions, which rely on it to find their files. Lists without
    // bitmaps still get functions, but those load nothing and need no preamble.
    if (ok && ctx.Is(CodePart::Code) && HoldsBitmaps())
        ctx.out << BitmapItem::ScriptPreamble(ctx.language);
    if (ok && !FolderItem::Write(ctx)) {
        m_exportError = wxString::Format(_("Could not write the bitmap files in \"%s\"."), PngDirectory(ctx.options));
        ok = false;
    }
    // Both kinds of failure meet here, so the context receives one reason for each failed export.
    if (!ok)
        ctx.ReportExportError(m_exportError);
    return ok;
}

// The cast is unchecked and the pointer is not tested, so the document must already have its group
// when this is called.
BitmapListsFolderItem& BitmapListsOf(const ResourceDocument& doc)
{
    // ResourceDocument makes the group through the item kinds' hooks, which
    // make one of these.
    return static_cast<BitmapListsFolderItem&>(*doc.bitmapLists);
}
