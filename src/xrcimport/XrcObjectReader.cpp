/*
 * Turns the properties of one XRC object into values the designer's items can store. The
 * constructor collects the property elements meant for this platform; the typed readers then look
 * one up through Find, which marks it as taken, and get its text through ValueOf, which adds to a
 * running count of text read. A missing property gives the caller's default or an empty value, and
 * whatever cannot be kept as written is adjusted or dropped with a note in the conversion result.
 * ReadCommon applies the settings shared by the window items. NoteUntaken has to come after all
 * other reads, because it reports every property nobody has asked for by then.
 */
#include "xrcimport/XrcObjectReader.h"

#include "items/SizerChildItem.h"
#include "items/WindowItem.h"
#include "items/WindowWriters.h"
#include "model/FlagTable.h"
#include "model/Latin9.h"
#include "xrcimport/XrcNames.h"
#include "xrcimport/XrcSource.h"
#include "xrcimport/XrcText.h"

#include <wx/intl.h>
#include <wx/tokenzr.h>
#include <wx/xml/xml.h>

#include <algorithm>
#include <cmath>

namespace {

// ---- Numbers -------------------------------------------------------------------------------

// A whole decimal number with an optional sign, blanks around it allowed;
// false when the text is none. A number too large for any bound is held at
// a value past every bound, so that it is brought to the nearest end of its
// range like any other number out of range.
bool ParseWhole(wxString text, long long* value)
{
    // Past every range and an int, and still far from overflow when
    // multiplied into pixels.
    const long long kHeld = 1LL << 40;
    // The text is a copy, so trimming leaves the caller's string as it was for its notes.
    text.Trim(true).Trim(false);
    size_t at = 0;
    bool negative = false;
    if (at < text.length() && (text[at] == '-' || text[at] == '+')) {
        negative = text[at] == '-';
        ++at;
    }
    // An empty text or a lone sign is no number. On each failure *value stays untouched.
    if (at == text.length())
        return false;
    long long result = 0;
    for (; at < text.length(); ++at) {
        const wxUniChar c = text[at];
        if (c < '0' || c > '9')
            return false;
        // Held after every digit, so the product never exceeds about ten times kHeld however long
        // the text is. The loop still runs to the end, so a stray letter after twenty digits makes
        // the whole text fail.
        result = std::min(kHeld, result * 10 + (c.GetValue() - '0'));
    }
    *value = negative ? -result : result;
    return true;
}

// Dialog units to pixels, as the toolkit converts them.
long long DialogToPixels(long long units, int base, int unitsPerBase)
{
    // Multiplies before dividing to keep the fraction of a base: 10 units at base 7 with 4 units
    // per base give 70 / 4 = 17, where dividing first would give 14. The division drops the
    // remainder.
    return units * base / unitsPerBase;
}

// ---- Names of flags and styles ----------------------------------------------------------------

// Spellings of the sizer flags that the model stores under another name or
// not at all.
struct FlagSpelling
{
    const char* name;
    int value;
};
// SizerFlags looks here before it asks the model's own table. An entry of value 0 still counts as
// known, so such a flag adds no bits and makes no note.
const FlagSpelling kFlagSpellings[] = {
    {"wxEXPAND", SizerGrow},
    {"wxALL", SizerAll},
    {"wxALIGN_CENTER", SizerAlignCenter},
    {"wxALIGN_CENTRE", SizerAlignCenter},
    {"wxALIGN_CENTRE_HORIZONTAL", SizerAlignCenterHorizontal},
    {"wxALIGN_CENTRE_VERTICAL", SizerAlignCenterVertical},
    {"wxNORTH", SizerTop},
    {"wxUP", SizerTop},
    {"wxSOUTH", SizerBottom},
    {"wxDOWN", SizerBottom},
    {"wxWEST", SizerLeft},
    {"wxEAST", SizerRight},
    // Names of no bits: the default alignment, and a flag 3.2 has dropped.
    {"wxALIGN_LEFT", 0},
    {"wxALIGN_TOP", 0},
    {"wxALIGN_NOT", 0},
    {"wxSTRETCH_NOT", 0},
    {"wxADJUST_MINSIZE", 0},
};

// Style names that mean a name of the kind's table.
struct StyleSpelling
{
    const char* name;
    const char* stored;
};
// Style uses these only when the kind's table lacks the name as written. The stored name is then
// looked up in that same table, so a kind that has neither still gets the note about a style left
// out.
const StyleSpelling kStyleSpellings[] = {
    {"wxBORDER_NONE", "wxNO_BORDER"},
    {"wxBORDER_SUNKEN", "wxSUNKEN_BORDER"},
    {"wxBORDER_RAISED", "wxRAISED_BORDER"},
    {"wxALIGN_CENTER", "wxALIGN_CENTRE"},
    {"wxALIGN_CENTER_HORIZONTAL", "wxALIGN_CENTRE"},
    {"wxALIGN_CENTRE_HORIZONTAL", "wxALIGN_CENTRE"},
};

// Style names the kinds' tables hold but the toolkit's 3.2 loader does not
// know; the XRC writer leaves them out, and so does the import.
bool WrittenToXrc(const wxString& name)
{
    return name != wxS("wxTR_EXTENDED") && !XrcStyleNames(name).empty();
}

// Every name the writers spell for a value also sets the bits of its own
// value: the stored value is the one that reads back unchanged.
int WrittenStyle(const FlagTable& table, int value)
{
    // Repeats because the bits added in one round can make further names apply in the next. Bits
    // are only ever added, so the loop ends as soon as a round adds none.
    for (;;) {
        int spelled = value;
        table.VisitSet(value, [&](const FlagTableEntry& e) { spelled |= e.value; });
        if (spelled == value)
            return value;
        value = spelled;
    }
}

// ---- Colours ------------------------------------------------------------------------------

const char* const kStockColours[] = {"wxBLACK", "wxRED",  "wxWHITE",     "wxBLUE",
                                     "wxGREEN", "wxCYAN", "wxLIGHT_GREY"};

// Takes both cases of the letters; -1 tells the caller that the character is no hex digit.
int HexDigit(wxUniChar c)
{
    if (c >= '0' && c <= '9')
        return c.GetValue() - '0';
    if (c >= 'a' && c <= 'f')
        return c.GetValue() - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c.GetValue() - 'A' + 10;
    return -1;
}

// The stock colour name of "#RRGGBB", or empty.
wxString StockColourOf(wxString text)
{
    text.Trim(true).Trim(false);
    // Only the full six-digit form is read; a colour in another form, such as a name or "#RGB",
    // gives the empty result.
    if (text.length() != 7 || text[0] != '#')
        return wxString();
    unsigned char rgb[3];
    for (int i = 0; i < 3; ++i) {
        // The digit pairs start at positions 1, 3 and 5, after the "#". For "C0" the digits are 12
        // and 0, which makes 12 * 16 + 0 = 192.
        const int high = HexDigit(text[1 + 2 * i]);
        const int low = HexDigit(text[2 + 2 * i]);
        if (high < 0 || low < 0)
            return wxString();
        rgb[i] = static_cast<unsigned char>(high * 16 + low);
    }
    for (const char* name : kStockColours) {
        unsigned char stock[3];
        // All three parts must match exactly. A colour one step away from a stock colour is not
        // brought to the nearest one; the caller gets an empty name and notes the loss.
        if (StockColourRgb(name, stock) && stock[0] == rgb[0] && stock[1] == rgb[1] && stock[2] == rgb[2])
            return name;
    }
    return wxString();
}

// XRC font families and the designer's names for them.
struct FontFamily
{
    const char* xrc;
    const char* stored;
};
// A family that is not listed, such as "teletype", leaves the font at wxDEFAULT and is noted by
// ReadFont.
const FontFamily kFontFamilies[] = {
    {"roman", "wxROMAN"}, {"modern", "wxMODERN"}, {"script", "wxSCRIPT"}, {"swiss", "wxSWISS"}, {"default", "wxDEFAULT"},
};

}  // namespace

