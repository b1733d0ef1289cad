/*
 * Turns a toolbar resource into a function that fills a toolbar it is given, into XRC, or into a
 * live toolbar. Write chooses by the part being generated; for code, WriteFunction walks the tools
 * in order and fills in the statement templates of one language. Embedded controls draw their
 * variable numbers from the context's counter, which links each creation statement to the line
 * that adds the control. BuildToolBar walks the same tools but calls the toolkit directly, with
 * identifiers and a bitmap size of its own.
 */
#include "items/ToolBarItem.h"

#include "codegen/CodeStream.h"
#include "items/BitmapItem.h"
#include "codegen/Statements.h"
#include "items/LiveStyle.h"
#include "items/ToolItem.h"
#include "items/WindowItem.h"
#include "model/CodeNames.h"
#include "model/Record.h"


#include <algorithm>

#if wxUSE_GUI
#include <wx/toolbar.h>
#endif

namespace {

// Indexes in the resource tree's image list.
const int kToolBarImage = 10;

// The statements of one language's toolbar function. Fields: {F} function
// name, {M} margin, {id} identifier, {label} label literal with separator,
// {bitmap} bitmap argument with separator, {kind} item kind with separator,
// {help} the help arguments, {N} number of an embedded control.
struct ToolBarForm
{
    const char* head;
    const char* separator;
    const char* button;
    // One of these two fills {kind}. Each ends with its separator, because the button template has
    // none after the field.
    const char* normalKind;
    const char* checkKind;
    const char* disable;
    const char* toggle;
    const char* control;
    const char* tail;
    const char* noBitmap;        // a new empty bitmap, 16 by 15
    const char* afterConstants;  // between the identifier constants and the head
};

// Rows are found by the numeric value of CodeLanguage, so their order must follow that
// enumeration: C++, Python, C#, Perl. The fields are filled by position, so a string left out or
// added shifts the ones after it.
const ToolBarForm kToolBarForms[] = {
    // C++: the constants go to the header.
    {"void {F}( wxToolBar *parent )\n{\n    parent->SetMargins( {M}, {M} );\n    \n",
     "    parent->AddSeparator();\n",
     "    parent->AddTool( {id}, {label}{bitmap}wxNullBitmap, {kind}{help} );\n",
     "wxITEM_NORMAL, ", "wxITEM_CHECK, ",
     "    parent->EnableTool( {id}, FALSE );\n",
     "    parent->ToggleTool( {id}, TRUE );\n",
     "    parent->AddControl( item{N} );\n",
     "    \n    parent->Realize();\n}\n\n",
     "wxBitmap( 16, 15, -1 ), ", ""},
    // Python
    {"def {F}( parent ):\n    parent.SetMargins( [{M},{M}] )\n    \n",
     "    parent.AddSeparator()\n",
     "    parent.AddLabelTool( {id}, {label}{bitmap}wx.NullBitmap, {kind}{help} )\n",
     "wx.ITEM_NORMAL, ", "wx.ITEM_CHECK, ",
     "    parent.EnableTool( {id}, False )\n",
     "    parent.ToggleTool( {id}, True )\n",
     "    parent.AddControl( item{N} )\n",
     "    \n    parent.Realize()\n\n",
     "wx.Bitmap( 16, 15, -1 ), ", "\n"},
    // C#: both help texts are always passed, each with its separator.
    {"    public static void {F}( ToolBar parent )\n    {\n        parent.Margins = new Size( {M},{M} );\n        \n",
     "        parent.AddSeparator();\n",
     "        parent.AddTool( {id}, {label}{bitmap}null, {kind}{help}null );\n",
     "0, ", "1, ",
     "        parent.EnableTool( {id}, false );\n",
     "        parent.ToggleTool( {id}, true );\n",
     "        parent.AddControl( item{N} );\n",
     "        \n        parent.Realize();\n    }\n    \n",
     "new Bitmap( 16, 15, -1 ), ", ""},
    // Perl: the label is not written.
    {"sub {F} {\n    $_[0]->SetMargins( {M}, {M} );\n    \n",
     "    $_[0]->AddSeparator();\n",
     "    $_[0]->AddTool( {id}, {bitmap}wxNullBitmap, {kind}undef, {help} );\n",
     "0, ", "1, ",
     "    $_[0]->EnableTool( {id}, 0 );\n",
     "    $_[0]->ToggleTool( {id}, 1 );\n",
     "    $_[0]->AddControl( $item{N} );\n",
     "    \n    $_[0]->Realize();\n}\n\n",
     "Wx::Bitmap->new( 16, 15, -1 ), ", "\n"},
};

const ToolBarForm& ToolBarFormOf(CodeLanguage language)
{
    return kToolBarForms[static_cast<int>(language)];
}

// The help arguments: C# passes both texts, each followed by its separator;
// the others pass the short help and, when there is one, the long help.
wxString HelpArguments(const CodeContext& ctx, const ToolItem& tool)
{
    // With a short help and an empty long help, C# still gets two arguments and its template
    // closes the call with null. The other languages get just the one, with no separator after it,
    // because their template closes the call directly.
    if (ctx.Is(CodeLanguage::CSharp))
        return ctx.Literal(&tool, tool.GetShortHelp(), true) + ctx.Literal(&tool, tool.GetLongHelp(), true);
    wxString help = ctx.Literal(&tool, tool.GetShortHelp(), false);
    if (!tool.GetLongHelp().empty())
        help << ", " << ctx.Literal(&tool, tool.GetLongHelp(), false);
    return help;
}

wxString BitmapArgument(CodeLanguage language, const ToolItem& tool)
{
    // Either result ends with a separator, as the templates put {bitmap} straight before the next
    // argument. Position 3 of a list named Icons gives "Icons( 3 ), "; without a bitmap the
    // language's empty one is created in place.
    if (BitmapItem* bitmap = tool.GetBitmap())
        return wxString::Format("%s( %d ), ", bitmap->GetListName(), bitmap->GetIndex());
    return ToolBarFormOf(language).noBitmap;
}

// The creation code of an embedded control as item N, with its attributes.
void WriteControl(CodeContext& ctx, WindowItem& control, int number)
{
    // The control takes its number from the context's counter, so the counter is set for the call
    // and put back afterwards. Whatever the control does to it in between is undone, and each
    // embedded control uses up exactly one number. The attributes get the number directly.
    const int counter = ctx.counter;
    ctx.counter = number;
    control.Write(ctx);
    ctx.counter = counter;
    control.WriteAttributes(ctx, number);
}

}  // namespace

