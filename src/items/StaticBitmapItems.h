// A wxStaticBitmap and a wxBitmapButton that show a bitmap of one of the
// document's bitmap lists. They refer to the bitmap rather than hold image
// data: code calls the list's function with the bitmap's position, XRC names
// its exported PNG file. Without a bitmap they are written and previewed as a
// text (a button) reading "No image".
//
// Record after the style names (always an empty list: neither kind has
// styles of its own): int32 position of the bitmap in its list, -1 for none;
// when not -1 the list's function name.
#pragma once

#include "items/ItemReferences.h"
#include "items/WindowItem.h"

// What the two kinds share: the reference, its record, its resolution and
// the placeholder.
class BitmapControlItem : public WindowItem
{
public:
    bool Save(RecordWriter& out) const override;
    void ResolveReferences(ResourceDocument& doc) override;
    bool IsBitmapUnreferenced(const ResourceItem* bitmap) const override;

    // The bitmap shown, or null when none is set or it has gone.
    BitmapItem* GetBitmap() const { return m_bitmap.Get(); }
    // Set by the bitmap property dialog.
    void SetBitmap(BitmapItem* bitmap) { m_bitmap.Set(bitmap); }
    // The reference as read from a record, before it is resolved.
    const BitmapReference& GetReference() const { return m_bitmap; }

protected:
    BitmapControlItem(RecordReader& in, ResourceItem* parent);
    explicit BitmapControlItem(const NewControlArgs& args);

    // The code that fetches the bitmap: "List( 2 )".
    wxString BitmapCall() const;
    // The placeholder's creation line ("No image"), never in a custom class.
    void WritePlaceholder(WindowCode& code, const ClassNames& names, const wxString& literal) const;

private:
    BitmapReference m_bitmap;
};

class StaticBitmapItem : public BitmapControlItem
{
public:
    // What a new element starts with when the user adds one, and the
    // creator of one from its arguments.
    static const NewElementDefaults kNewDefaults;
    static ResourceItem* NewElement(const NewControlArgs& args);

    static const FlagTable& Styles();

    StaticBitmapItem(RecordReader& in, ResourceItem* parent);
    explicit StaticBitmapItem(const NewControlArgs& args);

    bool WriteXrcObject(CodeContext& ctx) override;
#if wxUSE_GUI
    wxWindow* CreatePreview(wxWindow* parent, wxTreeCtrl* tree, bool attachHandler, bool detached) override;
#endif

protected:
    bool WriteCode(WindowCode& code) override;
};

class BitmapButtonItem : public BitmapControlItem
{
public:
    // What a new element starts with when the user adds one, and the
    // creator of one from its arguments.
    static const NewElementDefaults kNewDefaults;
    static ResourceItem* NewElement(const NewControlArgs& args);

    static const FlagTable& Styles();

    BitmapButtonItem(RecordReader& in, ResourceItem* parent);
    explicit BitmapButtonItem(const NewControlArgs& args);

    bool WriteXrcObject(CodeContext& ctx) override;
#if wxUSE_GUI
    wxWindow* CreatePreview(wxWindow* parent, wxTreeCtrl* tree, bool attachHandler, bool detached) override;
#endif

protected:
    bool WriteCode(WindowCode& code) override;
};
