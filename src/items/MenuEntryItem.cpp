/*
 * Keeps one menu entry, moves it to and from records and builds live menus from it. The sub-kind
 * decides nearly everything: how a loaded entry looks in the tree, and whether BuildMenu makes a
 * submenu, a separator or an item. BuildMenu calls itself for submenus and numbers entries through
 * the shared LiveMenuIdCounter, which the menubar resets first.
 */
#include "items/MenuEntryItem.h"

#include "items/BitmapItem.h"
#include "items/LiveStyle.h"
#include "model/CodeNames.h"
#include "model/Record.h"

#include <wx/intl.h>

#if wxUSE_GUI
#include <wx/menu.h>
#endif

namespace {

// Indexes in the resource tree's image list.
const int kItemImage = 2;
const int kMenuImage = 7;

// What a loaded entry shows in the resource tree, by sub-kind: the label, or
// the default name when the label is empty (a separator always shows its
// name).
struct EntryLook
{
    int subKind;
    // Only marked for translation here; the lookup happens when an entry is loaded, since the
    // table may be set up before a language is chosen.
    const char* defaultName;
    bool nameAlways;
    int image;
    int expandedImage;
};

const EntryLook kLooks[] = {
    {desMenuItemNormal, wxTRANSLATE("Menu item"), false, kItemImage, -1},
    {desMenuItemCheckable, wxTRANSLATE("Menu check item"), false, kItemImage, -1},
    {desMenuItemSeparator, wxTRANSLATE("Menu separator"), true, kItemImage, -1},
    {desMenuItemSubMenu, wxTRANSLATE("Menu"), false, kMenuImage, kMenuImage},
    {desMenuItemRadio, wxTRANSLATE("Menu radio item"), false, kItemImage, -1},
};

// Null for a sub-kind that is not in the table, which the reading constructor treats as a bad
// record.
const EntryLook* LookOf(int subKind)
{
    for (const EntryLook& look : kLooks)
        if (look.subKind == subKind)
            return &look;
    return nullptr;
}

}  // namespace

MenuEntryItem::MenuEntryItem(ResourceItem* parent) : ResourceItem(parent)
{
    SetType(desMenuItem, desMenuItemNormal, 0);
    SetName(_("Menu item"));
    SetTreeImages(kItemImage, -1);
}

MenuEntryItem::MenuEntryItem(RecordReader& in, ResourceItem* parent) : ResourceItem(in, parent)
{
    const EntryLook* look = LookOf(GetSubKind());
    // Tested only while the reader is still good, so an earlier failure is not reported again as a
    // wrong kind.
    if (in.Ok() && !look)
        in.Fail("a menu entry record of no menu entry's kind");

    in.ReadString(m_label);
    in.ReadString(m_helpText);
    in.ReadString(m_shortcutKey);
    // Reading goes on after a failure, so look may still be null here.
    if (look) {
        SetName(look->nameAlways || m_label.empty() ? wxGetTranslation(look->defaultName) : m_label);
        SetTreeImages(look->image, look->expandedImage);
    }
    m_idValue = in.ReadInt32();
    in.ReadString(m_idName);
    m_alt = in.ReadBool32();
    m_ctrl = in.ReadBool32();
    m_shift = in.ReadBool32();
    m_tearOff = in.ReadBool32();
    SetNoTranslate(in.ReadBool32());
    // Older records end with the flag above; reading on would take data that belongs to what
    // follows.
    if (in.IsLaterThan(2, 8))
        m_bitmap.Read(in);
}

bool MenuEntryItem::Save(RecordWriter& out) const
{
    ResourceItem::Save(out);
    out.WriteString(m_label);
    out.WriteString(m_helpText);
    out.WriteString(m_shortcutKey);
    out.WriteInt32(m_idValue);
    out.WriteString(m_idName);
    out.WriteBool32(m_alt);
    out.WriteBool32(m_ctrl);
    out.WriteBool32(m_shift);
    out.WriteBool32(m_tearOff);
    out.WriteBool32(GetNoTranslate());
    m_bitmap.Write(out);
    return true;
}

