#include "wizards/WizardPreviews.h"

#include "wizards/NameSpelling.h"

#include <algorithm>

namespace {

// Where the merge finds no way in (a class it can't be sure of, a marker
// missing), each line the user would add by hand, spelled by the speller
// of the place its marker shows, as the merge would; a line whose place
// isn't found, or whose speller refuses, as a skeleton spells it.
HandlerPreviewLines SpelledAtTheMarkers(const MergeTexts& texts, const HandlerChoices& choices)
{
    HandlerPreviewLines lines{CppHandlerDeclaration(choices), "    " + CppEventTableEntry(choices),
                              CppHandlerHead(choices)};
    const MarkerSearches header =
        FindClassMarks(texts, MarkerFile::CppHeader, {Marker::HandlerDeclarations}, choices.className);
    const MarkerSearches source = FindClassMarks(
        texts, MarkerFile::CppSource, {Marker::EventTable, Marker::HandlerImplementations}, choices.className);
    if (!header.Found() && !source.Found())
        return lines;
    CppHandlerSpellers spellers =
        MakeCppHandlerSpellers(texts, choices.className, header.Found() ? header.places[0].insertAt : -1,
                               source.Found() ? source.places[0].insertAt : -1,
                               source.Found() ? source.places[1].line : -1);
    if (header.Found()) {
        const wxString declaration = CppHandlerDeclaration(choices, *spellers.declaration);
        if (!spellers.declaration->Refused())
            lines.declaration = declaration;
    }
    if (source.Found()) {
        const wxString entry = CppEventTableEntry(choices, *spellers.table);
        if (!spellers.table->Refused())
            lines.entry = "    " + entry;
        const wxString head = CppHandlerHead(choices, *spellers.body);
        if (!spellers.body->Refused())
            lines.head = head;
    }
    return lines;
}

// A script target's lines where the merge refuses: as a skeleton spells
// them, at the depths a skeleton's class has them.
HandlerPreviewLines ScriptSkeletonLines(const MergeTexts& texts, const HandlerChoices& choices)
{
    NamePlace place;
    place.file = texts.SourceFile();
    place.className = choices.className;
    SkeletonNameSpeller speller(texts.language, place);
    SourceLines method;
    wxString binding;
    switch (texts.language) {
    case CodeLanguage::Python:
        binding = "        " + PythonBinding(choices, speller);
        method = PythonHandlerMethod(choices.method, speller);
        break;
    case CodeLanguage::Perl:
        binding = "    " + PerlBinding(choices, speller);
        method = PerlHandlerSub(choices.method, speller);
        break;
    case CodeLanguage::CSharp:
        binding = "        " + CSharpBinding(choices, speller);
        method = {"    public void " + choices.method + "(object sender, " +
                      speller.Spell(NameEntity::Toolkit, "wxEvent") + " e)",
                  "    {"};
        break;
    case CodeLanguage::Cpp:
        break;
    }
    method.resize(std::max<size_t>(method.size(), 2));
    return {binding, method[0], method[1]};
}

// A method's lines on the preview's one line: the first as it stands, the
// others after it without their indentation, blank ones left out. Each
// language reads the result as the same method.
wxString OneLine(const SourceLines& lines)
{
    wxString line;
    for (const wxString& text : lines) {
        wxString part = text;
        if (!line.empty())
            part.Trim(false);
        part.Trim(true);
        if (part.empty())
            continue;
        line += line.empty() ? part : " " + part;
    }
    return line;
}

}  // namespace

HandlerPreviewLines PreviewHandlerLines(const MergeTexts& texts, HandlerChoices choices)
{
    if (choices.method.empty())
        choices.method = "OnUnknown";
    if (texts.language != CodeLanguage::Cpp) {
        // The binding the merge writes and the first two lines of its method.
        const MergeResult merged = MergeHandler(texts, choices);
        if (merged.Ok() && merged.blocks.size() >= 2 && !merged.blocks[0].lines.empty() &&
            merged.blocks[1].lines.size() >= 2)
            return {merged.blocks[0].lines[0], merged.blocks[1].lines[0], merged.blocks[1].lines[1]};
        return ScriptSkeletonLines(texts, choices);
    }
    // The very lines the merge would insert: its declaration, the table's
    // entry, and the head below the blank line of the body.
    const MergeResult merged = MergeHandler(texts, choices);
    if (merged.Ok() && merged.blocks.size() >= 3 && !merged.blocks[0].lines.empty() &&
        !merged.blocks[1].lines.empty() && merged.blocks[2].lines.size() >= 2)
        return {merged.blocks[0].lines[0], merged.blocks[1].lines[0], merged.blocks[2].lines[1]};
    return SpelledAtTheMarkers(texts, choices);
}


wxString PreviewGetterLine(const MergeTexts& texts, const GetterChoices& choices)
{
    // The very method the merge would insert, in the target's language;
    // where it refuses, the method as a skeleton spells it.
    const MergeResult merged = MergeGetter(texts, choices);
    if (merged.Ok() && !merged.blocks.empty() && !merged.blocks[0].lines.empty())
        return OneLine(merged.blocks[0].lines);
    NamePlace place;
    place.file = texts.language == CodeLanguage::Cpp ? MarkerFile::CppHeader : texts.SourceFile();
    place.className = choices.className;
    place.scope = NamePlace::Scope::NewMember;
    place.csharpClass = choices.csharpClass;
    SkeletonNameSpeller speller(texts.language, place);
    return OneLine(GetterMethodLines(texts.language, choices, speller));
}
