// Writes what check_handler_wizards.sh hands to the real consumers: the
// class the class wizard lays down, in each language, with everything the
// code wizards can add to it merged in one after the other: a handler for
// every (control kind, event) pair of the event catalogue, one for every
// menu event type, handlers and getters on stock identifiers, and a getter
// for every control kind. Beside each file: stand-ins for the document's
// generated code (the identifiers and the dialog function, which creates a
// window for every identifier) and a program that builds the class, fires
// each bound event once and calls each getter. The C# class also holds a
// getter of the user's own written without modifiers: the getter and handler
// wizards refuse its name and take another.
//
// Then the wizards on users' files in published styles: Python in two
// blanks with calls and dicts continued four deeper, in tabs with a dict
// aligned in blanks, with strings whose lines start at column 0 in a method
// and in the class's docstring; C++ with access labels at one blank and
// members at two; C# inside a namespace; and files whose text holds lines
// of code (a C++ raw string and a C# verbatim string with "}" lines, Perl
// documentation holding a package statement, a Perl here-document holding
// the heads of the subs the wizards add, a C# class in two partial parts;
// a C++ class declared with struct or behind an export macro, with members
// above its markers, nested classes and alternative method heads under #if),
// where the wizards must refuse the methods the class has after that text,
// in its other part or above its markers, and take the names of a nested
// class's methods. They go beside the shapes, and their tags into
// tags_<language>.
//
// Then Perl that a plain reading may not read as perl does (Perl 4's
// package separator, here-documents behind a backslash, a comment inside a
// substitution, a match after a block, $] in a constant): every wizard
// merges, and the file runs under perl -w (tags_pl_reading); and Perl the
// reader can't be sure of, whose refusal names the quote that runs on.
//
// Then the wizards on users' Python classes with a coroutine method, and
// with a class and a function nested in the class (tags_py_user): the
// coroutine's name is refused, the nested methods' names are not.
//
// Then the wizards on users' own files in every shape: indented with tabs,
// two or four blanks, with LF or CR LF line ends (shapes/ below the
// directory). In each shape and language the class MyDialog as the class
// wizard lays it down (named after the shape; a comment of the user's
// behind each of its markers) gets an event handler, a
// window-event handler, a menu handler and a getter; the class wizard adds
// a second class, which gets a handler and a getter too. Every line goes in
// through the editor's own insertion, which ends it as the file ends its
// lines. The drivers beside them make two windows of each class and check
// that each getter finds its own window's control and the handlers run.
//
// Then the wizards on users' C++ classes inside namespaces (cpp_ns/): the
// class's methods defined qualified at the top level, inside its
// namespace, or inside the outer one of a nested namespace definition;
// and a class the header defines by its qualified name outside its namespace.
// Usage: handler_wizard_files DIRECTORY (cpp/, py/, pl/, cs/, shapes/ and cpp_ns/ below it)
#include "editor/SourceEditing.h"
#include "items/ControlEvents.h"
#include "wizards/ClassGenerator.h"
#include "wizards/GetterMerge.h"
#include "wizards/HandlerMerge.h"
#include "wizards/applied_blocks.h"
#include "wizards/class_fixtures.h"

#include <fstream>
#include <iostream>
#include <iterator>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace {

int failures = 0;

struct Added
{
    std::vector<std::string> handlers{"OnOk"};  // the class wizard's own
    std::vector<std::string> getters;
    std::vector<std::string> ids;
};

std::string S(const wxString& text)
{
    return text.ToStdString();
}

void Apply(MergeTexts& texts, const MergeResult& result, const std::string& what)
{
    if (!result.Ok()) {
        std::cout << "FAIL: " << what << ": " << S(result.message) << "\n";
        ++failures;
        return;
    }
    const bool cpp = texts.language == CodeLanguage::Cpp;
    texts.SetLines(texts.SourceFile(), AppliedLines(texts.Source(), cpp ? MarkerFile::CppSource : texts.SourceFile(), result));
    if (cpp)
        texts.SetLines(MarkerFile::CppHeader, AppliedLines(texts.Header(), MarkerFile::CppHeader, result));
}

// Everything merged into the class, in one language.
MergeTexts MergeAll(CodeLanguage language, Added& added)
{
    MergeTexts texts;
    texts.language = language;
    texts.sourceName = "mydialog";
    texts.headerName = "mydialog.h";
    const bool cpp = language == CodeLanguage::Cpp;
    texts.SetLines(texts.SourceFile(), fixtures::ClassWizardClass(cpp ? MarkerFile::CppSource : texts.SourceFile()));
    if (cpp)
        texts.SetLines(MarkerFile::CppHeader, fixtures::ClassWizardClass(MarkerFile::CppHeader));
    const wxString csharpClass = "checkPnxClass";
    // C#: a getter of the user's own, written without an access modifier.
    if (language == CodeLanguage::CSharp) {
        SourceLines lines = texts.Source();
        for (size_t i = 0; i < lines.size(); ++i)
            if (lines[i].Contains("PNX: methods for MyDialog")) {
                lines.insert(lines.begin() + static_cast<long>(i) + 2,
                             "    Button GetGift() { return (Button) FindWindow( checkPnxClass.ID_M ); }");
                break;
            }
        texts.SetLines(texts.SourceFile(), std::move(lines));
    }

    int rowNumber = 0;
    for (const ControlEventRow& row : ControlEventCatalogue()) {
        const std::string id = "ID_C" + std::to_string(rowNumber);
        added.ids.push_back(id);
        const auto events = row.Events();
        for (size_t i = 0; i < events.size(); ++i) {
            HandlerChoices choices;
            choices.className = "MyDialog";
            choices.row = &row;
            choices.event = events[i];
            choices.controlId = id;
            choices.method = "On" + std::to_string(rowNumber) + "_" + std::to_string(i);
            choices.csharpClass = csharpClass;
            const MergeResult result = MergeHandler(texts, choices);
            if (!events[i]->IsIn(language)) {
                if (result.Ok()) {
                    std::cout << "FAIL: " << events[i]->macro << " merged although the binding lacks it\n";
                    ++failures;
                }
                continue;
            }
            Apply(texts, result, std::string(row.controlType) + " " + events[i]->macro);
            added.handlers.push_back(S(choices.method));
        }
        const wxString type = wxString(row.controlType) == "(wxWindow)" ? wxString("wxWindow") : wxString(row.controlType);
        const GetterChoices getter{"MyDialog", type, id, "GetC" + std::to_string(rowNumber), csharpClass};
        Apply(texts, MergeGetter(texts, getter), "getter of " + S(type));
        added.getters.push_back(S(getter.method));
        ++rowNumber;
    }
    added.ids.push_back("ID_M");
    for (int type = 0; type < static_cast<int>(MenuEvents().count); ++type) {
        const wxString method = "OnMenu" + std::to_string(type);
        Apply(texts, MergeHandler(texts, MenuHandlerChoices("MyDialog", "ID_M", type, method, csharpClass)),
              "menu event " + std::to_string(type));
        added.handlers.push_back(S(method));
    }
    // Stock identifiers, spelled as each language spells them.
    Apply(texts, MergeHandler(texts, MenuHandlerChoices("MyDialog", "wxID_ABOUT", 0, "OnAbout", csharpClass)),
          "menu wxID_ABOUT");
    added.handlers.push_back("OnAbout");
    HandlerChoices cancel;
    cancel.className = "MyDialog";
    cancel.row = FindControlEvents("wxButton");
    cancel.event = cancel.row->Events()[0];
    cancel.controlId = "wxID_CANCEL";
    cancel.method = "OnCancelButton";
    cancel.csharpClass = csharpClass;
    Apply(texts, MergeHandler(texts, cancel), "button wxID_CANCEL");
    added.handlers.push_back("OnCancelButton");
    Apply(texts, MergeGetter(texts, {"MyDialog", "wxButton", "wxID_OK", "GetOkButton", csharpClass}),
          "getter wxID_OK");
    added.getters.push_back("GetOkButton");
    // A handler that is there already is refused.
    if (MergeHandler(texts, cancel).Ok()) {
        std::cout << "FAIL: a second OnCancelButton was merged\n";
        ++failures;
    }
    if (language == CodeLanguage::CSharp) {
        // The user's getter without modifiers is a method all the same: a
        // second one would not compile (CS0111); another name goes in.
        if (MergeGetter(texts, {"MyDialog", "wxButton", "ID_M", "GetGift", csharpClass}).Ok() ||
            MergeHandler(texts, MenuHandlerChoices("MyDialog", "ID_M", 0, "GetGift", csharpClass)).Ok()) {
            std::cout << "FAIL: a second GetGift was merged\n";
            ++failures;
        }
        Apply(texts, MergeGetter(texts, {"MyDialog", "wxButton", "ID_M", "GetGift2", csharpClass}), "getter GetGift2");
    }
    return texts;
}

bool Write(const std::string& path, const std::string& head, const SourceLines& lines, const std::string& tail = "")
{
    std::ofstream out(path);
    out << head;
    for (const wxString& line : lines)
        out << S(line) << "\n";
    out << tail;
    return static_cast<bool>(out);
}

std::string List(const std::vector<std::string>& names, const char* quote = "'")
{
    std::string text;
    for (const std::string& name : names)
        text += (text.empty() ? "" : ", ") + std::string(quote) + name + quote;
    return text;
}

bool WriteCpp(const std::string& dir)
{
    Added added;
    const MergeTexts texts = MergeAll(CodeLanguage::Cpp, added);
    std::string ids = "#ifndef CHECK_PNX_H\n#define CHECK_PNX_H\n#include <wx/wx.h>\n";
    std::set<std::string> headers;
    for (const ControlEventRow& row : ControlEventCatalogue())
        if (row.cppHeader && headers.insert(row.cppHeader).second)
            ids += "#include <" + std::string(row.cppHeader) + ">\n";
    int value = 10000;
    for (const std::string& id : added.ids)
        ids += "const int " + id + " = " + std::to_string(value++) + ";\n";
    ids += "inline wxSizer* MyDialogFunc( wxWindow *parent, bool call_fit = TRUE, bool set_sizer = TRUE )\n{\n";
    for (const std::string& id : added.ids)
        ids += "    new wxWindow( parent, " + id + " );\n";
    ids += "    new wxWindow( parent, wxID_OK );\n    return NULL;\n}\n#endif\n";
    std::string main = "#include \"mydialog.h\"\n\nint main( int argc, char **argv )\n{\n"
                       "    wxApp::SetInstance( new wxApp );\n"
                       "    if ( !wxEntryStart( argc, argv ) || !wxTheApp->CallOnInit() )\n        return 2;\n"
                       "    int missing = 0;\n"
                       "    MyDialog *dialog = new MyDialog( NULL, -1, wxT(\"check\") );\n";
    for (const std::string& getter : added.getters)
        main += "    if ( !dialog->" + getter + "() ) { printf( \"FAIL: " + getter + "\\n\" ); ++missing; }\n";
    main += "    dialog->Destroy();\n    wxTheApp->OnExit();\n    wxEntryCleanup();\n"
            "    printf( \"c++: %d getters, %d missing\\n\", " +
            std::to_string(added.getters.size()) + ", missing );\n    return missing ? 1 : 0;\n}\n";
    std::ofstream(dir + "/check_pnx.h") << ids;
    std::ofstream(dir + "/main.cpp") << main;
    return Write(dir + "/mydialog.h", "#include \"check_pnx.h\"\n\n", texts.Header()) &&
           Write(dir + "/mydialog.cpp", "#include \"mydialog.h\"\n\n", texts.Source());
}

bool WritePython(const std::string& dir)
{
    Added added;
    const MergeTexts texts = MergeAll(CodeLanguage::Python, added);
    std::string ids = "import wx\nimport wx.grid\n\n";
    int value = 10000;
    for (const std::string& id : added.ids)
        ids += id + " = " + std::to_string(value++) + "\n";
    ids += "\ndef MyDialogFunc( parent, call_fit = True, set_sizer = True ):\n    for id in [" + List(added.ids, "") +
           ", wx.ID_OK]:\n        wx.Window( parent, id )\n";
    std::ofstream(dir + "/check_pnx.py") << ids;
    // Each handler that first receives an event stops it; a handler that
    // has had its event passes the next one on, so firing a type as often as
    // it has handlers waiting reaches each of them once, and no event falls
    // through to the toolkit's own handlers, which expect their own classes.
    std::ofstream(dir + "/run.py")
        << "import sys\nimport warnings\nimport wx\n\n"
           "# The bindings as the class makes them, through the window's Bind.\n"
           "calls = []\n_bind = wx.EvtHandler.Bind\n"
           "def _record(self, event, handler, source=None, id=wx.ID_ANY, id2=wx.ID_ANY):\n"
           "    calls.append((list(event.evtType), id, handler.__name__))\n"
           "    return _bind(self, event, handler, source, id, id2)\n"
           "wx.EvtHandler.Bind = _record\n\nimport mydialog\n\n"
           "HANDLERS = [" << List(added.handlers) << "]\nGETTERS = [" << List(added.getters) << "]\n"
           "fired = set()\n"
           "def counted(name, method):\n"
           "    def handler(self, event):\n"
           "        method(self, event)\n"
           "        event.Skip(name in fired)\n"
           "        fired.add(name)\n"
           "    handler.__name__ = name\n"
           "    return handler\n"
           "for name in HANDLERS:\n"
           "    setattr(mydialog.MyDialog, name, counted(name, getattr(mydialog.MyDialog, name)))\n\n"
           "app = wx.App(False)\n"
           "dialog = mydialog.MyDialog(None, -1, 'check')\n"
           "failures = []\n"
           "# An event object must not outlive the toolkit: it is made and dropped here.\n"
           "def fire(kind, window):\n"
           "    dialog.GetEventHandler().ProcessEvent(wx.PyCommandEvent(kind, window))\n"
           "bound = {}\n"
           "for types, window, name in calls:\n"
           "    for kind in types:\n"
           "        bound.setdefault((kind, window), set()).add(name)\n"
           "for (kind, window), names in list(bound.items()):\n"
           "    names = names | bound.get((kind, -1), set())\n"
           "    while names - fired:\n"
           "        before = len(fired)\n"
           "        fire(kind, window if window != -1 else dialog.GetId())\n"
           "        if len(fired) == before:\n"
           "            failures.append('event %d for %d reached none of %s' % (kind, window, sorted(names - fired)))\n"
           "            break\n"
           "failures += ['handler %s was not called' % name for name in HANDLERS if name not in fired]\n"
           "failures += ['getter %s found nothing' % name for name in GETTERS if getattr(dialog, name)() is None]\n"
           "for failure in failures:\n    print('FAIL: ' + failure)\n"
           "print('python: %d bindings, %d handlers, %d getters, %d failures' % "
           "(len(calls), len(HANDLERS), len(GETTERS), len(failures)))\n"
           "dialog.Destroy()\n"
           "# Let the toolkit finish before the interpreter does.\n"
           "wx.CallAfter(app.ExitMainLoop)\napp.MainLoop()\ndel dialog, app\n"
           "sys.exit(1 if failures else 0)\n";
    return Write(dir + "/mydialog.py", "import wx\nfrom check_pnx import *\n\n", texts.Source());
}

