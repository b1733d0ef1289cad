// The class of a script file: C#, Perl and Python write the same sections
// in the same order (head, constructor, dialog function, bindings, methods,
// handlers); the rows below hold what differs between them as templates.
// Fields: {class}, {base}, {style}, {function}, {call} (Python: the dialog
// function as the file reaches it), {fit}, {resclass},
// {imports}, {outer} (the package a Perl class returns to), {event},
// {source} (a button's identifier and a comma, or nothing), {method},
// {body}; Perl's names as its speller spells them where the class goes:
// {perlcall} (the dialog function), {binder} (the event's binder),
// {paintdc} (the paint DC's class).
#include "wizards/ClassTables.h"
#include "wizards/NameSpelling.h"

#include <memory>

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
    {"", "class {class}({base}):"},
    {
        {{"    def __init__(self, parent, id,", "        pos = wx.DefaultPosition, size = wx.DefaultSize,",
          "        style = {style} ):"},
         "        {base}.__init__(self, parent, id, pos, size, style)"},
        {{"    def __init__(self, parent, id, title,", "        pos = wx.DefaultPosition, size = wx.DefaultSize,",
          "        style = {style} ):"},
         "        {base}.__init__(self, parent, id, title, pos, size, style)"},
        {{"    def __init__(self, parent, id, value,", "        pos = wx.DefaultPosition, size = wx.DefaultSize,",
          "        style = {style} ):"},
         "        {base}.__init__(self, parent, id, value, pos, size, style)"},
    },
    {{"    def __init__(self, parent, id, pos, size = wx.DefaultSize, style = 0):", nullptr, nullptr},
     "        {base}.__init__(self, parent, id, pos, size, style)"},
    {"        "},
    {kDialogFunctionMarker, "        {call}( self, {fit} )", "        "},
    "True",
    "False",
    // The window's Bind: the binders' own call is deprecated in wxPython 4.
    "        self.Bind(wx.{event}, self.{method}{source})",
    ", id={id}",
    {"", kMethodsMarker, ""},
    // Python's toolkit calls Validate() without an argument.
    {"    def {method}(self):", "        return True", ""},
    {kImplementationsMarker, ""},
    {"    def {method}(self, event):", "{body}", ""},
    "        event.Skip(True)",
    "        dc = wx.PaintDC(self)",
    {},
};

const ScriptRow kPerl = {
    MarkerFile::Perl,
    {"", "package {class};", "", "use strict;", "use vars qw(@ISA);", "", "@ISA=qw({base});", "", "{imports}", "",
     "sub new {", "    my( $class ) = shift;", "    my( $this ) = $class->SUPER::new( @_ );", "    "},
    {},
    {},
    {},
    // The constructor's own $this holds the window.
    {kDialogFunctionMarker, "    {perlcall}( $this, {fit} );", "    "},
    "1",
    "0",
    "    {binder}( $this, {source}\\&{method} );",
    "{id}, ",
    {"    ", "    $this;", "}", "", kMethodsMarker, ""},
    {"sub {method} {", "    1;", "}", ""},
    {kImplementationsMarker, ""},
    {"sub {method} {", "    my( $this, $event ) = @_;", "{body}", "}", ""},
    "    $event->Skip(1);",
    "    my( $dc ) = {paintdc}->new( $this );",
    // The package ends by returning to the one in effect above it: the code
    // below the class keeps running where it did.
    {"package {outer};"},
};

