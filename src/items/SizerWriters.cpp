// The code a sizer writes: the creation of its toolkit sizer (and of the
// static box of a static-box sizer), then for each child the child's own
// creation code and the line that adds it to the sizer. Spacers write
// nothing themselves; the sizer writes their whole add line.
//
// Numbering: on entry the counter holds the sizer's own number. A static box
// takes the next number, then every child but a spacer takes one more before
// its own writer runs; nested elements number on from there.
#include "items/SizerItem.h"

#include "codegen/CodeStream.h"
#include "items/SpacerItem.h"
#include "items/WindowItem.h"
#include "items/WindowWriters.h"
#include "model/CodeNames.h"

#include <wx/intl.h>

#include <set>
#include <string_view>

namespace {

bool IsNotebook(const ResourceItem* child)
{
    return child->GetSubKind() == desControl && child->GetControlKind() == desNotebook;
}

// What a child of a sizer is, read from its stored type: every element's
// class comes from the same kind row as its type (the factory refuses a
// record whose type and tag disagree, and each element sets its own type),
// so the type names the class without a run-time type lookup per child.
enum class Entry { Other, Spacer, Control, Sizer };

Entry EntryOf(const ResourceItem* child)
{
    if (child->GetKind() != desElement)
        return Entry::Other;
    if (child->GetSubKind() == desSpace)
        return Entry::Spacer;
    if (child->GetSubKind() == desControl)
        return Entry::Control;
    return child->IsSizer() ? Entry::Sizer : Entry::Other;
}

// The names of the flag text, tested in this order. The minimum-size flag
// (0x100000) is kept in the document but never written: wxWidgets 3.2 no
// longer has it.
struct FlagName
{
    int bits;          // all of these set
    int excludedBy;    // unless a composite name before it was written
    std::string_view name;          // as C++ and Perl spell it
    std::string_view csharpPrefix;
};

constexpr FlagName kFlagNames[] = {
    {SizerFixedMinSize, 0, "wxFIXED_MINSIZE", "Stretch."},
    {SizerGrow, 0, "wxGROW", "Stretch."},
    {SizerAlignRight, 0, "wxALIGN_RIGHT", "Alignment."},
    {SizerAlignBottom, 0, "wxALIGN_BOTTOM", "Alignment."},
    {SizerAlignCenter, 0, "wxALIGN_CENTER", "Alignment."},
    {SizerAlignCenterHorizontal, SizerAlignCenter, "wxALIGN_CENTER_HORIZONTAL", "Alignment."},
    {SizerAlignCenterVertical, SizerAlignCenter, "wxALIGN_CENTER_VERTICAL", "Alignment."},
    {SizerAll, 0, "wxALL", "Direction."},
    {SizerLeft, SizerAll, "wxLEFT", "Direction."},
    {SizerRight, SizerAll, "wxRIGHT", "Direction."},
    {SizerTop, SizerAll, "wxTOP", "Direction."},
    {SizerBottom, SizerAll, "wxBOTTOM", "Direction."},
    {SizerShaped, 0, "wxSHAPED", "Stretch."},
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
            text << wxS('|');
        if (python)
            text << wxS("wx.") << AsciiText(f.name.data() + 2, f.name.size() - 2);
        else if (csharp)
            text << AsciiText(f.csharpPrefix.data(), f.csharpPrefix.size()) << AsciiText(f.name.data(), f.name.size());
        else
            text << AsciiText(f.name.data(), f.name.size());
    }
    return text.empty() ? wxString(wxS("0")) : text;
}

namespace {

// Whether the name applies to the flags.
bool Applies(const FlagName& f, int flags)
{
    return (flags & f.bits) == f.bits && !(f.excludedBy && (flags & f.excludedBy) == f.excludedBy);
}

bool AnyFlagName(int flags)
{
    for (const FlagName& f : kFlagNames)
        if (Applies(f, flags))
            return true;
    return false;
}

}  // namespace

bool SizerItem::WriteSizerFlags(CodeStream& out, int flags, bool csharp, bool python)
{
    bool any = false;
    for (const FlagName& f : kFlagNames) {
        if (!Applies(f, flags))
            continue;
        if (any)
            out << '|';
        any = true;
        if (python)
            out << "wx." << f.name.substr(2);
        else if (csharp)
            out << f.csharpPrefix << f.name;
        else
            out << f.name;
    }
    if (!any)
        out << '0';
    return any;
}

