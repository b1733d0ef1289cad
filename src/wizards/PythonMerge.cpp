/*
 * Finds where and how deep merged lines go in a Python file, and turns a place that can't take
 * them into a message for the user. PythonMarkerBody does so for members and handler bindings of
 * an existing class, PlacePythonClass for a whole new class. PlacePythonClass also leaves a
 * speller in the class choices; the imports that its names turn out to need are added by
 * AddPythonImports once the class's own insertion is in the plan.
 */
#include "wizards/PythonMerge.h"

#include "reading/python/PythonPlaces.h"
#include "wizards/SourceIndent.h"

#include <wx/intl.h>

#include <algorithm>

bool PythonMarkerBody(const MergeTexts& texts, const MarkerPlace& place, const wxString& className, bool inMethod,
                      wxString* indent, wxString* message)
{
    // Asked of the same text for each marker: placed once.
    const std::vector<PlacedPythonLine>& placed = texts.PythonPlaces();
    // The marker names its class: a class nested in it whose body ends just
    // above the marker holds the marker's line all the same (a comment ends
    // no block), but what goes in there is the named class's.
    const DeclaredClass* holder = ClassHolding(texts.Reading(texts.SourceFile()), className, place.line);
    if (!holder) {
        *message = wxString::Format(_("%s, line %d: the text mark stands in no class that the file declares: what "
                                      "goes in there would be no member of a class. Move the text mark into the "
                                      "body of the class %s."),
                                    texts.sourceName, place.line + 1, className);
        return false;
    }
    // The line whose body the new lines join: the class's header for a member, replaced below by
    // the method's for a binding.
    int head = holder->head;
    if (inMethod) {
        head = PythonMethodAbove(placed, place.insertAt, holder->head);
        if (head < 0) {
            *message = wxString::Format(_("%s, line %d: the text mark stands in no method of the class %s (its "
                                          "constructor), where the lines that bind its handlers must go. Move the "
                                          "text mark into the constructor."),
                                        texts.sourceName, place.line + 1, holder->name);
            return false;
        }
    }
    // Having a class and a method isn't enough: the place itself may still not take lines of that
    // body, and the fault then has its own line, which can differ from the marker's. Lines count
    // from 0 here and from 1 in messages. *indent is written on success only.
    const PythonBodyPlace body = PythonBodyIndent(placed, place.insertAt, head);
    if (!body.Ok()) {
        *message = wxString::Format(_("%s, line %d: the lines for the text mark on line %d cannot go there: %s. "
                                      "Move the text mark to a line of its own in the body it names."),
                                    texts.sourceName, body.faultLine + 1, place.line + 1, body.fault);
        return false;
    }
    *indent = body.indent;
    return true;
}

// ---- The class wizard ------------------------------------------------------------

wxString PlacePythonClass(const MergeTexts& texts, const MarkerPlace& place, ClassChoices* placed, wxString* base)
{
    // The head -1 stands for no enclosing class or method, so the body asked for is the module's.
    const PythonBodyPlace body = PythonBodyIndent(texts.PythonPlaces(), place.insertAt, -1);
    if (!body.Ok())
        return wxString::Format(_("%s, line %d: the class for the text mark on line %d cannot go there: %s. Move "
                                  "the text mark to a line of its own at the module's level."),
                                texts.sourceName, body.faultLine + 1, place.line + 1, body.fault);
    *base = body.indent;
    NamePlace where;
    where.file = MarkerFile::Python;
    where.line = place.insertAt;
    where.className = placed->className;
    where.scope = NamePlace::Scope::NewClass;
    // The class's plan only inserts lines (ClassInsertion).
    where.extendImports = false;
    placed->speller = MakeNameSpeller(texts, where);
    if (!placed->dialogFunction.empty())
        placed->pythonDialogCall = placed->speller->Spell(NameEntity::GeneratedFunction, placed->dialogFunction);
    return wxString();
}

void AddPythonImports(ClassPlan& plan, size_t target, const std::vector<MergeBlock>& imports)
{
    // A copy, since push_back below may move the vector's elements. The class's insertion must
    // already be the last in the plan; with an empty plan, back() is undefined.
    const ClassInsertion added = plan.insertions.back();
    const int count = static_cast<int>(added.lines.size());
    // The lowest last: each goes into the lines as the ones before left them.
    std::vector<MergeBlock> ordered = imports;
    std::stable_sort(ordered.begin(), ordered.end(),
                     [](const MergeBlock& a, const MergeBlock& b) { return a.at > b.at; });
    // Import lines that go in at or above the class push it down, and the caret with it.
    int above = 0;
    for (const MergeBlock& block : ordered)
        if (block.at <= added.insertAt)
            above += static_cast<int>(block.lines.size());
    // With a 10-line class inserted at 20 and one-line imports at 2 and 30, the import at 30 goes
    // first, at 40, because the class is already in; the one at 2 follows, unshifted. Both carry
    // the class's caret line plus 1, so whichever insertion is applied last leaves the caret on
    // the class.
    for (const MergeBlock& block : ordered) {
        ClassInsertion import;
        import.target = target;
        import.insertAt = block.at > added.insertAt ? block.at + count : block.at;
        import.lines = block.lines;
        import.caretLine = added.caretLine + above;
        plan.insertions.push_back(std::move(import));
    }
}
