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

// The control's identifier as the line reaches it; "ID_???" before one is
// chosen (the preview).
wxString SpelledId(const GetterChoices& choices, NameSpeller& speller)
{
    return choices.controlId.empty() ? wxString("ID_???") : speller.Spell(NameEntity::GeneratedId, choices.controlId);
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
    const wxString type = choices.controlType.empty() ? wxString("wxWindow") : choices.controlType;
    return " { return (" + ControlType(type, speller) + "*) FindWindow( " + SpelledId(choices, speller) + " ); }";
}

SourceLines GetterMethodLines(CodeLanguage language, const GetterChoices& choices, NameSpeller& speller,
                              int* caretRow)
{
    const wxString method = choices.method.empty() ? wxString("GetUnknown") : choices.method;
    // Each name is spelled in the order the line writes it: a speller adds
    // the imports its names need in that order.
    if (caretRow)
        *caretRow = 0;
    switch (language) {
    case CodeLanguage::Cpp:
        return {"    " + CppGetterHead(choices, speller) + " " + CppGetterBody(choices, speller)};
    case CodeLanguage::Python: {
        const wxString object = speller.Spell(NameEntity::Object, wxString());
        // The window's own search: FindWindowById looks through every
        // top-level window and, with two windows of the class open, finds
        // the first one's control.
        const wxString id = SpelledId(choices, speller);
        return {"    def " + method + "(" + object + "):", "        return " + object + ".FindWindow( " + id + " )", ""};
    }
    case CodeLanguage::CSharp: {
        // A type of the toolkit's by its C++ name; any other is the user's own.
        const wxString& typed = choices.controlType;
        const wxString type = typed.empty() || typed.StartsWith("wx")
                                  ? speller.Spell(NameEntity::Toolkit, typed.empty() ? wxString("wxWindow") : typed)
                                  : CSharpType(typed);
        const wxString id = SpelledId(choices, speller);
        return {"    public " + type + " " + method + "() { return (" + type + ") FindWindow( " + id + " ); }", "    "};
    }
    case CodeLanguage::Perl: {
        // The sub asks the window its first argument ($_[0]) is or holds
        // for the control.
        const wxString window = speller.Spell(NameEntity::Object, "$_[0]");
        const wxString id = SpelledId(choices, speller);
        if (caretRow)
            *caretRow = 1;
        return {"sub " + method + " {", "    " + window + "->FindWindow( " + id + " );", "}", ""};
    }
    }
    return {};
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

wxString SuggestedFreeGetterName(const MergeTexts& texts, const wxString& className, const wxString& controlId)
{
    const wxString name = SuggestedGetterName(controlId);
    if (name.empty())
        return name;
    // The plain name may be one the class has or gets (the toolkit's
    // GetName for a control ID_NAME): a word more tells the control's
    // getter from it. A class left alone is left to its refusal.
    for (const char* suffix : {"", "Ctrl", "Control", "Window"}) {
        const MergeResult refused = NewMethodRefusal(texts, className, name + suffix);
        if (!refused.nameRefused)
            return name + suffix;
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
    const MergeResult refused = NewMethodRefusal(texts, choices.className, choices.method);
    if (!refused.Ok())
        return refused;

    const bool cpp = texts.language == CodeLanguage::Cpp;
    const MarkerFile file = cpp ? MarkerFile::CppHeader : texts.SourceFile();
    const MarkerSearches found =
        FindClassMarks(texts, file, {cpp ? Marker::MethodDeclarations : Marker::Methods}, choices.className);
    if (!found.Found())
        return MergeResult::Refused(found.message);
    const wxString outside = MarkerPlacesRefusal(texts, file, found, choices.className);
    if (!outside.empty())
        return MergeResult::Refused(outside);

    const bool python = texts.language == CodeLanguage::Python;
    wxString body;
    wxString message;
    if (python && !PythonMarkerBody(texts, found.places[0], choices.className, false, &body, &message))
        return MergeResult::Refused(message);
    // Every name as the code of a new member of the class reaches it where
    // the getter goes; a Python getter is a method of its own, which the
    // module's imports alone reach.
    NamePlace place = ClassPlace(file, found.places[0].insertAt, choices.className, NamePlace::Scope::NewMember);
    place.csharpClass = choices.csharpClass;
    const std::unique_ptr<NameSpeller> speller = MakeNameSpeller(texts, place);
    MergeBlock block{file, found.places[0].insertAt, {}};
    int caretRow = 0;
    block.lines = GetterMethodLines(texts.language, choices, *speller, &caretRow);
    if (speller->Refused())
        return MergeResult::RefusedSpelling(speller->Refusal());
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
    result.blocks.insert(result.blocks.end(), speller->Additions().begin(), speller->Additions().end());
    return result;
}
