#include "editor/SourceFile.h"

#include "model/Latin9.h"

#include <wx/intl.h>

#include <array>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <sys/stat.h>

namespace {

// Files beyond this size are not opened: positions in the editor are ints.
constexpr std::int64_t kLargestFile = std::int64_t(1) << 30;

// The code point of every byte of a one-byte encoding, and the byte of
// every code point it holds (-1 for none). ISO-8859-15 comes from the
// program's one codec; in ISO-8859-1 each byte is its own code point.
struct ByteCodecTable
{
    std::array<char32_t, 256> codePoint{};
    std::array<int, 0x2200> byteOf{};

    explicit ByteCodecTable(bool latin9)
    {
        byteOf.fill(-1);
        for (int b = 0; b < 256; ++b) {
            const char byte = static_cast<char>(b);
            codePoint[b] = latin9 ? static_cast<char32_t>(FromLatin9(&byte, 1)[0].GetValue()) : char32_t(b);
            if (codePoint[b] < byteOf.size())
                byteOf[codePoint[b]] = b;
        }
    }
};

const ByteCodecTable& CodecTable(SourceEncoding encoding)
{
    static const ByteCodecTable latin9(true);
    static const ByteCodecTable latin1(false);
    return encoding == SourceEncoding::Latin1 ? latin1 : latin9;
}

const char* SourceEncodingName(SourceEncoding encoding)
{
    switch (encoding) {
    case SourceEncoding::Utf8: return "UTF-8";
    case SourceEncoding::Latin1: return "ISO-8859-1";
    case SourceEncoding::Latin9: break;
    }
    return "ISO-8859-15";
}

// The codings a declaration may name, after lower-casing and turning "_"
// into "-"; an editor's suffix for the line ends ("-unix") is dropped first.
struct DeclaredCodingName
{
    const char* name;
    SourceEncoding encoding;
};

const DeclaredCodingName kDeclaredCodingNames[] = {
    {"utf-8", SourceEncoding::Utf8},        {"utf8", SourceEncoding::Utf8},
    {"latin-1", SourceEncoding::Latin1},    {"latin1", SourceEncoding::Latin1},
    {"iso-8859-1", SourceEncoding::Latin1}, {"iso8859-1", SourceEncoding::Latin1},
    {"iso-latin-1", SourceEncoding::Latin1}, {"l1", SourceEncoding::Latin1},
    {"iso-8859-15", SourceEncoding::Latin9}, {"iso8859-15", SourceEncoding::Latin9},
    {"latin-9", SourceEncoding::Latin9},    {"latin9", SourceEncoding::Latin9},
    {"iso-latin-9", SourceEncoding::Latin9}, {"l9", SourceEncoding::Latin9},
};

bool CodingFromName(std::string name, SourceEncoding& encoding)
{
    for (char& c : name)
        c = c == '_' ? '-' : static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    for (const char* suffix : {"-unix", "-dos", "-mac"}) {
        const size_t length = std::strlen(suffix);
        if (name.size() > length && name.compare(name.size() - length, length, suffix) == 0) {
            name.resize(name.size() - length);
            break;
        }
    }
    for (const DeclaredCodingName& row : kDeclaredCodingNames) {
        if (name == row.name) {
            encoding = row.encoding;
            return true;
        }
    }
    return false;
}

bool IsCodingNameChar(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-' ||
           c == '.';
}

// A comment line holding "coding" followed by ":" or "=" and a name.
bool CodingOfLine(std::string_view line, SourceEncoding& encoding)
{
    size_t i = 0;
    while (i < line.size() && (line[i] == ' ' || line[i] == '\t' || line[i] == '\f'))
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
        while (end < line.size() && (IsCodingNameChar(line[end])))
            ++end;
        if (end > j)
            return CodingFromName(std::string(line.substr(j, end - j)), encoding);
    }
    return false;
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

bool DeclaredSourceEncoding(std::string_view text, SourceEncoding& encoding)
{
    if (text.compare(0, 3, "\xEF\xBB\xBF") == 0)
        text.remove_prefix(3);
    for (int line = 0; line < 2 && !text.empty(); ++line) {
        const size_t end = text.find_first_of("\r\n");
        if (CodingOfLine(text.substr(0, end), encoding))
            return true;
        if (end == std::string_view::npos)
            break;
        text.remove_prefix(end + (text.compare(end, 2, "\r\n") == 0 ? 2 : 1));
    }
    return false;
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

    SourceEncoding declared = SourceEncoding::Utf8;
    const bool hasDeclaration = DeclaredSourceEncoding(bytes, declared);
    if ((!hasDeclaration || declared == SourceEncoding::Utf8) && IsValidUtf8(bytes)) {
        // The bytes are the text: no copy of a big file.
        shape.encoding = SourceEncoding::Utf8;
        shape.byteOrderMark = bytes.compare(0, 3, "\xEF\xBB\xBF") == 0;
        decoded.text = std::move(bytes);
        if (shape.byteOrderMark)
            decoded.text.erase(0, 3);
    } else {
        // A declared one-byte coding, or bytes that are no UTF-8.
        shape.encoding = hasDeclaration && declared != SourceEncoding::Utf8 ? declared : SourceEncoding::Latin9;
        const ByteCodecTable& table = CodecTable(shape.encoding);
        decoded.text.reserve(bytes.size() + bytes.size() / 8);
        for (char b : bytes)
            AppendUtf8(decoded.text, table.codePoint[static_cast<unsigned char>(b)]);
    }
    return decoded;
}

bool EncodeSourceText(std::string_view text, const SourceFileShape& shape, std::string& bytes, wxString* error)
{
    bytes.clear();
    const bool addLineEnd = shape.finalLineEnd && !text.empty() && text.back() != '\n' && text.back() != '\r';
    SourceEncoding encoding = shape.encoding;
    DeclaredSourceEncoding(text, encoding);
    if (encoding == SourceEncoding::Utf8) {
        bytes.reserve(text.size() + 5);
        if (shape.byteOrderMark)
            bytes += "\xEF\xBB\xBF";
        bytes += text;
    } else {
        const ByteCodecTable& table = CodecTable(encoding);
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
            const int b = c < table.byteOf.size() ? table.byteOf[c] : -1;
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
