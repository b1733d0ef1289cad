// The code a sizer writes: the creation of its toolkit sizer (and of the
// static box of a static-box sizer), then for each child the child's own
// creation code and the line that adds it to the sizer. Spacers write
// nothing themselves; the sizer writes their whole add line.
//
// Numbering: on entry the counter holds the sizer's own number. A static box
// takes the next number, then every child but a spacer takes one more before
// its own writer runs; nested elements number on from there.
#include "items/SizerItem.h"

#include "items/SpacerItem.h"
#include "items/WindowItem.h"
#include "items/WindowWriters.h"
#include "model/StringLiterals.h"

#include <wx/txtstrm.h>

namespace {

// ---- Language tokens ----------------------------------------------------------

struct SizerTokens
{
    const char* indent;         // in front of every statement
    const char* variable;       // before the number
    const char* member;         // between the variable and a member
    const char* statementEnd;
    const char* parent;         // the parent window argument
    const char* create;         // up to the arguments; %C class, %V variable
    const char* afterCreation;  // the blank line after the sizer's creation
    const char* variableLine;   // %N the sizer's variable name, %V "item" N; null: none
    const char* addSpacer;      // %W width, %H height
    const char* orientation;    // in front of VERTICAL and HORIZONTAL
};

const SizerTokens kTokens[] = {
    // C++
    {"    ", "item", "->", ";\n", "parent", "%C *%V = new %C( ", "\n", "    %N = %V;\n", "Add( %W, %H, ", "wx"},
    // Python
    {"    ", "item", ".", "\n", "parent", "%V = %C( ", "    \n", "    parent.%N = %V\n", "Add( [ %W, %H ] , ",
     "wx."},
    // C#: the output ignores the sizer's variable.
    {"        ", "item", ".", ";\n", "parent", "%C %V = new %C( ", "    \n", nullptr, "Add( %W, %H, ",
     "Orientation.wx"},
    // Perl: the parent window is the function's first argument.
    {"    ", "$item", "->", ";\n", "$_[0]", "my( %V ) = %C->new( ", "    \n", "    $_[0]->{%N} = %V;\n",
     "AddSpace( %W, %H, ", "wx"},
};

const SizerTokens& Tokens(CodeLanguage language)
{
    return kTokens[static_cast<int>(language)];
}

wxString Variable(CodeLanguage language, int number)
{
    return wxString::Format("%s%d", Tokens(language).variable, number);
}

// "    wxBoxSizer *item0 = new wxBoxSizer( " args " );\n" in C++.
void WriteCreate(wxTextOutputStream& out, CodeLanguage language, const ClassNames& cls, int number,
                 const wxString& args)
{
    const SizerTokens& t = Tokens(language);
    wxString line = t.create;
    line.Replace("%C", cls.For(language));
    line.Replace("%V", Variable(language, number));
    out << t.indent << line << args << " )" << t.statementEnd;
}

// "    item0->" member ";\n" in C++.
void WriteCall(wxTextOutputStream& out, CodeLanguage language, int number, const wxString& member)
{
    const SizerTokens& t = Tokens(language);
    out << t.indent << Variable(language, number) << t.member << member << t.statementEnd;
}

bool IsNotebook(const ResourceItem* child)
{
    return child->GetSubKind() == desControl && child->GetControlKind() == desNotebook;
}

bool WriteChild(CodeLanguage language, ResourceItem* child, wxTextOutputStream& out, int& counter,
                wxArrayString& declared)
{
    switch (language) {
    case CodeLanguage::Cpp: return child->WriteCpp(out, counter);
    case CodeLanguage::Python: return child->WritePython(out, counter, declared);
    case CodeLanguage::CSharp: return child->WriteCSharp(out, counter, declared);
    case CodeLanguage::Perl: return child->WritePerl(out, counter, declared);
    }
    return false;
}

// The names of the flag text, tested in this order. The minimum-size flag
// (0x100000) is kept in the document but never written: wxWidgets 3.2 no
// longer has it.
struct FlagName
{
    int bits;          // all of these set
    int excludedBy;    // unless a composite name before it was written
    const char* name;
    const char* csharpPrefix;
};

const FlagName kFlagNames[] = {
    {SizerFixedMinSize, 0, "FIXED_MINSIZE", "Stretch."},
    {SizerGrow, 0, "GROW", "Stretch."},
    {SizerAlignRight, 0, "ALIGN_RIGHT", "Alignment."},
    {SizerAlignBottom, 0, "ALIGN_BOTTOM", "Alignment."},
    {SizerAlignCenter, 0, "ALIGN_CENTER", "Alignment."},
    {SizerAlignCenterHorizontal, SizerAlignCenter, "ALIGN_CENTER_HORIZONTAL", "Alignment."},
    {SizerAlignCenterVertical, SizerAlignCenter, "ALIGN_CENTER_VERTICAL", "Alignment."},
    {SizerAll, 0, "ALL", "Direction."},
    {SizerLeft, SizerAll, "LEFT", "Direction."},
    {SizerRight, SizerAll, "RIGHT", "Direction."},
    {SizerTop, SizerAll, "TOP", "Direction."},
    {SizerBottom, SizerAll, "BOTTOM", "Direction."},
    {SizerShaped, 0, "SHAPED", "Stretch."},
};

}  // namespace

