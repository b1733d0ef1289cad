// The C++ class: its declaration for the header and its implementation for
// the source, each opened by the same comment block.
#include "wizards/ClassTables.h"

#include "wizards/NameSpelling.h"

#include <wx/arrstr.h>

namespace {

// The names a constructor's parameters and base call write, spelled where
// the lines go.
struct CppParamNames
{
    // The initializers run in the order these members are declared, and each asks the speller for
    // one name, so a new member needs its place in both lists.
    wxString window, windowId, text, emptyText, point, defaultPoint, size, defaultSize;

    // A Spell call may leave a refusal in the speller, which CppClassLines reads once the lines
    // are built. Construct this only where a constructor is written, or a name that no line uses
    // could refuse the class.
    explicit CppParamNames(NameSpeller& speller)
        : window(speller.Spell(NameEntity::Toolkit, "wxWindow")),
          windowId(speller.Spell(NameEntity::Toolkit, "wxWindowID")),
          text(speller.Spell(NameEntity::Toolkit, "wxString")),
          emptyText(speller.Spell(NameEntity::Toolkit, "wxEmptyString")),
          point(speller.Spell(NameEntity::Toolkit, "wxPoint")),
          defaultPoint(speller.Spell(NameEntity::Toolkit, "wxDefaultPosition")),
          size(speller.Spell(NameEntity::Toolkit, "wxSize")),
          defaultSize(speller.Spell(NameEntity::Toolkit, "wxDefaultSize"))
    {
    }
};

// The header's opening of the constructor (with defaults), the source's
// extra parameter, and the arguments handed to the base's constructor,
// which differ by the base's extra parameter.
wxString HeaderOpening(ClassParam param, const CppParamNames& n)
{
    // C++ wants a default for each parameter after one that has a default. The title has none, so
    // the id before it has none either; only the form without an extra parameter writes "id = -1".
    // Each form ends in a comma because the position's line follows.
    const wxString start = "( " + n.window + " *parent, " + n.windowId + " id";
    switch (param) {
    case ClassParam::Title:
        return start + ", const " + n.text + " &title,";
    case ClassParam::Value:
        return start + ", const " + n.text + " &value = " + n.emptyText + ",";
    case ClassParam::None:
        break;
    }
    return start + " = -1,";
}

// The text begins with a blank and ends with a comma to fit straight after "id," in the
// definition; without an extra parameter it is empty. It gives no default, because C++ takes a
// default argument once and the header's declaration has it.
wxString SourceParam(ClassParam param, const CppParamNames& n)
{
    switch (param) {
    case ClassParam::Title:
        return " const " + n.text + " &title,";
    case ClassParam::Value:
        return " const " + n.text + " &value,";
    case ClassParam::None:
        break;
    }
    return wxString();
}

// These are the parameter names of the source's definition, not of the header, which calls the
// position "pos". Renaming one in CppClassSourceLines means renaming it here.
const char* BaseArguments(ClassParam param)
{
    switch (param) {
    case ClassParam::Title:
        return "( parent, id, title, position, size, style )";
    case ClassParam::Value:
        return "( parent, id, value, position, size, style )";
    case ClassParam::None:
        break;
    }
    return "( parent, id, position, size, style )";
}

// The base class as the place reaches it: the toolkit's, or the user's
// own typed name as typed.
wxString BaseName(const ClassChoices& c, NameSpeller& speller)
{
    const wxString base = ClassBaseName(CodeLanguage::Cpp, c);
    // The "||" binds before the "?": a typed "wxGrid" goes through the speller like a listed base,
    // while a typed "mylib::Base" is written unchanged.
    return c.base != ClassBase::Other || base.StartsWith("wx") ? speller.Spell(NameEntity::Toolkit, base) : base;
}

// A style expression ("wxTAB_TRAVERSAL | wxNO_BORDER") with each of the
// toolkit's names spelled.
wxString StyleText(const char* style, NameSpeller& speller)
{
    wxString text;
    // The '\0' turns off wxSplit's escape character, so only blanks divide the text. The "|"
    // between two styles becomes a part of its own, has no "wx" and passes unchanged.
    for (const wxString& part : wxSplit(style, ' ', '\0')) {
        if (!text.empty())
            text << ' ';
        text << (part.StartsWith("wx") ? speller.Spell(NameEntity::Toolkit, part) : part);
    }
    return text;
}

wxString Toolkit(NameSpeller& speller, const char* name)
{
    return speller.Spell(NameEntity::Toolkit, name);
}

// A macro that declares members in the class body, called as the file
// spells it: the toolkit's "wx" names end without the semicolon that their
// older names add ("wxDECLARE_EVENT_TABLE();", "DECLARE_EVENT_TABLE()").
wxString DeclaringMacro(const wxString& macro, const wxString& argument)
{
    // The test is on the macro as spelled, not on the name asked for, since the speller decides
    // which of the two forms is written.
    return macro + "(" + argument + (macro.StartsWith("wx") ? ");" : ")");
}

// Serves the overloads that get no speller and so know no target: the place holds just the class
// name and the new-class scope, with no file or line set.
SkeletonNameSpeller SkeletonCpp(const ClassChoices& c)
{
    NamePlace place;
    place.className = c.className;
    place.scope = NamePlace::Scope::NewClass;
    return SkeletonNameSpeller(CodeLanguage::Cpp, place);
}

void AddCommentBlock(SourceLines& lines, const wxString& className)
{
    const wxString rule = CppClassRule();
    lines.insert(lines.end(), {wxString(), rule, "// " + className, rule, wxString()});
}

}  // namespace

