#include "wizards/HandlerMerge.h"

#include "model/Identifiers.h"
#include "reading/CSharpLocals.h"
#include "wizards/PerlMerge.h"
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

wxString Id(const HandlerChoices& choices, CodeLanguage language)
{
    return UserIdentifier(language, choices.controlId, choices.csharpClass, choices.csharpStock);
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

SourceLines MethodBlock(CodeLanguage language, const wxString& method)
{
    switch (language) {
    case CodeLanguage::Perl:
        return {"sub " + method + " {", "    my( $this, $event ) = @_;", "    ", "}", ""};
    case CodeLanguage::CSharp:
        return {"    public void " + method + "(object sender, Event e)", "    {", "        ", "    }", "    "};
    case CodeLanguage::Python:
        // A method needs a statement: an empty body does not compile. The
        // caret waits on a line of its own above it, so that what the user
        // types at once is a statement of its own.
        return {"    def " + method + "(self, event):", "        ", "        event.Skip()", ""};
    case CodeLanguage::Cpp:
        break;
    }
    return {};
}

// `window`: Perl's variable that holds the window.
wxString Binding(const HandlerChoices& choices, CodeLanguage language, const wxString& window)
{
    switch (language) {
    case CodeLanguage::Perl:
        return PerlBinding(choices, window);
    case CodeLanguage::CSharp:
        return CSharpBinding(choices);
    case CodeLanguage::Python:
        return PythonBinding(choices);
    case CodeLanguage::Cpp:
        break;
    }
    return CppEventTableEntry(choices);
}

// The class as code at the source's line `line` names it: qualified by the
// namespaces (and outer classes) that hold the class in the header but not
// that line. *fault is set instead when that line stands in a namespace
// that doesn't hold the class.
wxString CppClassNameAt(const MergeTexts& texts, const wxString& className, int line, wxString* fault)
{
    const SourceStructure& header = texts.Reading(MarkerFile::CppHeader);
    int first = 0;
    int end = 0;
    ClassMarkerRange(texts.MarkerLines(MarkerFile::CppHeader), className, &first, &end);
    const DeclaredClass* declared = ClassHolding(header, className, first);
    if (!declared)
        declared = ClassAt(header, first);
    if (!declared)
        return className;
    const CppScopes scopes = CppClassScopes(header, *declared);
    const std::vector<wxString> at = CppScopesAt(texts.Reading(MarkerFile::CppSource), line).namespaces;
    const wxString name = CppNameReachedFrom(scopes, at);
    if (name.empty())
        *fault = CppDefinitionPlaceFault(scopes, texts.headerName, declared->head, texts.sourceName, line, at);
    return name;
}

// The source's markers of the class's event table and handler bodies.
MarkerSearches CppSourceMarkers(const MergeTexts& texts, const wxString& className)
{
    return FindClassMarkers(texts.MarkerLines(MarkerFile::CppSource), MarkerFile::CppSource,
                            {Marker::EventTable, Marker::HandlerImplementations}, className, texts.sourceName);
}

MergeResult MergeCpp(const MergeTexts& texts, const HandlerChoices& choices)
{
    const MarkerSearches header = FindClassMarkers(texts.MarkerLines(MarkerFile::CppHeader), MarkerFile::CppHeader,
                                                   {Marker::HandlerDeclarations},
                                                   choices.className, texts.headerName);
    if (!header.Found())
        return MergeResult::Refused(header.message);
    const MarkerSearches source = CppSourceMarkers(texts, choices.className);
    if (!source.Found())
        return MergeResult::Refused(source.message);
    const wxString outside = MarkersOutsideClassFault(texts, choices.className);
    if (!outside.empty())
        return MergeResult::Refused(outside);

    // The table's entry and the body name the class as the code where they
    // go reaches it (the table's end line, the implementations marker).
    wxString fault;
    HandlerChoices inTable = choices;
    inTable.className = CppClassNameAt(texts, choices.className, source.places[0].insertAt, &fault);
    HandlerChoices inBody = choices;
    if (fault.empty())
        inBody.className = CppClassNameAt(texts, choices.className, source.places[1].line, &fault);
    if (!fault.empty())
        return MergeResult::Refused(fault);

    MergeResult result;
    result.blocks.push_back({MarkerFile::CppHeader, header.places[0].insertAt, {CppHandlerDeclaration(choices)}});
    result.blocks.push_back({MarkerFile::CppSource, source.places[0].insertAt, {"    " + CppEventTableEntry(inTable)}});
    result.blocks.push_back(
        {MarkerFile::CppSource, source.places[1].insertAt, {"", CppHandlerHead(inBody), "{", "    ", "}"}});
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
// (PythonMarkerBody), the identifier as the file reaches the generated
// module; false with the refusal in *result.
bool PlacePython(const MergeTexts& texts, const MarkerSearches& found, HandlerChoices* choices, wxString* bodies,
                 MergeBlock* import, MergeResult* result)
{
    wxString message;
    PythonCodePlace binding;
    binding.line = found.places[0].insertAt;
    if (!PythonMarkerBody(texts, found.places[0], choices->className, true, &bodies[0], &message, &binding.function) ||
        !PythonMarkerBody(texts, found.places[1], choices->className, false, &bodies[1], &message)) {
        *result = MergeResult::Refused(message);
        return false;
    }
    if (TakesId(*choices) && !FindStockIdentifier(choices->controlId)) {
        wxString added;
        choices->controlId = PythonGeneratedName(texts, choices->controlId, binding, &added, &import->at, &message);
        if (!message.empty()) {
            *result = MergeResult::Refused(message);
            return false;
        }
        if (!added.empty())
            import->lines = {added};
    }
    return true;
}

// C#: the binding below the marker names the method bare, so a local
// function of that name in the blocks around it is what it would bind.
wxString CSharpLocalFunctionFault(const MergeTexts& texts, int markerLine, const wxString& method)
{
    if (texts.language != CodeLanguage::CSharp)
        return wxString();
    for (const DeclaredName& local : CSharpLocalFunctionsAt(texts.Source(), markerLine))
        if (local.name == method)
            return wxString::Format(_("%s, line %d declares a local function %s where the handler is bound: the "
                                      "binding would take it instead of the new method. Choose another name."),
                                    texts.sourceName, local.line + 1, method);
    return wxString();
}

MergeResult MergeScript(const MergeTexts& texts, const HandlerChoices& choices)
{
    const MarkerFile file = texts.SourceFile();
    const MarkerSearches found =
        FindClassMarkers(texts.MarkerLines(file), file, {Marker::HandlerDeclarations, Marker::HandlerImplementations},
                         choices.className, texts.sourceName);
    if (!found.Found())
        return MergeResult::Refused(found.message);
    wxString outside = MarkersOutsideClassFault(texts, choices.className);
    if (outside.empty())
        outside = CSharpLocalFunctionFault(texts, found.places[0].line, choices.method);
    if (!outside.empty())
        return MergeResult::Refused(outside);
    const bool python = texts.language == CodeLanguage::Python;
    HandlerChoices written = choices;
    wxString bodies[2];
    MergeBlock import{file, -1, {}};
    MergeResult result;
    if (python && !PlacePython(texts, found, &written, bodies, &import, &result))
        return result;
    // Perl's binding names the window as the code around the marker does.
    wxString window;
    if (texts.language == CodeLanguage::Perl) {
        wxString fault;
        window = PerlWindowVariable(texts.Source(), found.places[0].line, texts.sourceName, &fault);
        if (!fault.empty())
            return MergeResult::Refused(fault);
    }
    const ScriptShape shape = ShapeOf(texts.language);
    result.blocks.push_back(
        {file, found.places[0].insertAt, {shape.bindingIndent + Binding(written, texts.language, window)}});
    result.blocks.push_back({file, found.places[1].insertAt, MethodBlock(texts.language, choices.method)});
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
    if (!import.lines.empty())
        result.blocks.push_back(import);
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

void CppWrittenChoices(const MergeTexts& texts, const HandlerChoices& choices, HandlerChoices* inTable,
                       HandlerChoices* inBody)
{
    *inTable = choices;
    *inBody = choices;
    const MarkerSearches source = CppSourceMarkers(texts, choices.className);
    if (!source.Found())
        return;
    wxString fault;
    const wxString tableName = CppClassNameAt(texts, choices.className, source.places[0].insertAt, &fault);
    const wxString bodyName = CppClassNameAt(texts, choices.className, source.places[1].line, &fault);
    if (!fault.empty())
        return;
    inTable->className = tableName;
    inBody->className = bodyName;
}

wxString CppEventTableEntry(const HandlerChoices& choices)
{
    wxString line = Macro(choices) + "( ";
    if (TakesId(choices))
        line << Id(choices, CodeLanguage::Cpp) << ", ";
    line << choices.className << "::" << choices.method << " )";
    return line;
}

wxString CppHandlerDeclaration(const HandlerChoices& choices)
{
    return "    void " + choices.method + "( " + EventClass(choices) + " &event );";
}

wxString CppHandlerHead(const HandlerChoices& choices)
{
    return "void " + choices.className + "::" + choices.method + "( " + EventClass(choices) + " &event )";
}

wxString PythonBinding(const HandlerChoices& choices)
{
    // The window's Bind: the binders' own call is deprecated in wxPython 4.
    const char* module = choices.row && choices.row->pythonModule ? choices.row->pythonModule : "wx";
    wxString line = "self.Bind(" + wxString(module) + "." + Macro(choices) + ", self." + choices.method;
    if (TakesId(choices))
        line << ", id=" << Id(choices, CodeLanguage::Python);
    line << ")";
    return line;
}

wxString PerlBinding(const HandlerChoices& choices, const wxString& window)
{
    wxString line = "Wx::Event::" + Macro(choices) + "( " + window + ", ";
    if (TakesId(choices))
        line << Id(choices, CodeLanguage::Perl) << ", ";
    line << "\\&" << choices.method << " );";
    return line;
}

wxString CSharpBinding(const HandlerChoices& choices)
{
    wxString line = Macro(choices) + "(";
    if (TakesId(choices))
        line << Id(choices, CodeLanguage::CSharp) << ", ";
    line << "new EventListener(" << choices.method << "));";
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
    const wxString unread = DoubtedClassRefusal(texts, choices.className);
    if (!unread.empty())
        return MergeResult::Refused(unread);
    wxString fileName;
    MemberKind kind = MemberKind::Unknown;
    const int existing = FindExistingMethod(texts, choices.className, choices.method, &fileName, &kind);
    if (existing >= 0)
        return MergeResult::RefusedName(
            ExistingMethodMessage(choices.className, choices.method, fileName, existing, kind));
    return texts.language == CodeLanguage::Cpp ? MergeCpp(texts, choices) : MergeScript(texts, choices);
}
