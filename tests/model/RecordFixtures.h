// Builds resource files and item records byte by byte, in the form of any
// format version, so that tests can feed the loader what older versions
// wrote (and damaged variants of it).
#pragma once

#include "model/Record.h"

#include <string>
#include <vector>

struct Version
{
    int major;
    int minor;
    bool LaterThan(int x, int y) const { return major > x || (major == x && minor > y); }
};

// A record being built for a given version.
class FixtureRecord
{
public:
    explicit FixtureRecord(Version v) : m_version(v) {}

    FixtureRecord& Int(int32_t value) { m_out.WriteInt32(value); return *this; }
    FixtureRecord& Str(const wxString& text) { m_out.WriteString(text); return *this; }
    FixtureRecord& Raw(const std::string& bytes) { m_out.WriteRaw(bytes.data(), bytes.size()); return *this; }

    // The base item record: type names, expanded flag, name, variable and
    // the children (each a tag and its record).
    FixtureRecord& Base(const wxString& kind, const wxString& subKind, const wxString& controlKind,
                        bool expanded, const wxString& name,
                        const std::vector<std::pair<wxString, std::string>>& children = {})
    {
        Str(kind).Str(subKind).Str(controlKind);
        if (m_version.LaterThan(2, 6))
            m_out.WriteByte(expanded ? 1 : 0);
        else
            Int(expanded ? 1 : 0);
        Str(name);
        if (m_version.LaterThan(2, 6))
            m_out.WriteByte(0);
        Int(static_cast<int32_t>(children.size()));
        for (const auto& child : children) {
            Str(child.first);
            Raw(child.second);
        }
        return *this;
    }

    const std::string& Bytes() const { return m_out.Bytes(); }

private:
    Version m_version;
    RecordWriter m_out;
};

// Header fields of a fixture file; each is written only when the version
// holds it.
struct FixtureHeader
{
    int firstAutomaticId = 12000;
    int endOfLineMode = 3;
    bool cppTranslatable = true;
    bool pythonTranslatable = true;
    bool perlTranslatable = true;
    bool pythonUnicode = true;
    wxString pythonCustom = "py custom";
    wxString cppCustom = "cpp custom";
    wxString perlCustom = "perl custom";
    bool csTranslatable = true;
    wxString csCustom = "cs custom";
};

// A whole resource file of version v: the header fields the version holds and
// the groups it holds; the C++ sources group gets the children given.

namespace fixture_detail {

inline std::string Group(Version v, const wxString& kind, const wxString& name,
                  const std::string& children = std::string(), int childCount = 0)
{
    FixtureRecord r(v);
    r.Str(kind).Str("NULL").Str("NULL");
    if (v.LaterThan(2, 6))
        r.Raw(std::string(1, '\1'));
    else
        r.Int(1);
    r.Str(name);
    if (v.LaterThan(2, 6))
        r.Raw(std::string(1, '\0'));
    r.Int(childCount).Raw(children);
    return r.Bytes();
}

}  // namespace fixture_detail

inline std::string MakeCppEntryRecord(Version v, const wxString& source, const wxString& header)
{
    FixtureRecord r(v);
    r.Base("desCppFile", "NULL", "NULL", false, source);
    r.Str(source).Str(header);
    return r.Bytes();
}

inline std::string MakeFixtureFile(Version v, const FixtureHeader& h,
                                   const std::string& cppChildren = std::string(), int cppCount = 0)
{
    FixtureRecord f(v);
    f.Raw("PNX").Int(v.major).Int(v.minor);
    if (v.LaterThan(2, 8))
        f.Int(h.firstAutomaticId);
    if (v.LaterThan(1, 2))
        f.Int(h.endOfLineMode).Int(h.cppTranslatable).Int(h.pythonTranslatable);
    if (v.LaterThan(1, 3))
        f.Int(h.perlTranslatable);
    if (v.LaterThan(2, 11))
        f.Int(h.pythonUnicode);
    if (v.LaterThan(1, 2))
        f.Str(h.pythonCustom).Str(h.cppCustom);
    if (v.LaterThan(1, 3))
        f.Str(h.perlCustom);
    if (v.LaterThan(2, 8))
        f.Int(h.csTranslatable).Str(h.csCustom);
    f.Raw(fixture_detail::Group(v, "desDialogs", "Dialoge"));
    f.Raw(fixture_detail::Group(v, "desBitmapLists", "Bitmaps"));
    f.Raw(fixture_detail::Group(v, "desStringLists", "Strings"));
    if (v.LaterThan(1, 0)) {
        f.Raw(fixture_detail::Group(v, "desCppFiles", "C++", cppChildren, cppCount));
        f.Raw(fixture_detail::Group(v, "desPythonFiles", "Python"));
    }
    if (v.LaterThan(1, 3))
        f.Raw(fixture_detail::Group(v, "desPerlFiles", "Perl"));
    if (v.LaterThan(2, 8))
        f.Raw(fixture_detail::Group(v, "desCsFiles", "C#"));
    if (v.LaterThan(2, 4))
        f.Raw(fixture_detail::Group(v, "desMenuBars", "Menus"));
    if (v.LaterThan(2, 6))
        f.Raw(fixture_detail::Group(v, "desToolBars", "Tools"));
    return f.Bytes();
}
