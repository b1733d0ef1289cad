#include "codegen/Markers.h"

#include "codegen/Utf8Text.h"
#include "model/Identifiers.h"
#include "model/SafePath.h"

#include <wx/intl.h>

#include <iterator>

namespace {

constexpr int kFileCount = 5;
constexpr int kAbsent = -1;

// One row per marker: its text, whether a class name follows it, and the
// indentation of its line in each kind of file (kAbsent: no such line
// there), in the order of MarkerFile. The indentation is the depth of the
// code around the marker: constructor statements, class members, file level.
struct MarkerRow
{
    Marker marker;
    const char* text;
    bool perClass;
    int indent[kFileCount];  // CppHeader, CppSource, CSharp, Perl, Python
};

constexpr MarkerRow kMarkers[] = {
    {Marker::ClassDeclarations, "PNX: class declarations", false, {0, kAbsent, kAbsent, kAbsent, kAbsent}},
    {Marker::ClassImplementations, "PNX: class implementations", false, {kAbsent, 0, kAbsent, kAbsent, kAbsent}},
    {Marker::Classes, "PNX: classes", false, {kAbsent, kAbsent, 0, 0, 0}},
    {Marker::MethodDeclarations, "PNX: method declarations for", true, {4, kAbsent, kAbsent, kAbsent, kAbsent}},
    {Marker::MemberVariableDeclarations, "PNX: member variable declarations for", true,
     {4, kAbsent, kAbsent, kAbsent, kAbsent}},
    {Marker::HandlerDeclarations, "PNX: handler declarations for", true, {4, kAbsent, 8, 4, 8}},
    {Marker::EventTable, "PNX: event table for", true, {kAbsent, 0, kAbsent, kAbsent, kAbsent}},
    {Marker::HandlerImplementations, "PNX: handler implementations for", true, {kAbsent, 0, 4, 0, 4}},
    {Marker::Methods, "PNX: methods for", true, {kAbsent, kAbsent, 4, 0, 4}},
    {Marker::DialogFunction, "PNX: dialog function", true, {kAbsent, 4, 8, 4, 8}},
};

static_assert(std::size(kMarkers) == static_cast<size_t>(Marker::DialogFunction) + 1, "one row per marker");

// What every marker text begins with.
constexpr char kMarkerLead[] = "PNX: ";

constexpr bool EveryMarkerBeginsWithTheLead()
{
    for (const MarkerRow& row : kMarkers)
        for (size_t i = 0; i + 1 < sizeof(kMarkerLead); ++i)
            if (row.text[i] != kMarkerLead[i])
                return false;
    return true;
}

static_assert(EveryMarkerBeginsWithTheLead(), "MayHoldMarker looks for the lead alone");

const MarkerRow& RowOf(Marker marker)
{
    return kMarkers[static_cast<size_t>(marker)];
}

const char* CommentLeader(MarkerFile file)
{
    return LanguageRow(LanguageOfMarkerFile(file)).lineComment;
}

bool IsScript(MarkerFile file)
{
    return file == MarkerFile::CSharp || file == MarkerFile::Perl || file == MarkerFile::Python;
}

// The end of a C++ event table and what begins another one.
const char kEventTableEnd[] = "END_EVENT_TABLE";
const char kEventTableBegin[] = "BEGIN_EVENT_TABLE";

// The first word of text: all up to the first blank. What follows it is
// the user's (a comment, say) and names nothing.
wxString FirstWord(const wxString& text)
{
    const size_t end = text.find_first_of(" \t");
    return end == wxString::npos ? text : text.Left(end);
}

bool MatchesMarker(const wxString& line, Marker marker, const wxString& className)
{
    wxString name;
    return MarkerClassName(line, marker, &name) && name == className;
}

bool IsNameChar(wxUniChar c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
}

// A line of the marker whose name begins with className but goes on with
// something that is no part of a name ("Foo;", "Foo//"): it was meant for
// the class but cannot be read as its marker. Its fault, or empty.
wxString MisspeltMarkerFault(const SourceLines& lines, MarkerFile file, Marker marker, const wxString& className,
                             const wxString& fileName)
{
    for (size_t i = 0; i < lines.size(); ++i) {
        wxString name;
        if (!MarkerClassName(lines[i], marker, &name) || !name.StartsWith(className) ||
            name.length() == className.length() || IsNameChar(name[className.length()]))
            continue;
        const wxString fault = MarkerClassNameFault(file, name, fileName, static_cast<int>(i));
        if (!fault.empty())
            return fault;
    }
    return wxString();
}

wxString Quoted(const wxString& text)
{
    return "\"" + text + "\"";
}

// Where the new lines of a found marker go, or the message why they can't.
MarkerSearch PlaceBelow(const SourceLines& lines, MarkerFile file, Marker marker, int line, const wxString& search,
                        const wxString& fileName)
{
    MarkerSearch result;
    result.place.line = line;
    const int count = static_cast<int>(lines.size());
    if (IsClassMarker(marker) && line == count - 1) {
        result.message = wxString::Format(_("The text mark %s is the last line of %s: the lines of its class that "
                                            "should follow it are missing."),
                                          Quoted(search), fileName);
        return result;
    }
    if (marker == Marker::EventTable) {
        // The table's entries go above its end; the end must come before
        // another table begins, or a lost end would send the entry into the
        // table of the next class.
        bool begun = false;
        for (int i = line + 1; i < count; ++i) {
            const wxString& text = lines[static_cast<size_t>(i)];
            if (text.Contains(kEventTableEnd)) {
                result.place.insertAt = i;
                return result;
            }
            wxString rest;
            const bool otherMarker = MarkerRest(text, Marker::EventTable, &rest);
            const bool otherBegin = text.Contains(kEventTableBegin) && begun;
            if (otherMarker || otherBegin)
                break;
            begun = begun || text.Contains(kEventTableBegin);
        }
        result.message = wxString::Format(_("Missing text mark %s below %s in %s."), Quoted(kEventTableEnd),
                                          Quoted(search), fileName);
        return result;
    }
    // A script's methods go below the blank line that parts them from the
    // marker; when code follows the marker directly (a method of the
    // user's), they go directly below the marker, so that no statement is
    // split.
    const bool separatorBelow = IsScript(file) &&
                                (marker == Marker::Methods || marker == Marker::HandlerImplementations) &&
                                lines[static_cast<size_t>(line) + 1].find_first_not_of(" \t") == wxString::npos;
    result.place.insertAt = line + (separatorBelow ? 2 : 1);
    return result;
}

}  // namespace