int SizerItem::WrittenFlags(int flags) const
{
    constexpr int across[2] = {SizerAlignBottom | SizerAlignCenterVertical, SizerAlignRight | SizerAlignCenterHorizontal};
    constexpr int ends[2] = {SizerAlignBottom, SizerAlignRight};
    constexpr int centres[2] = {SizerAlignCenterVertical, SizerAlignCenterHorizontal};
    const bool grid = GetSubKind() == desGridSizer || GetSubKind() == desFlexGridSizer;

    // A shaped entry already fills what its ratio allows; wxGROW beside it
    // asserts as soon as the entry has a proportion.
    if (flags & SizerShaped)
        flags &= ~SizerGrow;
    // An entry that grows has no room left to align in.
    if (flags & SizerGrow) {
        if (!grid)
            flags &= ~(across[0] | across[1]);
        else if ((flags & across[0]) && (flags & across[1]))
            flags &= ~(across[0] | across[1]);
    }
    // Of a centre and an end alignment in one direction, the one the sizer
    // honours stays: the end in a box, the centre in a grid.
    for (int d = 0; d < 2; ++d)
        if ((flags & ends[d]) && (flags & centres[d]))
            flags &= grid ? ~ends[d] : ~centres[d];
    if (grid)
        return flags;
    // A box ignores alignment along its own direction; wxALIGN_CENTER (both
    // centres) is the one form 3.2 still takes there.
    const int along = IsVertical() ? 0 : 1;
    flags &= ~ends[along];
    if ((flags & SizerAlignCenter) != SizerAlignCenter)
        flags &= ~centres[along];
    return flags;
}

// ---- C++, Python, C# and Perl ---------------------------------------------------------

void SizerItem::WriteCreation(CodeContext& ctx, int number, int box) const
{
    const CodeLanguage language = ctx.language;
    const LanguageTokens& t = ctx.Tokens();
    auto create = [&](const char* cls, const wxString& args) {
        CreationLine(ctx, this, number, ClassNames(cls).In(language), false).Arg(args).End();
    };
    auto orientation = [&](bool vertical) {
        return AsciiText(t.orientation.data(), t.orientation.size()) + (vertical ? "VERTICAL" : "HORIZONTAL");
    };
    auto boxArgs = [&](CreationLine& line) { line.Next() << t.orientation << (IsVertical() ? "VERTICAL" : "HORIZONTAL"); };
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
    case desHBoxSizer: {
        CreationLine line(ctx, this, number, ClassNames("wxBoxSizer").In(language), false);
        boxArgs(line);
        line.End();
        break;
    }
    case desVStaticBoxSizer:
    case desHStaticBoxSizer:
        // The box's creation line names its parent itself.
        CreationLine(ctx, this, box, ClassNames("wxStaticBox").In(language)).Arg("-1").Text(label).End();
        if (customFont) {
            const wxString font = FontCall(language, fontSize, fontFamily, fontStyle);
            if (!font.empty())
                WriteCall(ctx, box, font);
        }
        create("wxStaticBoxSizer", ItemVariable(language, box) + ", " + orientation(IsVertical()));
        break;
    case desGridSizer:
        create("wxGridSizer", gridArgs());
        break;
    case desFlexGridSizer:
        create("wxFlexGridSizer", gridArgs());
        for (int index : WrittenGrowables(false)) {
            StartStatement(ctx, number) << "AddGrowableCol( " << index << " )";
            EndStatement(ctx);
        }
        for (int index : WrittenGrowables(true)) {
            StartStatement(ctx, number) << "AddGrowableRow( " << index << " )";
            EndStatement(ctx);
        }
        break;
    default:
        break;
    }
}

