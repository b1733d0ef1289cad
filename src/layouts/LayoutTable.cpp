/*
 * Turns a table of rows into the controls and sizers of a window. BuildLayout runs a Builder over
 * the table in row order; each row names its container through row.in, and the Builder keeps a
 * stack of sizers still being filled. CreateControl and CreateSizer make the objects,
 * ApplyInitialState sets their first state, and LayoutLiveFlags fits the flags to the container. A
 * container's row has to stand before the rows inside it, since rows whose container has no sizer
 * yet are left out. Controls the table cannot create must already exist under the parent.
 */
#include "layouts/LayoutTable.h"

#include "pictures/ProgramBitmaps.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/combobox.h>
#include <wx/intl.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/spinctrl.h>
#include <wx/statbmp.h>
#include <wx/statbox.h>
#include <wx/statline.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/treectrl.h>
#include <wx/window.h>

#include <algorithm>
#include <cstring>
#include <vector>

namespace
{

// The choices array ends with a null pointer; a null array gives an empty list. One mark decides
// translation for all entries, separately from the mark for the row's own text.
wxArrayString ChoiceStrings(const LayoutText& text)
{
    wxArrayString strings;
    const bool untranslated = (text.marks & ChoicesUntranslated) != 0;
    for (const char* const* entry = text.choices; entry && *entry; ++entry)
        strings.Add(LayoutString(*entry, untranslated));
    return strings;
}

// A GTK spin control needs more room than the classic sizes give; it gets
// whichever is wider, so its text and arrows are never cut off.
wxSpinCtrl* CreateSpin(wxWindow* parent, const LayoutRow& row)
{
    auto* spin = new wxSpinCtrl(parent, row.id, wxString::Format("%d", row.text.initial), wxDefaultPosition,
                                wxDefaultSize, row.style, row.text.min, row.text.max, row.text.initial);
    // With a row width of 60 and a best width of 130 the control gets 130; with 200 in the row it
    // keeps 200. The height is the row's in both cases.
    const int width = std::max(row.size.width, spin->GetBestSize().x);
    spin->SetInitialSize(wxSize(width, row.size.height));
    return spin;
}

// Returns nullptr for kinds that are not made here, such as sizers, spacers and custom controls;
// Place handles those itself or skips the row.
wxWindow* CreateControl(wxWindow* parent, const LayoutRow& row)
{
    const wxSize size(row.size.width, row.size.height);
    const wxString text = LayoutString(row.text.text, (row.text.marks & Untranslated) != 0);
    switch (row.object.kind)
    {
    case LayoutClass::StaticText:
        return new wxStaticText(parent, row.id, text, wxDefaultPosition, size, row.style);
    case LayoutClass::TextCtrl:
        return new wxTextCtrl(parent, row.id, text, wxDefaultPosition, size, row.style);
    case LayoutClass::Button:
        return new wxButton(parent, row.id, text, wxDefaultPosition, size, row.style);
    case LayoutClass::CheckBox:
        return new wxCheckBox(parent, row.id, text, wxDefaultPosition, size, row.style);
    case LayoutClass::RadioButton:
        return new wxRadioButton(parent, row.id, text, wxDefaultPosition, size, row.style);
    case LayoutClass::Choice:
        return new wxChoice(parent, row.id, wxDefaultPosition, size, ChoiceStrings(row.text), row.style);
    case LayoutClass::ComboBox:
        return new wxComboBox(parent, row.id, text, wxDefaultPosition, size, ChoiceStrings(row.text), row.style);
    case LayoutClass::SpinCtrl:
        return CreateSpin(parent, row);
    case LayoutClass::StaticLine:
        return new wxStaticLine(parent, row.id, wxDefaultPosition, size, row.style);
    case LayoutClass::StaticBitmap:
    {
        // The static bitmap keeps its own reference; the temporary goes.
        const wxBitmap bitmap = OwnBitmapsFunc(static_cast<size_t>(row.text.bitmap));
        return new wxStaticBitmap(parent, row.id, bitmap, wxDefaultPosition, size, row.style);
    }
    case LayoutClass::TreeCtrl:
        return new wxTreeCtrl(parent, row.id, wxDefaultPosition, size, row.style);
    default:
        return nullptr;
    }
}

// The state calls that come before the control is added to its sizer.
void ApplyInitialState(wxWindow* window, const LayoutRow& row)
{
    const unsigned marks = row.text.marks;
    // The casts make this mark a no-op on anything but a check box or radio button.
    if (marks & Checked)
    {
        if (auto* check = dynamic_cast<wxCheckBox*>(window))
            check->SetValue(true);
        else if (auto* radio = dynamic_cast<wxRadioButton*>(window))
            radio->SetValue(true);
    }
    if (marks & DefaultButton)
    {
        if (auto* button = dynamic_cast<wxButton*>(window))
            button->SetDefault();
    }
    if (marks & Disabled)
        window->Enable(false);
    if (marks & ForegroundBlue)
        window->SetForegroundColour(*wxBLUE);
}

wxSizer* CreateSizer(wxWindow* parent, const LayoutRow& row)
{
    const LayoutObject& object = row.object;
    switch (object.kind)
    {
    case LayoutClass::BoxSizer:
        return new wxBoxSizer(object.orientation);
    case LayoutClass::StaticBoxSizer:
    {
        // The box is made when its sizer's row is reached, so before the controls it surrounds.
        // They are its siblings under parent, and wxWidgets expects the box to come first among
        // them.
        auto* box = new wxStaticBox(parent, wxID_ANY,
                                    LayoutString(row.text.text, (row.text.marks & Untranslated) != 0),
                                    wxDefaultPosition, wxDefaultSize, 0);
        return new wxStaticBoxSizer(box, object.orientation);
    }
    case LayoutClass::FlexGridSizer:
    {
        auto* grid = new wxFlexGridSizer(object.columns, object.vgap, object.hgap);
        // Bit n of growableColumns stands for column n, counted from 0: with three columns, a
        // value of 2 lets only the middle one grow. Bits past the last column are ignored.
        for (int column = 0; column < object.columns; ++column)
            if (object.growableColumns & (1u << column))
                grid->AddGrowableCol(column);
        return grid;
    }
    default:
        return nullptr;
    }
}

bool IsSizer(const LayoutObject& object)
{
    return object.kind == LayoutClass::BoxSizer || object.kind == LayoutClass::StaticBoxSizer ||
           object.kind == LayoutClass::FlexGridSizer;
}

// State of one build. Rows, m_sizers and the numbers in m_open share the same index, and the table
// is held by reference, so it must outlive the Builder.
class Builder
{
public:
    Builder(const LayoutTable& table, wxWindow* parent)
        : m_table(table), m_parent(parent), m_sizers(table.count, nullptr)
    {
    }

