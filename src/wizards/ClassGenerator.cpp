#include "wizards/ClassGenerator.h"

#include "model/Identifiers.h"
#include "model/SafePath.h"
#include "wizards/ClassTables.h"
#include "wizards/NameSpelling.h"
#include "reading/SourceReading.h"
#include "wizards/PythonMerge.h"
#include "wizards/SourceDeclarations.h"
#include "wizards/SourceIndent.h"

#include <wx/intl.h>

#include <vector>

#include <iterator>
#include <memory>

namespace {

// What joins the parts of a qualified name in the language.
const char* ScopeSeparator(CodeLanguage language)
{
    return language == CodeLanguage::Cpp || language == CodeLanguage::Perl ? "::" : ".";
}

std::vector<wxString> SplitName(const wxString& name, const wxString& separator)
{
    std::vector<wxString> parts;
    size_t start = 0;
    for (;;) {
        const size_t at = name.find(separator, start);
        if (at == wxString::npos) {
            parts.push_back(name.substr(start));
            return parts;
        }
        parts.push_back(name.substr(start, at - start));
        start = at + separator.length();
    }
}

// The other languages the program writes whose keyword the word is, as
// the user reads them: "Perl", "Perl and C#"; empty for none.
wxString OtherKeywordLanguages(const wxString& word, CodeLanguage language)
{
    std::vector<wxString> names;
    for (CodeLanguage other : {CodeLanguage::Cpp, CodeLanguage::Python, CodeLanguage::Perl, CodeLanguage::CSharp})
        if (other != language && IsKeywordOf(word, other))
            names.push_back(LanguageName(other));
    wxString text;
    for (size_t i = 0; i < names.size(); ++i)
        text += (i == 0 ? "" : i + 1 == names.size() ? _(" and ") : wxString(", ")) + names[i];
    return text;
}

// The class name follows the program's one rule for names in generated
// code; a Perl package may be nested ("My::Dialog"), each part by the rule.
wxString ClassNameFault(CodeLanguage language, const wxString& name)
{
    if (name.empty())
        return _("Class name missing.");
    const std::vector<wxString> parts =
        language == CodeLanguage::Perl ? SplitName(name, "::") : std::vector<wxString>{name};
    for (const wxString& part : parts) {
        // The names the wizards write serve in every language the program
        // writes: a keyword of another ("my" of Perl in a Python file) is
        // refused too, and said as such.
        if (IsPlainIdentifier(part) && IsKeywordOf(part, language))
            return wxString::Format(_("The class name \"%s\" cannot be used: \"%s\" is a keyword of %s."), name,
                                    part, LanguageName(language));
        if (const wxString others = IsPlainIdentifier(part) ? OtherKeywordLanguages(part, language) : wxString();
            !others.empty())
            return wxString::Format(_("The class name \"%s\" cannot be used: \"%s\" is a keyword of %s, and the "
                                      "names the wizards write must serve in each language the program writes."),
                                    name, part, others);
        const wxString fault = IdentifierFault(part, CodeNameKind::ClassName);
        if (!fault.empty())
            return wxString::Format(_("The class name \"%s\" cannot be used: %s"), name, fault);
    }
    return wxString();
}

// A typed base is a class of the toolkit or of the user's own: a name of
// the language, qualified as the language qualifies names (wx.Frame,
// Wx::Frame, mylib::Base), no part a keyword.
wxString BaseNameFault(CodeLanguage language, const wxString& name)
{
    if (name.empty())
        return _("The base class is missing: type the name of the class to derive from, or choose one of the "
                 "listed classes.");
    for (const wxString& part : SplitName(name, ScopeSeparator(language))) {
        if (!IsPlainIdentifier(part))
            return wxString::Format(_("The base class \"%s\" is no class name of %s: it must be names of letters, "
                                      "digits and \"_\" (not beginning with a digit), joined by \"%s\"."),
                                    name, LanguageName(language), ScopeSeparator(language));
        if (IsKeywordOf(part, language))
            return wxString::Format(_("The base class \"%s\" cannot be used: \"%s\" is a keyword of %s."), name,
                                    part, LanguageName(language));
    }
    return wxString();
}

// The class markers that tell that a file already holds a class.
constexpr Marker kClassMarkers[] = {Marker::MethodDeclarations, Marker::MemberVariableDeclarations,
                                    Marker::HandlerDeclarations, Marker::EventTable,
                                    Marker::HandlerImplementations, Marker::Methods};

// The index of the first line whose marker names the class, or -1.
int ClassMarksLine(const SourceLines& lines, const wxString& className)
{
    for (size_t i = 0; i < lines.size(); ++i) {
        if (!MayHoldMarker(lines[i]))
            continue;
        wxString name;
        for (const Marker marker : kClassMarkers)
            if (MarkerClassName(lines[i], marker, &name) && name == className)
                return static_cast<int>(i);
        for (const DialogFunctionEntry& entry : CollectDialogFunctions({lines[i]}))
            if (entry.className == className)
                return static_cast<int>(i);
    }
    return -1;
}

Marker NewClassMarker(MarkerFile file)
{
    switch (file) {
    case MarkerFile::CppHeader: return Marker::ClassDeclarations;
    case MarkerFile::CppSource: return Marker::ClassImplementations;
    default: return Marker::Classes;
    }
}

}  // namespace

