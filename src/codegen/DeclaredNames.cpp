#include "codegen/DeclaredNames.h"

#include <wx/intl.h>

#include <climits>

std::string DeclaredNames::Key(const wxString& name)
{
    // Names are nearly always ASCII: their characters are the key's bytes,
    // copied straight from the string's own buffer.
    const size_t length = name.length();
    const wxStringCharType* text = name.wx_str();
    std::string key(length, '\0');
    for (size_t i = 0; i < length; ++i) {
        const wxStringCharType c = text[i];
        if (c < 0 || c >= 0x80) {
            const wxScopedCharBuffer utf8 = name.utf8_str();
            return std::string(utf8.data(), utf8.length());
        }
        key[i] = static_cast<char>(c);
    }
    return key;
}

bool DeclaredNames::Contains(const wxString& name) const
{
    return m_names.count(Key(name)) > 0;
}

bool DeclaredNames::Declare(const wxString& name, int idValue, int* value)
{
    if (name.length() >= 2 && name[0] == 'w' && name[1] == 'x')
        return false;
    return DeclareOwn(name, idValue, value);
}

bool DeclaredNames::DeclareOwn(const wxString& name, int idValue, int* value)
{
    if (name.empty())
        return false;
    const auto [entry, added] = m_names.try_emplace(Key(name), 0);
    if (!added)
        return false;
    if (idValue != -1) {
        entry->second = kExplicit;
        *value = idValue;
    } else if (TakeAutomatic(value)) {
        entry->second = kAutomatic;
    } else {
        m_names.erase(entry);
        return false;
    }
    ++m_count;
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
    std::string key = Key(name);
    const auto known = m_names.find(key);
    if ((known != m_names.end() && (known->second & kAutomatic)) || !TakeAutomatic(value))
        return false;
    m_names[std::move(key)] |= kAutomatic;
    ++m_count;
    return true;
}
