// C++ names are reached at a line when the translation unit declares them
// above it (wizards/CppTranslationUnit.h): the generated header's
// identifiers and dialog functions in the namespaces its #include stands
// in, the toolkit's names through the toolkit headers included
// (wizards/CppToolkitHeaders.h), the user's class qualified as the line's
// namespaces reach it.
//
// A file that includes nothing at all is the tail of a translation unit
// that someone else puts together (a header that relies on its includers,
// the lines the program's own tests hand the wizards): what stands above it
// can't be seen, so its names keep their plain spelling there. Once a file
// shows its includes, they decide; but a header it includes that can't be
// read (from another directory of the compiler's search) may declare
// anything, and then a name not found is spelled plainly too.
//
// Where a header can't reach a name (a class header that doesn't include
// the generated header, a toolkit class none of its headers declares), the
// speller refuses rather than adding an include: an include the user didn't
// write may change what the header's other lines mean (a generated header
// that the source includes inside a namespace, whose guard would then keep
// that second include empty).
#include "wizards/CppNameSpelling.h"

#include "model/Identifiers.h"
#include "wizards/CppToolkitHeaders.h"
#include "wizards/CppTranslationUnit.h"
#include "wizards/SourceDeclarations.h"

#include <wx/intl.h>

#include <limits>
#include <memory>

namespace {

// What the unit declares through one file of the texts, read once for all
// the spellers of a merge.
std::shared_ptr<const CppUnitAbove> ReadUnitOf(const MergeTexts& texts, MarkerFile file)
{
    // The source includes the class's header, which the merge has read.
    const bool source = file == MarkerFile::CppSource;
    return std::make_shared<const CppUnitAbove>(ReadCppUnit(texts.Lines(file), texts.Reading(file), texts.included,
                                                            source ? &texts.Header() : nullptr,
                                                            source ? &texts.Reading(MarkerFile::CppHeader) : nullptr));
}

class CppNameSpeller : public NameSpeller
{
public:
    CppNameSpeller(const MergeTexts& texts, const NamePlace& place, std::shared_ptr<const CppUnitAbove> unit)
        : m_texts(texts), m_place(place), m_reading(texts.Reading(place.file)), m_unit(std::move(unit))
    {
        m_line = std::max(0, std::min(place.line, static_cast<int>(texts.Lines(place.file).size())));
        // A new class goes below its marker: the marker's line tells the
        // namespaces (the line below may close one).
        const bool below = place.scope == NamePlace::Scope::NewClass && place.line > 0;
        m_at = CppScopesAt(m_reading, below ? place.line - 1 : place.line).namespaces;
    }

    const std::shared_ptr<const CppUnitAbove>& Unit() const { return m_unit; }

    wxString Spell(NameEntity entity, const wxString& name) override
    {
        switch (entity) {
        case NameEntity::GeneratedId:
        case NameEntity::GeneratedFunction:
            if (FindStockIdentifier(name))
                return Toolkit(name);
            return Generated(name);
        case NameEntity::GeneratedModule:
            return wxString();
        case NameEntity::Toolkit:
            return Toolkit(name);
        case NameEntity::UserClass:
            return UserClass(name.empty() ? m_place.className : name);
        case NameEntity::Object:
            break;
        }
        return "this";
    }

private:
    // The file's name in the messages.
    const wxString& FileName() const
    {
        return m_place.file == MarkerFile::CppHeader ? m_texts.headerName : m_texts.sourceName;
    }

    // The line the new lines go below (counted from 1): their marker's.
    int PlaceLine() const { return std::max(1, m_line); }

    wxString Generated(const wxString& name)
    {
        if (!m_unit->IncludesAbove(m_line))
            return name;
        const std::vector<const CppUnitName*> found = m_unit->Find(name, m_line);
        for (const CppUnitName* declared : found)
            if (declared->macro)
                return name;
        if (!found.empty())
            return CppNameFrom(found.front()->namespaces, m_at, name);
        if (m_unit->UnreadAbove(m_line))
            return name;
        Refuse(wxString::Format(_("%s, line %d: nothing above this line declares %s, neither the file nor a header it "
                                  "includes by a quoted path (the generated header is not among them), so the code "
                                  "written here could not name it. Include the generated header in this file."),
                                FileName(), PlaceLine(), name));
        return wxString();
    }

    wxString Toolkit(const wxString& name)
    {
        if (!m_unit->IncludesAbove(m_line) || m_unit->ToolkitDeclaresAbove(name, m_line) ||
            m_unit->UnreadAbove(m_line))
            return name;
        const int last = m_unit->LastToolkitLineAbove(m_line);
        const int line = last >= 0 ? last + 1 : PlaceLine();
        Refuse(wxString::Format(_("%s, line %d: no header included above line %d declares the toolkit's %s. Include "
                                  "<%s> (or <wx/wx.h>) beside the file's other includes."),
                                FileName(), line, PlaceLine(), name, ToolkitHeaderFor(name)));
        return wxString();
    }

