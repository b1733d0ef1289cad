#include "wizards/NameSpelling.h"

#include "model/Identifiers.h"

namespace {

// "wxPanel" -> "Panel"; a name without the prefix stays.
wxString WithoutWx(const wxString& name)
{
    return name.length() > 2 && name.StartsWith("wx") ? name.Mid(2) : name;
}

bool IsBinder(const wxString& name)
{
    return name.StartsWith("EVT_");
}

}  // namespace

SkeletonNameSpeller::SkeletonNameSpeller(CodeLanguage language, const NamePlace& place)
    : m_language(language), m_place(place)
{
}

wxString SkeletonNameSpeller::Spell(NameEntity entity, const wxString& name)
{
    switch (entity) {
    case NameEntity::GeneratedId:
        return UserIdentifier(m_language, name, m_place.csharpClass, m_place.csharpStock);
    case NameEntity::GeneratedFunction:
        if (m_language == CodeLanguage::Perl)
            return "&main::" + name;
        if (m_language == CodeLanguage::CSharp)
            return m_place.csharpClass + "." + name;
        return name;
    case NameEntity::GeneratedModule:
        return wxString();
    case NameEntity::Toolkit:
        if (FindStockIdentifier(name))
            return UserIdentifier(m_language, name, m_place.csharpClass, m_place.csharpStock);
        switch (m_language) {
        case CodeLanguage::Python:
            return "wx." + WithoutWx(name);
        case CodeLanguage::Perl:
            if (IsBinder(name))
                return "Wx::Event::" + name;
            return "Wx::" + WithoutWx(name);
        case CodeLanguage::CSharp:
            return WithoutWx(name);
        case CodeLanguage::Cpp:
            break;
        }
        return name;
    case NameEntity::UserClass:
        return m_place.className;
    case NameEntity::Object:
        switch (m_language) {
        case CodeLanguage::Python:
            return "self";
        case CodeLanguage::Perl:
            return "$this";
        case CodeLanguage::CSharp:
        case CodeLanguage::Cpp:
            break;
        }
        return "this";
    }
    return name;
}

wxString UserIdentifier(CodeLanguage language, const wxString& id, const wxString& csharpClass,
                        const char* csharpStock)
{
    if (id.empty())
        return "-1";
    const StockIdentifier* stock = FindStockIdentifier(id);
    switch (language) {
    case CodeLanguage::Cpp:
        return id;
    case CodeLanguage::Python:
        // An identifier the binding has no name for is written as its value.
        if (stock && !stock->InPython())
            return wxString::Format("%d", stock->value);
        return stock ? "wx." + id.Mid(2) : id;
    case CodeLanguage::Perl:
        if (stock && !stock->InPerl())
            return wxString::Format("%d", stock->value);
        // The class's package imports only what its own "use Wx" line names.
        // A program that loads the generated code with "do" at run time,
        // after its own code is compiled, would be told "used only once:
        // possible typo" at every start for a name it mentions once.
        return stock ? "Wx::" + id + "()" : "do { no warnings 'once'; $main::" + id + " }";
    case CodeLanguage::CSharp:
        return stock ? csharpStock + id : csharpClass + "." + id;
    }
    return id;
}
