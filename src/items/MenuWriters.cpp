// The code writers of menubars and menu entries: a function that builds the
// menubar in C++, Python, C# and Perl, the C++ prototype, the identifier
// constants of the entries and the XRC object.
//
// Item numbers: the menubar is item0; each menu takes the next number when
// its block begins, and in C++, Python and Perl each item with a bitmap
// takes one more. Literals are translated by the container that writes the
// line: the menubar for its menus' titles, a menu for the texts of the
// entries directly inside it.
#include "items/MenuWriters.h"

#include "items/BitmapItem.h"
#include "items/MenuBarItem.h"
#include "items/MenuEntryItem.h"
#include "model/StringLiterals.h"

#include <wx/txtstrm.h>

wxString FillCodeTemplate(const char* text, std::initializer_list<CodeField> fields)
{
    const wxString source(text);
    wxString result;
    result.reserve(source.length() + 32);
    size_t pos = 0;
    while (pos < source.length()) {
        size_t open = source.find('{', pos);
        if (open == wxString::npos) {
            result += source.Mid(pos);
            break;
        }
        result += source.Mid(pos, open - pos);
        size_t close = source.find('}', open + 1);
        const CodeField* field = nullptr;
        if (close != wxString::npos) {
            const wxString name = source.Mid(open + 1, close - open - 1);
            for (const CodeField& candidate : fields)
                if (name == candidate.name)
                    field = &candidate;
        }
        if (field) {
            result += field->value;
            pos = close + 1;
        } else {
            result += '{';
            pos = open + 1;
        }
    }
    return result;
}

bool IsCodeIdentifier(const wxString& name)
{
    if (name.empty() || !(wxIsalpha(name[0]) || name[0] == '_'))
        return false;
    for (wxUniChar c : name)
        if (!(wxIsalnum(c) || c == '_'))
            return false;
    return true;
}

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

const MenuForm kForms[] = {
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

const MenuForm& FormOf(CodeLanguage language)
{
    return kForms[static_cast<int>(language)];
}

wxString Number(int value)
{
    return wxString::Format("%d", value);
}

}  // namespace

// ---- Menubar function -------------------------------------------------------------------

bool MenuBarResourceItem::WriteFunction(CodeLanguage language, wxTextOutputStream& out, int& counter,
                                        wxArrayString& declared)
{
    const MenuForm& form = FormOf(language);
    if (language != CodeLanguage::Cpp) {
        for (MenuEntryItem* entry : GetEntries())
            entry->WriteIdConstants(language, out, declared);
        out << "\n";
    }
    counter = 0;
    out << FillCodeTemplate(form.barHead,
                            {{"F", m_functionName}, {"dock", m_dockable ? form.dockable : form.notDockable}});
    for (MenuEntryItem* menu : GetMenus()) {
        const int number = counter + 1;
        menu->WriteMenuBlock(language, out, counter, declared);
        out << FillCodeTemplate(form.barAppend,
                                {{"K", Number(number)},
                                 {"title", LanguageStringLiteral(language, this, menu->GetLabel(), false)}});
    }
    out << form.barTail;
    return true;
}

bool MenuBarResourceItem::WriteCpp(wxTextOutputStream& out, int& counter)
{
    wxArrayString unused;
    return WriteFunction(CodeLanguage::Cpp, out, counter, unused);
}

bool MenuBarResourceItem::WriteCppHeaderDecls(wxTextOutputStream& out, wxArrayString& declared)
{
    for (MenuEntryItem* entry : GetEntries())
        entry->WriteIdConstants(CodeLanguage::Cpp, out, declared);
    out << "wxMenuBar *" << m_functionName << "();\n\n";
    return true;
}

bool MenuBarResourceItem::WritePython(wxTextOutputStream& out, int& counter, wxArrayString& declared)
{
    return WriteFunction(CodeLanguage::Python, out, counter, declared);
}

bool MenuBarResourceItem::WriteCSharp(wxTextOutputStream& out, int& counter, wxArrayString& declared)
{
    return WriteFunction(CodeLanguage::CSharp, out, counter, declared);
}

