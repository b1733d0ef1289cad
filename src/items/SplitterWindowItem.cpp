/*
 * Keeps a splitter whose two panes refer to other dialogs of the document, and turns it into
 * source code, XRC or a live preview. The references are read as names and bound when
 * ResolveReferences runs; the outputs then reach the dialogs through PaneDialog. Code, XRC and the
 * test preview gather the panes that can be filled and choose between a split and a single window
 * by their number. A pane that would lead back into a dialog already being shown is left out.
 */
#include "items/SplitterWindowItem.h"

#include "codegen/CodeStream.h"
#include "items/DialogResourceItem.h"
#include "items/XrcDialogPanels.h"
#include "items/SizerItem.h"
#include "model/FlagTable.h"
#include "model/Record.h"

#if wxUSE_GUI
#include "items/PreviewHooks.h"

#include <wx/panel.h>
#include <wx/splitter.h>
#endif

namespace {

// The pane lines per language.
struct SplitterForm
{
    const char* panel;       // {P} pane number, {N} splitter number
    const char* fill;        // {F} function name, {P}
    const char* initialize;  // {N}, {P}
    const char* split;       // {N}, {method}, {P1}, {P2}
};

// Indexed by the numeric value of the context's language, so the rows must stay in the order of
// that enumeration.
const SplitterForm kSplitterForms[] = {
    // C++
    {"    wxPanel *item{P} = new wxPanel( item{N}, -1 );\n", "    {F}( item{P}, FALSE, TRUE );\n",
     "    item{N}->Initialize( item{P} );\n", "    item{N}->{method}( item{P1}, item{P2} );\n"},
    // Python
    {"    item{P} = wx.Panel( item{N}, -1 )\n", "    {F}( item{P}, False, True )\n", "    item{N}.Initialize( item{P} )\n",
     "    item{N}.{method}( item{P1}, item{P2} )\n"},
    // C#
    {"        Panel item{P} = new Panel( item{N}, -1 );\n", "        {F}( item{P}, false, true );\n",
     "        item{N}.Initialize( item{P} );\n", "        item{N}.{method}( item{P1}, item{P2} );\n"},
    // Perl
    {"    my( $item{P} ) = Wx::Panel->new( $item{N}, -1 );\n", "    {F}( $item{P}, 0, 1 );\n",
     "    $item{N}->Initialize( $item{P} );\n", "    $item{N}->{method}( $item{P1}, $item{P2} );\n"},
};

}  // namespace

// The table is built at the first call and shared by both constructors.
const FlagTable& SplitterWindowItem::Styles()
{
    static const FlagTable table({
        {0x0000, "wxSP_NOBORDER"},
        {0x0010, "wxSP_NOSASH"},
        {0x0200, "wxSP_BORDER"},
        {0x0040, "wxSP_PERMIT_UNSPLIT"},
        {0x0080, "wxSP_LIVE_UPDATE"},
        {0x0300, "wxSP_3D"},
        {0x08000000, "wxSUNKEN_BORDER"},
        {0x00400000, "wxCLIP_CHILDREN"},
    });
    return table;
}

SplitterWindowItem::SplitterWindowItem(RecordReader& in, ResourceItem* parent) : WindowItem(in, parent, Styles())
{
    minimumPaneSize = in.ReadInt32();
    // Records up to 2.8 carry neither split mode nor pane names. Reading them regardless would
    // swallow data that follows, so both keep their initial values.
    if (in.IsLaterThan(2, 8)) {
        splitMode = in.ReadInt32();
        const wxString first = in.ReadString();
        panes[0].SetPendingName(first);
        panes[1].SetPendingName(in.ReadString());
    }
}

SplitterWindowItem::SplitterWindowItem(const NewControlArgs& args)
    : WindowItem(args, Styles())
{
    SetName("wxSplitterWindow");
    SetType(desElement, desControl, desSplitterWindow);
}

bool SplitterWindowItem::Save(RecordWriter& out) const
{
    WindowItem::Save(out);
    out.WriteInt32(minimumPaneSize);
    out.WriteInt32(splitMode);
    // The panes are stored as function names, not as pointers, and in the order the reading
    // constructor expects: first pane, then second.
    out.WriteString(panes[0].FunctionName(this));
    out.WriteString(panes[1].FunctionName(this));
    return true;
}

