// XPM pictures: C source whose string literals hold, in order, the values
// "width height colours characters-per-pixel", one line per colour (its
// characters, then "c" and the colour; "None" for transparent) and one line
// of characters per row. Comments and everything outside the strings are
// skipped; the strings are read one at a time, so a file can make the
// decoder keep no more than its colour table.
#include "imageimport/Decoders.h"

#include <wx/colour.h>
#include <wx/gdicmn.h>
#include <wx/intl.h>

#include <array>
#include <cctype>
#include <string>
#include <unordered_map>

namespace imageimport {

namespace {

class XpmStrings
{
public:
    XpmStrings(const uint8_t* data, size_t size) : m_data(data), m_size(size) {}

    // The next string literal, escapes resolved; false at the end.
    bool Next(std::string* text)
    {
        while (m_at < m_size) {
            const uint8_t c = m_data[m_at];
            if (c == '/' && m_at + 1 < m_size && m_data[m_at + 1] == '*') {
                m_at += 2;
                while (m_at + 1 < m_size && !(m_data[m_at] == '*' && m_data[m_at + 1] == '/'))
                    ++m_at;
                m_at += 2;
            } else if (c == '/' && m_at + 1 < m_size && m_data[m_at + 1] == '/') {
                while (m_at < m_size && m_data[m_at] != '\n')
                    ++m_at;
            } else if (c == '"') {
                ++m_at;
                text->clear();
                while (m_at < m_size && m_data[m_at] != '"') {
                    if (m_data[m_at] == '\\' && m_at + 1 < m_size)
                        ++m_at;
                    text->push_back(static_cast<char>(m_data[m_at++]));
                }
                if (m_at >= m_size)
                    return false;  // an unterminated string
                ++m_at;
                return true;
            } else {
                ++m_at;
            }
        }
        return false;
    }

private:
    const uint8_t* m_data;
    size_t m_size;
    size_t m_at = 0;
};

// A number of at most seven digits at the front of text, after blanks.
bool ReadNumber(const std::string& text, size_t* at, long* value)
{
    while (*at < text.size() && isspace(static_cast<unsigned char>(text[*at])))
        ++*at;
    size_t digits = 0;
    *value = 0;
    while (*at < text.size() && isdigit(static_cast<unsigned char>(text[*at])) && digits < 7) {
        *value = *value * 10 + (text[*at] - '0');
        ++*at;
        ++digits;
    }
    return digits > 0 && !(*at < text.size() && isdigit(static_cast<unsigned char>(text[*at])));
}

int HexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    c = static_cast<char>(tolower(static_cast<unsigned char>(c)));
    return c >= 'a' && c <= 'f' ? c - 'a' + 10 : -1;
}

struct XpmColour
{
    uint8_t red = 0, green = 0, blue = 0, alpha = 255;
};

// The colours every X server knows that pictures use most, for a toolkit
// without its colour table at hand.
struct NamedColour
{
    const char* name;
    uint8_t red, green, blue;
};
const NamedColour kNamedColours[] = {
    {"black", 0, 0, 0},       {"white", 255, 255, 255}, {"red", 255, 0, 0},       {"green", 0, 255, 0},
    {"blue", 0, 0, 255},      {"yellow", 255, 255, 0},  {"cyan", 0, 255, 255},    {"magenta", 255, 0, 255},
    {"gray", 190, 190, 190},  {"grey", 190, 190, 190},  {"navy", 0, 0, 128},      {"maroon", 176, 48, 96},
    {"orange", 255, 165, 0},  {"brown", 165, 42, 42},   {"purple", 160, 32, 240}, {"pink", 255, 192, 203},
};

// A colour as XPM writes it: "None", "#" and hexadecimal digits, or a
// name. An unknown name gives black.
XpmColour ParseColour(const std::string& text)
{
    XpmColour colour;
    std::string name;
    for (char c : text)
        name.push_back(static_cast<char>(tolower(static_cast<unsigned char>(c))));
    if (name == "none" || name == "transparent") {
        colour.alpha = 0;
        return colour;
    }
    if (!name.empty() && name[0] == '#') {
        const size_t digits = name.size() - 1;
        if (digits == 0 || digits % 3 != 0 || digits > 12)
            return colour;
        const size_t each = digits / 3;
        uint8_t parts[3];
        for (int part = 0; part < 3; ++part) {
            unsigned long value = 0;
            for (size_t i = 0; i < each; ++i) {
                const int digit = HexDigit(name[1 + part * each + i]);
                if (digit < 0)
                    return XpmColour();
                value = value * 16 + static_cast<unsigned long>(digit);
            }
            // The top eight bits; one digit stands for itself twice.
            parts[part] = static_cast<uint8_t>(each == 1 ? value * 17 : value >> (4 * each - 8));
        }
        colour.red = parts[0];
        colour.green = parts[1];
        colour.blue = parts[2];
        return colour;
    }
    // "gray0" ... "gray100" and "grey0" ... "grey100".
    if ((name.compare(0, 4, "gray") == 0 || name.compare(0, 4, "grey") == 0) && name.size() > 4) {
        size_t at = 4;
        long level = 0;
        if (ReadNumber(name, &at, &level) && at == name.size() && level <= 100) {
            // As X does: gray50 is 127.
            const uint8_t value = static_cast<uint8_t>((level * 255 + 49) / 100);
            colour.red = colour.green = colour.blue = value;
            return colour;
        }
    }
    for (const NamedColour& named : kNamedColours)
        if (name == named.name) {
            colour.red = named.red;
            colour.green = named.green;
            colour.blue = named.blue;
            return colour;
        }
    if (wxTheColourDatabase) {
        const wxColour known = wxTheColourDatabase->Find(wxString::FromUTF8(text.c_str()));
        if (known.IsOk()) {
            colour.red = known.Red();
            colour.green = known.Green();
            colour.blue = known.Blue();
        }
    }
    return colour;
}

// The colour of a colour line after its characters: the value after "c",
// else after "g", "g4" or "m"; a value may hold blanks ("light grey").
XpmColour ColourOfLine(const std::string& rest)
{
    std::vector<std::string> words;
    size_t at = 0;
    while (at < rest.size()) {
        while (at < rest.size() && isspace(static_cast<unsigned char>(rest[at])))
            ++at;
        const size_t start = at;
        while (at < rest.size() && !isspace(static_cast<unsigned char>(rest[at])))
            ++at;
        if (at > start)
            words.push_back(rest.substr(start, at - start));
    }
    auto isKey = [](const std::string& word) {
        return word == "c" || word == "m" || word == "g" || word == "g4" || word == "s";
    };
    for (const char* wanted : {"c", "g", "g4", "m"}) {
        for (size_t i = 0; i < words.size(); ++i) {
            if (words[i] != wanted)
                continue;
            std::string value;
            for (size_t j = i + 1; j < words.size() && !isKey(words[j]); ++j)
                value += (value.empty() ? "" : " ") + words[j];
            if (!value.empty())
                return ParseColour(value);
        }
    }
    // Lines without a key: the colour alone.
    return words.empty() ? XpmColour() : ParseColour(words.back());
}

const size_t kMaxCharsPerPixel = 8;
// More colours than any picture uses, few enough that the table stays small.
const long kMaxXpmColours = 1L << 20;

}  // namespace

