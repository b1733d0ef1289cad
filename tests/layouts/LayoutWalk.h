// Helpers of the layout tests: build a layout in a test window with stand-ins
// for its custom controls, and compare what the builder made with the table.
#pragma once

#include "layouts/LayoutTable.h"
#include "pictures/ProgramBitmaps.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/combobox.h>
#include <wx/panel.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/spinctrl.h>
#include <wx/statbmp.h>
#include <wx/statbox.h>
#include <wx/statline.h>
#include <wx/stattext.h>
#include <wx/string.h>
#include <wx/textctrl.h>
#include <wx/toplevel.h>
#include <wx/treectrl.h>

#include <algorithm>
#include <functional>
#include <map>
#include <string>
#include <vector>

// The text a row is expected to show: (written text, untranslated) -> text.
using ExpectedText = std::function<wxString(const char* text, bool untranslated)>;

// One sizer entry met on the walk, with the sizer that holds it.
struct Visited
{
    wxSizerItem* item;
    wxSizer* container;
};

inline void Flatten(wxSizer* sizer, std::vector<Visited>& out)
{
    for (wxSizerItem* item : sizer->GetChildren())
    {
        out.push_back({item, sizer});
        if (item->IsSizer())
            Flatten(item->GetSizer(), out);
    }
}

inline const char* ClassName(LayoutClass kind)
{
    switch (kind)
    {
    case LayoutClass::StaticText: return "wxStaticText";
    case LayoutClass::TextCtrl: return "wxTextCtrl";
    case LayoutClass::Button: return "wxButton";
    case LayoutClass::CheckBox: return "wxCheckBox";
    case LayoutClass::RadioButton: return "wxRadioButton";
    case LayoutClass::Choice: return "wxChoice";
    case LayoutClass::ComboBox: return "wxComboBox";
    case LayoutClass::SpinCtrl: return "wxSpinCtrl";
    case LayoutClass::StaticLine: return "wxStaticLine";
    case LayoutClass::StaticBitmap: return "wxStaticBitmap";
    case LayoutClass::TreeCtrl: return "wxTreeCtrl";
    default: return "";
    }
}

inline bool IsSizerRow(const LayoutRow& row)
{
    return row.object.kind == LayoutClass::BoxSizer || row.object.kind == LayoutClass::StaticBoxSizer ||
           row.object.kind == LayoutClass::FlexGridSizer;
}

inline void ExpectChoices(const wxArrayString& actual, const LayoutText& text, const ExpectedText& expected)
{
    std::vector<wxString> want;
    for (const char* const* entry = text.choices; entry && *entry; ++entry)
        want.push_back(expected(*entry, (text.marks & ChoicesUntranslated) != 0));
    ASSERT_EQ(actual.size(), want.size());
    for (size_t i = 0; i < want.size(); ++i)
        EXPECT_EQ(actual[i], want[i]) << "entry " << i;
}

inline void ExpectSizer(const LayoutRow& row, wxSizerItem* item, const ExpectedText& expected)
{
    ASSERT_TRUE(item->IsSizer());
    wxSizer* sizer = item->GetSizer();
    const LayoutObject& object = row.object;
    switch (object.kind)
    {
    case LayoutClass::BoxSizer:
    case LayoutClass::StaticBoxSizer:
    {
        auto* box = wxDynamicCast(sizer, wxBoxSizer);
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->GetOrientation(), object.orientation);
        auto* staticBox = wxDynamicCast(sizer, wxStaticBoxSizer);
        ASSERT_EQ(staticBox != nullptr, object.kind == LayoutClass::StaticBoxSizer);
        if (staticBox)
        {
            EXPECT_EQ(staticBox->GetStaticBox()->GetLabel(),
                      expected(row.text.text, (row.text.marks & Untranslated) != 0));
            EXPECT_LT(staticBox->GetStaticBox()->GetId(), 0) << "a static box has no id of its own";
        }
        break;
    }
    case LayoutClass::FlexGridSizer:
    {
        auto* grid = wxDynamicCast(sizer, wxFlexGridSizer);
        ASSERT_NE(grid, nullptr);
        EXPECT_EQ(grid->GetCols(), object.columns);
        EXPECT_EQ(grid->GetVGap(), object.vgap);
        EXPECT_EQ(grid->GetHGap(), object.hgap);
        for (int column = 0; column < object.columns; ++column)
            EXPECT_EQ(grid->IsColGrowable(column), (object.growableColumns & (1u << column)) != 0) << column;
        break;
    }
    default:
        FAIL() << "not a sizer row";
    }
}

