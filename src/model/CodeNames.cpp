#include "model/CodeNames.h"

#include "model/HashSlots.h"
#include "model/ResourceDocument.h"
#include "model/ResourceItem.h"

#include <wx/intl.h>

#include <cstdint>
#include <vector>

namespace {

// The kinds that share the one name space of a generated file.
bool IsGlobal(CodeNameKind kind)
{
    return kind == CodeNameKind::IdName || kind == CodeNameKind::BitmapId || kind == CodeNameKind::FunctionName ||
           kind == CodeNameKind::VariableName;
}

bool IsIdentifierKind(CodeNameKind kind)
{
    return kind == CodeNameKind::IdName || kind == CodeNameKind::BitmapId;
}

// The word for a name of this kind in messages.
wxString KindWord(CodeNameKind kind)
{
    switch (kind) {
    case CodeNameKind::IdName:
    case CodeNameKind::BitmapId: return _("identifier name");
    case CodeNameKind::FunctionName: return _("function name");
    case CodeNameKind::VariableName: return _("variable name");
    case CodeNameKind::ClassName: return _("class name");
    }
    return _("name");
}

wxString ValueWord(int value)
{
    return value == -1 ? _("an automatic value") : wxString::Format(_("the value %d"), value);
}

// A name already seen, with what it stands for.
struct Holder
{
    const ResourceItem* item;
    CodeNameKind kind;
    int value;
};

// Why a name of kind and value clashes with a name held before, or empty.
// Both names are equal as function names at least (see Clashes). A name
// typed in a dialog stands for one value, the one it has elsewhere: an
// automatic value there would be given that fixed value by the writers
// without the dialog showing it, so the dialog says which value shares the
// name. In a file, an automatic value takes the value the name has
// elsewhere (automaticTakesFixed), and only two different fixed values
// leave one of them out.
wxString ClashMessage(CodeNameKind kind, const wxString& name, int value, const Holder& held,
                      bool automaticTakesFixed)
{
    if (IsIdentifierKind(kind) && IsIdentifierKind(held.kind)) {
        if (held.value == value || FindStockIdentifier(name) ||
            (automaticTakesFixed && (held.value == -1 || value == -1)))
            return wxString();
        if (automaticTakesFixed)
            return wxString::Format(_("The identifier name \"%s\" is already used by %s with %s: one name stands "
                                      "for one value, and %s would be lost."),
                                    name, DescribeItem(*held.item), ValueWord(held.value), ValueWord(value));
        const wxString share = held.value == -1
                                   ? wxString(_("Make the value automatic (-1) to share the name"))
                                   : wxString::Format(_("Set the value to %d to share the name"), held.value);
        return wxString::Format(_("The identifier name \"%s\" is already used by %s with %s: one name stands for "
                                  "one value. %s, or choose another name."),
                                name, DescribeItem(*held.item), ValueWord(held.value), share);
    }
    return wxString::Format(_("The name \"%s\" is already used by %s as its %s."), name, DescribeItem(*held.item),
                            KindWord(held.kind));
}

// Whether two names of these kinds are the same name in generated code.
bool SameCodeName(CodeNameKind kind, const wxString& name, CodeNameKind otherKind, const wxString& other)
{
    if (!IsGlobal(kind) || !IsGlobal(otherKind) || name.empty())
        return false;
    if (kind == CodeNameKind::FunctionName && otherKind == CodeNameKind::FunctionName)
        return SameFunctionName(name, other);
    return name == other;
}

// The fault of a name by itself, without the other items.
wxString OwnFault(CodeNameKind kind, const wxString& name, int value)
{
    if (IsIdentifierKind(kind) && name.empty() && value != -1)
        return wxString::Format(_("The identifier value %d has no name: without a name no constant can carry "
                                  "it. Give it a name or make the value automatic (-1)."),
                                value);
    return IdentifierFault(name, kind);
}

// Finds the first item a proposed name clashes with.
class ClashFinder : public CodeNameVisitor
{
public:
    ClashFinder(CodeNameKind kind, const wxString& name, int value, const ResourceItem* except)
        : m_kind(kind), m_name(name), m_value(value), m_except(except)
    {
    }