SourceLines CppClassHeaderLines(const ClassChoices& c)
{
    SkeletonNameSpeller speller = SkeletonCpp(c);
    return CppClassHeaderLines(c, speller);
}

SourceLines CppClassSourceLines(const ClassChoices& c)
{
    SkeletonNameSpeller speller = SkeletonCpp(c);
    return CppClassSourceLines(c, speller);
}

SourceLines CppClassHeaderLines(const ClassChoices& c, NameSpeller& speller)
{
    const wxString name = speller.Spell(NameEntity::UserClass, c.className);
    const wxString base = BaseName(c, speller);
    const ClassBaseRow& row = BaseRowOf(c.base);
    SourceLines lines;
    // The comment block and the markers take the plain class name, not the spelled one:
    // ClassMarksLine compares a marker's name with the chosen name to tell that a file already
    // holds the class.
    AddCommentBlock(lines, c.className);
    lines.insert(lines.end(), {"class " + name + ": public " + base, "{", "public:", "    // constructors and destructors"});
    if (c.defaultConstructor)
        lines.push_back("    " + name + "();");
    if (c.constructor) {
        const CppParamNames n(speller);
        lines.push_back("    " + name + HeaderOpening(row.param, n));
        lines.push_back("        const " + n.point + "& pos = " + n.defaultPoint + ",");
        lines.push_back("        const " + n.size + "& size = " + n.defaultSize + ",");
        lines.push_back("        long style = " + StyleText(row.cppStyle, speller) + " );");
    }
    if (c.destructor)
        lines.push_back("    virtual ~" + name + "();");

    // PlanClass turns lines of bare blanks like this one into empty lines before they are
    // inserted.
    lines.push_back("    ");
    lines.push_back(MarkerLine(MarkerFile::CppHeader, Marker::MethodDeclarations, c.className));
    size_t count = 0;
    // Each table call sets count anew for the loop after it, so the call must stay ahead of its
    // loop.
    const ClassMethodRow* methods = VirtualMethods(&count);
    for (size_t i = 0; i < count; ++i)
        if (c.Has(methods[i].override))
            lines.push_back(wxString("    virtual bool ") + methods[i].method + "();");
    lines.push_back("    ");

    // PlaceAccessLabels finds a label by comparing the whole text after the class's indentation,
    // so a label has to stand alone on its line, with nothing before or after it.
    lines.push_back("private:");
    lines.push_back(MarkerLine(MarkerFile::CppHeader, Marker::MemberVariableDeclarations, c.className));
    lines.push_back("    ");

    lines.push_back("private:");
    lines.push_back(MarkerLine(MarkerFile::CppHeader, Marker::HandlerDeclarations, c.className));
    const ClassHandlerRow* handlers = HandlerBindingOrder(&count);
    for (size_t i = 0; i < count; ++i)
        if (c.Has(handlers[i].override))
            lines.push_back(wxString("    void ") + handlers[i].method + "( " + Toolkit(speller, handlers[i].cppEvent) +
                            " &event );");
    lines.push_back(wxString());

    // One label serves both macros. They come last in the class because the toolkit's macros
    // contain access labels of their own, which would change the access of members declared after
    // them.
    if (c.rttiMacros || c.eventTableMacros)
        lines.push_back("private:");
    if (c.rttiMacros)
        lines.push_back("    " + DeclaringMacro(Toolkit(speller, "DECLARE_CLASS"), name));
    if (c.eventTableMacros)
        lines.push_back("    " + DeclaringMacro(Toolkit(speller, "DECLARE_EVENT_TABLE"), wxString()));
    lines.push_back("};");
    return lines;
}