    wxSizer* Build()
    {
        if (m_table.count == 0)
            return nullptr;
        // Row 0 becomes a vertical box without its object being looked at, whereas LayoutLiveFlags
        // does read that object for the rows directly inside. It stays at the bottom of m_open and
        // is never closed, because nothing contains it.
        m_sizers[0] = new wxBoxSizer(wxVERTICAL);
        m_open.push_back(0);
        for (size_t i = 1; i < m_table.count; ++i)
        {
            const LayoutRow& row = m_table.rows[i];
            // For rows root, A in root, b in A, c in root: b goes into A; at c the container is 0,
            // so A is closed and added to root before c, which keeps the table's order.
            const int container = ContainerOf(row);
            // A sizer is added to its own sizer after its last child, so
            // close every sizer that this row is not inside.
            while (m_open.size() > 1 && m_open.back() != container)
                Close();
            Place(i, SizerAt(container));
        }
        while (m_open.size() > 1)
            Close();
        return m_sizers[0];
    }

private:
    // The index of the row named by row.in, or -1.
    int ContainerOf(const LayoutRow& row) const
    {
        const LayoutRow* container = FindLayoutRow(m_table, row.in);
        return container ? static_cast<int>(container - m_table.rows) : -1;
    }

    // The sizer made for the row at index, or nullptr: the row is no sizer
    // or comes later in the table.
    wxSizer* SizerAt(int index) const { return index >= 0 ? m_sizers[static_cast<size_t>(index)] : nullptr; }