// Keeps notes short whatever the file holds: a text of 41 characters or more becomes its first 40
// and "...", one of 40 stays whole.
wxString XrcBrief(const wxString& text)
{
    const size_t kLongest = 40;
    if (text.length() <= kLongest)
        return text;
    return text.Left(kLongest) + wxS("...");
}

// Names an object in notes, for example wxButton "ok". Without a class attribute the element's own
// name stands in, and without a name the quoted part is dropped. The object must not be null.
wxString XrcObjectDescription(const wxXmlNode* object)
{
    wxString where = XrcBrief(object->GetAttribute(wxS("class")));
    if (where.empty())
        where = XrcBrief(object->GetName());
    const wxString name = object->GetAttribute(wxS("name"));
    if (!name.empty())
        where << wxS(" \"") << XrcBrief(name) << wxS("\"");
    return where;
}

// Keeps pointers into the XML tree, so the tree must outlive the reader. The object's attributes
// count as text read here, once, since the readers of attributes do not count them again.
XrcObjectReader::XrcObjectReader(const wxXmlNode* object, long version, const XrcImportOptions& options,
                                 XrcConversion& out, size_t& textRead, const wxXmlNode* holding)
    : m_object(object), m_holding(holding), m_version(version), m_options(options), m_out(out), m_textRead(textRead)
{
    for (const wxXmlAttribute* attribute = object->GetAttributes(); attribute; attribute = attribute->GetNext())
        m_textRead += attribute->GetValue().length();
    // Child objects are left out because they are no properties, and elements for other platforms
    // because they must neither be found by name nor be reported as left out.
    for (const wxXmlNode* child = object->GetChildren(); child; child = child->GetNext())
        if (child->GetType() == wxXML_ELEMENT_NODE && !IsObjectNode(child) && IsForThisPlatform(child))
            m_properties.push_back(child);
    // Runs parallel to m_properties by index, so the two must keep the same length and order.
    m_taken.assign(m_properties.size(), false);
}

