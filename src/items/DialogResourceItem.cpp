/*
 * Holds one dialog: its names, titles and base class, and a root sizer that contains the controls.
 * It reads and writes the dialog's record, takes over a changed record in two ways (the tree of
 * children, or the properties), and generates the function that builds the dialog in four
 * languages, or its XRC object. Write() chooses the writer, and the writers leave the contents to
 * the root sizer and add only the frame around it. The root sizer is an ordinary child that
 * m_rootSizer also points to, so code asks GetRootSizer() instead of trusting the field.
 */
#include "items/DialogResourceItem.h"

#include "codegen/CodeStream.h"
#include "items/SizerItem.h"
#include "codegen/Statements.h"
#include "model/CodeNames.h"
#include "model/Groups.h"
#include "model/Record.h"
#include "codegen/StringLiterals.h"


#if wxUSE_GUI
#include <wx/sizer.h>
#include <wx/window.h>
#endif

namespace {

// The root sizer a dialog gets when its record holds none.
SizerItem* NewDefaultRoot(ResourceItem* dialog)
{
    return new SizerItem(desVBoxSizer, dialog, 0, SizerDefaultFlags, 5);
}

}  // namespace

// Makes no root sizer, unlike the reading constructor; SetRootSizer() supplies one. The base
// SetName() is enough here because m_functionName is already set.
DialogResourceItem::DialogResourceItem(const wxString& functionName, ResourceItem* parent)
    : ResourceItem(parent), m_functionName(functionName)
{
    SetType(desDialog, 0, 0);
    ResourceItem::SetName(functionName);
    SetTreeImages(TreeImage::Dialog, TreeImage::Dialog);
}

// Every record gives the base class: no default made only to be replaced.
DialogResourceItem::DialogResourceItem(RecordReader& in, ResourceItem* parent)
    : ResourceItem(in, parent), m_baseClass()
{
    SetTreeImages(TreeImage::Dialog, TreeImage::Dialog);
    in.ReadString(m_functionName);
    // The base constructor has already read the children. None gives a default root, one is taken
    // as it is, and more than one marks the record as failed.
    if (GetChildren().empty())
        InsertChild(NewDefaultRoot(this), -1);
    else if (GetChildCount() > 1)
        // The program writes exactly one root sizer; anything else is damage.
        in.Fail("a dialog record holds more than one root sizer");
    // Null when the only child is not a sizer; GetRootSizer() then gives null too.
    m_rootSizer = dynamic_cast<SizerItem*>(GetChild(0));

    // The layout depends on the version that wrote the record. The newest form stores the base
    // class as text and has both titles; the middle form has a number and only the dialog title,
    // and the oldest has neither.
    if (in.IsLaterThan(2, 11)) {
        in.ReadString(m_baseClass);
        in.ReadString(m_dialogTitle);
        in.ReadString(m_frameTitle);
    } else if (in.IsLaterThan(1, 2)) {
        // Any number but 0 means wxDialog.
        m_baseClass = in.ReadInt32() != 0 ? "wxDialog" : "wxPanel";
        in.ReadString(m_dialogTitle);
    } else {
        m_baseClass = "wxPanel";
    }
    // Tested apart from the base class because the two changed at different versions. A 2.10
    // record, for example, has the numeric base class and also the subclass flag.
    if (in.IsLaterThan(2, 9)) {
        m_useSubclass = in.ReadByte() != 0;
        // The name is in the record only when the flag is set; reading it regardless would eat the
        // bytes that follow.
        if (m_useSubclass)
            in.ReadString(m_subclassName);
    }
}

// Writes only the newest form, so the order must match the constructor's first branch and the
// subclass part after it.
bool DialogResourceItem::Save(RecordWriter& out) const
{
    ResourceItem::Save(out);
    out.WriteString(m_functionName);
    out.WriteString(m_baseClass);
    out.WriteString(m_dialogTitle);
    out.WriteString(m_frameTitle);
    out.WriteByte(m_useSubclass ? 1 : 0);
    if (m_useSubclass)
        out.WriteString(m_subclassName);
    return true;
}

// Takes the children, names, variable and expanded state from the record. Base class, titles and
// subclass are the business of ReloadProperties().
bool DialogResourceItem::Reload(RecordReader& in)
{
    // A throwaway copy reads the record, so nothing changes unless all of it
    // could be read.
    DialogResourceItem copy(in, GetParent());
    if (!in.Ok())
        return false;
    while (!GetChildren().empty())
        DeleteChild(GetChildren().back());
    // Each child is detached before it is inserted here, so it never has two parents. Taking the
    // first and appending it keeps the order: A, B arrives as A, B, and the loop ends when the
    // copy is empty.
    while (!copy.GetChildren().empty()) {
        ResourceItem* child = copy.DetachChild(copy.GetChild(0));
        child->SetParent(this);
        InsertChild(child, -1);
    }
    // The base SetName() leaves m_functionName alone, which is copied from its own field further
    // down.
    ResourceItem::SetName(copy.GetName());
    SetExpanded(copy.IsExpanded());
    SetHasVariable(copy.HasVariable());
    SetVariableName(copy.GetVariableName());
    m_functionName = copy.m_functionName;
    // The old pointer refers to a child deleted above, so it has to be set again from the new
    // children.
    m_rootSizer = dynamic_cast<SizerItem*>(GetChild(0));
    // References are resolved only for a dialog that sits in a folder with a document, and only
    // now that the new children are in place.
    if (auto* group = dynamic_cast<DialogFolderItem*>(GetParent()))
        if (ResourceDocument* doc = group->GetDocument())
            ResolveReferences(*doc);
    return true;
}

