// What every whole-file writer shares: the output settings, the output path,
// the text stream (document line ends, ISO-8859-15) over a memory buffer and
// the checked, atomic write of the result.
#include "model/FileWriterFrame.h"
#include "model/FileWriters.h"

#include "items/BitmapListsFolderItem.h"
#include "model/AtomicFile.h"
#include "model/Latin9.h"
#include "model/OutputSettings.h"
#include "model/ResourceDocument.h"

#include <wx/filename.h>
#include <wx/intl.h>
#include <wx/log.h>
#include <wx/stream.h>
#include <wx/txtstrm.h>

#include <cstdio>
#include <sys/stat.h>

namespace {

struct KindInfo
{
    OutputKind kind;
    const char* extension;
};

const KindInfo kKinds[] = {
    {OutputKind::CppSource, "cpp"}, {OutputKind::CppHeader, "h"}, {OutputKind::Python, "py"},
    {OutputKind::Perl, "pl"},       {OutputKind::CSharp, "cs"},   {OutputKind::Xrc, "xrc"},
};

// The text stream of the writers: each piece is encoded straight into the
// file's bytes, with the document's line ends, exactly as the toolkit's text
// stream over a byte stream would write it, without its per-piece buffers.
class EncodingTextStream : public wxTextOutputStream
{
public:
    EncodingTextStream(wxOutputStream& unused, wxEOL mode, std::string& bytes)
        : wxTextOutputStream(unused, mode, ResourceFileConv()), m_bytes(bytes)
    {
    }

    void WriteString(const wxString& text) override
    {
        const std::string piece = ToLatin9(text, &m_replaced);
        if (m_mode == wxEOL_UNIX || piece.find('\n') == std::string::npos) {
            m_bytes += piece;
            return;
        }
        const char* lineEnd = m_mode == wxEOL_DOS ? "\r\n" : "\r";
        for (char c : piece) {
            if (c == '\n')
                m_bytes += lineEnd;
            else
                m_bytes += c;
        }
    }

    // True when a character had to be written as "?".
    bool Replaced() const { return m_replaced; }

private:
    std::string& m_bytes;
    bool m_replaced = false;
};

// The byte stream under the text stream: nothing reaches it.
class NullSink : public wxOutputStream
{
protected:
    size_t OnSysWrite(const void*, size_t size) override { return size; }
};

// 0 is the platform's own line end, LF here; a value outside 0 to 3 (a
// damaged file) gives LF too.
wxEOL StreamEol(int mode)
{
    switch (mode) {
    case 2:
        return wxEOL_MAC;
    case 3:
        return wxEOL_DOS;
    default:
        return wxEOL_UNIX;
    }
}

// The settings the kind takes from the document; the XRC writer sets only
// the base name and directory.
void SetOutputSettings(const ResourceDocument& doc, OutputKind kind)
{
    wxFileName file(doc.path);
    OutputBaseName = file.GetName();
    OutputDirectory = file.GetPath();
    switch (kind) {
    case OutputKind::CppSource:
    case OutputKind::CppHeader:
        OutputTranslatable = doc.cppTranslatable;
        break;
    case OutputKind::Python:
        OutputTranslatable = doc.pythonTranslatable;
        OutputPythonUnicode = doc.pythonUnicode;
        break;
    case OutputKind::Perl:
        OutputTranslatable = doc.perlTranslatable;
        break;
    case OutputKind::CSharp:
        OutputTranslatable = doc.csTranslatable;
        break;
    case OutputKind::Xrc:
        return;
    }
    FirstAutomaticId = doc.firstAutomaticId;
}

// True when the file at path holds exactly these bytes.
bool FileHolds(const wxString& path, const std::string& bytes)
{
    const wxCharBuffer name = path.fn_str();
    struct stat st;
    if (stat(name, &st) != 0 || !S_ISREG(st.st_mode) || static_cast<size_t>(st.st_size) != bytes.size())
        return false;
    FILE* f = fopen(name, "rb");
    if (!f)
        return false;
    std::string existing(bytes.size(), '\0');
    size_t read = existing.empty() ? 0 : fread(&existing[0], 1, existing.size(), f);
    bool atEnd = fgetc(f) == EOF;
    fclose(f);
    return read == bytes.size() && atEnd && existing == bytes;
}

}  // namespace

namespace filewriters {

wxString CustomSourceText(const wxString& text)
{
    wxString lines = text;
    lines.Replace("\r\n", "\n");
    lines.Replace("\r", "\n");
    return lines;
}

}  // namespace filewriters

const char* OutputExtension(OutputKind kind)
{
    for (const KindInfo& info : kKinds)
        if (info.kind == kind)
            return info.extension;
    return "";
}

wxString OutputPath(const ResourceDocument& doc, OutputKind kind)
{
    wxFileName file(doc.path);
    wxFileName output(file.GetPath(), file.GetName() + "_pnx", OutputExtension(kind));
    return output.GetFullPath();
}

GeneratedOutput GenerateOutput(ResourceDocument& doc, OutputKind kind)
{
    SetOutputSettings(doc, kind);
    GeneratedOutput result;
    result.path = OutputPath(doc, kind);
    const wxString base = OutputBaseName;
    {
        NullSink unused;
        EncodingTextStream out(unused, StreamEol(doc.endOfLineMode), result.bytes);
        switch (kind) {
        case OutputKind::CppSource:
            filewriters::WriteCppSourceText(doc, out, base);
            break;
        case OutputKind::CppHeader:
            WriteCppHeaderText(doc, out, base);
            break;
        case OutputKind::Python:
            filewriters::WritePythonText(doc, out, base);
            break;
        case OutputKind::Perl:
            filewriters::WritePerlText(doc, out, base);
            break;
        case OutputKind::CSharp:
            filewriters::WriteCSharpText(doc, out, base);
            break;
        case OutputKind::Xrc:
            filewriters::WriteXrcFileText(doc, out, base);
            break;
        }
        result.replacedCharacters = out.Replaced();
    }
    if (kind == OutputKind::CppSource)
        filewriters::InsertHeaderFileName(result.bytes, base + "_pnx.h");
    if (kind != OutputKind::CppSource && kind != OutputKind::CppHeader)
        result.problem = doc.bitmapLists->GetExportError();
    return result;
}

bool WriteGeneratedOutput(const GeneratedOutput& output, bool onlyWhenChanged, wxString* error)
{
    // The toolkit's own log stays quiet: failures come back as values.
    wxLogNull quiet;
    // Without its PNG files the text would call bitmap functions that were
    // never written: nothing is written, and the old file stays as it was.
    if (!output.problem.empty()) {
        if (error)
            *error = output.problem;
        return false;
    }
    if (onlyWhenChanged && FileHolds(output.path, output.bytes))
        return true;
    wxString why;
    if (WriteFileSafely(output.path, output.bytes, &why))
        return true;
    if (error) {
        *error = wxString::Format(_("Could not write file %s\nto disk. Disk write error."), output.path);
        if (!why.empty())
            *error << "\n" << why;
    }
    return false;
}