bool WritePerl(const std::string& dir)
{
    Added added;
    const MergeTexts texts = MergeAll(CodeLanguage::Perl, added);
    std::string ids = "use Wx;\nuse Wx::Grid;\nuse strict;\n\n";
    std::string names;
    for (const std::string& id : added.ids)
        names += " $" + id;
    ids += "use vars qw(" + names + " );\n";
    int value = 10000;
    for (const std::string& id : added.ids)
        ids += "$" + id + " = " + std::to_string(value++) + ";\n";
    std::string windows;
    for (const std::string& id : added.ids)
        windows += "$" + id + ", ";
    ids += "\nsub MyDialogFunc {\n    my( $parent ) = @_;\n    Wx::Window->new( $parent, $_ ) for ( " + windows +
           "Wx::wxID_OK() );\n    undef;\n}\n\n1;\n";
    std::ofstream(dir + "/check_pnx.pl") << ids;
    // Fired as in Python. Most bindings call Connect, which tells the event
    // type; the grid's bind in the binding's C code, whose event constants
    // wxPerl does not export: those handlers are called directly instead.
    std::ofstream(dir + "/run.pl")
        << "use strict;\nuse warnings;\nuse Wx;\nuse Wx::Grid;\nuse Scalar::Util qw(set_prototype);\n\n"
           "my ( @connects, @inC, %nameOf );\nmy ( $recording, $depth ) = ( 0, 0 );\n"
           "{\n    no strict 'refs';\n    no warnings 'redefine';\n"
           "    my $connect = \\&Wx::EvtHandler::Connect;\n"
           "    *Wx::EvtHandler::Connect = sub { push @connects, [ $_[1], $_[3], $_[4] ] if $recording; goto &$connect; };\n"
           "    for my $name ( grep { /^EVT_/ && defined &{\"Wx::Event::$_\"} } keys %Wx::Event:: ) {\n"
           "        my $bind = \\&{\"Wx::Event::$name\"};\n"
           "        my $wrapper = sub {\n"
           "            my $before = @connects;\n            $depth++;\n            $bind->( @_ );\n            $depth--;\n"
           "            push @inC, [ $name, $_[-1] ] if $recording && $depth == 0 && @connects == $before;\n"
           "        };\n"
           "        set_prototype( \\&$wrapper, prototype($bind) );\n"
           "        *{\"Wx::Event::$name\"} = $wrapper;\n    }\n}\n\n"
           "do './mydialog.pl' or die \"mydialog.pl: $@ $!\";\n\n"
           "my @handlers = ( " << List(added.handlers) << " );\nmy @getters = ( " << List(added.getters) << " );\n"
           "my %fired;\n"
           "for my $name ( @handlers ) {\n    no strict 'refs';\n    no warnings 'redefine';\n"
           "    my $method = \\&{\"MyDialog::$name\"};\n"
           "    *{\"MyDialog::$name\"} = sub { $method->( @_ ); $_[1]->Skip( $fired{$name} ? 1 : 0 ); $fired{$name} = 1; };\n"
           "    $nameOf{ \\&{\"MyDialog::$name\"} } = $name;\n}\n\n"
           "my $app = Wx::SimpleApp->new;\n$recording = 1;\n"
           "my $dialog = MyDialog->new( undef, -1, 'check' );\n$recording = 0;\n"
           "my ( %bound, @failures );\n"
           "for my $connect ( @connects ) {\n    my ( $id, $type, $handler ) = @$connect;\n"
           "    $bound{$type}{$id}{ $nameOf{$handler} // 'unknown' } = 1;\n}\n"
           "for my $binding ( @inC ) {\n    my ( $macro, $handler ) = @$binding;\n"
           "    my $name = $nameOf{$handler};\n"
           "    unless ( $name ) { push @failures, \"$macro bound no handler of the class\"; next; }\n"
           "    $dialog->$name( Wx::PlCommandEvent->new( 0, 0 ) );\n}\n"
           "for my $type ( keys %bound ) {\n    for my $id ( keys %{ $bound{$type} } ) {\n"
           "        my %names = ( %{ $bound{$type}{$id} }, %{ $bound{$type}{-1} // {} } );\n"
           "        while ( my @waiting = grep { !$fired{$_} } keys %names ) {\n"
           "            my $before = keys %fired;\n"
           "            $dialog->GetEventHandler->ProcessEvent(\n"
           "                Wx::PlCommandEvent->new( $type, $id == -1 ? $dialog->GetId : $id ) );\n"
           "            if ( keys %fired == $before ) { push @failures, \"event $type for $id reached none of @waiting\"; last; }\n"
           "        }\n    }\n}\n"
           "push @failures, map { \"handler $_ was not called\" } grep { !$fired{$_} } @handlers;\n"
           "push @failures, map { \"getter $_ found nothing\" } grep { !$dialog->$_() } @getters;\n"
           "print \"FAIL: $_\\n\" for @failures;\n"
           "printf \"perl: %d bindings, %d handlers, %d getters, %d failures\\n\", scalar(@connects), "
           "scalar(@handlers), scalar(@getters), scalar(@failures);\n"
           "$dialog->Destroy;\nexit( @failures ? 1 : 0 );\n";
    return Write(dir + "/mydialog.pl", "use Wx;\nuse strict;\n\ndo \"check_pnx.pl\";\n\n", texts.Source(), "\n1;\n");
}

bool WriteCSharp(const std::string& dir)
{
    Added added;
    const MergeTexts texts = MergeAll(CodeLanguage::CSharp, added);
    return Write(dir + "/mydialog.cs", "using System;\nusing System.Drawing;\nusing wx;\n\n", texts.Source());
}


// ---- Users' files in their own shapes -------------------------------------------

struct FileShapeCase
{
    const char* tag;      // names the files and the classes
    const char* unit;     // one level of indentation
    const char* lineEnd;
};

const FileShapeCase kFileShapeCases[] = {
    {"tab_lf", "\t", "\n"},  {"tab_crlf", "\t", "\r\n"},  {"two_lf", "  ", "\n"},
    {"two_crlf", "  ", "\r\n"}, {"four_lf", "    ", "\n"}, {"four_crlf", "    ", "\r\n"},
};

// The fixture's lines (four blanks a level) in the shape.
std::string ShapedFileText(const SourceLines& lines, const FileShapeCase& shape)
{
    std::string text;
    for (const wxString& line : lines) {
        const std::string plain = S(line);
        size_t blanks = 0;
        while (blanks < plain.size() && plain[blanks] == ' ')
            ++blanks;
        for (size_t level = 0; level < blanks / 4; ++level)
            text += shape.unit;
        text += std::string(blanks % 4, ' ') + plain.substr(blanks) + shape.lineEnd;
    }
    return text;
}

// A file as the editor holds it.
struct ShapedFile
{
    PlainSourceBuffer buffer;
    EditHistory history;
    SourceEditing editing{buffer, history};

    ShapedFile(const std::string& text, const char* lineEnd) : buffer(text) { editing.SetLineEnd(lineEnd); }

    SourceLines Lines() const
    {
        SourceLines lines;
        for (int i = 0; i < buffer.LineCount(); ++i)
            lines.push_back(wxString::FromUTF8(std::string(LineText(buffer, i))));
        return lines;
    }
};

class ShapedClassFiles
{
public:
    ShapedClassFiles(CodeLanguage language, const FileShapeCase& shape) : m_language(language)
    {
        const std::string tag = shape.tag;
        const wxString name = "Dlg_" + tag;
        // Every marker of the class, and the new-class marker, carries a
        // comment of the user's behind it.
        const char* note = language == CodeLanguage::Python || language == CodeLanguage::Perl ? "   # the user's note"
                                                                                               : "   // the user's note";
        auto add = [&](MarkerFile kind, SourceLines head, SourceLines tail = {}) {
            SourceLines lines = head;
            SourceLines body = fixtures::ClassWizardClass(kind, name);
            for (wxString& line : body)
                if (line.Contains("PNX: "))
                    line += note;
            lines.insert(lines.end(), body.begin(), body.end());
            lines.insert(lines.end(), tail.begin(), tail.end());
            m_kinds.push_back(kind);
            m_files.push_back(std::make_unique<ShapedFile>(ShapedFileText(lines, shape), shape.lineEnd));
        };
        switch (language) {
        case CodeLanguage::Cpp:
            add(MarkerFile::CppHeader, {"#include \"check_pnx.h\"", ""});
            add(MarkerFile::CppSource, {wxString("#include \"") + tag + ".h\"", ""});
            break;
        case CodeLanguage::Python:
            add(MarkerFile::Python, {"import wx", "from check_pnx import *", ""});
            break;
        case CodeLanguage::Perl:
            add(MarkerFile::Perl, {"use Wx;", "use strict;", ""}, {"", "1;"});
            break;
        case CodeLanguage::CSharp:
            add(MarkerFile::CSharp, {"using System;", "using System.Drawing;", "using wx;", ""});
            break;
        }
    }

    // A user's files given whole (kinds and texts in the order of
    // kinds), ended with LF.
    ShapedClassFiles(CodeLanguage language, const std::vector<std::pair<MarkerFile, std::string>>& files)
        : m_language(language)
    {
        for (const auto& [kind, text] : files) {
            m_kinds.push_back(kind);
            m_files.push_back(std::make_unique<ShapedFile>(text, "\n"));
        }
    }

    void Merge(const MergeResult& result, const std::string& what)
    {
        if (!result.Ok()) {
            std::cout << "FAIL: " << what << ": " << S(result.message) << "\n";
            ++failures;
            return;
        }
        for (size_t i = 0; i < m_kinds.size(); ++i)
            for (const MergeBlock* block : BlocksInApplyOrder(result, m_kinds[i]))
                m_files[i]->editing.ReplaceLines(block->at, block->replaced, BlockText(block->lines));
    }

    // C++: the files beside the pair that it includes by a quoted path
    // (path, text), and the header's own name, by which the source
    // includes it. They are written with the pair.
    void SetBeside(const std::string& headerName, std::vector<std::pair<std::string, std::string>> files)
    {
        m_headerName = headerName;
        m_beside = std::move(files);
    }

    MergeTexts Texts() const
    {
        MergeTexts texts;
        texts.language = m_language;
        texts.SetLines(texts.SourceFile(), m_files.back()->Lines());
        if (m_language == CodeLanguage::Cpp)
            texts.SetLines(MarkerFile::CppHeader, m_files.front()->Lines());
        texts.sourceName = "source";
        texts.headerName = "header";
        texts.included = Included();
        return texts;
    }

    // As the editor's view finds them: the header as it stands.
    IncludedFiles Included() const
    {
        if (m_headerName.empty())
            return IncludedFiles();
        const SourceLines header = m_files.front()->Lines();
        return [header, name = m_headerName, beside = m_beside](const wxString& path, SourceLines* lines) {
            if (path == name) {
                *lines = header;
                return true;
            }
            for (const auto& [file, text] : beside)
                if (path == file) {
                    *lines = ShapedFile(text, "\n").Lines();
                    return true;
                }
            return false;
        };
    }

    void AddClass(const ClassChoices& choices, const std::string& what)
    {
        std::vector<SourceLines> lines;
        std::vector<ClassTarget> targets;
        for (const auto& file : m_files)
            lines.push_back(file->Lines());
        for (size_t i = 0; i < m_kinds.size(); ++i)
            targets.push_back({m_kinds[i], &lines[i], "file", Included()});
        const ClassPlan plan = PlanClass(targets, choices);
        if (!plan.Ok()) {
            std::cout << "FAIL: " << what << ": " << S(plan.message) << "\n";
            ++failures;
            return;
        }
        for (const ClassInsertion& insertion : plan.insertions)
            for (size_t i = insertion.lines.size(); i-- > 0;)
                m_files[insertion.target]->editing.InsertLine(std::string(insertion.lines[i].utf8_str()),
                                                              insertion.insertAt);
    }

    // Whether one of the files holds the text.
    bool Holds(const std::string& text) const
    {
        for (const auto& file : m_files)
            if (file->buffer.String().find(text) != std::string::npos)
                return true;
        return false;
    }

    bool Write(const std::string& dir, const std::string& tag) const
    {
        static const char* const kExtensions[] = {"cpp", "py", "cs", "pl"};  // the order of CodeLanguage
        for (size_t i = 0; i < m_kinds.size(); ++i) {
            const std::string extension = m_kinds[i] == MarkerFile::CppHeader ? "h" : kExtensions[static_cast<int>(m_language)];
            std::ofstream out(dir + "/" + tag + "." + extension, std::ios::binary);
            out << m_files[i]->buffer.String();
            if (!out)
                return false;
        }
        for (const auto& [file, text] : m_beside)
            if (!(std::ofstream(dir + "/" + file, std::ios::binary) << text))
                return false;
        return true;
    }

private:
    CodeLanguage m_language;
    std::vector<MarkerFile> m_kinds;
    std::vector<std::unique_ptr<ShapedFile>> m_files;
    std::string m_headerName;
    std::vector<std::pair<std::string, std::string>> m_beside;
};

HandlerChoices ShapeHandler(const wxString& className, const char* type, const char* macro, const char* id,
                            const char* method)
{
    HandlerChoices choices;
    choices.className = className;
    choices.row = FindControlEvents(type);
    for (const ControlEvent* event : choices.row->Events())
        if (wxString(event->macro) == macro)
            choices.event = event;
    choices.controlId = id;
    choices.method = method;
    choices.csharpClass = "checkPnxClass";
    return choices;
}

// Every wizard on the class Dlg_<tag>, then a new class New_<tag> with a
// handler and a getter of its own.
void RunWizards(ShapedClassFiles& files, CodeLanguage language, const std::string& tag)
{
    const wxString dialog = "Dlg_" + tag;
    const wxString added = "New_" + tag;
    const std::string what = tag + " " + std::to_string(static_cast<int>(language)) + ": ";
    files.Merge(MergeHandler(files.Texts(), ShapeHandler(dialog, "wxButton", "EVT_BUTTON", "ID_SEND", "OnSend")),
                what + "handler");
    files.Merge(MergeHandler(files.Texts(), ShapeHandler(dialog, "(wxWindow)", "EVT_SIZE", "", "OnSizeIt")),
                what + "window handler");
    files.Merge(MergeHandler(files.Texts(), MenuHandlerChoices(dialog, "ID_OPEN", 0, "OnOpen", "checkPnxClass")),
                what + "menu handler");
    files.Merge(MergeGetter(files.Texts(), {dialog, "wxTextCtrl", "ID_ENTRY", "GetEntry", "checkPnxClass"}),
                what + "getter");
    ClassChoices choices;
    choices.className = added;
    choices.dialogFunction = "MyDialogFunc";
    choices.csharpResourceClass = "checkPnxClass";
    choices.Set(ClassOverride::Validate);
    choices.Set(ClassOverride::OnOk);
    choices.Set(ClassOverride::OnPaint);
    files.AddClass(choices, what + "class");
    files.Merge(MergeHandler(files.Texts(), ShapeHandler(added, "wxButton", "EVT_BUTTON", "ID_SEND", "OnSend")),
                what + "new class's handler");
    files.Merge(MergeGetter(files.Texts(), {added, "wxTextCtrl", "ID_ENTRY", "GetEntry", "checkPnxClass"}),
                what + "new class's getter");
}

bool WriteShape(CodeLanguage language, const FileShapeCase& shape, const std::string& dir)
{
    ShapedClassFiles files(language, shape);
    RunWizards(files, language, shape.tag);
    return files.Write(dir, shape.tag);
}

// ---- Users' files in published styles ------------------------------------------

// Files whose most frequent step is no level, whose class holds strings
// with lines at column 0, or whose class sits inside a namespace. "@"
// stands for the tag; Dlg_@ is the class the wizards work on.
struct StyledFileCase
{
    const char* tag;
    CodeLanguage language;
    const char* source;
    const char* header;  // C++ only
};

