// The "Bitmap lists" group of a document. Its children are the bitmap lists.
//
// C++ embeds the images, so the C++ writers are the base's. The Python, C#,
// Perl and XRC writers first make the directory of the PNG exports
// ("base_pnx" beside the resource file); the scripts then find their own
// directory, and every list writes its function and every bitmap its PNG
// file.
#pragma once

#include "model/Groups.h"

struct CodeOptions;
class ResourceDocument;

class BitmapListsFolderItem : public FolderItem
{
public:
    explicit BitmapListsFolderItem(ResourceItem* parent = nullptr);
    BitmapListsFolderItem(RecordReader& in, ResourceItem* parent);

    // The code of Python, C# and Perl and the XRC resource export PNG
    // files (to the context's exports when it collects them: the directory
    // is then only checked, and made when they are written). Returns false,
    // having written nothing, when the export
    // directory cannot be made or a list's name is not fit to be a file
    // name; false as well when a PNG file could not be written. The reason
    // goes to the context (and GetExportError).
    bool Write(CodeContext& ctx) override;

    // True when there is no list, or when every list's function name is a
    // plain identifier and the export directory exists (made when missing).
    // A plain file in its place is never touched.
    bool PreparePngDirectory(const CodeOptions& options, wxString* error = nullptr) const;
    // The same checks without making the directory: true when it exists and
    // takes new files, or when it can be made.
    bool CheckPngDirectory(const CodeOptions& options, wxString* error = nullptr) const;
    // The export directory: the options' directory joined with the base
    // name and "_pnx".
    static wxString PngDirectory(const CodeOptions& options);

    // The reason of the last failed write; empty after a write that worked.
    const wxString& GetExportError() const { return m_exportError; }

private:
    // The checks of both, making the directory when make.
    bool PngDirectoryReady(const CodeOptions& options, bool make, wxString* error) const;
    // Whether any list holds a bitmap, whose function loads a file.
    bool HoldsBitmaps() const;

    wxString m_exportError;
};

// The document's "Bitmap lists" group as the items made it.
BitmapListsFolderItem& BitmapListsOf(const ResourceDocument& doc);