wxString XrcObjectReader::ClassName() const { return m_object->GetAttribute(wxS("class")); }
wxString XrcObjectReader::Name() const { return m_object->GetAttribute(wxS("name")); }

// Built on the first call and kept, since one object can make many notes. An object read with a
// holding one is described as "... of ...", which helps to find it when it has no name of its own.
const wxString& XrcObjectReader::Where() const
{
    if (m_where.empty())
        m_where = m_holding ? wxString::Format(_("%s of %s"), XrcObjectDescription(m_object),
                                               XrcObjectDescription(m_holding))
                            : XrcObjectDescription(m_object);
    return m_where;
}

// Bounds the list of notes: from kMaxXrcNotes on, a note is only counted, so that the total is
// still known. Places that can make a note per name or per entry use NoteMade with a function that
// builds the text.
void XrcObjectReader::Note(const wxString& what) const
{
    if (m_out.notes.size() < kMaxXrcNotes)
        m_out.notes.push_back({Where(), what});
    else
        ++m_out.notesNotKept;
}

// Finding a property also marks it as taken, even when its value later turns out to be unusable,
// so that NoteUntaken does not report it a second time. Of two elements with the same name only
// the first is marked; the second is reported as left out.
const wxXmlNode* XrcObjectReader::Find(const char* property)
{
    // The loader reads the first element of a name; later ones go unread.
    for (size_t i = 0; i < m_properties.size(); ++i)
        if (SameAscii(m_properties[i]->GetName(), property)) {
            m_taken[i] = true;
            return m_properties[i];
        }
    return nullptr;
}

// Each call adds the length to the count again, so a value should be read once and kept by the
// caller.
wxString XrcObjectReader::ValueOf(const wxXmlNode* element)
{
    wxString value = ElementText(element);
    m_textRead += value.length();
    return value;
}