SourceLines CppClassSourceLines(const ClassChoices& c, NameSpeller& speller)
{
    const wxString& name = c.className;
    // The class as the definitions name it ("shop::Foo"); its markers and
    // its comment block give its own name.
    const wxString scoped = speller.Spell(NameEntity::UserClass, name);
    const wxString base = BaseName(c, speller);
    const ClassBaseRow& row = BaseRowOf(c.base);
    SourceLines lines;
    AddCommentBlock(lines, name);

    // Goes with DECLARE_CLASS in the header under the same choice. The header's macro declares
    // static members that this one defines, so one without the other does not build.
    if (c.rttiMacros)
        lines.insert(lines.end(), {Toolkit(speller, "IMPLEMENT_CLASS") + "(" + scoped + "," + base + ")", wxString()});

    size_t count = 0;
    if (c.eventTableMacros) {
        lines.push_back(MarkerLine(MarkerFile::CppSource, Marker::EventTable, name));
        lines.push_back(wxString());
        lines.push_back(Toolkit(speller, "BEGIN_EVENT_TABLE") + "(" + scoped + "," + base + ")");
        // The handlers' declarations and bodies follow from the overrides alone; their binding to
        // events is written here, so it depends on the event table being chosen as well.
        const ClassHandlerRow* handlers = HandlerBindingOrder(&count);
        for (size_t i = 0; i < count; ++i) {
            const ClassHandlerRow& h = handlers[i];
            if (!c.Has(h.override))
                continue;
            // A handler with a stock id gives "MACRO( id, Foo::Method )"; a null stockId leaves
            // out the id and its comma, giving "MACRO( Foo::Method )".
            const wxString source = h.stockId ? Toolkit(speller, h.stockId) + ", " : wxString();
            lines.push_back("    " + Toolkit(speller, h.event) + "( " + source + scoped + "::" + h.method + " )");
        }
        lines.push_back(Toolkit(speller, "END_EVENT_TABLE") + "()");
        lines.push_back(wxString());
    }

    if (c.constructor) {
        const CppParamNames n(speller);
        // For a class spelled "shop::Foo" this opens "shop::Foo::Foo( ": the qualified name
        // reaches the class and the plain one names the constructor.
        lines.push_back(scoped + "::" + name + "( " + n.window + " *parent, " + n.windowId + " id," +
                        SourceParam(row.param, n));
        lines.push_back("    const " + n.point + " &position, const " + n.size + "& size, long style ) :");
        lines.push_back("    " + base + BaseArguments(row.param));
        lines.push_back("{");
        if (!c.dialogFunction.empty()) {
            // The marker records the function together with the class. ClassMarksLine reads it
            // back through CollectDialogFunctions, so this line too shows that the file holds the
            // class.
            lines.push_back(MarkerLine(MarkerFile::CppSource, Marker::DialogFunction,
                                       DialogFunctionArgument(c.dialogFunction, name)));
            lines.push_back("    " + speller.Spell(NameEntity::GeneratedFunction, c.dialogFunction) + "( " +
                            speller.Spell(NameEntity::Object, wxString()) + ", " +
                            Toolkit(speller, c.callFit ? "TRUE" : "FALSE") + " );");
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
            lines.insert(lines.end(), {"bool " + scoped + "::" + methods[i].method + "()", "{",
                                       "    return " + Toolkit(speller, "TRUE") + ";", "}", wxString()});

    // Written even when no handler is chosen, so the class has this mark in either case.
    lines.push_back(MarkerLine(MarkerFile::CppSource, Marker::HandlerImplementations, name));
    lines.push_back(wxString());
    // The bodies have an order of their own, which need not be that of the event table and the
    // declarations.
    const ClassHandlerRow* handlers = HandlerBodyOrder(&count);
    for (size_t i = 0; i < count; ++i) {
        const ClassHandlerRow& h = handlers[i];
        if (!c.Has(h.override))
            continue;
        lines.push_back("void " + scoped + "::" + h.method + "(" + Toolkit(speller, h.cppEvent) + " &event)");
        lines.push_back("{");
        if (h.paints) {
            // A paint handler has to create a wxPaintDC even if it draws nothing; without one,
            // Windows keeps sending paint events for the same area.
            lines.push_back("    " + Toolkit(speller, "wxPaintDC") + " dc(" + speller.Spell(NameEntity::Object, wxString()) +
                            ");");
            // Shifts the device context by the scroll position, so that drawing code can use the
            // coordinates of the whole scrolled area.
            if (c.base == ClassBase::ScrolledWindow)
                lines.push_back("    PrepareDC( dc );");
        } else if (h.override != ClassOverride::OnSetFocus && h.override != ClassOverride::OnKillFocus) {
            lines.push_back("    event.Skip();");
        }
        lines.insert(lines.end(), {"}", wxString()});
    }
    return lines;
}