const ScriptRow kCSharp = {
    MarkerFile::CSharp,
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

class ScriptClassWriter
{
public:
    ScriptClassWriter(MarkerFile file, const ClassChoices& choices)
        : m_file(file), m_row(RowOf(file)), m_c(choices), m_language(LanguageOfMarkerFile(file)),
          m_base(ClassBaseName(m_language, choices)),
          m_imports(file == MarkerFile::Perl ? PerlImports(choices) : wxString())
    {
        if (file == MarkerFile::Perl)
            SpellPerl();
    }

    SourceLines Write()
    {
        Add(m_row.head);
        const ClassBaseRow& base = BaseRowOf(m_c.base);
        // Python gives a base without a default style its one-line head.
        const bool oneLine = !base.pythonStyle && m_row.oneLineConstructor.head[0];
        const ScriptConstructor& constructor =
            oneLine ? m_row.oneLineConstructor : m_row.constructors[static_cast<size_t>(base.param)];
        for (const char* line : constructor.head)
            if (line)
                Add(line, base.pythonStyle ? base.pythonStyle : "");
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
                AddBinding(i, handlers[i]);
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
    // Perl: the names the class writes, as the file reaches them where the
    // class goes (ClassChoices::perlSpeller), else as they are reached in a
    // file of nothing but the class.
    void SpellPerl()
    {
        MergeTexts alone;
        alone.language = CodeLanguage::Perl;
        std::unique_ptr<NameSpeller> own;
        NameSpeller* speller = m_c.perlSpeller;
        if (!speller) {
            NamePlace place;
            place.file = MarkerFile::Perl;
            place.className = m_c.className;
            place.scope = NamePlace::Scope::NewClass;
            own = MakePerlNameSpeller(alone, place);
            speller = own.get();
        }
        // A name the file can't take is refused by the speller (PlanClass
        // hands on the refusal); a preview still shows the name as chosen.
        const wxString className = speller->Spell(NameEntity::UserClass, m_c.className);
        m_class = className.empty() ? m_c.className : className;
        if (m_c.base != ClassBase::Other)
            m_base = speller->Spell(NameEntity::Toolkit, BaseRowOf(m_c.base).cppName);
        if (!m_c.dialogFunction.empty())
            m_perlCall = speller->Spell(NameEntity::GeneratedFunction, m_c.dialogFunction);
        m_paintDc = speller->Spell(NameEntity::Toolkit, "wxPaintDC");
        size_t count = 0;
        const ClassHandlerRow* handlers = HandlerBindingOrder(&count);
        for (size_t i = 0; i < count; ++i) {
            m_binders.push_back(speller->Spell(NameEntity::Toolkit, handlers[i].event));
            m_stockIds.push_back(handlers[i].stockId ? speller->Spell(NameEntity::Toolkit, handlers[i].stockId)
                                                     : wxString());
        }
    }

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
                Add(line, "", method, body);
        }
    }

    void Add(const char* line, const char* style = "", const char* method = "", const char* body = "")
    {
        const wxString resclass = m_c.csharpResourceClass.empty() ? wxString() : m_c.csharpResourceClass + ".";
        m_lines.push_back(FillCodeTemplate(line, {{"class", m_file == MarkerFile::Perl ? m_class : m_c.className},
                                                  {"base", m_base},
                                                  {"style", wxString::FromAscii(style)},
                                                  {"function", m_c.dialogFunction},
                                                  {"call", m_c.pythonDialogCall.empty() ? m_c.dialogFunction
                                                                                        : m_c.pythonDialogCall},
                                                  {"fit", wxString::FromAscii(m_c.callFit ? m_row.trueText
                                                                                          : m_row.falseText)},
                                                  {"resclass", resclass},
                                                  {"imports", m_imports},
                                                  {"outer", m_c.perlOuterPackage},
                                                  {"method", wxString::FromAscii(method)},
                                                  {"perlcall", m_perlCall},
                                                  {"body", m_file == MarkerFile::Perl
                                                               ? FillCodeTemplate(body, {{"paintdc", m_paintDc}})
                                                               : wxString::FromAscii(body)}}));
    }

    void AddBinding(size_t row, const ClassHandlerRow& h)
    {
        const bool perl = m_file == MarkerFile::Perl;
        const wxString id = !h.stockId ? wxString()
                            : perl     ? m_stockIds[row]
                                       : IdentifierText(m_language, h.stockId, "Window.");
        const wxString source = h.stockId ? FillCodeTemplate(m_row.bindingSource, {{"id", id}}) : wxString();
        m_lines.push_back(FillCodeTemplate(m_row.binding, {{"event", wxString::FromAscii(h.event)},
                                                           {"binder", perl ? m_binders[row] : wxString()},
                                                           {"source", source},
                                                           {"method", wxString::FromAscii(h.method)}}));
    }

    MarkerFile m_file;
    const ScriptRow& m_row;
    const ClassChoices& m_c;
    CodeLanguage m_language;
    wxString m_base;
    wxString m_imports;
    // Perl's spelled names (SpellPerl); the binders and the stock
    // identifiers by the rows of HandlerBindingOrder.
    wxString m_class;
    wxString m_perlCall;
    wxString m_paintDc;
    std::vector<wxString> m_binders;
    std::vector<wxString> m_stockIds;
    SourceLines m_lines;
};

}  // namespace

SourceLines ScriptClassLines(MarkerFile file, const ClassChoices& choices)
{
    return ScriptClassWriter(file, choices).Write();
}
