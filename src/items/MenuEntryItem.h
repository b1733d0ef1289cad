// One entry of a menubar resource: a menu (a title of the menubar or a
// submenu), a plain, check or radio item, or a separator. Menus hold their
// entries as children, so a menubar is a tree of entries.
//
// An entry composes its accelerator text, builds its live wxMenu for the
// test frame, adds itself to the menu tree of the menu-handler wizard and
// writes its part of the menubar's code (MenuWriters.cpp). An item may show
// a bitmap of a bitmap list, kept in records by the list's function name and
// the bitmap's position.
//
// Record after the base record (the children): label, help text, shortcut
// key, ID value, ID name, Alt, Ctrl, Shift, tear-off, no-translate, then
// after 2.8 the bitmap index (-1: none) and, with a bitmap, the list's
// function name.
#pragma once

#include "items/ItemReferences.h"
#include "items/WindowWriters.h"
#include "model/ResourceItem.h"

class BitmapItem;
class wxMenu;

#if wxUSE_GUI
// The identifiers of live menu items: BuildMenuBar sets it to 2, and every
// entry inside a menu takes the next number.
extern int LiveMenuIdCounter;
#endif

class MenuEntryItem : public ResourceItem
{
public:
    // A new plain item named "Menu item"; the caller inserts it.
    explicit MenuEntryItem(ResourceItem* parent);
    // Reads an entry record; a sub-kind that is no menu entry's fails the
    // reader.
    MenuEntryItem(RecordReader& in, ResourceItem* parent);

    bool Save(RecordWriter& out) const override;
    void ResolveReferences(ResourceDocument& doc) override;

    // Code: a menu's block of the menubar function (other entries write
    // nothing); Declarations: the identifier constants of the entry and the
    // entries below it; Xrc: the entry's object.
    bool Write(CodeContext& ctx) override;
    // Stock identifiers the generated Perl spells bare, here and below.
    void CollectStyleNames(wxArrayString& names) override;

    // Reports the identifier name, then the entries inside.
    void VisitCodeNames(CodeNameVisitor& visitor) const override;
    bool IsBitmapUnreferenced(const ResourceItem* bitmap) const override;

    // The code of a menu's block; the context's counter gives the menu its
    // number. Nothing for an entry that is not a menu.
    bool WriteMenuBlock(CodeContext& ctx);
    // The identifier constants, in the context language's order.
    void WriteIdConstants(CodeContext& ctx);
    // The identifier argument of an item: "-1" without a name, else the name
    // in the language's form (wx.ID_EXIT, (int)MenuIDs.wxID_EXIT,
    // $main::ID_MENU).
    wxString IdText(CodeLanguage language) const;

    // "Shift-", "Alt-", "Ctrl-" (as set, in this order) and the key; empty
    // without a key.
    wxString GetAccelerator() const;
    // Appends a TAB and the accelerator text; nothing without a key.
    void AppendAccelerator(wxString& text) const;

#if wxUSE_GUI
    // A new live menu of a menu entry (null for other entries), its entries
    // numbered from the live menu identifier counter.
    wxMenu* BuildMenu();
    // The text of a live item or menu: the label, or the tree name when the
    // label is empty (the toolkit refuses empty labels).
    wxString LiveLabel() const;
#endif

    // ---- Kind ----------------------------------------------------------------

    bool IsMenu() const { return GetSubKind() == desMenuItemSubMenu; }
    bool IsSeparator() const { return GetSubKind() == desMenuItemSeparator; }
    bool IsCheckItem() const { return GetSubKind() == desMenuItemCheckable; }
    bool IsRadioItem() const { return GetSubKind() == desMenuItemRadio; }
    // A plain, check or radio item.
    bool IsItem() const { return !IsMenu() && !IsSeparator(); }

    // ---- Fields ---------------------------------------------------------------

    const wxString& GetLabel() const { return m_label; }
    void SetLabel(const wxString& label) { m_label = label; }
    const wxString& GetHelpText() const { return m_helpText; }
    void SetHelpText(const wxString& text) { m_helpText = text; }
    int GetIdValue() const { return m_idValue; }
    void SetIdValue(int value) { m_idValue = value; }
    const wxString& GetIdName() const { return m_idName; }
    void SetIdName(const wxString& name) { m_idName = name; }
    const wxString& GetShortcutKey() const { return m_shortcutKey; }
    void SetShortcutKey(const wxString& key) { m_shortcutKey = key; }
    bool GetAlt() const { return m_alt; }
    void SetAlt(bool alt) { m_alt = alt; }
    bool GetCtrl() const { return m_ctrl; }
    void SetCtrl(bool ctrl) { m_ctrl = ctrl; }
    bool GetShift() const { return m_shift; }
    void SetShift(bool shift) { m_shift = shift; }
    bool IsTearOff() const { return m_tearOff; }
    void SetTearOff(bool tearOff) { m_tearOff = tearOff; }
    // The bitmap, or null (also when it has left its list since).
    BitmapItem* GetBitmap() const { return m_bitmap.Get(); }
    void SetBitmap(BitmapItem* bitmap) { m_bitmap.Set(bitmap); }
    const BitmapReference& GetBitmapReference() const { return m_bitmap; }

    // The menu entries among the children (other children are skipped).
    std::vector<MenuEntryItem*> GetEntries() const;

private:
    bool WriteXrcObject(CodeContext& ctx);
    wxString m_label;
    wxString m_helpText;
    int m_idValue = -1;
    wxString m_idName = "ID_MENU";
    wxString m_shortcutKey;
    bool m_alt = false;
    bool m_ctrl = false;
    bool m_shift = false;
    bool m_tearOff = false;
    BitmapReference m_bitmap;
};

