/*
 * Keeps a text field's initial text and style and turns them into a record, generated code, XRC or
 * a live control. The stored style and the style in use can differ, because RichRuleStyle may add
 * a bit. The writers build on shared helpers that read the item's own style, so RichStyleLoan
 * swaps the adjusted one in while they run. The preview passes its style directly and leaves the
 * item untouched.
 */
#include "items/TextCtrlItem.h"

#include "model/FlagTable.h"
#include "model/Record.h"

#include <optional>

#if wxUSE_GUI
#include "items/LiveStyle.h"

#include <wx/textctrl.h>
#endif

namespace {

// The bits that the rules below test. The flag table uses the same constants, so a name and its
// test cannot drift apart.
const int kMultiLine = 0x0020;
const int kPassword = 0x0800;
const int kRich = 0x0080;

// Lends the item the style under the rich rule for the length of one
// writer, so that the shared statement helpers see it; the stored style
// comes back however the writer ends.
class RichStyleLoan
{
public:
    explicit RichStyleLoan(TextCtrlItem& item) : m_item(item), m_stored(item.GetStyle())
    {
        // The old style was saved in the initialiser list, before this line replaces it. A stored
        // 0x0080 is lent as 0x00A0 and goes back to 0x0080 afterwards.
        m_item.SetStyle(item.RichRuleStyle());
    }
    ~RichStyleLoan() { m_item.SetStyle(m_stored); }

private:
    // A reference, so the item must outlive the loan.
    TextCtrlItem& m_item;
    int m_stored;
};

}  // namespace

const FlagTable& TextCtrlItem::Styles()
{
    // wxVSCROLL is the top bit and does not fit a positive int; the cast keeps the bit pattern as
    // a negative value.
    static const FlagTable table({
        {kMultiLine, "wxTE_MULTILINE"},
        {kPassword, "wxTE_PASSWORD"},
        {kRich, "wxTE_RICH"},
        {0x0010, "wxTE_READONLY"},
        {0x0040, "wxTE_PROCESS_TAB"},
        {0x0400, "wxTE_PROCESS_ENTER"},
        {static_cast<int>(0x80000000u), "wxVSCROLL"},
        {0x40000000, "wxHSCROLL"},
    });
    return table;
}

TextCtrlItem::TextCtrlItem(RecordReader& in, ResourceItem* parent) : WindowItem(in, parent, Styles())
{
    // Follows the style names, which the base constructor has read; Save writes in the same order.
    in.ReadString(value);
}

TextCtrlItem::TextCtrlItem(const NewControlArgs& args, const wxString& value_)
    : WindowItem(args, Styles()),
      value(value_)
{
    SetName("wxTextCtrl");
    SetType(desElement, desControl, desTextCtrl);
}

int TextCtrlItem::RichRuleStyle() const
{
    int style = GetStyle();
    return (style & kRich) != 0 ? style | kMultiLine : style;
}

bool TextCtrlItem::Save(RecordWriter& out) const
{
    WindowItem::Save(out);
    out.WriteString(value);
    return true;
}

bool TextCtrlItem::WriteCode(WindowCode& code)
{
    // C# alone gets the style as stored.
    std::optional<RichStyleLoan> rich;
    // The optional is declared outside the condition so that the loan lasts until the function
    // returns. Inside it, the style would be back before the statement is written.
    if (code.Language() != CodeLanguage::CSharp)
        rich.emplace(*this);
    code.Create("wxTextCtrl").Id().Text(value).Position().Size().Style().End();
    return true;
}

bool TextCtrlItem::WriteXrcObject(CodeContext& ctx)
{
    // Comes before the XRC object, so the adjusted style is in place when that is built and until
    // after it is destroyed.
    RichStyleLoan rich(*this);
    XrcObject xrc(*this, ctx, "wxTextCtrl");
    xrc.Size().Common().Text("value", value);
    return xrc.End();
}

#if wxUSE_GUI

// ---- Live preview (window program only)

wxWindow* TextCtrlItem::CreatePreview(wxWindow* parent, wxTreeCtrl* tree, bool attachHandler, bool detached)
{
    // Rich and password together, 0x0880, become 0x08A0 by the rich rule and 0x00A0 once the
    // password bit is dropped. A password field without rich or multi-line keeps its 0x0800.
    const int style = RichRuleStyle();
    // The toolkit takes a password field only on one line.
    const int live = (style & kMultiLine) != 0 ? style & ~kPassword : style;
    auto* text = new wxTextCtrl(parent, LiveId(), LiveText(value), wxDefaultPosition, LivePreviewSize(),
                                ToLiveStyle(Styles(), live), wxDefaultValidator, wxTextCtrlNameStr);
    return FinishPreview(text, tree, attachHandler, detached);
}

#endif  // wxUSE_GUI

// ---- New elements ------------------------------------------------------------------

const NewElementDefaults TextCtrlItem::kNewDefaults = {
    .idName = "ID_TEXTCTRL",
    .style = "",
    .width = 80, .height = 20,
    .defaultWidth = false, .defaultHeight = true,
};
const NewElementDefaults TextCtrlItem::kNewMultiLineDefaults = {
    .idName = "ID_TEXTCTRL",
    .style = "wxTE_MULTILINE",
    .width = 80, .height = 40,
    .defaultWidth = false, .defaultHeight = false,
};

ResourceItem* TextCtrlItem::NewElement(const NewControlArgs& args)
{
    return new TextCtrlItem(args, wxString());
}