MarkerFile ScriptMarkerFile(CodeLanguage language)
{
    switch (language) {
    case CodeLanguage::Python:
        return MarkerFile::Python;
    case CodeLanguage::Perl:
        return MarkerFile::Perl;
    case CodeLanguage::CSharp:
        return MarkerFile::CSharp;
    case CodeLanguage::Cpp:
        break;
    }
    return MarkerFile::CppSource;
}

CodeLanguage LanguageOfMarkerFile(MarkerFile file)
{
    switch (file) {
    case MarkerFile::CppHeader:
    case MarkerFile::CppSource: break;
    case MarkerFile::CSharp: return CodeLanguage::CSharp;
    case MarkerFile::Perl: return CodeLanguage::Perl;
    case MarkerFile::Python: return CodeLanguage::Python;
    }
    return CodeLanguage::Cpp;
}

const char* MarkerText(Marker marker)
{
    return RowOf(marker).text;
}

bool IsClassMarker(Marker marker)
{
    return RowOf(marker).perClass;
}

wxString MarkerLine(MarkerFile file, Marker marker, const wxString& argument)
{
    const MarkerRow& row = RowOf(marker);
    const int indent = row.indent[static_cast<int>(file)];
    if (indent == kAbsent)
        return wxString();
    wxString line(' ', static_cast<size_t>(indent));
    line << CommentLeader(file) << ' ' << row.text;
    if (row.perClass)
        line << ' ' << argument;
    return line;
}

wxString DialogFunctionArgument(const wxString& function, const wxString& className)
{
    return function + " for " + className;
}

wxString MarkerSearchText(Marker marker, const wxString& className)
{
    wxString text(MarkerText(marker));
    if (IsClassMarker(marker))
        text << ' ' << className;
    return text;
}