inline void ExpectControl(const LayoutRow& row, wxWindow* window, wxWindow* parent, const ExpectedText& expected)
{
    wxClassInfo* info = wxClassInfo::FindClass(ClassName(row.object.kind));
    ASSERT_NE(info, nullptr);
    ASSERT_TRUE(window->IsKindOf(info)) << window->GetClassInfo()->GetClassName();
    EXPECT_EQ(window->GetId(), row.id);
    EXPECT_EQ(window->GetParent(), parent);

    const LayoutText& text = row.text;
    const wxString shown = expected(text.text, (text.marks & Untranslated) != 0);
    const wxSize size(row.size.width, row.size.height);
    wxSize expectedMin = size;

    if (auto* spin = wxDynamicCast(window, wxSpinCtrl))
    {
        EXPECT_EQ(spin->GetMin(), text.min);
        EXPECT_EQ(spin->GetMax(), text.max);
        EXPECT_EQ(spin->GetValue(), text.initial);
        EXPECT_EQ(spin->GetTextValue(), wxString::Format("%d", text.initial));
        expectedMin.x = std::max(size.x, spin->GetBestSize().x);
    }
    else if (auto* combo = wxDynamicCast(window, wxComboBox))
    {
        EXPECT_EQ(combo->GetValue(), shown);
        ExpectChoices(combo->GetStrings(), text, expected);
    }
    else if (auto* choice = wxDynamicCast(window, wxChoice))
    {
        ExpectChoices(choice->GetStrings(), text, expected);
        EXPECT_EQ(choice->GetSelection(), wxNOT_FOUND);
    }
    else if (auto* field = wxDynamicCast(window, wxTextCtrl))
    {
        EXPECT_EQ(field->GetValue(), shown);
    }
    else if (auto* bitmap = wxDynamicCast(window, wxStaticBitmap))
    {
        const wxBitmap own = OwnBitmapsFunc(static_cast<size_t>(text.bitmap));
        ASSERT_TRUE(bitmap->GetBitmap().IsOk());
        EXPECT_EQ(bitmap->GetBitmap().GetSize(), own.GetSize());
    }
    else if (auto* line = wxDynamicCast(window, wxStaticLine))
    {
        EXPECT_EQ(line->IsVertical(), (row.style & wxLI_VERTICAL) != 0);
    }
    else
    {
        EXPECT_EQ(window->GetLabel(), shown);
    }

    if (auto* check = wxDynamicCast(window, wxCheckBox))
    {
        EXPECT_EQ(check->GetValue(), (text.marks & Checked) != 0);
    }
    // A GTK radio group always has one button on, so only "checked" is told.
    if (auto* radio = wxDynamicCast(window, wxRadioButton); radio && (text.marks & Checked))
    {
        EXPECT_TRUE(radio->GetValue());
    }
    if (wxDynamicCast(window, wxButton))
    {
        auto* top = wxDynamicCast(wxGetTopLevelParent(window), wxTopLevelWindow);
        ASSERT_NE(top, nullptr);
        EXPECT_EQ(top->GetDefaultItem() == window, (text.marks & DefaultButton) != 0);
    }
    EXPECT_EQ(window->IsThisEnabled(), (text.marks & Disabled) == 0);
    if (text.marks & ForegroundBlue)
    {
        EXPECT_EQ(window->GetForegroundColour(), *wxBLUE);
    }

    // Bits the toolkit adds of its own: a check box without a state style
    // becomes two-state; a tree scrolls and takes every key.
    long added = wxTAB_TRAVERSAL;
    if (wxDynamicCast(window, wxCheckBox))
        added |= wxCHK_2STATE;
    if (wxDynamicCast(window, wxTreeCtrl))
        added |= wxHSCROLL | wxVSCROLL | wxWANTS_CHARS;
    EXPECT_EQ(window->GetWindowStyleFlag() & ~added, row.style);
    EXPECT_EQ(window->GetMinSize(), expectedMin);
}


inline std::string RowName(const char* name) { return name ? name : ""; }