const StyledFileCase kStyledFiles[] = {
    // Two blanks a level; calls, signatures and dicts continued four deeper.
    {"py_two_cont", CodeLanguage::Python, R"(import wx
from check_pnx import *

# PNX: classes

class Dlg_@(wx.Dialog):
  def __init__(self, parent, id, title,
      pos=wx.DefaultPosition, size=wx.DefaultSize,
      style=wx.DEFAULT_DIALOG_STYLE):
    wx.Dialog.__init__(self, parent, id, title, pos, size,
        style)
    self.labels = {
        'ok': 'OK',
        'send': 'Send',
        'open': 'Open',
    }

    # PNX: dialog function MyDialogFunc for Dlg_@
    MyDialogFunc( self, True )

    # PNX: handler declarations for Dlg_@
    self.Bind(wx.EVT_BUTTON, self.OnOk, id=wx.ID_OK)

  # PNX: methods for Dlg_@

  # PNX: handler implementations for Dlg_@

  def OnOk(self, event):
    event.Skip(True)
)", ""},
    // Tabs; one module-level dict aligned with four blanks.
    {"py_tab_dict", CodeLanguage::Python, "import wx\nfrom check_pnx import *\n\nLABELS = {\n"
     "    'ok': 'OK',\n    'send': 'Send',\n    'open': 'Open',\n    'entry': 'Entry',\n    'a': 1,\n"
     "    'b': 2,\n    'c': 3,\n    'd': 4,\n    'e': 5,\n    'f': 6,\n    'g': 7,\n    'h': 8,\n}\n\n"
     "# PNX: classes\n\nclass Dlg_@(wx.Dialog):\n\tdef __init__(self, parent, id, title):\n"
     "\t\twx.Dialog.__init__(self, parent, id, title)\n\t\t\n"
     "\t\t# PNX: dialog function MyDialogFunc for Dlg_@\n\t\tMyDialogFunc( self, True )\n\t\t\n"
     "\t\t# PNX: handler declarations for Dlg_@\n\t\tself.Bind(wx.EVT_BUTTON, self.OnOk, id=wx.ID_OK)\n\n"
     "\t# PNX: methods for Dlg_@\n\n\t# PNX: handler implementations for Dlg_@\n\n"
     "\tdef OnOk(self, event):\n\t\tevent.Skip(True)\n", ""},
    // A method returns text whose lines start at column 0.
    {"py_method_str", CodeLanguage::Python, R"(import wx
from check_pnx import *

# PNX: classes

class Dlg_@(wx.Dialog):
    def __init__(self, parent, id, title):
        wx.Dialog.__init__(self, parent, id, title)
        # PNX: dialog function MyDialogFunc for Dlg_@
        MyDialogFunc( self, True )

        # PNX: handler declarations for Dlg_@
        self.Bind(wx.EVT_BUTTON, self.OnOk, id=wx.ID_OK)

    def Help(self):
        return """Send:
press the button.
class Other:
"""

    # PNX: methods for Dlg_@

    # PNX: handler implementations for Dlg_@

    def OnOk(self, event):
        event.Skip(True)
)", ""},
    // The class's docstring has a line at column 0; a later class has
    // methods of the names the wizards add.
    {"py_docstring", CodeLanguage::Python, R"(import wx
from check_pnx import *

# PNX: classes

class Dlg_@(wx.Dialog):
    r"""The shop.
Send things from here."""
    def __init__(self, parent, id, title):
        wx.Dialog.__init__(self, parent, id, title)
        # PNX: dialog function MyDialogFunc for Dlg_@
        MyDialogFunc( self, True )

        # PNX: handler declarations for Dlg_@
        self.Bind(wx.EVT_BUTTON, self.OnOk, id=wx.ID_OK)

    # PNX: methods for Dlg_@

    # PNX: handler implementations for Dlg_@

    def OnOk(self, event):
        event.Skip(True)


class Other_@(wx.Dialog):
    def OnSend(self, event):
        event.Skip()

    def GetEntry(self):
        return None
)", ""},
    // Access labels at one blank, members at two.
    {"cpp_labels", CodeLanguage::Cpp, R"(#include "@.h"

// PNX: class implementations

// PNX: event table for Dlg_@

BEGIN_EVENT_TABLE(Dlg_@,wxDialog)
  EVT_BUTTON( wxID_OK, Dlg_@::OnOk )
END_EVENT_TABLE()

Dlg_@::Dlg_@( wxWindow *parent, wxWindowID id, const wxString &title,
  const wxPoint &position, const wxSize& size, long style ) :
  wxDialog( parent, id, title, position, size, style )
{
  // PNX: dialog function MyDialogFunc for Dlg_@
  MyDialogFunc( this, TRUE );
}

// PNX: handler implementations for Dlg_@

void Dlg_@::OnOk(wxCommandEvent &event)
{
  event.Skip();
}
)", R"(#include "check_pnx.h"

// PNX: class declarations

class Dlg_@: public wxDialog
{
 public:
  Dlg_@( wxWindow *parent, wxWindowID id, const wxString &title,
         const wxPoint& pos = wxDefaultPosition,
         const wxSize& size = wxDefaultSize,
         long style = wxDEFAULT_DIALOG_STYLE );

  // PNX: method declarations for Dlg_@

 private:
  // PNX: member variable declarations for Dlg_@

 private:
  // PNX: handler declarations for Dlg_@
  void OnOk( wxCommandEvent &event );

 private:
  DECLARE_EVENT_TABLE()
};
)"},
    // The classes inside a namespace.
    {"cs_namespace", CodeLanguage::CSharp, R"(using System;
using System.Drawing;
using wx;

namespace Shop
{
    // PNX: classes

    public class Dlg_@: Dialog
    {
        public Dlg_@(Window parent, int id, string title, Point pos, Size size, uint style)
            : base( parent, id, title, pos, size, style)
        {
            // PNX: dialog function MyDialogFunc for Dlg_@
            checkPnxClass.MyDialogFunc( this, true );

            // PNX: handler declarations for Dlg_@
            EVT_BUTTON(Window.wxID_OK, new EventListener(OnOk));
        }

        // PNX: methods for Dlg_@

        // PNX: handler implementations for Dlg_@

        public void OnOk(object sender, Event e)
        {
            e.Skip();
        }

    }
}
)", ""},
};

std::string WithTag(std::string text, const std::string& tag, const std::string& placeholder = "@")
{
    for (size_t at = text.find(placeholder); at != std::string::npos; at = text.find(placeholder, at + tag.size()))
        text.replace(at, placeholder.size(), tag);
    return text;
}

// ---- Users' files whose text holds code-like lines ---------------------------------

// A wizard run that must be refused: the class has the method already
// (after a "}" or "package X;" in its text, or in another part of it).
struct RefusedMethod
{
    bool getter;  // the getter wizard, else the handler wizard
    const char* method;
    bool menu = false;  // the menu-handler wizard
};

// Files whose strings and documentation hold lines of code: a raw string
// and a verbatim string with "}" lines, documentation holding a package
// statement, a here-document holding the heads of the subs and the package
// the wizards add, a C# class in two partial parts. The wizards must refuse
// the methods the class has after such text (or in its other part), and add
// the others: the consumers then build or run the class with no second
// method of a name. "{tag}" stands for the tag: these files use "@" as
// their languages do.
struct BracesStyledCase
{
    StyledFileCase file;
    std::vector<RefusedMethod> refused;
    // Text the merges must leave as written (a string's, a comment's):
    // each stands in one of the merged files whole.
    std::vector<const char*> kept = {};
};

// The source of a C++ user's class whose header declares the members above
// the markers itself.
const char kCppUserSource[] = R"USER(#include "{tag}.h"

// PNX: class implementations

// PNX: event table for Dlg_{tag}

BEGIN_EVENT_TABLE(Dlg_{tag},wxDialog)
    EVT_BUTTON( wxID_OK, Dlg_{tag}::OnOk )
    EVT_MENU( wxID_ABOUT, Dlg_{tag}::OnShow )
END_EVENT_TABLE()

Dlg_{tag}::Dlg_{tag}( wxWindow *parent, wxWindowID id, const wxString &title,
    const wxPoint &position, const wxSize& size, long style ) :
    wxDialog( parent, id, title, position, size, style )
{
    // PNX: dialog function MyDialogFunc for Dlg_{tag}
    MyDialogFunc( this, TRUE );
}

// PNX: handler implementations for Dlg_{tag}

void Dlg_{tag}::OnOk(wxCommandEvent &event)
{
    event.Skip( GetBuy() != NULL );
}
)USER";

const BracesStyledCase kBracesStyledFiles[] = {
    {{"cpp_raw", CodeLanguage::Cpp, R"USER(#include "{tag}.h"

// PNX: class implementations

// PNX: event table for Dlg_{tag}

BEGIN_EVENT_TABLE(Dlg_{tag},wxDialog)
    EVT_BUTTON( wxID_OK, Dlg_{tag}::OnOk )
END_EVENT_TABLE()

Dlg_{tag}::Dlg_{tag}( wxWindow *parent, wxWindowID id, const wxString &title,
    const wxPoint &position, const wxSize& size, long style ) :
    wxDialog( parent, id, title, position, size, style )
{
    // PNX: dialog function MyDialogFunc for Dlg_{tag}
    MyDialogFunc( this, TRUE );
}

// PNX: handler implementations for Dlg_{tag}

void Dlg_{tag}::OnOk(wxCommandEvent &event)
{
    const char *note = R"note(
}
void Dlg_{tag}::OnSend( wxCommandEvent &event )
)note";
    event.Skip( note != NULL );
}
)USER", R"USER(#include "check_pnx.h"

// PNX: class declarations

class Dlg_{tag}: public wxDialog
{
public:
    Dlg_{tag}( wxWindow *parent, wxWindowID id, const wxString &title,
        const wxPoint& pos = wxDefaultPosition,
        const wxSize& size = wxDefaultSize,
        long style = wxDEFAULT_DIALOG_STYLE );

    // PNX: method declarations for Dlg_{tag}
    const char *Help() const
    {
        return R"help(Buy:
}
    void OnSend( wxCommandEvent &event );
    wxTextCtrl *GetEntry();
)help";
    }

private:
    // PNX: member variable declarations for Dlg_{tag}

private:
    // PNX: handler declarations for Dlg_{tag}
    void OnOk( wxCommandEvent &event );
    void OnBuy( wxCommandEvent &event ) { event.Skip(); }
    wxButton *GetBuy() { return (wxButton*) FindWindow( wxID_OK ); }

