// One entry of a toolbar resource: a separator, a plain or toggle button, or
// a slot that holds one embedded control (text control, choice, combo box or
// spin control).
//
// The toolbar writes the code that adds a tool (ToolBarItem.cpp); the tool
// writes its identifier constant and its XRC object. A button may show a
// bitmap of a bitmap list, kept in records by the list's function name and
// the bitmap's position.
//
// The embedded control belongs to the tool but is not one of its children,
// so it has no node in the resource tree. A tool of a control kind whose
// control is missing, or of another kind than its control, is tolerated:
// the writers and the live toolbar then leave the control out.
//
// Record after the base record (no children): toggled, short help, long
// help, identifier value, identifier name, disabled, no-translate, bitmap
// index (-1: none) and, with a bitmap, the list's function name, has-control
// (1: the control's tag and record follow), then after 2.8 the label.
#pragma once

#include "items/ItemKinds.h"
#include "items/ItemReferences.h"
#include "items/WindowWriters.h"
#include "model/ResourceItem.h"

class BitmapItem;
class WindowItem;

class ToolItem : public ResourceItem
{
public:
    // A new tool of the sub-kind (desSpaceItem .. desSpinCtrlItem); the
    // caller inserts it and gives a control tool its control.
    ToolItem(ResourceItem* parent, int subKind, const wxString& name);
    // Reads a tool record. A sub-kind that is no tool's, or an embedded
    // control of another kind than the tool's, fails the reader.
    ToolItem(RecordReader& in, ResourceItem* parent);
    ~ToolItem() override;

    bool Save(RecordWriter& out) const override;
    void ResolveReferences(ResourceDocument& doc) override;

    // Declarations: the identifier constant; Xrc: the tool's object (the
    // embedded control's for a control tool). The toolbar writes the code.
    bool Write(CodeContext& ctx) override;
    // The embedded control's names, and a stock identifier the generated
    // Perl spells bare.
    void CollectStyleNames(wxArrayString& names) override;

    // A tool reports its identifier name, a control tool its control's
    // names; a separator has none.
    void VisitCodeNames(CodeNameVisitor& visitor) const override;
    bool IsBitmapUnreferenced(const ResourceItem* bitmap) const override;

    // The identifier constant in one language (nothing for a separator; the
    // control's own for a control tool).
    void WriteIdConstant(CodeContext& ctx);
    // The identifier argument: "-1" without a name, else the name in the
    // language's form (wx.ID_OPEN, $main::ID_TOOL).
    wxString IdText(CodeLanguage language) const;

    // ---- Kind ---------------------------------------------------------------

    bool IsSeparator() const { return GetSubKind() == desSpaceItem; }
    bool IsButton() const { return GetSubKind() == desButtonItem || GetSubKind() == desToggleButtonItem; }
    bool IsToggleButton() const { return GetSubKind() == desToggleButtonItem; }
    bool IsControlKind() const { return IsControlSubKind(GetSubKind()); }
    static bool IsControlSubKind(int subKind);
    // The control kind (desTextCtrl ..) a control sub-kind holds, else 0.
    static int ControlKindOf(int subKind);
    // The tree image of a tool of the sub-kind: the separator's or the tool's.
    static int TreeImageOf(int subKind);

    // ---- Fields ---------------------------------------------------------------

    // The bitmap, or null (also when it has left its list since).
    BitmapItem* GetBitmap() const { return m_bitmap.Get(); }
    void SetBitmap(BitmapItem* bitmap) { m_bitmap.Set(bitmap); }
    const BitmapReference& GetBitmapReference() const { return m_bitmap; }

    // The stored control, whatever the tool's kind.
    WindowItem* GetControl() const { return m_control; }
    // Takes over control (null: none) and deletes the one held before.
    void SetControl(WindowItem* control);
    // The control the writers and the live toolbar use: the stored one when
    // the tool is of the control kind it matches, else null.
    WindowItem* GetEmbeddedControl() const;

    const wxString& GetLongHelp() const { return m_longHelp; }
    void SetLongHelp(const wxString& text) { m_longHelp = text; }
    const wxString& GetShortHelp() const { return m_shortHelp; }
    void SetShortHelp(const wxString& text) { m_shortHelp = text; }
    int GetIdValue() const { return m_idValue; }
    void SetIdValue(int value) { m_idValue = value; }
    const wxString& GetIdName() const { return m_idName; }
    void SetIdName(const wxString& name) { m_idName = name; }
    bool IsToggled() const { return m_toggled; }
    void SetToggled(bool toggled) { m_toggled = toggled; }
    bool IsDisabled() const { return m_disabled; }
    void SetDisabled(bool disabled) { m_disabled = disabled; }
    const wxString& GetLabel() const { return m_label; }
    void SetLabel(const wxString& label) { m_label = label; }

private:
    BitmapReference m_bitmap;
    WindowItem* m_control = nullptr;
    wxString m_longHelp;
    wxString m_shortHelp;
    int m_idValue = -1;
    wxString m_idName = "ID_TOOL";
    bool m_toggled = false;
    bool m_disabled = false;
    wxString m_label;
};
