// The class of a script file: C#, Perl and Python write the same sections
// in the same order (head, constructor, dialog function, bindings, methods,
// handlers); the rows below hold what differs between them as templates.
// Fields: {class}, {base}, {style}, {function}, {call} (Python: the dialog
// function as the file reaches it), {fit}, {resclass},
// {imports}, {outer} (the package a Perl class returns to), {event},
// {source} (a button's identifier and a comma, or nothing), {method},
// {body}. A row that spells its names (names) takes the base, the style and
// {binder} (the event's binder), {stockid} (the button's identifier) and
// {tk:NAME} (the toolkit's NAME, as the C++ headers spell it) from the
// speller of the class's place (ClassChoices::speller).
#include "wizards/ClassTables.h"
#include "wizards/NameSpelling.h"

#include <wx/arrstr.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

// The constructor's head and the call of the base's constructor, by the
// base's extra parameter.
struct ScriptConstructor
{
    const char* head[3];  // up to three lines; {style} is the base's default style
    const char* baseCall;
};

struct ScriptRow
{
    MarkerFile file;
    // The toolkit's names come from the speller (the fields above).
    bool names;
    // The class's first lines (in Perl up to the constructor's body); the
    // constructor's head and base call follow.
    std::vector<const char*> head;
    ScriptConstructor constructors[3];      // by ClassParam: None, Title, Value
    ScriptConstructor oneLineConstructor;   // a base without a default style (Python only)
    std::vector<const char*> afterConstructor;
    std::vector<const char*> dialogFunction;  // {function}, {fit}, {resclass}
    const char* trueText;
    const char* falseText;
    const char* binding;  // {event}, {source}, {method}
    const char* bindingSource;  // a button's identifier beside the handler: {id}
    std::vector<const char*> constructorEnd;   // up to the methods marker's separator
    std::vector<const char*> virtualMethod;     // {method}
    std::vector<const char*> handlersMarker;
    std::vector<const char*> handler;           // {method}, {body}
    const char* skipBody;
    const char* paintBody;
    std::vector<const char*> classEnd;
};

// Rows that stand for marker lines, which the writer makes (MarkerLine).
constexpr const char kDialogFunctionMarker[] = "{dialogmarker}";
constexpr const char kHandlerDeclarationsMarker[] = "{handlermarker}";
constexpr const char kMethodsMarker[] = "{methodsmarker}";
constexpr const char kImplementationsMarker[] = "{implmarker}";

const ScriptRow kPython = {
    MarkerFile::Python,
    true,
    {"", "class {class}({base}):"},
    {
        {{"    def __init__(self, parent, id,",
          "        pos = {tk:wxDefaultPosition}, size = {tk:wxDefaultSize},", "        style = {style} ):"},
         "        {base}.__init__(self, parent, id, pos, size, style)"},
        {{"    def __init__(self, parent, id, title,",
          "        pos = {tk:wxDefaultPosition}, size = {tk:wxDefaultSize},", "        style = {style} ):"},
         "        {base}.__init__(self, parent, id, title, pos, size, style)"},
        {{"    def __init__(self, parent, id, value,",
          "        pos = {tk:wxDefaultPosition}, size = {tk:wxDefaultSize},", "        style = {style} ):"},
         "        {base}.__init__(self, parent, id, value, pos, size, style)"},
    },
    {{"    def __init__(self, parent, id, pos, size = {tk:wxDefaultSize}, style = 0):", nullptr, nullptr},
     "        {base}.__init__(self, parent, id, pos, size, style)"},
    {"        "},
    {kDialogFunctionMarker, "        {call}( self, {fit} )", "        "},
    "True",
    "False",
    // The window's Bind: the binders' own call is deprecated in wxPython 4.
    "        self.Bind({binder}, self.{method}{source})",
    ", id={stockid}",
    {"", kMethodsMarker, ""},
    // Python's toolkit calls Validate() without an argument.
    {"    def {method}(self):", "        return True", ""},
    {kImplementationsMarker, ""},
    {"    def {method}(self, event):", "{body}", ""},
    "        event.Skip(True)",
    "        dc = {tk:wxPaintDC}(self)",
    {},
};

const ScriptRow kPerl = {
    MarkerFile::Perl,
    false,
    {"", "package {class};", "", "use strict;", "use vars qw(@ISA);", "", "@ISA=qw({base});", "", "{imports}", "",
     "sub new {", "    my( $class ) = shift;", "    my( $this ) = $class->SUPER::new( @_ );", "    "},
    {},
    {},
    {},
    {kDialogFunctionMarker, "    &main::{function}( $this, {fit} );", "    "},
    "1",
    "0",
    "    Wx::Event::{event}( $this, {source}\\&{method} );",
    "{id}, ",
    {"    ", "    $this;", "}", "", kMethodsMarker, ""},
    {"sub {method} {", "    1;", "}", ""},
    {kImplementationsMarker, ""},
    {"sub {method} {", "    my( $this, $event ) = @_;", "{body}", "}", ""},
    "    $event->Skip(1);",
    "    my( $dc ) = Wx::PaintDC->new( $this );",
    // The package ends by returning to the one in effect above it: the code
    // below the class keeps running where it did.
    {"package {outer};"},
};

