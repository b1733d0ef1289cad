// The "Bitmap lists" group of a document. Its children are the bitmap lists.
//
// C++ embeds the images, so the C++ writers are the base's. The Python, C#,
// Perl and XRC writers first make the directory of the PNG exports
// ("base_pnx" beside the resource file), then let every list write its
// function and every bitmap its PNG file.
#pragma once

#include "model/Groups.h"

class BitmapListsFolderItem : public FolderItem
{
public:
    explicit BitmapListsFolderItem(ResourceItem* parent = nullptr);
    BitmapListsFolderItem(RecordReader& in, ResourceItem* parent);

    // Each returns false, having written nothing, when the export directory
    // cannot be made or a list's name is not fit to be a file name; false
    // as well when a PNG file could not be written. GetExportError says why.
    bool WritePython(wxTextOutputStream& out, int& counter, wxArrayString& declared) override;
    bool WriteCSharp(wxTextOutputStream& out, int& counter, wxArrayString& declared) override;
    bool WriteXrc(wxTextOutputStream& out, int indent) override;
    bool WritePerl(wxTextOutputStream& out, int& counter, wxArrayString& declared) override;

    // True when there is no list, or when every list's function name is a
    // plain identifier and the export directory exists (made when missing).
    // A plain file in its place is never touched.
    bool PreparePngDirectory(wxString* error = nullptr) const;
    // The export directory: OutputDirectory joined with OutputBaseName + "_pnx".
    static wxString PngDirectory();

    // The reason of the last failed write; empty after a write that worked.
    const wxString& GetExportError() const { return m_exportError; }

private:
    // Prepares the directory, then runs the base writer.
    template <class Write>
    bool ExportAndWrite(Write write);

    wxString m_exportError;
};
