#include "items/NotebookItem.h"

#include "codegen/CodeStream.h"
#include "items/DialogResourceItem.h"
#include "items/LiveStyle.h"
#include "items/SizerItem.h"
#include "items/XrcDialogPanels.h"
#include "model/FlagTable.h"
#include "model/Record.h"
#include "codegen/StringLiterals.h"

#if wxUSE_GUI
#include "items/PreviewHooks.h"

#include <wx/notebook.h>
#include <wx/panel.h>
#endif

namespace {

// What a notebook writes besides its creation line, per language. The
// notebook is item M = N + 1; item N, which the sizer adds, is the notebook
// again (the toolkit no longer has the notebook sizer that used to wrap it).
struct NotebookForm
{
    const char* indent;
    const char* alias;    // {M} the notebook's number, {N} the number the sizer gave it
    const char* fill;     // {F} function name, {P} page number
    const char* addPage;  // {M}, {P}, {title} literal
};

const NotebookForm kNotebookForms[] = {
    // C++
    {"    ", "    wxWindow *item{N} = item{M};\n\n", "    {F}( item{P}, FALSE );\n",
     "    item{M}->AddPage( item{P}, {title} );\n\n"},
    // Python
    {"    ", "    item{N} = item{M}\n    \n", "    {F}(item{P}, False)\n", "    item{M}.AddPage( item{P}, {title} )\n\n"},
    // C#
    {"        ", "        Window item{N} = item{M};\n\n", "        {F}( item{P}, false );\n",
     "        item{M}.AddPage( item{P}, {title} );\n\n"},
    // Perl
    {"    ", "    my( $item{N} ) = $item{M};\n    \n", "    &main::{F}( $item{P}, 0 );\n",
     "    $item{M}->AddPage( $item{P}, {title} );\n\n"},
};

const wxString& PageTemplate(const NotebookPage& page, CodeLanguage language)
{
    switch (language) {
    case CodeLanguage::Cpp: return page.cppTemplate;
    case CodeLanguage::Python: return page.pythonTemplate;
    case CodeLanguage::CSharp: return page.csTemplate;
    case CodeLanguage::Perl: return page.perlTemplate;
    }
    return page.cppTemplate;
}

}  // namespace

// ---- Pages ------------------------------------------------------------------------

NotebookPage::NotebookPage(const wxString& title_, DialogResourceItem* dialog_) : title(title_), dialog(dialog_)
{
}

NotebookPage::NotebookPage(const wxString& functionName, const wxString& title_) : title(title_)
{
    dialog.SetPendingName(functionName);
}

wxString NotebookPage::DefaultCppTemplate() { return "wxPanel *$item = new wxPanel( $parent, -1 );"; }
wxString NotebookPage::DefaultPythonTemplate() { return "$item = wx.Panel( $parent, -1 )"; }
wxString NotebookPage::DefaultPerlTemplate() { return "my( $$item ) = Wx::Panel->new( $$parent, -1 );"; }
wxString NotebookPage::DefaultCSharpTemplate() { return "Panel $item = new Panel( $parent, -1 );"; }

void NotebookPage::SetDefaultTemplates()
{
    cppTemplate = DefaultCppTemplate();
    pythonTemplate = DefaultPythonTemplate();
    perlTemplate = DefaultPerlTemplate();
    csTemplate = DefaultCSharpTemplate();
}