// Reads the whole record into a copy, children included, but takes only the properties, so this
// dialog's own tree stays as it is. A failed read changes nothing.
bool DialogResourceItem::ReloadProperties(RecordReader& in)
{
    DialogResourceItem copy(in, GetParent());
    if (!in.Ok())
        return false;
    // The override sets the function name and the item name together.
    SetName(copy.m_functionName);
    m_baseClass = copy.m_baseClass;
    m_dialogTitle = copy.m_dialogTitle;
    m_frameTitle = copy.m_frameTitle;
    m_useSubclass = copy.m_useSubclass;
    m_subclassName = copy.m_subclassName;
    return true;
}

// Pass false for a sizer that is already a child, or it would be inserted a second time. Until the
// sizer is a child, GetRootSizer() does not return it.
void DialogResourceItem::SetRootSizer(SizerItem* sizer, bool insertAsChild)
{
    m_rootSizer = sizer;
    if (insertAsChild && sizer)
        InsertChild(sizer, -1);
}

SizerItem* DialogResourceItem::GetRootSizer() const
{
    // The stored pointer is used only while it is still one of the children.
    return m_rootSizer && IndexOf(m_rootSizer) >= 0 ? m_rootSizer : nullptr;
}

// Keeps the function name and the item's name equal; setting only one would make the tree and the
// generated code disagree.
void DialogResourceItem::SetName(const wxString& name)
{
    m_functionName = name;
    ResourceItem::SetName(name);
}

// Reports the dialog's own names first and leaves the rest to the base class. A subclass name that
// is switched off or empty is not reported, though it may still be stored.
void DialogResourceItem::VisitCodeNames(CodeNameVisitor& visitor) const
{
    visitor.Name(*this, CodeNameKind::FunctionName, m_functionName, -1);
    // The XRC loader creates the subclass by its name.
    if (m_useSubclass && !m_subclassName.empty())
        visitor.Name(*this, CodeNameKind::ClassName, m_subclassName, -1);
    ResourceItem::VisitCodeNames(visitor);
}

// ---- Generated code -------------------------------------------------------------------
// The root sizer is always item0: the counter starts at 0 for every dialog.

bool DialogResourceItem::Write(CodeContext& ctx)
{
    // One dialog is written in several passes, and ctx.part says which one is running.
    switch (ctx.part) {
    case CodePart::Code:
        // Python, C# and Perl declare the identifiers before the function.
        if (!ctx.Is(CodeLanguage::Cpp)) {
            ctx.WriteChildrenIn(*this, CodePart::Declarations);
            ctx.out << "\n";
        }
        // Has to happen before the root sizer is written: the closing lines of each function name
        // item0 as fixed text, so a counter left over from the previous dialog would make them
        // refer to the wrong object.
        ctx.counter = 0;
        switch (ctx.language) {
        case CodeLanguage::Cpp: return WriteCppFunction(ctx);
        case CodeLanguage::Python: return WritePythonFunction(ctx);
        case CodeLanguage::CSharp: return WriteCSharpFunction(ctx);
        case CodeLanguage::Perl: return WritePerlFunction(ctx);
        }
        return false;
    case CodePart::Declarations:
        if (!ctx.Is(CodeLanguage::Cpp))
            return ResourceItem::Write(ctx);
        // The root writes its declarations in the same pass, ahead of the function's prototype.
        if (SizerItem* root = GetRootSizer())
            root->Write(ctx);
        // The default arguments stand only here, because C++ does not allow the definition to
        // repeat them.
        ctx.out << "wxSizer *" << m_functionName
                << "( wxWindow *parent, bool call_fit = TRUE, bool set_sizer = TRUE );\n\n";
        return true;
    case CodePart::SourceDeclarations:
        return ResourceItem::Write(ctx);
    case CodePart::Xrc:
        return WriteXrcObject(ctx);
    }
    return false;
}

bool DialogResourceItem::WriteCppFunction(CodeContext& ctx)
{
    CodeStream& out = ctx.out;
    // Whatever the children need at file level must come before the function that uses it.
    ctx.WriteChildrenIn(*this, CodePart::SourceDeclarations);
    out << "wxSizer *" << m_functionName << "( wxWindow *parent, bool call_fit, bool set_sizer )\n{\n";
    if (SizerItem* root = GetRootSizer())
        root->Write(ctx);
    // call_fit counts only together with set_sizer: f(parent, false) sets the sizer but no size
    // hints, and f(parent, true, false) does neither and just returns the sizer.
    out << "    if (set_sizer)\n"
        << "    {\n"
        << "        parent->SetSizer( item0 );\n"
        << "        if (call_fit)\n"
        << "            item0->SetSizeHints( parent );\n"
        << "    }\n"
        << "    \n"
        << "    return item0;\n"
        << "}\n\n";
    return true;
}