bool MenuBarResourceItem::WritePerl(wxTextOutputStream& out, int& counter, wxArrayString& declared)
{
    return WriteFunction(CodeLanguage::Perl, out, counter, declared);
}

bool MenuBarResourceItem::WriteXrc(wxTextOutputStream& out, int indent)
{
    out << "<object class=\"wxMenuBar\" name=\"" << XrcAttributeText(m_functionName) << "\">\n";
    if (m_dockable)
        out << "    <style>wxMB_DOCKABLE</style>\n";
    // The loader takes only menus directly in a menubar; anything else
    // there is an error when the file is loaded.
    for (MenuEntryItem* menu : GetMenus())
        menu->WriteXrc(out, indent);
    out << "</object>\n\n";
    return true;
}

// ---- Menu blocks ---------------------------------------------------------------------------

wxString MenuEntryItem::IdText(CodeLanguage language) const
{
    if (m_idName.empty())
        return "-1";
    bool stock = m_idName.StartsWith("wx");
    switch (language) {
    case CodeLanguage::Cpp: return m_idName;
    case CodeLanguage::Python: return stock ? "wx." + m_idName.Mid(2) : m_idName;
    case CodeLanguage::CSharp: return stock ? "(int)MenuIDs." + m_idName : m_idName;
    case CodeLanguage::Perl: return stock ? m_idName : "$main::" + m_idName;
    }
    return m_idName;
}