void MenuEntryItem::ResolveReferences(ResourceDocument& doc)
{
    ResourceItem::ResolveReferences(doc);
    m_bitmap.Resolve(doc);
}

std::vector<MenuEntryItem*> MenuEntryItem::GetEntries() const
{
    std::vector<MenuEntryItem*> entries;
    for (ResourceItem* child : GetChildren())
        if (auto* entry = dynamic_cast<MenuEntryItem*>(child))
            entries.push_back(entry);
    return entries;
}

// ---- Accelerator --------------------------------------------------------------------

wxString MenuEntryItem::GetAccelerator() const
{
    // Modifiers without a key give nothing. Shift and Ctrl with the key S give "Shift-Ctrl-S".
    if (m_shortcutKey.empty())
        return wxString();
    wxString accelerator;
    if (m_shift)
        accelerator << "Shift-";
    if (m_alt)
        accelerator << "Alt-";
    if (m_ctrl)
        accelerator << "Ctrl-";
    return accelerator + m_shortcutKey;
}

void MenuEntryItem::AppendAccelerator(wxString& text) const
{
    if (!m_shortcutKey.empty())
        text << "\t" << GetAccelerator();
}

// ---- Checks ----------------------------------------------------------------------------------

void MenuEntryItem::VisitCodeNames(CodeNameVisitor& visitor) const
{
    visitor.Name(*this, CodeNameKind::IdName, m_idName, m_idValue);
    ResourceItem::VisitCodeNames(visitor);
}

bool MenuEntryItem::IsBitmapUnreferenced(const ResourceItem* bitmap) const
{
    // The null test matters: an entry without a bitmap also returns null and would otherwise count
    // as a match.
    if (bitmap && GetBitmap() == bitmap)
        return false;
    return ResourceItem::IsBitmapUnreferenced(bitmap);
}

// ---- Live menu ---------------------------------------------------------------------------------

#if wxUSE_GUI

// ---- Live menus and tree (window program only)

int LiveMenuIdCounter = 2;

wxString MenuEntryItem::LiveLabel() const
{
    if (!m_label.empty())
        return LiveText(m_label);
    return GetName().empty() ? wxString(" ") : GetName();
}

wxMenu* MenuEntryItem::BuildMenu()
{
    if (!IsMenu())
        return nullptr;
    auto* menu = new wxMenu(m_tearOff ? wxMENU_TEAROFF : 0);
    for (MenuEntryItem* entry : GetEntries()) {
        // Taken before the kind is known, so a separator uses up a number too. Item, separator,
        // item get 3, 4 and 5, with 4 unused; a submenu takes its number before its own entries
        // do.
        const int id = ++LiveMenuIdCounter;
        if (entry->IsMenu()) {
            wxMenu* submenu = entry->BuildMenu();
            // The new item takes over the submenu, and the menu takes over the item, so deleting
            // the top menu frees the whole tree.
            menu->Append(new wxMenuItem(menu, id, entry->LiveLabel(), wxString(), wxITEM_NORMAL, submenu));
        } else if (entry->IsSeparator()) {
            menu->AppendSeparator();
        } else {
            // The label is cut to the live length before the accelerator is added, so a very long
            // label does not lose its key.
            wxString text = entry->LiveLabel();
            entry->AppendAccelerator(text);
            wxItemKind kind = entry->IsCheckItem()   ? wxITEM_CHECK
                              : entry->IsRadioItem() ? wxITEM_RADIO
                                                     : wxITEM_NORMAL;
            auto* item = new wxMenuItem(menu, id, text, LiveText(entry->GetHelpText()), kind);
            // GTK shows a bitmap on normal items only.
            BitmapItem* bitmap = entry->GetBitmap();
            // wxBitmap needs a valid image to convert, so an entry whose image is not OK is shown
            // without one.
            if (bitmap && kind == wxITEM_NORMAL && bitmap->GetImage().IsOk())
                item->SetBitmap(wxBitmap(bitmap->GetImage(), -1));
            menu->Append(item);
        }
    }
    return menu;
}

#endif  // wxUSE_GUI