ToolBarResourceItem::ToolBarResourceItem(const wxString& name, ResourceItem* parent)
    : ResourceItem(parent), m_functionName(name)
{
    SetType(desToolBar, 0, 0);
    SetName(name);
    // Set in both constructors, so a toolbar shows the same picture in the tree whether new or
    // loaded.
    SetTreeImages(kToolBarImage, kToolBarImage);
}

ToolBarResourceItem::ToolBarResourceItem(RecordReader& in, ResourceItem* parent) : ResourceItem(in, parent)
{
    SetTreeImages(kToolBarImage, kToolBarImage);
    // Name, width, height and margin must be read in the order in which Save writes them, after
    // the base part.
    in.ReadString(m_functionName);
    m_bitmapWidth = in.ReadInt32();
    m_bitmapHeight = in.ReadInt32();
    m_margin = in.ReadInt32();
}

bool ToolBarResourceItem::Save(RecordWriter& out) const
{
    ResourceItem::Save(out);
    out.WriteString(m_functionName);
    out.WriteInt32(m_bitmapWidth);
    out.WriteInt32(m_bitmapHeight);
    out.WriteInt32(m_margin);
    return true;
}

void ToolBarResourceItem::SetFunctionName(const wxString& name)
{
    // The function name is kept twice, here and as the item's name. Going through this method
    // keeps the two equal, as the constructor from a name does.
    m_functionName = name;
    SetName(name);
}

