/*
 * Implements the controls whose main content is a list of texts, on top of shared pieces for the
 * record, the generated code, the XRC output and the live preview. Each control's record
 * constructor and Save call the shared pieces in the same order, since the record has nothing but
 * that order to tell its fields apart. For code, DeclareEntryArray runs first and Entries then
 * refers to the array it declared, both deriving the name from the item number. The selection may
 * be out of range in memory, because the entries are edited separately; StoredSelection corrects
 * it wherever it is written.
 */
#include "items/EntryListItems.h"

#include "codegen/CodeStream.h"
#include "items/LiveStyle.h"
#include "model/FlagTable.h"
#include "model/Record.h"
#include "codegen/StringLiterals.h"

#include <algorithm>

#if wxUSE_GUI
#include <wx/choice.h>
#include <wx/combobox.h>
#include <wx/listbox.h>
#include <wx/radiobox.h>
#endif

// ---- What the four kinds share -----------------------------------------------------------

EntryListItem::EntryListItem(const NewControlArgs& args, const FlagTable& styleTable, const wxArrayString& entries_)
    : WindowItem(args, styleTable),
      entries(entries_)
{
}

// With three entries, 2 stays 2, 3 becomes 0 and -1 stays -1. Without entries the result can be 0
// although there is no entry 0, so a caller that needs a real entry must check again.
int EntryListItem::StoredSelection() const
{
    // The cast keeps the comparison signed; against the unsigned size a negative selection would
    // count as huge and turn into 0.
    return selection < static_cast<int>(entries.size()) ? selection : 0;
}

// The count is returned, not stored, because a kind may have fields of its own between this pair
// and the entries, as the radio box does. Until ReadEntries has run, the selection is the raw
// value of the record.
int EntryListItem::ReadCountAndSelection(RecordReader& in)
{
    // Every entry takes at least its 4-byte length.
    int count = in.ReadCount(4);
    selection = in.ReadInt32();
    return count;
}

// Stops at the first failed read, so a damaged record can leave fewer entries than count.
void EntryListItem::ReadEntries(RecordReader& in, int count)
{
    entries.clear();
    for (int i = 0; i < count && in.Ok(); ++i)
        entries.Add(in.ReadString());
    // Must follow the loop: the limit is the number of entries actually held, not the count the
    // record announced.
    selection = StoredSelection();
}

// Writes the corrected selection but leaves the member alone, so after entries were removed the
// record may hold 0 while the item still holds the old index.
void EntryListItem::WriteCountAndSelection(RecordWriter& out) const
{
    out.WriteInt32(static_cast<int32_t>(entries.size()));
    out.WriteInt32(StoredSelection());
}

// Writes no count of its own; ReadEntries relies on the one WriteCountAndSelection put in front.
void EntryListItem::WriteEntries(RecordWriter& out) const
{
    for (const wxString& entry : entries)
        out.WriteString(entry);
}

namespace {

// The array declaration of C++ and C#, one entry a line.
struct ArrayTokens
{
    const char* open;   // {N} the item number
    const char* empty;  // the declaration without entries
    const char* indent; // in front of each entry
    const char* close;
};

// C++ allows no array without elements, so an empty list becomes a null pointer of the same name.
// For item 7 the creation line can then still pass strs7, with a count of 0.
const ArrayTokens kCppArray = {"    wxString strs{N}[] = \n    {\n", "    wxString *strs{N} = (wxString*) NULL;\n",
                               "        ", "    };\n"};
// C# declares an empty array too, so that the creation line never names an
// undeclared variable.
const ArrayTokens kCSharpArray = {"        string[] strs{N} = \n        {\n", "        string[] strs{N} = new string[0];\n",
                                  "            ", "        };\n"};

}  // namespace

