#include "wizards/HandlerMerge.h"

#include "model/Identifiers.h"
#include "reading/csharp/CSharpLocals.h"
#include "wizards/CppNameSpelling.h"
#include "wizards/CppSourceClass.h"
#include "wizards/CppTemplateClass.h"
#include "wizards/NameSpelling.h"
#include "wizards/PythonMerge.h"
#include "wizards/SourceDeclarations.h"
#include "wizards/SourceIndent.h"

#include <wx/intl.h>

#include <cstring>

namespace {

bool TakesId(const HandlerChoices& choices)
{
    return choices.event && choices.event->takesId;
}

wxString Macro(const HandlerChoices& choices)
{
    return choices.event ? wxString(choices.event->macro) : wxString();
}

wxString EventClass(const HandlerChoices& choices)
{
    return choices.event ? wxString(choices.event->eventClass) : wxString("wxEvent");
}

// The method block of a script handler, its indentation of the binding
// line, and the caret on the block's body line.
struct ScriptShape
{
    const char* bindingIndent;
    int bodyRow;
    int bodyColumn;
};

ScriptShape ShapeOf(CodeLanguage language)
{
    switch (language) {
    case CodeLanguage::Perl:
        return {"    ", 2, 4};
    case CodeLanguage::CSharp:
        return {"        ", 2, 8};
    case CodeLanguage::Python:
    case CodeLanguage::Cpp:
        break;
    }
    return {"        ", 1, 8};
}

// The source's markers of the class's event table and handler bodies.
MarkerSearches CppSourceMarkers(const MergeTexts& texts, const wxString& className)
{
    return FindClassMarks(texts, MarkerFile::CppSource, {Marker::EventTable, Marker::HandlerImplementations},
                          className);
}

MergeResult MergeCpp(const MergeTexts& texts, const HandlerChoices& choices)
{
    const MarkerSearches header =
        FindClassMarks(texts, MarkerFile::CppHeader, {Marker::HandlerDeclarations}, choices.className);
    if (!header.Found())
        return MergeResult::Refused(header.message);
    const MarkerSearches source = CppSourceMarkers(texts, choices.className);
    if (!source.Found()) {
        // A class template's table stands in the header: say so, not that
        // the source lacks a marker.
        const wxString templated = CppTemplateClassFault(texts, choices.className);
        return MergeResult::Refused(templated.empty() ? source.message : templated);
    }
    const wxString outside = MarkersOutsideClassFault(texts, choices.className);
    if (!outside.empty())
        return MergeResult::Refused(outside);

    // Every name goes in as the code where it stands reaches it: the
    // declaration's event class in the header, the table's entry at the
    // table's end line, the body below the implementations marker.
    CppHandlerSpellers spellers = MakeCppHandlerSpellers(texts, choices.className, header.places[0].insertAt,
                                                         source.places[0].insertAt, source.places[1].line);
    MergeResult result;
    result.blocks.push_back({MarkerFile::CppHeader, header.places[0].insertAt,
                             {CppHandlerDeclaration(choices, *spellers.declaration)}});
    result.blocks.push_back(
        {MarkerFile::CppSource, source.places[0].insertAt, {"    " + CppEventTableEntry(choices, *spellers.table)}});
    result.blocks.push_back({MarkerFile::CppSource, source.places[1].insertAt,
                             {"", CppHandlerHead(choices, *spellers.body), "{", "    ", "}"}});
    for (const NameSpeller* speller : {spellers.declaration.get(), spellers.table.get(), spellers.body.get()})
        if (speller->Refused())
            return MergeResult::RefusedSpelling(speller->Refusal());
    result.carets.push_back({MarkerFile::CppHeader, 0, 0, 0});
    result.carets.push_back({MarkerFile::CppSource, 2, 3, 4});
    IndentBlock(result, 0, texts.Header()[static_cast<size_t>(header.places[0].line)], 1,
                ClassIndentUnit(texts, MarkerFile::CppHeader, choices.className));
    // The source holds no class body: its unit comes from the lines of the
    // class's markers (its event table and methods), else the whole file.
    int first = 0;
    int end = 0;
    ClassMarkerRange(texts.MarkerLines(MarkerFile::CppSource), choices.className, &first, &end);
    const wxString sourceUnit = IndentUnitOf(CodeLanguage::Cpp, texts.Source(), first, end);
    // The table's entries stand one level inside the table's marker.
    IndentBlock(result, 1, texts.Source()[static_cast<size_t>(source.places[0].line)], 0, sourceUnit);
    IndentBlock(result, 2, texts.Source()[static_cast<size_t>(source.places[1].line)], 0, sourceUnit);
    return result;
}

// Python: the binding and the method at the depth of the bodies they join
// (PythonMarkerBody), every name spelled as the file reaches it where it
// goes: the binding in the method above its marker, the method as a new
// member of the class. Sets the two blocks' lines and the imports the names
// need; false with the refusal in *result.
bool PlacePython(const MergeTexts& texts, const MarkerSearches& found, const HandlerChoices& choices, wxString* bodies,
                 SourceLines* blocks, std::vector<MergeBlock>* imports, MergeResult* result)
{
    wxString message;
    if (!PythonMarkerBody(texts, found.places[0], choices.className, true, &bodies[0], &message) ||
        !PythonMarkerBody(texts, found.places[1], choices.className, false, &bodies[1], &message)) {
        *result = MergeResult::Refused(message);
        return false;
    }
    const MarkerFile file = texts.SourceFile();
    const std::unique_ptr<NameSpeller> binding =
        MakeNameSpeller(texts, ClassPlace(file, found.places[0].insertAt, choices.className));
    const std::unique_ptr<NameSpeller> method = MakeNameSpeller(
        texts, ClassPlace(file, found.places[1].insertAt, choices.className, NamePlace::Scope::NewMember));
    blocks[0] = {"        " + PythonBinding(choices, *binding)};
    blocks[1] = PythonHandlerMethod(choices.method, *method);
    for (const NameSpeller* speller : {binding.get(), method.get()}) {
        if (speller->Refused()) {
            *result = MergeResult::RefusedSpelling(speller->Refusal());
            return false;
        }
        imports->insert(imports->end(), speller->Additions().begin(), speller->Additions().end());
    }
    return true;
}

// C#: the binding below the marker names the method bare, so a local
// function of that name in the blocks around it is what it would bind.
wxString CSharpLocalFunctionFault(const MergeTexts& texts, int markerLine, const wxString& method)
{
    if (texts.language != CodeLanguage::CSharp)
        return wxString();
    for (const DeclaredName& local : CSharpLocalFunctionsAt(texts.CSharpBuild(), markerLine))
        if (local.name == method)
            return wxString::Format(_("%s, line %d declares a local function %s where the handler is bound: the "
                                      "binding would take it instead of the new method. Choose another name."),
                                    texts.sourceName, local.line + 1, method);
    return wxString();
}

// C#: the binding below the handler-declarations marker and the method
// below the implementations marker, each name spelled as the code reaches
// it there; or the refusal of a name it can't reach.
wxString CSharpHandlerLines(const MergeTexts& texts, const MarkerSearches& found, const HandlerChoices& choices,
                            wxString* binding, SourceLines* method)
{
    NamePlace inConstructor = ClassPlace(MarkerFile::CSharp, found.places[0].insertAt, choices.className);
    inConstructor.csharpClass = choices.csharpClass;
    inConstructor.csharpStock = choices.csharpStock;
    const std::unique_ptr<NameSpeller> bindingSpeller = MakeNameSpeller(texts, inConstructor);
    *binding = CSharpBinding(choices, *bindingSpeller);
    if (bindingSpeller->Refused())
        return bindingSpeller->Refusal();
    NamePlace inClass = inConstructor;
    inClass.line = found.places[1].insertAt;
    inClass.scope = NamePlace::Scope::NewMember;
    const std::unique_ptr<NameSpeller> methodSpeller = MakeNameSpeller(texts, inClass);
    const wxString event = methodSpeller->Spell(NameEntity::Toolkit, "wxEvent");
    *method = {"    public void " + choices.method + "(object sender, " + event + " e)", "    {", "        ", "    }",
               "    "};
    return methodSpeller->Refusal();
}

// Perl: the binding below the handler declarations and the sub below the
// implementations, every name spelled as the file reaches it where it goes
// (wizards/NameSpelling.h); false with the refusal in *result.
bool PerlHandlerLines(const MergeTexts& texts, const MarkerSearches& found, const HandlerChoices& choices,
                      wxString* binding, SourceLines* method, MergeResult* result)
{
    NamePlace place = ClassPlace(texts.SourceFile(), found.places[0].insertAt, choices.className);
    place.menuEvent = choices.row == nullptr;
    const std::unique_ptr<NameSpeller> atBinding = MakeNameSpeller(texts, place);
    place.menuEvent = false;
    place.line = found.places[1].insertAt;
    place.scope = NamePlace::Scope::NewMember;
    const std::unique_ptr<NameSpeller> inSub = MakeNameSpeller(texts, place);
    *binding = PerlBinding(choices, *atBinding);
    *method = PerlHandlerSub(choices.method, *inSub);
    for (const NameSpeller* speller : {atBinding.get(), inSub.get()})
        if (speller->Refused()) {
            *result = MergeResult::RefusedSpelling(speller->Refusal());
            return false;
        }
    return true;
}

MergeResult MergeScript(const MergeTexts& texts, const HandlerChoices& choices)
{
    const MarkerFile file = texts.SourceFile();
    const MarkerSearches found =
        FindClassMarks(texts, file, {Marker::HandlerDeclarations, Marker::HandlerImplementations}, choices.className);
    if (!found.Found())
        return MergeResult::Refused(found.message);
    wxString outside = MarkerPlacesRefusal(texts, file, found, choices.className);
    if (outside.empty())
        outside = CSharpLocalFunctionFault(texts, found.places[0].line, choices.method);
    if (!outside.empty())
        return MergeResult::Refused(outside);
    const bool python = texts.language == CodeLanguage::Python;
    wxString bodies[2];
    SourceLines pythonBlocks[2];
    std::vector<MergeBlock> imports;
    MergeResult result;
    if (python && !PlacePython(texts, found, choices, bodies, pythonBlocks, &imports, &result))
        return result;
    const ScriptShape shape = ShapeOf(texts.language);
    SourceLines binding;
    SourceLines method;
    if (python) {
        binding = pythonBlocks[0];
        method = pythonBlocks[1];
    } else if (texts.language == CodeLanguage::CSharp) {
        wxString line;
        const wxString refusal = CSharpHandlerLines(texts, found, choices, &line, &method);
        if (!refusal.empty())
            return MergeResult::RefusedSpelling(refusal);
        binding = {shape.bindingIndent + line};
    } else {
        wxString line;
        if (!PerlHandlerLines(texts, found, choices, &line, &method, &result))
            return result;
        binding = {shape.bindingIndent + line};
    }
    result.blocks.push_back({file, found.places[0].insertAt, binding});
    result.blocks.push_back({file, found.places[1].insertAt, method});
    result.carets.push_back({file, 1, shape.bodyRow, shape.bodyColumn});
    const wxString unit = ClassIndentUnit(texts, file, choices.className);
    const int methodLevel = texts.language == CodeLanguage::Perl ? 0 : 1;
    const int bindingLevel = static_cast<int>(strlen(shape.bindingIndent) / 4);
    if (python) {
        IndentBlockAt(result, 0, bodies[0], bindingLevel, unit);
        IndentBlockAt(result, 1, bodies[1], methodLevel, unit);
    } else {
        IndentBlock(result, 0, texts.Source()[static_cast<size_t>(found.places[0].line)], bindingLevel, unit);
        IndentBlock(result, 1, texts.Source()[static_cast<size_t>(found.places[1].line)], methodLevel, unit);
    }
    result.blocks.insert(result.blocks.end(), imports.begin(), imports.end());
    return result;
}

}  // namespace