    void Place(size_t index, wxSizer* target)
    {
        const LayoutRow& row = m_table.rows[index];
        // Leaving out a sizer row leaves its m_sizers entry null, so the rows inside it are left
        // out as well.
        if (!target)
            return;
        if (IsSizer(row.object))
        {
            // Only created and opened here; Close adds it to its container later.
            m_sizers[index] = CreateSizer(m_parent, row);
            m_open.push_back(static_cast<int>(index));
            return;
        }
        const int flags = LayoutLiveFlags(m_table, row);
        if (row.object.kind == LayoutClass::Spacer)
        {
            target->Add(row.size.width, row.size.height, row.add.proportion, flags, row.add.border);
            return;
        }
        wxWindow* window = nullptr;
        if (row.object.kind == LayoutClass::CustomControl)
        {
            // The owner creates this window, with the row's id, before the build. If it is absent
            // the row leaves no gap in the sizer.
            window = m_parent->FindWindow(row.id);
            if (!window)
                return;
            // A second build on the same parent finds the window still in
            // the first build's sizer; a window lives in one sizer only.
            if (wxSizer* previous = window->GetContainingSizer())
                previous->Detach(window);
        }
        else
        {
            window = CreateControl(m_parent, row);
            if (!window)
                return;
            ApplyInitialState(window, row);
        }
        target->Add(window, row.add.proportion, flags, row.add.border);
    }

    void Close()
    {
        // Callers check that more than the root is open, so index is never 0 here.
        const int index = m_open.back();
        m_open.pop_back();
        const LayoutRow& row = m_table.rows[index];
        if (wxSizer* target = SizerAt(ContainerOf(row)))
            target->Add(m_sizers[static_cast<size_t>(index)], row.add.proportion, LayoutLiveFlags(m_table, row),
                        row.add.border);
    }

    const LayoutTable& m_table;
    wxWindow* m_parent;
    std::vector<wxSizer*> m_sizers;  // by row index; nullptr for rows that are no sizer
    std::vector<int> m_open;         // indexes of the sizers whose children are still coming
};

}  // namespace

wxString LayoutString(const char* text, bool untranslated)
{
    const wxString written = wxString::FromUTF8(text);
    // Empty text skips the lookup because gettext catalogues keep their header under the empty
    // message id.
    if (untranslated || written.empty())
        return written;
    return wxGetTranslation(written);
}

LiveSizerKind LayoutSizerKind(const LayoutObject& object)
{
    if (object.kind == LayoutClass::FlexGridSizer)
        return LiveSizerKind::Grid;
    // Plain and static box sizers both end up here, told apart only by orientation.
    return object.orientation == wxHORIZONTAL ? LiveSizerKind::HorizontalBox : LiveSizerKind::VerticalBox;
}

int LayoutLiveFlags(const LayoutTable& table, const LayoutRow& row)
{
    // A row without a container, such as the root, is treated as if it sat in a vertical box.
    const LayoutRow* container = FindLayoutRow(table, row.in);
    return LiveSizerFlags(row.add.flags, container ? LayoutSizerKind(container->object) : LiveSizerKind::VerticalBox);
}

const LayoutRow* FindLayoutRow(const LayoutTable& table, const char* name)
{
    // An empty name matches nothing, so unnamed rows cannot serve as containers. If two rows share
    // a name, the first one is found.
    if (!name || !*name)
        return nullptr;
    for (size_t i = 0; i < table.count; ++i)
    {
        const char* rowName = table.rows[i].name;
        if (rowName && std::strcmp(rowName, name) == 0)
            return &table.rows[i];
    }
    return nullptr;
}

wxSizer* BuildLayout(const LayoutTable& table, wxWindow* parent, bool call_fit, bool set_sizer)
{
    wxSizer* top = Builder(table, parent).Build();
    // Without set_sizer the caller has to place the returned sizer, and call_fit has no effect.
    // SetSizer comes first and deletes any sizer the parent had; SetSizeHints then fits the parent
    // and sets its minimum size. An empty table leaves the parent untouched and returns nullptr.
    if (top && set_sizer)
    {
        parent->SetSizer(top);
        if (call_fit)
            top->SetSizeHints(parent);
    }
    return top;
}