    void Name(const ResourceItem& item, CodeNameKind kind, const wxString& name, int value) override
    {
        if (problem || &item == m_except || !SameCodeName(m_kind, m_name, kind, name))
            return;
        problem.message = ClashMessage(m_kind, m_name, m_value, {&item, kind, value}, false);
        if (problem)
            problem.item = &item;
    }
    NameProblem problem;

private:
    CodeNameKind m_kind;
    const wxString& m_name;
    int m_value;
    const ResourceItem* m_except;
};

// Walks the groups of a document that generated code is written from.
void VisitDocument(const ResourceDocument& document, CodeNameVisitor& visitor)
{
    for (const ResourceItem* group :
         {&document.Dialogs(), &document.MenuBars(), &document.ToolBars(), &document.BitmapLists()})
        group->VisitCodeNames(visitor);
}

template <class Walk>
NameProblem CheckNewNameIn(Walk walk, CodeNameKind kind, const wxString& name, int value,
                           const ResourceItem* except)
{
    NameProblem own;
    own.message = OwnFault(kind, name, value);
    if (own)
        return own;
    ClashFinder finder(kind, name, value, except);
    walk(finder);
    return finder.problem;
}

// Names seen so far, each with its first holder. The holders lie in one
// array in the order seen; an open-addressed table (at most half full) of
// 64-bit slots, each the top half of a name's hash and its holder's number,
// finds them, and grows without hashing a name again. The slots take 8 bytes a name and the names themselves stay
// where the items hold them (they outlive the check), so a name costs a
// hash, a probe that, as a rule, compares no text, and no heap block of its
// own. The names that get here are ASCII.
class SeenNames
{
public:
    explicit SeenNames(bool ignoreCase) : m_ignoreCase(ignoreCase) {}

    // The holder of an equal name seen before; else remembers this one and
    // returns null.
    Holder* FindOrAdd(const wxString& name, const Holder& holder)
    {
        if ((m_entries.size() + 1) * 2 > m_slots.size())
            Grow();
        const uint64_t tag = Hash(name) & ~uint64_t(0xFFFFFFFF);
        const size_t mask = m_slots.size() - 1;
        for (size_t i = static_cast<size_t>(tag >> 32) & mask;; i = (i + 1) & mask) {
            const uint64_t slot = m_slots[i];
            if (slot == 0) {
                m_entries.push_back({&name, holder});
                m_slots[i] = tag | m_entries.size();
                return nullptr;
            }
            if ((slot & ~uint64_t(0xFFFFFFFF)) == tag) {
                Entry& entry = m_entries[(slot & 0xFFFFFFFF) - 1];
                if (Same(*entry.name, name))
                    return &entry.holder;
            }
        }
    }

private:
    struct Entry
    {
        const wxString* name;
        Holder holder;
    };

    static wxStringCharType Folded(wxStringCharType c, bool ignoreCase)
    {
        return ignoreCase && c >= 'A' && c <= 'Z' ? static_cast<wxStringCharType>(c - 'A' + 'a') : c;
    }
    uint64_t Hash(const wxString& name) const
    {
        // FNV-1a over the characters: each step multiplies, which carries
        // every bit upwards, so the top half depends on every character and
        // is what the table keeps and takes its slot from.
        uint64_t hash = 14695981039346656037ULL;
        const wxStringCharType* text = name.wx_str();
        const size_t n = name.length();
        if (m_ignoreCase)
            for (size_t i = 0; i < n; ++i)
                hash = (hash ^ static_cast<uint64_t>(Folded(text[i], true))) * 1099511628211ULL;
        else
            for (size_t i = 0; i < n; ++i)
                hash = (hash ^ static_cast<uint64_t>(text[i])) * 1099511628211ULL;
        return hash;
    }
    bool Same(const wxString& a, const wxString& b) const
    {
        const size_t n = a.length();
        if (b.length() != n)
            return false;
        const wxStringCharType* x = a.wx_str();
        const wxStringCharType* y = b.wx_str();
        for (size_t i = 0; i < n; ++i)
            if (Folded(x[i], m_ignoreCase) != Folded(y[i], m_ignoreCase))
                return false;
        return true;
    }
    void Grow()
    {
        RehashSlots(m_slots, m_slots.empty() ? 1024 : m_slots.size() * 2);
    }

    std::vector<Entry> m_entries;
    std::vector<uint64_t> m_slots;
    bool m_ignoreCase;
};

// Goes through every name of a document once, remembering the first holder
// of each, and stops at the first fault.
class FaultFinder : public CodeNameVisitor
{
public:
    void Name(const ResourceItem& item, CodeNameKind kind, const wxString& name, int value) override
    {
        if (problem)
            return;
        // The message is made only for a name at fault.
        const bool ownFault = (IsIdentifierKind(kind) && name.empty() && value != -1) || !IsCodeIdentifier(name, kind);
        if (ownFault) {
            const wxString own = OwnFault(kind, name, value);
            Report(item, wxString::Format(_("The %s of %s cannot be written. %s"), KindWord(kind),
                                          DescribeItem(item), own));
            return;
        }
        if (!IsGlobal(kind) || name.empty())
            return;
        const Holder holder{&item, kind, value};
        if (kind == CodeNameKind::FunctionName) {
            if (const Holder* held = m_functions.FindOrAdd(name, holder)) {
                Clash(item, kind, name, value, *held);
                return;
            }
        }
        if (Holder* held = m_globals.FindOrAdd(name, holder)) {
            Clash(item, kind, name, value, *held);
            if (!problem && IsIdentifierKind(kind) && IsIdentifierKind(held->kind) && held->value != value &&
                !FindStockIdentifier(name)) {
                // One automatic, one fixed: the name stands for the fixed
                // value, which a later fixed value must equal.
                if (held->value == -1) {
                    held->item = &item;
                    held->value = value;
                }
                sharedFixedValues.emplace_back(name, held->value);
            }
        }
    }

