#include "codegen/DeclaredNames.h"

bool DeclaredNames::Contains(const wxString& name) const
{
    const std::wstring key = name.ToStdWstring();
    return m_automatic.count(key) > 0 || m_explicit.count(key) > 0;
}

bool DeclaredNames::Declare(const wxString& name, int idValue, int* value)
{
    if (name.StartsWith("wx"))
        return false;
    return DeclareOwn(name, idValue, value);
}

bool DeclaredNames::DeclareOwn(const wxString& name, int idValue, int* value)
{
    if (name.empty() || Contains(name))
        return false;
    if (idValue != -1) {
        m_explicit.insert(name.ToStdWstring());
        *value = idValue;
        return true;
    }
    *value = NextAutomatic();
    m_automatic.insert(name.ToStdWstring());
    ++m_automaticCount;
    return true;
}

bool DeclaredNames::DeclareAutomatic(const wxString& name, int* value)
{
    if (!m_automatic.insert(name.ToStdWstring()).second)
        return false;
    *value = m_first + m_automaticCount++;
    return true;
}
