// The class of a script file: C#, Perl and Python write the same sections
// in the same order (head, constructor, dialog function, bindings, methods,
// handlers); the rows below hold what differs between them as templates.
// Fields: {class}, {base}, {style}, {function}, {call} (Python: the dialog
// function as the file reaches it), {fit}, {spelledcall},
// {imports}, {event},
// {source} (a button's identifier and a comma, or nothing), {method},
// {body}, {object} (the object the class's code runs on, as its own
// methods name it). Every name a row writes is spelled by the speller of the class's
// place (ClassChoices::speller; without one, as a file of nothing but the
// class reaches it): the base, the style, {binder} (the event's binder),
// {id} (the button's identifier), {spelledcall} (the dialog function,
// C# and Perl) and {tk:NAME} (the toolkit's NAME, as the C++ headers spell
// it).
#include "wizards/ClassTables.h"
#include "wizards/NameSpelling.h"

#include <wx/arrstr.h>

#include <cstring>
#include <memory>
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
    // The class's first lines (in Perl up to the constructor's body); the
    // constructor's head and base call follow.
    std::vector<const char*> head;
    ScriptConstructor constructors[3];      // by ClassParam: None, Title, Value
    ScriptConstructor oneLineConstructor;   // a base without a default style (Python only)
    std::vector<const char*> afterConstructor;
    std::vector<const char*> dialogFunction;  // {function}, {fit}, {spelledcall}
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
    // Before each marker line, beyond the marker's own indentation: the
    // depth of a class whose body is a block.
    const char* markerIndent = "";
};

// Rows that stand for marker lines, which the writer makes (MarkerLine).
constexpr const char kDialogFunctionMarker[] = "{dialogmarker}";
constexpr const char kHandlerDeclarationsMarker[] = "{handlermarker}";
constexpr const char kMethodsMarker[] = "{methodsmarker}";
constexpr const char kImplementationsMarker[] = "{implmarker}";

const ScriptRow kPython = {
    MarkerFile::Python,
    {"", "class {class}({base}):"},
    {
        {{"    def __init__({object}, parent, id,",
          "        pos = {tk:wxDefaultPosition}, size = {tk:wxDefaultSize},", "        style = {style} ):"},
         "        {base}.__init__({object}, parent, id, pos, size, style)"},
        {{"    def __init__({object}, parent, id, title,",
          "        pos = {tk:wxDefaultPosition}, size = {tk:wxDefaultSize},", "        style = {style} ):"},
         "        {base}.__init__({object}, parent, id, title, pos, size, style)"},
        {{"    def __init__({object}, parent, id, value,",
          "        pos = {tk:wxDefaultPosition}, size = {tk:wxDefaultSize},", "        style = {style} ):"},
         "        {base}.__init__({object}, parent, id, value, pos, size, style)"},
    },
    {{"    def __init__({object}, parent, id, pos, size = {tk:wxDefaultSize}, style = 0):", nullptr, nullptr},
     "        {base}.__init__({object}, parent, id, pos, size, style)"},
    {"        "},
    {kDialogFunctionMarker, "        {call}( {object}, {fit} )", "        "},
    "True",
    "False",
    // The window's Bind: the binders' own call is deprecated in wxPython 4.
    "        {object}.Bind({binder}, {object}.{method}{source})",
    ", id={id}",
    {"", kMethodsMarker, ""},
    // Python's toolkit calls Validate() without an argument.
    {"    def {method}({object}):", "        return True", ""},
    {kImplementationsMarker, ""},
    {"    def {method}({object}, event):", "{body}", ""},
    "        event.Skip(True)",
    "        dc = {tk:wxPaintDC}({object})",
    {},
};