bool SizerItem::WriteCode(CodeContext& ctx)
{
    const CodeLanguage language = ctx.language;
    const LanguageTokens& t = ctx.Tokens();
    CodeStream& out = ctx.out;
    const int number = ctx.counter;
    int box = -1;
    if (IsStaticBoxKind())
        box = ++ctx.counter;
    WriteCreation(ctx, number, box);

    if (WritesVariable() && !t.sizerVariable.IsNull()) {
        WriteCodeTemplate(out, t.sizerVariable, [&](std::string_view field, CodeStream& o) {
            if (field == "name")
                o << GetVariableName();
            else if (field == "var")
                WriteItemVariable(o, language, number);
            else
                return false;
            return true;
        });
    }
    out << t.sizerAfterCreation;

    const bool csharp = language == CodeLanguage::CSharp;
    const bool python = language == CodeLanguage::Python;
    // ", " proportion ", " flags ", " border " )": the end of every add call.
    auto layout = [&](const SizerChildItem& element) {
        out << element.GetProportion() << ", ";
        WriteSizerFlags(out, WrittenFlags(element.GetFlags()), csharp, python);
        out << ", " << element.GetBorder() << " )";
    };
    for (ResourceItem* child : GetChildren()) {
        const Entry entry = EntryOf(child);
        if (entry == Entry::Other)
            continue;
        const auto* element = static_cast<const SizerChildItem*>(child);
        if (entry == Entry::Spacer) {
            const auto* spacer = static_cast<const SpacerItem*>(child);
            // Spacers take no number.
            StartStatement(ctx, number);
            WriteCodeTemplate(out, t.addSpacer, [&](std::string_view field, CodeStream& o) {
                if (field == "width")
                    o << spacer->GetWidth();
                else if (field == "height")
                    o << spacer->GetHeight();
                else
                    return false;
                return true;
            });
            layout(*element);
            EndStatement(ctx);
            out << "\n";
            continue;
        }
        const auto* control = entry == Entry::Control ? static_cast<const WindowItem*>(child) : nullptr;
        const int childNumber = ++ctx.counter;
        child->Write(ctx);
        // A control the language has no class for creates no variable; its
        // number stays taken, but no line may name it.
        if (control && !control->CreatesVariable(language))
            continue;
        // A notebook writes its own settings with its pages.
        if (control && !IsNotebook(child))
            control->WriteAttributes(ctx, childNumber);
        // Perl adds windows with their own method; sizers and notebooks
        // through Add.
        const char* add = language == CodeLanguage::Perl && control && !IsNotebook(child) ? "AddWindow( " : "Add( ";
        StartStatement(ctx, number) << add;
        WriteItemVariable(out, language, childNumber);
        out << ", ";
        layout(*element);
        EndStatement(ctx);
        out << "\n";
    }
    return true;
}

// ---- Names and growables ----------------------------------------------------------------

int SizerItem::EntryCount() const
{
    int entries = 0;
    for (const ResourceItem* child : GetChildren())
        if (EntryOf(child) != Entry::Other)
            ++entries;
    return entries;
}

int SizerItem::GridExtent(bool fixedColumns, int columns, int rows, int entries, bool ofRows)
{
    const int fixed = fixedColumns ? columns : rows;
    if (fixedColumns != ofRows)
        return std::max(fixed, 0);
    // The toolkit fills the fixed direction first.
    return fixed > 0 ? (entries + fixed - 1) / fixed : 0;
}

wxString SizerItem::GrowableFault(const std::vector<int>& indices, int extent, bool ofRows)
{
    std::set<int> seen;
    for (int index : indices) {
        if (index < 0 || index >= extent) {
            if (extent <= 0)
                return ofRows ? wxString::Format(_("The growable row %d lies outside the grid, which has no rows."),
                                                 index)
                              : wxString::Format(_("The growable column %d lies outside the grid, which has no "
                                                   "columns."),
                                                 index);
            if (ofRows)
                return wxString::Format(wxPLURAL("The growable row %d lies outside the grid, which has %d row "
                                                 "(0 to %d).",
                                                 "The growable row %d lies outside the grid, which has %d rows "
                                                 "(0 to %d).",
                                                 extent),
                                        index, extent, extent - 1);
            return wxString::Format(wxPLURAL("The growable column %d lies outside the grid, which has %d column "
                                             "(0 to %d).",
                                             "The growable column %d lies outside the grid, which has %d columns "
                                             "(0 to %d).",
                                             extent),
                                    index, extent, extent - 1);
        }
        if (!seen.insert(index).second)
            return ofRows ? wxString::Format(_("The growable row %d is given twice."), index)
                          : wxString::Format(_("The growable column %d is given twice."), index);
    }
    return wxString();
}

std::vector<int> SizerItem::WrittenGrowables(bool ofRows) const
{
    const std::vector<int>& stored = ofRows ? growableRows : growableColumns;
    if (GetSubKind() != desFlexGridSizer || stored.empty())
        return {};
    const int extent = GridExtent(fixedColumns, columns, rows, EntryCount(), ofRows);
    std::vector<int> written;
    std::set<int> seen;
    for (int index : stored)
        if (index >= 0 && index < extent && seen.insert(index).second)
            written.push_back(index);
    return written;
}