private:
    DECLARE_EVENT_TABLE()
};
)USER"},
     {{false, "OnBuy"}, {true, "GetBuy"}}},
    // A struct whose handler, menu handler and const getter sit above the
    // markers; a nested class and struct with methods of the names the
    // wizards give the outer class; alternative heads of one method under
    // #if; a class after it whose methods have the wizards' names too.
    {{"cpp_struct", CodeLanguage::Cpp, kCppUserSource, R"USER(#include "check_pnx.h"

// PNX: class declarations

struct Dlg_{tag} : wxDialog
{
    Dlg_{tag}( wxWindow *parent, wxWindowID id, const wxString &title,
        const wxPoint& pos = wxDefaultPosition,
        const wxSize& size = wxDefaultSize,
        long style = wxDEFAULT_DIALOG_STYLE );
    void OnBuy( wxCommandEvent &event ) { event.Skip(); }
    void OnShow( wxCommandEvent &event ) { event.Skip(); }
    wxButton *GetBuy() const { return (wxButton*) FindWindow( wxID_OK ); }

#if wxCHECK_VERSION(3, 1, 3)
    void OnDpi( wxDPIChangedEvent &event ) {
#else
    void OnDpi( wxSizeEvent &event ) {
#endif
        event.Skip();
    }

    // PNX: method declarations for Dlg_{tag}
    class Row
    {
    public:
        void OnSend( wxCommandEvent &event ) { event.Skip(); }
        wxTextCtrl *GetEntry() { return NULL; }
    };
    struct Cell
    {
        void OnOpen( wxCommandEvent &event ) { event.Skip(); }
    };

    // PNX: member variable declarations for Dlg_{tag}

    // PNX: handler declarations for Dlg_{tag}
    void OnOk( wxCommandEvent &event );

    DECLARE_EVENT_TABLE()
};

class Next_{tag}
{
public:
    void OnSizeIt( wxSizeEvent &event ) { event.Skip(); }
    wxTextCtrl *GetEntry() { return NULL; }
};
)USER"},
     {{false, "OnBuy"}, {false, "OnShow", true}, {true, "GetBuy"}, {false, "OnDpi"}}},
    // The same members in a class whose head carries an export macro.
    {{"cpp_export", CodeLanguage::Cpp, kCppUserSource, R"USER(#include "check_pnx.h"

#ifndef SHOP_API
#define SHOP_API __attribute__((visibility("default")))
#endif

// PNX: class declarations

class SHOP_API Dlg_{tag} : public wxDialog
{
public:
    Dlg_{tag}( wxWindow *parent, wxWindowID id, const wxString &title,
        const wxPoint& pos = wxDefaultPosition,
        const wxSize& size = wxDefaultSize,
        long style = wxDEFAULT_DIALOG_STYLE );
    void OnBuy( wxCommandEvent &event ) { event.Skip(); }
    void OnShow( wxCommandEvent &event ) { event.Skip(); }
    wxButton *GetBuy() const { return (wxButton*) FindWindow( wxID_OK ); }

    // PNX: method declarations for Dlg_{tag}

private:
    // PNX: member variable declarations for Dlg_{tag}

private:
    // PNX: handler declarations for Dlg_{tag}
    void OnOk( wxCommandEvent &event );

private:
    DECLARE_EVENT_TABLE()
};
)USER"},
     {{false, "OnBuy"}, {false, "OnShow", true}, {true, "GetBuy"}}},
    // A label a macro of another header spells, with a handler after it; a
    // "//" comment that a backslash at its end continues over the head of
    // the handler the wizards add; static_assert in the class and at
    // namespace level; and a macro of the file's own that calls one of the
    // toolkit's, whose members the getter wizard must refuse. Its source
    // holds Objective-C++ for macOS above the definitions.
    {{"cpp_label", CodeLanguage::Cpp, R"USER(#include "{tag}.h"

// PNX: class implementations

wxIMPLEMENT_ABSTRACT_CLASS(Dlg_{tag}, wxDialog)

#ifdef __WXOSX__
@implementation ShopDelegate
- (void)applicationDidFinishLaunching:(NSNotification*)note {
    if (note) { }
}
@end
#endif

// PNX: event table for Dlg_{tag}

BEGIN_EVENT_TABLE(Dlg_{tag},wxDialog)
    EVT_BUTTON( wxID_OK, Dlg_{tag}::OnOk )
    EVT_MENU( wxID_ABOUT, Dlg_{tag}::OnBuy )
END_EVENT_TABLE()

Dlg_{tag}::Dlg_{tag}( wxWindow *parent, wxWindowID id, const wxString &title,
    const wxPoint &position, const wxSize& size, long style ) :
    wxDialog( parent, id, title, position, size, style )
{
    // PNX: dialog function MyDialogFunc for Dlg_{tag}
    MyDialogFunc( this, TRUE );
}

// PNX: handler implementations for Dlg_{tag}

void Dlg_{tag}::OnOk(wxCommandEvent &event)
{
    event.Skip( Kind()[0] == 'D' );
}
)USER", R"USER(#include "check_pnx.h"

#define SHOP_DECLARE_CLASS(name) \
    DECLARE_ABSTRACT_CLASS(name) \
    public: static const char *Kind() { return #name; }

static_assert(sizeof(int) >= 2, "ints");

// PNX: class declarations

class Dlg_{tag}: public wxDialog
{
    SHOP_DECLARE_CLASS(Dlg_{tag})
    static_assert(sizeof(long) >= 4,
        "longs");
public:
    Dlg_{tag}( wxWindow *parent, wxWindowID id, const wxString &title,
        const wxPoint& pos = wxDefaultPosition,
        const wxSize& size = wxDefaultSize,
        long style = wxDEFAULT_DIALOG_STYLE );

    // PNX: method declarations for Dlg_{tag}

PRIVATE_UNLESS_TESTED:
    void OnBuy( wxCommandEvent &event ) { event.Skip(); }
    // the send button's icon is installed under C:\Shop\
    void OnSend( wxCommandEvent &event );

private:
    // PNX: member variable declarations for Dlg_{tag}

private:
    // PNX: handler declarations for Dlg_{tag}
    void OnOk( wxCommandEvent &event );

private:
    DECLARE_EVENT_TABLE()
};
)USER"},
     {{false, "OnBuy"}, {true, "GetClassInfo"}}},
    // Another class of the header includes a file in its body: the reader
    // can't know that class's members and leaves it alone, and the wizards'
    // lines go into Dlg_{tag} as ever (refusing the methods it has).
    {{"cpp_doubt_other", CodeLanguage::Cpp, kCppUserSource, R"USER(#include "check_pnx.h"

// PNX: class declarations

class Dlg_{tag} : public wxDialog
{
public:
    Dlg_{tag}( wxWindow *parent, wxWindowID id, const wxString &title,
        const wxPoint& pos = wxDefaultPosition,
        const wxSize& size = wxDefaultSize,
        long style = wxDEFAULT_DIALOG_STYLE );
    void OnBuy( wxCommandEvent &event ) { event.Skip(); }
    void OnShow( wxCommandEvent &event ) { event.Skip(); }
    wxButton *GetBuy() const { return (wxButton*) FindWindow( wxID_OK ); }

    // PNX: method declarations for Dlg_{tag}

private:
    // PNX: member variable declarations for Dlg_{tag}

private:
    // PNX: handler declarations for Dlg_{tag}
    void OnOk( wxCommandEvent &event );

private:
    DECLARE_EVENT_TABLE()
};

class Extra_{tag}
{
public:
    // Its guard leaves the header empty here.
#include "check_pnx.h"
    void OnSizeIt( wxSizeEvent &event ) { event.Skip(); }
};
)USER"},
     {{false, "OnBuy"}, {false, "OnShow", true}, {true, "GetBuy"}}},
    {{"cs_verbatim", CodeLanguage::CSharp, R"USER(using System;
using System.Drawing;
using wx;

// PNX: classes

public class Dlg_{tag}: Dialog
{
    public Dlg_{tag}(Window parent, int id, string title, Point pos, Size size, uint style)
        : base( parent, id, title, pos, size, style)
    {
        // PNX: dialog function MyDialogFunc for Dlg_{tag}
        checkPnxClass.MyDialogFunc( this, true );

        // PNX: handler declarations for Dlg_{tag}
        EVT_BUTTON(Window.wxID_OK, new EventListener(OnOk));
    }

    // PNX: methods for Dlg_{tag}

    public string Help()
    {
        return @"Buy:
}
    public void OnSend(object sender, Event e)
" + $@"{title}
}}";
    }

    // PNX: handler implementations for Dlg_{tag}

    public void OnOk(object sender, Event e)
    {
        e.Skip();
    }

    public void OnBuy(object sender, Event e)
    {
    }

    Button GetBuy() { return null; }

    string title = "shop";
}
)USER", ""},
     {{false, "OnBuy"}, {true, "GetBuy"}}},
    {{"cs_partial", CodeLanguage::CSharp, R"USER(using System;
using System.Drawing;
using wx;

// PNX: classes

public partial class Dlg_{tag}: Dialog
{
    public Dlg_{tag}(Window parent, int id, string title, Point pos, Size size, uint style)
        : base( parent, id, title, pos, size, style)
    {
        // PNX: dialog function MyDialogFunc for Dlg_{tag}
        checkPnxClass.MyDialogFunc( this, true );

        // PNX: handler declarations for Dlg_{tag}
        EVT_BUTTON(Window.wxID_OK, new EventListener(OnOk));
    }

    // PNX: methods for Dlg_{tag}

    // PNX: handler implementations for Dlg_{tag}

    public void OnOk(object sender, Event e)
    {
        e.Skip();
    }
}

public partial class Dlg_{tag}
{
    public void OnBuy(object sender, Event e)
    {
    }

    Button GetBuy() { return null; }
}
)USER", ""},
     {{false, "OnBuy"}, {true, "GetBuy"}}},
    // String literals in the holes of interpolated verbatim strings, and an
    // #if whose branches each hold the "}" that closes the method.
    {{"cs_holes", CodeLanguage::CSharp, R"USER(using System;
using System.Drawing;
using wx;

// PNX: classes

public class Dlg_{tag}: Dialog
{
    public Dlg_{tag}(Window parent, int id, string title, Point pos, Size size, uint style)
        : base( parent, id, title, pos, size, style)
    {
        // PNX: dialog function MyDialogFunc for Dlg_{tag}
        checkPnxClass.MyDialogFunc( this, true );

        // PNX: handler declarations for Dlg_{tag}
        EVT_BUTTON(Window.wxID_OK, new EventListener(OnOk));
    }

    string Json(bool gift) => $@"{{ ""gift"": {(gift ? "true" : "false")} }}";
    string Quote(string s) => $@"""{s.Replace(@"""", @"\""")}""";

    // PNX: methods for Dlg_{tag}

    public void OnClose(object sender, Event e)
    {
#if DEBUG
        Console.WriteLine("close");
    }
#else
        e.Skip();
    }
#endif

    // PNX: handler implementations for Dlg_{tag}

    public void OnOk(object sender, Event e)
    {
        e.Skip();
    }

    public void OnBuy(object sender, Event e)
    {
    }

    Button GetBuy() { return null; }
}
)USER", ""},
     {{false, "OnBuy"}, {true, "GetBuy"}, {false, "OnClose"}}},
    // A nested class and struct whose methods have the names the wizards
    // give the outer class's.
    {{"cs_nested", CodeLanguage::CSharp, R"USER(using System;
using System.Drawing;
using wx;

// PNX: classes

public class Dlg_{tag}: Dialog
{
    public Dlg_{tag}(Window parent, int id, string title, Point pos, Size size, uint style)
        : base( parent, id, title, pos, size, style)
    {
        // PNX: dialog function MyDialogFunc for Dlg_{tag}
        checkPnxClass.MyDialogFunc( this, true );

        // PNX: handler declarations for Dlg_{tag}
        EVT_BUTTON(Window.wxID_OK, new EventListener(OnOk));
    }

    class Row
    {
        public void OnSend(object sender, Event e) { }
        public TextCtrl GetEntry() { return null; }
    }

    struct Cell
    {
        void OnSizeIt(object sender, Event e) { }
        void OnOpen(object sender, Event e) { }
    }

    // PNX: methods for Dlg_{tag}

    // PNX: handler implementations for Dlg_{tag}

    public void OnOk(object sender, Event e)
    {
        e.Skip();
    }

    public void OnBuy(object sender, Event e)
    {
    }
}
)USER", ""},
     {{false, "OnBuy"}}},
    // ---- C# strings the structure reader once misread ----
    // Verbatim strings whose text starts with an escaped quote (no raw
    // string: read as one, the class's OnBuy up to the next three quotes
    // would be text), and strings in the holes of interpolated strings,
    // around the class's OnBuy: the handler wizard must refuse a second one.
    {{"cs_quotes", CodeLanguage::CSharp, R"USER(using System;
using System.Drawing;
using wx;

// PNX: classes

public class Dlg_{tag}: Dialog
{
    public Dlg_{tag}(Window parent, int id, string title, Point pos, Size size, uint style)
        : base( parent, id, title, pos, size, style)
    {
        // PNX: dialog function MyDialogFunc for Dlg_{tag}
        checkPnxClass.MyDialogFunc( this, true );

        // PNX: handler declarations for Dlg_{tag}
        EVT_BUTTON(Window.wxID_OK, new EventListener(OnOk));
    }

    string command = @"""C:\Program Files\shop.exe"" --run";
    string Bracket(bool open) => $@"{(open ? "(" : "x")}" + $"{(open ? "{" : "}")}";

    // PNX: methods for Dlg_{tag}

    // PNX: handler implementations for Dlg_{tag}

    public void OnOk(object sender, Event e)
    {
        e.Skip();
    }

    public void OnBuy(object sender, Event e)
    {
    }

    string Line(string shop) => $@"""{shop}"" run";
}

public class Receipt_{tag}
{
    public void OnPrint() { }
}
)USER", ""},
     {{false, "OnBuy"}}},
    // ---- end of the C# strings ----
    {{"pl_pod", CodeLanguage::Perl, R"USER(use Wx;
use strict;
use warnings;

# PNX: classes

package Dlg_{tag};

use strict;
use vars qw(@ISA);

@ISA=qw(Wx::Dialog);

use Wx qw(wxID_OK);

sub new {
    my( $class ) = shift;
    my( $this ) = $class->SUPER::new( @_ );

    # PNX: dialog function MyDialogFunc for Dlg_{tag}
    &main::MyDialogFunc( $this, 1 );

    # PNX: handler declarations for Dlg_{tag}
    Wx::Event::EVT_BUTTON( $this, wxID_OK, \&OnOk );

    $this;
}

=pod

A subclass starts with

package Shop;

=cut

# PNX: methods for Dlg_{tag}

sub GetBuy { $_[0]->FindWindow( wxID_OK ); }

# PNX: handler implementations for Dlg_{tag}

sub OnOk {
    my( $this, $event ) = @_;
    $event->Skip(1);
}

sub OnBuy {
    my( $this, $event ) = @_;
}

sub OnClose {
    my( $this, $event ) = @_;
    $event->Skip(1);
}

package main;

1;
)USER", ""},
     {{false, "OnBuy"}, {false, "OnClose"}, {true, "GetBuy"}}},
    {{"pl_heredoc", CodeLanguage::Perl, R"USER(use Wx;
use strict;
use warnings;

# PNX: classes

package Dlg_{tag};

use strict;
use vars qw(@ISA);

@ISA=qw(Wx::Dialog);

use Wx qw(wxID_OK);

sub new {
    my( $class ) = shift;
    my( $this ) = $class->SUPER::new( @_ );

    # PNX: dialog function MyDialogFunc for Dlg_{tag}
    &main::MyDialogFunc( $this, 1 );

    # PNX: handler declarations for Dlg_{tag}
    Wx::Event::EVT_BUTTON( $this, wxID_OK, \&OnOk );

    $this;
}

sub Help {
    return <<"EOT" . <<~'END';
Send things:
sub OnSend {
EOT
    sub GetEntry {
    package New_{tag};
    END
}

# PNX: methods for Dlg_{tag}

# PNX: handler implementations for Dlg_{tag}

sub OnOk {
    my( $this, $event ) = @_;
    $event->Skip(1);
}

package main;

1;
)USER", ""},
     {}},
    // A package block holding a package block of its own (whose OnOpen and
    // OnSend are its own), a format whose picture holds an apostrophe, a
    // glob and a constant: the class's names after them are refused.
    {{"pl_blocks", CodeLanguage::Perl, R"USER(use Wx;
use strict;
use warnings;

# PNX: classes

package Dlg_{tag} {
    use vars qw(@ISA);
    @ISA=qw(Wx::Dialog);
    use Wx qw(wxID_OK);
    use constant GetLimit => 3;

    package Dlg_{tag}::Row {
        sub OnOpen { 'row' }
        sub OnSend { 'row' }
    }

    sub new {
        my( $class ) = shift;
        my( $this ) = $class->SUPER::new( @_ );

        # PNX: dialog function MyDialogFunc for Dlg_{tag}
        &main::MyDialogFunc( $this, 1 );

        # PNX: handler declarations for Dlg_{tag}
        Wx::Event::EVT_BUTTON( $this, wxID_OK, \&OnOk );

        $this;
    }

format RECEIPT =
Joe's Corner Shop
.

    sub OnSave { }

    # PNX: methods for Dlg_{tag}

    # PNX: handler implementations for Dlg_{tag}

    sub OnOk {
        my( $this, $event ) = @_;
        $event->Skip(1);
    }

    sub OnBuy {
        my( $this, $event ) = @_;
    }

    *OnClose = \&OnOk;
}

1;
)USER", ""},
     {{false, "OnBuy"}, {false, "OnSave"}, {false, "OnClose"}, {true, "GetLimit"}}},

    // ---- The C++ reader: macros, #if 0 and doubts bounded to a class ----------
    // A class whose members come from the file's own macros (one used
    // without a semicolon before an access label), an enum as a method's
    // type, a name in parentheses, template arguments that compare, and
    // the wizards' names under #if 0 (a class of the new class's name too);
    // beside it a class whose body the wizards can't read for sure (another
    // file's text, a macro they don't know) and a function of it whose
    // #if leaves an "if (...) {" open: neither stops the wizards on Dlg_.
    {{"cpp_macros", CodeLanguage::Cpp, R"USER(#include "{tag}.h"

// PNX: class implementations

// PNX: event table for Dlg_{tag}

BEGIN_EVENT_TABLE(Dlg_{tag},wxDialog)
    EVT_BUTTON( wxID_OK, Dlg_{tag}::OnOk )
END_EVENT_TABLE()

Dlg_{tag}::Dlg_{tag}( wxWindow *parent, wxWindowID id, const wxString &title,
    const wxPoint &position, const wxSize& size, long style ) :
    wxDialog( parent, id, title, position, size, style )
{
    // PNX: dialog function MyDialogFunc for Dlg_{tag}
    MyDialogFunc( this, TRUE );
}

// PNX: handler implementations for Dlg_{tag}

void Dlg_{tag}::OnOk(wxCommandEvent &event)
{
    event.Skip( GetBuy().size() != 0 && GetKey() == WXK_NONE && GetTrace() != NULL );
}

void Other_{tag}::Paint( bool fancy )
{
#if wxUSE_GRAPHICS_CONTEXT
    if ( fancy ) {
#endif
        fancy = !fancy;
#if wxUSE_GRAPHICS_CONTEXT
    }
#endif
}
)USER", R"USER(#include "check_pnx.h"
#include <array>

#define SHOP_NO_COPY_{tag} Dlg_{tag}(const Dlg_{tag}&) = delete; \
    Dlg_{tag}& operator=(const Dlg_{tag}&) = delete;
#define SHOP_HANDLER_{tag}(name) void name( wxCommandEvent &event )
#define SHOP_TRACE_{tag}(n) const char *n() const { return #n; }

// PNX: class declarations

class Dlg_{tag}: public wxDialog
{
    SHOP_NO_COPY_{tag}
public:
    Dlg_{tag}( wxWindow *parent, wxWindowID id, const wxString &title,
        const wxPoint& pos = wxDefaultPosition,
        const wxSize& size = wxDefaultSize,
        long style = wxDEFAULT_DIALOG_STYLE );
    SHOP_HANDLER_{tag}(OnBuy) { event.Skip(); }
    SHOP_TRACE_{tag}(GetTrace)
    enum wxKeyCode GetKey() const { return WXK_NONE; }
    void (OnGift)( wxCommandEvent &event ) { event.Skip(); }
    std::array<int, (sizeof(long) < 8 ? 8 : 16)> GetBuy() const { return std::array<int, (sizeof(long) < 8 ? 8 : 16)>(); }
#if 0
    void OnSend( wxCommandEvent &event );
    wxTextCtrl *GetEntry();
    if ( m_old ) {
#endif

    // PNX: method declarations for Dlg_{tag}

private:
    // PNX: member variable declarations for Dlg_{tag}

private:
    // PNX: handler declarations for Dlg_{tag}
    void OnOk( wxCommandEvent &event );

private:
    DECLARE_EVENT_TABLE()
};

#if 0
class New_{tag}
{
};
#endif

class Other_{tag}
{
#include "check_pnx.h"
    wxSUPPRESS_GCC_PRIVATE_DTOR_WARNING(Other_{tag})
public:
    void Paint( bool fancy );
};
)USER"},
     {{false, "OnBuy"}, {true, "GetTrace"}, {true, "GetKey"}, {false, "OnGift"}, {true, "GetBuy"}}},

    // ---- Markers spelled where no compiler reads a comment ---------------------
    // Help texts in raw strings, block comments and an old class and event
    // table kept under #if 0 spell every marker of the class: none is a
    // marker. Every wizard goes to the real ones: the merged C++ builds (a
    // handler declared or defined inside a string or an #if 0 group would
    // not), and the C# text is left as written.
    {{"cpp_quoted_markers", CodeLanguage::Cpp, R"USER(#include "{tag}.h"

/* Adding a class by hand: its table goes below
// PNX: event table for Dlg_{tag}
and its handlers below
// PNX: handler implementations for Dlg_{tag}
*/
static const char *kHelp_{tag} = R"help(New classes go below
// PNX: class implementations
and a class's handlers below
// PNX: handler implementations for Dlg_{tag}
)help";

#if 0
// The old table, kept for reference.
// PNX: event table for Dlg_{tag}

BEGIN_EVENT_TABLE(Dlg_{tag},wxDialog)
    EVT_BUTTON( ID_OLD, Dlg_{tag}::OnOld )
END_EVENT_TABLE()

// PNX: handler implementations for Dlg_{tag}

void Dlg_{tag}::OnOld(wxCommandEvent &event)
{
}
#endif

// PNX: class implementations

// PNX: event table for Dlg_{tag}

BEGIN_EVENT_TABLE(Dlg_{tag},wxDialog)
    EVT_BUTTON( wxID_OK, Dlg_{tag}::OnOk )
END_EVENT_TABLE()

Dlg_{tag}::Dlg_{tag}( wxWindow *parent, wxWindowID id, const wxString &title,
    const wxPoint &position, const wxSize& size, long style ) :
    wxDialog( parent, id, title, position, size, style )
{
    // PNX: dialog function MyDialogFunc for Dlg_{tag}
    MyDialogFunc( this, TRUE );
}

// PNX: handler implementations for Dlg_{tag}

void Dlg_{tag}::OnOk(wxCommandEvent &event)
{
    event.Skip( kHelp_{tag} != NULL && Notes() != NULL );
}
)USER", R"USER(#include "check_pnx.h"

/* The text marks, as the class wizard writes them:
   // PNX: class declarations
   // PNX: handler declarations for Dlg_{tag}
   // PNX: method declarations for Dlg_{tag}
*/

#if 0
// PNX: class declarations
class Old_{tag}: public wxDialog
{
    // PNX: method declarations for Dlg_{tag}
    // PNX: handler declarations for Dlg_{tag}
    void OnOld( wxCommandEvent &event );
};
#endif

// PNX: class declarations

class Dlg_{tag}: public wxDialog
{
public:
    Dlg_{tag}( wxWindow *parent, wxWindowID id, const wxString &title,
        const wxPoint& pos = wxDefaultPosition,
        const wxSize& size = wxDefaultSize,
        long style = wxDEFAULT_DIALOG_STYLE );

    // PNX: method declarations for Dlg_{tag}
    static const char *Notes() { return R"(// PNX: handler declarations for Dlg_{tag})"; }

private:
    // PNX: member variable declarations for Dlg_{tag}

private:
    // PNX: handler declarations for Dlg_{tag}
    void OnOk( wxCommandEvent &event );

private:
    DECLARE_EVENT_TABLE()
};
)USER"},
     {}},
    {{"cs_quoted_markers", CodeLanguage::CSharp, R"USER(using System;
using System.Drawing;
using wx;

/* New classes go below
// PNX: classes
*/

#if false
// PNX: classes
public class Old_{tag}
{
    // PNX: handler declarations for Dlg_{tag}
    // PNX: methods for Dlg_{tag}
    // PNX: handler implementations for Dlg_{tag}
}
#endif

// PNX: classes

public class Dlg_{tag}: Dialog
{
    public Dlg_{tag}(Window parent, int id, string title, Point pos, Size size, uint style)
        : base( parent, id, title, pos, size, style)
    {
        // PNX: dialog function MyDialogFunc for Dlg_{tag}
        checkPnxClass.MyDialogFunc( this, true );

        // PNX: handler declarations for Dlg_{tag}
        EVT_BUTTON(Window.wxID_OK, new EventListener(OnOk));
    }

    // PNX: methods for Dlg_{tag}

    public string Help()
    {
        return @"Handlers go below
    // PNX: handler implementations for Dlg_{tag}
""and bindings below""
        // PNX: handler declarations for Dlg_{tag}
" + $@"{title}: getters below
    // PNX: methods for Dlg_{tag}";
    }

    // PNX: handler implementations for Dlg_{tag}

    public void OnOk(object sender, Event e)
    {
        e.Skip();
    }

    string title = "shop";
}
)USER", ""},
     {},
     {"/* New classes go below\n// PNX: classes\n*/\n\n#if false\n// PNX: classes\npublic class Old_{tag}\n{\n"
      "    // PNX: handler declarations for Dlg_{tag}\n    // PNX: methods for Dlg_{tag}\n"
      "    // PNX: handler implementations for Dlg_{tag}\n}\n#endif\n",
      "        return @\"Handlers go below\n    // PNX: handler implementations for Dlg_{tag}\n\"\"and bindings "
      "below\"\"\n        // PNX: handler declarations for Dlg_{tag}\n\" + $@\"{title}: getters below\n"
      "    // PNX: methods for Dlg_{tag}\";\n    }\n"}},
};

// ---- Perl files the reader must read as perl does ------------------------------

// C# newer than Mono's mcs reads, checked by tree-sitter's grammar
// (csharp_syntax_check.js, tags_cs_newer): a local function in the
// constructor's block of the handler-declarations marker, whose name the
// binding there would take (refused); a getter named with an escape
// ("Get\u0042uy" is GetBuy, refused); a class whose method an #if cuts in
// two (which leaves the dialog's class read); a part of the class in both
// branches of an #if (the second branch's methods refused); a using alias;
// and the classes marker above top-level statements, which the new class
// must follow.
const BracesStyledCase kCSharpNewerFiles[] = {
    {{"cs_reading", CodeLanguage::CSharp, R"USER(using System;
using System.Drawing;
using wx;
using Money = System.Decimal;

// PNX: classes

public class Settings_{tag}
{
    bool verbose = false;
    public Money Load()
    {
#if DEBUG
        if (verbose) {
#endif
            Console.WriteLine("load");
#if DEBUG
        }
#endif
        return 1;
    }
}

public partial class Dlg_{tag}: Dialog
{
    public Dlg_{tag}(Window parent, int id, string title, Point pos, Size size, uint style)
        : base( parent, id, title, pos, size, style)
    {
        // PNX: dialog function MyDialogFunc for Dlg_{tag}
        checkPnxClass.MyDialogFunc( this, true );

        // PNX: handler declarations for Dlg_{tag}
        EVT_BUTTON(Window.wxID_OK, new EventListener(OnOk));
        void OnGift(object sender, Event e) => e.Skip();
    }

    // PNX: methods for Dlg_{tag}

    public TextCtrl Get\u0042uy() { return null; }

    // PNX: handler implementations for Dlg_{tag}

    public void OnOk(object sender, Event e)
    {
        e.Skip();
    }
}

#if OLD_SHOP
public partial class Dlg_{tag}
{
    public void OnMail(object sender, Event e) { }
}
#else
public partial class Dlg_{tag}
{
    public void OnMail(object sender, Event e) { e.Skip(); }
    public void OnFax(object sender, Event e) { }
}
#endif
)USER", ""},
     {{false, "OnGift"}, {true, "GetBuy"}, {false, "OnMail"}, {false, "OnFax"}}},
    {{"cs_program", CodeLanguage::CSharp, R"USER(using System;
using System.Drawing;
using wx;

// PNX: classes

var app = new ShopApp_{tag}();
if (args.Length > 0)
{
    Console.WriteLine(args[0]);
}
app.Run();

public class ShopApp_{tag}
{
    public void Run() { }
}

public class Dlg_{tag}: Dialog
{
    public Dlg_{tag}(Window parent, int id, string title, Point pos, Size size, uint style)
        : base( parent, id, title, pos, size, style)
    {
        // PNX: dialog function MyDialogFunc for Dlg_{tag}
        checkPnxClass.MyDialogFunc( this, true );

        // PNX: handler declarations for Dlg_{tag}
        EVT_BUTTON(Window.wxID_OK, new EventListener(OnOk));
    }

    // PNX: methods for Dlg_{tag}

    // PNX: handler implementations for Dlg_{tag}

    public void OnOk(object sender, Event e)
    {
        e.Skip();
    }
}
)USER", ""},
     {}},
};

// ---- C# methods whose #if moves their braces ----------------------------------

// An #if around an "if" head in a handler, and an #if and #else that leave
// a switch case's braces unlike, closed under a second #if of the same
// symbol: each leaves only that method's body unsure, so the wizards take
// the class (refusing the names it has) and write nothing in those bodies.
// Checked by tree-sitter's grammar as the build the reader reads first
// (tags_cs_newer).
const BracesStyledCase kCSharpBodyIfFiles[] = {
    {{"cs_body_if", CodeLanguage::CSharp, R"USER(using System;
using System.Drawing;
using wx;

// PNX: classes

public class Dlg_{tag}: Dialog
{
    public Dlg_{tag}(Window parent, int id, string title, Point pos, Size size, uint style)
        : base( parent, id, title, pos, size, style)
    {
        // PNX: dialog function MyDialogFunc for Dlg_{tag}
        checkPnxClass.MyDialogFunc( this, true );

        // PNX: handler declarations for Dlg_{tag}
        EVT_BUTTON(Window.wxID_OK, new EventListener(OnOk));
    }

    protected void OnShown(object sender, Event e)
    {
#if DEBUG
        if (e.GetId() != 0) {
#endif
            e.Skip();
#if DEBUG
        }
#endif
    }

    int Compare(int kind, object a, object b)
    {
        switch (kind)
        {
        case 1:
#if HAVE_OFFSET
            if (a is DateTime d)
            {
#else
                DateTime d = (DateTime)a;
#endif
                return d.CompareTo(b);
#if HAVE_OFFSET
            }
            else
            {
                return 1;
            }
#endif
        default:
            return 0;
        }
    }

    // PNX: methods for Dlg_{tag}

    public TextCtrl GetOld() { return null; }

    // PNX: handler implementations for Dlg_{tag}

    public void OnOk(object sender, Event e)
    {
        e.Skip();
    }
}
)USER", ""},
     {{false, "OnShown"}, {false, "Compare"}, {true, "GetOld"}}},
};

// Perl written in ways perl reads and a plain reading may not: Perl 4's
// package separator ("sub Dlg'OnHelp", "$main'ID_SEND"), here-documents
// named behind a backslash, a comment between a substitution's parts, a
// statement that starts with a match after a block, perl's version $] in a
// constant's hash. The wizards must read the file (no refusal of the whole
// file), refuse the names the class has after those (OnHelp, GetTotal) and
// add the ones only the here-documents hold; the merged file runs under
// perl -w, quietly (tags_pl_reading). And documentation that shows the
// markers: the wizards find them in the comments alone.
const BracesStyledCase kPerlReadingFiles[] = {
    {{"pl_reading", CodeLanguage::Perl, R"USER(use Wx;
use strict;
use warnings;

# PNX: classes

package Dlg_{tag};

use strict;
use vars qw(@ISA);

@ISA=qw(Wx::Dialog);

use Wx qw(wxID_OK);
use constant { PERL_OLD => $] < 5.008, GetTotal => 3 };

sub new {
    my( $class ) = shift;
    my( $this ) = $class->SUPER::new( @_ );

    # PNX: dialog function MyDialogFunc for Dlg_{tag}
    &main::MyDialogFunc( $this, 1 );

    # PNX: handler declarations for Dlg_{tag}
    Wx::Event::EVT_BUTTON( $this, wxID_OK, \&OnOk );

    $this;
}

sub Dlg_{tag}'OnHelp { 'help' }

sub SendId { $main'ID_SEND }

sub Notes {
    my $text = <<\EOT . <<~\END;
Joe's notes:
sub OnSend {
EOT
    sub GetEntry {
    package New_{tag};
    END
    $text =~ s{(\w+)} # Joe's words
              {\u$1}gx;
    local $_ = $text;
    if ( length ) {
        $text .= "\n";
    } /'/ && do { $text .= "!" };
    return $text;
}

# PNX: methods for Dlg_{tag}

# PNX: handler implementations for Dlg_{tag}

sub OnOk {
    my( $this, $event ) = @_;
    $event->Skip(1);
}

package main;

1;
)USER", ""},
     {{false, "OnHelp"}, {true, "GetTotal"}}},
    // Documentation that shows the markers, as a user's notes on the class
    // might: a marker is a comment, and text in documentation is none.
    {{"pl_pod_markers", CodeLanguage::Perl, R"USER(use Wx;
use strict;
use warnings;

=head1 ADDING TO THE DIALOG

New classes go below this line:

    # PNX: classes

and handlers below

    # PNX: handler implementations for Dlg_{tag}

=cut

# PNX: classes

package Dlg_{tag};

use strict;
use vars qw(@ISA);

@ISA=qw(Wx::Dialog);

use Wx qw(wxID_OK);

sub new {
    my( $class ) = shift;
    my( $this ) = $class->SUPER::new( @_ );

    # PNX: dialog function MyDialogFunc for Dlg_{tag}
    &main::MyDialogFunc( $this, 1 );

    # PNX: handler declarations for Dlg_{tag}
    Wx::Event::EVT_BUTTON( $this, wxID_OK, \&OnOk );

    $this;
}

=pod

Getters go below C<# PNX: methods for Dlg_{tag}>:

    # PNX: methods for Dlg_{tag}

=cut

# PNX: methods for Dlg_{tag}

# PNX: handler implementations for Dlg_{tag}

sub OnOk {
    my( $this, $event ) = @_;
    $event->Skip(1);
}

package main;

1;
)USER", ""},
     {}},
    // A constructor that holds the window in $self, as most Perl programs
    // do: the bindings must name $self ("use strict" refuses $this there).
    // Arrays named like quote-like operators, whose last index ($#q) is no
    // quote: the user's OnBuy after them stays the class's only one (read
    // as a quote, "$#q ?" would run to OnBuy's "?" and hide its head, its
    // braces balanced).
    {{"pl_self", CodeLanguage::Perl, R"USER(use Wx;
use strict;
use warnings;

# PNX: classes

package Dlg_{tag};

use strict;
use base 'Wx::Dialog';

sub new {
    my $self = shift->SUPER::new(@_);

    # PNX: dialog function MyDialogFunc for Dlg_{tag}
    &main::MyDialogFunc( $self, 1 );

    # PNX: handler declarations for Dlg_{tag}

    return $self;
}

sub Count {
    my ( @q, @m, @s, @y, @tr ) = ( 1 ) x 5;
    my $q = \@q;
    $q[$#q + 1] = $m[$#m + 1] = 1;
    return 0 unless $#q ? 1 : 0;
    return $#q + $#m + $#s + $#y + $#tr + $#$q + 1;
}

sub OnBuy {
    my ( $self, $event ) = @_;
    $event->Skip( $self->Count ? 1 : 0 );
}

# PNX: methods for Dlg_{tag}

# PNX: handler implementations for Dlg_{tag}

package main;

1;
)USER", ""},
     {{false, "OnBuy"}}},
    // Constructors in other shapes: the class and the window taken apart,
    // the window blessed into the class.
    {{"pl_blessed", CodeLanguage::Perl, R"USER(use Wx;
use strict;
use warnings;

# PNX: classes

package Dlg_{tag};

use strict;
use base 'Wx::Dialog';

sub new {
    my ( $class, @args ) = @_;
    my $dialog = Wx::Dialog->new(@args);
    bless $dialog, $class;

    # PNX: dialog function MyDialogFunc for Dlg_{tag}
    &main::MyDialogFunc( $dialog, 1 );

    # PNX: handler declarations for Dlg_{tag}

    return $dialog;
}

# PNX: methods for Dlg_{tag}

# PNX: handler implementations for Dlg_{tag}

package main;

1;
)USER", ""},
     {}},
    // Subs defined at run time: in string evals of plain literals (the
    // class's own, refused), and through a glob of another package that
    // __PACKAGE__ names, which binds a name of that package only.
    {{"pl_eval", CodeLanguage::Perl, R"USER(use Wx;
use strict;
use warnings;

# PNX: classes

package Counter_{tag};

BEGIN {
    no strict 'refs';
    *{ __PACKAGE__ . '::GetCount' } = sub { 1 };
}

package Dlg_{tag};

use strict;
use base 'Wx::Dialog';

eval q{
    sub OnBuy {
        my ( $self, $event ) = @_;
        $event->Skip( Counter_{tag}::GetCount() );
    }
    1;
} or die $@;
eval 'sub GetTotal { \'total\' } 1;' or die $@;

sub new {
    my $self = shift->SUPER::new(@_);

    # PNX: dialog function MyDialogFunc for Dlg_{tag}
    &main::MyDialogFunc( $self, 1 );

    # PNX: handler declarations for Dlg_{tag}

    return $self;
}

# PNX: methods for Dlg_{tag}

# PNX: handler implementations for Dlg_{tag}

package main;

1;
)USER", ""},
     {{false, "OnBuy"}, {true, "GetTotal"}}},
};

// Perl the reader can't be sure of: the wizards refuse the file, naming the
// line that causes the doubt (the quote that runs on), not the sub around it.
const struct
{
    const char* text;
    const char* line;  // in the refusal: "line N:"
} kPerlDoubtFiles[] = {
    {"package Dlg_pl_doubt;\n\n# PNX: handler declarations for Dlg_pl_doubt\n\nsub Note {\n    my $note = 'Joe;\n"
     "    1;\n}\n\n# PNX: handler implementations for Dlg_pl_doubt\n\n1;\n",
     "line 6:"},
    {"package Dlg_pl_doubt;\n\n# PNX: handler declarations for Dlg_pl_doubt\n\nsub Note {\n    my $note = \"Joe\n"
     "    }\";\n\n# PNX: handler implementations for Dlg_pl_doubt\n\n1;\n",
     "line 6:"},
};

void CheckPerlDoubtLines()
{
    for (const auto& c : kPerlDoubtFiles) {
        ShapedClassFiles files(CodeLanguage::Perl, {{MarkerFile::Perl, c.text}});
        const MergeResult result =
            MergeHandler(files.Texts(), ShapeHandler("Dlg_pl_doubt", "wxButton", "EVT_BUTTON", "ID_SEND", "OnSend"));
        if (result.Ok() || !result.message.Contains(c.line)) {
            std::cout << "FAIL: a doubted Perl file: the refusal does not name " << c.line << " "
                      << S(result.message) << "\n";
            ++failures;
        }
    }
}

void ExpectRefused(ShapedClassFiles& files, const MergeResult& result, const std::string& what)
{
    if (result.Ok()) {
        std::cout << "FAIL: " << what << ": the class has the method already, but the wizard added it\n";
        ++failures;
        // In it goes all the same: the consumer shows what it makes of it.
        files.Merge(result, what);
    }
}

// The refusals first (each on the file as the user wrote it), then every
// wizard as on the other files.
void RunBracesWizards(ShapedClassFiles& files, const BracesStyledCase& c)
{
    const wxString dialog = "Dlg_" + std::string(c.file.tag);
    for (const RefusedMethod& refused : c.refused) {
        const std::string what = std::string(c.file.tag) + ": " + refused.method;
        if (refused.getter)
            ExpectRefused(files,
                          MergeGetter(files.Texts(), {dialog, "wxButton", "ID_SEND", refused.method, "checkPnxClass"}),
                          what);
        else if (refused.menu)
            ExpectRefused(files,
                          MergeHandler(files.Texts(),
                                       MenuHandlerChoices(dialog, "ID_OPEN", 0, refused.method, "checkPnxClass")),
                          what);
        else
            ExpectRefused(files,
                          MergeHandler(files.Texts(),
                                       ShapeHandler(dialog, "wxButton", "EVT_BUTTON", "ID_SEND", refused.method)),
                          what);
    }
    RunWizards(files, c.file.language, c.file.tag);
    for (const char* kept : c.kept)
        if (!files.Holds(WithTag(kept, c.file.tag, "{tag}"))) {
            std::cout << "FAIL: " << c.file.tag << ": a merge went into the text\n" << WithTag(kept, c.file.tag, "{tag}")
                      << "\n";
            ++failures;
        }
}

// Every wizard on each styled file; the file goes beside the shapes of its
// language, and its tag into that language's list (tags_<dir>).
// The user's files of a styled case, with the tag put in for the placeholder.
ShapedClassFiles StyledFiles(const StyledFileCase& c, const std::string& placeholder)
{
    std::vector<std::pair<MarkerFile, std::string>> texts;
    if (c.language == CodeLanguage::Cpp)
        texts.push_back({MarkerFile::CppHeader, WithTag(c.header, c.tag, placeholder)});
    texts.push_back({c.language == CodeLanguage::Cpp ? MarkerFile::CppSource : ScriptMarkerFile(c.language),
                     WithTag(c.source, c.tag, placeholder)});
    return ShapedClassFiles(c.language, texts);
}

bool WriteStyled(const std::string& dir)
{
    static const char* const kDirs[] = {"cpp", "py", "cs", "pl"};  // the order of CodeLanguage
    std::string tags[4];
    for (const StyledFileCase& c : kStyledFiles) {
        const int language = static_cast<int>(c.language);
        ShapedClassFiles files = StyledFiles(c, "@");
        RunWizards(files, c.language, c.tag);
        if (!files.Write(dir + "/" + kDirs[language], c.tag))
            return false;
        tags[language] += std::string(tags[language].empty() ? "" : " ") + c.tag;
    }
    for (const BracesStyledCase& c : kBracesStyledFiles) {
        const int language = static_cast<int>(c.file.language);
        ShapedClassFiles files = StyledFiles(c.file, "{tag}");
        RunBracesWizards(files, c);
        if (!files.Write(dir + "/" + kDirs[language], c.file.tag))
            return false;
        tags[language] += std::string(tags[language].empty() ? "" : " ") + c.file.tag;
    }
    for (int language = 0; language < 4; ++language)
        std::ofstream(dir + "/tags_" + kDirs[language]) << tags[language] << "\n";
    std::string readingTags;
    for (const BracesStyledCase& c : kPerlReadingFiles) {
        ShapedClassFiles files = StyledFiles(c.file, "{tag}");
        RunBracesWizards(files, c);
        if (!files.Write(dir + "/pl", c.file.tag))
            return false;
        readingTags += std::string(readingTags.empty() ? "" : " ") + c.file.tag;
    }
    std::ofstream(dir + "/tags_pl_reading") << readingTags << "\n";
    std::string newerTags;
    std::vector<const BracesStyledCase*> newer;
    for (const BracesStyledCase& c : kCSharpNewerFiles)
        newer.push_back(&c);
    for (const BracesStyledCase& c : kCSharpBodyIfFiles)
        newer.push_back(&c);
    for (const BracesStyledCase* c : newer) {
        ShapedClassFiles files = StyledFiles(c->file, "{tag}");
        RunBracesWizards(files, *c);
        if (!files.Write(dir + "/cs", c->file.tag))
            return false;
        newerTags += std::string(newerTags.empty() ? "" : " ") + c->file.tag;
    }
    std::ofstream(dir + "/tags_cs_newer") << newerTags << "\n";
    CheckPerlDoubtLines();
    return true;
}

// ---- Users' Python classes with coroutines and nested classes ------------------

// A user's Python class holding what only Python's own reading of its
// blocks tells apart: a coroutine method, whose name the wizards must
// refuse (a second method of its name would silently replace it, and a
// coroutine can't be bound as a handler), and a class and a function
// nested in the class, whose methods share the names the wizards add to
// the class itself; and names the class binds by assignment ("OnBuy =
// OnOrder", "GetName = lambda self: ..."), which a new method of the name
// would shadow or be shadowed by. The file's last lines check, when it
// runs, that the user's own methods are still there and still the user's.
struct PythonUserFileCase
{
    const char* tag;
    const char* source;                // "<TAG>" stands for the tag ("@" is Python's)
    std::vector<const char*> refused;  // names the wizards must refuse in Dlg_<TAG>
};

const PythonUserFileCase kPythonUserFiles[] = {
    {"py_async", R"(import asyncio
import inspect
import wx
from check_pnx import *

# PNX: classes

class Dlg_<TAG>(wx.Dialog):
    def __init__(self, parent, id, title):
        wx.Dialog.__init__(self, parent, id, title)
        # PNX: dialog function MyDialogFunc for Dlg_<TAG>
        MyDialogFunc( self, True )

        # PNX: handler declarations for Dlg_<TAG>
        self.Bind(wx.EVT_BUTTON, self.OnOk, id=wx.ID_OK)

    async def OnBuy(self, event):
        await asyncio.sleep(0)
        return 'bought'

    @staticmethod
    async  def GetPrice():
        return 3

    # PNX: methods for Dlg_<TAG>

    # PNX: handler implementations for Dlg_<TAG>

    def OnOk(self, event):
        event.Skip(True)


assert inspect.iscoroutinefunction(Dlg_<TAG>.OnBuy), 'OnBuy is no longer the coroutine'
assert asyncio.run(Dlg_<TAG>.OnBuy(None, None)) == 'bought', 'OnBuy is not the user\'s'
assert asyncio.run(Dlg_<TAG>.GetPrice()) == 3, 'GetPrice is not the user\'s'
)",
     {"OnBuy", "GetPrice"}},
    {"py_nested", R"(import wx
from check_pnx import *

# PNX: classes

class Dlg_<TAG>(wx.Dialog):
    """The shop's window; "class" and def OnSend(self) here are text."""

    class Prices:
        LABELS = {
    'send': 'Send',
        }

        def GetEntry(self):
            return 'prices'

        def OnSend(self, event):
            return 'prices sent'

        def OnOpen(self, event): return 'prices opened'

    def __init__(self, parent, id, title):
        wx.Dialog.__init__(self, parent, id, title)
        # PNX: dialog function MyDialogFunc for Dlg_<TAG>
        MyDialogFunc( self, True )

        # PNX: handler declarations for Dlg_<TAG>
        self.Bind(wx.EVT_BUTTON, self.OnOk, id=wx.ID_OK)

    def Sizes(self):
        def OnSizeIt(event):
            return 'inner'
        return OnSizeIt

    @property
    def Total(self):
        return 3

    # PNX: methods for Dlg_<TAG>

    # PNX: handler implementations for Dlg_<TAG>

    def OnOk(self, event):
        event.Skip(True)


assert Dlg_<TAG>.Prices().GetEntry() == 'prices', 'the nested class lost its GetEntry'
assert Dlg_<TAG>.Prices().OnSend(None) == 'prices sent', 'the nested class lost its OnSend'
assert Dlg_<TAG>.Prices().OnOpen(None) == 'prices opened', 'the nested class lost its OnOpen'
assert Dlg_<TAG>.Sizes(None)(None) == 'inner', 'the inner function changed'
)",
     {"Total"}},
    {"py_assigned", R"(import wx
from check_pnx import *

# PNX: classes

class Dlg_<TAG>(wx.Dialog):
    def __init__(self, parent, id, title):
        wx.Dialog.__init__(self, parent, id, title)
        self.name = 'shop'
        # PNX: dialog function MyDialogFunc for Dlg_<TAG>
        MyDialogFunc( self, True )

        # PNX: handler declarations for Dlg_<TAG>
        self.Bind(wx.EVT_BUTTON, self.OnOk, id=wx.ID_OK)

    def OnOrder(self, event):
        return 'ordered'

    OnBuy = OnOrder
    GetName = lambda self: self.name
    if wx.Platform == '__WXMSW__':
        OnPay = None
    else:
        OnPay, GetTotal = OnOrder, (lambda self: 3)

    # PNX: methods for Dlg_<TAG>

    # PNX: handler implementations for Dlg_<TAG>

    def OnOk(self, event):
        event.Skip(True)


assert Dlg_<TAG>.OnBuy(None, None) == 'ordered', 'OnBuy is not the user\'s'
assert Dlg_<TAG>.GetName(type('Shop', (), {'name': 'shop'})()) == 'shop', 'GetName is not the user\'s'
assert Dlg_<TAG>.OnPay(None, None) == 'ordered' and Dlg_<TAG>.GetTotal(None) == 3, 'OnPay or GetTotal changed'
)",
     {"OnBuy", "GetName", "OnPay", "GetTotal"}},
};

// Every wizard on each file (as on the styled ones); the names the class
// holds are refused first. The files go beside the shapes, their tags into
// tags_py_user.
bool WritePythonUserFiles(const std::string& dir)
{
    std::string tags;
    for (const PythonUserFileCase& c : kPythonUserFiles) {
        std::string source = c.source;
        for (size_t at = source.find("<TAG>"); at != std::string::npos; at = source.find("<TAG>", at))
            source.replace(at, 5, c.tag);
        ShapedClassFiles files(CodeLanguage::Python, {{MarkerFile::Python, source}});
        const wxString dialog = wxString("Dlg_") + c.tag;
        for (const char* name : c.refused) {
            const MergeTexts texts = files.Texts();
            if (MergeHandler(texts, ShapeHandler(dialog, "wxButton", "EVT_BUTTON", "ID_SEND", name)).Ok() ||
                MergeGetter(texts, {dialog, "wxTextCtrl", "ID_ENTRY", name, "checkPnxClass"}).Ok()) {
                std::cout << "FAIL: " << c.tag << ": a second " << name << " was merged\n";
                ++failures;
            }
        }
        RunWizards(files, CodeLanguage::Python, c.tag);
        if (!files.Write(dir + "/py", c.tag))
            return false;
        tags += std::string(tags.empty() ? "" : " ") + c.tag;
    }
    std::ofstream(dir + "/tags_py_user") << tags << "\n";
    return true;
}

// ---- Users' C++ classes in namespaces --------------------------------------------

// A user's C++ class declared inside a namespace in the header, its event
// table and methods defined in the source qualified at the top level,
// inside the namespace, or (for a nested namespace definition) inside the
// outer namespace. The header's new-class marker stands in the namespace,
// the source's where the file defines its methods. Every wizard runs as on
// the other files; the handlers' entries and heads, and the new class's
// definitions, must name the class as the source reaches it. "{tag}"
// stands for the tag; `scope` is the class's namespace for the driver.
struct CppNamespaceCase
{
    const char* tag;
    const char* scope;
    const char* header;
    const char* source;
    // A header beside them that the header includes as "{tag}_defs.h", or nullptr.
    const char* defs = nullptr;
    // The class's head when it names the class by a qualified name outside
    // its namespace ("class shop::Dlg_{tag}"), and then the new class's
    // namespace (the header's marker stands at the top level).
    const char* qualifiedHead = nullptr;
    const char* newScope = nullptr;
};

const char kCppNamespaceClass[] = R"USER(// PNX: class declarations

class Dlg_{tag}: public wxDialog
{
public:
    Dlg_{tag}( wxWindow *parent, wxWindowID id, const wxString &title,
        const wxPoint& pos = wxDefaultPosition,
        const wxSize& size = wxDefaultSize,
        long style = wxDEFAULT_DIALOG_STYLE );

    // PNX: method declarations for Dlg_{tag}

private:
    // PNX: member variable declarations for Dlg_{tag}

private:
    // PNX: handler declarations for Dlg_{tag}
    void OnOk( wxCommandEvent &event );

private:
    wxDECLARE_EVENT_TABLE();
};
)USER";