    void StyleText(const ResourceItem& item, const wxString& text) override
    {
        if (problem)
            return;
        const wxString fault = StyleTextFault(text);
        if (!fault.empty())
            Report(item, wxString::Format(_("The style flags of %s cannot be written. %s"), DescribeItem(item), fault));
    }

    void UnknownToolkitName(const ResourceItem& item, const wxString& what, const wxString& name) override
    {
        if (!problem)
            Report(item, wxString::Format(_("The %s \"%s\" of %s is none the program knows and cannot be "
                                            "written."),
                                          what, name, DescribeItem(item)));
    }

    void LeftOut(const ResourceItem&, const wxString& message) override { leftOut.Add(message); }

    NameProblem problem;
    wxArrayString leftOut;
    std::vector<std::pair<wxString, int>> sharedFixedValues;

private:
    void Report(const ResourceItem& item, const wxString& message)
    {
        problem.item = &item;
        problem.message = message;
    }

    void Clash(const ResourceItem& item, CodeNameKind kind, const wxString& name, int value, const Holder& held)
    {
        if (held.item == &item)
            return;
        const wxString message = ClashMessage(kind, name, value, held, true);
        if (!message.empty())
            Report(item, wxString::Format(_("The %s of %s cannot be written. %s"), KindWord(kind),
                                          DescribeItem(item), message));
    }

    SeenNames m_functions{true};
    SeenNames m_globals{false};
};

// The resource an item lies in (itself for a resource), or null.
const ResourceItem* ResourceOf(const ResourceItem& item)
{
    for (const ResourceItem* at = &item; at; at = at->GetParent())
        switch (at->GetKind()) {
        case desDialog:
        case desMenuBar:
        case desToolBar:
        case desBitmapList:
            return at;
        default:
            break;
        }
    return nullptr;
}

wxString DescribeResource(const ResourceItem& resource)
{
    switch (resource.GetKind()) {
    case desDialog: return wxString::Format(_("dialog \"%s\""), resource.GetName());
    case desMenuBar: return wxString::Format(_("menubar \"%s\""), resource.GetName());
    case desToolBar: return wxString::Format(_("toolbar \"%s\""), resource.GetName());
    case desBitmapList: return wxString::Format(_("bitmap list \"%s\""), resource.GetName());
    default: return wxString::Format("\"%s\"", resource.GetName());
    }
}

// An item's place among its parent's children, counted from 1: what tells
// bitmaps apart when they share a name ("Bitmap" for every new one).
int PositionOf(const ResourceItem& item)
{
    const ResourceItem* parent = item.GetParent();
    if (!parent)
        return 1;
    for (int i = 0; i < static_cast<int>(parent->GetChildCount()); ++i)
        if (parent->GetChild(i) == &item)
            return i + 1;
    return 1;
}

}  // namespace

wxString DescribeItem(const ResourceItem& item)
{
    const ResourceItem* resource = ResourceOf(item);
    if (resource == &item)
        return DescribeResource(item);
    wxString own;
    switch (item.GetKind()) {
    case desMenuItem: own = wxString::Format(_("the menu item \"%s\""), item.GetName()); break;
    case desToolBarItem: own = wxString::Format(_("the tool \"%s\""), item.GetName()); break;
    case desBitmap:
        own = wxString::Format(_("the bitmap \"%s\" at position %d"), item.GetName(), PositionOf(item));
        break;
    default: own = wxString::Format(_("the %s"), item.GetName()); break;
    }
    if (!resource)
        return own;
    return wxString::Format(_("%s in %s"), own, DescribeResource(*resource));
}

NameProblem CheckNewName(const ResourceDocument& document, CodeNameKind kind, const wxString& name, int value,
                         const ResourceItem* except)
{
    return CheckNewNameIn([&](CodeNameVisitor& visitor) { VisitDocument(document, visitor); }, kind, name, value,
                          except);
}

NameProblem CheckNewName(const ResourceItem& root, CodeNameKind kind, const wxString& name, int value,
                         const ResourceItem* except)
{
    return CheckNewNameIn([&](CodeNameVisitor& visitor) { root.VisitCodeNames(visitor); }, kind, name, value,
                          except);
}

CodeNameCheck CheckCodeNames(const ResourceDocument& document)
{
    FaultFinder finder;
    VisitDocument(document, finder);
    return {finder.problem, finder.leftOut, std::move(finder.sharedFixedValues)};
}
