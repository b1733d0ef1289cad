// The C++ class: its declaration for the header and its implementation for
// the source, each opened by the same comment block.
#include "wizards/ClassTables.h"

namespace {

// The two pieces of the constructor that differ by the base's extra
// parameter: the header's opening (with defaults) and the source's
// parameter; and the arguments handed to the base's constructor.
struct CppParamRow
{
    const char* headerOpening;
    const char* sourceParam;
    const char* baseArguments;
};

const CppParamRow& CppParams(ClassParam param)
{
    static const CppParamRow rows[] = {
        {"( wxWindow *parent, wxWindowID id = -1,", "", "( parent, id, position, size, style )"},
        {"( wxWindow *parent, wxWindowID id, const wxString &title,", " const wxString &title,",
         "( parent, id, title, position, size, style )"},
        {"( wxWindow *parent, wxWindowID id, const wxString &value = wxEmptyString,", " const wxString &value,",
         "( parent, id, value, position, size, style )"},
    };
    return rows[static_cast<size_t>(param)];
}

void AddCommentBlock(SourceLines& lines, const wxString& className)
{
    const wxString rule = CppClassRule();
    lines.insert(lines.end(), {wxString(), rule, "// " + className, rule, wxString()});
}

}  // namespace

SourceLines CppClassHeaderLines(const ClassChoices& c)
{
    const wxString& name = c.className;
    const wxString base = ClassBaseName(CodeLanguage::Cpp, c);
    const ClassBaseRow& row = BaseRowOf(c.base);
    SourceLines lines;
    AddCommentBlock(lines, name);
    lines.insert(lines.end(), {"class " + name + ": public " + base, "{", "public:", "    // constructors and destructors"});
    if (c.defaultConstructor)
        lines.push_back("    " + name + "();");
    if (c.constructor) {
        lines.push_back("    " + name + CppParams(row.param).headerOpening);
        lines.push_back("        const wxPoint& pos = wxDefaultPosition,");
        lines.push_back("        const wxSize& size = wxDefaultSize,");
        lines.push_back(wxString("        long style = ") + row.cppStyle + " );");
    }
    if (c.destructor)
        lines.push_back("    virtual ~" + name + "();");

    lines.push_back("    ");
    lines.push_back(MarkerLine(MarkerFile::CppHeader, Marker::MethodDeclarations, name));
    size_t count = 0;
    const ClassMethodRow* methods = VirtualMethods(&count);
    for (size_t i = 0; i < count; ++i)
        if (c.Has(methods[i].override))
            lines.push_back(wxString("    virtual bool ") + methods[i].method + "();");
    lines.push_back("    ");

    lines.push_back("private:");
    lines.push_back(MarkerLine(MarkerFile::CppHeader, Marker::MemberVariableDeclarations, name));
    lines.push_back("    ");

    lines.push_back("private:");
    lines.push_back(MarkerLine(MarkerFile::CppHeader, Marker::HandlerDeclarations, name));
    const ClassHandlerRow* handlers = HandlerBindingOrder(&count);
    for (size_t i = 0; i < count; ++i)
        if (c.Has(handlers[i].override))
            lines.push_back(wxString("    void ") + handlers[i].method + "( " + handlers[i].cppEvent + " &event );");
    lines.push_back(wxString());

    if (c.rttiMacros || c.eventTableMacros)
        lines.push_back("private:");
    if (c.rttiMacros)
        lines.push_back("    DECLARE_CLASS(" + name + ")");
    if (c.eventTableMacros)
        lines.push_back("    DECLARE_EVENT_TABLE()");
    lines.push_back("};");
    return lines;
}

SourceLines CppClassSourceLines(const ClassChoices& c)
{
    const wxString& name = c.className;
    // The class as the definitions name it ("shop::Foo"); its markers and
    // its comment block give its own name.
    const wxString& scoped = c.cppSourceName.empty() ? name : c.cppSourceName;
    const wxString base = ClassBaseName(CodeLanguage::Cpp, c);
    const ClassBaseRow& row = BaseRowOf(c.base);
    SourceLines lines;
    AddCommentBlock(lines, name);

    if (c.rttiMacros)
        lines.insert(lines.end(), {"IMPLEMENT_CLASS(" + scoped + "," + base + ")", wxString()});

    size_t count = 0;
    if (c.eventTableMacros) {
        lines.push_back(MarkerLine(MarkerFile::CppSource, Marker::EventTable, name));
        lines.push_back(wxString());
        lines.push_back("BEGIN_EVENT_TABLE(" + scoped + "," + base + ")");
        const ClassHandlerRow* handlers = HandlerBindingOrder(&count);
        for (size_t i = 0; i < count; ++i) {
            const ClassHandlerRow& h = handlers[i];
            if (!c.Has(h.override))
                continue;
            const wxString source = h.stockId ? IdentifierText(CodeLanguage::Cpp, h.stockId, "") + ", " : wxString();
            lines.push_back(wxString("    ") + h.event + "( " + source + scoped + "::" + h.method + " )");
        }
        lines.push_back("END_EVENT_TABLE()");
        lines.push_back(wxString());
    }

    if (c.constructor) {
        lines.push_back(scoped + "::" + name + "( wxWindow *parent, wxWindowID id," + CppParams(row.param).sourceParam);
        lines.push_back("    const wxPoint &position, const wxSize& size, long style ) :");
        lines.push_back("    " + base + CppParams(row.param).baseArguments);
        lines.push_back("{");
        if (!c.dialogFunction.empty()) {
            lines.push_back(MarkerLine(MarkerFile::CppSource, Marker::DialogFunction,
                                       DialogFunctionArgument(c.dialogFunction, name)));
            lines.push_back("    " + c.dialogFunction + "( this, " + (c.callFit ? "TRUE );" : "FALSE );"));
        }
        lines.insert(lines.end(), {"}", wxString()});
    }
    if (c.defaultConstructor)
        lines.insert(lines.end(), {scoped + "::" + name + "()", "{", "}", wxString()});
    if (c.destructor)
        lines.insert(lines.end(), {scoped + "::~" + name + "()", "{", "}", wxString()});

    const ClassMethodRow* methods = VirtualMethods(&count);
    for (size_t i = 0; i < count; ++i)
        if (c.Has(methods[i].override))
            lines.insert(lines.end(),
                         {"bool " + scoped + "::" + methods[i].method + "()", "{", "    return TRUE;", "}", wxString()});

    lines.push_back(MarkerLine(MarkerFile::CppSource, Marker::HandlerImplementations, name));
    lines.push_back(wxString());
    const ClassHandlerRow* handlers = HandlerBodyOrder(&count);
    for (size_t i = 0; i < count; ++i) {
        const ClassHandlerRow& h = handlers[i];
        if (!c.Has(h.override))
            continue;
        lines.push_back("void " + scoped + "::" + h.method + "(" + h.cppEvent + " &event)");
        lines.push_back("{");
        if (h.paints) {
            lines.push_back("    wxPaintDC dc(this);");
            if (c.base == ClassBase::ScrolledWindow)
                lines.push_back("    PrepareDC( dc );");
        } else if (h.override != ClassOverride::OnSetFocus && h.override != ClassOverride::OnKillFocus) {
            lines.push_back("    event.Skip();");
        }
        lines.insert(lines.end(), {"}", wxString()});
    }
    return lines;
}
