#include "codegen/Language.h"

#include <iterator>

namespace {

const LanguageTokens kTokens[] = {
    // C++
    {"    ", "item", "->", ";\n", "parent", "{class} *{var} = new {class}( ",
     "wxDefaultPosition", "wxDefaultSize", "wxSize(", ")",
     "const int {name} = {value};\n", nullptr, "wx", "",
     "\n", "    {name} = {var};\n", "Add( {width}, {height}, ", "wx"},
    // Python
    {"    ", "item", ".", "\n", "parent", "{var} = {class}( ",
     "wx.DefaultPosition", "wx.DefaultSize", "[", "]",
     "{name} = {value}\n", "wx.", "wx.", "",
     "    \n", "    parent.{name} = {var}\n", "Add( [ {width}, {height} ] , ", "wx."},
    // C#: the output ignores a sizer's variable.
    {"        ", "item", ".", ";\n", "parent", "{class} {var} = new {class}( ",
     "Window.wxDefaultPosition", "Window.wxDefaultSize", "new Size(", ")",
     "    public const int {name} = {value};\n", nullptr, "wx", "",
     "    \n", nullptr, "Add( {width}, {height}, ", "Orientation.wx"},
    // Perl: the parent window is the function's first argument.
    {"    ", "$item", "->", ";\n", "$_[0]", "my( {var} ) = {class}->new( ",
     "wxDefaultPosition", "wxDefaultSize", "[", "]",
     "use vars qw(${name}); ${name} = {value};\n", nullptr, "wx", "$main::",
     "    \n", "    $_[0]->{{name}} = {var};\n", "AddSpace( {width}, {height}, ", "wx"},
};

static_assert(std::size(kTokens) == kCodeLanguageCount, "one token row per language");

}  // namespace

const LanguageTokens& Tokens(CodeLanguage language)
{
    return kTokens[static_cast<int>(language)];
}

const char* LanguageTexts::For(CodeLanguage language) const
{
    switch (language) {
    case CodeLanguage::Cpp: return cpp;
    case CodeLanguage::Python: return python;
    case CodeLanguage::CSharp: return csharp;
    case CodeLanguage::Perl: return perl;
    }
    return cpp;
}

ClassNames::ClassNames(const char* cppName) : cpp(cppName)
{
    wxString bare = cpp.StartsWith("wx") ? cpp.Mid(2) : cpp;
    python = "wx." + bare;
    csharp = bare;
    perl = "Wx::" + bare;
}

ClassNames::ClassNames(const wxString& cpp_, const wxString& python_, const wxString& csharp_,
                       const wxString& perl_)
    : cpp(cpp_), python(python_), csharp(csharp_), perl(perl_)
{
}

wxString ClassNames::For(CodeLanguage language) const
{
    switch (language) {
    case CodeLanguage::Cpp: return cpp;
    case CodeLanguage::Python: return python;
    case CodeLanguage::CSharp: return csharp;
    case CodeLanguage::Perl: return perl;
    }
    return cpp;
}

wxString FillCodeTemplate(const char* text, std::initializer_list<CodeField> fields)
{
    const wxString source(text);
    wxString result;
    result.reserve(source.length() + 32);
    size_t pos = 0;
    while (pos < source.length()) {
        size_t open = source.find('{', pos);
        if (open == wxString::npos) {
            result += source.Mid(pos);
            break;
        }
        result += source.Mid(pos, open - pos);
        size_t close = source.find('}', open + 1);
        const CodeField* field = nullptr;
        if (close != wxString::npos) {
            const wxString name = source.Mid(open + 1, close - open - 1);
            for (const CodeField& candidate : fields)
                if (name == candidate.name)
                    field = &candidate;
        }
        if (field) {
            result += field->value;
            pos = close + 1;
        } else {
            result += '{';
            pos = open + 1;
        }
    }
    return result;
}

wxString ItemVariable(CodeLanguage language, int number)
{
    wxString text(Tokens(language).variable);
    text << number;
    return text;
}

wxString IdentifierText(CodeLanguage language, const wxString& name, const char* csharpStock)
{
    if (name.empty())
        return "-1";
    const LanguageTokens& t = Tokens(language);
    if (!name.StartsWith("wx"))
        return t.customIdPrefix + name;
    if (language == CodeLanguage::CSharp)
        return csharpStock + name;
    return t.stockIdPrefix ? t.stockIdPrefix + name.Mid(2) : name;
}

wxString PythonName(const wxString& name)
{
    wxString text = name;
    text.Replace("wx", "wx.");
    return text;
}

wxString FontCall(CodeLanguage language, int size, const wxString& family, const wxString& styleName)
{
    static const LanguageTexts kSetFont = {
        "SetFont( wxFont( {size}, {family}, {slant}, {weight} ) )",
        "SetFont( wx.Font( {size}, {family}, {slant}, {weight} ) )",
        "Font = new wx.Font( {size}, wx.FontFamily.{family}, wx.FontStyle.{slant}, wx.FontWeight.{weight} )",
        nullptr};
    const char* form = kSetFont.For(language);
    if (!form)
        return wxString();
    // Slant and weight come from one name; any other name is normal.
    wxString slant = styleName == "wxITALIC" ? "wxITALIC" : "wxNORMAL";
    wxString weight = styleName == "wxBOLD" ? "wxBOLD" : "wxNORMAL";
    wxString familyText = family;
    if (language == CodeLanguage::Python) {
        familyText = PythonName(familyText);
        slant = PythonName(slant);
        weight = PythonName(weight);
    }
    return FillCodeTemplate(form, {{"size", wxString::Format("%d", size)},
                                   {"family", familyText},
                                   {"slant", slant},
                                   {"weight", weight}});
}

wxString Blanks(int count)
{
    return wxString(' ', count > 0 ? static_cast<size_t>(count) : 0);
}
