// One image of a bitmap list: pixels with an optional mask colour, and an
// optional identifier constant through which generated code can ask the
// list's function for the bitmap by identifier as well as by position.
//
// C++ embeds the image (XPM for up to 24 colours, raw RGB bytes otherwise);
// Python, C#, Perl and XRC load it from an exported PNG file, which the
// bitmap writes right after its code.
#pragma once

#include "model/ResourceItem.h"

#if wxUSE_GUI
#include <wx/image.h>
#else
#include "model/PixelImage.h"
#endif

#include <cstdint>
#include <string>
#include <vector>

class CodeStream;
enum class CodeLanguage;
struct CodeOptions;
class DeclaredNames;

// The pixels: the toolkit's image in the window program, where the editor
// and the previews draw them; a plain pixel image with the same interface
// where there is no window system.
#if wxUSE_GUI
using BitmapImage = wxImage;
#else
using BitmapImage = PixelImage;
#endif

class BitmapItem : public ResourceItem
{
public:
    BitmapItem(const wxString& name, ResourceItem* parent);
    BitmapItem(RecordReader& in, ResourceItem* parent);
    ~BitmapItem() override;

    bool Save(RecordWriter& out) const override;
    // Restores name and image from a record written by Save; the identifier
    // settings keep their values. False (and nothing changed) when the
    // record cannot be read.
    bool Reload(RecordReader& in);

    // Code: the branch body of the list function (C++ embeds the image,
    // the others load the exported PNG file, written here); Declarations:
    // the identifier constant; Xrc: the PNG file only.
    bool Write(CodeContext& ctx) override;
    // What a script writes once before the bitmap functions that load PNG
    // files: the generated file's own directory, which their paths are
    // joined to, so that the program finds the files wherever it is
    // started. Empty for C++, which embeds the images.
    static const char* ScriptPreamble(CodeLanguage language);

    // With its identifier in use, reports its name as a constant of its own.
    void VisitCodeNames(CodeNameVisitor& visitor) const override;

    // The relative path by which generated code names the exported file
    // ("base_pnx/List_2.png"), and the full path at which it is written.
    wxString GetPngPath(const CodeOptions& options) const;
    // The relative path as an XRC file names it: the loader reads it as a
    // location, where "%" starts an escape and "#" and ":" separate a
    // protocol or an anchor, so these three are escaped.
    wxString GetXrcPngPath(const CodeOptions& options) const;
    wxString GetPngFullPath(const CodeOptions& options) const;
    // Writes the PNG file; false when it cannot be written or the list's
    // name is not fit to be a file name.
    bool WritePngFile(const CodeOptions& options) const;
    // The output's PNG file: handed to the context's exports when it
    // collects them, else written at once; false as WritePngFile.
    bool ExportPngFile(CodeContext& ctx) const;

    // The function name of the list that holds the bitmap, and the position
    // in it (-1 when it stands in no list).
    wxString GetListName() const;
    int GetIndex() const;

    const wxString& GetBitmapName() const { return m_bitmapName; }
    BitmapImage& GetImage() { return m_image; }
    const BitmapImage& GetImage() const { return m_image; }
    // An invalid image is refused: a bitmap always has pixels.
    bool SetImage(const BitmapImage& image);
    bool GetUseId() const { return m_useId; }
    void SetUseId(bool useId) { m_useId = useId; }
    const wxString& GetIdName() const { return m_idName; }
    void SetIdName(const wxString& name) { m_idName = name; }
    int GetIdValue() const { return m_idValue; }
    void SetIdValue(int value) { m_idValue = value; }

    // True while the object exists and carries this serial. Items that
    // refer to a bitmap keep both, so that a bitmap that undo has deleted
    // (or re-created as a new object) is never reached through a stale
    // pointer.
    uint64_t GetSerial() const { return m_serial; }
    static bool IsAlive(const BitmapItem* bitmap, uint64_t serial);

    // The colour keys (red * 65536 + green * 256 + blue) in the order in
    // which the XPM form lists them and gives them their characters; the
    // mask colour, when the mask is on, takes its place among them.
    static std::vector<unsigned long> XpmColourOrder(const BitmapImage& image);

private:
    bool ReadImage(RecordReader& in, wxString* name, BitmapImage* image);
    // The PNG file's bytes; false when there is none to write (see
    // WritePngFile).
    bool PngFileBytes(std::string* bytes) const;
    // Whether to write the identifier constant, and its value.
    bool DeclareId(DeclaredNames& declared, int* value) const;
    void WriteCppXpm(CodeStream& out) const;
    void WriteCppRaw(CodeStream& out) const;

    wxString m_bitmapName;
    BitmapImage m_image;
    bool m_useId = false;
    wxString m_idName = "ID_BITMAP";
    int m_idValue = -1;
    uint64_t m_serial;
};