// Does not mark the property: one that is only asked after here is still reported by NoteUntaken.
bool XrcObjectReader::Has(const char* property) const
{
    for (const wxXmlNode* node : m_properties)
        if (SameAscii(node->GetName(), property))
            return true;
    return false;
}

// For a property that needs no reading but is dealt with: the mark left by Find keeps NoteUntaken
// silent about it.
void XrcObjectReader::Take(const char* property) { Find(property); }

// Only notes the loss and leaves the text unchanged.
void XrcObjectReader::CheckStorable(const wxString& text, const char* property) const
{
    if (!IsLatin9(text))
        NoteMade([&] {
            return wxString::Format(_("\"%s\" holds characters a resource file cannot store; they are saved as \"?\""),
                                    property);
        });
}

// The text is unescaped by the rules of the file's version first, so the check sees the characters
// that are really stored. The default applies only when the element is missing; an element that is
// there but empty gives an empty text.
wxString XrcObjectReader::Text(const char* property, const wxString& def)
{
    const wxXmlNode* node = Find(property);
    if (!node)
        return def;
    const wxString text = UnescapeXrcText(ValueOf(node), m_version);
    CheckStorable(text, property);
    return text;
}

// Gives the text as the file has it, neither unescaped nor checked for characters that cannot be
// stored.
wxString XrcObjectReader::Raw(const char* property, const wxString& def)
{
    const wxXmlNode* node = Find(property);
    return node ? ValueOf(node) : def;
}

bool XrcObjectReader::Bool(const char* property, bool def)
{
    const wxXmlNode* node = Find(property);
    if (!node)
        return def;
    const wxString text = ValueOf(node);
    // An empty element counts as missing. Otherwise only "1" is true, so "true" reads as false.
    return text.empty() ? def : text == wxS("1");
}

int XrcObjectReader::Number(const char* property, int def, XrcRange range)
{
    const wxXmlNode* node = Find(property);
    if (!node)
        return def;
    long long value = 0;
    const wxString text = ValueOf(node);
    // An empty element fails here too, so it gives the default with a note, while a missing one
    // gives it silently. The default is returned without a check against the range.
    if (!ParseWhole(text, &value)) {
        Note(wxString::Format(_("\"%s\" is no number (\"%s\"); %d was used"), property, XrcBrief(text), def));
        return def;
    }
    // With a range of 0 to 100, "250" becomes 100 and "-3" becomes 0, each with a note. The
    // comparison comes before the cast to int, because ParseWhole can return values larger than an
    // int.
    if (value < range.min || value > range.max) {
        const int kept = value < range.min ? range.min : range.max;
        Note(wxString::Format(_("\"%s\" of %s was brought to %d"), property, XrcBrief(text), kept));
        return kept;
    }
    return static_cast<int>(value);
}

int XrcObjectReader::Dimension(const char* property, int def, XrcRange range)
{
    const wxXmlNode* node = Find(property);
    if (!node)
        return def;
    const wxString given = ValueOf(node);
    wxString text = given;
    text.Trim(true).Trim(false);
    // A trailing "d" marks dialog units; it has to go before ParseWhole, which accepts nothing but
    // digits and a sign.
    const bool dialogUnits = text.EndsWith(wxS("d"));
    if (dialogUnits)
        text.RemoveLast();
    long long value = 0;
    if (!ParseWhole(text, &value)) {
        Note(wxString::Format(_("\"%s\" is no number (\"%s\"); %d was used"), property, XrcBrief(given), def));
        return def;
    }
    // Always converts by the horizontal base: "10d" at a base of 8 gives 10 * 8 / 4 = 20 pixels.
    // The range is checked afterwards because it is meant in pixels, so one value can make two
    // notes, for the conversion and for the range.
    if (dialogUnits) {
        const long long pixels = DialogToPixels(value, m_options.dialogUnits.x, 4);
        Note(wxString::Format(_("\"%s\" of %s dialog units became %lld pixels"), property, XrcBrief(text), pixels));
        value = pixels;
    }
    if (value < range.min || value > range.max) {
        const int kept = value < range.min ? range.min : range.max;
        Note(wxString::Format(_("\"%s\" of %s was brought to %d"), property, XrcBrief(given), kept));
        return kept;
    }
    return static_cast<int>(value);
}