const ScriptRow kCSharp = {
    MarkerFile::CSharp,
    false,
    {"", "public class {class}: {base}", "{"},
    {
        {{"    public {class}(Window parent, int id, Point pos, Size size, uint style)",
          "        : base( parent, id, pos, size, style)", nullptr},
         nullptr},
        {{"    public {class}(Window parent, int id, string title, Point pos, Size size, uint style)",
          "        : base( parent, id, title, pos, size, style)", nullptr},
         nullptr},
        {{"    public {class}(Window parent, int id, string value, Point pos, Size size, uint style)",
          "        : base( parent, id, value, pos, size, style)", nullptr},
         nullptr},
    },
    {},
    {"    {"},
    {kDialogFunctionMarker, "        {resclass}{function}( this, {fit} );", "    "},
    "true",
    "false",
    "        {event}({source}new EventListener({method}));",
    "{id}, ",
    {"    }", "    ", kMethodsMarker, "    "},
    {"    public override bool {method}()", "    {", "        return true;", "    }", "    "},
    {kImplementationsMarker, ""},
    {"    public void {method}(object sender, Event e)", "    {", "{body}", "    }", "    "},
    "        e.Skip();",
    "        PaintDC dc = new PaintDC(this);",
    {"}"},
};

const ScriptRow& RowOf(MarkerFile file)
{
    switch (file) {
    case MarkerFile::Perl: return kPerl;
    case MarkerFile::CSharp: return kCSharp;
    default: return kPython;
    }
}

// Perl's package imports the stock identifiers its bindings name, and
// nothing it doesn't use.
wxString PerlImports(const ClassChoices& c)
{
    wxString names;
    size_t count = 0;
    const ClassHandlerRow* handlers = HandlerBindingOrder(&count);
    for (size_t i = 0; i < count; ++i)
        if (handlers[i].stockId && c.Has(handlers[i].override))
            names << (names.empty() ? "" : " ") << handlers[i].stockId;
    return names.empty() ? wxString("use Wx;") : "use Wx qw(" + names + ");";
}

// The toolkit's names of a style ("wxHSCROLL|wxVSCROLL"), each spelled.
wxString SpelledStyle(const char* style, NameSpeller& names)
{
    wxString spelt;
    for (const wxString& part : wxSplit(wxString::FromAscii(style), '|', '\0'))
        spelt << (spelt.empty() ? "" : "|") << (part.StartsWith("wx") ? names.Spell(NameEntity::Toolkit, part) : part);
    return spelt;
}

// The template with each {tk:NAME} replaced by the toolkit's NAME as spelled.
std::string WithToolkitNames(const char* line, NameSpeller& names)
{
    std::string text = line;
    for (size_t at = text.find("{tk:"); at != std::string::npos; at = text.find("{tk:", at)) {
        const size_t close = text.find('}', at);
        if (close == std::string::npos)
            break;
        const std::string name = text.substr(at + 4, close - at - 4);
        const wxString spelt = names.Spell(NameEntity::Toolkit, wxString::FromAscii(name.c_str()));
        const std::string ascii = spelt.ToStdString();
        text.replace(at, close + 1 - at, ascii);
        at += ascii.size();
    }
    return text;
}

class ScriptClassWriter
{
public:
    ScriptClassWriter(MarkerFile file, const ClassChoices& choices)
        : m_file(file), m_row(RowOf(file)), m_c(choices), m_language(LanguageOfMarkerFile(file)),
          m_skeleton(m_language, NamePlace()), m_names(choices.speller ? *choices.speller : m_skeleton),
          m_base(m_row.names && choices.base != ClassBase::Other
                     ? m_names.Spell(NameEntity::Toolkit, BaseRowOf(choices.base).cppName)
                     : ClassBaseName(m_language, choices)),
          m_imports(file == MarkerFile::Perl ? PerlImports(choices) : wxString())
    {
    }

