/*
 * Works out where code stands in a C++ file and how a class is named from there. CppScopesAt and
 * CppClassScopes turn a reading into lists of namespaces and classes; CppQualifiedName joins them,
 * and CppNameReachedFrom first cuts off the namespaces a place already stands in. Where that gives
 * an empty name, CppDefinitionPlaceFault words the message. CppAccessLabelIndent stands apart from
 * these and measures label indentation. Lines count from 0 until a message prints them.
 */
#include "wizards/SourceDeclarations.h"

#include "reading/text/BraceLines.h"
#include "reading/text/CharClasses.h"

#include <wx/arrstr.h>
#include <wx/intl.h>

#include <algorithm>

namespace {

size_t SkipIndentBlanks(const wxString& text, size_t at)
{
    while (at < text.length() && IsBlankChar(text[at]))
        ++at;
    return at;
}

// The classes from the outermost down to `declared`.
std::vector<wxString> EnclosingClassNames(const SourceStructure& reading, const DeclaredClass* declared)
{
    std::vector<wxString> names;
    while (declared) {
        names.push_back(declared->name);
        const bool outer = declared->outer >= 0 && static_cast<size_t>(declared->outer) < reading.classes.size();
        // Defined outside the classes its qualifier names ("class
        // Shop::BuyPanel { ... }"): they are its outer classes.
        if (!outer && !declared->qualifier.empty()) {
            // Splitting "Shop::Bay" at ':' gives "Shop", "" and "Bay". The empty part is skipped,
            // and going backwards keeps the list running from inner to outer until the final
            // reverse.
            const wxArrayString parts = wxSplit(declared->qualifier, ':');
            for (size_t i = parts.size(); i-- > 0;)
                if (!parts[i].empty())
                    names.push_back(parts[i]);
        }
        declared = outer ? &reading.classes[static_cast<size_t>(declared->outer)] : nullptr;
    }
    std::reverse(names.begin(), names.end());
    return names;
}

std::vector<wxString> NamespacePartsAt(const SourceStructure& reading, int line)
{
    std::vector<wxString> parts;
    for (const wxString& name : NamespacesAt(reading, line)) {
        wxString rest = name;
        while (!rest.empty()) {
            const wxString part = rest.BeforeFirst(':');
            // The second AfterFirst drops the other colon: "a::b" leaves ":b", then "b". A name
            // without a colon leaves nothing, which ends the loop.
            rest = rest.AfterFirst(':').AfterFirst(':');
            if (!part.empty())
                parts.push_back(part);
        }
    }
    return parts;
}

wxString JoinedScopes(const std::vector<wxString>& parts)
{
    wxString text;
    for (const wxString& part : parts)
        text << (text.empty() ? "" : "::") << part;
    return text;
}

}  // namespace

wxString CppAccessLabelIndent(const SourceLines& lines, const SourceStructure& reading)
{
    // Labels are looked for in `code` but their blanks are copied from `lines`, so the two must
    // match line for line.
    const SourceLines code = BraceCodeLines(CodeLanguage::Cpp, lines);
    for (size_t i = 0; i < code.size(); ++i) {
        const wxString text = code[i].Strip(wxString::both);
        if (text != "public:" && text != "protected:" && text != "private:")
            continue;
        // The head of the class the label stands in, as the reading found it.
        const DeclaredClass* declared = ClassAt(reading, static_cast<int>(i));
        // The first label found decides: if no class head stands on an earlier line, later labels
        // aren't tried.
        if (!declared || declared->head < 0 || static_cast<size_t>(declared->head) >= i)
            return wxString();
        const wxString& head = lines[static_cast<size_t>(declared->head)];
        const size_t start = SkipIndentBlanks(head, 0);
        const size_t labelAt = SkipIndentBlanks(code[i], 0);
        // The label must repeat the head's own blanks, or there is no common start to cut off.
        // With the head at one tab and the label at one tab and two blanks, start is 1, labelAt is
        // 3, and the two blanks are returned.
        if (labelAt <= start || lines[i].compare(0, start, head, 0, start) != 0)
            return wxString();
        return lines[i].Mid(start, labelAt - start);
    }
    return wxString();
}

CppScopes CppScopesAt(const SourceStructure& reading, int line)
{
    return {NamespacePartsAt(reading, line), EnclosingClassNames(reading, ClassAt(reading, line))};
}

CppScopes CppClassScopes(const SourceStructure& reading, const DeclaredClass& declared)
{
    return {NamespacePartsAt(reading, declared.head), EnclosingClassNames(reading, &declared)};
}

wxString CppQualifiedName(const CppScopes& scopes)
{
    std::vector<wxString> parts = scopes.namespaces;
    parts.insert(parts.end(), scopes.classes.begin(), scopes.classes.end());
    return JoinedScopes(parts);
}

wxString CppNameReachedFrom(const CppScopes& declared, const std::vector<wxString>& at)
{
    // The length test must come first, since std::equal reads as many of the declared namespaces
    // as `at` has. For shop::ui::BuyDialog, `at` {shop} leaves "ui::BuyDialog" and `at` {legacy}
    // gives an empty name.
    if (at.size() > declared.namespaces.size() || !std::equal(at.begin(), at.end(), declared.namespaces.begin()))
        return wxString();
    CppScopes rest;
    rest.namespaces.assign(declared.namespaces.begin() + static_cast<std::ptrdiff_t>(at.size()),
                           declared.namespaces.end());
    rest.classes = declared.classes;
    return CppQualifiedName(rest);
}

wxString CppDefinitionPlaceFault(const CppScopes& declared, const wxString& declaredFile, int declaredLine,
                                 const wxString& fileName, int line, const std::vector<wxString>& at)
{
    return wxString::Format(_("%s, line %d stands in namespace %s, which doesn't hold the class %s (%s, line %d): C++ "
                              "defines a class's methods and its event table only in a namespace that holds the "
                              "class. Move the class's text marks and event table out of namespace %s."),
                            fileName, line + 1, JoinedScopes(at), CppQualifiedName(declared), declaredFile,
                            declaredLine + 1, JoinedScopes(at));
}