// The source's part, "@" naming the class as the file does.
const char kCppNamespaceSource[] = R"USER(// PNX: class implementations

// PNX: event table for Dlg_{tag}

wxBEGIN_EVENT_TABLE(@, wxDialog)
    EVT_BUTTON( wxID_OK, @::OnOk )
wxEND_EVENT_TABLE()

@::Dlg_{tag}( wxWindow *parent, wxWindowID id, const wxString &title,
    const wxPoint &position, const wxSize& size, long style ) :
    wxDialog( parent, id, title, position, size, style )
{
    // PNX: dialog function MyDialogFunc for Dlg_{tag}
    MyDialogFunc( this, TRUE );
}

// PNX: handler implementations for Dlg_{tag}

void @::OnOk( wxCommandEvent &event )
{
    event.Skip();
}
)USER";


const CppNamespaceCase kCppNamespaceCases[] = {
    {"ns_qualified", "shop::", "#include \"check_pnx.h\"\n\nnamespace shop {\n\n@}  // namespace shop\n",
     "#include \"{tag}.h\"\n\n@"},
    {"ns_inside", "shop::", "#include \"check_pnx.h\"\n\nnamespace shop\n{\n@}\n",
     "#include \"{tag}.h\"\n\nnamespace shop\n{\n\n@\n}  // namespace shop\n"},
    {"ns_nested", "gifts::wrap::", "#include \"check_pnx.h\"\n\nnamespace gifts::wrap {\n@}\n",
     "#include \"{tag}.h\"\n\nnamespace gifts {\n@}\n"},
    // Macros of a header of the user's own open and close the namespace,
    // in the header and in the source, which reads them through the header.
    {"ns_macro", "macro_shop::",
     "#include \"check_pnx.h\"\n#include \"{tag}_defs.h\"\n\nSHOP_BEGIN\n\n@SHOP_END\n",
     "#include \"{tag}.h\"\n\nSHOP_BEGIN\n\n@\nSHOP_END\n",
     "#ifndef SHOP_DEFS_H\n#define SHOP_DEFS_H\n#define SHOP_BEGIN namespace macro_shop {\n#define SHOP_END }\n#endif\n"},
    {"ns_defined_qualified", "shop::", "#include \"check_pnx.h\"\n\nnamespace shop {\nclass Dlg_{tag};\n}\n\n@",
     "#include \"{tag}.h\"\n\n@", nullptr, "class shop::Dlg_{tag}:", ""},
};

