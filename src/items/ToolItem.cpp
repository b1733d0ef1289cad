/*
 * Loads, saves and writes out one toolbar entry, with the sub-kind choosing the path in most
 * methods. A small table maps each control sub-kind to the one control kind it may hold. The
 * reading constructor fails on a mismatch, while GetEmbeddedControl turns one into null, so
 * saving, constants, XRC and name collection treat such a control as absent. The reading
 * constructor and Save must keep the same field order, because a record is a plain sequence of
 * values.
 */
#include "items/ToolItem.h"
#include "codegen/CodeStream.h"
#include "model/CodeNames.h"
#include "model/Identifiers.h"
#include "model/SafePath.h"

#include "items/BitmapItem.h"
#include "codegen/Language.h"
#include "items/WindowItem.h"
#include "model/ItemFactory.h"
#include "model/Record.h"
#include "codegen/StringLiterals.h"

namespace {

// Indexes in the resource tree's image list.
const int kToolImage = 2;
const int kSeparatorImage = 5;

// The control kind each control sub-kind of a tool holds.
struct ControlSlot
{
    int subKind;
    int controlKind;
};

const ControlSlot kControlSlots[] = {
    {desTextCtrlItem, desTextCtrl},
    {desChoiceItem, desChoice},
    {desComboBoxItem, desComboBox},
    {desSpinCtrlItem, desSpinCtrl},
};

// Relies on the sub-kind constants from desSpaceItem to desSpinCtrlItem forming one unbroken
// range; a constant placed between them would be accepted as a tool.
bool IsToolSubKind(int subKind)
{
    return subKind >= desSpaceItem && subKind <= desSpinCtrlItem;
}

}  // namespace

bool ToolItem::IsControlSubKind(int subKind)
{
    return ControlKindOf(subKind) != 0;
}

int ToolItem::ControlKindOf(int subKind)
{
    for (const ControlSlot& slot : kControlSlots)
        if (slot.subKind == subKind)
            return slot.controlKind;
    // Zero means "holds no control" to the callers, so no row of the table may carry a control
    // kind of 0.
    return 0;
}

int ToolItem::TreeImageOf(int subKind)
{
    return subKind == desSpaceItem ? kSeparatorImage : kToolImage;
}

ToolItem::ToolItem(ResourceItem* parent, int subKind, const wxString& name) : ResourceItem(parent)
{
    SetType(desToolBarItem, subKind, 0);
    SetName(name);
    SetTreeImages(TreeImageOf(subKind), -1);
}

ToolItem::ToolItem(RecordReader& in, ResourceItem* parent) : ResourceItem(in, parent)
{
    // Both checks run before the tool's own fields are read, and their Ok() test keeps an earlier
    // failure from being replaced by this message.
    if (in.Ok() && !IsToolSubKind(GetSubKind()))
        in.Fail("a tool record of no tool's kind");
    // The embedded control is a field of its own; a tool has no children.
    if (in.Ok() && GetChildCount() > 0)
        in.Fail("a tool record with children");
    SetTreeImages(TreeImageOf(GetSubKind()), -1);

    m_toggled = in.ReadBool32();
    in.ReadString(m_shortHelp);
    in.ReadString(m_longHelp);
    m_idValue = in.ReadInt32();
    in.ReadString(m_idName);
    m_disabled = in.ReadBool32();
    SetNoTranslate(in.ReadBool32());
    m_bitmap.Read(in);
    // The flag is read first and Ok() tested after it, so a failure in this very read also stops
    // an item from being created.
    if (in.ReadInt32() == 1 && in.Ok()) {
        ResourceItem* control = CreateItemFromStream(this, in);
        // Only the control this tool's kind holds may stand in a tool.
        int wanted = ControlKindOf(GetSubKind());
        // This test must precede the cast below, which is unchecked. A desChoiceItem tool wants
        // desChoice, for example, so a desTextCtrl found here is deleted and the reader fails.
        if (control && (wanted == 0 || control->GetKind() != desElement ||
                        control->GetSubKind() != desControl || control->GetControlKind() != wanted)) {
            delete control;
            control = nullptr;
            in.Fail("a tool holds a control of another kind");
        }
        m_control = static_cast<WindowItem*>(control);
    }
    // Older records end before the label, which then stays empty.
    if (in.IsLaterThan(2, 8))
        in.ReadString(m_label);
}

ToolItem::~ToolItem()
{
    // The control is held outside the child list, so the tool frees it itself.
    delete m_control;
}

void ToolItem::SetControl(WindowItem* control)
{
    // Without this test, setting the control already held would delete it and keep a dangling
    // pointer.
    if (control == m_control)
        return;
    delete m_control;
    m_control = control;
    if (m_control)
        m_control->SetParent(this);
}