// The class is a package block: every variable it writes is its own
// package's or a sub's "my", so that no "our" or "my" of the file in scope
// at the marker ("our @ISA = ('Wx::Dialog');" of the class above) takes
// one of them, and its "use strict" and imports end with the block, where
// the code below goes on in the package it was in. The base is named by
// "use parent", which sets the package's own @ISA by its full name as the
// file is compiled, wherever the block stands (below the program's
// MainLoop too).
const ScriptRow kPerl = {
    MarkerFile::Perl,
    {"", "package {class} {", "    use strict;", "    use parent -norequire, '{base}';", "", "    {imports}", "",
     "    sub new {", "        my( $class ) = shift;", "        my( {object} ) = $class->SUPER::new( @_ );", "        "},
    {},
    {},
    {},
    // The constructor's own $this holds the window.
    {kDialogFunctionMarker, "        {spelledcall}( {object}, {fit} );", "        "},
    "1",
    "0",
    "        {binder}( {object}, {source}\\&{method} );",
    "{id}, ",
    {"        ", "        {object};", "    }", "", kMethodsMarker, ""},
    {"    sub {method} {", "        1;", "    }", ""},
    {kImplementationsMarker, ""},
    {"    sub {method} {", "        my( {object}, $event ) = @_;", "{body}", "    }", ""},
    "        $event->Skip(1);",
    "        my( $dc ) = {tk:wxPaintDC}->new( {object} );",
    {"}"},
    "    ",
};