// The names the source of each case gives the class.
const char* const kCppNamespaceSourceNames[] = {"shop::Dlg_{tag}", "Dlg_{tag}", "wrap::Dlg_{tag}", "Dlg_{tag}",
                                                "shop::Dlg_{tag}"};

bool WriteCppNamespaces(const std::string& dir)
{
    std::string main = "#include <cstdio>\n";
    std::string checks;
    for (size_t i = 0; i < std::size(kCppNamespaceCases); ++i) {
        const CppNamespaceCase& c = kCppNamespaceCases[i];
        const std::string declared =
            c.qualifiedHead ? WithTag(kCppNamespaceClass, c.qualifiedHead, "class Dlg_{tag}:") : kCppNamespaceClass;
        const std::string header = WithTag(WithTag(c.header, declared, "@"), c.tag, "{tag}");
        const std::string source =
            WithTag(WithTag(c.source, WithTag(kCppNamespaceSource, kCppNamespaceSourceNames[i], "@"), "@"), c.tag,
                    "{tag}");
        ShapedClassFiles files(CodeLanguage::Cpp, {{MarkerFile::CppHeader, header}, {MarkerFile::CppSource, source}});
        if (c.defs)
            files.SetBeside(std::string(c.tag) + ".h", {{std::string(c.tag) + "_defs.h", c.defs}});
        RunWizards(files, CodeLanguage::Cpp, c.tag);
        if (!files.Write(dir, c.tag))
            return false;
        main += std::string("#include \"") + c.tag + ".h\"\n";
        for (const char* prefix : {"Dlg_", "New_"}) {
            const char* scope = *prefix == 'N' && c.newScope ? c.newScope : c.scope;
            const std::string name = std::string(scope) + prefix + c.tag;
            checks += "    faults += Check<" + name + ">( \"" + name + "\", " + (*prefix == 'D' ? "true" : "false") +
                      " );\n";
        }
    }
    std::ofstream(dir + "/check_pnx.h")
        << "#ifndef CHECK_PNX_H\n#define CHECK_PNX_H\n#include <wx/wx.h>\n"
           "const int ID_SEND = 10000;\nconst int ID_OPEN = 10001;\nconst int ID_ENTRY = 10002;\n"
           "inline wxSizer* MyDialogFunc( wxWindow *parent, bool call_fit = TRUE, bool set_sizer = TRUE )\n{\n"
           "    new wxTextCtrl( parent, ID_ENTRY );\n    new wxButton( parent, ID_SEND, wxT(\"Send\") );\n"
           "    new wxButton( parent, wxID_OK, wxT(\"OK\") );\n    return NULL;\n}\n#endif\n";
    // Each getter finds its own window's control; the button and (on the
    // class the wizards began with) the menu handler take their events,
    // and an event no handler is bound to reaches none.
    main += "\nstatic bool Handled( wxWindow *window, wxEventType type, int id )\n{\n"
            "    wxCommandEvent event( type, id );\n    return window->GetEventHandler()->ProcessEvent( event );\n}\n\n"
            "template <class T> int Check( const char *name, bool menu )\n{\n"
            "    T *first = new T( NULL, -1, wxT(\"first\") );\n"
            "    T *second = new T( NULL, -1, wxT(\"second\") );\n    int faults = 0;\n"
            "    if ( !first->GetEntry() || first->GetEntry()->GetParent() != first ) { printf( \"FAIL: %s: the first window's getter\\n\", name ); ++faults; }\n"
            "    if ( !second->GetEntry() || second->GetEntry()->GetParent() != second ) { printf( \"FAIL: %s: the second window's getter\\n\", name ); ++faults; }\n"
            "    if ( !Handled( first, wxEVT_BUTTON, ID_SEND ) ) { printf( \"FAIL: %s: OnSend took no event\\n\", name ); ++faults; }\n"
            "    if ( menu && !Handled( first, wxEVT_MENU, ID_OPEN ) ) { printf( \"FAIL: %s: OnOpen took no event\\n\", name ); ++faults; }\n"
            "    if ( Handled( first, wxEVT_BUTTON, ID_ENTRY ) ) { printf( \"FAIL: %s: an unbound event was taken\\n\", name ); ++faults; }\n"
            "    first->Destroy();\n    second->Destroy();\n    return faults;\n}\n\n"
            "int main( int argc, char **argv )\n{\n    wxApp::SetInstance( new wxApp );\n"
            "    if ( !wxEntryStart( argc, argv ) || !wxTheApp->CallOnInit() )\n        return 2;\n    int faults = 0;\n" +
            checks +
            "    wxTheApp->OnExit();\n    wxEntryCleanup();\n    printf( \"c++ namespaces: " +
            std::to_string(2 * std::size(kCppNamespaceCases)) +
            " classes, %d faults\\n\", faults );\n    return faults ? 1 : 0;\n}\n";
    std::ofstream(dir + "/main.cpp") << main;
    std::string tags;
    for (const CppNamespaceCase& c : kCppNamespaceCases)
        tags += std::string(tags.empty() ? "" : " ") + c.tag;
    std::ofstream(dir + "/tags") << tags << "\n";
    return true;
}