// Writes whole lines to the output, so it has to run before the creation line is begun. For Python
// and Perl it finds no tokens and writes nothing.
void EntryListItem::DeclareEntryArray(WindowCode& code) const
{
    const ArrayTokens* tokens = nullptr;
    if (code.Language() == CodeLanguage::Cpp)
        tokens = &kCppArray;
    else if (code.Language() == CodeLanguage::CSharp)
        tokens = &kCSharpArray;
    if (!tokens)
        return;
    CodeStream& out = code.Out();
    const wxString number = NumberText(code.Number());
    if (entries.empty()) {
        WriteCodeTemplate(out, tokens->empty, {{"N", number}});
        return;
    }
    WriteCodeTemplate(out, tokens->open, {{"N", number}});
    for (size_t i = 0; i < entries.size(); ++i) {
        out << tokens->indent;
        // The last argument is true for each entry that has another after it: with three entries
        // true, true, false.
        code.Context().WriteLiteral(this, entries[i], i + 1 < entries.size());
        out << "\n";
    }
    out << tokens->close;
}

// Returns the code object so that the caller can go on with the arguments that follow the entries.
// For item 7 with three entries, C++ gets 3 and strs7, and C# gets strs7, preceded by 3 only on
// request. The array name must stay the same as in the tokens of DeclareEntryArray.
WindowCode& EntryListItem::Entries(WindowCode& code, bool csharpCount) const
{
    const std::string array = "strs" + std::to_string(code.Number());
    const std::string count = std::to_string(entries.size());
    switch (code.Language()) {
    case CodeLanguage::Cpp:
        return code.Arg(count).Arg(array);
    case CodeLanguage::CSharp:
        if (csharpCount)
            code.Arg(count);
        return code.Arg(array);
    case CodeLanguage::Python:
    case CodeLanguage::Perl:
        break;
    }
    if (entries.empty())
        return code.Arg("[]");
    // The list starts on a line of its own, eight blanks in, and its entries are joined by bare
    // commas: [a,b,c] for the literals a, b and c.
    wxString list = "\n        [";
    for (size_t i = 0; i < entries.size(); ++i) {
        if (i > 0)
            list << ",";
        list << code.Literal(entries[i], false);
    }
    list << "] ";
    return code.Arg(list);
}

// Writes straight to the stream, so it must be called after the object's other properties and
// before xrc.End(), or the block would land outside its object.
void EntryListItem::XrcContent(XrcObject& xrc, CodeStream& out) const
{
    const int inner = xrc.InnerIndent();
    out.Blanks(inner) << "<content>\n";
    for (const wxString& entry : entries) {
        out.Blanks(inner) << "    <item>";
        WriteXrcEntryText(out, entry);
        out << "</item>\n";
    }
    out.Blanks(inner) << "</content>\n";
}

// ---- Radio box --------------------------------------------------------------------------

namespace {

// The constants are shared by the style tables and the constructors that force these bits, so a
// forced bit always has a name in its table. A bit has meaning only within its own kind: 0x0020 is
// wxLB_SINGLE for a list box but wxCB_DROPDOWN for a combo box.
const int kSpecifyCols = 0x0004;
const int kListSingle = 0x0020;

}  // namespace

const FlagTable& RadioBoxItem::Styles()
{
    static const FlagTable table({
        {0x00200000, "wxNO_BORDER"},
        {kSpecifyCols, "wxRA_SPECIFY_COLS"},
        {0x0008, "wxRA_SPECIFY_ROWS"},
    });
    return table;
}

// The dimension and the label lie between the selection and the entries, so the count is kept in a
// local until the entries are reached. Save writes the same sequence, and a change to one needs
// the same change in the other.
RadioBoxItem::RadioBoxItem(RecordReader& in, ResourceItem* parent) : EntryListItem(in, parent, Styles())
{
    int count = ReadCountAndSelection(in);
    majorDimension = in.ReadInt32();
    in.ReadString(label);
    ReadEntries(in, count);
}