wxString ClassChoicesFault(CodeLanguage language, const ClassChoices& choices)
{
    wxString fault = ClassNameFault(language, choices.className);
    if (fault.empty() && choices.base == ClassBase::Other) {
        fault = BaseNameFault(language, choices.otherBase);
        if (fault.empty() && choices.otherBase == choices.className)
            fault = wxString::Format(_("The class \"%s\" cannot derive from itself."), choices.className);
    }
    if (fault.empty() && !choices.dialogFunction.empty()) {
        const wxString functionFault = IdentifierFault(choices.dialogFunction, CodeNameKind::FunctionName);
        if (!functionFault.empty())
            fault = wxString::Format(_("The dialog function \"%s\" cannot be called: %s"), choices.dialogFunction,
                                     functionFault);
        // In C++ the class's own name hides the function inside the
        // class; in Python the class replaces the imported function.
        if (fault.empty() && choices.dialogFunction == choices.className)
            fault = wxString::Format(_("The class cannot be named \"%s\" like the dialog function it calls: "
                                       "choose another name."),
                                     choices.className);
        // The toolkit's text control has no client area: the controls of a
        // dialog function put into it crash the program.
        if (fault.empty() && choices.base == ClassBase::TextCtrl)
            fault = _("A text control cannot hold the controls of a dialog function: choose \"(None)\" as the "
                      "dialog function, or another base class.");
    }
    return fault;
}

wxString ClassChoicesFault(const std::vector<ClassTarget>& targets, const ClassChoices& choices)
{
    if (targets.empty())
        return wxString();
    const CodeLanguage language = LanguageOfMarkerFile(targets.front().file);
    wxString fault = ClassChoicesFault(language, choices);
    // A name the rule refuses may also be one the user's file declares
    // (an enum of its own named like a name of the generated code): the
    // user looks there first, so the message names that line too. Read
    // only on this refusal.
    if (fault.empty() || ClassNameFault(language, choices.className).empty())
        return fault;
    for (const ClassTarget& target : targets) {
        const SourceStructure read =
            ReadSourceStructure(LanguageOfMarkerFile(target.file), *target.lines, target.included);
        if (const DeclaredName* taken = FindTopName(read, choices.className)) {
            fault += " " + wxString::Format(_("%s, line %d already declares \"%s\" too."), target.fileName,
                                            taken->line + 1, choices.className);
            break;
        }
    }
    return fault;
}

SourceLines GenerateClassLines(MarkerFile file, const ClassChoices& choices)
{
    switch (file) {
    case MarkerFile::CppHeader: return CppClassHeaderLines(choices);
    case MarkerFile::CppSource: return CppClassSourceLines(choices);
    default: return ScriptClassLines(file, choices);
    }
}

int ClassCaretOffset(MarkerFile file)
{
    // C++: below the five-line comment block; scripts: the line after the
    // empty one that opens the class.
    return file == MarkerFile::CppHeader || file == MarkerFile::CppSource ? 5 : 1;
}