void SplitterWindowItem::ResolveReferences(ResourceDocument& doc)
{
    panes[0].Resolve(doc);
    panes[1].Resolve(doc);
}

// Any index other than 0 or 1 gives null, the same answer callers must expect from an empty pane.
DialogResourceItem* SplitterWindowItem::PaneDialog(int pane) const
{
    if (pane < 0 || pane > 1)
        return nullptr;
    return panes[pane].Get(this);
}

// Empty panes add nothing, while a dialog used in both panes is added twice.
void SplitterWindowItem::CollectDialogs(std::vector<DialogResourceItem*>& dialogs) const
{
    for (int pane = 0; pane < 2; ++pane)
        if (DialogResourceItem* dialog = PaneDialog(pane))
            dialogs.push_back(dialog);
}

// Null is answered first, because otherwise it would equal the null of an empty pane and count as
// referenced.
bool SplitterWindowItem::IsDialogUnreferenced(const ResourceItem* dialog) const
{
    return !dialog || (PaneDialog(0) != dialog && PaneDialog(1) != dialog);
}

bool SplitterWindowItem::WriteLanguage(CodeContext& ctx)
{
    CodeStream& out = ctx.out;
    const SplitterForm& form = kSplitterForms[static_cast<int>(ctx.language)];
    // The splitter's number is fixed here, since the counter moves on with each pane. With the
    // counter at 5, the splitter is item5 and its panes item6 and item7.
    const int n = ctx.counter;
    const wxString number = NumberText(n);
    WindowCode code(*this, ctx, n);
    code.Create("wxSplitterWindow").Id().Position().Size().Style().End();
    if (minimumPaneSize != 0) {
        code.BeginCall() << "SetMinimumPaneSize( " << minimumPaneSize << " )";
        code.EndCall();
    }
    // Without a split mode no pane is written, even if pane dialogs are set.
    if (splitMode == 0)
        return true;

    // A pane whose dialog leads back to this one would make the generated
    // functions call each other without end: it stays empty.
    const DialogResourceItem* holder = ContainingDialog(this);
    std::vector<int> filled;
    for (int pane = 0; pane < 2; ++pane) {
        const DialogResourceItem* dialog = PaneDialog(pane);
        // Skipping comes before the counter is raised, so an empty first pane leaves no gap: the
        // second pane then takes the next number.
        if (!dialog || DialogReaches(dialog, holder))
            continue;
        const int p = ++ctx.counter;
        const wxString panel = NumberText(p);
        WriteCodeTemplate(out, form.panel, {{"P", panel}, {"N", number}});
        WriteCodeTemplate(out, form.fill, {{"F", dialog->GetFunctionName()}, {"P", panel}});
        filled.push_back(p);
    }
    // A lone pane fills the whole splitter, whichever of the two it was. With none, neither line
    // is written.
    if (filled.size() == 1)
        WriteCodeTemplate(out, form.initialize, {{"N", number}, {"P", NumberText(filled[0])}});
    else if (filled.size() == 2)
        WriteCodeTemplate(out, form.split, {{"N", number},
                                            {"method", splitMode == 1 ? "SplitHorizontally" : "SplitVertically"},
                                            {"P1", NumberText(filled[0])},
                                            {"P2", NumberText(filled[1])}});
    return true;
}

// Source code bypasses the base class, because the pane lines must follow the splitter's own
// creation; the other parts stay with it.
bool SplitterWindowItem::Write(CodeContext& ctx)
{
    if (ctx.Is(CodePart::Code))
        return WriteLanguage(ctx);
    return WindowItem::Write(ctx);
}

