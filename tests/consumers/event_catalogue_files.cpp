// Writes what check_event_catalogue.sh hands to the real consumers: per row
// of the control event catalogue, and for the menu events, a C++ class that
// declares one handler per entry, taking the entry's event class, and wires
// it with the entry's macro in an event table; and one Python and one Perl
// script that look every macro up in the toolkit's bindings.
// Usage: event_catalogue_files <directory>
#include "items/ControlEvents.h"

#include <cstring>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

namespace {

// The handlers of one row as a class of their own, wired in its event
// table, and whether each event is a command event.
void WriteHandlers(std::ostream& out, const std::string& className, const ControlEventRow& row)
{
    out << "// " << row.controlType << "\n"
        << "class " << className << " : public wxEvtHandler\n{\npublic:\n";
    const auto events = row.Events();
    for (size_t i = 0; i < events.size(); ++i)
        out << "    void On" << i << "( " << events[i]->eventClass << " &event );\n";
    out << "private:\n    DECLARE_EVENT_TABLE()\n};\n\n"
        << "BEGIN_EVENT_TABLE(" << className << ", wxEvtHandler)\n";
    for (size_t i = 0; i < events.size(); ++i) {
        out << "    " << events[i]->macro << "( ";
        if (events[i]->takesId)
            out << "ID_CONTROL, ";
        out << className << "::On" << i << " )\n";
    }
    out << "END_EVENT_TABLE()\n\n";
    // Whether the event reaches the parent's table is whether it is a
    // command event.
    for (const ControlEvent* event : events)
        out << "static_assert(" << (event->propagates ? "" : "!") << "std::is_base_of<wxCommandEvent, "
            << event->eventClass << ">::value, \"" << event->macro << ": "
            << (event->propagates ? "a command event" : "no command event") << "\");\n";
    out << "\n";
}

void WriteHead(std::ostream& out, const char* header)
{
    out << "#include <wx/wx.h>\n";
    if (header)
        out << "#include <" << header << ">\n";
    out << "#include <type_traits>\n\n"
           "enum { ID_CONTROL = wxID_HIGHEST + 1 };\n\n";
}

// The catalogue's rows and the menu events.
std::vector<ControlEventRow> AllRows()
{
    std::vector<ControlEventRow> rows(ControlEventCatalogue().begin(), ControlEventCatalogue().end());
    rows.push_back({"menu entries", {MenuEvents(), {}, {}}, nullptr, nullptr});
    return rows;
}

bool WritePython(const std::string& path)
{
    std::ofstream out(path);
    // Every module a row names is imported (wx.grid, wx.adv, ...).
    out << "import importlib\nimport sys\nimport wx\n\nentries = [\n";
    for (const ControlEventRow& row : AllRows())
        for (const ControlEvent* event : row.Events())
            if (event->IsIn(CodeLanguage::Python))
                out << "    ('" << (row.pythonModule ? row.pythonModule : "wx") << "', '" << event->macro << "', "
                    << (event->takesId ? 1 : 0) << "),\n";
    out << "]\n\n"
           "failures = 0\n"
           "for module, macro, ids in entries:\n"
           "    binder = getattr(importlib.import_module(module), macro, None)\n"
           "    if not isinstance(binder, wx.PyEventBinder):\n"
           "        print('FAIL: %s.%s is no event binder' % (module, macro))\n"
           "        failures += 1\n"
           "    elif binder.expectedIDs != ids:\n"
           "        print('FAIL: %s.%s takes %d identifiers' % (module, macro, binder.expectedIDs))\n"
           "        failures += 1\n"
           "print('python: %d entries, %d failures' % (len(entries), failures))\n"
           "sys.exit(1 if failures else 0)\n";
    return static_cast<bool>(out);
}

// The wxPerl module that defines the events of a Python module other than
// "wx" (the program loads it where it creates such a control); null for one
// this check does not know, which fails it.
const char* PerlModuleOf(const char* pythonModule)
{
    const struct
    {
        const char* python;
        const char* perl;
    } modules[] = {
        {"wx", "Wx"},
        {"wx.grid", "Wx::Grid"},
    };
    for (const auto& module : modules)
        if (std::strcmp(module.python, pythonModule ? pythonModule : "wx") == 0)
            return module.perl;
    return nullptr;
}

// Each line: the module to load, the macro, whether it takes an identifier,
// whether the binding has it.
bool WritePerl(const std::string& path)
{
    std::ofstream out(path);
    out << "use strict;\nuse warnings;\nuse Wx;\nuse Wx::Event;\n\nmy @entries = (\n";
    for (const ControlEventRow& row : AllRows()) {
        const char* module = PerlModuleOf(row.pythonModule);
        if (!module) {
            std::cerr << "no Perl module is known for the events of " << row.pythonModule << "\n";
            return false;
        }
        for (const ControlEvent* event : row.Events())
            out << "    ['" << module << "', '" << event->macro << "', "
                << (event->takesId ? 1 : 0) << ", " << (event->IsIn(CodeLanguage::Perl) ? 1 : 0) << "],\n";
    }
    out << ");\n\n"
           "my $failures = 0;\n"
           "for my $entry (@entries) {\n"
           "    my ($module, $macro, $ids, $present) = @$entry;\n"
           "    eval \"require $module; 1\" or die \"cannot load $module: $@\";\n"
           "    no strict 'refs';\n"
           "    my $defined = defined &{\"Wx::Event::$macro\"};\n"
           "    if ($defined != $present) {\n"
           "        print \"FAIL: Wx::Event::$macro is \", ($defined ? 'there' : 'missing'), \"\\n\";\n"
           "        $failures++;\n"
           "        next;\n"
           "    }\n"
           "    next unless $defined;\n"
           "    # Where the binding declares its arguments: the window, the\n"
           "    # identifier when there is one, the handler.\n"
           "    my $prototype = prototype(\"Wx::Event::$macro\");\n"
           "    if (defined $prototype && length($prototype) != 2 + $ids) {\n"
           "        print \"FAIL: Wx::Event::$macro($prototype)\\n\";\n"
           "        $failures++;\n"
           "    }\n"
           "}\n"
           "print 'perl: ', scalar(@entries), \" entries, $failures failures\\n\";\n"
           "exit($failures ? 1 : 0);\n";
    return static_cast<bool>(out);
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::cerr << "usage: event_catalogue_files <directory>\n";
        return 2;
    }
    const std::string dir = argv[1];
    bool ok = true;
    // The rows the toolkit's main header declares share one file; a row
    // that needs a header of its own gets a file with only that one more.
    std::ofstream main(dir + "/row_main.cpp");
    WriteHead(main, nullptr);
    int number = 0;
    for (const ControlEventRow& row : AllRows()) {
        const std::string className = "Handlers" + std::to_string(number++);
        if (!row.cppHeader) {
            WriteHandlers(main, className, row);
            continue;
        }
        std::ofstream own(dir + "/row_" + row.controlType + ".cpp");
        WriteHead(own, row.cppHeader);
        WriteHandlers(own, className, row);
        ok = static_cast<bool>(own) && ok;
    }
    ok = static_cast<bool>(main) && ok;
    ok = WritePython(dir + "/events.py") && ok;
    ok = WritePerl(dir + "/events.pl") && ok;
    return ok ? 0 : 1;
}