XrcSize XrcObjectReader::Size(const char* property)
{
    XrcSize size;
    const wxXmlNode* node = Find(property);
    if (!node)
        return size;
    const wxString given = ValueOf(node);
    wxString text = given;
    text.Trim(true).Trim(false);
    // An empty size means the default and needs no note, unlike a text that is no number.
    if (text.empty())
        return size;
    const bool dialogUnits = text.EndsWith(wxS("d"));
    if (dialogUnits)
        text.RemoveLast();
    // As the loader reads it: a single number stands for both sides.
    long long sides[2] = {0, 0};
    // Without a comma both calls return the whole text, so "100" gives 100 by 100. The "d" is
    // already gone from the end and holds for both sides. If either part is no number, the whole
    // size stays default.
    if (!ParseWhole(text.BeforeFirst(','), &sides[0]) || !ParseWhole(text.AfterLast(','), &sides[1])) {
        Note(wxString::Format(_("\"%s\" is no size (\"%s\"); the default size was used"), property, XrcBrief(given)));
        return size;
    }
    bool changed = false;
    int* stored[2] = {&size.width, &size.height};
    bool* isDefault[2] = {&size.defaultWidth, &size.defaultHeight};
    for (int i = 0; i < 2; ++i) {
        long long side = sides[i];
        // -1 asks for the default of this side and is skipped before the conversion, so that it is
        // not scaled like a length. Other negative sides become the default as well, but are
        // noted.
        if (side == -1)
            continue;
        if (side < 0) {
            changed = true;
            continue;
        }
        // Width has 4 units to its base and height 8: "80,20d" at bases of 8 and 16 becomes 160 by
        // 40 pixels.
        if (dialogUnits)
            side = DialogToPixels(side, i == 0 ? m_options.dialogUnits.x : m_options.dialogUnits.y, i == 0 ? 4 : 8);
        // Negative sides never get this far, so only the upper end needs a check.
        if (side > kSideRange.max) {
            side = kSideRange.max;
            changed = true;
        }
        *stored[i] = static_cast<int>(side);
        *isDefault[i] = false;
    }
    // Shows what was really kept, with -1 for a default side. A size in dialog units therefore
    // needs just one note, even when a side was also cut to the limit.
    const wxString result = wxString::Format("%d,%d", size.defaultWidth ? -1 : size.width,
                                             size.defaultHeight ? -1 : size.height);
    if (dialogUnits)
        Note(wxString::Format(_("\"%s\" of %s in dialog units became %s pixels"), property, XrcBrief(given), result));
    else if (changed)
        Note(wxString::Format(_("\"%s\" of %s became %s"), property, XrcBrief(given), result));
    return size;
}

wxArrayString XrcObjectReader::Content()
{
    wxArrayString entries;
    const wxXmlNode* content = Find("content");
    if (!content)
        return entries;
    // Entries keep the file's order, and an empty item becomes an empty entry, so the positions of
    // those after it do not shift. Items for other platforms are skipped without a note.
    for (const wxXmlNode* item = content->GetChildren(); item; item = item->GetNext()) {
        if (item->GetType() != wxXML_ELEMENT_NODE || item->GetName() != wxS("item") || !IsForThisPlatform(item))
            continue;
        const wxString entry = ValueOf(item);
        CheckStorable(entry, "content");
        entries.Add(entry);
    }
    return entries;
}