void SizerItem::VisitCodeNames(CodeNameVisitor& visitor) const
{
    if (WritesVariable())
        visitor.Name(*this, CodeNameKind::VariableName, GetVariableName(), -1);
    if (IsStaticBoxKind() && customFont && !IsKnownFontFamily(fontFamily))
        visitor.UnknownToolkitName(*this, _("font family"), fontFamily);
    if (GetSubKind() == desFlexGridSizer) {
        const int entries = EntryCount();
        for (bool ofRows : {false, true}) {
            const std::vector<int>& stored = ofRows ? growableRows : growableColumns;
            const wxString fault =
                GrowableFault(stored, GridExtent(fixedColumns, columns, rows, entries, ofRows), ofRows);
            if (!fault.empty())
                visitor.LeftOut(*this, wxString::Format(_("In %s: %s It is left out of the generated code."),
                                                        DescribeItem(*this), fault));
        }
    }
    ResourceItem::VisitCodeNames(visitor);
}

bool SizerItem::Write(CodeContext& ctx)
{
    switch (ctx.part) {
    case CodePart::Code:
        return WriteCode(ctx);
    case CodePart::Declarations:
        if (ctx.Is(CodeLanguage::Cpp) && WritesVariable())
            ctx.out << "extern wxSizer *" << GetVariableName() << ";\n";
        return ResourceItem::Write(ctx);
    case CodePart::SourceDeclarations:
        if (WritesVariable())
            ctx.out << "wxSizer *" << GetVariableName() << ";\n";
        return ResourceItem::Write(ctx);
    case CodePart::Xrc:
        return WriteXrcObject(ctx);
    }
    return false;
}

// ---- XRC ----------------------------------------------------------------------------------

bool SizerItem::WriteXrcObject(CodeContext& ctx)
{
    auto indexList = [](const std::vector<int>& indices) {
        wxString text;
        for (int index : indices)
            text << (text.empty() ? "" : ",") << index;
        return text;
    };
    const char* xrcClass = nullptr;
    switch (GetSubKind()) {
    case desVBoxSizer:
    case desHBoxSizer: xrcClass = "wxBoxSizer"; break;
    case desVStaticBoxSizer:
    case desHStaticBoxSizer: xrcClass = "wxStaticBoxSizer"; break;
    case desGridSizer: xrcClass = "wxGridSizer"; break;
    case desFlexGridSizer: xrcClass = "wxFlexGridSizer"; break;
    default: return false;
    }

    XrcObjectWriter xrc(ctx.out, ctx.indent);
    xrc.Begin(xrcClass, {{"name", WritesVariable() ? GetVariableName() : wxString()}});
    if (GetSubKind() == desGridSizer || GetSubKind() == desFlexGridSizer) {
        xrc.Value("cols", fixedColumns ? columns : 0).Value("rows", fixedColumns ? 0 : rows);
        xrc.Value("vgap", vgap).Value("hgap", hgap);
        const std::vector<int> columnsWritten = WrittenGrowables(false);
        const std::vector<int> rowsWritten = WrittenGrowables(true);
        if (!columnsWritten.empty())
            xrc.Value("growablecols", indexList(columnsWritten));
        if (!rowsWritten.empty())
            xrc.Value("growablerows", indexList(rowsWritten));
    } else {
        xrc.Value("orient", IsVertical() ? "wxVERTICAL" : "wxHORIZONTAL");
        if (IsStaticBoxKind())
            xrc.Text("label", label);
    }

    for (ResourceItem* child : GetChildren()) {
        const Entry kind = EntryOf(child);
        if (kind == Entry::Other)
            continue;
        const auto* element = static_cast<const SizerChildItem*>(child);
        const bool spacer = kind == Entry::Spacer;
        XrcObjectWriter entry(ctx.out, xrc.InnerIndent());
        entry.Begin(spacer ? "spacer" : "sizeritem");
        if (element->GetProportion() > 0)
            entry.Value("option", element->GetProportion());
        // Flags that name nothing (only bits without a name) would load as an
        // unknown style "0"; the element is left out instead.
        const int written = WrittenFlags(element->GetFlags());
        if (written != 0 && AnyFlagName(written)) {
            entry.Line() << "<flag>";
            WriteSizerFlags(ctx.out, written, false, false);
            ctx.out << "</flag>\n";
        }
        if (element->GetBorder() > 0)
            entry.Value("border", element->GetBorder());
        ctx.WriteAt(*child, entry.InnerIndent() + (spacer ? 4 : 0));
        entry.End();
    }
    xrc.End();
    return true;
}