namespace {

// Each target's new-class marker, found as every wizard finds its marks
// (FindFileMark): in the lines its texts read for marks, where a string, a
// block comment or a group under "#if 0" that spells one holds none.
std::vector<MarkerSearch> NewClassMarkerSearches(const std::vector<ClassTarget>& targets,
                                                 const std::vector<MergeTexts>& texts)
{
    std::vector<MarkerSearch> searches;
    for (size_t i = 0; i < targets.size(); ++i)
        searches.push_back(FindFileMark(texts[i], targets[i].file, NewClassMarker(targets[i].file)));
    return searches;
}

// The first target's fault of the searches, or empty.
wxString NewClassMarkersFault(const std::vector<MarkerSearch>& searches)
{
    for (const MarkerSearch& found : searches)
        if (!found.Found())
            return found.message;
    return wxString();
}

}  // namespace

namespace {

// The new class's access labels stand where the file's own do, relative to
// the class's head (" public:" in a file that puts them one blank in).
void PlaceAccessLabels(SourceLines& lines, const wxString& base, const wxString& labelIndent)
{
    if (labelIndent.empty())
        return;
    for (wxString& line : lines) {
        const wxString text = line.Mid(base.length());
        if (line.StartsWith(base) && (text == "public:" || text == "protected:" || text == "private:"))
            line = base + labelIndent + text;
    }
}

// C++: the header and the source as one pair of texts, for the spellers
// of the new class's names, with what the plan read of them.
MergeTexts CppTargetTexts(const std::vector<ClassTarget>& targets, const ClassTargetReadings& read)
{
    MergeTexts texts;
    texts.language = CodeLanguage::Cpp;
    for (size_t i = 0; i < targets.size(); ++i) {
        const ClassTarget& target = targets[i];
        if (target.file == MarkerFile::CppHeader)
            texts.headerName = target.fileName;
        else if (target.file == MarkerFile::CppSource)
            texts.sourceName = target.fileName;
        else
            continue;
        texts.SetReadLines(target.file, *target.lines, read.structures[i], read.markerLines[i]);
        if (!texts.included || target.file == MarkerFile::CppSource)
            texts.included = target.included;
    }
    return texts;
}

// C++: the new class's lines for one target, each name spelled as the
// code below the target's new-class marker (before line insertAt) reaches
// it; *refusal set instead when one can't be.
SourceLines CppClassLines(const MergeTexts& texts, const ClassTarget& target, int insertAt,
                          const ClassChoices& choices, wxString* refusal)
{
    NamePlace place;
    place.file = target.file;
    place.line = insertAt;
    place.className = choices.className;
    place.scope = NamePlace::Scope::NewClass;
    const std::unique_ptr<NameSpeller> speller = MakeNameSpeller(texts, place);
    SourceLines lines = target.file == MarkerFile::CppHeader ? CppClassHeaderLines(choices, *speller)
                                                            : CppClassSourceLines(choices, *speller);
    if (speller->Refused())
        *refusal = speller->Refusal();
    return lines;
}

// C#: a type must follow the file's top-level statements; a marker above
// or among them puts the class after the last, at the top level. Sets
// *insertAt and *base, or gives the refusal where that line also holds a
// declaration.
wxString CSharpClassPlace(const ClassTarget& target, const SourceStructure& reading, int markerLine, int* insertAt,
                          wxString* base)
{
    if (target.file != MarkerFile::CSharp || reading.statementsEnd <= markerLine)
        return wxString();
    const int last = reading.statementsEnd - 1;
    for (const DeclaredClass& declared : reading.classes)
        if (declared.head == last)
            return wxString::Format(_("%s, line %d: a class must follow the top-level statements, and the last of "
                                      "them shares its line with a declaration. Put the new-class marker below "
                                      "the statements."),
                                    target.fileName, last + 1);
    *insertAt = reading.statementsEnd;
    base->clear();
    return wxString();
}

// C#: the speller of the names the class's lines write, where they go;
// its refusal, if any.
wxString CSharpClassSpeller(const MergeTexts& texts, int insertAt, ClassChoices* placed)
{
    NamePlace place;
    place.file = MarkerFile::CSharp;
    place.line = insertAt;
    place.className = placed->className;
    place.scope = NamePlace::Scope::NewClass;
    place.csharpClass = placed->csharpResourceClass;
    placed->speller = MakeNameSpeller(texts, place);
    return placed->speller->Refusal();
}

// Drops the readings unless they were made of these targets' kinds and
// lines, and keeps what the new ones will be made of.
void KeepReadingsOf(const std::vector<ClassTarget>& targets, ClassTargetReadings& read)
{
    bool same = read.files.size() == targets.size() && read.texts.size() == targets.size();
    for (size_t i = 0; same && i < targets.size(); ++i) {
        const MergeTexts& texts = read.texts[i];
        // The marker search's messages name the file.
        const wxString& name = targets[i].file == MarkerFile::CppHeader ? texts.headerName : texts.sourceName;
        same = read.files[i] == targets[i].file && name == targets[i].fileName &&
               texts.Lines(targets[i].file) == *targets[i].lines;
    }
    if (same)
        return;
    read = ClassTargetReadings();
    read.texts.resize(targets.size());
    for (size_t i = 0; i < targets.size(); ++i) {
        const ClassTarget& target = targets[i];
        read.files.push_back(target.file);
        MergeTexts& texts = read.texts[i];
        texts.language = LanguageOfMarkerFile(target.file);
        (target.file == MarkerFile::CppHeader ? texts.headerName : texts.sourceName) = target.fileName;
        texts.included = target.included;
        texts.csharpProgram = target.csharpProgram;
        texts.pythonFolder = target.pythonFolder;
        texts.perlPath = target.perlPath;
        texts.SetLines(target.file, *target.lines);
    }
}

}  // namespace