HandlerChoices MenuHandlerChoices(const wxString& className, const wxString& menuId, int eventType,
                                  const wxString& method, const wxString& csharpClass)
{
    HandlerChoices choices;
    choices.className = className;
    const ControlEventRun events = MenuEvents();
    if (eventType >= 0 && static_cast<size_t>(eventType) < events.count)
        choices.event = events.first + eventType;
    choices.controlId = menuId;
    choices.method = method;
    choices.csharpClass = csharpClass;
    choices.csharpStock = "(int)MenuIDs.";
    return choices;
}

CppHandlerSpellers MakeCppHandlerSpellers(const MergeTexts& texts, const wxString& className, int declarationLine,
                                          int tableLine, int bodyLine)
{
    auto at = [&](MarkerFile file, int line) { return ClassPlace(file, line, className, NamePlace::Scope::NewMember); };
    std::vector<std::unique_ptr<NameSpeller>> spellers = MakeCppNameSpellers(
        texts, {at(MarkerFile::CppSource, tableLine), at(MarkerFile::CppSource, bodyLine),
                at(MarkerFile::CppHeader, declarationLine)});
    return {std::move(spellers[2]), std::move(spellers[0]), std::move(spellers[1])};
}

namespace {

// The names as a skeleton spells them, the class as the choices name it.
SkeletonNameSpeller SkeletonCpp(const wxString& className)
{
    NamePlace place;
    place.className = className;
    return SkeletonNameSpeller(CodeLanguage::Cpp, place);
}

}  // namespace

