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