bool DialogResourceItem::WritePythonFunction(CodeContext& ctx)
{
    CodeStream& out = ctx.out;
    out << "def " << m_functionName << "( parent, call_fit = True, set_sizer = True ):\n";
    if (SizerItem* root = GetRootSizer())
        root->Write(ctx);
    // Indentation is syntax in Python, so these lines must keep the four spaces that put them
    // inside the function.
    out << "    if set_sizer == True:\n"
        << "        parent.SetSizer( item0 )\n"
        << "        if call_fit == True:\n"
        << "            item0.SetSizeHints( parent )\n"
        << "    \n"
        << "    return item0\n\n";
    return true;
}

// Overloads take the place of default arguments: f(parent) calls f(parent, true, true), and the
// three-argument form does the work.
bool DialogResourceItem::WriteCSharpFunction(CodeContext& ctx)
{
    CodeStream& out = ctx.out;
    const wxString& f = m_functionName;
    out << "    public static Sizer " << f << "( Window parent )\n"
        << "    { return " << f << "( parent, true, true ); }\n\n"
        << "    public static Sizer " << f << "( Window parent, bool call_fit )\n"
        << "    { return " << f << "( parent, call_fit, true ); }\n\n"
        << "    public static Sizer " << f << "( Window parent, bool call_fit, bool set_sizer )\n"
        << "    {\n";
    if (SizerItem* root = GetRootSizer())
        root->Write(ctx);
    out << "        if (set_sizer)\n"
        << "        {\n"
        << "            parent.SetSizer( item0 );\n"
        << "            if (call_fit)\n"
        << "                item0.SetSizeHints( parent );\n"
        << "        }\n"
        << "        \n"
        << "        return item0;\n"
        << "    }\n\n";
    return true;
}

bool DialogResourceItem::WritePerlFunction(CodeContext& ctx)
{
    CodeStream& out = ctx.out;
    out << "sub " << m_functionName << " {\n";
    // The arguments stay in @_ while the body runs, so the lines after it can still count them.
    // With f($parent, 0), @_ is 2: $set_size becomes 1 and $call_fit 0, so the sizer is set
    // without size hints. The last expression, $item0, is the return value.
    if (SizerItem* root = GetRootSizer())
        root->Write(ctx);
    // The optional arguments are read after the body.
    out << "    my( $set_size ) = @_ >= 3 ? $_[2] : 1;\n"
        << "    my( $call_fit ) = @_ >= 2 ? $_[1] : 1;\n"
        << "    if( $set_size == 1 ) {\n"
        << "         $_[0]->SetSizer( $item0 );\n"
        << "         \n"
        << "         if( $call_fit == 1 ) {\n"
        << "             $item0->SetSizeHints( $_[0] );\n"
        << "         }\n"
        << "    }\n"
        << "    \n"
        << "    $item0;\n"
        << "}\n\n";
    return true;
}

bool DialogResourceItem::WriteXrcObject(CodeContext& ctx)
{
    // The object's own lines start at column 0; the root sizer takes indent.
    // Names go into attributes escaped, so that any name keeps the file well
    // formed.
    const wxString* title = nullptr;
    // Any base class other than the two tested below is written as a panel, and title stays null
    // because a panel has none.
    wxString xrcClass = "wxPanel";
    if (m_baseClass == "wxDialog") {
        xrcClass = "wxDialog";
        title = &m_dialogTitle;
    } else if (m_baseClass == "wxFrame") {
        xrcClass = "wxFrame";
        title = &m_frameTitle;
    }
    XrcObjectWriter xrc(ctx.out, 0);
    if (m_useSubclass)
        xrc.Begin(xrcClass, {{"name", m_functionName, true}, {"subclass", m_subclassName, true}}, true);
    else
        xrc.Begin(xrcClass, {{"name", m_functionName, true}});
    if (title)
        xrc.Text("title", *title);
    // Written between Begin() and End(), so the sizer nests inside the dialog's element.
    if (SizerItem* root = GetRootSizer())
        root->Write(ctx);
    xrc.End();
    ctx.out << "\n";
    return true;
}

#if wxUSE_GUI

// ---- Live preview (window program only)

wxSizer* DialogResourceItem::CreatePreview(wxWindow* window, wxTreeCtrl* tree, bool attachHandler, bool detached)
{
    SizerItem* root = GetRootSizer();
    // Without a root or a window there is nothing to show, and the caller gets null.
    if (!root || !window)
        return nullptr;
    wxSizer* sizer = root->CreatePreview(window, tree, attachHandler, detached);
    // The window owns the sizer from here on, and true makes it delete the one it had. The
    // returned pointer is therefore only for use, not for deleting.
    window->SetSizer(sizer, true);
    window->SetAutoLayout(true);
    // Comes last, as it sizes the window to the finished contents.
    sizer->Fit(window);
    return sizer;
}

#endif  // wxUSE_GUI