namespace {

bool IsMarkerBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\v' || c == '\f' || c == '\r' || c == '\n';
}

// A byte that continues a word: an ASCII letter, digit or "_", or any byte
// of a character outside ASCII.
bool IsMarkerWordByte(char c)
{
    const auto b = static_cast<unsigned char>(c);
    return b >= 0x80 || (b >= 'a' && b <= 'z') || (b >= 'A' && b <= 'Z') || (b >= '0' && b <= '9') || b == '_';
}

}  // namespace

bool MarkerTextRest(std::string_view line, std::string_view markerText, std::string_view* rest)
{
    if (markerText.empty())
        return false;
    const size_t at = line.find(markerText);
    if (at == std::string_view::npos)
        return false;
    size_t begin = at + markerText.size();
    // The marker text ends at a word's end: "PNX: classes," holds it,
    // "PNX: classesX" does not.
    if (begin < line.size() && IsMarkerWordByte(line[begin]))
        return false;
    size_t end = line.size();
    while (begin < end && IsMarkerBlank(line[begin]))
        ++begin;
    while (end > begin && IsMarkerBlank(line[end - 1]))
        --end;
    *rest = line.substr(begin, end - begin);
    return true;
}

bool MayHoldMarker(const wxString& line)
{
    return ContainsAscii(line, kMarkerLead);
}

bool MarkerRest(const wxString& line, Marker marker, wxString* rest)
{
    // Asked of every line of a file, often several times per answer: a line
    // without the marker's (ASCII) text is passed over without converting it.
    const char* text = MarkerText(marker);
    if (!ContainsAscii(line, text))
        return false;
    const std::string utf8 = Utf8String(line);
    std::string_view found;
    if (!MarkerTextRest(utf8, text, &found))
        return false;
    *rest = WideFromUtf8(found);
    return true;
}

bool MarkerClassName(const wxString& line, Marker marker, wxString* name)
{
    wxString rest;
    if (!MarkerRest(line, marker, &rest))
        return false;
    if (marker == Marker::DialogFunction) {
        const int split = rest.Find(" for ");
        if (split == wxNOT_FOUND)
            return false;
        rest = rest.Mid(static_cast<size_t>(split) + 5);
    }
    *name = FirstWord(rest);
    return true;
}

std::vector<wxString> CollectMarkerNames(const SourceLines& lines, Marker marker)
{
    std::vector<wxString> names;
    for (const wxString& line : lines) {
        wxString name;
        if (!MarkerClassName(line, marker, &name) || name.empty())
            continue;
        bool known = false;
        for (const wxString& earlier : names)
            known = known || earlier == name;
        if (!known)
            names.push_back(name);
    }
    return names;
}

std::vector<DialogFunctionEntry> CollectDialogFunctions(const SourceLines& lines)
{
    std::vector<DialogFunctionEntry> entries;
    for (const wxString& line : lines) {
        wxString rest;
        if (!MarkerRest(line, Marker::DialogFunction, &rest))
            continue;
        const int split = rest.Find(" for ");
        if (split == wxNOT_FOUND)
            continue;
        DialogFunctionEntry entry{rest.Left(static_cast<size_t>(split)),
                                  FirstWord(rest.Mid(static_cast<size_t>(split) + 5))};
        const bool oneWordEach = !entry.function.empty() && !entry.className.empty() &&
                                 entry.function.find_first_of(" \t") == wxString::npos &&
                                 entry.className.find_first_of(" \t") == wxString::npos;
        if (oneWordEach)
            entries.push_back(entry);
    }
    return entries;
}

wxString ClassOfDialogFunction(const std::vector<DialogFunctionEntry>& entries, const wxString& function)
{
    for (const DialogFunctionEntry& entry : entries)
        if (entry.function == function)
            return entry.className;
    return wxString();
}