// The style bit is added to a copy of args, so the caller's arguments stay unchanged; a style of 0
// becomes 0x0004.
RadioBoxItem::RadioBoxItem(const NewControlArgs& args, const wxString& label_, const wxArrayString& entries_)
    : EntryListItem(NewControlArgs(args).Style(args.style | kSpecifyCols), Styles(), entries_),
      label(label_)
{
    SetName("wxRadioBox");
    SetType(desElement, desControl, desRadioBox);
}

bool RadioBoxItem::Save(RecordWriter& out) const
{
    WindowItem::Save(out);
    WriteCountAndSelection(out);
    out.WriteInt32(majorDimension);
    out.WriteString(label);
    WriteEntries(out);
    return true;
}

// The arguments follow the wxRadioBox constructor, which takes the major dimension between the
// choices and the style.
bool RadioBoxItem::WriteCode(WindowCode& code)
{
    DeclareEntryArray(code);
    code.Create("wxRadioBox").Id().Text(label).Position().Size();
    Entries(code, false).Arg(NumberText(majorDimension)).Style().End();
    return true;
}

bool RadioBoxItem::WriteXrcObject(CodeContext& ctx)
{
    XrcObject xrc(*this, ctx, "wxRadioBox");
    xrc.Size().Common().Text("label", label).Value("dimension", majorDimension);
    // The loader selects what it is told and asserts on an index past the
    // buttons, also on 0 for a box without any: only a real entry is named.
    const int selected = StoredSelection();
    // StoredSelection has already turned an index past the end into 0, so the upper test only
    // matters for an empty box. With three buttons, 5 is written as 0 and -1 is left out.
    if (selected >= 0 && selected < static_cast<int>(entries.size()))
        xrc.Value("selection", selected);
    XrcContent(xrc, ctx.out);
    return xrc.End();
}

// ---- List box ---------------------------------------------------------------------------

const FlagTable& ListBoxItem::Styles()
{
    // The order of the outputs, not of the values.
    static const FlagTable table({
        {kListSingle, "wxLB_SINGLE"},
        {0x0080, "wxLB_EXTENDED"},
        {0x0040, "wxLB_MULTIPLE"},
        {0x0010, "wxLB_SORT"},
        {0x0400, "wxLB_ALWAYS_SB"},
        {0x40000000, "wxLB_HSCROLL"},
        {0x0200, "wxLB_NEEDED_SB"},
        {0x0100, "wxLB_OWNERDRAW"},
    });
    return table;
}

ListBoxItem::ListBoxItem(RecordReader& in, ResourceItem* parent) : EntryListItem(in, parent, Styles())
{
    // The inner call runs first and takes the count and selection from the record before
    // ReadEntries reads any text.
    ReadEntries(in, ReadCountAndSelection(in));
}

// Adds its bit to a copy of args, as the radio box does.
ListBoxItem::ListBoxItem(const NewControlArgs& args, const wxArrayString& entries_)
    : EntryListItem(NewControlArgs(args).Style(args.style | kListSingle), Styles(), entries_)
{
    SetName("wxListBox");
    SetType(desElement, desControl, desListBox);
}

bool ListBoxItem::Save(RecordWriter& out) const
{
    WindowItem::Save(out);
    WriteCountAndSelection(out);
    WriteEntries(out);
    return true;
}

bool ListBoxItem::WriteCode(WindowCode& code)
{
    DeclareEntryArray(code);
    code.Create("wxListBox").Id().Position().Size();
    // The list box is the one kind here that asks for the count in C# as well, so C# gets the
    // count and then the array.
    Entries(code, true).Style().End();
    return true;
}

bool ListBoxItem::WriteXrcObject(CodeContext& ctx)
{
    XrcObject xrc(*this, ctx, "wxListBox");
    xrc.Size().Common();
    XrcContent(xrc, ctx.out);
    return xrc.End();
}

// ---- Choice -----------------------------------------------------------------------------