int XrcObjectReader::Style(const FlagTable& table)
{
    const wxXmlNode* node = Find("style");
    if (!node)
        return 0;
    int value = 0;
    // Blanks and line breaks separate names as "|" does, and runs of separators yield no empty
    // names, so "wxA | wxB" gives just the two names.
    wxStringTokenizer names(ValueOf(node), wxS("| \t\r\n"), wxTOKEN_STRTOK);
    while (names.HasMoreTokens()) {
        wxString name = names.GetNextToken();
        if (name == wxS("0"))
            continue;
        const FlagTableEntry* entry = table.FindByName(name);
        // The name as written wins; once an entry is found, the remaining spellings are passed
        // over.
        for (const StyleSpelling& spelling : kStyleSpellings)
            if (!entry && SameAscii(name, spelling.name))
                entry = table.FindByName(spelling.stored);
        // Tests the name in the table, not the one in the file, so that another spelling is judged
        // by the style it stands for.
        if (entry && WrittenToXrc(entry->name))
            value |= entry->value;
        else
            NoteMade([&] {
                return wxString::Format(_("style %s was left out: the designer has no such style for a %s"),
                                        XrcBrief(name), ClassName());
            });
    }
    return WrittenStyle(table, value);
}

int XrcObjectReader::SizerFlags()
{
    const wxXmlNode* node = Find("flag");
    if (!node)
        return 0;
    int value = 0;
    wxStringTokenizer names(ValueOf(node), wxS("| \t\r\n"), wxTOKEN_STRTOK);
    while (names.HasMoreTokens()) {
        const wxString name = names.GetNextToken();
        if (name == wxS("0"))
            continue;
        bool known = false;
        for (const FlagSpelling& spelling : kFlagSpellings)
            if (SameAscii(name, spelling.name)) {
                value |= spelling.value;
                known = true;
            }
        // The model's table is asked only for names the spellings do not cover. "wxALL|wxEXPAND"
        // is settled by the spellings alone and gives SizerAll | SizerGrow.
        if (!known) {
            const FlagTableEntry* entry = SizerFlagNames().FindByName(name);
            if (entry) {
                value |= entry->value;
                known = true;
            }
        }
        if (!known)
            NoteMade([&] {
                return wxString::Format(_("sizer flag %s was left out: the designer has no such flag"), XrcBrief(name));
            });
    }
    return value;
}

// Changes a setting only where the file asks for something, so the item keeps its own values for
// all that is missing, empty or refused.
void XrcObjectReader::ReadCommon(WindowItem& item)
{
    const wxString tooltip = Text("tooltip");
    if (!tooltip.empty())
        item.Settings().tooltip = tooltip;
    if (!Bool("enabled", true))
        item.Settings().disabled = true;
    if (Bool("hidden", false))
        item.Settings().hidden = true;
    for (const char* property : {"fg", "bg"}) {
        const wxXmlNode* node = Find(property);
        if (!node)
            continue;
        const wxString colour = StockColourOf(ValueOf(node));
        if (colour.empty()) {
            // Takes the text from ElementText, because ValueOf has already counted it once.
            Note(wxString::Format(_("colour %s \"%s\" was left out: the designer offers only the stock colours"),
                                  property, XrcBrief(ElementText(node))));
            continue;
        }
        WindowSettings& settings = item.Settings();
        // The first letter tells "fg" from "bg"; another property added to the list above would
        // end up as the background.
        if (property[0] == 'f') {
            settings.foregroundSet = true;
            settings.foreground = colour;
        } else {
            settings.backgroundSet = true;
            settings.background = colour;
        }
    }
    if (const wxXmlNode* font = Find("font"))
        ReadFont(item, font);
    wxString subclass;
    // The subclass is an attribute of the object, not a property element, so it bypasses Find and
    // the marks. It is written into generated code as a class name and must pass the identifier
    // rule for that kind.
    if (m_object->GetAttribute(wxS("subclass"), &subclass) && !subclass.empty()) {
        if (IsImportableName(subclass, CodeNameKind::ClassName)) {
            item.Settings().customClass = true;
            item.Settings().customClassName = subclass;
        } else {
            Note(wxString::Format(_("the class \"%s\" is no identifier of every output language; the toolkit "
                                    "class is used"),
                                  XrcBrief(subclass)));
        }
    }
}