std::vector<ToolItem*> ToolBarResourceItem::GetTools() const
{
    std::vector<ToolItem*> tools;
    // Children of other kinds are passed over. The order of the children is the order of the tools
    // in all output, and the pointers are borrowed: the vector owns nothing.
    for (ResourceItem* child : GetChildren())
        if (auto* tool = dynamic_cast<ToolItem*>(child))
            tools.push_back(tool);
    return tools;
}

void ToolBarResourceItem::VisitCodeNames(CodeNameVisitor& visitor) const
{
    visitor.Name(*this, CodeNameKind::FunctionName, m_functionName, -1);
    ResourceItem::VisitCodeNames(visitor);
}

// ---- Code ----------------------------------------------------------------------------------

bool ToolBarResourceItem::WriteFunction(CodeContext& ctx)
{
    const CodeLanguage language = ctx.language;
    const ToolBarForm& form = ToolBarFormOf(language);
    CodeStream& out = ctx.out;
    if (language != CodeLanguage::Cpp) {
        // A pass of its own, so that all the constants stand before the function head and not
        // between its statements.
        for (ToolItem* tool : GetTools())
            tool->WriteIdConstant(ctx);
        out << form.afterConstants;
    }
    const wxString margin = NumberText(m_margin);
    WriteCodeTemplate(out, form.head, {{"F", m_functionName}, {"M", margin}});

    for (ToolItem* tool : GetTools()) {
        if (tool->IsSeparator()) {
            out << form.separator;
            continue;
        }
        if (tool->IsControlKind()) {
            // A control tool without its control adds nothing.
            WindowItem* control = tool->GetEmbeddedControl();
            if (!control)
                continue;
            // Counted up only once the control is known to exist, so a tool without one leaves no
            // gap. With the counter at 0 the first control becomes item1 and the next item2.
            int number = ++ctx.counter;
            WriteControl(ctx, *control, number);
            // Must follow the creation code, since this statement uses the variable declared
            // there.
            WriteCodeTemplate(out, form.control, {{"N", NumberText(number)}});
            continue;
        }
        // The same identifier ties up to three statements together. A toggle button ID_TOOL that
        // is disabled and pressed gives, in C++, AddTool, then EnableTool( ID_TOOL, FALSE ), then
        // ToggleTool( ID_TOOL, TRUE ).
        const wxString id = tool->IdText(language);
        WriteCodeTemplate(out, form.button,
                               {{"id", id},
                                {"label", ctx.Literal(tool, tool->GetLabel(), true)},
                                {"bitmap", BitmapArgument(language, *tool)},
                                {"kind", tool->IsToggleButton() ? form.checkKind : form.normalKind},
                                {"help", HelpArguments(ctx, *tool)}});
        // The disabled line comes before the toggled one; only a toggle
        // button is ever toggled.
        if (tool->IsDisabled())
            WriteCodeTemplate(out, form.disable, {{"id", id}});
        if (tool->IsToggleButton() && tool->IsToggled())
            WriteCodeTemplate(out, form.toggle, {{"id", id}});
    }
    out << form.tail;
    return true;
}

bool ToolBarResourceItem::Write(CodeContext& ctx)
{
    CodeStream& out = ctx.out;
    switch (ctx.part) {
    case CodePart::Code:
        // C++ numbers the embedded controls of every toolbar from 1.
        if (ctx.Is(CodeLanguage::Cpp))
            ctx.counter = 0;
        return WriteFunction(ctx);
    case CodePart::Declarations:
        // Only C++ declares something of its own here; the other languages write their constants
        // along with the function.
        if (!ctx.Is(CodeLanguage::Cpp))
            return ResourceItem::Write(ctx);
        // The context still asks for declarations, so this call gives each tool its turn in the
        // header before the function's prototype.
        for (ToolItem* tool : GetTools())
            tool->Write(ctx);
        // Must agree with the C++ head in kToolBarForms, or the header would declare another
        // function than the source defines.
        out << "void " << m_functionName << "( wxToolBar *parent );\n\n";
        return true;
    case CodePart::SourceDeclarations:
        return ResourceItem::Write(ctx);
    case CodePart::Xrc: {
        // The writer stays open while the tools write to the same context, so their output lands
        // between the start and the end of the wxToolBar element.
        XrcObjectWriter xrc(out, 0);
        xrc.Begin("wxToolBar", {{"name", m_functionName, true}});
        // The single margin serves both directions: 4 is written as "4,4".
        xrc.Value("margins", wxString::Format("%d,%d", m_margin, m_margin));
        xrc.Value("bitmapsize", wxString::Format("%d,%d", m_bitmapWidth, m_bitmapHeight));
        for (ToolItem* tool : GetTools())
            tool->Write(ctx);
        xrc.End();
        out << "\n";
        return true;
    }
    }
    // Reached for a part that no case handles; the false tells the caller so.
    return false;
}