const FlagTable& ChoiceItem::Styles()
{
    // The table is empty but still needed, because the base constructors take one for each kind.
    static const FlagTable table;
    return table;
}

ChoiceItem::ChoiceItem(RecordReader& in, ResourceItem* parent) : EntryListItem(in, parent, Styles())
{
    ReadEntries(in, ReadCountAndSelection(in));
}

ChoiceItem::ChoiceItem(const NewControlArgs& args, const wxArrayString& entries_)
    : EntryListItem(args, Styles(), entries_)
{
    SetName("wxChoice");
    SetType(desElement, desControl, desChoice);
}

bool ChoiceItem::Save(RecordWriter& out) const
{
    WindowItem::Save(out);
    WriteCountAndSelection(out);
    WriteEntries(out);
    return true;
}

bool ChoiceItem::WriteCode(WindowCode& code)
{
    DeclareEntryArray(code);
    code.Create("wxChoice").Id().Position().Size();
    Entries(code, false).Style().End();
    return true;
}

bool ChoiceItem::WriteXrcObject(CodeContext& ctx)
{
    XrcObject xrc(*this, ctx, "wxChoice");
    xrc.Size().Common();
    XrcContent(xrc, ctx.out);
    return xrc.End();
}

// ---- Combo box --------------------------------------------------------------------------

const FlagTable& ComboBoxItem::Styles()
{
    static const FlagTable table({
        {0x0004, "wxCB_SIMPLE"},
        {0x0020, "wxCB_DROPDOWN"},
        {0x0010, "wxCB_READONLY"},
        {0x0008, "wxCB_SORT"},
    });
    return table;
}

ComboBoxItem::ComboBoxItem(RecordReader& in, ResourceItem* parent) : EntryListItem(in, parent, Styles())
{
    ReadEntries(in, ReadCountAndSelection(in));
}

// Unlike the radio box and list box, this adds no style bit; wxCB_DROPDOWN on a new combo box
// comes from kNewDefaults.
ComboBoxItem::ComboBoxItem(const NewControlArgs& args, const wxArrayString& entries_)
    : EntryListItem(args, Styles(), entries_)
{
    SetName("wxComboBox");
    SetType(desElement, desControl, desComboBox);
}

bool ComboBoxItem::Save(RecordWriter& out) const
{
    WindowItem::Save(out);
    WriteCountAndSelection(out);
    WriteEntries(out);
    return true;
}

bool ComboBoxItem::WriteCode(WindowCode& code)
{
    // The initial text is always empty and never translated.
    static const LanguageTexts kEmptyText = {"wxT(\"\")", "\"\"", "\"\"", "\"\""};
    DeclareEntryArray(code);
    // wxComboBox takes its initial text between the identifier and the position, so the argument
    // has to stand exactly here.
    code.Create("wxComboBox").Id().Arg(kEmptyText.For(code.Language())).Position().Size();
    Entries(code, false).Style().End();
    return true;
}

bool ComboBoxItem::WriteXrcObject(CodeContext& ctx)
{
    XrcObject xrc(*this, ctx, "wxComboBox");
    xrc.Size().Common();
    XrcContent(xrc, ctx.out);
    return xrc.End();
}

#if wxUSE_GUI

// ---- Live preview (window program only)

wxWindow* RadioBoxItem::CreatePreview(wxWindow* parent, wxTreeCtrl* tree, bool attachHandler, bool detached)
{
    // The toolkit takes no major dimension below 1 (for a box without
    // buttons it asserts).
    auto* box = new wxRadioBox(parent, LiveId(), LiveText(label), wxDefaultPosition, LivePreviewSize(), LiveTexts(entries),
                               std::max(majorDimension, 1), LiveStyle(), wxDefaultValidator, wxRadioBoxNameStr);
    // Only the live box gets the raised dimension. A stored 0 stays 0 in majorDimension and is
    // written as 0 to the record, the code and the XRC.
    return FinishPreview(box, tree, attachHandler, detached);
}

