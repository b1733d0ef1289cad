// What the writers of seeded classes for the members checks
// (decider_members.cpp for C++, decider_members_csharp.cpp for C#) share:
// the draws from the seed, a member form's lines filled in, the lines
// written and renamed, the wizard asked, and the reading --break takes a
// kind of member out of.
#pragma once

#include "reading/text/SourceStructure.h"
#include "wizards/GetterMerge.h"
#include "wizards/HandlerMerge.h"

#include "wizard_shapes_tools.h"

#include <wx/regex.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <random>
#include <string>
#include <vector>

namespace members_writer {

inline bool Chance(std::mt19937& random, int percent)
{
    return std::uniform_int_distribution<int>(0, 99)(random) < percent;
}

inline size_t Below(std::mt19937& random, size_t count)
{
    return std::uniform_int_distribution<size_t>(0, count - 1)(random);
}

// A form's text with "@" its name, "%" the second name it declares, "$"
// the case's number and "^" a C# verbatim name's "@".
inline std::string Filled(const std::string& text, const std::string& name, const std::string& second,
                          const std::string& number)
{
    std::string out;
    for (const char c : text) {
        if (c == '@')
            out += name;
        else if (c == '%')
            out += second;
        else if (c == '$')
            out += number;
        else if (c == '^')
            out += '@';
        else
            out += c;
    }
    return out;
}

inline SourceLines ToLines(const std::string& text)
{
    SourceLines lines;
    size_t at = 0;
    while (at <= text.size()) {
        const size_t end = text.find('\n', at);
        lines.push_back(wxString::FromUTF8(text.substr(at, end == std::string::npos ? std::string::npos : end - at)));
        if (end == std::string::npos)
            break;
        at = end + 1;
    }
    if (!lines.empty() && lines.back().empty())
        lines.pop_back();
    return lines;
}

inline void WriteLines(const std::string& path, const SourceLines& lines)
{
    std::ofstream out(path);
    for (const wxString& line : lines)
        out << line.utf8_string() << "\n";
}

// The lines with every whole word `from` made `to`.
inline SourceLines Renamed(SourceLines lines, const wxString& from, const wxString& to)
{
    wxRegEx word("\\y" + from + "\\y", wxRE_ADVANCED);
    for (wxString& line : lines)
        word.ReplaceAll(&line, to);
    return lines;
}

// The wizard of the case ("handler", "menu" or "getter") asked for `name`
// in the class, on the button ID_BUY; `idClass` the C# class that holds
// the identifiers (empty for C++).
inline MergeResult Ask(const MergeTexts& texts, const std::string& wizard, const wxString& className,
                       const wxString& name, const wxString& idClass)
{
    if (wizard == "getter")
        return MergeGetter(texts, {className, "wxButton", "ID_BUY", name, idClass});
    HandlerChoices choices = wizard == "menu" ? MenuHandlerChoices(className, "ID_BUY", 0, name, idClass)
                                              : ButtonHandlerChoices(className, "ID_BUY", name);
    choices.csharpClass = idClass;
    return MergeHandler(texts, choices);
}

// The kind of member a --break rule ("method", "field", "property",
// "event", "type") takes out of the wizards' reading; Unknown for any
// other rule.
inline MemberKind BrokenKind(const std::string& rule)
{
    static const std::map<std::string, MemberKind> kinds = {{"method", MemberKind::Method},
                                                            {"field", MemberKind::Field},
                                                            {"property", MemberKind::Property},
                                                            {"event", MemberKind::Event},
                                                            {"type", MemberKind::Type}};
    const auto found = kinds.find(rule);
    return found == kinds.end() ? MemberKind::Unknown : found->second;
}

inline void DropKind(std::vector<DeclaredName>* members, MemberKind kind)
{
    members->erase(std::remove_if(members->begin(), members->end(),
                                  [&](const DeclaredName& member) { return member.kind == kind; }),
                   members->end());
}

}  // namespace members_writer
