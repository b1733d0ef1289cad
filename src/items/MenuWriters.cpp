// The code writers of menubars and menu entries: a function that builds the
// menubar in C++, Python, C# and Perl, the C++ prototype, the identifier
// constants of the entries and the XRC object.
//
// Item numbers: the menubar is item0; each menu takes the next number when
// its block begins, and in C++, Python and Perl each item with a bitmap
// takes one more. Literals are translated by the container that writes the
// line: the menubar for its menus' titles, a menu for the texts of the
// entries directly inside it.
#include "codegen/CodeStream.h"
#include "codegen/Statements.h"
#include "model/Identifiers.h"
#include "model/SafePath.h"

#include "items/BitmapItem.h"
#include "items/MenuBarItem.h"
#include "items/MenuEntryItem.h"

namespace {

// The statements of one language's menubar function. Fields: {F} function
// name, {dock} and {tear} the style parts, {N} the menu's number, {K} a
// submenu's or menu's number, {B} a bitmap item's number, {id} identifier,
// {title} title literal, {label} label literal with separator, {help} help
// literal, {kind} item kind, {bitmap} bitmap expression.
struct MenuForm
{
    const char* barHead;
    const char* dockable;
    const char* notDockable;
    const char* barAppend;
    const char* barTail;
    const char* menuHead;
    const char* tearOff;
    const char* noTearOff;
    const char* submenu;
    const char* separator;
    const char* item;
    const char* normalKind;
    const char* checkKind;
    const char* radioKind;
    const char* bitmapItem;  // null: items are written without their bitmap
};

const MenuForm kMenuForms[] = {
    // C++
    {"wxMenuBar *{F}()\n{\n    wxMenuBar *item0 = new wxMenuBar{dock};\n", "( wxMB_DOCKABLE )", "",
     "    item0->Append( item{K}, {title} );\n",
     "    \n    return item0;\n}\n\n",
     "    \n    wxMenu* item{N} = new wxMenu{tear};\n", "( wxMENU_TEAROFF )", "",
     "    item{N}->Append( {id}, {label}item{K} );\n\n",
     "    item{N}->AppendSeparator();\n",
     "    item{N}->Append( {id}, {label}{help}{kind} );\n", "", ", wxITEM_CHECK", ", wxITEM_RADIO",
     "    wxMenuItem *item{B} = new wxMenuItem( item{N}, {id}, {label}{help} );\n"
     "    item{B}->SetBitmap( {bitmap} );\n"
     "    item{N}->Append( item{B} );\n"},
    // Python
    {"def {F}():\n    item0 = wx.MenuBar({dock})\n", "wx.MB_DOCKABLE", "",
     "    item0.Append( item{K}, {title} )\n",
     "    \n    return item0\n\n",
     "    \n    item{N} = wx.Menu{tear}\n", "( wx.MENU_TEAROFF )", "()",
     "    item{N}.AppendMenu( {id}, {label}item{K} )\n\n",
     "    item{N}.AppendSeparator()\n",
     "    item{N}.Append( {id}, {label}{help}{kind} )\n", "", ", wx.ITEM_CHECK", ", wx.ITEM_RADIO",
     "    item{B} = wx.MenuItem( item{N}, {id}, {label}{help} )\n"
     "    item{B}.SetBitmap( {bitmap} )\n"
     "    item{N}.AppendItem( item{B} )\n"},
    // C#: no dockable or tear-off style, no bitmaps; a submenu takes its help.
    {"    public static MenuBar {F}()\n    {\n        MenuBar item0 = new MenuBar();\n", "", "",
     "        item0.Append( item{K}, {title} );\n",
     "        \n        return item0;\n\n    }\n",
     "    \n        Menu item{N} = new Menu();\n", "", "",
     "        item{N}.Append( {id}, {label}item{K}, {help} );\n\n",
     "        item{N}.AppendSeparator();\n",
     "        item{N}.Append( {id}, {label}{help}{kind} );\n", "", ", ItemKind.wxITEM_CHECK",
     ", ItemKind.wxITEM_RADIO",
     nullptr},
    // Perl: no dockable or tear-off style; the kind is in the method's name.
    {"sub {F} {\n    my( $item0 ) = Wx::MenuBar->new();\n", "", "",
     "    $item0->Append( $item{K}, {title} );\n",
     "    \n    $item0;\n}\n\n",
     "    \n    my( $item{N} ) = Wx::Menu->new();\n", "", "",
     "    $item{N}->Append( {id}, {label}$item{K} );\n\n",
     "    $item{N}->AppendSeparator();\n",
     "    $item{N}->Append{kind}( {id}, {label}{help} );\n", "String", "CheckItem", "RadioItem",
     "    my( $item{B} ) = Wx::MenuItem->new( $item{N}, {id}, {label}{help} );\n"
     "    $item{B}->SetBitmap( {bitmap} );\n"
     "    $item{N}->Append( $item{B} );\n"},
};

const MenuForm& MenuFormOf(CodeLanguage language)
{
    return kMenuForms[static_cast<int>(language)];
}

}  // namespace