    SourceLines Write()
    {
        Add(m_row.head);
        const ClassBaseRow& base = BaseRowOf(m_c.base);
        // Python gives a base without a default style its one-line head.
        const bool oneLine = !base.pythonStyle && m_row.oneLineConstructor.head[0];
        const ScriptConstructor& constructor =
            oneLine ? m_row.oneLineConstructor : m_row.constructors[static_cast<size_t>(base.param)];
        const wxString style = !base.pythonStyle ? wxString()
                               : m_row.names     ? SpelledStyle(base.pythonStyle, m_names)
                                                 : wxString::FromAscii(base.pythonStyle);
        for (const char* line : constructor.head)
            if (line)
                Add(line, style);
        if (constructor.baseCall)
            Add(constructor.baseCall);
        Add(m_row.afterConstructor);
        if (!m_c.dialogFunction.empty())
            Add(m_row.dialogFunction);
        m_lines.push_back(MarkerFor(kHandlerDeclarationsMarker));
        size_t count = 0;
        const ClassHandlerRow* handlers = HandlerBindingOrder(&count);
        for (size_t i = 0; i < count; ++i)
            if (m_c.Has(handlers[i].override))
                AddBinding(handlers[i]);
        Add(m_row.constructorEnd);
        const ClassMethodRow* methods = VirtualMethods(&count);
        for (size_t i = 0; i < count; ++i)
            if (m_c.Has(methods[i].override))
                Add(m_row.virtualMethod, methods[i].method);
        Add(m_row.handlersMarker);
        handlers = HandlerBodyOrder(&count);
        for (size_t i = 0; i < count; ++i)
            if (m_c.Has(handlers[i].override))
                Add(m_row.handler, handlers[i].method, handlers[i].paints ? m_row.paintBody : m_row.skipBody);
        Add(m_row.classEnd);
        return std::move(m_lines);
    }

private:
    wxString MarkerFor(const char* which) const
    {
        const wxString& name = m_c.className;
        if (which == kDialogFunctionMarker)
            return MarkerLine(m_file, Marker::DialogFunction, DialogFunctionArgument(m_c.dialogFunction, name));
        if (which == kHandlerDeclarationsMarker)
            return MarkerLine(m_file, Marker::HandlerDeclarations, name);
        if (which == kMethodsMarker)
            return MarkerLine(m_file, Marker::Methods, name);
        return MarkerLine(m_file, Marker::HandlerImplementations, name);
    }

    void Add(const std::vector<const char*>& lines, const char* method = "", const char* body = "")
    {
        for (const char* line : lines) {
            if (line == kDialogFunctionMarker || line == kHandlerDeclarationsMarker || line == kMethodsMarker ||
                line == kImplementationsMarker)
                m_lines.push_back(MarkerFor(line));
            else
                Add(line, wxString(), method, body);
        }
    }

    void Add(const char* rowLine, const wxString& style = wxString(), const char* method = "", const char* rowBody = "")
    {
        const wxString resclass = m_c.csharpResourceClass.empty() ? wxString() : m_c.csharpResourceClass + ".";
        // A handler's body is a template of its own.
        const std::string lineText = m_row.names ? WithToolkitNames(rowLine, m_names) : std::string(rowLine);
        const std::string bodyText = m_row.names ? WithToolkitNames(rowBody, m_names) : std::string(rowBody);
        const char* line = lineText.c_str();
        const char* body = bodyText.c_str();
        m_lines.push_back(FillCodeTemplate(line, {{"class", m_c.className},
                                                  {"base", m_base},
                                                  {"style", style},
                                                  {"function", m_c.dialogFunction},
                                                  {"call", m_c.pythonDialogCall.empty() ? m_c.dialogFunction
                                                                                        : m_c.pythonDialogCall},
                                                  {"fit", wxString::FromAscii(m_c.callFit ? m_row.trueText
                                                                                          : m_row.falseText)},
                                                  {"resclass", resclass},
                                                  {"imports", m_imports},
                                                  {"outer", m_c.perlOuterPackage},
                                                  {"method", wxString::FromAscii(method)},
                                                  {"body", wxString::FromAscii(body)}}));
    }

    void AddBinding(const ClassHandlerRow& h)
    {
        // A row that spells its names asks the speller for the binder and
        // the button's identifier.
        const bool names = m_row.names;
        const wxString stockId = names && h.stockId ? m_names.Spell(NameEntity::Toolkit, h.stockId) : wxString();
        const wxString binder = names ? m_names.Spell(NameEntity::Toolkit, h.event) : wxString();
        const wxString source =
            h.stockId ? FillCodeTemplate(m_row.bindingSource,
                                         {{"id", IdentifierText(m_language, h.stockId, "Window.")}, {"stockid", stockId}})
                      : wxString();
        m_lines.push_back(FillCodeTemplate(m_row.binding, {{"event", wxString::FromAscii(h.event)},
                                                           {"binder", binder},
                                                           {"source", source},
                                                           {"method", wxString::FromAscii(h.method)}}));
    }

    MarkerFile m_file;
    const ScriptRow& m_row;
    const ClassChoices& m_c;
    CodeLanguage m_language;
    // The speller of the class's place, else the skeleton's spelling.
    SkeletonNameSpeller m_skeleton;
    NameSpeller& m_names;
    wxString m_base;
    wxString m_imports;
    SourceLines m_lines;
};

}  // namespace

SourceLines ScriptClassLines(MarkerFile file, const ClassChoices& choices)
{
    return ScriptClassWriter(file, choices).Write();
}