// ---- Flag text and label font ----------------------------------------------------

wxString SizerItem::SizerFlagsText(int flags, bool csharp, bool python)
{
    wxString text;
    for (const FlagName& f : kFlagNames) {
        if ((flags & f.bits) != f.bits)
            continue;
        if (f.excludedBy && (flags & f.excludedBy) == f.excludedBy)
            continue;
        if (!text.empty())
            text << "|";
        if (csharp)
            text << f.csharpPrefix;
        text << (python ? "wx." : "wx") << f.name;
    }
    return text.empty() ? wxString("0") : text;
}

void SizerItem::WriteSizerFlags(wxTextOutputStream& out, const SizerChildItem& child, bool csharp,
                                bool python) const
{
    out << SizerFlagsText(child.GetFlags(), csharp, python);
}

namespace {

// The slant and weight of a font style name; any name but wxBOLD and
// wxITALIC is a normal font.
void LabelFontStyle(const wxString& styleName, const char** slant, const char** weight)
{
    *slant = styleName == "wxITALIC" ? "wxITALIC" : "wxNORMAL";
    *weight = styleName == "wxBOLD" ? "wxBOLD" : "wxNORMAL";
}

}  // namespace

void SizerItem::WriteLabelFontCpp(wxTextOutputStream& out, int box) const
{
    if (!customFont)
        return;
    const char *slant, *weight;
    LabelFontStyle(fontStyle, &slant, &weight);
    WriteCall(out, CodeLanguage::Cpp, box,
              wxString::Format("SetFont( wxFont( %d, %s, %s, %s ) )", fontSize, fontFamily, slant, weight));
}

void SizerItem::WriteLabelFontPython(wxTextOutputStream& out, int box) const
{
    if (!customFont)
        return;
    const char *slant, *weight;
    LabelFontStyle(fontStyle, &slant, &weight);
    wxString family = fontFamily;
    family.Replace("wx", "wx.");
    WriteCall(out, CodeLanguage::Python, box,
              wxString::Format("SetFont( wx.Font( %d, %s, wx.%s, wx.%s ) )", fontSize, family,
                               wxString(slant).Mid(2), wxString(weight).Mid(2)));
}

void SizerItem::WriteLabelFontCSharp(wxTextOutputStream& out, int box) const
{
    if (!customFont)
        return;
    const char *slant, *weight;
    LabelFontStyle(fontStyle, &slant, &weight);
    WriteCall(out, CodeLanguage::CSharp, box,
              wxString::Format("Font = new wx.Font( %d, wx.FontFamily.%s, wx.FontStyle.%s, wx.FontWeight.%s )",
                               fontSize, fontFamily, slant, weight));
}

// ---- C++, Python, C# and Perl ---------------------------------------------------------

