// Reads the properties of one XRC object as the toolkit's loader reads them,
// keeps track of which it took, and notes what it had to leave out or
// change. The conversion makes one reader per object it turns into an item.
#pragma once

#include "xrcimport/XrcConversion.h"

#include <wx/arrstr.h>
#include <wx/string.h>

#include <vector>

class FlagTable;
class WindowItem;
class wxXmlNode;

// A size as the designer stores it.
struct XrcSize
{
    int width = -1;
    int height = -1;
    bool defaultWidth = true;
    bool defaultHeight = true;
};

// Numbers the designer keeps within these bounds.
struct XrcRange
{
    int min;
    int max;
};
constexpr XrcRange kProportionRange{0, 1000};
constexpr XrcRange kBorderRange{0, 1000};
constexpr XrcRange kGapRange{0, 1000};
constexpr XrcRange kGridCountRange{0, 1000};
constexpr XrcRange kSideRange{0, 10000};
constexpr XrcRange kFontSizeRange{1, 1000};
constexpr XrcRange kIntRange{-2147483647 - 1, 2147483647};

// Notes kept of one conversion; the rest are counted. A file can hold a
// note's cause hundreds of thousands of times, so past this number a note
// is not even made.
constexpr size_t kMaxXrcNotes = 10000;

class XrcObjectReader
{
public:
    // textRead counts the characters of every value and attribute read, so
    // that the caller can stop an object that grows through its references
    // into more text than any dialog holds.
    // A sizeritem's notes name the object it holds as well. Notes go into
    // out (kept or counted).
    XrcObjectReader(const wxXmlNode* object, long version, const XrcImportOptions& options, XrcConversion& out,
                    size_t& textRead, const wxXmlNode* holding = nullptr);

    const wxXmlNode* Node() const { return m_object; }
    wxString ClassName() const;
    // The "name" attribute.
    wxString Name() const;
    // The object by class and name, as notes show it.
    const wxString& Where() const;
    void Note(const wxString& what) const;
    // A note made only while notes are kept (make gives its text).
    template <class Make>
    void NoteMade(const Make& make) const
    {
        if (m_out.notes.size() < kMaxXrcNotes)
            Note(make());
        else
            ++m_out.notesNotKept;
    }

    bool Has(const char* property) const;
    // Marks a property as taken without reading it.
    void Take(const char* property);

    // The user's text (label, value, tooltip) with the loader's escapes
    // undone; def when the property is missing.
    wxString Text(const char* property, const wxString& def = wxString());
    // The value as it stands.
    wxString Raw(const char* property, const wxString& def = wxString());
    // "1" is true, any other value false; def when missing.
    bool Bool(const char* property, bool def);
    // A whole number within range; def when missing. A number that is no
    // number or does not fit an int is refused (def); one outside range is
    // brought to its nearest end. Both are noted.
    int Number(const char* property, int def, XrcRange range);
    // A length that may be in dialog units ("5d"), in pixels.
    int Dimension(const char* property, int def, XrcRange range);
    // "width,height", either in dialog units with a trailing "d"; -1 is the
    // toolkit's default.
    XrcSize Size(const char* property);
    // The entries of the "content" element, as they stand.
    wxArrayString Content();
    // The style names the table knows; the others are noted.
    int Style(const FlagTable& table);
    // The sizer flags of a sizeritem or spacer, as the model keeps them.
    int SizerFlags();
    // Tooltip, enabled, hidden, font, colours and the "subclass" attribute.
    void ReadCommon(WindowItem& item);

    // Notes every property that was not taken.
    void NoteUntaken();

    // Checks a text against what a resource file can store.
    void CheckStorable(const wxString& text, const char* property) const;

private:
    const wxXmlNode* Find(const char* property);
    // The value of a property element, counted.
    wxString ValueOf(const wxXmlNode* element);
    void ReadFont(WindowItem& item, const wxXmlNode* font);

    const wxXmlNode* m_object;
    const wxXmlNode* m_holding;
    long m_version;
    const XrcImportOptions& m_options;
    XrcConversion& m_out;
    size_t& m_textRead;
    mutable wxString m_where;  // made when a note needs it
    std::vector<const wxXmlNode*> m_properties;
    std::vector<bool> m_taken;
};

// The object by class and name, as notes show it.
wxString XrcObjectDescription(const wxXmlNode* object);
// A text from the file as a note shows it: long ones cut short.
wxString XrcBrief(const wxString& text);
