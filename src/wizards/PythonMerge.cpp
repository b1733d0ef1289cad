#include "wizards/PythonMerge.h"

#include "reading/PythonPlaces.h"
#include "wizards/SourceIndent.h"

#include <wx/intl.h>

bool PythonMarkerBody(const MergeTexts& texts, const MarkerPlace& place, const wxString& className, bool inMethod,
                      wxString* indent, wxString* message, int* function)
{
    // Asked of the same text for each marker: placed once.
    const std::vector<PlacedPythonLine>& placed = texts.PythonPlaces();
    // The marker names its class: a class nested in it whose body ends just
    // above the marker holds the marker's line all the same (a comment ends
    // no block), but what goes in there is the named class's.
    const DeclaredClass* holder = ClassHolding(texts.Reading(texts.SourceFile()), className, place.line);
    if (!holder) {
        *message = wxString::Format(_("%s, line %d: the text mark stands in no class that the file declares: what "
                                      "goes in there would be no member of a class."),
                                    texts.sourceName, place.line + 1);
        return false;
    }
    int head = holder->head;
    if (inMethod) {
        head = PythonMethodAbove(placed, place.insertAt, holder->head);
        if (head < 0) {
            *message = wxString::Format(_("%s, line %d: the text mark stands in no method of the class %s (its "
                                          "constructor), where the lines that bind its handlers must go."),
                                        texts.sourceName, place.line + 1, holder->name);
            return false;
        }
    }
    const PythonBodyPlace body = PythonBodyIndent(placed, place.insertAt, head);
    if (!body.Ok()) {
        *message = wxString::Format(_("%s, line %d: the lines for the text mark on line %d cannot go there: %s."),
                                    texts.sourceName, body.faultLine + 1, place.line + 1, body.fault);
        return false;
    }
    *indent = body.indent;
    if (function)
        *function = inMethod ? head : -1;
    return true;
}

namespace {

wxString UnreachedImportMessage(const MergeTexts& texts, const PythonImport& import, const wxString& name)
{
    const wxString why = import.runs ? _("only inside the body of a function, which the new code doesn't reach")
                                     : _("only under an \"if\" that never runs (type checkers alone read it)");
    return wxString::Format(_("%s, line %d: the file imports %s %s: %s would not be defined where it is written."),
                            texts.sourceName, import.line + 1, import.module, why, name);
}

}  // namespace

wxString PythonGeneratedName(const MergeTexts& texts, const wxString& name, const PythonCodePlace& place,
                             wxString* added, int* addedAt, wxString* refusal)
{
    added->clear();
    *addedAt = -1;
    refusal->clear();
    const std::vector<PythonImport> imports = ReadPythonImports(texts.PythonPlaces());
    const PythonImport* list = nullptr;
    const PythonImport* unreached = nullptr;
    const wxString spelt = PythonModuleNameSpelling(imports, texts.pythonModule, name, place, &list, &unreached);
    if (!spelt.empty())
        return spelt;
    if (list) {
        *added = LeadingBlanks(texts.Source()[static_cast<size_t>(list->line)]) + "from " + list->module + " import " +
                 name;
        *addedAt = list->end;
    } else if (unreached) {
        *refusal = UnreachedImportMessage(texts, *unreached, name);
    }
    return name;
}

// ---- The class wizard ------------------------------------------------------------

wxString PlacePythonClass(const ClassTarget& target, const MarkerPlace& place, ClassChoices* placed, wxString* base,
                          ClassInsertion* import)
{
    const PythonBodyPlace body = PythonBodyIndent(*target.lines, place.insertAt, -1);
    if (!body.Ok())
        return wxString::Format(_("%s, line %d: the class for the text mark on line %d cannot go there: %s."),
                                target.fileName, body.faultLine + 1, place.line + 1, body.fault);
    *base = body.indent;
    if (placed->dialogFunction.empty())
        return wxString();
    MergeTexts texts;
    texts.language = CodeLanguage::Python;
    texts.SetLines(texts.SourceFile(), *target.lines);
    texts.sourceName = target.fileName;
    texts.pythonModule = placed->pythonModule;
    wxString added;
    wxString refusal;
    placed->pythonDialogCall =
        PythonGeneratedName(texts, placed->dialogFunction, PythonCodePlace(), &added, &import->insertAt, &refusal);
    if (!added.empty())
        import->lines = {added};
    return refusal;
}

void AddPythonImport(ClassPlan& plan, size_t target, ClassInsertion import)
{
    const ClassInsertion& added = plan.insertions.back();
    const int count = static_cast<int>(added.lines.size());
    import.target = target;
    if (import.insertAt > added.insertAt)
        import.insertAt += count;
    import.caretLine = added.caretLine + (import.insertAt <= added.insertAt ? 1 : 0);
    plan.insertions.push_back(std::move(import));
}