wxString CppEventTableEntry(const HandlerChoices& choices)
{
    SkeletonNameSpeller speller = SkeletonCpp(choices.className);
    return CppEventTableEntry(choices, speller);
}

wxString CppEventTableEntry(const HandlerChoices& choices, NameSpeller& speller)
{
    wxString line = speller.Spell(NameEntity::Toolkit, Macro(choices)) + "( ";
    if (TakesId(choices))
        line << speller.Spell(NameEntity::GeneratedId, choices.controlId) << ", ";
    line << speller.Spell(NameEntity::UserClass, choices.className) << "::" << choices.method << " )";
    return line;
}

wxString CppHandlerDeclaration(const HandlerChoices& choices)
{
    SkeletonNameSpeller speller = SkeletonCpp(choices.className);
    return CppHandlerDeclaration(choices, speller);
}

wxString CppHandlerDeclaration(const HandlerChoices& choices, NameSpeller& speller)
{
    return "    void " + choices.method + "( " + speller.Spell(NameEntity::Toolkit, EventClass(choices)) + " &event );";
}

wxString CppHandlerHead(const HandlerChoices& choices)
{
    SkeletonNameSpeller speller = SkeletonCpp(choices.className);
    return CppHandlerHead(choices, speller);
}

wxString CppHandlerHead(const HandlerChoices& choices, NameSpeller& speller)
{
    return "void " + speller.Spell(NameEntity::UserClass, choices.className) + "::" + choices.method + "( " +
           speller.Spell(NameEntity::Toolkit, EventClass(choices)) + " &event )";
}