bool DecodeXpm(const uint8_t* data, size_t size, Pixels* pixels, wxString* error)
{
    XpmStrings strings(data, size);
    std::string line;
    long width = 0, height = 0, colours = 0, perPixel = 0;
    size_t at = 0;
    if (!strings.Next(&line) || !ReadNumber(line, &at, &width) || !ReadNumber(line, &at, &height) ||
        !ReadNumber(line, &at, &colours) || !ReadNumber(line, &at, &perPixel) || colours <= 0 || colours > kMaxXpmColours || perPixel <= 0 ||
        static_cast<size_t>(perPixel) > kMaxCharsPerPixel) {
        *error = DamagedMessage("XPM");
        return false;
    }
    const size_t cpp = static_cast<size_t>(perPixel);
    std::vector<XpmColour> table;
    // One character per pixel, by far the most common, is looked up
    // directly; longer keys in a map.
    std::array<int, 256> single;
    single.fill(-1);
    std::unordered_map<std::string, int> keyed;
    for (long i = 0; i < colours; ++i) {
        if (!strings.Next(&line) || line.size() < cpp) {
            *error = DamagedMessage("XPM");
            return false;
        }
        const int index = static_cast<int>(table.size());
        table.push_back(ColourOfLine(line.substr(cpp)));
        if (cpp == 1)
            single[static_cast<uint8_t>(line[0])] = index;
        else
            keyed[line.substr(0, cpp)] = index;
    }
    // Every pixel takes its characters in the file.
    if (width > 0 && height > 0 && static_cast<unsigned long>(width) * static_cast<unsigned long>(height) > size / cpp) {
        *error = DamagedMessage("XPM");
        return false;
    }
    if (!pixels->Allocate(width, height, error))
        return false;
    std::string key;
    for (int y = 0; y < pixels->height; ++y) {
        if (!strings.Next(&line) || line.size() < static_cast<size_t>(pixels->width) * cpp) {
            *error = DamagedMessage("XPM");
            return false;
        }
        for (int x = 0; x < pixels->width; ++x) {
            int index = -1;
            if (cpp == 1) {
                index = single[static_cast<uint8_t>(line[static_cast<size_t>(x)])];
            } else {
                key.assign(line, static_cast<size_t>(x) * cpp, cpp);
                auto found = keyed.find(key);
                index = found == keyed.end() ? -1 : found->second;
            }
            if (index < 0)
                continue;  // an undeclared colour stays black
            const XpmColour& c = table[static_cast<size_t>(index)];
            pixels->Set(x, y, c.red, c.green, c.blue, c.alpha);
        }
    }
    return true;
}

}  // namespace imageimport