const ScriptRow kCSharp = {
    MarkerFile::CSharp,
    {"", "public class {class}: {base}", "{"},
    {
        {{"    public {class}({tk:wxWindow} parent, int id, {tk:wxPoint} pos, {tk:wxSize} size, uint style)",
          "        : base( parent, id, pos, size, style)", nullptr},
         nullptr},
        {{"    public {class}({tk:wxWindow} parent, int id, string title, {tk:wxPoint} pos, {tk:wxSize} size, uint style)",
          "        : base( parent, id, title, pos, size, style)", nullptr},
         nullptr},
        {{"    public {class}({tk:wxWindow} parent, int id, string value, {tk:wxPoint} pos, {tk:wxSize} size, uint style)",
          "        : base( parent, id, value, pos, size, style)", nullptr},
         nullptr},
    },
    {},
    {"    {"},
    {kDialogFunctionMarker, "        {spelledcall}( {object}, {fit} );", "    "},
    "true",
    "false",
    "        {event}({source}new {tk:EventListener}({method}));",
    "{id}, ",
    {"    }", "    ", kMethodsMarker, "    "},
    {"    public override bool {method}()", "    {", "        return true;", "    }", "    "},
    {kImplementationsMarker, ""},
    {"    public void {method}(object sender, {tk:wxEvent} e)", "    {", "{body}", "    }", "    "},
    "        e.Skip();",
    "        {tk:wxPaintDC} dc = new {tk:wxPaintDC}({object});",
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

// The names a class writes as a file of nothing but the class (`alone`,
// which the speller may read as long as it lives) reaches them: for the
// writer's previews and direct calls, which have no file.
std::unique_ptr<NameSpeller> AloneSpeller(MarkerFile file, const ClassChoices& choices, MergeTexts& alone)
{
    alone.language = LanguageOfMarkerFile(file);
    NamePlace place;
    place.file = file;
    place.className = choices.className;
    place.scope = NamePlace::Scope::NewClass;
    place.csharpClass = choices.csharpResourceClass;
    if (file == MarkerFile::Perl)
        return MakePerlNameSpeller(alone, place);
    return std::make_unique<SkeletonNameSpeller>(alone.language, place);
}

class ScriptClassWriter
{
public:
    ScriptClassWriter(MarkerFile file, const ClassChoices& choices)
        : m_file(file), m_row(RowOf(file)), m_c(choices), m_language(LanguageOfMarkerFile(file)),
          m_own(choices.speller ? nullptr : AloneSpeller(file, choices, m_alone)),
          m_names(choices.speller ? *choices.speller : *m_own),
          m_base(choices.base != ClassBase::Other ? m_names.Spell(NameEntity::Toolkit, BaseRowOf(choices.base).cppName)
                                                  : ClassBaseName(m_language, choices)),
          m_imports(file == MarkerFile::Perl ? PerlImports(choices) : wxString())
    {
        // Perl names its package as the file can take it; a refused name is
        // the plan's refusal, and a preview still shows the name as chosen.
        if (file == MarkerFile::Perl) {
            const wxString spelled = m_names.Spell(NameEntity::UserClass, choices.className);
            m_class = spelled.empty() ? choices.className : spelled;
        } else {
            m_class = choices.className;
        }
        m_object = m_names.Spell(NameEntity::Object, wxString());
        if (file != MarkerFile::Python && !choices.dialogFunction.empty())
            m_call = file == MarkerFile::CSharp && choices.csharpResourceClass.empty()
                         ? choices.dialogFunction
                         : m_names.Spell(NameEntity::GeneratedFunction, choices.dialogFunction);
    }

    SourceLines Write()
    {
        Add(m_row.head);
        const ClassBaseRow& base = BaseRowOf(m_c.base);
        // Python gives a base without a default style its one-line head.
        const bool oneLine = !base.pythonStyle && m_row.oneLineConstructor.head[0];
        const ScriptConstructor& constructor =
            oneLine ? m_row.oneLineConstructor : m_row.constructors[static_cast<size_t>(base.param)];
        const wxString style = base.pythonStyle ? SpelledStyle(base.pythonStyle, m_names) : wxString();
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
        return wxString::FromAscii(m_row.markerIndent) + UnindentedMarker(which);
    }

    wxString UnindentedMarker(const char* which) const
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
        // A handler's body is a template of its own.
        const std::string lineText = WithToolkitNames(rowLine, m_names);
        const std::string bodyText = WithToolkitNames(rowBody, m_names);
        const char* line = lineText.c_str();
        const char* body = bodyText.c_str();
        m_lines.push_back(FillCodeTemplate(line, {{"class", m_class},
                                                  {"base", m_base},
                                                  {"style", style},
                                                  {"function", m_c.dialogFunction},
                                                  {"call", m_c.pythonDialogCall.empty() ? m_c.dialogFunction
                                                                                        : m_c.pythonDialogCall},
                                                  {"fit", wxString::FromAscii(m_c.callFit ? m_row.trueText
                                                                                          : m_row.falseText)},
                                                  {"spelledcall", m_call},
                                                  {"imports", m_imports},
                                                  {"method", wxString::FromAscii(method)},
                                                  {"object", m_object},
                                                  {"body", FillCodeTemplate(body, {{"object", m_object}})}}));
    }

    void AddBinding(const ClassHandlerRow& h)
    {
        const wxString binder = m_names.Spell(NameEntity::Toolkit, h.event);
        const wxString source =
            h.stockId ? FillCodeTemplate(m_row.bindingSource, {{"id", m_names.Spell(NameEntity::Toolkit, h.stockId)}})
                      : wxString();
        const std::string binding = WithToolkitNames(m_row.binding, m_names);
        m_lines.push_back(FillCodeTemplate(binding.c_str(), {{"event", wxString::FromAscii(h.event)},
                                                           {"binder", binder},
                                                           {"source", source},
                                                           {"object", m_object},
                                                           {"method", wxString::FromAscii(h.method)}}));
    }

    MarkerFile m_file;
    const ScriptRow& m_row;
    const ClassChoices& m_c;
    CodeLanguage m_language;
    // The speller of the class's place, else one of a file of nothing but
    // the class.
    MergeTexts m_alone;
    std::unique_ptr<NameSpeller> m_own;
    NameSpeller& m_names;
    wxString m_class;
    wxString m_call;
    wxString m_object;
    wxString m_base;
    wxString m_imports;
    SourceLines m_lines;
};

}  // namespace

SourceLines ScriptClassLines(MarkerFile file, const ClassChoices& choices)
{
    return ScriptClassWriter(file, choices).Write();
}
