// Radio box, list box, choice and combo box: the controls that show a list
// of text entries. They share the entry list and a selection; the radio box
// adds its label and major dimension. A choice or combo box is also the
// embedded control of a toolbar tool.
#pragma once

#include "items/WindowItem.h"

#include <wx/arrstr.h>

// What the four kinds share: the entries, in display order, and the index of
// the entry selected when the control is created. The selection reaches only
// the record (and the radio box's XRC); no property dialog changes it.
class EntryListItem : public WindowItem
{
public:
    // Edited in place by the property dialogs.
    wxArrayString entries;
    int selection = 0;

    // The selection as it is stored: one that is not below the number of
    // entries becomes 0; a negative one stays.
    int StoredSelection() const;

protected:
    EntryListItem(RecordReader& in, ResourceItem* parent, const FlagTable& styleTable)
        : WindowItem(in, parent, styleTable) {}
    EntryListItem(const NewControlArgs& args, const FlagTable& styleTable, const wxArrayString& entries);

    // Record pieces: the entry count and the selection come first, the
    // entries last. ReadEntries clamps the selection read before.
    int ReadCountAndSelection(RecordReader& in);
    void ReadEntries(RecordReader& in, int count);
    void WriteCountAndSelection(RecordWriter& out) const;
    void WriteEntries(RecordWriter& out) const;

    // C++ and C# pass the entries as an array declared before the creation
    // line ("strs" N); Python and Perl write them in the line itself.
    void DeclareEntryArray(WindowCode& code) const;
    // The entries argument(s) of the creation line: the count (C++; C# only
    // with csharpCount) and the array, or the list of Python and Perl.
    WindowCode& Entries(WindowCode& code, bool csharpCount) const;
    // The <content> block, also when there are no entries.
    void XrcContent(XrcObject& xrc, CodeStream& out) const;
};

// A wxRadioBox. Record after the style names: entry count, selection, major
// dimension (int32 each), label, the entries.
class RadioBoxItem : public EntryListItem
{
public:
    // What a new element starts with when the user adds one, and the
    // creator of one from its arguments (label "Label", three entries).
    static const NewElementDefaults kNewDefaults;
    static ResourceItem* NewElement(const NewControlArgs& args);

    static const FlagTable& Styles();

    RadioBoxItem(RecordReader& in, ResourceItem* parent);
    // A new radio box is one column: wxRA_SPECIFY_COLS is added to style.
    RadioBoxItem(const NewControlArgs& args, const wxString& label, const wxArrayString& entries);

    bool Save(RecordWriter& out) const override;
    bool WriteXrcObject(CodeContext& ctx) override;
#if wxUSE_GUI
    wxWindow* CreatePreview(wxWindow* parent, wxTreeCtrl* tree, bool attachHandler, bool detached) override;
#endif

    wxString label;
    // Columns (wxRA_SPECIFY_COLS) or rows (wxRA_SPECIFY_ROWS).
    int majorDimension = 1;

protected:
    bool WriteCode(WindowCode& code) override;
};

// A wxListBox. Record after the style names: entry count, selection, the
// entries.
class ListBoxItem : public EntryListItem
{
public:
    // What a new element starts with when the user adds one, and the
    // creator of one from its arguments (one entry).
    static const NewElementDefaults kNewDefaults;
    static ResourceItem* NewElement(const NewControlArgs& args);

    static const FlagTable& Styles();

    ListBoxItem(RecordReader& in, ResourceItem* parent);
    // A new list box selects one entry: wxLB_SINGLE is added to style.
    ListBoxItem(const NewControlArgs& args, const wxArrayString& entries);

    bool Save(RecordWriter& out) const override;
    bool WriteXrcObject(CodeContext& ctx) override;
#if wxUSE_GUI
    wxWindow* CreatePreview(wxWindow* parent, wxTreeCtrl* tree, bool attachHandler, bool detached) override;
#endif

protected:
    bool WriteCode(WindowCode& code) override;
};

// A wxChoice. It has no style names. Record as the list box's.
class ChoiceItem : public EntryListItem
{
public:
    // What a new element starts with when the user adds one, and the
    // creator of one from its arguments (one entry).
    static const NewElementDefaults kNewDefaults;
    static ResourceItem* NewElement(const NewControlArgs& args);

    static const FlagTable& Styles();

    ChoiceItem(RecordReader& in, ResourceItem* parent);
    ChoiceItem(const NewControlArgs& args, const wxArrayString& entries);

    bool Save(RecordWriter& out) const override;
    bool WriteXrcObject(CodeContext& ctx) override;
#if wxUSE_GUI
    wxWindow* CreatePreview(wxWindow* parent, wxTreeCtrl* tree, bool attachHandler, bool detached) override;
#endif

protected:
    bool WriteCode(WindowCode& code) override;
};

// A wxComboBox; its initial text is always empty. Record as the list box's.
class ComboBoxItem : public EntryListItem
{
public:
    // What a new element starts with when the user adds one, and the
    // creator of one from its arguments (one entry).
    static const NewElementDefaults kNewDefaults;
    static ResourceItem* NewElement(const NewControlArgs& args);

    static const FlagTable& Styles();

    ComboBoxItem(RecordReader& in, ResourceItem* parent);
    ComboBoxItem(const NewControlArgs& args, const wxArrayString& entries);

    bool Save(RecordWriter& out) const override;
    bool WriteXrcObject(CodeContext& ctx) override;
#if wxUSE_GUI
    wxWindow* CreatePreview(wxWindow* parent, wxTreeCtrl* tree, bool attachHandler, bool detached) override;
#endif

protected:
    bool WriteCode(WindowCode& code) override;
};