// ---- Users' Python files read as Python reads them ----------------------------
//
// Markers at columns Python doesn't read (deeper or shallower than their
// block, after a form feed, in blanks in a class indented with tabs), the
// generated module imported by name or under another name, markers quoted
// in strings, and members the module binds below the class: every wizard
// runs on each file (RunWizards), and each file runs (tags_py_read). The
// wizards must refuse the names in `refused`.
struct PythonReadFileCase
{
    const char* tag;
    const char* source;                // "<TAG>" stands for the tag
    std::vector<const char*> refused;  // names the wizards must refuse in Dlg_<TAG>
};

const PythonReadFileCase kPythonReadFiles[] = {
    {"py_read_columns", "import wx\nfrom check_pnx import *\n\n    # PNX: classes\n\n"
                        "class Dlg_<TAG>(wx.Dialog):\n"
                        "    def __init__(self, parent, id, title):\n"
                        "        wx.Dialog.__init__(self, parent, id, title)\n"
                        "        MyDialogFunc( self, True )\n"
                        "    # PNX: handler declarations for Dlg_<TAG>\n"
                        "        self.Bind(wx.EVT_BUTTON, self.OnOk, id=wx.ID_OK)\n\n"
                        "# PNX: methods for Dlg_<TAG>\n\n"
                        "\f    # PNX: handler implementations for Dlg_<TAG>\n\n"
                        "    def OnOk(self, event):\n        event.Skip(True)\n",
     {}},
    {"py_read_tabs", "import wx\nfrom check_pnx import *\n\n# PNX: classes\n\n"
                     "class Dlg_<TAG>(wx.Dialog):\n"
                     "\tdef __init__(self, parent, id, title):\n"
                     "\t\twx.Dialog.__init__(self, parent, id, title)\n"
                     "\t\tMyDialogFunc( self, True )\n"
                     "            # PNX: handler declarations for Dlg_<TAG>\n"
                     "\t\tself.Bind(wx.EVT_BUTTON, self.OnOk, id=wx.ID_OK)\n\n"
                     "    # PNX: methods for Dlg_<TAG>\n\n"
                     "    # PNX: handler implementations for Dlg_<TAG>\n\n"
                     "\tdef OnOk(self, event):\n\t\tevent.Skip(True)\n",
     {}},
    {"py_read_listed", "import wx\nfrom check_pnx import (MyDialogFunc,\n)\n\n# PNX: classes\n\n"
                       "class Dlg_<TAG>(wx.Dialog):\n"
                       "    def __init__(self, parent, id, title):\n"
                       "        wx.Dialog.__init__(self, parent, id, title)\n"
                       "        MyDialogFunc( self, True )\n"
                       "        # PNX: handler declarations for Dlg_<TAG>\n\n"
                       "    # PNX: methods for Dlg_<TAG>\n\n"
                       "    # PNX: handler implementations for Dlg_<TAG>\n",
     {}},
    {"py_read_alias", "import wx\nimport check_pnx as ui\n\n# PNX: classes\n\n"
                      "class Dlg_<TAG>(wx.Dialog):\n"
                      "    def __init__(self, parent, id, title):\n"
                      "        wx.Dialog.__init__(self, parent, id, title)\n"
                      "        ui.MyDialogFunc( self, True )\n"
                      "        # PNX: handler declarations for Dlg_<TAG>\n\n"
                      "    # PNX: methods for Dlg_<TAG>\n\n"
                      "    # PNX: handler implementations for Dlg_<TAG>\n",
     {}},
    {"py_read_strings", "\"\"\"The shop's windows: new classes go below\n# PNX: classes\nand bindings below\n"
                        "        # PNX: handler declarations for Dlg_<TAG>\n\"\"\"\n"
                        "import wx\nfrom check_pnx import *\n\n# PNX: classes\n\n"
                        "OLD = '''\nclass Dlg_<TAG>(wx.Dialog):\n"
                        "    # PNX: methods for Dlg_<TAG>\n    # PNX: handler implementations for Dlg_<TAG>\n'''\n\n"
                        "class Dlg_<TAG>(wx.Dialog):\n"
                        "    def __init__(self, parent, id, title):\n"
                        "        wx.Dialog.__init__(self, parent, id, title)\n"
                        "        MyDialogFunc( self, True )\n"
                        "        # PNX: handler declarations for Dlg_<TAG>\n\n"
                        "    # PNX: methods for Dlg_<TAG>\n\n"
                        "    # PNX: handler implementations for Dlg_<TAG>\n",
     {}},
    {"py_read_bound", "import wx\nfrom check_pnx import *\n\n# PNX: classes\n\n"
                      "class Dlg_<TAG>(wx.Dialog):\n"
                      "    def __init__(self, parent, id, title):\n"
                      "        wx.Dialog.__init__(self, parent, id, title)\n"
                      "        MyDialogFunc( self, True )\n"
                      "        # PNX: handler declarations for Dlg_<TAG>\n\n"
                      "    # PNX: methods for Dlg_<TAG>\n\n"
                      "    # PNX: handler implementations for Dlg_<TAG>\n\n\n"
                      "def _close(self, event):\n    return 'closed'\n\n"
                      "Dlg_<TAG>.OnClose = _close\n"
                      "if wx:\n    Dlg_<TAG>.GetTotal = lambda self: 3\n\n"
                      "assert Dlg_<TAG>.OnClose is _close, 'OnClose is not the user\\'s'\n"
                      "assert Dlg_<TAG>.GetTotal(None) == 3, 'GetTotal is not the user\\'s'\n",
     {"OnClose", "GetTotal"}},
    // Names imported for type checkers alone don't exist when the program
    // runs: the wizards reach the module through the import that runs.
    {"py_read_checking", "import wx\nfrom typing import TYPE_CHECKING\nif TYPE_CHECKING:\n"
                         "    from check_pnx import ID_SEND, ID_OPEN, ID_ENTRY, MyDialogFunc\n"
                         "import check_pnx as ui\n\n# PNX: classes\n\n"
                         "class Dlg_<TAG>(wx.Dialog):\n"
                         "    def __init__(self, parent, id, title):\n"
                         "        wx.Dialog.__init__(self, parent, id, title)\n"
                         "        ui.MyDialogFunc( self, True )\n"
                         "        # PNX: handler declarations for Dlg_<TAG>\n\n"
                         "    # PNX: methods for Dlg_<TAG>\n\n"
                         "    # PNX: handler implementations for Dlg_<TAG>\n",
     {}},
    // The module imported in the constructor reaches the bindings below
    // it; the getter, a method of its own, takes the module's names.
    {"py_read_local", "import wx\nfrom check_pnx import ID_OPEN\n\n# PNX: classes\n\n"
                      "class Dlg_<TAG>(wx.Dialog):\n"
                      "    def __init__(self, parent, id, title):\n"
                      "        import check_pnx as ui\n"
                      "        wx.Dialog.__init__(self, parent, id, title)\n"
                      "        ui.MyDialogFunc( self, True )\n"
                      "        # PNX: handler declarations for Dlg_<TAG>\n\n"
                      "    # PNX: methods for Dlg_<TAG>\n\n"
                      "    # PNX: handler implementations for Dlg_<TAG>\n",
     {}},
    // A nested class whose body ends just above a marker at the class's
    // own indentation: the new methods are the outer class's. The class's
    // first statement follows a form feed, which no new line copies.
    {"py_read_nested", "import wx\nfrom check_pnx import *\n\n# PNX: classes\n\n"
                       "class Dlg_<TAG>(wx.Dialog):\n"
                       "\f    def __init__(self, parent, id, title):\n"
                       "        wx.Dialog.__init__(self, parent, id, title)\n"
                       "        MyDialogFunc( self, True )\n"
                       "        # PNX: handler declarations for Dlg_<TAG>\n\n"
                       "    class Meta:\n"
                       "        ordering = 1\n"
                       "    # PNX: methods for Dlg_<TAG>\n\n"
                       "    class Options:\n"
                       "        size = 2\n"
                       "    # PNX: handler implementations for Dlg_<TAG>\n"
                       "\nassert not hasattr(Dlg_<TAG>.Meta, 'GetEntry'), 'the getter went into Meta'\n"
                       "assert not hasattr(Dlg_<TAG>.Options, 'OnSend'), 'the handler went into Options'\n",
     {}},
    // A module-level match statement binds module names only; a method
    // name pasted with a ligature (U+FB01) is the plain name Python reads.
    {"py_read_match", "import sys\nimport wx\nfrom check_pnx import *\n\n# PNX: classes\n\n"
                      "class Dlg_<TAG>(wx.Dialog):\n"
                      "    def __init__(self, parent, id, title):\n"
                      "        wx.Dialog.__init__(self, parent, id, title)\n"
                      "        MyDialogFunc( self, True )\n"
                      "        # PNX: handler declarations for Dlg_<TAG>\n\n"
                      "    def OnCon\xEF\xAC\x81rm(self, event):\n        return 'confirmed'\n\n"
                      "    # PNX: methods for Dlg_<TAG>\n\n"
                      "    # PNX: handler implementations for Dlg_<TAG>\n\n\n"
                      "if __name__ == '__main__':\n"
                      "    match sys.argv[1:]:\n"
                      "        case ['--title', title, *rest]:\n            print(title, rest)\n"
                      "        case {'k': value, **more}:\n            print(value, more)\n"
                      "        case [value] as whole:\n            print(value, whole)\n"
                      "        case _:\n            pass\n"
                      "\nassert Dlg_<TAG>.OnConfirm(None, None) == 'confirmed', 'OnConfirm is not the user\\'s'\n",
     {"OnConfirm"}},
};