bool MenuEntryItem::WriteMenuBlock(CodeLanguage language, wxTextOutputStream& out, int& counter,
                                   wxArrayString& declared)
{
    if (!IsMenu())
        return true;
    const MenuForm& form = FormOf(language);
    const wxString number = Number(++counter);
    out << FillCodeTemplate(form.menuHead, {{"N", number}, {"tear", m_tearOff ? form.tearOff : form.noTearOff}});

    for (MenuEntryItem* entry : GetEntries()) {
        if (entry->IsMenu()) {
            const int submenu = counter + 1;
            entry->WriteMenuBlock(language, out, counter, declared);
            out << FillCodeTemplate(form.submenu,
                                    {{"N", number},
                                     {"id", entry->IdText(language)},
                                     {"label", LanguageStringLiteral(language, this, entry->GetLabel(), true)},
                                     {"K", Number(submenu)},
                                     {"help", LanguageStringLiteral(language, this, entry->GetHelpText(), false)}});
            continue;
        }
        if (entry->IsSeparator()) {
            out << FillCodeTemplate(form.separator, {{"N", number}});
            continue;
        }
        wxString text = entry->GetLabel();
        entry->AppendAccelerator(text);
        const wxString id = entry->IdText(language);
        const wxString label = LanguageStringLiteral(language, this, text, true);
        const wxString help = LanguageStringLiteral(language, this, entry->GetHelpText(), false);
        BitmapItem* bitmap = entry->GetBitmap();
        if (bitmap && form.bitmapItem) {
            const wxString bitmapNumber = Number(++counter);
            const wxString expression = wxString::Format("%s( %d )", bitmap->GetListName(), bitmap->GetIndex());
            out << FillCodeTemplate(form.bitmapItem, {{"N", number},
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
        out << FillCodeTemplate(form.item,
                                {{"N", number}, {"id", id}, {"label", label}, {"help", help}, {"kind", kind}});
    }
    return true;
}

bool MenuEntryItem::WriteCpp(wxTextOutputStream& out, int& counter)
{
    wxArrayString unused;
    return WriteMenuBlock(CodeLanguage::Cpp, out, counter, unused);
}

bool MenuEntryItem::WritePython(wxTextOutputStream& out, int& counter, wxArrayString& declared)
{
    return WriteMenuBlock(CodeLanguage::Python, out, counter, declared);
}

bool MenuEntryItem::WriteCSharp(wxTextOutputStream& out, int& counter, wxArrayString& declared)
{
    return WriteMenuBlock(CodeLanguage::CSharp, out, counter, declared);
}

bool MenuEntryItem::WritePerl(wxTextOutputStream& out, int& counter, wxArrayString& declared)
{
    return WriteMenuBlock(CodeLanguage::Perl, out, counter, declared);
}

// ---- Identifier constants ---------------------------------------------------------------------

void MenuEntryItem::WriteIdConstants(CodeLanguage language, wxTextOutputStream& out, wxArrayString& declared)
{
    // C++ and Perl declare an entry before the entries inside it, Python and
    // C# after them.
    const bool ownFirst = language == CodeLanguage::Cpp || language == CodeLanguage::Perl;
    auto writeOwn = [&] {
        int value = 0;
        if (DeclareIdentifier(declared, m_idName, m_idValue, value))
            out << IdentifierConstantLine(language, m_idName, value);
    };
    if (ownFirst)
        writeOwn();
    for (MenuEntryItem* entry : GetEntries())
        entry->WriteIdConstants(language, out, declared);
    if (!ownFirst)
        writeOwn();
}

bool MenuEntryItem::WriteCppHeaderDecls(wxTextOutputStream& out, wxArrayString& declared)
{
    WriteIdConstants(CodeLanguage::Cpp, out, declared);
    return true;
}

bool MenuEntryItem::WritePythonIds(wxTextOutputStream& out, wxArrayString& declared)
{
    WriteIdConstants(CodeLanguage::Python, out, declared);
    return true;
}

bool MenuEntryItem::WriteCSharpIds(wxTextOutputStream& out, wxArrayString& declared)
{
    WriteIdConstants(CodeLanguage::CSharp, out, declared);
    return true;
}

bool MenuEntryItem::WritePerlIds(wxTextOutputStream& out, wxArrayString& declared)
{
    WriteIdConstants(CodeLanguage::Perl, out, declared);
    return true;
}

void MenuEntryItem::CollectStyleNames(wxArrayString& names)
{
    // Generated Perl spells a stock identifier bare, so the file imports it.
    if (!IsSeparator() && m_idName.StartsWith("wx") && IsCodeIdentifier(m_idName) &&
        names.Index(m_idName, true) == wxNOT_FOUND)
        names.Add(m_idName);
    ResourceItem::CollectStyleNames(names);
}

// ---- XRC -----------------------------------------------------------------------------------------

bool MenuEntryItem::WriteXrc(wxTextOutputStream& out, int indent)
{
    const wxString at = Blanks(indent);
    if (IsSeparator()) {
        out << at << "<object class=\"separator\"/>\n";
        return true;
    }
    out << at << "<object class=\"" << (IsMenu() ? "wxMenu" : "wxMenuItem") << "\"";
    if (!m_idName.empty())
        out << " name=\"" << XrcAttributeText(m_idName) << "\"";
    out << ">\n";
    out << at << "    <label>" << WriteXrcText(this, m_label, true);
    // The accelerator is escaped as well: a key such as "<" or "&" must not
    // make the file unloadable.
    if (!IsMenu() && !m_shortcutKey.empty())
        out << "\t" << WriteXrcText(this, GetAccelerator(), true);
    out << "</label>\n";
    if (IsMenu()) {
        if (m_tearOff)
            out << at << "    <style>wxMENU_TEAROFF</style>\n";
        for (MenuEntryItem* entry : GetEntries())
            entry->WriteXrc(out, indent + 4);
    } else {
        if (BitmapItem* bitmap = GetBitmap())
            out << at << "    <bitmap>" << WriteXrcEntryText(this, bitmap->GetPngPath()) << "</bitmap>\n";
        if (IsCheckItem())
            out << at << "    <checkable>1</checkable>\n";
        if (IsRadioItem())
            out << at << "    <radio>1</radio>\n";
        if (!m_helpText.empty())
            out << at << "    <help>" << WriteXrcText(this, m_helpText, true) << "</help>\n";
    }
    out << at << "</object>\n";
    return true;
}