bool SplitterWindowItem::WriteXrcObject(CodeContext& ctx)
{
    XrcObject xrc(*this, ctx, "wxSplitterWindow");
    xrc.Size().Common();

    // The toolkit's XRC loader refuses a splitter without a window, so the
    // panes are written as panels holding their dialogs' layouts (as the
    // notebook's pages are), and an empty panel stands in for none.
    std::vector<DialogResourceItem*> shown;
    if (splitMode != 0)
        for (int pane = 0; pane < 2; ++pane) {
            DialogResourceItem* dialog = PaneDialog(pane);
            // A dialog without a root sizer has no layout to put into the panel and counts as an
            // empty pane.
            if (dialog && dialog->GetRootSizer() && !DialogNesting::IsInside(this, dialog))
                shown.push_back(dialog);
        }
    // An orientation is given only when two panels follow.
    if (shown.size() == 2)
        xrc.Value("orientation", splitMode == 1 ? "horizontal" : "vertical");
    if (minimumPaneSize > 0)
        xrc.Value("minsize", minimumPaneSize);
    bool ok = true;
    // After one failure the remaining panels are not written.
    for (DialogResourceItem* dialog : shown)
        ok = ok && WriteXrcDialogPanel(ctx, xrc.InnerIndent(), this, dialog);
    if (shown.empty())
        XrcObjectWriter(ctx.out, xrc.InnerIndent()).Begin("wxPanel").End();
    // End stands first so that the object is closed even when a panel has failed.
    return xrc.End() && ok;
}

#if wxUSE_GUI

// ---- Live preview (window program only)

namespace {

const int kPaneStyle = wxTAB_TRAVERSAL | wxNO_BORDER;

wxPanel* NewPane(wxSplitterWindow* splitter)
{
    return new wxPanel(splitter, wxID_ANY, wxDefaultPosition, wxDefaultSize, kPaneStyle, wxPanelNameStr);
}

}  // namespace

wxWindow* SplitterWindowItem::CreatePreview(wxWindow* parent, wxTreeCtrl* tree, bool attachHandler, bool detached)
{
    auto* splitter = new wxSplitterWindow(parent, wxID_ANY, wxDefaultPosition, LivePreviewSize(), LiveStyle(),
                                          "splitter");
    if (minimumPaneSize > 0)
        splitter->SetMinimumPaneSize(minimumPaneSize);
    // Mode 1 puts the panes one above the other, any other mode side by side. A sash position of 0
    // lets the toolkit divide the space in half.
    auto split = [&](wxWindow* first, wxWindow* second) {
        if (splitMode == 1)
            splitter->SplitHorizontally(first, second, 0);
        else
            splitter->SplitVertically(first, second, 0);
    };
    // The pane dialogs are not consulted here: both panes appear even if none is set, so the split
    // can be seen and clicked.
    if (splitMode != 0 && attachHandler) {
        // The dialog being edited: two empty panes that select the splitter.
        wxPanel* first = NewPane(splitter);
        wxPanel* second = NewPane(splitter);
        AttachPreviewHandler(first, this, tree);
        AttachPreviewHandler(second, this, tree);
        split(first, second);
    } else if (splitMode != 0) {
        // A test dialog: the panes show their dialogs.
        std::vector<wxWindow*> filled;
        for (int pane = 0; pane < 2; ++pane) {
            DialogResourceItem* dialog = PaneDialog(pane);
            // Tested before the panel is made, so a skipped pane leaves no stray child window in
            // the splitter.
            if (!dialog || DialogNesting::IsInside(this, dialog) || !DialogNesting::BudgetLeft())
                continue;
            wxPanel* panel = NewPane(splitter);
            // Stays in scope while the dialog's preview is built and ends with this turn of the
            // loop, so the first pane's nesting no longer counts for the second.
            DialogNesting nesting(this, dialog);
            dialog->CreatePreview(panel, tree, attachHandler, detached);
            filled.push_back(panel);
        }
        // The panels are already children of the splitter, but it manages them only after one of
        // these calls.
        if (filled.size() == 2)
            split(filled[0], filled[1]);
        else if (filled.size() == 1)
            splitter->Initialize(filled[0]);
    }
    return FinishPreview(splitter, tree, attachHandler, detached);
}

#endif  // wxUSE_GUI

// ---- New elements ------------------------------------------------------------------

const NewElementDefaults SplitterWindowItem::kNewDefaults = {
    .idName = "ID_SPLITTER",
    .style = "wxSP_3D|wxCLIP_CHILDREN",
    .width = 200, .height = 160,
    .defaultWidth = false, .defaultHeight = false,
};

ResourceItem* SplitterWindowItem::NewElement(const NewControlArgs& args)
{
    return new SplitterWindowItem(args);
}
