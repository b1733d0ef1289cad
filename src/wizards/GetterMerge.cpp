#include "wizards/GetterMerge.h"

#include "codegen/SourceSkeletons.h"
#include "model/Identifiers.h"
#include "wizards/PythonMerge.h"

#include <wx/intl.h>

namespace {

// The control's class as the C# binding names it: without "wx".
wxString CSharpType(const wxString& type)
{
    if (type.empty())
        return "Window";
    return type.length() > 2 && type.StartsWith("wx") ? type.Mid(2) : type;
}

wxString Id(const GetterChoices& choices, CodeLanguage language)
{
    return UserIdentifier(language, choices.controlId, choices.csharpClass, "Window.");
}

}  // namespace

wxString CppGetterHead(const GetterChoices& choices)
{
    const wxString type = choices.controlType.empty() ? wxString("wxWindow") : choices.controlType;
    const wxString method = choices.method.empty() ? wxString("GetUnknown") : choices.method;
    return type + "* " + method + "()";
}

wxString CppGetterBody(const GetterChoices& choices)
{
    const wxString id = choices.controlId.empty() ? wxString("ID_???") : choices.controlId;
    return " { return (" + choices.controlType + "*) FindWindow( " + id + " ); }";
}

wxString SuggestedGetterName(const wxString& controlId)
{
    const int at = controlId.Find("ID_");
    if (at == wxNOT_FOUND)
        return wxString();
    wxString name = "Get";
    const wxString rest = controlId.Mid(static_cast<size_t>(at) + 3);
    bool wordStart = true;
    for (const wxUniChar c : rest) {
        if (c == '_') {
            wordStart = true;
            continue;
        }
        if (wordStart && c >= 'a' && c <= 'z')
            name << wxUniChar(c.GetValue() - 32);
        else if (!wordStart && c >= 'A' && c <= 'Z')
            name << wxUniChar(c.GetValue() + 32);
        else
            name << c;
        wordStart = false;
    }
    return name;
}

wxString GetterChoicesFault(CodeLanguage language, const GetterChoices& choices)
{
    if (choices.className.empty())
        return _("Choose the class the getter goes to.");
    if (choices.controlType.empty())
        return _("Control type missing.");
    // Only C++ and C# name the type in code.
    if (language == CodeLanguage::Cpp || language == CodeLanguage::CSharp) {
        const wxString typeFault = SkeletonIdentifierFault(CSharpType(choices.controlType), language);
        if (!typeFault.empty())
            return typeFault;
    }
    const wxString idFault = IdentifierNameFault(choices.controlId);
    if (!idFault.empty())
        return idFault;
    return MethodNameFault(choices.method);
}

MergeResult MergeGetter(const MergeTexts& texts, const GetterChoices& choices)
{
    const wxString fault = GetterChoicesFault(texts.language, choices);
    if (!fault.empty())
        return MergeResult::Refused(fault);
    const wxString unread = DoubtedClassRefusal(texts, choices.className);
    if (!unread.empty())
        return MergeResult::Refused(unread);
    wxString fileName;
    MemberKind kind = MemberKind::Unknown;
    const int existing = FindExistingMethod(texts, choices.className, choices.method, &fileName, &kind);
    if (existing >= 0)
        return MergeResult::RefusedName(
            ExistingMethodMessage(choices.className, choices.method, fileName, existing, kind));

    const bool cpp = texts.language == CodeLanguage::Cpp;
    const MarkerFile file = cpp ? MarkerFile::CppHeader : texts.SourceFile();
    const MarkerSearches found = FindClassMarkers(texts.MarkerLines(file), file,
                                                  {cpp ? Marker::MethodDeclarations : Marker::Methods},
                                                  choices.className, cpp ? texts.headerName : texts.sourceName);
    if (!found.Found())
        return MergeResult::Refused(found.message);
    const wxString outside = MarkersOutsideClassFault(texts, choices.className);
    if (!outside.empty())
        return MergeResult::Refused(outside);

    const bool python = texts.language == CodeLanguage::Python;
    wxString body;
    wxString message;
    if (python && !PythonMarkerBody(texts, found.places[0], choices.className, false, &body, &message))
        return MergeResult::Refused(message);
    const wxString& method = choices.method;
    wxString id = Id(choices, texts.language);
    MergeBlock import{file, -1, {}};
    if (python && !FindStockIdentifier(choices.controlId)) {
        wxString added;
        // The getter is a method of its own: the module's imports alone reach it.
        id = PythonGeneratedName(texts, id, PythonCodePlace(), &added, &import.at, &message);
        if (!message.empty())
            return MergeResult::Refused(message);
        if (!added.empty())
            import.lines = {added};
    }
    MergeBlock block{file, found.places[0].insertAt, {}};
    int caretRow = 0;
    switch (texts.language) {
    case CodeLanguage::Cpp:
        block.lines = {"    " + CppGetterHead(choices) + " " + CppGetterBody(choices)};
        break;
    case CodeLanguage::CSharp: {
        const wxString type = CSharpType(choices.controlType);
        block.lines = {"    public " + type + " " + method + "() { return (" + type + ") FindWindow( " + id + " ); }",
                       "    "};
        break;
    }
    case CodeLanguage::Perl:
        block.lines = {"sub " + method + " {", "    $_[0]->FindWindow( " + id + " );", "}", ""};
        caretRow = 1;
        break;
    case CodeLanguage::Python:
        // The window's own search: FindWindowById looks through every
        // top-level window and, with two windows of the class open, finds
        // the first one's control.
        block.lines = {"    def " + method + "(self):", "        return self.FindWindow( " + id + " )", ""};
        break;
    }
    MergeResult result;
    result.blocks.push_back(block);
    result.carets.push_back({file, 0, caretRow, 0});
    const SourceLines& lines = cpp ? texts.Header() : texts.Source();
    // The method stands at the depth of its marker: a class member, or a
    // Perl sub at the package's own level; in Python at the depth of the
    // class's body, wherever its marker stands.
    const wxString unit = ClassIndentUnit(texts, file, choices.className);
    if (python)
        IndentBlockAt(result, 0, body, 1, unit);
    else
        IndentBlock(result, 0, lines[static_cast<size_t>(found.places[0].line)],
                    texts.language == CodeLanguage::Perl ? 0 : 1, unit);
    if (!import.lines.empty())
        result.blocks.push_back(import);
    return result;
}
