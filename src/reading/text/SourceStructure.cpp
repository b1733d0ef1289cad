/*
 * Answers line and name questions about a reading that is already made, by searching its lists;
 * nothing here parses source or changes the structure. Lines are zero-based and spans half-open,
 * so a span's end line lies outside it. Several look-ups rely on the order the lists were filled
 * in rather than sorting them. The second half decides which doubts bear on a question and turns
 * the first that does into a refusal text, where an empty string means no doubt stands in the way.
 * Returned pointers point into the structure passed in, which must outlive them unchanged.
 */
#include "reading/text/SourceStructure.h"

#include <wx/intl.h>

#include <algorithm>
#include <map>
#include <set>

// Leaves first and end at -1: the checks further down take a negative first to mean that every
// line is in doubt. The other makers start from this one and narrow it.
StructureDoubt StructureDoubt::WholeFile(int line, const wxString& reason)
{
    StructureDoubt doubt;
    doubt.line = line;
    doubt.reason = reason;
    return doubt;
}

StructureDoubt StructureDoubt::InBody(int line, const wxString& reason, int first, int end)
{
    StructureDoubt doubt = WholeFile(line, reason);
    doubt.first = first;
    doubt.end = end;
    doubt.topLevel = false;
    return doubt;
}

// topLevel keeps its default of true, which is the only difference from InBody.
StructureDoubt StructureDoubt::AtTopLevel(int line, const wxString& reason, int first, int end)
{
    StructureDoubt doubt = WholeFile(line, reason);
    doubt.first = first;
    doubt.end = end;
    return doubt;
}

// Carries both flags: topLevel is false through InBody, and memberBody makes DoubtCoversClass pass
// over it, which leaves it to PlaceDoubtMessage.
StructureDoubt StructureDoubt::InMemberBody(int line, const wxString& reason, int first, int end)
{
    StructureDoubt doubt = InBody(line, reason, first, end);
    doubt.memberBody = true;
    return doubt;
}

const DeclaredClass* ClassHolding(const SourceStructure& structure, const wxString& name, int line)
{
    const DeclaredClass* found = nullptr;
    for (const DeclaredClass& declared : structure.classes) {
        if (declared.name != name || line < declared.head || line >= declared.end)
            continue;
        // Classes come in the order of their heads: a later one that holds
        // the line lies inside an earlier one.
        found = &declared;
    }
    return found;
}

// The first match wins, so for overloads the result is the earliest entry in the list.
const DeclaredName* FindMember(const DeclaredClass& declared, const wxString& name)
{
    for (const DeclaredName& member : declared.members)
        if (member.name == name)
            return &member;
    return nullptr;
}

const DeclaredName* FindTopName(const SourceStructure& structure, const wxString& name)
{
    for (const DeclaredName& top : structure.topNames)
        if (top.name == name)
            return &top;
    return nullptr;
}

const DeclaredClass* ClassAt(const SourceStructure& structure, int line)
{
    const DeclaredClass* found = nullptr;
    for (const DeclaredClass& declared : structure.classes)
        if (line >= declared.head && line < declared.end)
            found = &declared;
    return found;
}

std::vector<const DeclaredClass*> PythonClassLineage(const SourceStructure& structure, const wxString& name)
{
    std::vector<const DeclaredClass*> lineage;
    // One name can stand for several classes, as when a class is defined in both branches of an
    // if, so each name keeps a list.
    std::map<wxString, std::vector<const DeclaredClass*>> named;
    for (const DeclaredClass& declared : structure.classes)
        named[declared.name].push_back(&declared);
    std::vector<wxString> names{name};
    std::set<wxString> seen{name};
    // Breadth first: a name met again (a cycle of rebound names) adds none.
    for (size_t next = 0; next < names.size(); ++next) {
        // The list is walked by index because the loop body appends to it, which would invalidate
        // iterators. A base that the file doesn't define is dropped here.
        const auto found = named.find(names[next]);
        if (found == named.end())
            continue;
        for (const DeclaredClass* declared : found->second) {
            lineage.push_back(declared);
            for (const wxString& base : declared->bases)
                if (seen.insert(base).second)
                    names.push_back(base);
        }
    }
    return lineage;
}

wxString PackageAt(const SourceStructure& structure, int line)
{
    const DeclaredClass* found = ClassAt(structure, line);
    return found ? found->name : wxString("main");
}

std::vector<wxString> NamespacesAt(const SourceStructure& structure, int line)
{
    // In the order of their heads: an outer one before those it holds.
    std::vector<wxString> names;
    for (const DeclaredNamespace& declared : structure.namespaces)
        if (line >= declared.head && line < declared.end)
            names.push_back(declared.name);
    return names;
}