void SizerItem::WriteCreation(CodeLanguage language, wxTextOutputStream& out, int number, int box) const
{
    const SizerTokens& t = Tokens(language);
    auto orientation = [&](bool vertical) {
        return wxString(t.orientation) + (vertical ? "VERTICAL" : "HORIZONTAL");
    };
    // The grid form: C++ has a three-value form for fixed columns.
    auto gridArgs = [&]() {
        wxString args;
        if (fixedColumns && language == CodeLanguage::Cpp)
            args << columns << ", ";
        else if (fixedColumns)
            args << "0, " << columns << ", ";
        else
            args << rows << ", 0, ";
        args << vgap << ", " << hgap;
        return args;
    };

    switch (GetSubKind()) {
    case desVBoxSizer:
    case desHBoxSizer:
        WriteCreate(out, language, "wxBoxSizer", number, orientation(IsVertical()));
        break;
    case desVStaticBoxSizer:
    case desHStaticBoxSizer:
        WriteCreate(out, language, "wxStaticBox", box,
                    wxString(t.parent) + ", -1, " + LanguageStringLiteral(language, this, label, false));
        switch (language) {
        case CodeLanguage::Cpp: WriteLabelFontCpp(out, box); break;
        case CodeLanguage::Python: WriteLabelFontPython(out, box); break;
        case CodeLanguage::CSharp: WriteLabelFontCSharp(out, box); break;
        case CodeLanguage::Perl: WriteLabelFontPerl(out, box); break;
        }
        WriteCreate(out, language, "wxStaticBoxSizer", number,
                    Variable(language, box) + ", " + orientation(IsVertical()));
        break;
    case desGridSizer:
        WriteCreate(out, language, "wxGridSizer", number, gridArgs());
        break;
    case desFlexGridSizer:
        WriteCreate(out, language, "wxFlexGridSizer", number, gridArgs());
        for (int index : growableColumns)
            WriteCall(out, language, number, wxString::Format("AddGrowableCol( %d )", index));
        for (int index : growableRows)
            WriteCall(out, language, number, wxString::Format("AddGrowableRow( %d )", index));
        break;
    default:
        break;
    }
}

bool SizerItem::WriteCode(CodeLanguage language, wxTextOutputStream& out, int& counter, wxArrayString& declared)
{
    const SizerTokens& t = Tokens(language);
    const int number = counter;
    int box = -1;
    if (IsStaticBoxKind())
        box = ++counter;
    WriteCreation(language, out, number, box);

    if (WritesVariable() && t.variableLine) {
        wxString line = t.variableLine;
        line.Replace("%N", GetVariableName());
        line.Replace("%V", Variable(language, number));
        out << line;
    }
    out << t.afterCreation;

    const bool csharp = language == CodeLanguage::CSharp;
    const bool python = language == CodeLanguage::Python;
    for (ResourceItem* child : GetChildren()) {
        auto* element = dynamic_cast<SizerChildItem*>(child);
        if (!element)
            continue;
        wxString layout = wxString::Format("%d, %s, %d )", element->GetProportion(),
                                           SizerFlagsText(element->GetFlags(), csharp, python),
                                           element->GetBorder());
        if (auto* spacer = dynamic_cast<SpacerItem*>(child)) {
            // Spacers take no number.
            wxString add = t.addSpacer;
            add.Replace("%W", wxString::Format("%d", spacer->GetWidth()));
            add.Replace("%H", wxString::Format("%d", spacer->GetHeight()));
            WriteCall(out, language, number, add + layout);
            out << "\n";
            continue;
        }
        auto* control = dynamic_cast<WindowItem*>(child);
        if (!control && !dynamic_cast<SizerItem*>(child))
            continue;
        const int childNumber = ++counter;
        WriteChild(language, child, out, counter, declared);
        // A control the language has no class for creates no variable; its
        // number stays taken, but no line may name it.
        if (control && !control->CreatesVariable(language))
            continue;
        // A notebook writes its own settings with its pages.
        if (control && !IsNotebook(child))
            control->WriteAttributes(language, out, childNumber);
        // Perl adds windows with their own method; sizers and notebooks
        // through Add.
        const char* add = language == CodeLanguage::Perl && control && !IsNotebook(child) ? "AddWindow( " : "Add( ";
        WriteCall(out, language, number, add + Variable(language, childNumber) + ", " + layout);
        out << "\n";
    }
    return true;
}

bool SizerItem::WriteCpp(wxTextOutputStream& out, int& counter)
{
    // The C++ writers of controls take no list of declared names.
    wxArrayString unused;
    return WriteCode(CodeLanguage::Cpp, out, counter, unused);
}

bool SizerItem::WritePython(wxTextOutputStream& out, int& counter, wxArrayString& declared)
{
    return WriteCode(CodeLanguage::Python, out, counter, declared);
}