wxString PythonBinding(const HandlerChoices& choices, NameSpeller& speller)
{
    // The window's Bind: the binders' own call is deprecated in wxPython 4.
    wxString line = speller.ObjectMember("Bind") + "(" + speller.Spell(NameEntity::Toolkit, Macro(choices)) + ", " +
                    speller.ObjectMember(choices.method);
    if (TakesId(choices))
        line << ", id=" << speller.Spell(NameEntity::GeneratedId, choices.controlId);
    line << ")";
    return line;
}

SourceLines PythonHandlerMethod(const wxString& method, NameSpeller& speller)
{
    // A method needs a statement: an empty body does not compile. The caret
    // waits on a line of its own above it, so that what the user types at
    // once is a statement of its own.
    return {"    def " + method + "(" + speller.Spell(NameEntity::Object, wxString()) + ", event):", "        ",
            "        event.Skip()", ""};
}

wxString PerlBinding(const HandlerChoices& choices, NameSpeller& speller)
{
    wxString line = speller.Spell(NameEntity::Toolkit, Macro(choices)) + "( " +
                    speller.Spell(NameEntity::Object, wxString()) + ", ";
    if (TakesId(choices))
        line << (choices.controlId.empty() ? wxString("-1") : speller.Spell(NameEntity::GeneratedId, choices.controlId))
             << ", ";
    line << speller.PerlHandler(choices.method) << " );";
    return line;
}

SourceLines PerlHandlerSub(const wxString& method, NameSpeller& speller)
{
    return {"sub " + method + " {", "    my( " + speller.Spell(NameEntity::Object, wxString()) + ", $event ) = @_;",
            "    ", "}", ""};
}

wxString CSharpBinding(const HandlerChoices& choices, NameSpeller& speller)
{
    // The binder is a method of the window, as the handler is: called on
    // the object the code runs on.
    wxString line = speller.ObjectMember(speller.Spell(NameEntity::Toolkit, Macro(choices))) + "(";
    if (TakesId(choices))
        line << speller.Spell(NameEntity::GeneratedId, choices.controlId) << ", ";
    line << "new " << speller.Spell(NameEntity::Toolkit, "EventListener") << "(" << speller.ObjectMember(choices.method)
         << "));";
    return line;
}

wxString HandlerChoicesFault(const HandlerChoices& choices)
{
    if (choices.className.empty())
        return _("Choose the class the handler goes to.");
    if (!choices.event)
        return _("Choose an event type.");
    const wxString methodFault = MethodNameFault(choices.method);
    if (!methodFault.empty())
        return methodFault;
    if (TakesId(choices))
        return IdentifierNameFault(choices.controlId);
    return wxString();
}

MergeResult MergeHandler(const MergeTexts& texts, const HandlerChoices& choices)
{
    const wxString fault = HandlerChoicesFault(choices);
    if (!fault.empty())
        return MergeResult::Refused(fault);
    if (!choices.event->IsIn(texts.language))
        return MergeResult::Refused(wxString::Format(_("The toolkit's binding for %s has no %s: choose another event."),
                                                     LanguageName(texts.language), choices.event->macro));
    // C++: a class the source alone declares takes its declarations there.
    if (CppClassInSource(texts, choices.className, Marker::HandlerDeclarations))
        return CppResultInSource(MergeHandler(CppSourceAsHeader(texts), choices));
    const MergeResult refused = NewMethodRefusal(texts, choices.className, choices.method);
    if (!refused.Ok())
        return refused;
    return texts.language == CodeLanguage::Cpp ? MergeCpp(texts, choices) : MergeScript(texts, choices);
}
