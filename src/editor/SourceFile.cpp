#include "editor/SourceFile.h"

#include "model/Latin9.h"

#include <wx/intl.h>
#include <wx/strconv.h>

#include <algorithm>
#include <array>
#include <map>
#include <memory>
#include <utility>
#include <vector>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <sys/stat.h>

namespace {

// Files beyond this size are not opened: positions in the editor are ints.
constexpr std::int64_t kLargestFile = std::int64_t(1) << 30;

// Every coding the editor reads: its name in messages, the name the
// character-set converter knows it by, and the names a declaration may
// give it, spelled as they are compared (lower case, "-" for "_" and " ").
struct CodingRow
{
    SourceEncoding encoding;
    const char* name;
    const char* charset;  // for wxCSConv; null: the editor's own table
    const char* aliases;  // separated by spaces
};

const CodingRow kCodings[] = {
    {SourceEncoding::Utf8, "UTF-8", nullptr, "utf-8 utf8 u8 utf utf8-ucs2 utf8-ucs4 cp65001"},
    {SourceEncoding::Latin9, "ISO-8859-15", nullptr, "iso-8859-15 iso8859-15 latin-9 latin9 l9 iso-latin-9"},
    {SourceEncoding::Latin1, "ISO-8859-1", nullptr,
     "latin-1 latin1 latin l1 iso-8859-1 iso8859-1 iso-latin-1 8859 cp819 iso-ir-100"},
    {SourceEncoding::Ascii, "ASCII", nullptr, "ascii us-ascii 646 us iso646-us ansi-x3.4-1968"},
    {SourceEncoding::Iso8859_2, "ISO-8859-2", "ISO-8859-2", "iso-8859-2 iso8859-2 latin2 latin-2 l2"},
    {SourceEncoding::Iso8859_3, "ISO-8859-3", "ISO-8859-3", "iso-8859-3 iso8859-3 latin3 latin-3 l3"},
    {SourceEncoding::Iso8859_4, "ISO-8859-4", "ISO-8859-4", "iso-8859-4 iso8859-4 latin4 latin-4 l4"},
    {SourceEncoding::Iso8859_5, "ISO-8859-5", "ISO-8859-5", "iso-8859-5 iso8859-5 cyrillic"},
    {SourceEncoding::Iso8859_6, "ISO-8859-6", "ISO-8859-6", "iso-8859-6 iso8859-6 arabic"},
    {SourceEncoding::Iso8859_7, "ISO-8859-7", "ISO-8859-7", "iso-8859-7 iso8859-7 greek greek8"},
    {SourceEncoding::Iso8859_8, "ISO-8859-8", "ISO-8859-8", "iso-8859-8 iso8859-8 hebrew"},
    {SourceEncoding::Iso8859_9, "ISO-8859-9", "ISO-8859-9", "iso-8859-9 iso8859-9 latin5 latin-5 l5"},
    {SourceEncoding::Iso8859_10, "ISO-8859-10", "ISO-8859-10", "iso-8859-10 iso8859-10 latin6 latin-6 l6"},
    {SourceEncoding::Iso8859_11, "ISO-8859-11", "ISO-8859-11", "iso-8859-11 iso8859-11 thai"},
    {SourceEncoding::Iso8859_13, "ISO-8859-13", "ISO-8859-13", "iso-8859-13 iso8859-13 latin7 latin-7 l7"},
    {SourceEncoding::Iso8859_14, "ISO-8859-14", "ISO-8859-14", "iso-8859-14 iso8859-14 latin8 latin-8 l8"},
    {SourceEncoding::Iso8859_16, "ISO-8859-16", "ISO-8859-16", "iso-8859-16 iso8859-16 latin10 latin-10 l10"},
    {SourceEncoding::Cp1250, "CP1250", "CP1250", "cp1250 windows-1250 1250"},
    {SourceEncoding::Cp1251, "CP1251", "CP1251", "cp1251 windows-1251 1251"},
    {SourceEncoding::Cp1252, "CP1252", "CP1252", "cp1252 windows-1252 1252"},
    {SourceEncoding::Cp1253, "CP1253", "CP1253", "cp1253 windows-1253 1253"},
    {SourceEncoding::Cp1254, "CP1254", "CP1254", "cp1254 windows-1254 1254"},
    {SourceEncoding::Cp1255, "CP1255", "CP1255", "cp1255 windows-1255 1255"},
    {SourceEncoding::Cp1256, "CP1256", "CP1256", "cp1256 windows-1256 1256"},
    {SourceEncoding::Cp1257, "CP1257", "CP1257", "cp1257 windows-1257 1257"},
    {SourceEncoding::Cp1258, "CP1258", "CP1258", "cp1258 windows-1258 1258"},
    {SourceEncoding::Cp437, "CP437", "CP437", "cp437 437 ibm437"},
    {SourceEncoding::Cp850, "CP850", "CP850", "cp850 850 ibm850"},
    {SourceEncoding::Cp852, "CP852", "CP852", "cp852 852 ibm852"},
    {SourceEncoding::Cp866, "CP866", "CP866", "cp866 866 ibm866"},
    {SourceEncoding::Koi8R, "KOI8-R", "KOI8-R", "koi8-r"},
    {SourceEncoding::Koi8U, "KOI8-U", "KOI8-U", "koi8-u"},
};

const CodingRow& RowOf(SourceEncoding encoding)
{
    for (const CodingRow& row : kCodings)
        if (row.encoding == encoding)
            return row;
    return kCodings[1];
}

// The code point of every byte of a one-byte encoding (kNoCodePoint for a
// byte the coding leaves undefined), and the byte of every code point it
// holds.
constexpr char32_t kNoCodePoint = 0xFFFFFFFF;

struct ByteCodecTable
{
    std::array<char32_t, 256> codePoint{};
    // Bytes of the code points below 256 (-1 for none), then the others.
    std::array<int, 256> lowByte{};
    std::vector<std::pair<char32_t, unsigned char>> highBytes;  // sorted