wxString ClassMarkersFault(const std::vector<ClassTarget>& targets, ClassTargetReadings* kept)
{
    ClassTargetReadings own;
    ClassTargetReadings& read = kept ? *kept : own;
    KeepReadingsOf(targets, read);
    if (read.newClassMarkers.size() != targets.size())
        read.newClassMarkers = NewClassMarkerSearches(targets, read.texts);
    return NewClassMarkersFault(read.newClassMarkers);
}

ClassPlan PlanClass(const std::vector<ClassTarget>& targets, const ClassChoices& choices,
                    ClassTargetReadings* kept)
{
    ClassPlan plan;
    if (targets.empty())
        return plan;
    ClassTargetReadings own;
    ClassTargetReadings& read = kept ? *kept : own;
    KeepReadingsOf(targets, read);
    // Markers only in comments: a string that quotes one holds none.
    if (read.markerLines.size() != targets.size())
        for (size_t i = 0; i < targets.size(); ++i)
            read.markerLines.push_back(read.texts[i].MarkerLines(targets[i].file));
    const std::vector<SourceLines>& markerLines = read.markerLines;
    if (read.newClassMarkers.size() != targets.size())
        read.newClassMarkers = NewClassMarkerSearches(targets, read.texts);
    plan.message = NewClassMarkersFault(read.newClassMarkers);
    if (plan.message.empty())
        plan.nameRefused = !(plan.message = ClassChoicesFault(targets, choices)).empty();
    for (size_t i = 0; plan.message.empty() && i < targets.size(); ++i)
        if (const int marks = ClassMarksLine(markerLines[i], choices.className); marks >= 0) {
            plan.message = wxString::Format(_("%s already holds a class \"%s\" (its text marks begin on line %d). "
                                              "Choose another name."),
                                            targets[i].fileName, choices.className, marks + 1);
            plan.nameRefused = true;
        }
    if (!plan.message.empty())
        return plan;
    // One reading of each file (reading/text/SourceStructure) answers the rest:
    // whether it can be read for sure, the names it declares, the package
    // around its marker.
    if (read.structures.size() != targets.size()) {
        read.structures.clear();
        for (size_t i = 0; i < targets.size(); ++i)
            read.structures.push_back(read.texts[i].Reading(targets[i].file));
    }
    const std::vector<SourceStructure>& readings = read.structures;
    for (size_t i = 0; plan.message.empty() && i < targets.size(); ++i)
        plan.message = TopNamesDoubtMessage(readings[i], targets[i].fileName);
    // A name of the user's own, a class without markers or any other: a
    // second one would not compile (C++, C#) or would silently replace it
    // (Python, Perl).
    for (size_t i = 0; plan.message.empty() && i < targets.size(); ++i) {
        if (const DeclaredName* taken = FindTopName(readings[i], choices.className)) {
            plan.message = wxString::Format(_("%s, line %d already declares \"%s\". Choose another class name."),
                                            targets[i].fileName, taken->line + 1, choices.className);
            plan.nameRefused = true;
        }
    }
    if (!plan.message.empty())
        return plan;
    const bool cpp = LanguageOfMarkerFile(targets.front().file) == CodeLanguage::Cpp;
    const MergeTexts cppTexts = cpp ? CppTargetTexts(targets, read) : MergeTexts();
    // The new class is indented as the file is (a tab, or its blanks).
    if (read.indentUnits.size() != targets.size()) {
        read.indentUnits.clear();
        for (size_t i = 0; i < targets.size(); ++i) {
            const ClassTarget& target = targets[i];
            // Python: from the lines its reading placed.
            read.indentUnits.push_back(
                target.file == MarkerFile::Python
                    ? PythonIndentUnitOf(*target.lines, read.texts[i].PythonPlaces())
                    : IndentUnitOf(LanguageOfMarkerFile(target.file), *target.lines, 0, 0));
        }
    }
    for (size_t i = 0; i < targets.size(); ++i) {
        const ClassTarget& target = targets[i];
        const MarkerSearch& found = read.newClassMarkers[i];
        ClassInsertion insertion;
        insertion.target = i;
        insertion.insertAt = found.place.insertAt;
        ClassChoices placed = choices;
        // Perl: the class's names as the file reaches them at its marker
        // (its speller reads the target's texts while it lives).
        MergeTexts& texts = read.texts[i];
        if (target.file == MarkerFile::Perl) {
            NamePlace place;
            place.file = MarkerFile::Perl;
            place.line = insertion.insertAt;
            place.className = choices.className;
            place.scope = NamePlace::Scope::NewClass;
            placed.speller = MakeNameSpeller(texts, place);
        }
        // In the file's unit, at the depth of its marker (inside a
        // namespace, say).
        const wxString& unit = read.indentUnits[i];
        wxString base = LeadingBlanks((*target.lines)[static_cast<size_t>(found.place.line)]);
        const wxString misplaced = CSharpClassPlace(target, readings[i], found.place.line, &insertion.insertAt, &base);
        if (!misplaced.empty()) {
            plan.insertions.clear();
            plan.message = misplaced;
            return plan;
        }
        if (target.file == MarkerFile::CSharp) {
            const wxString fault = CSharpClassSpeller(texts, insertion.insertAt, &placed);
            if (!fault.empty()) {
                plan.insertions.clear();
                plan.message = fault;
                return plan;
            }
        }
        if (target.file == MarkerFile::Python) {
            texts.pythonModule = placed.pythonModule;
            const wxString fault = PlacePythonClass(texts, found.place, &placed, &base);
            if (!fault.empty()) {
                plan.insertions.clear();
                plan.message = fault;
                return plan;
            }
        }
        if (cpp) {
            wxString refusal;
            insertion.lines = CppClassLines(cppTexts, target, found.place.insertAt, placed, &refusal);
            if (!refusal.empty()) {
                plan.insertions.clear();
                plan.message = refusal;
                plan.spellingRefused = true;
                return plan;
            }
        } else {
            insertion.lines = GenerateClassLines(target.file, placed);
        }
        // A name the class's lines write that the file can't reach there.
        const std::shared_ptr<NameSpeller> speller = placed.speller;
        if (speller && speller->Refused()) {
            plan.insertions.clear();
            plan.message = speller->Refusal();
            plan.spellingRefused = true;
            return plan;
        }
        // Its blank lines are empty: no line of bare indentation.
        for (wxString& line : insertion.lines)
            line = IsBlankLine(line) ? wxString() : ReindentLineAt(line, unit, base, 0);
        if (target.file == MarkerFile::CppHeader)
            PlaceAccessLabels(insertion.lines, base, CppAccessLabelIndent(*target.lines, readings[i]));
        insertion.caretLine = insertion.insertAt + ClassCaretOffset(target.file);
        plan.insertions.push_back(std::move(insertion));
        if (speller && target.file == MarkerFile::Python)
            AddPythonImports(plan, i, speller->Additions());
    }
    return plan;
}