namespace {

bool IsNameCharacter(wxUniChar c)
{
    // Python 3 names may hold letters beyond ASCII: any such character
    // counts as part of a name, so that nothing of a longer name is touched.
    return c == '_' || !c.IsAscii() || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

}  // namespace

wxString PythonPanelSpelling(const wxString& pythonTemplate)
{
    // Older files spelled the panel class as in C++, "wxPanel(": only that
    // name standing alone becomes wxPython's "wx.Panel". A longer name that
    // holds it ("MywxPanelEx") or a member ("mywidgets.wxPanel") is the
    // user's and stays as written.
    static const wxString kOld = "wxPanel";
    wxString result;
    size_t from = 0;
    for (size_t at = pythonTemplate.find(kOld); at != wxString::npos; at = pythonTemplate.find(kOld, at + 1)) {
        const size_t end = at + kOld.length();
        if (at > 0 && (IsNameCharacter(pythonTemplate[at - 1]) || pythonTemplate[at - 1] == '.'))
            continue;
        if (end < pythonTemplate.length() && IsNameCharacter(pythonTemplate[end]))
            continue;
        result += pythonTemplate.substr(from, at - from);
        result += "wx.Panel";
        from = end;
    }
    result += pythonTemplate.substr(from);
    return result;
}

// ---- Notebook ----------------------------------------------------------------------

const FlagTable& NotebookItem::Styles()
{
    static const FlagTable table({
        {0x0020, "wxNB_LEFT"},
        {0x0040, "wxNB_RIGHT"},
        {0x0080, "wxNB_BOTTOM"},
        {0x0010, "wxNB_FIXEDWIDTH"},
    });
    return table;
}

NotebookItem::NotebookItem(RecordReader& in, ResourceItem* parent) : WindowItem(in, parent, Styles())
{
    // A page holds at least its two strings' lengths.
    const int count = in.ReadCount(8);
    for (int i = 0; i < count && in.Ok(); ++i) {
        const wxString functionName = in.ReadString();
        NotebookPage page(functionName, in.ReadString());
        page.SetDefaultTemplates();
        if (in.IsLaterThan(2, 4)) {
            in.ReadString(page.cppTemplate);
            in.ReadString(page.pythonTemplate);
            in.ReadString(page.perlTemplate);
            page.pythonTemplate = PythonPanelSpelling(page.pythonTemplate);
        }
        if (in.IsLaterThan(2, 8))
            in.ReadString(page.csTemplate);
        pages.push_back(page);
    }
}

NotebookItem::NotebookItem(const NewControlArgs& args)
    : WindowItem(args, Styles())
{
    SetName("wxNotebook");
    SetType(desElement, desControl, desNotebook);
}

bool NotebookItem::Save(RecordWriter& out) const
{
    WindowItem::Save(out);
    out.WriteInt32(static_cast<int32_t>(pages.size()));
    for (const NotebookPage& page : pages) {
        // The dialog's current name: a renamed dialog stays the page's.
        out.WriteString(page.dialog.FunctionName(this));
        out.WriteString(page.title);
        out.WriteString(page.cppTemplate);
        out.WriteString(page.pythonTemplate);
        out.WriteString(page.perlTemplate);
        out.WriteString(page.csTemplate);
    }
    return true;
}

void NotebookItem::ResolveReferences(ResourceDocument& doc)
{
    for (NotebookPage& page : pages)
        page.dialog.Resolve(doc);
}

DialogResourceItem* NotebookItem::PageDialog(const NotebookPage& page) const
{
    return page.dialog.Get(this);
}

void NotebookItem::CollectDialogs(std::vector<DialogResourceItem*>& dialogs) const
{
    for (const NotebookPage& page : pages)
        if (DialogResourceItem* dialog = PageDialog(page))
            dialogs.push_back(dialog);
}

bool NotebookItem::IsDialogUnreferenced(const ResourceItem* dialog) const
{
    if (!dialog)
        return true;
    for (const NotebookPage& page : pages)
        if (PageDialog(page) == dialog)
            return false;
    return true;
}

bool NotebookItem::WriteLanguage(CodeContext& ctx)
{
    const CodeLanguage language = ctx.language;
    CodeStream& out = ctx.out;
    const NotebookForm& form = kNotebookForms[static_cast<int>(language)];
    const int n = ctx.counter;
    const int m = n + 1;
    ctx.counter = m;
    WindowCode code(*this, ctx, m);
    code.Create("wxNotebook").Id().Position().Size().Style().End();
    // The sizer adds the notebook itself and leaves its settings to it.
    WriteAttributes(ctx, m);
    const wxString notebook = NumberText(m);
    WriteCodeTemplate(out, form.alias, {{"N", NumberText(n)}, {"M", notebook}});

    const DialogResourceItem* holder = ContainingDialog(this);
    for (const NotebookPage& page : pages) {
        const int p = ++ctx.counter;
        wxString panel = PageTemplate(page, language);
        panel.Replace("$item", wxString::Format("item%d", p));
        panel.Replace("$parent", wxString::Format("item%d", m));
        out << form.indent << panel << "\n";
        // A page whose dialog leads back to this one would make the
        // generated functions call each other without end.
        const DialogResourceItem* dialog = PageDialog(page);
        const wxString pageNumber = NumberText(p);
        if (dialog && !DialogReaches(dialog, holder))
            WriteCodeTemplate(out, form.fill, {{"F", dialog->GetFunctionName()}, {"P", pageNumber}});
        WriteCodeTemplate(out, form.addPage,
                               {{"M", notebook}, {"P", pageNumber}, {"title", ctx.Literal(this, page.title, false)}});
    }
    return true;
}

bool NotebookItem::Write(CodeContext& ctx)
{
    if (ctx.Is(CodePart::Code))
        return WriteLanguage(ctx);
    return WindowItem::Write(ctx);
}

bool NotebookItem::WriteXrcObject(CodeContext& ctx)
{
    XrcObject xrc(*this, ctx, "wxNotebook");
    xrc.Size().Common();
    bool ok = true;
    for (const NotebookPage& p : pages) {
        XrcObjectWriter page(ctx.out, xrc.InnerIndent());
        page.Begin("notebookpage").Text("label", p.title);
        ok = WriteXrcDialogPanel(ctx, page.InnerIndent(), this, PageDialog(p)) && ok;
        page.End();
        if (!ok)
            break;
    }
    return xrc.End() && ok;
}

#if wxUSE_GUI

// ---- Live preview (window program only)

wxWindow* NotebookItem::CreatePreview(wxWindow* parent, wxTreeCtrl* tree, bool attachHandler, bool detached)
{
    if (!detached) {
        // The main preview: a placeholder; the pages are previewed as their
        // own dialogs.
        wxWindow* placeholder = NewNotebookPlaceholder(parent, LivePreviewSize(), LiveStyle());
        return FinishPreview(placeholder, tree, attachHandler, detached);
    }
    auto* notebook = new wxNotebook(parent, wxID_ANY, wxDefaultPosition, LivePreviewSize(), LiveStyle(),
                                    wxNotebookNameStr);
    for (const NotebookPage& page : pages) {
        auto* panel = new wxPanel(notebook, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL | wxNO_BORDER,
                                  wxPanelNameStr);
        DialogResourceItem* dialog = PageDialog(page);
        if (dialog && !DialogNesting::IsInside(this, dialog) && DialogNesting::BudgetLeft()) {
            DialogNesting nesting(this, dialog);
            dialog->CreatePreview(panel, tree, attachHandler, detached);
        }
        notebook->AddPage(panel, LiveText(page.title), false);
    }
    // Room for the largest page and the tabs.
    if (!pages.empty())
        notebook->SetSize(notebook->GetBestSize());
    return FinishPreview(notebook, tree, attachHandler, detached);
}

#endif  // wxUSE_GUI

// ---- New elements ------------------------------------------------------------------

const NewElementDefaults NotebookItem::kNewDefaults = {
    .idName = "ID_NOTEBOOK",
    .style = "",
    .width = 200, .height = 160,
    .defaultWidth = false, .defaultHeight = false,
};

ResourceItem* NotebookItem::NewElement(const NewControlArgs& args)
{
    return new NotebookItem(args);
}