WindowItem* ToolItem::GetEmbeddedControl() const
{
    int wanted = ControlKindOf(GetSubKind());
    if (!m_control || wanted == 0 || m_control->GetControlKind() != wanted)
        return nullptr;
    return m_control;
}

bool ToolItem::Save(RecordWriter& out) const
{
    ResourceItem::Save(out);
    out.WriteBool32(m_toggled);
    out.WriteString(m_shortHelp);
    out.WriteString(m_longHelp);
    out.WriteInt32(m_idValue);
    out.WriteString(m_idName);
    out.WriteBool32(m_disabled);
    out.WriteBool32(GetNoTranslate());
    m_bitmap.Write(out);
    // A control the tool's kind does not hold would make the record
    // unreadable; it is left out.
    if (WindowItem* control = GetEmbeddedControl()) {
        // The tag has to come before the control's record, because the reader creates the item
        // from the stream before it can check its kind.
        out.WriteInt32(1);
        WriteItemTag(out, *control);
        control->Save(out);
    } else {
        out.WriteInt32(0);
    }
    out.WriteString(m_label);
    return true;
}

void ToolItem::ResolveReferences(ResourceDocument& doc)
{
    m_bitmap.Resolve(doc);
    // Works on the stored control, even one that GetEmbeddedControl would hide because its kind
    // does not match.
    if (m_control)
        m_control->ResolveReferences(doc);
}

// ---- Identifier constants -----------------------------------------------------------

wxString ToolItem::IdText(CodeLanguage language) const
{
    return IdentifierText(language, m_idName, "");
}

void ToolItem::WriteIdConstant(CodeContext& ctx)
{
    if (IsSeparator())
        return;
    // A control tool's own identifier fields are ignored here; the constant comes from the
    // control, or none is written.
    if (IsControlKind()) {
        if (WindowItem* control = GetEmbeddedControl())
            WriteIdentifierConstant(ctx, control->GetIdName(), control->GetIdValue());
        return;
    }
    WriteIdentifierConstant(ctx, m_idName, m_idValue);
}

bool ToolItem::Write(CodeContext& ctx)
{
    switch (ctx.part) {
    case CodePart::Declarations:
        WriteIdConstant(ctx);
        return true;
    case CodePart::Xrc:
        break;
    default:
        return ResourceItem::Write(ctx);
    }
    XrcObjectWriter xrc(ctx.out, ctx.indent);
    if (IsSeparator()) {
        xrc.Begin("separator").End();
        return true;
    }
    if (IsControlKind()) {
        // Without a usable control nothing is written, and that still counts as success.
        if (WindowItem* control = GetEmbeddedControl())
            control->Write(ctx);
        return true;
    }
    xrc.Begin("tool", {{"name", m_idName}});
    if (BitmapItem* bitmap = GetBitmap())
        xrc.Verbatim("bitmap", bitmap->GetXrcPngPath(ctx.options));
    if (IsToggleButton())
        xrc.Value("toggle", "1");
    if (!m_shortHelp.empty())
        xrc.Text("tooltip", m_shortHelp);
    if (!m_longHelp.empty())
        xrc.Text("longhelp", m_longHelp);
    xrc.End();
    return true;
}

// ---- Checks ---------------------------------------------------------------------------------

void ToolItem::CollectStyleNames(wxArrayString& names)
{
    if (IsControlKind()) {
        if (WindowItem* control = GetEmbeddedControl())
            control->CollectStyleNames(names);
        return;
    }
    // Generated Perl spells a stock identifier bare, so the file imports it
    // (one wxPerl lacks is written as its value).
    const StockIdentifier* stock = FindStockIdentifier(m_idName);
    // The list may already hold names from other items, so the case-sensitive search keeps a stock
    // identifier from being added twice.
    if (IsButton() && stock && stock->InPerl() && names.Index(m_idName, true) == wxNOT_FOUND)
        names.Add(m_idName);
}

void ToolItem::VisitCodeNames(CodeNameVisitor& visitor) const
{
    // The names the identifier constants are written for.
    if (IsSeparator())
        return;
    if (IsControlKind()) {
        if (WindowItem* control = GetEmbeddedControl())
            control->VisitCodeNames(visitor);
        return;
    }
    visitor.Name(*this, CodeNameKind::IdName, m_idName, m_idValue);
}

bool ToolItem::IsBitmapUnreferenced(const ResourceItem* bitmap) const
{
    // The null test matters: a tool without a bitmap would otherwise match a null argument and
    // report it as referenced.
    return GetBitmap() != bitmap || bitmap == nullptr;
}
