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

// The code point of every ISO-8859-15 byte, and the byte of every code point
// the encoding holds (-1 for none), taken from the program's one codec.
struct Latin9Table
{
    std::array<char32_t, 256> codePoint{};
    std::array<int, 0x2200> byteOf{};

    Latin9Table()
    {
        byteOf.fill(-1);
        for (int b = 0; b < 256; ++b) {
            const char byte = static_cast<char>(b);
            const wxString one = FromLatin9(&byte, 1);
            codePoint[b] = static_cast<char32_t>(one[0].GetValue());
            if (codePoint[b] < byteOf.size())
                byteOf[codePoint[b]] = b;
        }
    }
};

const Latin9Table& Latin9()
{
    static const Latin9Table table;
    return table;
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

    if (IsValidUtf8(bytes)) {
        // The bytes are the text: no copy of a big file.
        shape.encoding = SourceEncoding::Utf8;
        shape.byteOrderMark = bytes.compare(0, 3, "\xEF\xBB\xBF") == 0;
        decoded.text = std::move(bytes);
        if (shape.byteOrderMark)
            decoded.text.erase(0, 3);
    } else {
        shape.encoding = SourceEncoding::Latin9;
        const Latin9Table& table = Latin9();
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
    if (shape.encoding == SourceEncoding::Utf8) {
        bytes.reserve(text.size() + 5);
        if (shape.byteOrderMark)
            bytes += "\xEF\xBB\xBF";
        bytes += text;
    } else {
        const Latin9Table& table = Latin9();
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
                        _("The character '%s' (U+%04X) on line %d cannot be stored in ISO-8859-15, "
                          "the encoding of this file. The file was not saved."),
                        wxString(wxUniChar(static_cast<unsigned>(c))), static_cast<unsigned>(c),
                        LineNumberAt(text, i));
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