    template <class Decode>
    void Fill(Decode decode)
    {
        lowByte.fill(-1);
        for (int b = 0; b < 256; ++b) {
            codePoint[b] = decode(static_cast<unsigned char>(b));
            if (codePoint[b] == kNoCodePoint)
                continue;
            if (codePoint[b] < 256) {
                if (lowByte[codePoint[b]] < 0)
                    lowByte[codePoint[b]] = b;
            } else {
                highBytes.emplace_back(codePoint[b], static_cast<unsigned char>(b));
            }
        }
        std::sort(highBytes.begin(), highBytes.end());
    }

    int ByteOf(char32_t c) const
    {
        if (c < 256)
            return lowByte[c];
        const auto it =
            std::lower_bound(highBytes.begin(), highBytes.end(), std::make_pair(c, static_cast<unsigned char>(0)));
        return it != highBytes.end() && it->first == c ? it->second : -1;
    }
};

// ISO-8859-15 comes from the program's one codec; in ISO-8859-1 each byte
// is its own code point; ASCII ends at 0x7F; the others come from the
// system's converter. Null for UTF-8 and for a coding the converter
// doesn't know.
const ByteCodecTable* CodecTable(SourceEncoding encoding)
{
    static std::map<SourceEncoding, std::unique_ptr<ByteCodecTable>> tables;
    const auto found = tables.find(encoding);
    if (found != tables.end())
        return found->second.get();
    auto table = std::make_unique<ByteCodecTable>();
    switch (encoding) {
    case SourceEncoding::Utf8:
        table.reset();
        break;
    case SourceEncoding::Latin9:
        table->Fill([](unsigned char b) {
            const char byte = static_cast<char>(b);
            return static_cast<char32_t>(FromLatin9(&byte, 1)[0].GetValue());
        });
        break;
    case SourceEncoding::Latin1:
        table->Fill([](unsigned char b) { return char32_t(b); });
        break;
    case SourceEncoding::Ascii:
        table->Fill([](unsigned char b) { return b < 0x80 ? char32_t(b) : kNoCodePoint; });
        break;
    default: {
        wxCSConv conv(RowOf(encoding).charset);
        if (!conv.IsOk()) {
            table.reset();
            break;
        }
        int defined = 0;
        table->Fill([&](unsigned char b) {
            if (b == 0)
                return char32_t(0);
            const char byte = static_cast<char>(b);
            wchar_t wide[4] = {};
            if (conv.ToWChar(wide, 4, &byte, 1) != 1)
                return kNoCodePoint;
            ++defined;
            return static_cast<char32_t>(wide[0]);
        });
        // A converter that decodes next to nothing is not the coding.
        if (defined < 0x7F)
            table.reset();
        break;
    }
    }
    const ByteCodecTable* result = table.get();
    tables.emplace(encoding, std::move(table));
    return result;
}

bool CodingFromName(std::string name, SourceEncoding& encoding)
{
    for (char& c : name)
        c = c == '_' || c == ' ' ? '-' : static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    for (const char* suffix : {"-unix", "-dos", "-mac"}) {
        const size_t length = std::strlen(suffix);
        if (name.size() > length && name.compare(name.size() - length, length, suffix) == 0) {
            name.resize(name.size() - length);
            break;
        }
    }
    // Python reads "utf-8-..." as UTF-8 and "latin-1-...", "iso-8859-1-...",
    // "iso-latin-1-..." as ISO-8859-1.
    const struct
    {
        const char* prefix;
        SourceEncoding encoding;
    } prefixes[] = {{"utf-8-", SourceEncoding::Utf8},
                    {"latin-1-", SourceEncoding::Latin1},
                    {"iso-8859-1-", SourceEncoding::Latin1},
                    {"iso-latin-1-", SourceEncoding::Latin1}};
    for (const auto& p : prefixes) {
        if (name.compare(0, std::strlen(p.prefix), p.prefix) == 0) {
            encoding = p.encoding;
            return true;
        }
    }
    for (const CodingRow& row : kCodings) {
        std::string_view aliases = row.aliases;
        while (!aliases.empty()) {
            const size_t space = aliases.find(' ');
            if (aliases.substr(0, space) == name) {
                encoding = row.encoding;
                return row.encoding == SourceEncoding::Utf8 || CodecTable(row.encoding);
            }
            if (space == std::string_view::npos)
                break;
            aliases.remove_prefix(space + 1);
        }
    }
    return false;
}

bool IsCodingNameChar(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-' ||
           c == '.';
}

bool IsBlankChar(char c)
{
    return c == ' ' || c == '\t' || c == '\f';
}

// A comment line holding "coding" followed by ":" or "=" and a name (the
// first such place, as Python's pattern finds it).
bool CodingOfLine(std::string_view line, DeclaredCoding& coding)
{
    size_t i = 0;
    while (i < line.size() && IsBlankChar(line[i]))
        ++i;
    if (i >= line.size() || line[i] != '#')
        return false;
    for (size_t at = line.find("coding", i); at != std::string_view::npos; at = line.find("coding", at + 1)) {
        size_t j = at + 6;
        if (j >= line.size() || (line[j] != ':' && line[j] != '='))
            continue;
        ++j;
        while (j < line.size() && (line[j] == ' ' || line[j] == '\t'))
            ++j;
        size_t end = j;
        while (end < line.size() && IsCodingNameChar(line[end]))
            ++end;
        if (end > j) {
            coding.declared = true;
            coding.name = std::string(line.substr(j, end - j));
            coding.known = CodingFromName(coding.name, coding.encoding);
            return true;
        }
    }
    return false;
}

// A line Python passes over on its way to the second: blank, or only a
// comment.
bool IsBlankOrCommentLine(std::string_view line)
{
    size_t i = 0;
    while (i < line.size() && IsBlankChar(line[i]))
        ++i;
    return i >= line.size() || line[i] == '#';
}

void AppendUtf8(std::string& out, char32_t c)
{
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

// The length of the valid UTF-8 sequence at i, or 0. Overlong forms,
// surrogates and code points above U+10FFFF are not valid.
size_t Utf8SequenceAt(std::string_view s, size_t i, char32_t* codePoint = nullptr)
{
    const auto byte = [&](size_t k) { return static_cast<unsigned char>(s[k]); };
    const unsigned char b0 = byte(i);
    size_t length;
    char32_t c;
    if (b0 < 0x80) {
        length = 1;
        c = b0;
    } else if (b0 >= 0xC2 && b0 <= 0xDF) {
        length = 2;
        c = b0 & 0x1F;
    } else if (b0 >= 0xE0 && b0 <= 0xEF) {
        length = 3;
        c = b0 & 0x0F;
    } else if (b0 >= 0xF0 && b0 <= 0xF4) {
        length = 4;
        c = b0 & 0x07;
    } else {
        return 0;
    }
    if (i + length > s.size())
        return 0;
    for (size_t k = 1; k < length; ++k) {
        if ((byte(i + k) & 0xC0) != 0x80)
            return 0;
        c = (c << 6) | (byte(i + k) & 0x3F);
    }
    if ((length == 3 && (c < 0x800 || (c >= 0xD800 && c <= 0xDFFF))) || (length == 4 && (c < 0x10000 || c > 0x10FFFF)))
        return 0;
    if (codePoint)
        *codePoint = c;
    return length;
}

// The 1-based line of a byte position (CR LF counts as one line end).
int LineNumberAt(std::string_view text, size_t pos)
{
    int line = 1;
    for (size_t i = 0; i < pos; ++i) {
        if (text[i] == '\r' && i + 1 < pos && text[i + 1] == '\n')
            ++i;
        if (text[i] == '\r' || text[i] == '\n')
            ++line;
    }
    return line;
}

bool StatPath(const wxString& path, FileStamp& stamp, int* error, bool* regular)
{
    struct stat info;
    stamp = FileStamp();
    if (stat(path.fn_str(), &info) != 0) {
        if (error)
            *error = errno;
        return false;
    }
    stamp.exists = true;
    stamp.device = static_cast<std::uint64_t>(info.st_dev);
    stamp.inode = static_cast<std::uint64_t>(info.st_ino);
    stamp.size = static_cast<std::int64_t>(info.st_size);
    stamp.modifiedSeconds = static_cast<std::int64_t>(info.st_mtim.tv_sec);
    stamp.modifiedNanoseconds = info.st_mtim.tv_nsec;
    if (regular)
        *regular = S_ISREG(info.st_mode);
    return true;
}

}  // namespace

const char* SourceEncodingName(SourceEncoding encoding)
{
    return RowOf(encoding).name;
}

DeclaredCoding FindDeclaredCoding(std::string_view text)
{
    DeclaredCoding coding;
    if (text.compare(0, 3, "\xEF\xBB\xBF") == 0)
        text.remove_prefix(3);
    // The first line, or the second when the first is blank or a comment
    // only: a declaration after code is none for Python.
    for (int line = 0; line < 2 && !text.empty(); ++line) {
        const size_t end = text.find_first_of("\r\n");
        const std::string_view lineText = text.substr(0, end);
        if (CodingOfLine(lineText, coding) || !IsBlankOrCommentLine(lineText) || end == std::string_view::npos)
            break;
        text.remove_prefix(end + (text.compare(end, 2, "\r\n") == 0 ? 2 : 1));
    }
    return coding;
}

bool DeclaredSourceEncoding(std::string_view text, SourceEncoding& encoding)
{
    const DeclaredCoding coding = FindDeclaredCoding(text);
    if (coding.known)
        encoding = coding.encoding;
    return coding.known;
}

bool IsValidUtf8(std::string_view bytes)
{
    size_t i = 0;
    while (i < bytes.size()) {
        if (static_cast<unsigned char>(bytes[i]) < 0x80) {
            ++i;
            continue;
        }
        const size_t length = Utf8SequenceAt(bytes, i);
        if (length == 0)
            return false;
        i += length;
    }
    return true;
}

DecodedSource DecodeSourceBytes(std::string bytes)
{
    DecodedSource decoded;
    SourceFileShape& shape = decoded.shape;
    shape.finalLineEnd = !bytes.empty() && (bytes.back() == '\n' || bytes.back() == '\r');

    // New lines get the line end the file uses most; on a tie the one that
    // comes first.
    struct Count
    {
        const char* text;
        size_t count = 0;
        size_t first = std::string_view::npos;
    };
    Count counts[] = {{"\n"}, {"\r\n"}, {"\r"}};
    for (size_t i = 0; i < bytes.size(); ++i) {
        int kind = -1;
        if (bytes[i] == '\n')
            kind = 0;
        else if (bytes[i] == '\r')
            kind = i + 1 < bytes.size() && bytes[i + 1] == '\n' ? 1 : 2;
        if (kind < 0)
            continue;
        if (counts[kind].count++ == 0)
            counts[kind].first = i;
        if (kind == 1)
            ++i;
    }
    const Count* best = &counts[0];
    for (const Count& c : counts) {
        if (c.count > best->count || (c.count == best->count && c.count > 0 && c.first < best->first))
            best = &c;
    }
    shape.lineEnd = best->count > 0 ? best->text : "\n";

    const DeclaredCoding declared = FindDeclaredCoding(bytes);
    if (declared.declared && !declared.known) {
        // Read in a coding it is not written in, the text would be damaged
        // by the first save.
        decoded.refusal = wxString::Format(_("it declares the coding \"%s\", which the source editor cannot read "
                                             "or write."),
                                           wxString::FromUTF8(declared.name));
        return decoded;
    }
    if (declared.known)
        shape.declared = declared.encoding;
    const bool declaresUtf8 = declared.known && declared.encoding == SourceEncoding::Utf8;
    if ((!declared.known || declaresUtf8) && IsValidUtf8(bytes)) {
        // The bytes are the text: no copy of a big file.
        shape.encoding = SourceEncoding::Utf8;
        shape.byteOrderMark = bytes.compare(0, 3, "\xEF\xBB\xBF") == 0;
        decoded.text = std::move(bytes);
        if (shape.byteOrderMark)
            decoded.text.erase(0, 3);
        return decoded;
    }
    // A declared one-byte coding, or bytes that are no UTF-8.
    shape.encoding = declared.known && !declaresUtf8 ? declared.encoding : SourceEncoding::Latin9;
    const ByteCodecTable* table = CodecTable(shape.encoding);
    const auto fits = [&] {
        for (char b : bytes)
            if (table->codePoint[static_cast<unsigned char>(b)] == kNoCodePoint)
                return false;
        return true;
    };
    if (declared.known && (declaresUtf8 || !fits())) {
        // Byte for byte, so that a save gives every byte back.
        decoded.note = wxString::Format(
            _("The file declares the coding \"%s\", but its bytes are not %s. It is shown byte for byte as "
              "ISO-8859-15 and will be saved the same way."),
            wxString::FromUTF8(declared.name), SourceEncodingName(declared.encoding));
        shape.encoding = SourceEncoding::Latin9;
        table = CodecTable(shape.encoding);
    }
    decoded.text.reserve(bytes.size() + bytes.size() / 8);
    for (char b : bytes)
        AppendUtf8(decoded.text, table->codePoint[static_cast<unsigned char>(b)]);
    return decoded;
}

bool EncodeSourceText(std::string_view text, const SourceFileShape& shape, std::string& bytes, wxString* error)
{
    bytes.clear();
    const bool addLineEnd = shape.finalLineEnd && !text.empty() && text.back() != '\n' && text.back() != '\r';
    // The coding the file was read in, unless the user declared another.
    SourceEncoding encoding = shape.encoding;
    const DeclaredCoding declared = FindDeclaredCoding(text);
    if (declared.known && declared.encoding != shape.declared.value_or(shape.encoding))
        encoding = declared.encoding;
    const ByteCodecTable* table = CodecTable(encoding);
    if (!table) {
        bytes.reserve(text.size() + 5);
        if (shape.byteOrderMark)
            bytes += "\xEF\xBB\xBF";
        bytes += text;
    } else {
        bytes.reserve(text.size() + 2);
        size_t i = 0;
        while (i < text.size()) {
            char32_t c = static_cast<unsigned char>(text[i]);
            size_t length = 1;
            if (c >= 0x80) {
                length = Utf8SequenceAt(text, i, &c);
                if (length == 0) {
                    c = 0xFFFD;
                    length = 1;
                }
            }
            const int b = table->ByteOf(c);
            if (b < 0) {
                if (error) {
                    *error = wxString::Format(
                        _("The character '%s' (U+%04X) on line %d cannot be stored in %s, "
                          "the encoding of this file. The file was not saved."),
                        wxString(wxUniChar(static_cast<unsigned>(c))), static_cast<unsigned>(c),
                        LineNumberAt(text, i), SourceEncodingName(encoding));
                }
                bytes.clear();
                return false;
            }
            bytes += static_cast<char>(b);
            i += length;
        }
    }
    if (addLineEnd)
        bytes += shape.lineEnd;
    return true;
}

bool FileStamp::operator==(const FileStamp& other) const
{
    if (!exists || !other.exists)
        return exists == other.exists;
    return device == other.device && inode == other.inode && size == other.size &&
           modifiedSeconds == other.modifiedSeconds && modifiedNanoseconds == other.modifiedNanoseconds;
}

FileStamp ReadFileStamp(const wxString& path)
{
    FileStamp stamp;
    StatPath(path, stamp, nullptr, nullptr);
    return stamp;
}

SourceReadResult ReadSourceFile(const wxString& path, std::string& bytes, FileStamp& stamp, wxString* error)
{
    bytes.clear();
    int why = 0;
    bool regular = false;
    if (!StatPath(path, stamp, &why, &regular)) {
        if (why == ENOENT)
            return SourceReadResult::Missing;
        if (error)
            *error = wxString(std::strerror(why));
        return SourceReadResult::Failed;
    }
    if (!regular) {
        if (error)
            *error = _("It is not a regular file.");
        return SourceReadResult::Failed;
    }
    if (stamp.size > kLargestFile) {
        if (error)
            *error = _("It is too large for the editor.");
        return SourceReadResult::Failed;
    }
    FILE* file = std::fopen(path.fn_str(), "rb");
    if (!file) {
        if (error)
            *error = wxString(std::strerror(errno));
        return SourceReadResult::Failed;
    }
    bytes.resize(static_cast<size_t>(stamp.size));
    size_t got = std::fread(&bytes[0], 1, bytes.size(), file);
    // The file may have grown since it was measured.
    char more[65536];
    size_t extra;
    while (got == bytes.size() && (extra = std::fread(more, 1, sizeof more, file)) > 0) {
        if (static_cast<std::int64_t>(bytes.size() + extra) > kLargestFile)
            break;
        bytes.append(more, extra);
        got += extra;
    }
    const bool failed = std::ferror(file) != 0;
    const int readError = errno;
    std::fclose(file);
    if (failed) {
        bytes.clear();
        if (error)
            *error = wxString(std::strerror(readError));
        return SourceReadResult::Failed;
    }
    bytes.resize(got);
    return SourceReadResult::Read;
}