// ---- Live toolbar -----------------------------------------------------------------------------

#if wxUSE_GUI

// ---- Live toolbar (window program only)

namespace {

// Live toolbars take what GTK takes without complaint.
int LiveMargin(int margin)
{
    // Limits the margin to 0 to 1000: -5 becomes 0 and 5000 becomes 1000. Only the live toolbar is
    // limited; code and XRC get the stored number.
    return std::max(0, std::min(margin, 1000));
}

}  // namespace

void ToolBarResourceItem::BuildToolBar(wxToolBar* toolBar)
{
    const std::vector<ToolItem*> tools = GetTools();
    toolBar->SetMargins(LiveMargin(m_margin), LiveMargin(m_margin));

    // Width and height grow separately to the largest found, so images of 16 by 15 and 24 by 12
    // give 24 by 15. The stored bitmap size is not used here. Without a usable image the size
    // stays 0 by 0.
    wxSize bitmapSize(0, 0);
    for (ToolItem* tool : tools) {
        BitmapItem* bitmap = tool->IsButton() ? tool->GetBitmap() : nullptr;
        if (bitmap && bitmap->GetImage().IsOk()) {
            bitmapSize.x = std::max(bitmapSize.x, bitmap->GetImage().GetWidth());
            bitmapSize.y = std::max(bitmapSize.y, bitmap->GetImage().GetHeight());
        }
    }
    toolBar->SetToolBitmapSize(bitmapSize);

    int position = 1;
    for (ToolItem* tool : tools) {
        // Each tool uses up a number, separators and controls included, so an identifier is the
        // tool's place in GetTools counted from 1. A button after one button and a separator gets
        // 3.
        const int id = position++;
        if (tool->IsSeparator()) {
            toolBar->AddSeparator();
        } else if (tool->IsButton()) {
            BitmapItem* bitmap = tool->GetBitmap();
            // A missing or unreadable image is replaced by an empty bitmap of 16 by 15, the size
            // that the generated code uses too.
            wxBitmap picture = bitmap && bitmap->GetImage().IsOk() ? wxBitmap(bitmap->GetImage())
                                                                    : wxBitmap(16, 15);
            toolBar->AddTool(id, wxString(), picture, wxNullBitmap,
                             tool->IsToggleButton() ? wxITEM_CHECK : wxITEM_NORMAL, LiveText(tool->GetShortHelp()),
                             LiveText(tool->GetLongHelp()), nullptr);
        } else if (WindowItem* control = tool->GetEmbeddedControl()) {
            // The control is made as a child of the toolbar, without a tree or a handler and
            // marked as detached.
            wxWindow* window = control->CreatePreview(toolBar, nullptr, false, true);
            // AddControl takes only a wxControl. Any other window is already a child of the
            // toolbar, so it is destroyed to keep it from lying loose on top of the tools.
            if (auto* live = dynamic_cast<wxControl*>(window))
                toolBar->AddControl(live);
            else if (window)
                window->Destroy();
        }
    }
    // Comes last because the toolkit lays out the tools added so far; the generated functions end
    // with the same call.
    toolBar->Realize();
}

#endif  // wxUSE_GUI