// ---- Menubar function -------------------------------------------------------------------

bool MenuBarResourceItem::WriteFunction(CodeContext& ctx)
{
    const MenuForm& form = MenuFormOf(ctx.language);
    CodeStream& out = ctx.out;
    if (!ctx.Is(CodeLanguage::Cpp)) {
        for (MenuEntryItem* entry : GetEntries())
            entry->WriteIdConstants(ctx);
        out << "\n";
    }
    ctx.counter = 0;
    WriteCodeTemplate(out, form.barHead,
                           {{"F", m_functionName}, {"dock", m_dockable ? form.dockable : form.notDockable}});
    for (MenuEntryItem* menu : GetMenus()) {
        const int number = ctx.counter + 1;
        menu->WriteMenuBlock(ctx);
        WriteCodeTemplate(out, form.barAppend,
                               {{"K", NumberText(number)}, {"title", ctx.Literal(this, menu->GetLabel(), false)}});
    }
    out << form.barTail;
    return true;
}

bool MenuBarResourceItem::Write(CodeContext& ctx)
{
    CodeStream& out = ctx.out;
    switch (ctx.part) {
    case CodePart::Code:
        return WriteFunction(ctx);
    case CodePart::Declarations:
        if (!ctx.Is(CodeLanguage::Cpp))
            return ResourceItem::Write(ctx);
        for (MenuEntryItem* entry : GetEntries())
            entry->WriteIdConstants(ctx);
        out << "wxMenuBar *" << m_functionName << "();\n\n";
        return true;
    case CodePart::SourceDeclarations:
        return true;
    case CodePart::Xrc: {
        XrcObjectWriter xrc(out, 0);
        xrc.Begin("wxMenuBar", {{"name", m_functionName, true}});
        if (m_dockable)
            xrc.Value("style", "wxMB_DOCKABLE");
        // The loader takes only menus directly in a menubar; anything else
        // there is an error when the file is loaded.
        for (MenuEntryItem* menu : GetMenus())
            menu->Write(ctx);
        xrc.End();
        out << "\n";
        return true;
    }
    }
    return false;
}

// ---- Menu blocks ---------------------------------------------------------------------------

wxString MenuEntryItem::IdText(CodeLanguage language) const
{
    return IdentifierText(language, m_idName, "(int)MenuIDs.");
}