wxString MarkerClassNameFault(MarkerFile file, const wxString& className, const wxString& fileName, int line)
{
    const bool perl = file == MarkerFile::Perl;
    const CodeLanguage language = LanguageOfMarkerFile(file);
    // A Perl package may be nested: names joined by "::".
    bool ok = !className.empty();
    wxString rest = className;
    while (ok) {
        const int split = perl ? rest.Find("::") : wxNOT_FOUND;
        const wxString part = split == wxNOT_FOUND ? rest : rest.Left(static_cast<size_t>(split));
        ok = IsPlainIdentifier(part) && !IsKeywordOf(part, language);
        if (split == wxNOT_FOUND)
            break;
        rest = rest.Mid(static_cast<size_t>(split) + 2);
    }
    if (ok)
        return wxString();
    return wxString::Format(_("%s, line %d: \"%s\" after the text mark is no %s class name. The class's name must "
                              "follow the text mark alone, or with a blank between it and any comment behind it."),
                            fileName, line + 1, className, LanguageName(language));
}

wxString MarkerNamesFault(const SourceLines& lines, MarkerFile file, Marker marker, const wxString& fileName)
{
    for (size_t i = 0; i < lines.size(); ++i) {
        wxString name;
        if (!MarkerClassName(lines[i], marker, &name) || name.empty())
            continue;
        const wxString fault = MarkerClassNameFault(file, name, fileName, static_cast<int>(i));
        if (!fault.empty())
            return fault;
    }
    return wxString();
}

wxString MissingMarkerMessage(Marker marker, const wxString& fileName)
{
    return wxString::Format(_("Missing text mark %s in %s."), Quoted(MarkerText(marker)), fileName);
}

MarkerSearch FindMarker(const SourceLines& lines, MarkerFile file, Marker marker, const wxString& className,
                        const wxString& fileName)
{
    const wxString search = MarkerSearchText(marker, className);
    int first = -1;
    for (size_t i = 0; i < lines.size(); ++i) {
        // Any marker may be followed by more text ("PNX: classes (new ones
        // go here)"); a class marker's first word is its class.
        wxString rest;
        const bool matches = IsClassMarker(marker) ? !className.empty() && MatchesMarker(lines[i], marker, className)
                                                   : MarkerRest(lines[i], marker, &rest);
        if (!matches)
            continue;
        if (first >= 0) {
            MarkerSearch twice;
            twice.message = wxString::Format(_("The text mark %s appears more than once in %s (lines %d and %d). "
                                               "Keep one of them and try again."),
                                             Quoted(search), fileName, first + 1, static_cast<int>(i) + 1);
            return twice;
        }
        first = static_cast<int>(i);
    }
    if (first < 0) {
        MarkerSearch missing;
        // A line meant for the class that can't be read says why.
        if (IsClassMarker(marker) && !className.empty())
            missing.message = MisspeltMarkerFault(lines, file, marker, className, fileName);
        if (missing.message.empty())
            missing.message = wxString::Format(_("Missing text mark %s in %s."), Quoted(search), fileName);
        return missing;
    }
    if (IsClassMarker(marker)) {
        const wxString fault = MarkerClassNameFault(file, className, fileName, first);
        if (!fault.empty()) {
            MarkerSearch bad;
            bad.message = fault;
            return bad;
        }
    }
    return PlaceBelow(lines, file, marker, first, search, fileName);
}

MarkerSearches FindClassMarkers(const SourceLines& lines, MarkerFile file, std::initializer_list<Marker> markers,
                                const wxString& className, const wxString& fileName)
{
    MarkerSearches result;
    // The last line of the previous marker's part (its line, or the end of
    // its event table) and the text that stands there.
    int previousEnd = -1;
    wxString previousText;
    for (const Marker& marker : markers) {
        const MarkerSearch found = FindMarker(lines, file, marker, className, fileName);
        if (!found.Found()) {
            result.places.clear();
            result.message = found.message;
            return result;
        }
        if (!previousText.empty() && found.place.line <= previousEnd) {
            result.places.clear();
            result.message = wxString::Format(
                _("The text marks of %s stand in another order than expected in %s: %s (line %d) must come "
                  "after %s (line %d)."),
                className, fileName, Quoted(MarkerSearchText(marker, className)), found.place.line + 1,
                Quoted(previousText), previousEnd + 1);
            return result;
        }
        result.places.push_back(found.place);
        const bool table = marker == Marker::EventTable;
        previousEnd = table ? found.place.insertAt : found.place.line;
        previousText = table ? wxString(kEventTableEnd) : MarkerSearchText(marker, className);
    }
    return result;
}