bool SizerItem::WriteCSharp(wxTextOutputStream& out, int& counter, wxArrayString& declared)
{
    return WriteCode(CodeLanguage::CSharp, out, counter, declared);
}

bool SizerItem::WritePerl(wxTextOutputStream& out, int& counter, wxArrayString& declared)
{
    return WriteCode(CodeLanguage::Perl, out, counter, declared);
}

// ---- C++ declarations ------------------------------------------------------------------

bool SizerItem::WriteCppHeaderDecls(wxTextOutputStream& out, wxArrayString& declared)
{
    if (WritesVariable())
        out << "extern wxSizer *" << GetVariableName() << ";\n";
    return ResourceItem::WriteCppHeaderDecls(out, declared);
}

bool SizerItem::WriteCppSourceDecls(wxTextOutputStream& out)
{
    if (WritesVariable())
        out << "wxSizer *" << GetVariableName() << ";\n";
    return ResourceItem::WriteCppSourceDecls(out);
}

// ---- XRC ----------------------------------------------------------------------------------

bool SizerItem::WriteXrc(wxTextOutputStream& out, int indent)
{
    const wxString at = Blanks(indent);
    const wxString inner = Blanks(indent + 4);
    wxString name;
    if (WritesVariable())
        name << " name=\"" << XrcAttributeText(GetVariableName()) << "\"";
    const char* orient = IsVertical() ? "wxVERTICAL" : "wxHORIZONTAL";
    auto gridLines = [&]() {
        if (fixedColumns)
            out << inner << "<cols>" << columns << "</cols>\n" << inner << "<rows>0</rows>\n";
        else
            out << inner << "<cols>0</cols>\n" << inner << "<rows>" << rows << "</rows>\n";
        out << inner << "<vgap>" << vgap << "</vgap>\n" << inner << "<hgap>" << hgap << "</hgap>\n";
    };
    auto indexList = [](const std::vector<int>& indices) {
        wxString text;
        for (int index : indices)
            text << (text.empty() ? "" : ",") << index;
        return text;
    };

    switch (GetSubKind()) {
    case desVBoxSizer:
    case desHBoxSizer:
        out << at << "<object class=\"wxBoxSizer\"" << name << ">\n";
        out << inner << "<orient>" << orient << "</orient>\n";
        break;
    case desVStaticBoxSizer:
    case desHStaticBoxSizer:
        out << at << "<object class=\"wxStaticBoxSizer\"" << name << ">\n";
        out << inner << "<orient>" << orient << "</orient>\n";
        out << inner << "<label>" << WriteXrcText(this, label, true) << "</label>\n";
        break;
    case desGridSizer:
        out << at << "<object class=\"wxGridSizer\"" << name << ">\n";
        gridLines();
        break;
    case desFlexGridSizer:
        out << at << "<object class=\"wxFlexGridSizer\"" << name << ">\n";
        gridLines();
        if (!growableColumns.empty())
            out << inner << "<growablecols>" << indexList(growableColumns) << "</growablecols>\n";
        if (!growableRows.empty())
            out << inner << "<growablerows>" << indexList(growableRows) << "</growablerows>\n";
        break;
    default:
        return false;
    }

    for (ResourceItem* child : GetChildren()) {
        auto* element = dynamic_cast<SizerChildItem*>(child);
        if (!element)
            continue;
        bool spacer = dynamic_cast<SpacerItem*>(child) != nullptr;
        out << inner << (spacer ? "<object class=\"spacer\">\n" : "<object class=\"sizeritem\">\n");
        if (element->GetProportion() > 0)
            out << inner << "    <option>" << element->GetProportion() << "</option>\n";
        // Flags that name nothing (only bits without a name) would load as an
        // unknown style "0"; the element is left out instead.
        wxString flags = SizerFlagsText(element->GetFlags(), false, false);
        if (element->GetFlags() != 0 && flags != "0")
            out << inner << "    <flag>" << flags << "</flag>\n";
        if (element->GetBorder() > 0)
            out << inner << "    <border>" << element->GetBorder() << "</border>\n";
        child->WriteXrc(out, indent + (spacer ? 12 : 8));
        out << inner << "</object>\n";
    }
    out << at << "</object>\n";
    return true;
}