bool WritePythonReadFiles(const std::string& dir)
{
    std::string tags;
    for (const PythonReadFileCase& c : kPythonReadFiles) {
        std::string source = c.source;
        for (size_t at = source.find("<TAG>"); at != std::string::npos; at = source.find("<TAG>", at))
            source.replace(at, 5, c.tag);
        ShapedClassFiles files(CodeLanguage::Python, {{MarkerFile::Python, source}});
        const wxString dialog = wxString("Dlg_") + c.tag;
        for (const char* name : c.refused) {
            const MergeTexts texts = files.Texts();
            if (MergeHandler(texts, MenuHandlerChoices(dialog, "ID_OPEN", 0, name, "checkPnxClass")).Ok() ||
                MergeGetter(texts, {dialog, "wxTextCtrl", "ID_ENTRY", name, "checkPnxClass"}).Ok()) {
                std::cout << "FAIL: " << c.tag << ": a second " << name << " was merged\n";
                ++failures;
            }
        }
        RunWizards(files, CodeLanguage::Python, c.tag);
        if (!files.Write(dir + "/py", c.tag))
            return false;
        tags += std::string(tags.empty() ? "" : " ") + c.tag;
    }
    std::ofstream(dir + "/tags_py_read") << tags << "\n";
    return true;
}

// The generated code the classes use, and the drivers: two windows of each
// class ("first" and "second"); each getter must find a control of its own
// window, and a button and a menu event on the first reach its handlers.
bool WriteShapes(const std::string& dir)
{
    std::string tags;
    for (const FileShapeCase& shape : kFileShapeCases) {
        for (CodeLanguage language : {CodeLanguage::Cpp, CodeLanguage::Python, CodeLanguage::Perl, CodeLanguage::CSharp}) {
            static const char* const kDirs[] = {"cpp", "py", "cs", "pl"};
            if (!WriteShape(language, shape, dir + "/" + kDirs[static_cast<int>(language)]))
                return false;
        }
        tags += std::string(tags.empty() ? "" : " ") + shape.tag;
    }
    std::ofstream(dir + "/tags") << tags << "\n";

    // An access label of another header's ("PRIVATE_UNLESS_TESTED:" in cpp_label).
    std::ofstream(dir + "/cpp/check_pnx.h")
        << "#ifndef CHECK_PNX_H\n#define CHECK_PNX_H\n#include <wx/wx.h>\n#define PRIVATE_UNLESS_TESTED private\n"
           "const int ID_SEND = 10000;\nconst int ID_OPEN = 10001;\nconst int ID_ENTRY = 10002;\n"
           "inline wxSizer* MyDialogFunc( wxWindow *parent, bool call_fit = TRUE, bool set_sizer = TRUE )\n{\n"
           "    new wxTextCtrl( parent, ID_ENTRY );\n    new wxButton( parent, ID_SEND, wxT(\"Send\") );\n"
           "    new wxButton( parent, wxID_OK, wxT(\"OK\") );\n    return NULL;\n}\n#endif\n";
    std::string main = "#include <cstdio>\n";
    std::vector<std::string> cppTags;
    for (const FileShapeCase& shape : kFileShapeCases)
        cppTags.push_back(shape.tag);
    for (const StyledFileCase& c : kStyledFiles)
        if (c.language == CodeLanguage::Cpp)
            cppTags.push_back(c.tag);
    for (const BracesStyledCase& c : kBracesStyledFiles)
        if (c.file.language == CodeLanguage::Cpp)
            cppTags.push_back(c.file.tag);
    for (const std::string& tag : cppTags)
        main += "#include \"" + tag + ".h\"\n";
    main += "\ntemplate <class T> int Check( const char *name )\n{\n"
            "    T *first = new T( NULL, -1, wxT(\"first\") );\n"
            "    T *second = new T( NULL, -1, wxT(\"second\") );\n    int faults = 0;\n"
            "    if ( !first->GetEntry() || first->GetEntry()->GetParent() != first ) { printf( \"FAIL: %s: the first window's getter\\n\", name ); ++faults; }\n"
            "    if ( !second->GetEntry() || second->GetEntry()->GetParent() != second ) { printf( \"FAIL: %s: the second window's getter\\n\", name ); ++faults; }\n"
            "    first->Destroy();\n    second->Destroy();\n    return faults;\n}\n\n"
            "int main( int argc, char **argv )\n{\n    wxApp::SetInstance( new wxApp );\n"
            "    if ( !wxEntryStart( argc, argv ) || !wxTheApp->CallOnInit() )\n        return 2;\n    int faults = 0;\n";
    int classes = 0;
    for (const std::string& tag : cppTags)
        for (const char* prefix : {"Dlg_", "New_"}) {
            const std::string name = prefix + tag;
            main += "    faults += Check<" + name + ">( \"" + name + "\" );\n";
            ++classes;
        }
    main += "    wxTheApp->OnExit();\n    wxEntryCleanup();\n    printf( \"c++ shapes: " + std::to_string(classes) +
            " classes, %d faults\\n\", faults );\n    return faults ? 1 : 0;\n}\n";
    std::ofstream(dir + "/cpp/main.cpp") << main;

    std::ofstream(dir + "/py/check_pnx.py")
        << "import wx\n\nID_SEND = 10000\nID_OPEN = 10001\nID_ENTRY = 10002\n\n"
           "def MyDialogFunc( parent, call_fit = True, set_sizer = True ):\n"
           "    wx.TextCtrl( parent, ID_ENTRY )\n    wx.Button( parent, ID_SEND, 'Send' )\n"
           "    wx.Button( parent, wx.ID_OK, 'OK' )\n";
    std::ofstream(dir + "/py/run.py")
        << "import importlib\nimport sys\nimport warnings\nimport wx\nimport check_pnx\n\n"
           "app = wx.App(False)\nfailures = []\ncount = 0\n"
           "def fire(window, kind, id):\n"
           "    window.GetEventHandler().ProcessEvent(wx.CommandEvent(kind, id))\n"
           "with warnings.catch_warnings(record=True) as caught:\n"
           "    warnings.simplefilter('always')\n"
           "    for tag in sys.argv[1:]:\n"
           "        module = importlib.import_module(tag)\n"
           "        for name, handlers in (('Dlg_' + tag, ('OnSend', 'OnOpen')), ('New_' + tag, ('OnSend',))):\n"
           "            cls = getattr(module, name)\n"
           "            calls = []\n"
           "            for handler in handlers:\n"
           "                def counted(self, event, method=getattr(cls, handler), handler=handler):\n"
           "                    calls.append((self.GetTitle(), handler))\n"
           "                    method(self, event)\n"
           "                setattr(cls, handler, counted)\n"
           "            first = cls(None, -1, 'first')\n"
           "            second = cls(None, -1, 'second')\n"
           "            for window in (first, second):\n"
           "                entry = window.GetEntry()\n"
           "                if entry is None or entry.GetTopLevelParent().GetTitle() != window.GetTitle():\n"
           "                    failures.append('%s: the getter of the %s window found %s' % (name, window.GetTitle(),\n"
           "                                    entry and entry.GetTopLevelParent().GetTitle()))\n"
           "            fire(first, wx.wxEVT_BUTTON, check_pnx.ID_SEND)\n"
           "            if 'OnOpen' in handlers:\n"
           "                fire(first, wx.wxEVT_MENU, check_pnx.ID_OPEN)\n"
           "            if sorted(calls) != sorted(('first', handler) for handler in handlers):\n"
           "                failures.append('%s: handlers called: %s' % (name, calls))\n"
           "            first.Destroy()\n            second.Destroy()\n            count += 1\n"
           "failures += ['warning: %s' % warning.message for warning in caught]\n"
           "for failure in failures:\n    print('FAIL: ' + failure)\n"
           "print('python shapes: %d classes, %d failures' % (count, len(failures)))\n"
           "wx.CallAfter(app.ExitMainLoop)\napp.MainLoop()\nsys.exit(1 if failures else 0)\n";

    std::ofstream(dir + "/pl/check_pnx.pl")
        << "use Wx;\nuse strict;\nuse vars qw( $ID_SEND $ID_OPEN $ID_ENTRY );\n"
           "$ID_SEND = 10000;\n$ID_OPEN = 10001;\n$ID_ENTRY = 10002;\n\n"
           "sub MyDialogFunc {\n    my( $parent ) = @_;\n    Wx::TextCtrl->new( $parent, $ID_ENTRY, '' );\n"
           "    Wx::Button->new( $parent, $ID_SEND, 'Send' );\n    Wx::Button->new( $parent, Wx::wxID_OK(), 'OK' );\n"
           "    undef;\n}\n\n1;\n";
    // A warning while the files load or run (a sub redefined) fails.
    std::ofstream(dir + "/pl/run.pl")
        << "use strict;\nuse warnings;\nno warnings 'once';\nuse Wx;\n\n"
           "my $app = Wx::SimpleApp->new;\nmy ( @failures, $count );\n"
           "$SIG{__WARN__} = sub { push @failures, \"warning: @_\" };\n"
           "do './check_pnx.pl' or die \"check_pnx.pl: $@ $!\";\n"
           "for my $tag ( @ARGV ) {\n"
           "    do \"./$tag.pl\" or die \"$tag.pl: $@ $!\";\n"
           "    for my $case ( [ \"Dlg_$tag\", 'OnSend', 'OnOpen' ], [ \"New_$tag\", 'OnSend' ] ) {\n"
           "        my ( $name, @handlers ) = @$case;\n        my @calls;\n"
           "        for my $handler ( @handlers ) {\n            no strict 'refs';\n            no warnings 'redefine';\n"
           "            my $method = \\&{\"${name}::$handler\"};\n"
           "            *{\"${name}::$handler\"} = sub { push @calls, $_[0]->GetTitle . \" $handler\"; $method->( @_ ); };\n"
           "        }\n"
           "        my $first = $name->new( undef, -1, 'first' );\n"
           "        my $second = $name->new( undef, -1, 'second' );\n"
           "        for my $window ( $first, $second ) {\n"
           "            my $entry = $window->GetEntry;\n"
           "            my $owner = $entry ? $entry->GetParent->GetTitle : 'nothing';\n"
           "            push @failures, \"$name: the getter of the \" . $window->GetTitle . \" window found $owner\"\n"
           "                unless $owner eq $window->GetTitle;\n"
           "        }\n"
           "        $first->GetEventHandler->ProcessEvent(\n"
           "            Wx::CommandEvent->new( Wx::wxEVT_COMMAND_BUTTON_CLICKED(), $main::ID_SEND ) );\n"
           "        $first->GetEventHandler->ProcessEvent(\n"
           "            Wx::CommandEvent->new( Wx::wxEVT_COMMAND_MENU_SELECTED(), $main::ID_OPEN ) ) if @handlers > 1;\n"
           "        my $expected = join ',', sort map { \"first $_\" } @handlers;\n"
           "        push @failures, \"$name: handlers called: @calls\" unless join( ',', sort @calls ) eq $expected;\n"
           "        $first->Destroy;\n        $second->Destroy;\n        $count++;\n"
           "    }\n}\n"
           "print \"FAIL: $_\\n\" for @failures;\n"
           "printf \"perl shapes: %d classes, %d failures\\n\", $count, scalar(@failures);\n"
           "exit( @failures ? 1 : 0 );\n";
    return true;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::cerr << "usage: handler_wizard_files <directory>\n";
        return 2;
    }
    const std::string dir = argv[1];
    const bool written = WriteCpp(dir + "/cpp") && WritePython(dir + "/py") && WritePerl(dir + "/pl") &&
                         WriteCSharp(dir + "/cs") && WriteShapes(dir + "/shapes") &&
                         WriteStyled(dir + "/shapes") && WritePythonUserFiles(dir + "/shapes") &&
                         WriteCppNamespaces(dir + "/cpp_ns") && WritePythonReadFiles(dir + "/shapes");
    if (!written)
        std::cerr << "cannot write the files\n";
    return written && failures == 0 ? 0 : 1;
}
