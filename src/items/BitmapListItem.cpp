/*
 * Turns one bitmap list into a generated function that maps a position, or an identifier constant,
 * to a bitmap. A table holds the function's text for each language, and the language in the
 * context picks the row. The list writes the frame and the branch conditions, and each child
 * bitmap writes the body between them. The function name and the item name are set together, and a
 * record holds the base's data followed by the function name.
 */
#include "items/BitmapListItem.h"

#include "codegen/CodeStream.h"
#include "items/BitmapItem.h"
#include "codegen/CodeContext.h"
#include "model/CodeNames.h"
#include "model/Record.h"

#include <iterator>

namespace {

// The shape of one list function per language: {F} the function name, {I}
// a bitmap's position, {id} its identifier name.
struct FunctionForm
{
    const char* opening;
    const char* plainBranch;
    const char* idBranch;
    // Empty where the branch conditions open no brace, as in the Python and C# forms. It and the
    // closing are written as they stand, so a placeholder in either would not be filled in.
    const char* afterBody;  // closes the branch
    const char* closing;
};

// One form per language, in the order of CodeLanguage.
const FunctionForm kBitmapListForms[] = {
    // C++
    {"wxBitmap {F}( size_t index )\n{\n",
     "    if (index == {I})\n    {\n",
     "    if ((index == {I}) ||\n        (index == {id}))\n    {\n",
     "        return bitmap;\n    }\n",
     "    return wxNullBitmap;\n}\n\n"},
    // Python
    {"\ndef {F}( index ):\n",
     "    if index == {I}:\n",
     "    if (index == {I}) or (index == {id}):\n",
     "",
     "    return wx.NullBitmap\n"},
    // C#
    {"    \n    public static wx.Bitmap {F}( int index )\n    {\n",
     "        if (index == {I})\n",
     "        if ((index == {I}) ||\n            (index == {id}))\n",
     "",
     "        return new wx.Bitmap();\n    }\n"},
    // Perl
    {"\nsub {F} {\n",
     "    if ($_[0] == {I}) {\n",
     "    if (($_[0] == {I}) ||\n        ($_[0] == ${id})) {\n",
     "    }\n",
     "    wxNullBitmap;\n}\n"},
};

// The table is indexed by the language's numeric value. This catches a missing row, but not rows
// in the wrong order.
static_assert(std::size(kBitmapListForms) == kCodeLanguageCount, "one form per language");

uint64_t NextSerial()
{
    // Incremented before it is returned, so the first serial is 1 and 0 can stand for no list.
    static uint64_t last = 0;
    return ++last;
}

}  // namespace

BitmapListResourceItem::BitmapListResourceItem(const wxString& functionName, ResourceItem* parent)
    : ResourceItem(parent), m_functionName(functionName), m_serial(NextSerial())
{
    SetType(desBitmapList, 0, 0);
    SetName(functionName);
}

// The serial is not part of the record: a list read back gets a new one, even if its name is
// unchanged.
BitmapListResourceItem::BitmapListResourceItem(RecordReader& in, ResourceItem* parent)
    : ResourceItem(in, parent), m_serial(NextSerial())
{
    in.ReadString(m_functionName);
}

bool BitmapListResourceItem::Save(RecordWriter& out) const
{
    // The base's data goes first because the reading constructor lets the base read before it
    // takes the function name.
    ResourceItem::Save(out);
    out.WriteString(m_functionName);
    return true;
}

void BitmapListResourceItem::SetFunctionName(const wxString& name)
{
    m_functionName = name;
    SetName(name);
}

BitmapItem* BitmapListResourceItem::GetBitmap(int index) const
{
    ResourceItem* child = GetChild(index);
    return child && child->GetKind() == desBitmap ? static_cast<BitmapItem*>(child) : nullptr;
}

void BitmapListResourceItem::VisitCodeNames(CodeNameVisitor& visitor) const
{
    visitor.Name(*this, CodeNameKind::FunctionName, m_functionName, -1);
    ResourceItem::VisitCodeNames(visitor);
}

bool BitmapListResourceItem::WriteFunction(CodeContext& ctx)
{
    const FunctionForm& form = kBitmapListForms[static_cast<int>(ctx.language)];
    CodeStream& out = ctx.out;
    bool ok = true;
    WriteCodeTemplate(out, form.opening, {{"F", m_functionName}});
    int index = 0;
    for (ResourceItem* child : GetChildren()) {
        auto* bitmap = static_cast<BitmapItem*>(child);
        const wxString position = NumberText(index);
        // A bitmap whose identifier is switched on but has no name gets the plain test, as an
        // empty name would leave a broken comparison. With the name ID_A, the second bitmap in C++
        // is tested by "(index == 1) || (index == ID_A)".
        if (bitmap->GetUseId() && !bitmap->GetIdName().empty())
            WriteCodeTemplate(out, form.idBranch, {{"I", position}, {"id", bitmap->GetIdName()}});
        else
            WriteCodeTemplate(out, form.plainBranch, {{"I", position}});
        // Write stands before "&& ok" so that the bitmaps after a failed one are still written;
        // the other order would skip them.
        ok = bitmap->Write(ctx) && ok;
        out << form.afterBody;
        ++index;
    }
    // An empty list comes straight here, so its function just returns the null bitmap.
    out << form.closing;
    // A bitmap whose PNG file could not be written fails the output: its
    // code would load a file that is not there.
    return ok;
}

bool BitmapListResourceItem::Write(CodeContext& ctx)
{
    switch (ctx.part) {
    case CodePart::Declarations:
        WriteChildren(ctx);
        if (ctx.Is(CodeLanguage::Cpp))
            ctx.out << "wxBitmap " << m_functionName << "( size_t index );\n\n";
        return true;
    case CodePart::Code:
        // The constants must precede the function whose conditions name them. In C++ they come
        // from the Declarations part instead.
        if (!ctx.Is(CodeLanguage::Cpp))
            ctx.WriteChildrenIn(*this, CodePart::Declarations);
        return WriteFunction(ctx);
    default:
        return ResourceItem::Write(ctx);
    }
}
