#include "items/NotebookItem.h"

#include "items/DialogResourceItem.h"
#include "items/SizerItem.h"
#include "model/FlagTable.h"
#include "model/Record.h"
#include "model/StringLiterals.h"
#include "views/NotebookPreview.h"

#include <wx/notebook.h>
#include <wx/panel.h>
#include <wx/txtstrm.h>

namespace {

// What a notebook writes besides its creation line, per language. The
// notebook is item M = N + 1; item N, which the sizer adds, is the notebook
// again (the toolkit no longer has the notebook sizer that used to wrap it).
struct NotebookForm
{
    const char* indent;
    const char* alias;    // N, M
    const char* fill;     // function name, page P
    const char* addPage;  // M, P, title literal
};

const NotebookForm kForms[] = {
    // C++
    {"    ", "    wxWindow *item%d = item%d;\n\n", "    %s( item%d, FALSE );\n",
     "    item%d->AddPage( item%d, %s );\n\n"},
    // Python
    {"    ", "    item%d = item%d\n    \n", "    %s(item%d, False)\n", "    item%d.AddPage( item%d, %s )\n\n"},
    // C#
    {"        ", "        Window item%d = item%d;\n\n", "        %s( item%d, false );\n",
     "        item%d.AddPage( item%d, %s );\n\n"},
    // Perl
    {"    ", "    my( $item%d ) = $item%d;\n    \n", "    &main::%s( $item%d, 0 );\n",
     "    $item%d->AddPage( $item%d, %s );\n\n"},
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
            page.cppTemplate = in.ReadString();
            page.pythonTemplate = in.ReadString();
            page.perlTemplate = in.ReadString();
            // Older files spelled the class as in C++.
            page.pythonTemplate.Replace("wxPanel", "wx.Panel");
        }
        if (in.IsLaterThan(2, 8))
            page.csTemplate = in.ReadString();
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

bool NotebookItem::WriteLanguage(CodeLanguage language, wxTextOutputStream& out, int& counter)
{
    const NotebookForm& form = kForms[static_cast<int>(language)];
    const int n = counter;
    const int m = n + 1;
    counter = m;
    WindowCode code(*this, language, out, m);
    code.Create("wxNotebook").Id().Position().Size().Style().End();
    out << wxString::Format(form.alias, n, m);

    const DialogResourceItem* holder = ContainingDialog(this);
    for (const NotebookPage& page : pages) {
        const int p = ++counter;
        wxString panel = PageTemplate(page, language);
        panel.Replace("$item", wxString::Format("item%d", p));
        panel.Replace("$parent", wxString::Format("item%d", m));
        out << form.indent << panel << "\n";
        // A page whose dialog leads back to this one would make the
        // generated functions call each other without end.
        const DialogResourceItem* dialog = PageDialog(page);
        if (dialog && !DialogReaches(dialog, holder))
            out << wxString::Format(form.fill, dialog->GetFunctionName(), p);
        out << wxString::Format(form.addPage, m, p, LanguageStringLiteral(language, this, page.title, false));
    }
    return true;
}

bool NotebookItem::WriteCpp(wxTextOutputStream& out, int& counter)
{
    return WriteLanguage(CodeLanguage::Cpp, out, counter);
}

bool NotebookItem::WritePython(wxTextOutputStream& out, int& counter, wxArrayString&)
{
    return WriteLanguage(CodeLanguage::Python, out, counter);
}

bool NotebookItem::WriteCSharp(wxTextOutputStream& out, int& counter, wxArrayString&)
{
    return WriteLanguage(CodeLanguage::CSharp, out, counter);
}

bool NotebookItem::WritePerl(wxTextOutputStream& out, int& counter, wxArrayString&)
{
    return WriteLanguage(CodeLanguage::Perl, out, counter);
}

bool NotebookItem::WriteXrc(wxTextOutputStream& out, int indent)
{
    XrcObject xrc(*this, out, indent, "wxNotebook");
    xrc.Size().Common();
    const wxString page = Blanks(indent + 4);
    const wxString inner = Blanks(indent + 8);
    for (const NotebookPage& p : pages) {
        out << page << "<object class=\"notebookpage\">\n";
        out << inner << "<label>" << WriteXrcText(this, p.title, true) << "</label>\n";
        DialogResourceItem* dialog = PageDialog(p);
        SizerItem* root = dialog ? dialog->GetRootSizer() : nullptr;
        // The page's layout is written inside it, once per dialog on the way
        // down: a page that leads back to a dialog being written stays empty.
        if (root && !DialogNesting::IsInside(this, dialog)) {
            out << inner << "<object class=\"wxPanel\" name=\"" << XrcAttributeText(dialog->GetFunctionName())
                << "\">\n";
            DialogNesting nesting(this, dialog);
            root->WriteXrc(out, indent + 12);
        } else {
            out << inner << "<object class=\"wxPanel\">\n";
        }
        out << inner << "</object>\n";
        out << page << "</object>\n";
    }
    return xrc.End();
}

wxWindow* NotebookItem::CreatePreview(wxWindow* parent, wxTreeCtrl* tree, bool attachHandler, bool detached)
{
    if (!detached) {
        // The main preview: a placeholder; the pages are previewed as their
        // own dialogs.
        auto* placeholder = new NotebookPreview(parent, wxID_ANY, wxDefaultPosition, LivePreviewSize(), LiveStyle());
        return FinishPreview(placeholder, tree, attachHandler, detached);
    }
    auto* notebook = new wxNotebook(parent, wxID_ANY, wxDefaultPosition, LivePreviewSize(), LiveStyle(),
                                    wxNotebookNameStr);
    for (const NotebookPage& page : pages) {
        auto* panel = new wxPanel(notebook, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL | wxNO_BORDER,
                                  wxPanelNameStr);
        DialogResourceItem* dialog = PageDialog(page);
        if (dialog && !DialogNesting::IsInside(this, dialog)) {
            DialogNesting nesting(this, dialog);
            dialog->CreatePreview(panel, tree, attachHandler, detached);
        }
        notebook->AddPage(panel, page.title, false);
    }
    // Room for the largest page and the tabs.
    if (!pages.empty())
        notebook->SetSize(notebook->GetBestSize());
    return FinishPreview(notebook, tree, attachHandler, detached);
}
