// An item's name as the item tree holds it. Most items carry one of a few
// names (their toolkit class, "Spacer", "wxBoxSizer H"), so equal names are
// kept once in a process-wide pool and an item holds a pointer to its name,
// not a string of its own. A name the pool doesn't take (long, not storable
// in ISO-8859-15, or the pool is full) is owned by the item.
//
// The pool is bounded (count and length), so names read from a file cannot
// grow it without limit. Like the rest of the model it is used from one
// thread.
#pragma once

#include <wx/string.h>

#include <string_view>

class ItemName
{
public:
    ItemName() = default;
    ~ItemName() { Release(); }
    ItemName(const ItemName&) = delete;
    ItemName& operator=(const ItemName&) = delete;

    const wxString& Get() const { return m_text ? *m_text : Empty(); }
    void Set(const wxString& text);
    // The name as a record holds it: ISO-8859-15 bytes.
    void SetFromLatin9(std::string_view bytes);

private:
    static const wxString& Empty();
    void Release();
    // Takes text, made with new, as the item's own name.
    void Own(wxString* text);

    const wxString* m_text = nullptr;
    bool m_owned = false;
};