bool MenuEntryItem::WriteMenuBlock(CodeContext& ctx)
{
    if (!IsMenu())
        return true;
    const CodeLanguage language = ctx.language;
    const MenuForm& form = MenuFormOf(language);
    CodeStream& out = ctx.out;
    const wxString number = NumberText(++ctx.counter);
    WriteCodeTemplate(out, form.menuHead, {{"N", number}, {"tear", m_tearOff ? form.tearOff : form.noTearOff}});

    for (MenuEntryItem* entry : GetEntries()) {
        if (entry->IsMenu()) {
            const int submenu = ctx.counter + 1;
            entry->WriteMenuBlock(ctx);
            WriteCodeTemplate(out, form.submenu,
                                   {{"N", number},
                                    {"id", entry->IdText(language)},
                                    {"label", ctx.Literal(this, entry->GetLabel(), true)},
                                    {"K", NumberText(submenu)},
                                    {"help", ctx.Literal(this, entry->GetHelpText(), false)}});
            continue;
        }
        if (entry->IsSeparator()) {
            WriteCodeTemplate(out, form.separator, {{"N", number}});
            continue;
        }
        wxString text = entry->GetLabel();
        entry->AppendAccelerator(text);
        const wxString id = entry->IdText(language);
        const wxString label = ctx.Literal(this, text, true);
        const wxString help = ctx.Literal(this, entry->GetHelpText(), false);
        BitmapItem* bitmap = entry->GetBitmap();
        if (bitmap && form.bitmapItem) {
            const wxString bitmapNumber = NumberText(++ctx.counter);
            const wxString expression = wxString::Format("%s( %d )", bitmap->GetListName(), bitmap->GetIndex());
            WriteCodeTemplate(out, form.bitmapItem, {{"N", number},
                                                     {"B", bitmapNumber},
                                                     {"id", id},
                                                     {"label", label},
                                                     {"help", help},
                                                     {"bitmap", expression}});
            continue;
        }
        const char* kind = entry->IsCheckItem()   ? form.checkKind
                           : entry->IsRadioItem() ? form.radioKind
                                                  : form.normalKind;
        WriteCodeTemplate(out, form.item,
                               {{"N", number}, {"id", id}, {"label", label}, {"help", help}, {"kind", kind}});
    }
    return true;
}

// ---- Identifier constants ---------------------------------------------------------------------

void MenuEntryItem::WriteIdConstants(CodeContext& ctx)
{
    // C++ and Perl declare an entry before the entries inside it, Python and
    // C# after them.
    const bool ownFirst = ctx.Is(CodeLanguage::Cpp) || ctx.Is(CodeLanguage::Perl);
    if (ownFirst)
        WriteIdentifierConstant(ctx, m_idName, m_idValue);
    for (MenuEntryItem* entry : GetEntries())
        entry->WriteIdConstants(ctx);
    if (!ownFirst)
        WriteIdentifierConstant(ctx, m_idName, m_idValue);
}

bool MenuEntryItem::Write(CodeContext& ctx)
{
    switch (ctx.part) {
    case CodePart::Code:
        return WriteMenuBlock(ctx);
    case CodePart::Declarations:
        WriteIdConstants(ctx);
        return true;
    case CodePart::SourceDeclarations:
        return true;
    case CodePart::Xrc:
        return WriteXrcObject(ctx);
    }
    return false;
}

void MenuEntryItem::CollectStyleNames(wxArrayString& names)
{
    // Generated Perl spells a stock identifier bare, so the file imports it
    // (one wxPerl lacks is written as its value).
    const StockIdentifier* stock = FindStockIdentifier(m_idName);
    if (!IsSeparator() && stock && stock->InPerl() && names.Index(m_idName, true) == wxNOT_FOUND)
        names.Add(m_idName);
    ResourceItem::CollectStyleNames(names);
}

// ---- XRC -----------------------------------------------------------------------------------------

bool MenuEntryItem::WriteXrcObject(CodeContext& ctx)
{
    CodeStream& out = ctx.out;
    XrcObjectWriter xrc(out, ctx.indent);
    if (IsSeparator()) {
        out << Blanks(ctx.indent) << "<object class=\"separator\"/>\n";
        return true;
    }
    xrc.Begin(IsMenu() ? "wxMenu" : "wxMenuItem", {{"name", m_idName}});
    xrc.Line() << "<label>" << XrcText(m_label);
    // The accelerator is escaped as well: a key such as "<" or "&" must not
    // make the file unloadable.
    if (!IsMenu() && !m_shortcutKey.empty())
        out << "\t" << XrcText(GetAccelerator());
    out << "</label>\n";
    if (IsMenu()) {
        if (m_tearOff)
            xrc.Value("style", "wxMENU_TEAROFF");
        for (MenuEntryItem* entry : GetEntries())
            ctx.WriteAt(*entry, xrc.InnerIndent());
    } else {
        if (BitmapItem* bitmap = GetBitmap())
            xrc.Verbatim("bitmap", bitmap->GetXrcPngPath(ctx.options));
        if (IsCheckItem())
            xrc.Value("checkable", "1");
        if (IsRadioItem())
            xrc.Value("radio", "1");
        if (!m_helpText.empty())
            xrc.Text("help", m_helpText);
    }
    xrc.End();
    return true;
}