// What is wrong with the table's names and placements, or "" when nothing
// is: names are unique within the table, the first row (the top sizer) and
// only it goes into no sizer, and every other row goes into a sizer row
// named earlier in the table.
inline std::string LayoutNamesProblem(const LayoutTable& table)
{
    if (table.count == 0)
        return "no rows";
    std::map<std::string, size_t> named;  // name -> row index
    for (size_t i = 0; i < table.count; ++i)
    {
        const LayoutRow& row = table.rows[i];
        const std::string at = "row " + std::to_string(i + 1) + ": ";
        if (i == 0 && row.in)
            return at + "the top sizer goes into \"" + row.in + "\"";
        if (i == 0 && !IsSizerRow(row))
            return at + "the top row is no sizer";
        if (i > 0)
        {
            if (!row.in)
                return at + "goes into no sizer";
            const auto parent = named.find(row.in);
            if (parent == named.end())
                return at + "goes into \"" + row.in + "\", which is not named before it";
            if (!IsSizerRow(table.rows[parent->second]))
                return at + "goes into \"" + row.in + "\", which is no sizer";
        }
        if (row.name && !named.emplace(row.name, i).second)
            return at + "the name \"" + row.name + "\" is taken";
    }
    return "";
}

// Creates a 64 x 64 window with the id of every custom control of the
// table, as their owners do before they build the layout.
inline void CreateCustomStandIns(const LayoutTable& table, wxWindow* parent)
{
    for (size_t i = 0; i < table.count; ++i)
        if (table.rows[i].object.kind == LayoutClass::CustomControl)
            new wxPanel(parent, table.rows[i].id, wxDefaultPosition, wxSize(64, 64), wxBORDER_SIMPLE);
}

// The number of windows the rows create or place (static boxes not counted).
inline int CountRowWindows(const LayoutTable& table)
{
    int count = 0;
    for (size_t i = 0; i < table.count; ++i)
    {
        const LayoutClass kind = table.rows[i].object.kind;
        if (!IsSizerRow(table.rows[i]) && kind != LayoutClass::Spacer)
            ++count;
    }
    return count;
}

// Walks the sizer tree under top (made from table inside parent) row by
// row and adds a test failure for every difference from the table: class,
// id, parent window, text, choices, initial state, style, size, spin range
// and value, and the proportion, flags and border of each Add.
inline void ExpectLayoutMatchesTable(const LayoutTable& table, wxWindow* parent, wxSizer* top,
                              const ExpectedText& expected)
{
    SCOPED_TRACE(table.name);
    ASSERT_NE(top, nullptr);
    ASSERT_GE(table.count, 1u);
    EXPECT_EQ(LayoutNamesProblem(table), "");
    EXPECT_EQ(table.rows[0].object.kind, LayoutClass::BoxSizer);
    EXPECT_EQ(wxDynamicCast(top, wxBoxSizer)->GetOrientation(), wxVERTICAL);
    EXPECT_EQ(wxDynamicCast(top, wxStaticBoxSizer), nullptr);

    std::vector<Visited> visited;
    Flatten(top, visited);
    ASSERT_EQ(visited.size(), table.count - 1) << "one sizer entry per row below the top sizer";

    std::map<std::string, wxSizer*> sizerNamed = {{RowName(table.rows[0].name), top}};
    for (size_t i = 1; i < table.count; ++i)
    {
        const LayoutRow& row = table.rows[i];
        const Visited& at = visited[i - 1];
        SCOPED_TRACE(testing::Message() << "row " << i + 1 << " (" << RowName(row.name) << ")");
        EXPECT_EQ(at.container, sizerNamed[RowName(row.in)]) << "added to \"" << RowName(row.in) << "\"";
        EXPECT_EQ(at.item->GetProportion(), row.add.proportion);
        EXPECT_EQ(at.item->GetFlag(), LayoutLiveFlags(table, row));
        EXPECT_EQ(at.item->GetBorder(), row.add.border);

        if (IsSizerRow(row))
        {
            ExpectSizer(row, at.item, expected);
            if (at.item->IsSizer() && row.name)
                sizerNamed[row.name] = at.item->GetSizer();
        }
        else if (row.object.kind == LayoutClass::Spacer)
        {
            ASSERT_TRUE(at.item->IsSpacer());
            EXPECT_EQ(at.item->GetSpacer(), wxSize(row.size.width, row.size.height));
        }
        else if (row.object.kind == LayoutClass::CustomControl)
        {
            ASSERT_TRUE(at.item->IsWindow());
            EXPECT_EQ(at.item->GetWindow(), parent->FindWindow(row.id));
        }
        else
        {
            ASSERT_TRUE(at.item->IsWindow());
            ExpectControl(row, at.item->GetWindow(), parent, expected);
        }
    }
}
