#include "wizards/GetterMerge.h"

#include "codegen/SourceSkeletons.h"
#include "model/Identifiers.h"
#include "wizards/CppSourceClass.h"
#include "wizards/NameSpelling.h"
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

namespace {

// The names as a skeleton spells them, for the wizard's preview.
SkeletonNameSpeller SkeletonCpp(const GetterChoices& choices)
{
    NamePlace place;
    place.className = choices.className;
    return SkeletonNameSpeller(CodeLanguage::Cpp, place);
}

// A control type of the toolkit as the header reaches it; the user's own
// as typed.
wxString ControlType(const wxString& type, NameSpeller& speller)
{
    return type.StartsWith("wx") ? speller.Spell(NameEntity::Toolkit, type) : type;
}

}  // namespace

wxString CppGetterHead(const GetterChoices& choices)
{
    SkeletonNameSpeller speller = SkeletonCpp(choices);
    return CppGetterHead(choices, speller);
}

wxString CppGetterHead(const GetterChoices& choices, NameSpeller& speller)
{
    const wxString type = choices.controlType.empty() ? wxString("wxWindow") : choices.controlType;
    const wxString method = choices.method.empty() ? wxString("GetUnknown") : choices.method;
    return ControlType(type, speller) + "* " + method + "()";
}

wxString CppGetterBody(const GetterChoices& choices)
{
    SkeletonNameSpeller speller = SkeletonCpp(choices);
    return CppGetterBody(choices, speller);
}

wxString CppGetterBody(const GetterChoices& choices, NameSpeller& speller)
{
    const wxString id =
        choices.controlId.empty() ? wxString("ID_???") : speller.Spell(NameEntity::GeneratedId, choices.controlId);
    return " { return (" + ControlType(choices.controlType, speller) + "*) FindWindow( " + id + " ); }";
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
    // C++: a class the source alone declares takes its getters there.
    if (CppClassInSource(texts, choices.className, Marker::MethodDeclarations))
        return CppResultInSource(MergeGetter(CppSourceAsHeader(texts), choices));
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
    wxString outside = MarkersOutsideClassFault(texts, choices.className);
    if (outside.empty())
        outside = DoubtedPlacesRefusal(texts, file, found, choices.className);
    if (!outside.empty())
        return MergeResult::Refused(outside);

    const bool python = texts.language == CodeLanguage::Python;
    wxString body;
    wxString message;
    if (python && !PythonMarkerBody(texts, found.places[0], choices.className, false, &body, &message))
        return MergeResult::Refused(message);
    const wxString& method = choices.method;
    const wxString id = Id(choices, texts.language);
    MergeBlock block{file, found.places[0].insertAt, {}};
    std::vector<MergeBlock> imports;
    if (python) {
        // The getter is a method of its own: the module's imports alone reach it.
        const std::unique_ptr<NameSpeller> speller =
            MakeNameSpeller(texts, {file, found.places[0].insertAt, choices.className, NamePlace::Scope::NewMember});
        const wxString object = speller->Spell(NameEntity::Object, wxString());
        const wxString spelt = speller->Spell(NameEntity::GeneratedId, choices.controlId);
        if (speller->Refused())
            return MergeResult::Refused(speller->Refusal());
        imports = speller->Additions();
        // The window's own search: FindWindowById looks through every
        // top-level window and, with two windows of the class open, finds
        // the first one's control.
        block.lines = {"    def " + method + "(" + object + "):",
                       "        return " + object + ".FindWindow( " + spelt + " )", ""};
    }
    int caretRow = 0;
    switch (texts.language) {
    case CodeLanguage::Cpp: {
        // The getter's names as the header reaches them where it goes.
        NamePlace place;
        place.file = MarkerFile::CppHeader;
        place.line = found.places[0].insertAt;
        place.className = choices.className;
        place.scope = NamePlace::Scope::NewMember;
        const std::unique_ptr<NameSpeller> speller = MakeNameSpeller(texts, place);
        block.lines = {"    " + CppGetterHead(choices, *speller) + " " + CppGetterBody(choices, *speller)};
        if (speller->Refused())
            return MergeResult::Refused(speller->Refusal());
        break;
    }
    case CodeLanguage::CSharp: {
        // The names as the new method's code reaches them in the class.
        NamePlace place;
        place.file = MarkerFile::CSharp;
        place.line = found.places[0].insertAt;
        place.className = choices.className;
        place.scope = NamePlace::Scope::NewMember;
        place.csharpClass = choices.csharpClass;
        const std::unique_ptr<NameSpeller> speller = MakeNameSpeller(texts, place);
        // A type of the toolkit's by its C++ name; any other is the user's own.
        const wxString& typed = choices.controlType;
        const wxString type = typed.empty() || typed.StartsWith("wx")
                                  ? speller->Spell(NameEntity::Toolkit, typed.empty() ? wxString("wxWindow") : typed)
                                  : CSharpType(typed);
        const wxString spelledId = speller->Spell(NameEntity::GeneratedId, choices.controlId);
        if (speller->Refused())
            return MergeResult::Refused(speller->Refusal());
        block.lines = {
            "    public " + type + " " + method + "() { return (" + type + ") FindWindow( " + spelledId + " ); }",
            "    "};
        break;
    }
    case CodeLanguage::Perl: {
        // The sub asks the window its first argument ($_[0]) is or holds
        // for the control.
        NamePlace place;
        place.file = file;
        place.line = found.places[0].insertAt;
        place.className = choices.className;
        place.scope = NamePlace::Scope::NewMember;
        const std::unique_ptr<NameSpeller> speller = MakeNameSpeller(texts, place);
        const wxString window = speller->Spell(NameEntity::Object, "$_[0]");
        const wxString perlId = speller->Spell(NameEntity::GeneratedId, choices.controlId);
        if (speller->Refused())
            return MergeResult::Refused(speller->Refusal());
        block.lines = {"sub " + method + " {", "    " + window + "->FindWindow( " + perlId + " );", "}", ""};
        caretRow = 1;
        break;
    }
    case CodeLanguage::Python:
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
    result.blocks.insert(result.blocks.end(), imports.begin(), imports.end());
    return result;
}
