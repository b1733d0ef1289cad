// Writes what check_handler_wizards.sh hands to the real consumers: the
// class the class wizard lays down, in each language, with everything the
// code wizards can add to it merged in one after the other: a handler for
// every (control kind, event) pair of the event catalogue, one for every
// menu event type, handlers and getters on stock identifiers, and a getter
// for every control kind. Beside each file: stand-ins for the document's
// generated code (the identifiers and the dialog function, which creates a
// window for every identifier) and a program that builds the class, fires
// each bound event once and calls each getter.
// Usage: handler_wizard_files DIRECTORY (cpp/, py/, pl/ and cs/ below it)
#include "items/ControlEvents.h"
#include "wizards/GetterMerge.h"
#include "wizards/HandlerMerge.h"
#include "wizards/class_fixtures.h"

#include <fstream>
#include <iostream>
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
    texts.source = MergedLines(texts.source, cpp ? MarkerFile::CppSource : texts.SourceFile(), result);
    if (cpp)
        texts.header = MergedLines(texts.header, MarkerFile::CppHeader, result);
}

// Everything merged into the class, in one language.
MergeTexts MergeAll(CodeLanguage language, Added& added)
{
    MergeTexts texts;
    texts.language = language;
    texts.sourceName = "mydialog";
    texts.headerName = "mydialog.h";
    const bool cpp = language == CodeLanguage::Cpp;
    texts.source = fixtures::ClassWizardClass(cpp ? MarkerFile::CppSource : texts.SourceFile());
    if (cpp)
        texts.header = fixtures::ClassWizardClass(MarkerFile::CppHeader);
    const wxString csharpClass = "checkPnxClass";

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
    return Write(dir + "/mydialog.h", "#include \"check_pnx.h\"\n\n", texts.header) &&
           Write(dir + "/mydialog.cpp", "#include \"mydialog.h\"\n\n", texts.source);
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
           "# The bindings as the class makes them (old-style binders warn in wxPython 4).\n"
           "warnings.simplefilter('ignore')\n"
           "calls = []\n_call = wx.PyEventBinder.__call__\n"
           "def _record(self, *args):\n"
           "    calls.append((list(self.evtType), args[1] if len(args) > 2 else -1, args[-1].__name__))\n"
           "    return _call(self, *args)\n"
           "wx.PyEventBinder.__call__ = _record\n\nimport mydialog\n\n"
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
    return Write(dir + "/mydialog.py", "import wx\nfrom check_pnx import *\n\n", texts.source);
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
    return Write(dir + "/mydialog.pl", "use Wx;\nuse strict;\n\ndo \"check_pnx.pl\";\n\n", texts.source, "\n1;\n");
}

bool WriteCSharp(const std::string& dir)
{
    Added added;
    const MergeTexts texts = MergeAll(CodeLanguage::CSharp, added);
    return Write(dir + "/mydialog.cs", "using System;\nusing System.Drawing;\nusing wx;\n\n", texts.source);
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
                         WriteCSharp(dir + "/cs");
    if (!written)
        std::cerr << "cannot write the files\n";
    return written && failures == 0 ? 0 : 1;
}
