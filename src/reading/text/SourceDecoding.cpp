#include "reading/text/SourceDecoding.h"

#include "codegen/Utf8Text.h"
#include "model/ByteCoding.h"
#include "model/Latin9.h"

#include <wx/intl.h>
#include <wx/strconv.h>

#include <algorithm>
#include <array>
#include <map>
#include <memory>
#include <utility>
#include <vector>
#include <cstring>

namespace {

// Every coding the editor reads: its name in messages, the name the
// system's character-set converter knows it by, and the names Python gives
// it (its codec's module first, then the codec's aliases), spelled as
// Python's codec registry compares them (CodecNameKey).
struct CodingRow
{
    SourceEncoding encoding;
    const char* name;
    const char* charset;  // for the system's converter; null: the editor's own table
    const char* pythonNames;  // separated by spaces
};

const CodingRow kCodings[] = {
    {SourceEncoding::Utf8, "UTF-8", nullptr, "utf_8 cp65001 u8 utf utf8 utf8_ucs2 utf8_ucs4"},
    {SourceEncoding::Latin9, "ISO-8859-15", nullptr, "iso8859_15 iso_8859_15 l9 latin9"},
    {SourceEncoding::Latin1, "ISO-8859-1", nullptr,
     "latin_1 8859 cp819 csisolatin1 ibm819 iso8859 iso8859_1 iso_8859_1 iso_8859_1_1987 iso_ir_100 l1 latin latin1"},
    {SourceEncoding::Ascii, "ASCII", nullptr,
     "ascii 646 ansi_x3.4_1968 ansi_x3.4_1986 ansi_x3_4_1968 cp367 csascii ibm367 iso646_us iso_646.irv_1991 "
     "iso_ir_6 us us_ascii"},
    {SourceEncoding::Iso8859_2, "ISO-8859-2", "ISO-8859-2",
     "iso8859_2 csisolatin2 iso_8859_2 iso_8859_2_1987 iso_ir_101 l2 latin2"},
    {SourceEncoding::Iso8859_3, "ISO-8859-3", "ISO-8859-3",
     "iso8859_3 csisolatin3 iso_8859_3 iso_8859_3_1988 iso_ir_109 l3 latin3"},
    {SourceEncoding::Iso8859_4, "ISO-8859-4", "ISO-8859-4",
     "iso8859_4 csisolatin4 iso_8859_4 iso_8859_4_1988 iso_ir_110 l4 latin4"},
    {SourceEncoding::Iso8859_5, "ISO-8859-5", "ISO-8859-5",
     "iso8859_5 csisolatincyrillic cyrillic iso_8859_5 iso_8859_5_1988 iso_ir_144"},
    {SourceEncoding::Iso8859_6, "ISO-8859-6", "ISO-8859-6",
     "iso8859_6 arabic asmo_708 csisolatinarabic ecma_114 iso_8859_6 iso_8859_6_1987 iso_ir_127"},
    {SourceEncoding::Iso8859_7, "ISO-8859-7", "ISO-8859-7",
     "iso8859_7 csisolatingreek ecma_118 elot_928 greek greek8 iso_8859_7 iso_8859_7_1987 iso_ir_126"},
    {SourceEncoding::Iso8859_8, "ISO-8859-8", "ISO-8859-8",
     "iso8859_8 csisolatinhebrew hebrew iso_8859_8 iso_8859_8_1988 iso_ir_138"},
    {SourceEncoding::Iso8859_9, "ISO-8859-9", "ISO-8859-9",
     "iso8859_9 csisolatin5 iso_8859_9 iso_8859_9_1989 iso_ir_148 l5 latin5"},
    {SourceEncoding::Iso8859_10, "ISO-8859-10", "ISO-8859-10",
     "iso8859_10 csisolatin6 iso_8859_10 iso_8859_10_1992 iso_ir_157 l6 latin6"},
    {SourceEncoding::Iso8859_11, "ISO-8859-11", "ISO-8859-11", "iso8859_11 iso_8859_11 iso_8859_11_2001 thai"},
    {SourceEncoding::Iso8859_13, "ISO-8859-13", "ISO-8859-13", "iso8859_13 iso_8859_13 l7 latin7"},
    {SourceEncoding::Iso8859_14, "ISO-8859-14", "ISO-8859-14",
     "iso8859_14 iso_8859_14 iso_8859_14_1998 iso_celtic iso_ir_199 l8 latin8"},
    {SourceEncoding::Iso8859_16, "ISO-8859-16", "ISO-8859-16",
     "iso8859_16 iso_8859_16 iso_8859_16_2001 iso_ir_226 l10 latin10"},
    {SourceEncoding::Cp1250, "CP1250", "CP1250", "cp1250 1250 windows_1250"},
    {SourceEncoding::Cp1251, "CP1251", "CP1251", "cp1251 1251 windows_1251"},
    {SourceEncoding::Cp1252, "CP1252", "CP1252", "cp1252 1252 windows_1252"},
    {SourceEncoding::Cp1253, "CP1253", "CP1253", "cp1253 1253 windows_1253"},
    {SourceEncoding::Cp1254, "CP1254", "CP1254", "cp1254 1254 windows_1254"},
    {SourceEncoding::Cp1255, "CP1255", "CP1255", "cp1255 1255 windows_1255"},
    {SourceEncoding::Cp1256, "CP1256", "CP1256", "cp1256 1256 windows_1256"},
    {SourceEncoding::Cp1257, "CP1257", "CP1257", "cp1257 1257 windows_1257"},
    {SourceEncoding::Cp1258, "CP1258", "CP1258", "cp1258 1258 windows_1258"},
    {SourceEncoding::Cp437, "CP437", "CP437", "cp437 437 cspc8codepage437 ibm437"},
    {SourceEncoding::Cp850, "CP850", "CP850", "cp850 850 cspc850multilingual ibm850"},
    {SourceEncoding::Cp852, "CP852", "CP852", "cp852 852 cspcp852 ibm852"},
    {SourceEncoding::Cp866, "CP866", "CP866", "cp866 866 csibm866 ibm866"},
    {SourceEncoding::Koi8R, "KOI8-R", "KOI8-R", "koi8_r cskoi8r"},
    {SourceEncoding::Koi8U, "KOI8-U", "KOI8-U", "koi8_u"},
    {SourceEncoding::Cp874, "CP874", "CP874", "cp874"},
    {SourceEncoding::MacRoman, "MAC-ROMAN", "MACINTOSH", "mac_roman macintosh macroman"},
};

// The codings Python knows that the editor does not read, each a module
// name and its aliases as Python's codec registry holds them (the text
// codings of Python 3.11 on Linux): a declaration naming one of these is a
// real coding, any other unknown name is none at all.
const char* const kPythonOnlyCodings[] = {
    "big5 big5_tw csbig5 x_mac_trad_chinese", "big5hkscs big5_hkscs hkscs", "charmap",
    "cp037 037 csibm037 ebcdic_cp_ca ebcdic_cp_nl ebcdic_cp_us ebcdic_cp_wt ibm037 ibm039", "cp1006",
    "cp1026 1026 csibm1026 ibm1026", "cp1125 1125 cp866u ibm1125 ruscii", "cp1140 1140 ibm1140",
    "cp273 273 csibm273 ibm273", "cp424 424 csibm424 ebcdic_cp_he ibm424",
    "cp500 500 csibm500 ebcdic_cp_be ebcdic_cp_ch ibm500", "cp720", "cp737", "cp775 775 cspc775baltic ibm775",
    "cp855 855 csibm855 ibm855", "cp856", "cp857 857 csibm857 ibm857", "cp858 858 csibm858 ibm858",
    "cp860 860 csibm860 ibm860", "cp861 861 cp_is csibm861 ibm861", "cp862 862 cspc862latinhebrew ibm862",
    "cp863 863 csibm863 ibm863", "cp864 864 csibm864 ibm864", "cp865 865 csibm865 ibm865",
    "cp869 869 cp_gr csibm869 ibm869", "cp875", "cp932 932 ms932 ms_kanji mskanji", "cp949 949 ms949 uhc",
    "cp950 950 ms950", "euc_jis_2004 euc_jis2004 eucjis2004 jisx0213", "euc_jisx0213 eucjisx0213",
    "euc_jp eucjp u_jis ujis",
    "euc_kr euckr korean ks_c_5601 ks_c_5601_1987 ks_x_1001 ksc5601 ksx1001 x_mac_korean", "gb18030 gb18030_2000",
    "gb2312 chinese csiso58gb231280 euc_cn euccn eucgb2312_cn gb2312_1980 gb2312_80 iso_ir_58 x_mac_simp_chinese",
    "gbk 936 cp936 ms936", "hp_roman8 cp1051 ibm1051 r8 roman8", "hz hz_gb hz_gb_2312 hzgb", "idna",
    "iso2022_jp csiso2022jp iso2022jp iso_2022_jp", "iso2022_jp_1 iso2022jp_1 iso_2022_jp_1",
    "iso2022_jp_2 iso2022jp_2 iso_2022_jp_2", "iso2022_jp_2004 iso2022jp_2004 iso_2022_jp_2004",
    "iso2022_jp_3 iso2022jp_3 iso_2022_jp_3", "iso2022_jp_ext iso2022jp_ext iso_2022_jp_ext",
    "iso2022_kr csiso2022kr iso2022kr iso_2022_kr", "johab cp1361 ms1361", "koi8_t",
    "kz1048 kz_1048 rk1048 strk1048_2002", "mac_arabic", "mac_croatian", "mac_cyrillic maccyrillic", "mac_farsi",
    "mac_greek macgreek", "mac_iceland maciceland", "mac_latin2 mac_centeuro maccentraleurope maclatin2",
    "mac_romanian", "mac_turkish macturkish", "palmos", "ptcp154 cp154 csptcp154 cyrillic_asian pt154", "punycode",
    "raw_unicode_escape", "shift_jis csshiftjis s_jis shiftjis sjis x_mac_japanese",
    "shift_jis_2004 s_jis_2004 shiftjis2004 sjis_2004", "shift_jisx0213 s_jisx0213 shiftjisx0213 sjisx0213",
    "tis_620 iso_ir_166 tis620 tis_620_0 tis_620_2529_0 tis_620_2529_1", "unicode_escape", "utf_16 u16 utf16",
    "utf_16_be unicodebigunmarked utf_16be", "utf_16_le unicodelittleunmarked utf_16le", "utf_32 u32 utf32",
    "utf_32_be utf_32be", "utf_32_le utf_32le", "utf_7 u7 unicode_1_1_utf_7 utf7", "utf_8_sig",
};

const CodingRow& RowOf(SourceEncoding encoding)
{
    for (const CodingRow& row : kCodings)
        if (row.encoding == encoding)
            return row;
    return kCodings[1];
}

// The code point of every byte of a one-byte encoding (kNoCodePoint for a
// byte the coding leaves undefined) and its UTF-8 form, and the byte of
// every code point it holds.
struct ByteCodecTable
{
    ByteCodePoints codePoint{};
    std::array<std::string, 256> utf8;
    // Bytes of the code points below 256 (-1 for none), then the others.
    std::array<int, 256> lowByte{};
    std::vector<std::pair<char32_t, unsigned char>> highBytes;  // sorted