    wxString UserClass(const wxString& className)
    {
        if (m_place.scope == NamePlace::Scope::NewClass)
            return NewClass(className);
        // In the header the class's own members stand inside it.
        if (m_place.file == MarkerFile::CppHeader)
            return className;
        return ClassNameAt(className);
    }

    // The class as code at the source's line names it: qualified by the
    // namespaces (and outer classes) that hold the class in the header but
    // not that line, or refused where that line stands in a namespace that
    // doesn't hold the class.
    wxString ClassNameAt(const wxString& className)
    {
        const SourceStructure& header = m_texts.Reading(MarkerFile::CppHeader);
        int first = 0;
        int end = 0;
        ClassMarkerRange(m_texts.MarkerLines(MarkerFile::CppHeader), className, &first, &end);
        const DeclaredClass* declared = ClassHolding(header, className, first);
        if (!declared)
            declared = ClassAt(header, first);
        if (!declared)
            return className;
        const CppScopes scopes = CppClassScopes(header, *declared);
        const std::vector<wxString>& at = m_at;
        const wxString name = CppNameReachedFrom(scopes, at);
        if (name.empty())
            Refuse(CppDefinitionPlaceFault(scopes, m_texts.headerName, declared->head, m_texts.sourceName,
                                           m_place.line, at));
        return name;
    }

    // A new class below the header's new-class marker: in the header, a
    // name the unit declares in the namespace it goes to is taken (a class
    // template too); in the source, its definitions name it as the
    // source's marker reaches the header's.
    wxString NewClass(const wxString& className)
    {
        const SourceLines& headerMarks = m_texts.MarkerLines(MarkerFile::CppHeader);
        const MarkerSearch marker =
            FindMarker(headerMarks, MarkerFile::CppHeader, Marker::ClassDeclarations, wxString(), m_texts.headerName);
        const int headerLine = marker.Found() ? marker.place.line : 0;
        const SourceStructure& header = m_texts.Reading(MarkerFile::CppHeader);
        CppScopes declared = CppScopesAt(header, headerLine);
        if (m_place.file == MarkerFile::CppHeader) {
            // The whole header: a name declared below the marker collides as well.
            for (const CppUnitName* taken : m_unit->Find(className, std::numeric_limits<int>::max()))
                if (taken->macro || taken->namespaces == declared.namespaces) {
                    Refuse(wxString::Format(_("%s, line %d already declares \"%s\" where the new class would go. "
                                              "Choose another class name."),
                                            m_texts.headerName, taken->line + 1, className));
                    return wxString();
                }
            return className;
        }
        declared.classes.push_back(className);
        const std::vector<wxString>& at = m_at;
        const wxString name = CppNameReachedFrom(declared, at);
        if (name.empty())
            Refuse(CppDefinitionPlaceFault(declared, m_texts.headerName, headerLine, m_texts.sourceName,
                                           m_place.line - 1, at));
        return name;
    }

    const MergeTexts& m_texts;
    NamePlace m_place;
    const SourceStructure& m_reading;
    std::shared_ptr<const CppUnitAbove> m_unit;
    int m_line = 0;
    std::vector<wxString> m_at;
};

}  // namespace

std::unique_ptr<NameSpeller> MakeCppNameSpeller(const MergeTexts& texts, const NamePlace& place)
{
    return std::make_unique<CppNameSpeller>(texts, place, ReadUnitOf(texts, place.file));
}

std::vector<std::unique_ptr<NameSpeller>> MakeCppNameSpellers(const MergeTexts& texts,
                                                              const std::vector<NamePlace>& places)
{
    std::vector<std::unique_ptr<NameSpeller>> spellers;
    std::shared_ptr<const CppUnitAbove> units[2];
    for (const NamePlace& place : places) {
        const size_t file = place.file == MarkerFile::CppHeader ? 0 : 1;
        if (!spellers.empty() && units[file] && dynamic_cast<CppNameSpeller*>(spellers.front().get())) {
            spellers.push_back(std::make_unique<CppNameSpeller>(texts, place, units[file]));
            continue;
        }
        // The first of each file as every speller is made (a skeleton's
        // while the checks ask for it), then its reading shared.
        spellers.push_back(MakeNameSpeller(texts, place));
        if (const auto* cpp = dynamic_cast<const CppNameSpeller*>(spellers.back().get()))
            units[file] = cpp->Unit();
    }
    return spellers;
}