bool LineDropped(const SourceStructure& structure, int line)
{
    const std::vector<std::pair<int, int>>& dropped = structure.droppedLines;
    // The first range that ends past the line.
    const auto range = std::upper_bound(dropped.begin(), dropped.end(), line,
                                        [](int at, const std::pair<int, int>& lines) { return at < lines.second; });
    return range != dropped.end() && range->first <= line;
}

const UndecidedBranch* UndecidedBranchAt(const SourceStructure& structure, int line)
{
    // Inner branches end first: the first that holds the line is the
    // innermost.
    for (const UndecidedBranch& branch : structure.undecidedBranches)
        if (branch.first <= line && line < branch.end)
            return &branch;
    return nullptr;
}

namespace {

bool Overlap(int first, int end, int otherFirst, int otherEnd)
{
    // Ranges that only touch don't overlap: [3, 6) and [6, 9) fail on 6 < 6.
    return first < otherEnd && otherFirst < end;
}

// "Shop::OnBuy", "ns::Shop::OnBuy": a member of the class named `className`.
bool DefinesMemberOf(const wxString& definition, const wxString& className)
{
    const size_t at = definition.rfind("::");
    if (at == wxString::npos)
        return false;
    const wxString owner = definition.Mid(0, at);
    // The "::" before the name keeps "BigShop::OnBuy" from counting as a member of "Shop", while
    // "ns::Shop::OnBuy" still does.
    return owner == className || owner.EndsWith("::" + className);
}

// A doubt over the whole file leaves every question open; one bounded to
// some lines leaves open only what those lines may declare, and the message
// names what the wizards leave alone (`untouched`: the class asked about).
wxString DoubtMessage(const StructureDoubt& doubt, const wxString& fileName, const wxString& untouched)
{
    // Tested before the empty name, so a doubt over the whole file gives the same words whichever
    // question was asked. The line is shown counted from 1.
    if (doubt.first < 0)
        return wxString::Format(_("%s, line %d: %s. The wizards can't be sure how the language reads the file, so "
                                  "they change nothing in it."),
                                fileName, doubt.line + 1, doubt.reason);
    if (untouched.empty())
        return wxString::Format(_("%s, line %d: %s. The wizards can't be sure which names these lines declare, so "
                                  "they add no class to the file."),
                                fileName, doubt.line + 1, doubt.reason);
    return wxString::Format(_("%s, line %d: %s. The wizards can't be sure how the language reads these lines, so "
                              "they change nothing in %s."),
                            fileName, doubt.line + 1, doubt.reason, untouched);
}

}  // namespace

bool DoubtCoversClass(const SourceStructure& structure, const StructureDoubt& doubt, const wxString& className)
{
    if (doubt.first < 0)
        return true;
    // Must come before the overlap test: a member's body lies within its class's lines and would
    // otherwise block the whole class.
    if (doubt.memberBody)
        return false;
    for (const DeclaredClass& declared : structure.classes)
        if (declared.name == className && Overlap(doubt.first, doubt.end, declared.head, declared.end))
            return true;
    for (const DeclaredName& definition : structure.definitions)
        if (definition.line >= doubt.first && definition.line < doubt.end &&
            DefinesMemberOf(definition.name, className))
            return true;
    return false;
}

bool DoubtCoversTopNames(const StructureDoubt& doubt)
{
    return doubt.first < 0 || doubt.topLevel;
}

wxString ClassDoubtMessage(const SourceStructure& structure, const wxString& fileName, const wxString& className)
{
    for (const StructureDoubt& doubt : structure.doubts)
        if (DoubtCoversClass(structure, doubt, className))
            return DoubtMessage(doubt, fileName, className);
    return wxString();
}

wxString TopNamesDoubtMessage(const SourceStructure& structure, const wxString& fileName)
{
    for (const StructureDoubt& doubt : structure.doubts)
        if (DoubtCoversTopNames(doubt))
            return DoubtMessage(doubt, fileName, wxString());
    return wxString();
}

wxString PlaceDoubtMessage(const SourceStructure& structure, const wxString& fileName, const wxString& className,
                           int line)
{
    // Looks at member-body doubts alone, so an empty answer doesn't rule out the wider doubts that
    // ClassDoubtMessage reports. className only fills in the message; whether it holds the line is
    // not checked.
    for (const StructureDoubt& doubt : structure.doubts)
        if (doubt.memberBody && line >= doubt.first && line < doubt.end)
            return DoubtMessage(doubt, fileName, className);
    return wxString();
}