    void Fill(const ByteCodePoints& codePoints)
    {
        codePoint = codePoints;
        lowByte.fill(-1);
        for (int b = 0; b < 256; ++b) {
            if (codePoint[b] == kNoCodePoint)
                continue;
            const wchar_t wide = static_cast<wchar_t>(codePoint[b]);
            utf8[b] = b == 0 ? std::string(1, '\0') : std::string(wxConvUTF8.cWC2MB(&wide, 1, nullptr).data());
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

// The code points of a coding's bytes: ISO-8859-15 from the program's one
// codec; in ISO-8859-1 each byte is its own code point; the others, ASCII
// among them, as model/ByteCoding.h reads them. False for UTF-8 and for a
// coding the converter doesn't know.
bool CodePointsOf(SourceEncoding encoding, ByteCodePoints& codePoints)
{
    switch (encoding) {
    case SourceEncoding::Utf8:
        return false;
    case SourceEncoding::Latin9:
        for (int b = 0; b < 256; ++b) {
            const char byte = static_cast<char>(b);
            codePoints[b] = static_cast<char32_t>(FromLatin9(&byte, 1)[0].GetValue());
        }
        return true;
    case SourceEncoding::Latin1:
        for (int b = 0; b < 256; ++b)
            codePoints[b] = char32_t(b);
        return true;
    case SourceEncoding::Ascii:
        return ReadByteCoding(kAsciiCharset, codePoints);
    default:
        break;
    }
    if (!ReadByteCoding(RowOf(encoding).charset, codePoints))
        return false;
    // A converter that decodes next to nothing is not the coding.
    if (std::count_if(codePoints.begin() + 1, codePoints.end(), [](char32_t c) { return c != kNoCodePoint; }) < 0x7F)
        return false;
    return true;
}

// Null for UTF-8 and for a coding the converter doesn't know.
const ByteCodecTable* CodecTable(SourceEncoding encoding)
{
    static std::map<SourceEncoding, std::unique_ptr<ByteCodecTable>> tables;
    const auto found = tables.find(encoding);
    if (found != tables.end())
        return found->second.get();
    std::unique_ptr<ByteCodecTable> table;
    ByteCodePoints codePoints;
    if (CodePointsOf(encoding, codePoints)) {
        table = std::make_unique<ByteCodecTable>();
        table->Fill(codePoints);
    }
    const ByteCodecTable* result = table.get();
    tables.emplace(encoding, std::move(table));
    return result;
}

char LowerAscii(char c)
{
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool IsAsciiAlnum(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

// A codec name as Python's registry compares it: lower case, each run of
// characters other than letters, digits and "." one "_", none at the ends
// ("--Latin-1--" is "latin_1").
std::string CodecNameKey(std::string_view name)
{
    std::string key;
    bool punctuation = false;
    for (char c : name) {
        if (IsAsciiAlnum(c) || c == '.') {
            if (punctuation && !key.empty())
                key += '_';
            key += LowerAscii(c);
            punctuation = false;
        } else {
            punctuation = true;
        }
    }
    return key;
}

// Whether a list of codec names (a module name, then its aliases, separated
// by spaces) holds the name of registry key key: only an alias is also
// looked up with "." as "_".
bool CodecNamesHold(std::string_view names, const std::string& key)
{
    std::string undotted = key;
    std::replace(undotted.begin(), undotted.end(), '.', '_');
    for (bool module = true; !names.empty(); module = false) {
        const size_t space = names.find(' ');
        const std::string_view spelling = names.substr(0, space);
        if (spelling == key || (!module && spelling == undotted))
            return true;
        names.remove_prefix(space == std::string_view::npos ? names.size() : space + 1);
    }
    return false;
}

// The coding a declaration names, found as Python finds it. Its tokenizer
// reads the first 12 characters, in lower case with "_" as "-": "utf-8",
// "latin-1", "iso-8859-1", "iso-latin-1", and those followed by "-" and
// anything, are UTF-8 and ISO-8859-1. Any other name goes to the codec
// registry: an alias of a codec (also with "." as "_"), or a codec's own
// module name. False when Python knows no such coding or the editor can't
// read it; pythonKnows tells the two apart.
bool CodingFromName(std::string_view name, SourceEncoding& encoding, bool& pythonKnows)
{
    pythonKnows = true;
    std::string head;
    for (size_t i = 0; i < name.size() && i < 12; ++i)
        head += name[i] == '_' ? '-' : LowerAscii(name[i]);
    // The spelling, or the spelling, "-" and anything.
    const auto is = [&](const char* spelling) {
        const size_t length = std::strlen(spelling);
        return head == spelling ||
               (head.compare(0, length, spelling) == 0 && head.size() > length && head[length] == '-');
    };
    if (is("utf-8")) {
        encoding = SourceEncoding::Utf8;
        return true;
    }
    if (is("latin-1") || is("iso-8859-1") || is("iso-latin-1")) {
        encoding = SourceEncoding::Latin1;
        return true;
    }
    const std::string key = CodecNameKey(name);
    for (const CodingRow& row : kCodings) {
        if (CodecNamesHold(row.pythonNames, key)) {
            encoding = row.encoding;
            return row.encoding == SourceEncoding::Utf8 || CodecTable(row.encoding);
        }
    }
    pythonKnows = std::any_of(std::begin(kPythonOnlyCodings), std::end(kPythonOnlyCodings),
                              [&](const char* names) { return CodecNamesHold(names, key); });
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
            coding.known = CodingFromName(coding.name, coding.encoding, coding.nameKnown);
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

// The length of the valid UTF-8 sequence at i, or 0. Overlong forms,
// surrogates and code points above U+10FFFF are not valid: the toolkit's
// converter takes all three, Python refuses them.
size_t Utf8SequenceAt(std::string_view s, size_t i)
{
    const auto byte = [&](size_t k) { return static_cast<unsigned char>(s[k]); };
    const unsigned char b0 = byte(i);
    size_t length;
    char32_t c;
    if (b0 < 0x80) {
        return 1;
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
    return length;
}

}  // namespace

const char* SourceEncodingName(SourceEncoding encoding)
{
    return RowOf(encoding).name;
}

std::vector<std::string> OneByteCodingNames()
{
    std::vector<std::string> names;
    for (const CodingRow& row : kCodings)
        if (row.encoding != SourceEncoding::Utf8)
            names.emplace_back(row.pythonNames, std::strcspn(row.pythonNames, " "));
    return names;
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
        const wxString name = wxString::FromUTF8(declared.name);
        decoded.refusal =
            declared.nameKnown
                ? wxString::Format(_("it declares the coding \"%s\", which the source editor cannot read or write."),
                                   name)
                : wxString::Format(_("it declares the coding \"%s\", but no coding has that name."), name);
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
        decoded.text += table->utf8[static_cast<unsigned char>(b)];
    return decoded;
}

// The coding the text is saved in: the one it was read in, unless the user
// declared another.
static SourceEncoding SavedSourceEncoding(std::string_view text, const SourceFileShape& shape)
{
    const DeclaredCoding declared = FindDeclaredCoding(text);
    if (declared.known && declared.encoding != shape.declared.value_or(shape.encoding))
        return declared.encoding;
    // Python reads a file without a declaration as UTF-8: one whose
    // declaration the user took out goes on running.
    if (!declared.declared && shape.declared && shape.undeclaredIsUtf8)
        return SourceEncoding::Utf8;
    return shape.encoding;
}

bool EncodeSourceText(std::string_view text, const SourceFileShape& shape, std::string& bytes, wxString* error)
{
    bytes.clear();
    const bool addLineEnd = shape.finalLineEnd && !text.empty() && text.back() != '\n' && text.back() != '\r';
    const SourceEncoding encoding = SavedSourceEncoding(text, shape);
    const ByteCodecTable* table = CodecTable(encoding);
    if (!table) {
        bytes.reserve(text.size() + 5);
        if (shape.byteOrderMark)
            bytes += "\xEF\xBB\xBF";
        bytes += text;
    } else {
        bytes.reserve(text.size() + 2);
        // Line by line (CR LF is one line end), each line's characters
        // through the toolkit's converter; bytes that are no UTF-8 become
        // characters of its private-use area, which no one-byte coding holds.
        static const wxMBConvUTF8 lenient(wxMBConvUTF8::MAP_INVALID_UTF8_TO_PUA);
        std::vector<wchar_t> wide;
        int lineNumber = 1;
        size_t start = 0;
        while (start < text.size()) {
            size_t end = text.find_first_of("\r\n", start);
            end = end == std::string_view::npos ? text.size() : end + (text.compare(end, 2, "\r\n") == 0 ? 2 : 1);
            const std::string_view line = text.substr(start, end - start);
            const size_t length = lenient.ToWChar(nullptr, 0, line.data(), line.size());
            if (length == wxCONV_FAILED) {
                wide.assign(1, wchar_t(0xFFFD));
            } else {
                wide.resize(length);
                if (length > 0)
                    lenient.ToWChar(wide.data(), wide.size(), line.data(), line.size());
            }
            for (wchar_t w : wide) {
                const char32_t c = static_cast<char32_t>(w);
                const int b = table->ByteOf(c);
                if (b < 0) {
                    if (error) {
                        *error = wxString::Format(
                            _("The character '%s' (U+%04X) on line %d cannot be stored in %s, "
                              "the encoding of this file. The file was not saved."),
                            wxString(wxUniChar(static_cast<unsigned>(c))), static_cast<unsigned>(c), lineNumber,
                            SourceEncodingName(encoding));
                    }
                    bytes.clear();
                    return false;
                }
                bytes += static_cast<char>(b);
            }
            ++lineNumber;
            start = end;
        }
    }
    if (addLineEnd)
        bytes += shape.lineEnd;
    return true;
}


wxString SourceLineText(std::string_view utf8)
{
    // Decoded here rather than by the toolkit's converter: that one stops
    // at a NUL when asked for a line, and takes overlong forms, surrogates
    // and code points above U+10FFFF, which its encoder then asserts on.
    if (std::all_of(utf8.begin(), utf8.end(), [](char b) { return static_cast<unsigned char>(b) < 0x80; }))
        return WideFromUtf8(utf8);
    std::wstring wide;
    wide.reserve(utf8.size());
    size_t i = 0;
    while (i < utf8.size()) {
        const auto b0 = static_cast<unsigned char>(utf8[i]);
        if (b0 < 0x80) {
            wide += static_cast<wchar_t>(b0);
            ++i;
            continue;
        }
        const size_t length = Utf8SequenceAt(utf8, i);
        if (length == 0) {
            wide += static_cast<wchar_t>(0xFFFD);
            ++i;
            continue;
        }
        char32_t c = b0 & (length == 2 ? 0x1F : length == 3 ? 0x0F : 0x07);
        for (size_t k = 1; k < length; ++k)
            c = (c << 6) | (static_cast<unsigned char>(utf8[i + k]) & 0x3F);
        wide += static_cast<wchar_t>(c);
        i += length;
    }
    return wxString(wide);
}

SourceLines SourceTextLines(std::string_view utf8)
{
    SourceLines lines;
    size_t start = 0;
    for (;;) {
        const size_t end = utf8.find_first_of("\r\n", start);
        lines.push_back(SourceLineText(utf8.substr(start, end == std::string_view::npos ? end : end - start)));
        if (end == std::string_view::npos)
            break;
        start = end + (utf8.compare(end, 2, "\r\n") == 0 ? 2 : 1);
    }
    return lines;
}

bool DecodedSourceLines(std::string bytes, SourceLines* lines)
{
    const DecodedSource decoded = DecodeSourceBytes(std::move(bytes));
    if (!decoded.refusal.empty())
        return false;
    *lines = SourceTextLines(decoded.text);
    return true;
}
