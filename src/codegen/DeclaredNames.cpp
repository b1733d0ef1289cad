#include "codegen/DeclaredNames.h"

#include <wx/intl.h>

#include <climits>

bool DeclaredNames::Contains(const wxString& name) const
{
    // A reference to the string's own characters, not a copy.
    const auto& key = name.ToStdWstring();
    return m_automatic.count(key) > 0 || m_explicit.count(key) > 0;
}

bool DeclaredNames::Declare(const wxString& name, int idValue, int* value)
{
    if (name.length() >= 2 && name[0] == 'w' && name[1] == 'x')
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
    if (!TakeAutomatic(value))
        return false;
    m_automatic.insert(name.ToStdWstring());
    return true;
}

int DeclaredNames::NextAutomatic() const
{
    const long long next = static_cast<long long>(m_first) + m_automaticCount;
    return next > INT_MAX ? INT_MAX : static_cast<int>(next);
}

bool DeclaredNames::TakeAutomatic(int* value)
{
    // A document may hold any first value: numbering must not wrap round
    // to negative constants.
    const long long next = static_cast<long long>(m_first) + m_automaticCount;
    if (next > INT_MAX) {
        m_overflowed = true;
        return false;
    }
    *value = static_cast<int>(next);
    ++m_automaticCount;
    return true;
}

wxString DeclaredNames::OverflowMessage() const
{
    return wxString::Format(_("The automatic identifiers, numbered from %d, would pass the largest value "
                              "an identifier can take (%d). Choose a smaller first identifier."),
                            m_first, INT_MAX);
}

bool DeclaredNames::DeclareAutomatic(const wxString& name, int* value)
{
    if (m_automatic.count(name.ToStdWstring()) > 0 || !TakeAutomatic(value))
        return false;
    m_automatic.insert(name.ToStdWstring());
    return true;
}