void XrcObjectReader::ReadFont(WindowItem& item, const wxXmlNode* font)
{
    WindowSettings& settings = item.Settings();
    // Starts from a complete font, so that parts missing from the file leave usable values behind.
    settings.customFont = true;
    settings.fontSize = 12;
    settings.fontFamily = "wxDEFAULT";
    settings.fontStyle = "wxNORMAL";
    bool bold = false;
    bool italic = false;
    bool sized = false;
    for (const wxXmlNode* part = font->GetChildren(); part; part = part->GetNext()) {
        if (part->GetType() != wxXML_ELEMENT_NODE || !IsForThisPlatform(part))
            continue;
        wxString text = ValueOf(part);
        text.Trim(true).Trim(false);
        const wxString name = part->GetName();
        if (name == wxS("size")) {
            double points = 0;
            // ToCDouble expects a point as decimal sign whatever the locale, as the file is
            // written the same everywhere. The finite test keeps infinities and NaN away from the
            // rounding and the cast below.
            const bool number = text.ToCDouble(&points) && std::isfinite(points);
            if (number && points < 0) {
                // The toolkit's default size (generators write -1): as if
                // the size were missing.
            } else if (number) {
                // Rounds first, then brings the size into the range. Comparing with the size as
                // read notes each change: 10.5 becomes 11 with a note, while a whole size within
                // the range makes none.
                const double kept = std::min<double>(std::max<double>(std::round(points), kFontSizeRange.min),
                                                     kFontSizeRange.max);
                if (kept != points)
                    Note(wxString::Format(_("font size %s became %d"), XrcBrief(text), static_cast<int>(kept)));
                settings.fontSize = static_cast<int>(kept);
                sized = true;
            } else {
                Note(wxString::Format(_("font size \"%s\" is no number"), XrcBrief(text)));
            }
        } else if (name == wxS("weight")) {
            long weight = 0;
            // A numeric weight counts as bold from 600 on: "700" is bold, "500" is not. Other
            // weights are not told apart from normal.
            bold = text == wxS("bold") || text == wxS("heavy") || text == wxS("extrabold") || text == wxS("semibold") ||
                   (text.ToLong(&weight) && weight >= 600);
        } else if (name == wxS("style")) {
            italic = text == wxS("italic") || text == wxS("slant");
        } else if (name == wxS("family")) {
            bool known = false;
            for (const FontFamily& family : kFontFamilies)
                if (SameAscii(text, family.xrc)) {
                    settings.fontFamily = family.stored;
                    known = true;
                }
            if (!known)
                Note(wxString::Format(_("font family \"%s\" became the default family"), XrcBrief(text)));
        } else {
            Note(wxString::Format(_("font setting \"%s\" was left out"), XrcBrief(name)));
        }
    }
    // Also reached after a negative size or one that is no number, since neither sets sized and
    // the 12 points from the start remain.
    if (!sized)
        Note(_("the font has no size; 12 points were used"));
    if (bold && italic)
        Note(_("the font is bold and italic; the designer keeps it bold"));
    // One field holds the style, so bold and italic exclude each other, and bold is tested first.
    settings.fontStyle = bold ? "wxBOLD" : italic ? "wxITALIC" : "wxNORMAL";
}

// Call this last: a property read afterwards would already have been reported as left out. It
// covers settings the import does not know as well as repeated elements, of which Find marks only
// the first.
void XrcObjectReader::NoteUntaken()
{
    for (size_t i = 0; i < m_properties.size(); ++i)
        if (!m_taken[i])
            NoteMade([&] { return wxString::Format(_("\"%s\" was left out"), XrcBrief(m_properties[i]->GetName())); });
}
