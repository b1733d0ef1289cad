#include "items/BitmapListItem.h"

#include "items/BitmapItem.h"
#include "model/Record.h"

#include <wx/txtstrm.h>

namespace {

// The shape of one list function per language. %s in the opening is the
// function name; %d and %s in the branches are the position and the ID name.
struct FunctionForm
{
    const char* opening;
    const char* plainBranch;
    const char* idBranch;
    const char* afterBody;  // closes the branch
    const char* closing;
};

const FunctionForm kForms[] = {
    // C++
    {"wxBitmap %s( size_t index )\n{\n",
     "    if (index == %d)\n    {\n",
     "    if ((index == %d) ||\n        (index == %s))\n    {\n",
     "        return bitmap;\n    }\n",
     "    return wxNullBitmap;\n}\n\n"},
    // Python
    {"\ndef %s( index ):\n",
     "    if index == %d:\n",
     "    if (index == %d) or (index == %s):\n",
     "",
     "    return wx.NullBitmap\n"},
    // C#
    {"    \n    public static wx.Bitmap %s( int index )\n    {\n",
     "        if (index == %d)\n",
     "        if ((index == %d) ||\n            (index == %s))\n",
     "",
     "        return new wx.Bitmap();\n    }\n"},
    // Perl
    {"\nsub %s {\n",
     "    if ($_[0] == %d) {\n",
     "    if (($_[0] == %d) ||\n        ($_[0] == $%s)) {\n",
     "    }\n",
     "    wxNullBitmap;\n}\n"},
};

}  // namespace

BitmapListResourceItem::BitmapListResourceItem(const wxString& functionName, ResourceItem* parent)
    : ResourceItem(parent), m_functionName(functionName)
{
    SetType(desBitmapList, 0, 0);
    SetName(functionName);
}

BitmapListResourceItem::BitmapListResourceItem(RecordReader& in, ResourceItem* parent)
    : ResourceItem(in, parent)
{
    m_functionName = in.ReadString();
}

bool BitmapListResourceItem::Save(RecordWriter& out) const
{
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

bool BitmapListResourceItem::IsFunctionNameFree(const wxString& name) const
{
    return ResourceItem::IsFunctionNameFree(name) && m_functionName != name;
}

bool BitmapListResourceItem::WriteFunction(wxTextOutputStream& out, Language language, int& counter,
                                           wxArrayString& declared)
{
    const FunctionForm& form = kForms[language];
    bool ok = true;
    out << wxString::Format(form.opening, m_functionName);
    int index = 0;
    for (ResourceItem* child : GetChildren()) {
        auto* bitmap = static_cast<BitmapItem*>(child);
        if (bitmap->GetUseId() && !bitmap->GetIdName().empty())
            out << wxString::Format(form.idBranch, index, bitmap->GetIdName());
        else
            out << wxString::Format(form.plainBranch, index);
        switch (language) {
        case Cpp: ok = bitmap->WriteCpp(out, counter) && ok; break;
        case Python: ok = bitmap->WritePython(out, counter, declared) && ok; break;
        case CSharp: ok = bitmap->WriteCSharp(out, counter, declared) && ok; break;
        case Perl: ok = bitmap->WritePerl(out, counter, declared) && ok; break;
        }
        out << form.afterBody;
        ++index;
    }
    out << form.closing;
    // A bitmap whose PNG file could not be written fails the output: its
    // code would load a file that is not there.
    return ok;
}

bool BitmapListResourceItem::WriteCpp(wxTextOutputStream& out, int& counter)
{
    wxArrayString unused;
    return WriteFunction(out, Cpp, counter, unused);
}

bool BitmapListResourceItem::WriteCppHeaderDecls(wxTextOutputStream& out, wxArrayString& declared)
{
    ResourceItem::WriteCppHeaderDecls(out, declared);
    out << "wxBitmap " << m_functionName << "( size_t index );\n\n";
    return true;
}

bool BitmapListResourceItem::WritePython(wxTextOutputStream& out, int& counter, wxArrayString& declared)
{
    ResourceItem::WritePythonIds(out, declared);
    return WriteFunction(out, Python, counter, declared);
}

bool BitmapListResourceItem::WriteCSharp(wxTextOutputStream& out, int& counter, wxArrayString& declared)
{
    ResourceItem::WriteCSharpIds(out, declared);
    return WriteFunction(out, CSharp, counter, declared);
}

bool BitmapListResourceItem::WritePerl(wxTextOutputStream& out, int& counter, wxArrayString& declared)
{
    ResourceItem::WritePerlIds(out, declared);
    return WriteFunction(out, Perl, counter, declared);
}