// Passes the entries but not the selection to the live control, as the generated creation line
// does.
wxWindow* ListBoxItem::CreatePreview(wxWindow* parent, wxTreeCtrl* tree, bool attachHandler, bool detached)
{
    auto* list = new wxListBox(parent, LiveId(), wxDefaultPosition, LivePreviewSize(), LiveTexts(entries), LiveStyle(),
                               wxDefaultValidator, wxListBoxNameStr);
    return FinishPreview(list, tree, attachHandler, detached);
}

wxWindow* ChoiceItem::CreatePreview(wxWindow* parent, wxTreeCtrl* tree, bool attachHandler, bool detached)
{
    auto* choice = new wxChoice(parent, LiveId(), wxDefaultPosition, LivePreviewSize(), LiveTexts(entries), LiveStyle(),
                                wxDefaultValidator, wxChoiceNameStr);
    return FinishPreview(choice, tree, attachHandler, detached);
}

wxWindow* ComboBoxItem::CreatePreview(wxWindow* parent, wxTreeCtrl* tree, bool attachHandler, bool detached)
{
    // The empty string is the initial text, the same as in the generated code.
    auto* combo = new wxComboBox(parent, LiveId(), wxString(), wxDefaultPosition, LivePreviewSize(), LiveTexts(entries),
                                 LiveStyle(), wxDefaultValidator, wxComboBoxNameStr);
    return FinishPreview(combo, tree, attachHandler, detached);
}

#endif  // wxUSE_GUI

// ---- New elements ------------------------------------------------------------------

namespace {

// Default entries are stored as they are, not translated.
wxArrayString NewEntryTexts(std::initializer_list<const char*> texts)
{
    wxArrayString entries;
    for (const char* text : texts)
        entries.Add(text);
    return entries;
}

}  // namespace

// The style is empty, yet a new radio box still gets wxRA_SPECIFY_COLS from its constructor. In
// this and the other default blocks the designators must keep the order in which the struct
// declares its members, or the code does not compile.
const NewElementDefaults RadioBoxItem::kNewDefaults = {
    .idName = "ID_RADIOBOX",
    .style = "",
    .width = 20, .height = 20,
    .defaultWidth = true, .defaultHeight = true,
};

ResourceItem* RadioBoxItem::NewElement(const NewControlArgs& args)
{
    // With majorDimension at its initial 1 and the column style, the three buttons stand in a
    // single column.
    return new RadioBoxItem(args, "Label", NewEntryTexts({"Radio1", "Radio2", "Radio3"}));
}

// The style is empty here too, since the constructor adds wxLB_SINGLE.
const NewElementDefaults ListBoxItem::kNewDefaults = {
    .idName = "ID_LISTBOX",
    .style = "",
    .width = 80, .height = 100,
    .defaultWidth = false, .defaultHeight = false,
};

ResourceItem* ListBoxItem::NewElement(const NewControlArgs& args)
{
    return new ListBoxItem(args, NewEntryTexts({"ListItem"}));
}

const NewElementDefaults ChoiceItem::kNewDefaults = {
    .idName = "ID_CHOICE",
    .style = "",
    .width = 100, .height = 20,
    .defaultWidth = false, .defaultHeight = true,
};

ResourceItem* ChoiceItem::NewElement(const NewControlArgs& args)
{
    return new ChoiceItem(args, NewEntryTexts({"ChoiceItem"}));
}

// The style is given by name and has to match an entry in ComboBoxItem::Styles().
const NewElementDefaults ComboBoxItem::kNewDefaults = {
    .idName = "ID_COMBO",
    .style = "wxCB_DROPDOWN",
    .width = 100, .height = 20,
    .defaultWidth = false, .defaultHeight = true,
};

ResourceItem* ComboBoxItem::NewElement(const NewControlArgs& args)
{
    return new ComboBoxItem(args, NewEntryTexts({"ComboItem"}));
}
