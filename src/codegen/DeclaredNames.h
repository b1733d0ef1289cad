// The identifier constants one generated file has declared.
//
// The one rule of every identifier-constant writer (control, tool, menu
// entry, bitmap): a name beginning with "wx" (a toolkit stock identifier) or
// an empty name is not declared; any other name is declared once per file.
// An explicit value (not -1) is written as it is; an automatic name gets the
// first automatic value plus the number of automatic names declared before
// it. Each whole-file writer makes one list per file.
#pragma once

#include <wx/string.h>

#include <string>
#include <unordered_map>

class DeclaredNames
{
public:
    explicit DeclaredNames(int firstAutomaticId = kDefaultFirstAutomaticId) : m_first(firstAutomaticId) {}

    static constexpr int kDefaultFirstAutomaticId = 10000;

    // Declares name under the rule; false when nothing is to be written,
    // else sets value.
    bool Declare(const wxString& name, int idValue, int* value);
    // Declares a name outside the rule (a bitmap's own "wx" name) with the
    // next automatic value, once; false when it was declared so before.
    bool DeclareAutomatic(const wxString& name, int* value);
    // Declares a name outside the "wx" part of the rule (a bitmap's own
    // "wx" name), but once per file like any other: false when it is empty
    // or declared before, with or without an explicit value.
    bool DeclareOwn(const wxString& name, int idValue, int* value);
    // Whether a name is declared, with or without an explicit value.
    bool Contains(const wxString& name) const;
    // The value the next automatic identifier would take; the largest int
    // when numbering has run past it.
    int NextAutomatic() const;
    // True once an automatic name could not be numbered because its value
    // would pass the largest int: the file must not be written then.
    bool Overflowed() const { return m_overflowed; }
    // The message that explains an overflow.
    wxString OverflowMessage() const;
    int FirstAutomatic() const { return m_first; }
    bool IsEmpty() const { return Count() == 0; }
    // The declarations made: a name declared both ways counts twice.
    size_t Count() const { return m_count; }

private:
    // How a name was declared: with an explicit value, automatically, or
    // both (a bitmap's own name may be).
    enum : unsigned char { kExplicit = 1, kAutomatic = 2 };
    // The name as the key of m_names: its UTF-8 bytes, which a short name
    // holds without a heap block of its own.
    static std::string Key(const wxString& name);

    std::unordered_map<std::string, unsigned char> m_names;
    size_t m_count = 0;
    // The next automatic value, reached by numbering on from the first.
    bool TakeAutomatic(int* value);

    int m_first;
    int m_automaticCount = 0;
    bool m_overflowed = false;
};
